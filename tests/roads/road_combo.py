#!/usr/bin/env python3
"""The simple method with facilities in the catchment: Ctrl+Y, 簡便法, new input, the pond combined with
storage and infiltration facilities, every input of the pond typed; on to the facility screen, two
facilities typed into its grid with the keyboard, the reduction and the approximate volume checked
against the road's own computation, one infiltration and the pond's allowable discharge changed to
see them follow, a value left in the cell editor carried on by "次画面", then the print options, the
preview saved as PDF and its text checked for the reduction and the volumes; back through the print
options to the table as printed, which "数値消去" empties."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import roadlib  # noqa: E402
import road_simple  # noqa: E402
from roadlib import RoadFailure  # noqa: E402
from road_simple import f32, round3  # noqa: E402


def round5(x):
    return math.floor(x * 100000 + 0.5) / 100000


class ComboPond(road_simple.Storage):
    """The pond alone, ri = 5000/(t + 40): its volume V' is what the facilities reduce."""
    area, coef = 10.0, 0.8
    a, b, n, m = 5000.0, 40.0, 1.0, 1.0
    duration = 1440.0


# (name, Si ha, Vci m³, Qcsi m³/s): a tank with a trench, and a trench alone.
FACILITIES = [("tank", 2.0, 500.0, 0.05), ("trench", 1.5, 0.0, 0.02)]


class Reduction:
    """The reduction by the facilities for a formula a/(t^k + b) with ti in minutes: the storable
    volumes, the rain below the mean infiltration intensity rc over the infiltration area S."""

    def __init__(self, pond, rows, vprime):
        ft, a, b = f32(pond.coef), pond.a, pond.b
        k = f32(pond.n) / f32(pond.m)
        self.rci = [q * 360 / s if s and q else 0.0 for _, s, _, q in rows]
        self.area = sum(s for _, s, _, _ in rows)
        self.vcr = math.floor(sum(v for _, _, v, _ in rows))
        self.s = sum(s for _, s, _, q in rows if q)
        self.rc = round3(sum(r * s for r, (_, s, _, _) in zip(self.rci, rows)) / self.s)
        root = round5(math.sqrt((1 - k) ** 2 + 4 * b * k * self.rc / (ft * a)))
        divisor = round5(2 * self.rc / (ft * a))
        self.t1 = round3((((1 - k) + root) / divisor - b) ** (1 / k))
        t = pond.duration
        term_t, term_t1 = round3(t / (t ** k + b)), round3(self.t1 / (self.t1 ** k + b))
        factor = round3(ft * a / 60)
        self.r1 = round3(max(0.0, (term_t - term_t1) * factor))
        self.r2 = round3(max(0.0, self.rc * self.t1 / 60))
        self.vcs = math.floor((self.r1 + self.r2) * self.s * 10)
        self.vc = self.vcr + self.vcs
        self.vprime = vprime
        self.v = math.floor(vprime - self.vc + 0.5)


def check_own_routine():
    """The road's routine gives the figures of the hand calculation for V' = 5000."""
    r = Reduction(ComboPond(qc=0.1), FACILITIES, 5000)
    got = (r.rci, r.area, r.vcr, r.rc, r.t1, r.r1, r.r2, r.vcs, r.vc, r.v)
    want = ([9.0, 4.8], 3.5, 500, 7.2, 109.072, 16.067, 13.089, 1020, 1520, 3480)
    if any(abs(g - w) > 1e-9 for g, w in zip(got[1:], want[1:])) or \
            any(abs(g - w) > 1e-9 for g, w in zip(got[0], want[0])):
        raise RoadFailure(f"the road's reduction routine gives {got}, the hand calculation {want}")


def group(x):
    return f"{x:,}"


def type_facilities(p, rows):
    f = "Gteigenryo"
    for r, (name, si, vci, qcsi) in enumerate(rows):
        for col, value in ((1, name), (2, si), (3, vci), (4, qcsi)):
            p.enter_cell(f, "fa", r, col, value)
            if not p.no_message():
                raise RoadFailure(f"row {r + 1} column {col} ({value}) gave a message: "
                                  f"{[w.text() for w in p.picture().windows if w.buttons]}")


def check_reduction(p, r, label):
    f = "Gteigenryo"
    for name, want, what in (
            ("Label8", f"{r.area:.3f}", "ΣSi"), ("Label9", f"{r.vcr:.2f}", "Vcr in the total row"),
            ("Label10", f"{r.rc:.3f}", "rc"), ("Label18", group(r.vcr), "Vc1"),
            ("Label19", group(r.vcs), "Vc2"), ("Label20", group(r.vc), "Vc"),
            ("Label21", group(r.vprime), "V'"), ("Label22", group(r.vc), "Vc of the volume"),
            ("Label24", group(r.v), "V")):
        road_simple.wait_label(p, f, name, want, f"{what} ({label})")
    for row, rci in enumerate(r.rci):
        want = f"{rci:.3f}"
        try:
            p.wait(f"rci {want}", lambda pic: pic.forms.get(f) and
                   pic.forms[f].cells.get("fa", {}).get((row, 5), (0, ""))[1].strip() == want, 10)
        except RoadFailure:
            raise RoadFailure(f"rci of row {row + 1} ({label}): the grid shows "
                              f"{p.cell(f, 'fa', row, 5)[1]!r}, the road computes {want}")


def road(binary, work):
    check_own_routine()
    p = roadlib.Program(binary, work)
    p.start()
    files = os.path.join(p.work, "files")
    try:
        road_simple.new_input(p, "combo road")
        p.click("Gkanshurui", "Option4")          # pond with storage and infiltration facilities
        p.screenshot("kind")
        p.click("Gkanshurui", "Command21")
        p.form("Gkaninp")
        pond = ComboPond(qc=0.1)
        road_simple.inputs(p, pond)
        vprime = road_simple.check_volume(p, pond, "the pond alone")
        p.screenshot("pond-volume")
        p.click("Gkaninp", "Command21")           # 次画面
        p.form("Gteigenryo")
        type_facilities(p, FACILITIES)
        check_reduction(p, Reduction(pond, FACILITIES, vprime), "as typed")
        p.screenshot("facilities")
        # Twice the trench's infiltration: rc, t1 and the reduction follow at once.
        changed = [FACILITIES[0], ("trench", 1.5, 0.0, 0.04)]
        p.enter_cell("Gteigenryo", "fa", 1, 4, 0.04)
        r = Reduction(pond, changed, vprime)
        check_reduction(p, r, "trench Qcs 0.04")
        p.screenshot("facilities-changed")
        # Back to the pond with half the allowable discharge: V' grows, the table stays, and the
        # facility screen reduces the new V'.
        p.click("Gteigenryo", "Command20")        # 前画面
        p.form("Gkaninp")
        pond = ComboPond(qc=0.05)
        p.enter_field("Gkaninp", "Text9", pond.qc)
        vprime = road_simple.check_volume(p, pond, "Qc 0.05")
        p.click("Gkaninp", "Command21")
        p.form("Gteigenryo")
        check_reduction(p, Reduction(pond, changed, vprime), "Qc 0.05")
        # A value still in the cell editor when "次画面" is pressed is the one printed.
        changed = [FACILITIES[0], ("trench", 1.5, 0.0, 0.03)]
        rect, _ = p.cell("Gteigenryo", "fa", 1, 4)
        p.click_at(rect[0] + rect[2] // 2, rect[1] + rect[3] // 2)
        p.type_text("0.03")
        p.screenshot("edit-open")
        r = Reduction(pond, changed, vprime)
        p.click("Gteigenryo", "Command21")        # 次画面
        p.form("Gatomenu")
        p.screenshot("print-options")
        p.click("Gatomenu", "Command21")          # 印刷
        text = road_simple.preview_pdf(p, os.path.join(files, "combo.pdf"))
        road_simple.require_in_pdf(p, text, (
            "併用施設による容量低減量の計算", "調節池の必要調節容量",
            f"Vcs=({r.r1:.3f}+{r.r2:.3f})×{r.s:.3f}×10", f"={group(r.vcs)}(m3)",
            f"Vc=Vcr+Vcs={group(r.vcr)}+{group(r.vcs)}={group(r.vc)}(m3)",
            f"V=Vi-Vc={group(vprime)}-{group(r.vc)}={group(r.v)}(m3)",
            f"={r.t1:.3f}分", f"={r.rc:.3f}(mm/hr)", f"={group(vprime)}(m3)"))
        # Back through the print options: the table and its results as they were printed.
        p.form("fileout")
        p.click("fileout", "Command20")           # 前画面
        p.form("Gatomenu")
        p.click("Gatomenu", "Command20")          # 前画面
        p.form("Gteigenryo")
        check_reduction(p, r, "back from the print options")
        # "数値消去" empties the table: nothing is reduced any more, V is V' again.
        p.click("Gteigenryo", "Command10")        # 数値消去
        for name, want, what in (("Label8", "0.000", "ΣSi"), ("Label20", "0", "Vc"), ("Label22", "0", "Vc"),
                                 ("Label24", group(vprime), "V")):
            road_simple.wait_label(p, "Gteigenryo", name, want, f"{what} (table cleared)")
        p.screenshot("cleared")
    finally:
        p.screenshot("end")
        p.kill()


if __name__ == "__main__":
    sys.exit(roadlib.main(road))
