#!/usr/bin/env python3
"""The intensity-formula tools from a pond's rainfall screen: the merge of two formulas and the
minute/hour conversion, each checked against a least-squares fit of its own over the ten
exponent candidates; formula 1 taken over on the way back; the conversion's sheet saved as PDF
through the preview window. Then both tools from the single calculations' menu, one after the
other: each keeps its own formula, and the menu's summary shows each tool's own result, the
conversion's with its adopted exponent."""
import math
import os
import re
import struct
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import roadlib  # noqa: E402
from roadlib import RoadFailure  # noqa: E402

CANDIDATES = [("1.0", 1, 1), ("4/5", 4, 5), ("3/4", 3, 4), ("2/3", 2, 3), ("3/5", 3, 5),
              ("1/2", 1, 2), ("2/5", 2, 5), ("1/3", 1, 3), ("1/4", 1, 4), ("1/5", 1, 5)]


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def rnd(v, scale):
    return math.floor(v * scale + 0.5001) / scale


def fit(ts, ys, single):
    """I = a / (t^n + b) by least squares for each candidate n; the least deviation wins."""
    best = None
    for text, num, den in CANDIDATES:
        p = num / den
        if single:
            p = f32(p)
        s1 = sum(ys)
        s2 = sum(y * y for y in ys)
        s3 = sum(y * y * t ** p for t, y in zip(ts, ys))
        s4 = sum(y * t ** p for t, y in zip(ts, ys))
        d = s1 * s1 - len(ys) * s2
        a = rnd((s1 * s3 - s2 * s4) / d, 1000)
        b = rnd((len(ys) * s3 - s1 * s4) / d, 1000)
        n = rnd(p, 1000) if single else p
        sigma = math.sqrt(sum((y - a / (t ** n + b)) ** 2 for t, y in zip(ts, ys)) / len(ys))
        if best is None or sigma < best[3]:
            best = (text, a, b, sigma)
    return best


def merge(d, junction, pitch, f1, f2):
    count = int(d // pitch) + 1
    ts = [i * pitch for i in range(1, count + 1)]
    ys = [(f1 if t <= junction else f2)[0] / (t ** (f1[2] / f1[3] if t <= junction else f2[2] / f2[3]) +
                                             (f1 if t <= junction else f2)[1]) for t in ts]
    return fit(ts, ys, False)


def convert(d, pitch, a, b, n, m):
    count = int(d / pitch + 0.5)
    ps, pt = f32(pitch), f32(pitch / 60)
    src = [f32(f32(i) * ps) for i in range(1, count + 1)]
    tgt = [f32(f32(i) * pt) for i in range(1, count + 1)]
    ys = [a / (t ** (n / m) + b) for t in src]
    return fit(tgt, ys, True)


def type_chain(p, form, first, values):
    """Types the values into a chain of fields: Enter in a field moves on to the next one."""
    p.click(form, first)
    for v in values:
        p.key("ctrl+a")
        p.type_text(str(v))
        p.key("Return")


def shown(p, form, name):
    return p.control(form, name, enabled=False).text.strip()


def formula_shown(pic, form):
    f = pic.forms.get(form)
    return tuple(f.controls[n].text.strip() if f and n in f.controls else None for n in ("Label9", "Label16", "Label18"))


def wait_formula(p, form, want, what, timeout=15):
    text, a, b, _ = want
    exp = (f"{a:.3f}", f"{abs(b):.3f}", text)
    try:
        p.wait(f"{what}: the formula", lambda pic: formula_shown(pic, form) == exp, timeout)
    except RoadFailure:
        p.screenshot("fault")
        raise RoadFailure(f"{what}: the screen shows a, |b|, n = {formula_shown(p.settled(), form)}, expected {exp}")


def to_rainfall_screen(p):
    """A new TARVO1 file with one pond, its catchment filled, up to the rainfall screen."""
    p.choose_mode()
    p.key("alt+f")
    p.key("n")
    p.control("Modelmenu", "Command27")
    p.enter_field("Modelmenu", "Text2", 10)
    p.click("Modelmenu", "Command27")
    p.control("Modelmenu", "Label1[4]")
    p.click("Modelmenu", "Label1[4]")
    p.form("ZikeInKei")
    p.click("ZikeInKei", "Command3")
    p.form("ZInput")
    p.enter_field("ZInput", "Text4", "intensity road", confirm="Tab")
    p.click("ZInput", "Command21")
    p.form("Sekkeishurui")
    p.click("Sekkeishurui", "Command3[1]")
    p.click("Sekkeishurui", "Command21")
    p.form("ModelinputUsui")
    for col, v in ((2, "town"), (3, 20), (4, 0.9)):
        p.enter_cell("ModelinputUsui", "fa", 4, col, v)
    p.enter_field("ModelinputUsui", "Text3", 10)
    p.click("ModelinputUsui", "Command21")
    return p.form("Kouujoken")


def road(binary, work):
    started = time.monotonic()
    p = roadlib.Program(binary, work)
    p.start()
    try:
        to_rainfall_screen(p)
        p.screenshot("rainfall")

        # merge: 6000/(t^(3/4)+30) up to 180 minutes, 1500/(t^(1/2)+10) beyond
        p.click("Kouujoken", "Command3")
        p.form("Ikyodo1")
        p.screenshot("merge-start")
        p.click("Ikyodo1", "Option1")
        p.click("Ikyodo1", "Command21")
        p.form("Ikyodo1input")
        p.click("Ikyodo1input", "Option1")
        # duration, junction, a1, b1, n1, m1, a2, b2, n2, m2 and the pitch, whose Enter computes
        type_chain(p, "Ikyodo1input", "Text1", (1440, 180, 6000, 30, 3, 4, 1500, 10, 1, 2, 5))
        f1, f2 = (6000, 30, 3, 4), (1500, 10, 1, 2)
        want = merge(1440, 180, 5, f1, f2)
        wait_formula(p, "Ikyodo1input", want, "merge at pitch 5")
        p.screenshot("merge")
        # a changed pitch changes the result at once
        p.enter_field("Ikyodo1input", "Text14", 20)
        want = merge(1440, 180, 20, f1, f2)
        wait_formula(p, "Ikyodo1input", want, "merge at pitch 20")
        p.click("Ikyodo1input", "Option4")   # no print for the merge
        p.click("Ikyodo1input", "Command21")
        p.form("Kouujoken")
        got = shown(p, "Kouujoken", "Label46")
        if got != f"n/m={want[0]}":
            raise RoadFailure(f"the rainfall screen offers {got!r}, expected n/m={want[0]}")
        a_field = shown(p, "Kouujoken", "Text10")
        if abs(float(a_field) - want[1]) > 1e-6:
            raise RoadFailure(f"formula 1 took a = {a_field}, expected {want[1]:.3f}")
        p.screenshot("merge-taken-over")

        # conversion of 5000/(t^(2/3)+40) from minutes to hours, with the sheet through the preview
        p.click("Kouujoken", "Command5")
        p.form("Ikyodo2")
        p.click("Ikyodo2", "Option1")
        type_chain(p, "Ikyodo2", "Text1", (1440, 5000, 40, 2, 3, 5))
        want = convert(1440, 5, 5000, 40, 2, 3)
        wait_formula(p, "Ikyodo2", want, "conversion at pitch 5")
        p.enter_field("Ikyodo2", "Text14", 20)
        want = convert(1440, 20, 5000, 40, 2, 3)
        wait_formula(p, "Ikyodo2", want, "conversion at pitch 20")
        # an a its box cannot show is refused: the conversion and the sheet keep the a of 5000
        p.enter_field("Ikyodo2", "Text2", "1e30")
        p.answer(contains="999999.999以下の数値を入力のこと")
        wait_formula(p, "Ikyodo2", want, "conversion after a refused a of 1e30")
        p.screenshot("conversion")
        p.click("Ikyodo2", "Option3")        # print the sheet
        p.click("Ikyodo2", "Command21")
        text = p.preview_pdf(os.path.join(p.work, "files", "conversion.pdf"))
        for need in ("分単位の降雨強度式と時間単位の降雨強度式の変換", "   20.00000(分"):
            if need not in text:
                raise RoadFailure(f"the PDF lacks {need!r}")
        # the adopted candidate's row of the details, marked
        adopted = re.compile(rf"a=\s*{want[1]:.3f}\s+b=\s*{want[2]:.3f}\s+n={re.escape(want[0])}\s+σ=\s*[0-9.]+\s+◎")
        if not adopted.search(text):
            raise RoadFailure(f"the PDF does not mark a={want[1]:.3f}, b={want[2]:.3f}, n={want[0]} as adopted")
        p.click("KPrinter", "Cancel")
        p.form("Kouujoken", timeout=30)
        got = shown(p, "Kouujoken", "Label46")
        if got != f"n/m={want[0]}":
            raise RoadFailure(f"the rainfall screen offers {got!r} after the conversion, expected n/m={want[0]}")
        print(f"  road took {time.monotonic() - started:.0f} s", flush=True)
    finally:
        p.kill()
    menu_road(binary, os.path.join(work, "menu"))


def leave_tool(p, form):
    """Without printing: the tool's button back to the menu, whichever of the two shows it."""
    p.click(form, "Option4")
    controls = p.picture().forms[form].controls
    p.click(form, "Command21" if controls["Command21"].visible else "Command20")
    p.form("ZSonotaKeisan")


def summary(p, index):
    return "".join(p.control("ZSonotaKeisan", f"Label11[{index}]", enabled=False).text.split())


def wait_summary(p, index, wants, what):
    try:
        p.wait(what, lambda pic: all(w in summary(p, index) for w in wants), 15)
    except RoadFailure:
        raise RoadFailure(f"{what}: the menu shows {summary(p, index)!r}, the road computes {wants}")


def menu_road(binary, work):
    p = roadlib.Program(binary, work)
    p.start()
    try:
        p.choose_mode()
        p.key("ctrl+y")
        p.form("ZSonotaKeisan")
        p.click("ZSonotaKeisan", "Command12[0]")   # ２強度式の合成
        p.form("Ikyodo1")
        p.click("Ikyodo1", "Option1")
        p.click("Ikyodo1", "Command21")
        p.form("Ikyodo1input")
        type_chain(p, "Ikyodo1input", "Text1", (1440, 180, 6000, 30, 3, 4, 1500, 10, 1, 2, 5))
        merged = merge(1440, 180, 5, (6000, 30, 3, 4), (1500, 10, 1, 2))
        wait_formula(p, "Ikyodo1input", merged, "merge from the menu")
        leave_tool(p, "Ikyodo1input")
        merge_summary = (f"a={merged[1]:.3f}", f"n/m={merged[0]}")
        wait_summary(p, 4, merge_summary, "the merge's summary")
        p.screenshot("menu-merge")

        # The conversion opens on no formula of the merge; an exponent that is no candidate.
        p.click("ZSonotaKeisan", "Command12[1]")   # 分･時間式変換
        p.form("Ikyodo2")
        if shown(p, "Ikyodo2", "Text2") == f"{merged[1]:.3f}":
            raise RoadFailure("the conversion opens on the merge's a")
        p.click("Ikyodo2", "Option1")
        type_chain(p, "Ikyodo2", "Text1", (1440, 5000, 40, 7, 10, 5))
        converted = convert(1440, 5, 5000, 40, 7, 10)
        if converted[0] == "7/10":
            raise RoadFailure("the road's conversion was meant to adopt another exponent")
        wait_formula(p, "Ikyodo2", converted, "conversion from the menu")
        leave_tool(p, "Ikyodo2")
        wait_summary(p, 5, (f"a={converted[1]:.3f}", f"n/m={converted[0]}"), "the conversion's summary")
        wait_summary(p, 4, merge_summary, "the merge's summary after the conversion")
        p.screenshot("menu-both")
        if not p.running():
            raise RoadFailure("the program ended")
    finally:
        p.screenshot("end")
        p.kill()


if __name__ == "__main__":
    sys.exit(roadlib.main(road))
