#!/usr/bin/env python3
"""The inlet orifice section from a pond's outlet screen: a new user enters a pond's chain up to
the outlet facilities, presses 呑口断面概略計算, types the pond's levels, the allowable discharge,
C1 and a 1 : 2 rectangle, computes, checks the area and size against the road's own two-pass
orifice formula, changes the discharge and sees the result follow, then prints: the preview window
shows the sheet, saved as PDF and read back; the outlet screen shows the size taken back; then a
circle through 戻る without printing."""
import math
import os
import sys
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import roadlib  # noqa: E402
import road_tarvo1_network as network  # noqa: E402
from roadlib import RoadFailure  # noqa: E402

POND = dict(network.PONDS[0])
HHL, HL, C1 = 2.0, 0.5, 0.6


def rnd(x, k):
    """x·10^k to the nearest whole number, a tie to the even one (Python's round), over 10^k."""
    return round(x * 10 ** k) / 10 ** k


def orifice(qc, shape, alpha=1.0, beta=1.0):
    """Ao = Qc / (C1·√(2g·HO)): first with HO down to the sill, then down to the centre of the
    first opening (2g = 19.6, π = 3.14159). Returns (area, height or diameter, width)."""
    depth = HHL - HL
    a1 = rnd(qc / (C1 * math.sqrt(19.6 * depth)), 3)
    if shape == "rectangle":
        w1 = math.sqrt(a1 * beta / alpha)
        h1 = rnd(w1 * alpha / beta, 2)
    else:
        h1 = rnd(2 * math.sqrt(a1 / 3.14159), 2)
    a = rnd(qc / (C1 * math.sqrt(19.6 * (depth - h1 / 2))), 3)
    if shape == "rectangle":
        w = math.sqrt(a * beta / alpha)
        return a, rnd(alpha / beta * w, 3), rnd(w, 3)
    return a, rnd(2 * math.sqrt(a / 3.14159), 3), 0.0


class Road(network.Road):
    def to_outlets(self):
        p = self.p
        pond = POND
        p.click("Modelmenu", pond["label"])
        p.form("ZikeInKei")
        p.enter_field("ZikeInKei", "Text1", pond["travel"])
        p.click("ZikeInKei", "Command3")
        p.form("ZInput")
        p.click("ZInput", "Command7")   # 新規入力
        p.enter_field("ZInput", "Text4", pond["name"])
        self.next_screen("ZInput", "Sekkeishurui")
        p.click("Sekkeishurui", "Command3[1]")   # detention pond
        self.next_screen("Sekkeishurui", "Modelinput")
        p.enter_cell("Modelinput", "fa", 0, 3, pond["area"])
        p.enter_cell("Modelinput", "fa", 0, 4, pond["coef"])
        p.enter_field("Modelinput", "Text3", network.ARRIVAL)
        self.next_screen("Modelinput", "Kouujoken")
        p.click("Kouujoken", "Option2")
        p.enter_field("Kouujoken", "Text2", network.RAIN["hours"])
        for box, key in (("Text10", "a"), ("Text11", "b"), ("Text12", "n"), ("Text13", "m")):
            p.enter_field("Kouujoken", box, network.RAIN[key])
        self.next_screen("Kouujoken", "horyusisetu")

    def open_tool(self):
        p = self.p
        self.next_screen("horyusisetu", "Oorfis", button="Command3")
        return p.form("Oorfis")

    def results(self, shape):
        pic = self.p.picture()
        f = pic.forms["Oorfis"]
        area = f.controls["Label19[0]"].text.strip()
        size = f.controls["Label19[2]"].text.strip()
        width = f.controls["Label19[1]"].text.strip() if shape == "rectangle" else ""
        return area, size, width

    def check_results(self, label, qc, shape, alpha=1.0, beta=1.0):
        p = self.p
        a, h, w = orifice(qc, shape, alpha, beta)
        want = (f"{a:.3f}", f"{h:.3f}", f"{w:.3f}" if shape == "rectangle" else "")
        try:
            p.wait(f"the result {want}", lambda pic: self.results(shape) == want, 10)
        except RoadFailure:
            pass
        got = self.results(shape)
        self.check(f"{label}: area, height, width", got == want, f"shown {got}, computed {want}")
        return a, h, w

    def print_and_take_back(self, want):
        p = self.p
        c21 = p.control("Oorfis", "Command21")
        self.check("print button says 印刷", c21.text.strip() == "印刷", c21.text)
        p.click("Oorfis", "Command21")
        p.form("KPrinter", timeout=60)
        p.wait("the sheet in the preview", lambda pic: pic.forms.get("KPrinter") and
               any("呑口（オリフィス）断面計算" in t for t in pic.forms["KPrinter"].pages.get("Printer1", (0, 0, []))[2]),
               30)
        p.screenshot("preview")
        path = os.path.join(self.p.work, "files", "orifice.pdf")
        p.click("KPrinter", "Command1")   # PDF出力
        self.dialog("名前を付けて保存", path)
        p.wait_file(path, "the PDF file", 60, least=1000)
        p.click("KPrinter", "Cancel")
        outlets = p.form("horyusisetu")
        text = roadlib.pdf_text(path).replace(" ", "")
        a, h, w = want
        self.check("PDF: the title", "防災調節池の呑口（オリフィス）断面計算" in text)
        self.check("PDF: the final area", f"={a:.3f}(m2)" in text or f"={a:.3f}(m" in text, text[:400])
        self.check("PDF: the final size", f"{w:.3f}(m)×{h:.3f}(m)です。" in text, text[-600:])
        self.check("PDF: the first head", f"2×9.8×({HHL:.3f}-{HL:.3f})" in text)
        outlets = p.picture().forms["horyusisetu"]
        label34 = outlets.controls["Label34"].text.strip()
        label36 = outlets.controls["Label36"].text.strip()
        self.check("outlet screen: the height taken back", label34 == f"{h:.3f}縦", label34)
        self.check("outlet screen: the width taken back", label36 == f"{w:.3f}横", label36)
        p.screenshot("outlets-size")

    def circle_back(self):
        """Printing off: 戻る is the only exit; the diameter alone goes back, computed from the
        discharge changed just before."""
        p = self.p
        self.open_tool()
        p.click("Oorfis", "Option2")
        p.click("Oorfis", "Option4")   # no printing
        self.check("printing off: 戻る only", not p.picture().forms["Oorfis"].controls["Command21"].visible)
        p.enter_field("Oorfis", "Text3", 0.9)
        p.screenshot("circle")
        p.click("Oorfis", "Command20")
        p.form("horyusisetu")
        _, d, _ = orifice(0.9, "circle")
        f = p.settled().forms["horyusisetu"]
        label34 = f.controls["Label34"].text.strip()
        self.check("outlet screen: the diameter taken back", label34 == f"{d:.3f}φ", label34)
        self.check("outlet screen: no width for a circle", not f.controls["Label36"].visible)


def road(binary, work):
    t0 = time.monotonic()
    r = Road(binary, work)
    p = r.p
    try:
        r.start()
        r.special_defaults()
        r.new_network()
        r.to_outlets()
        r.phase("outlet screen")
        r.open_tool()
        p.screenshot("oorfis-opened")
        for box, value in (("Text1", HHL), ("Text2", HL), ("Text3", 1.2), ("Text4", C1), ("Text5", 1), ("Text6", 2)):
            p.enter_field("Oorfis", box, value)
        p.click("Oorfis", "Command2")
        r.check_results("Qc 1.2, 1:2", 1.2, "rectangle", 1, 2)
        if not p.no_message():
            raise RoadFailure("a message after the calculation: " + " | ".join(w.text() for w in p.picture().windows))
        p.screenshot("oorfis-computed")
        p.enter_field("Oorfis", "Text3", 1.5)
        p.click("Oorfis", "Command2")
        want = r.check_results("Qc 1.5, 1:2", 1.5, "rectangle", 1, 2)
        r.phase("computed")
        r.print_and_take_back(want)
        r.phase("printed")
        r.circle_back()
    finally:
        p.kill()
        print(f"run time {time.monotonic() - t0:.0f} s")
    r.verdict()


if __name__ == "__main__":
    sys.exit(roadlib.main(road))
