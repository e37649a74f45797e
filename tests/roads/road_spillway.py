#!/usr/bin/env python3
"""The spillway and overflow weir road: main window, Ctrl+Y into the single calculations, "洪水吐"
with the design flood and levels typed, the sizing shown, an input changed and the result following,
back to the menu, its preview saved as PDF; then "越流堰" the same way.

Expected values come from the road's own sizing: the rational formula Q = f·r·A/360 with
r = a/(t^(n/m) + b), the spillway Q = C·L·H^1.5 and the weir Q = μ·L·H·√(2gH) (2g = 19.6), the
head H = EL - HWL - freeboard, and the first width of 1-50 m whose head, width and margin fit.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import roadlib  # noqa: E402
from roadlib import RoadFailure  # noqa: E402


def half_up(x, k=3):
    return math.floor(x * 10 ** k + 0.5) / 10 ** k


def sizing(inputs, weir):
    """(required width, adopted row, adopted head, adopted margin, level) of the inputs."""
    t, area, f, a, b, n, m = (inputs[k] for k in ("T", "A", "f", "a", "b", "n", "m"))
    r = half_up(a / (t ** (n / m) + b))
    r1 = half_up(inputs["kr"] * r)
    q = half_up(f * r1 * area / 360)
    qd = half_up(inputs["kq"] * q)
    el, hwl, fb, c = inputs["EL"], inputs["HWL"], inputs["fb"], inputs["C"]
    h = half_up(el - hwl - fb)
    length = half_up(qd / (h * math.sqrt(19.6 * h) * c) if weir else qd / (h ** 1.5 * c))
    for i in range(1, 51):
        term = half_up((qd / (c * i)) ** 2 / 19.6 if weir else qd / (c * i))
        hi = half_up(term ** (1 / 3 if weir else 2 / 3))
        si = half_up(el - hwl - hi)
        if hi <= h and i >= length and si >= fb:
            h2 = half_up(hi, 2)
            return length, i, h2, half_up(el - hwl - h2, 2), half_up(hwl + h2, 2)
    raise RoadFailure("the road's own sizing found no row")


FIELDS = [("Text1", "A"), ("Text6", "f"), ("Text7", "T"), ("Text16", "kr"), ("Text2", "a"), ("Text3", "b"),
          ("Text4", "n"), ("Text5", "m"), ("Text8", "fb"), ("Text9", "C"), ("Text19", "kq"), ("Text10", "EL"),
          ("Text11", "HWL")]


def label(p, form, name):
    return p.control(form, name, enabled=False).text.strip()


def wait_label(p, form, name, expected, what):
    try:
        p.wait(f"{what} {expected}", lambda pic: pic.forms.get(form) and form in pic.forms and
               pic.forms[form].controls.get(name) and pic.forms[form].controls[name].text.strip() == expected, 10)
    except RoadFailure:
        raise RoadFailure(f"{what}: the screen shows {label(p, form, name)!r}, the road computes {expected!r}")


def size_on_screen(p, form, inputs, weir):
    for name, key in FIELDS:
        p.enter_field(form, name, inputs[key])
    length, row, h2, s2, w2 = sizing(inputs, weir)
    wait_label(p, form, "Label10", f"{length:.3f}", "the required width")
    wait_label(p, form, "Text12", str(row), "the adopted row")
    wait_label(p, form, "Label22", f"{row:.1f}", "the adopted width")
    wait_label(p, form, "Label20", f"{h2:.2f}", "the adopted head")
    wait_label(p, form, "Label21", f"{s2:.2f}", "the adopted margin")
    wait_label(p, form, "Label23", f"{w2:.2f}", "the design flood level")
    return row, h2, s2, w2


def print_and_back(p, form, check=None):
    """"印刷" saves the record; with the preview window set to open over the screen (the program's
    setting) it is looked at (its PDF's text given to `check`) and closed, and "ﾒﾆｭｰ" goes back to
    the menu, which previews the report."""
    p.click(form, "Command21")
    shown = p.wait("the preview or the menu", lambda pic: next(
        (n for n in ("KPrinter", "ZSonotaKeisan") if n in pic.forms and pic.forms[n].active), None), 30)
    if shown == "KPrinter":
        p.screenshot(f"{form}-preview")
        if check:
            path = os.path.join(p.work, "files", f"{form}-preview.pdf")
            p.click("KPrinter", "Command1")   # PDF出力
            p.fill_file_dialog(path)
            p.wait_file(path, f"the PDF {path}", 60, least=1000)
            check(roadlib.pdf_text(path))
        p.click("KPrinter", "Cancel")
        p.form(form)
        p.click(form, "Command20")
    p.form("ZSonotaKeisan")


def pdf_of_menu(p, name):
    """The menu's preview saved as PDF through its "PDF出力"; returns the PDF's text."""
    path = os.path.join(p.work, "files", name)
    p.click("ZSonotaKeisan", "Command1")
    p.fill_file_dialog(path)
    p.wait_file(path, f"the PDF {path}", 30)
    return roadlib.pdf_text(path)


def passing_through(p):
    """Values finer than their boxes show (f 0.6665 shows 0.667, the multiples 1.15 show 1.2): the
    focus passing through the boxes (clicked into and out of, or passed by Enter) leaves them, and
    the sizing is the same."""
    p.click("ZSonotaKeisan", "Command14")
    p.form("Kouzibaki")
    inputs = dict(A=18.4, f=0.6665, T=12, kr=1.15, a=3100, b=22, n=2, m=3, fb=0.35, C=2.05, kq=1.15, EL=64.8,
                  HWL=63.2)
    size_on_screen(p, "Kouzibaki", inputs, False)
    length = sizing(inputs, False)[0]
    for name in ("Text6", "Text16"):
        p.click("Kouzibaki", name)
        p.click("Kouzibaki", "Text7")
    p.click("Kouzibaki", "Text19")
    p.key("Return")
    p.click("Kouzibaki", "Command1")
    wait_label(p, "Kouzibaki", "Label10", f"{length:.3f}", "the required width after the focus passed through f, kr and kq")
    p.click("Kouzibaki", "Command20")
    p.form("ZSonotaKeisan")


def road(binary, work):
    p = roadlib.Program(binary, work)
    p.start()
    try:
        p.choose_mode("Command1")
        p.key("ctrl+y")
        p.form("ZSonotaKeisan")

        # Spillway, the worked case first.
        p.click("ZSonotaKeisan", "Command14")
        p.form("Kouzibaki")
        inputs = dict(A=10, f=0.9, T=10, kr=1.0, a=5000, b=40, n=1, m=1, fb=0.6, C=1.8, kq=1.2, EL=101, HWL=100)
        row, *_ = size_on_screen(p, "Kouzibaki", inputs, False)
        if row != 7:
            raise RoadFailure(f"the worked case adopts row 7, the road's sizing row {row}")
        p.screenshot("kouzibaki")
        # A smaller catchment: the result follows at once.
        inputs["A"] = 4
        p.enter_field("Kouzibaki", "Text1", 4)
        p.click("Kouzibaki", "Command1")
        length, row, h2, s2, w2 = sizing(inputs, False)
        wait_label(p, "Kouzibaki", "Label10", f"{length:.3f}", "the required width after the change")
        wait_label(p, "Kouzibaki", "Text12", str(row), "the adopted row after the change")
        print_and_back(p, "Kouzibaki")
        wait_label(p, "ZSonotaKeisan", "Label11[7]", f"L={row:.1f}m", "the menu's summary")
        wait_label(p, "ZSonotaKeisan", "Label11[8]", f"H={h2:.2f}m", "the menu's summary")
        text = pdf_of_menu(p, "spillway.pdf")
        for expected in ("洪水吐きおよび非越流部天端高の設計", f"L = {row:.1f}(m)", f"H = {h2:.2f}(m)",
                         f"S = {s2:.2f}(m)", f"HHWL = {w2:.2f}(m)", f"= {length:.3f}(m)"):
            if expected not in text:
                raise RoadFailure(f"the spillway PDF lacks {expected!r}:\n{text[:1500]}")

        # Overflow weir: the record is shared, only μ and the levels change.
        p.click("ZSonotaKeisan", "Command4")
        p.form("EtsuryuZeki")
        inputs.update(A=10, C=0.35)
        row, h2, s2, w2 = size_on_screen(p, "EtsuryuZeki", inputs, True)
        if row != 8:
            raise RoadFailure(f"the weir's worked case adopts row 8, the road's sizing row {row}")
        p.screenshot("etsuryu_zeki")
        print_and_back(p, "EtsuryuZeki")
        text = pdf_of_menu(p, "weir.pdf")
        length = sizing(inputs, True)[0]
        for expected in ("越流堰の幅及び水深の設計", f"L = {row:.1f}(m)", f"HHWL = {w2:.2f}(m)", f"{length:.3f}(m)"):
            if expected not in text:
                raise RoadFailure(f"the weir PDF lacks {expected!r}:\n{text[:1500]}")
        p.screenshot("menu")

        # A catchment no width of 1-50 m can pass: the screen says なし, and so does the menu.
        p.click("ZSonotaKeisan", "Command14")
        p.form("Kouzibaki")
        p.enter_field("Kouzibaki", "Text1", 100)
        p.click("Kouzibaki", "Command1")
        inputs.update(A=100, C=1.8)
        try:
            sizing(inputs, False)
            raise RoadFailure("the road's own sizing finds a width for 100 ha")
        except RoadFailure as e:
            if "found no row" not in str(e):
                raise
        p.wait("the screen's なし", lambda pic: pic.forms.get("Kouzibaki") and
               pic.forms["Kouzibaki"].controls["Label61"].visible and
               not pic.forms["Kouzibaki"].controls["Text12"].visible, 10)
        p.screenshot("kouzibaki-none")

        def first_row_only(text):
            # the hidden adopted-number box holds the row of the case before: the print must not
            if "L = 1.0(m)" not in text or any(f"L = {r}.0(m)" in text for r in range(2, 51)):
                raise RoadFailure(f"the preview of a case no width passes prints another row than 1:\n{text[:1500]}")
        print_and_back(p, "Kouzibaki", first_row_only)
        wait_label(p, "ZSonotaKeisan", "Label11[7]", "L=なし", "the menu's summary without a width")
        for name in ("Label11[8]", "Label11[9]"):
            wait_label(p, "ZSonotaKeisan", name, "", "the menu's summary without a width")
        p.screenshot("menu-none")

        # Refused calculations leave no figure of the case before: the spillway with EL below
        # HWL + freeboard on its screen, the inlet section too shallow on its screen, in the
        # menu's summary and in the menu's preview.
        p.click("ZSonotaKeisan", "Command14")
        p.form("Kouzibaki")
        p.enter_field("Kouzibaki", "Text1", 10)
        p.enter_field("Kouzibaki", "Text9", 1.8)
        p.click("Kouzibaki", "Command1")
        wait_label(p, "Kouzibaki", "Text12", "7", "the adopted row of the worked case")
        p.enter_field("Kouzibaki", "Text10", 100.5)
        p.click("Kouzibaki", "Command1")
        p.answer(None, contains="(EL-HWL-基本余裕高)>0")
        for name in ("Label10", "Label12", "Label22", "Label23"):
            wait_label(p, "Kouzibaki", name, "", "the refused sizing")
        p.enter_field("Kouzibaki", "Text10", 101)
        print_and_back(p, "Kouzibaki")
        p.click("ZSonotaKeisan", "Command10")
        p.form("Oorfis")
        for name, value in (("Text1", 2), ("Text2", 0.5), ("Text3", 1.2), ("Text4", 0.6)):
            p.enter_field("Oorfis", name, value)
        p.click("Oorfis", "Command2")
        wait_label(p, "Oorfis", "Label19[2]", "0.643", "the inlet's side")
        p.enter_field("Oorfis", "Text1", 0.6)
        p.click("Oorfis", "Command2")
        p.answer(None, contains="浅いため計算できません")
        for name in ("Label19[0]", "Label19[1]", "Label19[2]"):
            wait_label(p, "Oorfis", name, "", "the refused section")
        menu = next(n for n in ("Command20", "Command21") if p.control("Oorfis", n, enabled=False).text == "ﾒﾆｭｰ")
        p.click("Oorfis", menu)
        p.answer(None, contains="浅いため計算できません")  # leaving computes the inputs shown once more
        # Leaving withdraws the refused depth: the menu shows the section last accepted, whose
        # inputs are the ones kept.
        p.form("ZSonotaKeisan")
        side = 0.643
        wait_label(p, "ZSonotaKeisan", "Label11[2]", f"縦{side:.2f}･横{side:.2f}",
                   "the menu's summary of the accepted section after the refused one")
        pic = p.settled()
        if not pic.forms["ZSonotaKeisan"].pages.get("Printer2", (0, 0, []))[2]:
            raise RoadFailure("the menu's preview lost the accepted section")
        p.screenshot("menu-refused")
        passing_through(p)
    finally:
        p.kill()


if __name__ == "__main__":
    sys.exit(roadlib.main(road))
