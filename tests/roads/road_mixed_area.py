#!/usr/bin/env python3
"""The simple method for a catchment of infiltration-treated and direct-runoff sub-areas, from the
single calculations' menu: Ctrl+Y, 簡便法, new input, kind 3 off-site; the sub-areas typed into the
condition-1 grid with the keys (zones 1 and 2, masu, trenches, paving), the totals checked; every
condition typed on condition 2 and the flows and volumes checked against the road's own
calculation; the allowable discharge changed to see them follow, and once raised until no pond is
needed; the flow-system diagram, the print options, the preview saved as PDF and its text checked
for the mixed-area report's figures."""
import math
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import roadlib  # noqa: E402
from roadlib import RoadFailure  # noqa: E402
from road_simple import open_saved, preview_pdf, wait_label  # noqa: E402


def f32(x):
    """x as a single-precision number, as the program keeps it."""
    return struct.unpack("f", struct.pack("f", x))[0]


def rnd3(x):
    return math.floor(x * 1000 + 0.5) / 1000


def shown(x, decimals=3):
    """A number with the decimals the screens and the report show of it."""
    return f"{x:.{decimals}f}"


# Sub-areas: zone, land use, area m², runoff coefficient, then for zone 1 the masu Q and N, the
# trench Q and length, the paving Q and area.
ROWS = [
    (1, "住宅地", 12000, 0.9, (0.5, 20, 0.3, 100, 0.05, 500)),
    (2, "緑地", 8000, 0.3, None),
    (1, "道路", 5000, 0.85, (0.4, 10, 0, 0, 0, 0)),
]


class Totals:
    """The zone totals of the sub-area table, with the Single running sums of the coefficients."""

    def __init__(self, rows, formula=0):
        self.a1 = sum(r[2] for r in rows if r[0] == 1)
        self.a2 = sum(r[2] for r in rows if r[0] == 2)
        self.a = self.a1 + self.a2
        s1 = s2 = 0.0
        for zone, _, area, coef, _ in rows:
            if zone == 1:
                s1 = f32(s1 + f32(coef) * area)
            else:
                s2 = f32(s2 + f32(coef) * area)
        self.f = f32(rnd3((s1 + s2) / self.a))
        self.f1 = f32(rnd3(s1 / self.a1)) if self.a1 else 0.0
        self.f2 = f32(rnd3(s2 / self.a2)) if self.a2 else 0.0
        fac = [r[4] for r in rows if r[0] == 1 and r[4]]
        self.masu_n = sum(x[1] for x in fac)
        self.trench_l = sum(x[3] for x in fac)
        self.paving_a = sum(x[5] for x in fac)
        self.q = sum(x[0] * x[1] for x in fac) + sum(x[2] * x[3] for x in fac) + sum(x[4] * x[5] for x in fac)
        per_mm = (self.f1 * self.a1 if formula == 1 else self.a1) / 1000
        self.fc = rnd3(self.q / per_mm)


class Conditions:
    """Condition 2 with the intensity formula a/(t^(n/m) + b), t in minutes."""
    a, b, n, m = 3000.0, 10.0, 3.0, 4.0
    duration, arrival, z = 1440.0, 10.0, 2.0

    def __init__(self, qc):
        self.qc = qc


def mixed_volumes(t, c):
    """Flows and volumes of the two zones, in closed form for the general intensity formula."""
    k = f32(c.n) / f32(c.m)
    a, b = c.a, c.b

    def r(x):
        return a / (x ** k + b)

    out = {}
    ri = f32(rnd3(r(rnd3(c.arrival))))
    a1, a2, whole = t.a1 / 10000, t.a2 / 10000, t.a / 10000
    qi = f32(rnd3(t.f1 * ri * a1 / 360))
    ir = f32(rnd3(t.fc * a1 / 360))
    qo1 = f32(max(qi - ir, 0.0))
    qo2 = f32(t.f2 * ri * a2 / 360)
    qo = f32(qo1 + qo2)
    out.update(r=ri, qi=qi, ir=ir, qo1=qo1, qo2=qo2, qo=qo, qo_none=f32(qi + qo2))
    qc = f32(c.qc)
    out["needed"] = qo > qc
    if not out["needed"]:
        out.update(v1=0.0, v2=0.0, v=0.0, ref=0.0)
        return out
    rc = f32(qc * 360.0 / (t.f * whole))
    times, volumes, cuts = [], [], []
    for zone, (az, fz, fcz) in enumerate(((a1, t.f1, t.fc), (a2, t.f2, 0.0))):
        cut = f32(rnd3(rc / f32(c.z) + fcz))
        cuts.append(cut)
        fv = f32(rnd3(fz * az / 6))
        qb = rnd3(2 * cut * b + (k - 1) * a)
        qcq = rnd3(b * (cut * b - a))
        d = qb * qb - 4 * cut * qcq
        roots = [max(rnd3((math.sqrt(d) - qb) / (2 * cut)), 0.0), max(rnd3((-qb - math.sqrt(d)) / (2 * cut)), 0.0)]
        if min(roots) != 0:
            raise RoadFailure(f"zone {zone + 1}: the road's data were meant to give one positive root, not {roots}")
        ti = rnd3(max(roots) ** (1 / k))
        vol = rnd3((r(ti) - cut) * fv * ti)

        # The closed form must be the maximum over the whole minutes.
        def v(x):
            return (r(x) - cut) * fv * x
        brute = max(range(1, 20000), key=v)
        if abs(brute - ti) > 1:
            raise RoadFailure(f"zone {zone + 1}: the closed form t {ti} is not the brute-force maximum {brute}")
        times.append(ti)
        volumes.append(vol)
    out.update(v1=volumes[0], v2=volumes[1], v=volumes[0] + volumes[1], t1=times[0], t2=times[1], rc=rc)
    out["ref"] = rnd3(rnd3(t.f * whole / 6) * (r(times[1]) - cuts[1]) * times[1])
    return out


def volumes_at(t, c, duration):
    """The zone volumes and the reference volume at the rain duration T (minutes), where
    継続時間 replaces the zones' times that run past it."""
    k = f32(c.n) / f32(c.m)
    r = c.a / (duration ** k + c.b)
    rc = f32(f32(c.qc) * 360.0 / (t.f * (t.a / 10000)))
    out = {}
    for name, az, fz, fcz in (("v1", t.a1, t.f1, t.fc), ("v2", t.a2, t.f2, 0.0)):
        cut = f32(rnd3(rc / f32(c.z) + fcz))
        out[name] = rnd3((r - cut) * f32(rnd3(fz * az / 10000 / 6)) * duration)
        if name == "v2":
            out["ref"] = rnd3(rnd3(t.f * (t.a / 10000) / 6) * (r - cut) * duration)
    out["v"] = out["v1"] + out["v2"]
    return out


def type_rows(p, rows):
    """Every cell typed with the keys: a click on the row's zone cell, then value and Enter, the
    cursor walking on by itself through the columns of the row's zone."""
    f = "Gteigenryoff"
    for i, (zone, use, area, coef, fac) in enumerate(rows):
        rect, _ = p.cell(f, "fa", i, 1)
        p.click_at(rect[0] + rect[2] // 2, rect[1] + rect[3] // 2)
        values = [zone, use, area, coef] + (list(fac) if fac else [])
        for col, value in enumerate(values, start=1):
            p.wait(f"the cursor on row {i + 1} column {col}",
                   lambda pic: pic.forms.get(f) and pic.forms[f].grids.get("fa", {}).get("row") == i and
                   pic.forms[f].grids["fa"].get("col") == col, 10)
            p.type_text(str(value))
            p.key("Return")
            if not p.no_message():
                raise RoadFailure(f"the grid refused {value!r} in row {i + 1} column {col}: "
                                  f"{[w.text() for w in p.picture().windows]}")


def cell_text(p, row, col):
    return p.cell("Gteigenryoff", "fa", row, col)[1].strip()


def check_totals(p, t):
    f = "Gteigenryoff"
    for name, want in (("Label6[0]", f"{t.a1:.0f}"), ("Label6[1]", f"{t.a2:.0f}"), ("Label7[0]", shown(t.f1)),
                       ("Label7[1]", shown(t.f2)), ("Label9[0]", f"{t.masu_n:.0f}"),
                       ("Label11[0]", f"{t.trench_l:.0f}"), ("Label31[0]", f"{t.paving_a:.0f}")):
        wait_label(p, f, name, want, f"the total {name}")


def conditions(p, c):
    f = "Gkaninpoff"
    for name, value in (("Text4", c.a), ("Text5", c.b), ("Text6", c.n), ("Text7", c.m), ("Text8", c.duration),
                        ("Text1", c.arrival), ("Text9", c.qc), ("Text10", c.z)):
        p.enter_field(f, name, value)
        if not p.no_message():
            raise RoadFailure(f"{f}.{name} refused {value}: {[w.text() for w in p.picture().windows]}")


def check_panel(p, want, label):
    f = "Gkaninpoff"
    for name, value in (("Label42", want["qi"]), ("Label37", want["ir"]), ("Label38", want["qo1"]),
                        ("Label43", want["qo2"]), ("Label44", want["qo"]), ("Label18", want["qo"]),
                        ("Label21", want["qo_none"]), ("Label32", want["v1"]), ("Label33", want["v2"]),
                        ("Label20", want["v"]), ("Label23", want["ref"])):
        wait_label(p, f, name, shown(value), f"{name} ({label})")
    pic = p.picture().forms[f].controls
    need, noneed = pic["Label50"].visible, pic["Label51"].visible
    if need != want["needed"] or noneed == want["needed"]:
        raise RoadFailure(f"the need of a pond ({label}): shown {need}/{noneed}, the road computes {want['needed']}")


def calculate(p, c, t, label):
    p.enter_field("Gkaninpoff", "Text9", c.qc)
    p.click("Gkaninpoff", "Command3")   # 計算実行
    want = mixed_volumes(t, c)
    check_panel(p, want, label)
    return want


def save_without_paving(p, path):
    """ファイル保存: the file has no field for the paving, and the save says so once, naming the
    rows that have it. Returns the path."""
    p.click("fileout", "Command6")
    p.fill_file_dialog(path)
    paved = [i + 1 for i, r in enumerate(ROWS) if r[4] and (r[4][4] or r[4][5])]
    said = p.answer(contains="透水性舗装")
    rows = "､".join(f"No.{i}" for i in paved)
    if not said.startswith(f"{rows}の透水性舗装") or "保存されません" not in said:
        raise RoadFailure(f"the save's word on the paving of {rows}: {said!r}")
    p.wait("the saved file", lambda pic: os.path.exists(path) and pic.forms.get("fileout") and
           os.path.basename(path) in pic.forms["fileout"].caption and
           not any(w.buttons or w.edits for w in pic.windows), 20)
    return path


def reopened(p, path, c, pdf):
    """The file opened again from the menu of the single calculations: the screens and the report
    hold no paving, and the figures are those of the sub-areas without it."""
    p.form("ZSonotaKeisan")
    p.click("ZSonotaKeisan", "Command8")     # 簡便法
    p.form("FileDialog")
    open_saved(p, path)
    p.click("Gkanshurui", "Command21")
    p.form("Gteigenryoff")
    bare = [(z, u, a, f, (x[0], x[1], x[2], x[3], 0, 0) if x else None) for z, u, a, f, x in ROWS]
    t = Totals(bare)
    check_totals(p, t)
    for i in range(len(ROWS)):
        for col in (9, 10):
            if cell_text(p, i, col) not in ("", "0", "0.000"):
                raise RoadFailure(f"reopened: row {i + 1} column {col} shows paving {cell_text(p, i, col)!r}")
    p.screenshot("reopened-condition-1")
    p.click("Gteigenryoff", "Command21")
    p.form("Gkaninpoff")
    want = calculate(p, c, t, "reopened")
    p.screenshot("reopened-condition-2")
    p.click("Gkaninpoff", "Command21")
    p.form("Gkanoffgraph")
    p.click("Gkanoffgraph", "Command21")
    p.form("Gatomenu")
    p.click("Gatomenu", "Command21")          # 印刷
    text = preview_pdf(p, pdf)
    roadlib.pdf_says(text, [f"V = V1 + V2 = {want['v1']:,.3f} + {want['v2']:,.3f} = {want['v']:,.3f}",
                            f"Fc= {shown(t.fc)} (mm/hr)"])


def road(binary, work):
    p = roadlib.Program(binary, work)
    p.start()
    files = os.path.join(p.work, "files")
    try:
        p.single_calculation("Command8")          # 簡便法
        p.new_input("mixed road")
        p.form("Gkanshurui")
        p.click("Gkanshurui", "Option3")          # storage combined with infiltration
        p.click("Gkanshurui", "Option9")          # off-site
        p.click("Gkanshurui", "Command21")
        p.form("Gteigenryoff")
        type_rows(p, ROWS)
        t = Totals(ROWS)
        check_totals(p, t)
        for col, want in ((2, "住宅地"), (3, "12000"), (4, "0.900"), (5, "0.500"), (10, "500")):
            if cell_text(p, 0, col) != want:
                raise RoadFailure(f"row 1 column {col} shows {cell_text(p, 0, col)!r}, typed {want}")
        p.screenshot("condition-1")
        p.click("Gteigenryoff", "Command21")      # 次画面
        p.form("Gkaninpoff")
        c = Conditions(qc=0.3)
        conditions(p, c)
        want = calculate(p, c, t, "Qc 0.3")
        p.screenshot("condition-2")
        # No pond when the allowable discharge takes the whole outflow: the volumes fall to 0.
        c = Conditions(qc=round(want["qo"] + 0.05, 2))
        calculate(p, c, t, f"Qc {c.qc}")
        p.screenshot("no-pond")
        # A smaller allowable discharge: the volumes grow at once.
        c = Conditions(qc=0.2)
        final = calculate(p, c, t, "Qc 0.2")
        if not final["v"] > want["v"]:
            raise RoadFailure(f"the road's volume did not grow with a smaller Qc: {want['v']} -> {final['v']}")
        p.screenshot("condition-2-qc")
        p.click("Gkaninpoff", "Command21")        # 次画面
        p.form("Gkanoffgraph")
        p.screenshot("flow-system")
        p.click("Gkanoffgraph", "Command21")
        p.form("Gatomenu")
        p.click("Gatomenu", "Command21")          # 印刷
        text = preview_pdf(p, os.path.join(files, "mixed.pdf"))
        volume = f"{final['v']:,.3f}"
        wants = [f"Qo=Qo1+Qo2 = {shown(final['qo1'])} + {shown(final['qo2'])} = {shown(final['qo'])}",
                 f"V = V1 + V2 = {final['v1']:,.3f} + {final['v2']:,.3f} = {volume}",
                 f"Fc= {shown(t.fc)} (mm/hr)", "Qc= 0.2000", f"A1= {t.a1 / 10000:.4f}", f"A2= {t.a2 / 10000:.4f}"]
        roadlib.pdf_says(text, wants)
        saved = save_without_paving(p, os.path.join(files, "mixed.dat"))
        # Back through the chain: condition 2 calculates again as it opens and shows the same run.
        p.form("fileout")
        p.click("fileout", "Command20")           # 前画面
        p.form("Gatomenu")
        p.click("Gatomenu", "Command20")
        p.form("Gkanoffgraph")
        p.click("Gkanoffgraph", "Command20")
        p.form("Gkaninpoff")
        check_panel(p, final, "back from the diagram")
        # A rain shorter than both zones' times, with 継続時間: the volumes and the reference case
        # are taken at T, and the report's reference case prints T, the time of its value.
        duration = 100.0
        if not duration < min(final["t1"], final["t2"]):
            raise RoadFailure(f"the road's T {duration} is not shorter than the zones' times {final}")
        p.enter_field("Gkaninpoff", "Text8", duration)
        p.click("Gkaninpoff", "Option5")          # 継続時間
        p.click("Gkaninpoff", "Command3")         # 計算実行
        at_t = volumes_at(t, c, duration)
        for name, key in (("Label32", "v1"), ("Label33", "v2"), ("Label20", "v"), ("Label23", "ref")):
            wait_label(p, "Gkaninpoff", name, shown(at_t[key]), f"{name} (T {duration:.0f}, 継続時間)")
        p.screenshot("condition-2-duration")
        p.click("Gkaninpoff", "Command21")        # 次画面
        p.form("Gkanoffgraph")
        p.click("Gkanoffgraph", "Command21")
        p.form("Gatomenu")
        p.click("Gatomenu", "Command21")          # 印刷
        text = preview_pdf(p, os.path.join(files, "mixed-duration.pdf"))
        roadlib.pdf_says(text, [f"値 t= {duration:.3f}", f"= {at_t['ref']:,.3f}",
                                f"V = V1 + V2 = {at_t['v1']:,.3f} + {at_t['v2']:,.3f} = {at_t['v']:,.3f}"])
        if f"t= {final['t2']:.3f}" in " ".join(text.split()):
            raise RoadFailure(f"the reference case still prints the zone's time {final['t2']:.3f}")
        p.form("fileout")
        p.click("fileout", "Command7")            # 保存なし
        p.click("fileout", "Command21")           # メニュー
        reopened(p, saved, Conditions(qc=0.2), os.path.join(files, "mixed-reopened.pdf"))
        if not p.running():
            raise RoadFailure("the program ended")
    finally:
        p.screenshot("end")
        p.kill()


if __name__ == "__main__":
    sys.exit(roadlib.main(road))
