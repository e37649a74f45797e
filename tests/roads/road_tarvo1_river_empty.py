#!/usr/bin/env python3
"""TARVO1, one pond whose infiltration trench is dug in below its orifice, entered by a new user
through the whole chain; first without the river level at the discharge point, then with a typed
river standing over the orifice's sill until well after the pond has drained through the trench,
then at the sill. A river over the sill cannot hold back a pond that stands below it: both runs end
when nothing moves any more, and the main window's time to empty, the report's 池空迄 and the end
of the report's routing table are the step the road finds in that table where the flood is over and
the pond, drained below the sill, stands still."""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import roadlib  # noqa: E402
from roadlib import RoadFailure  # noqa: E402
import road_tarvo1_infiltration as chain  # noqa: E402

DT = 10                                   # the arrival time, and so the calculation step (minutes)
RAIN_HOURS = 3
RIVER_LEVEL, RIVER_ROWS = 0.15, 32        # over the orifice's sill at 0 up to 310 minutes
ORIFICE_SILL = 0.0
CATCHMENT = ((4.2, 0.85), (1.3, 0.25))    # ha, runoff coefficient
LEVELS = ((0, 900), (1, 1050), (2, 1200), (3, 1350))


def catchment(p, first):
    f = "ModelinputUsui"
    p.form(f)
    if first:
        for row, (area, coef) in enumerate(CATCHMENT, start=4):
            p.enter_cell(f, "fa", row, 2, f"area{row - 3}")
            p.enter_cell(f, "fa", row, 3, area)
            p.enter_cell(f, "fa", row, 4, coef)
        p.enter_field(f, "Text2", 0.35)
        p.enter_field(f, "Text3", DT)
    p.click(f, "Command21")


def rainfall(p, first):
    f = "Kouujoken"
    p.form(f)
    if first:
        p.click(f, "Option2")                 # central peak
        p.enter_field(f, "Text2", RAIN_HOURS)
        p.click(f, "Option12")                # t in minutes
        p.click(f, "Option8")                 # one formula: 2900 / (t + 21)
        for name, v in (("Text10", 2900), ("Text11", 21), ("Text12", 1), ("Text13", 1)):
            p.enter_field(f, name, v)
    p.click(f, "Command21")


def outlets(p, first):
    f = "horyusisetuSinto"
    p.form(f)
    if first:
        p.choose(f, "Combo3", 1)              # two facilities and the spillway
        chain.grid_row(p, 3)
        p.control(f, "Frame4")
        chain.fields(p, f, (("Text7", ORIFICE_SILL), ("Text9", 0.25), ("Text10", 0.25)))
        chain.grid_row(p, 4)
        p.choose(f, "Combo2", 8)              # infiltration trench: top at 0, bottom at -1
        p.control(f, "Frame10")
        chain.fields(p, f, (("Text35", 0), ("Text37", 0.9), ("Text38", 1.0), ("Text39", 90), ("Text40", 0.6),
                            ("Text41", 30)))
        if not p.value(f, "Check1"):
            p.click(f, "Check1")              # the added water pressure
        chain.grid_row(p, 5)
        p.control(f, "Frame15")
        chain.fields(p, f, (("Text1", 1.8), ("Text3", 3.5)))
        p.screenshot("outlets")
    p.click(f, "Command21")


def river(p):
    """Typed levels: the cursor walks down the column by itself after each Enter."""
    f = "kadojoken"
    p.form(f)
    p.click(f, "Option3")                     # the river level affects the pond
    p.click(f, "Option6")                     # typed levels
    rect, _ = p.cell(f, "fb", 1, 2)
    p.click_at(rect[0] + rect[2] // 2, rect[1] + rect[3] // 2)
    for row in range(1, RIVER_ROWS + 1):
        p.wait(f"the river grid's cursor on row {row}", lambda pic: pic.forms.get(f) and
               pic.forms[f].grids.get("fb", {}).get("row") == row and pic.forms[f].grids["fb"].get("col") == 2, 10)
        p.type_text(str(RIVER_LEVEL))
        p.key("Return")
    p.wait("the last typed level", lambda pic: pic.forms.get(f) and
           pic.forms[f].grids.get("fb", {}).get("row") == RIVER_ROWS + 1, 10)
    p.screenshot("river")
    p.click(f, "Command21")


def routing_rows(text):
    """The report's routing table: (time, Qi, Qo, H, Hr or None, V) for every row, in order."""
    rows = []
    num = r"(-?[\d,]+\.\d+)"
    pat = re.compile(r"^\s*(\d+)\s+([\d,]+)\s+" + num + r"\s+" + num + r"\(" + num + r"\)\s+" + num +
                     r"(?:\s+" + num + r")?\s+" + num + r"\s+" + num + r"(?:\(池底\))?\s*$")
    for ln in text.splitlines():
        m = pat.match(ln)
        if m:
            g = [x.replace(",", "") if x else x for x in m.groups()]
            rows.append((int(g[1]), float(g[2]), float(g[3]), float(g[5]), float(g[6]) if g[6] else None,
                         float(g[8])))
    return rows


def standstill_minutes(rows):
    """The first row after the rain at which nothing flows and the pond, below the orifice's sill,
    keeps its level and storage: the time the run must end at."""
    for prev, row in zip(rows, rows[1:]):
        t, qi, qo, h, _, v = row
        if t > RAIN_HOURS * 60 and qi == 0 and qo == 0 and h == prev[3] and v == prev[5] and h < ORIFICE_SILL:
            return t
    return None


def check_run(p, label, checks, river_rows=None):
    # the report first: its print-content screen opens only once the recalculation is over, so
    # the main window's page read after it is the new run's
    text = chain.report_pdf(p, os.path.join(p.work, "files", f"report-{label.replace(' ', '-')}.pdf"))
    if "KPrinter" in p.picture().forms:
        p.click("KPrinter", "Cancel")
    chain.main_window(p)
    shown = chain.result_values(p)
    with open(os.path.join(p.work, "files", f"report-{label.replace(' ', '-')}.txt"), "w") as fh:
        fh.write(text)
    rows = routing_rows(text)
    want = standstill_minutes(rows)
    got = shown.get("empty")
    checks.check(f"{label}: the report's routing table reaches a standstill below the sill", want is not None,
                 f"{len(rows)} rows read")
    if want is None:
        return
    # the level and storage are printed to three decimals: the run may still creep a step or two
    checks.check(f"{label}: the main window's time to empty is the standstill at {want} min",
                 got is not None and want <= got <= want + 2 * DT, f"shown {got} min")
    m = re.search(r"出力打切継続時刻\s*([\d,]+)分／池空迄\s*([\d,]+)分", text)
    empty = int(m.group(2).replace(",", "")) if m else None
    checks.check(f"{label}: the report's time to empty is the main window's", empty == got,
                 f"report {empty} min, main window {got} min")
    last = rows[-1][0] if rows else None
    checks.check(f"{label}: the routing table ends where the run ends", last is not None and last <= got + DT,
                 f"last row at {last} min, time to empty {got} min")
    if river_rows is not None:
        fall = river_rows * DT
        checks.check(f"{label}: the river over the sill did not hold the pond below it",
                     got is not None and got < fall, f"time to empty {got} min, the river falls at {fall} min")
        over = [r for r in rows if r[0] <= got and r[4] is not None and abs(r[4] - RIVER_LEVEL) > 1e-9]
        checks.check(f"{label}: the river stands at {RIVER_LEVEL} m in every row up to the end", not over,
                     f"rows {over[:3]}")


def road(binary, work):
    p = roadlib.Program(binary, work)
    p.start()
    checks = roadlib.Checks()
    try:
        chain.new_network(p)
        files = os.path.join(p.work, "files")

        chain.open_pond_menu(p)
        chain.zinput(p, river=False)
        chain.design_kind(p)
        catchment(p, True)
        rainfall(p, True)
        outlets(p, True)
        chain.level_table(p, True, LEVELS)
        chain.save(p, os.path.join(files, "pond.dat"))
        check_run(p, "without the river", checks)

        chain.open_pond_menu(p)
        chain.zinput(p, river=True)
        chain.design_kind(p)
        catchment(p, False)
        rainfall(p, False)
        outlets(p, False)
        chain.level_table(p, False)
        river(p)
        chain.save(p, os.path.join(files, "pond-river.dat"))
        check_run(p, "with the river over the sill", checks, RIVER_ROWS)
        if not p.running():
            raise RoadFailure("the program ended")
        checks.verdict()
    finally:
        p.screenshot("end")
        p.kill()


if __name__ == "__main__":
    sys.exit(roadlib.main(road))
