#!/usr/bin/env python3
"""The level-area-volume screen's rows and first level, typed by a new user through the input chain.

TARVO1, one pond: on the level-area screen row 4's level clicked, 一行追加 (a 0 / 0 row comes in
above it), the new row's level clicked, 7 typed and left by Escape, 一行削除: the added row goes and
the rows below it move up again; 次画面 takes the table, and the main window's figures are the
road's own routing of the pond (road_tarvo1_network's).
TARVO2, one lateral-overflow pond with its weir crest at 11.4 m: a first level of 11.7 m typed on the
level-area screen is refused in its cell with the screen's message, the cell and the volumes keep
what they showed, and the pond saved from there gives, when the chain comes back, the figures of
road_tarvo2_lateral's own side-weir routing at that crest.
"""
import os
import sys

sys.dont_write_bytecode = True   # the other roads are imported from the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import roadlib  # noqa: E402
import road_tarvo1_infiltration as one_pond  # noqa: E402
import road_tarvo1_network as network  # noqa: E402
import road_tarvo2_lateral as lateral  # noqa: E402
import tarvo2_expected  # noqa: E402

POND = dict(name="R1", label="Label1[4]", stage=1, final=True, header="1段目①", travel=0,
            area=1.8, coef=0.9, pond_area=2500, width=0.4, height=0.4)
# The rows typed below the two the chain types (the orifice's sill and the top, network.TOP).
MORE_LEVELS = (6.0, 7.0, 8.0)
CREST, ABOVE = 11.4, 11.7


def rows(pic, n):
    """The level and area each of the first n rows of the table shows on the picture."""
    cells = pic.forms["hfv"].cells.get("fa", {}) if "hfv" in pic.forms else {}
    return [tuple(cells[(r, c)][1].strip() if (r, c) in cells else "" for c in (1, 2)) for r in range(1, n + 1)]


class RowsRoad(network.Road):
    """TARVO1's chain (road_tarvo1_network), with the row buttons tried on the level-area screen."""

    def row_deleted_after_a_cancelled_edit(self, pond):
        p = self.p
        for r, level in enumerate(MORE_LEVELS, start=3):
            p.enter_cell("hfv", "fa", r, 1, level)
            p.enter_cell("hfv", "fa", r, 2, pond["pond_area"])
        n = 2 + len(MORE_LEVELS)
        table = rows(p.settled(), n)
        rect, _ = p.cell("hfv", "fa", 4, 1)
        p.click_at(rect[0] + rect[2] // 2, rect[1] + rect[3] // 2)
        p.click("hfv", "Command8")   # 一行追加
        p.wait("a row added at row 4", lambda pic: rows(pic, n + 1)[4] == table[3])
        added = rows(p.settled(), n + 1)
        self.check("一行追加 puts a 0 / 0 row at row 4 and moves the rows below it down",
                   added == table[:3] + [("0.000", "0.000")] + table[3:], f"the rows show {added}")
        p.screenshot("hfv-row-added")
        rect, _ = p.cell("hfv", "fa", 4, 1)
        p.click_at(rect[0] + rect[2] // 2, rect[1] + rect[3] // 2)
        p.type_text("7")
        p.key("Escape")
        p.click("hfv", "Command9")   # 一行削除
        p.wait("the added row deleted", lambda pic: rows(pic, n + 1)[n] == ("", ""), 10)
        after = rows(p.settled(), n + 1)
        self.check("一行削除 deletes the added row after its edit was left by Escape",
                   after == table + [("", "")], f"the rows show {after}, before the row was added {table}")
        self.check("no box is open after 一行削除", p.no_message(), p.on_screen())
        p.screenshot("hfv-row-deleted")


class CrestRoad(lateral.Road):
    """TARVO2's chain (road_tarvo2_lateral), with a first level above the crest typed."""

    def first_level_above_the_crest(self):
        p = self.p

        def shown():
            cells = p.settled().forms["hfv"].cells.get("fa", {})
            return tuple(cells[rc][1].strip() for rc in ((1, 1), (1, 2), (2, 3)))
        before = shown()
        self.cell("hfv", "fa", 1, 1, ABOVE)
        p.message(timeout=10)
        p.screenshot("hfv-first-level-refusal")
        box = p.answer(timeout=10)
        self.check("最初の水位は" in box and f"堰敷高({CREST}m)以下の値を入力のこと" in box,
                   "a first level above the crest is refused where it is typed", f"the box says {box!r}")
        kept = shown()
        self.check(kept == before, "the refused first level: the cell and the volumes show what they showed",
                   f"row 1 and row 2's volume show {kept}, before {before}")
        p.screenshot("hfv-first-level-refused")


def tarvo1(r):
    p = r.p
    try:
        p.start()
        r.data = os.path.join(p.data_folder, "DATA")
        one_pond.new_network(p)
        p.screenshot("tarvo1-network")
        r.enter_pond(POND)
        r.compare("TARVO1: the pond whose added row was deleted", [POND], network.expected([POND]), POND)
    finally:
        p.kill()


def tarvo2(r):
    p = r.p
    case = tarvo2_expected.Case(crest=CREST)
    try:
        r.start()
        r.menu("n")
        p.control("Modelmenu", "Label1[4]")
        r.enter_pond(case, first=True, check_slips=False, at_levels=r.first_level_above_the_crest)
        texts = r.values_page(30)
        p.screenshot("tarvo2-results")
        r.check_results(case, "TARVO2, the refused first level's pond", texts)
    finally:
        p.kill()


def road(binary, work):
    """Both programs run, also when the first one's road broke off: each names what failed."""
    failed = []
    for part, kind in ((tarvo1, RowsRoad), (tarvo2, CrestRoad)):
        r = kind(binary, os.path.join(work, part.__name__))
        try:
            part(r)
        except roadlib.RoadFailure as e:
            failed.append(f"{part.__name__}: {e}")
        failed += [f"{part.__name__}: {n} ({d})" for n, ok, d in getattr(r, "checks", []) if not ok]
        failed += [f"{part.__name__}: {what}" for what in getattr(r, "failed", [])]
    if failed:
        raise roadlib.RoadFailure(f"{len(failed)} checks failed:\n  " + "\n  ".join(failed))


if __name__ == "__main__":
    sys.exit(roadlib.main(road))
