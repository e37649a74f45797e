#!/usr/bin/env python3
"""TARVO1, one pond: from its catchment screen the flood arrival time tool, first by the PWRI
formula (natural basin, then a changed height difference), back to the catchment screen, which takes
t as the pond's arrival time; then by the Kadoya formula with its sheet saved as PDF through the
preview window, back again (the pond keeps its arrival time). Every t is checked against the road's
own computation of the formulas."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import roadlib  # noqa: E402
from roadlib import RoadFailure  # noqa: E402


def pwri_minutes(length, height, natural=True):
    """t = C·(L/√S)^0.7 hours, S = H/L, C 1.67e-3 (natural) or 2.40e-4 (urbanised)."""
    k = length / math.sqrt(height / length)
    return k ** 0.7 * (0.00167 if natural else 0.00024) * 60


def kadoya(ca1, ca2, f1, f2, a, b, n, m, divisor=1):
    """tp and its round: tp = C·A^0.22·(f·r)^-0.35 with r = a/(tp^(n/m) + b), r first 300,
    until two intensities differ by 0.05 at most; f and C weighted by area (C 60 and 180). tp is
    in minutes, or in hours with divisor 60 (the intensity formula's t then in hours)."""
    ca = ca1 + ca2
    f = math.floor((f1 * ca1 + f2 * ca2) / ca * 1000 + 0.5) / 1000
    c = math.floor((60 * ca1 + 180 * ca2) / ca + 0.5)
    area = ca / 100
    r = 300.0
    for i in range(1, 51):
        tp = c * (f * r) ** -0.35 * area ** 0.22 / divisor
        nxt = a / (tp ** (n / m) + b)
        if abs(r - nxt) <= 0.05:
            return tp, i
        r = nxt
    raise RoadFailure("the road's own Kadoya iteration did not converge")


def near(shown, want, what, tol=0.051):
    try:
        v = float(shown)
    except ValueError:
        raise RoadFailure(f"{what}: {shown!r} is not a number (want {want:.3f})")
    if abs(v - want) > tol:
        raise RoadFailure(f"{what}: shown {v}, computed {want:.4f}")


def label(p, form, name, timeout=10):
    return p.control(form, name, enabled=False, timeout=timeout).text.strip()


def wait_label(p, form, name, want, what, timeout=10):
    """Waits until the label shows a number within 0.05 of want."""
    def ok(pic):
        f = pic.forms.get(form)
        c = f.controls.get(name) if f else None
        if not c:
            return None
        try:
            return c if abs(float(c.text.strip().replace("(分)", "")) - want) <= 0.051 else None
        except ValueError:
            return None
    try:
        p.wait(f"{what} near {want:.3f}", ok, timeout)
    except RoadFailure:
        raise RoadFailure(f"{what}: shown {label(p, form, name)!r}, computed {want:.4f}")


def fields(p, form, values):
    for name, v in values:
        p.enter_field(form, name, v)
        if not p.no_message():
            raise RoadFailure(f"{form}.{name} = {v}: {p.message().text()!r}")


def set_option(p, form, name):
    if not p.value(form, name):
        p.click(form, name)


def to_catchment(p):
    pic = p.picture()
    p.click_at(*pic.forms["Modelmenu"].controls["Label1[4]"].centre)
    p.form("ZikeInKei")
    p.click("ZikeInKei", "Command3")
    p.form("ZInput")
    set_option(p, "ZInput", "Option7")        # no infiltration guideline: the plain catchment screen
    p.click("ZInput", "Command21")
    p.form("Sekkeishurui")
    p.click("Sekkeishurui", "Command3[1]")    # detention pond, storage facility
    single = p.settled().forms["Sekkeishurui"].controls.get("Option5")
    if single and single.visible and single.extra.get("value") != "1":
        p.click("Sekkeishurui", "Option5")    # single pond
    p.click("Sekkeishurui", "Command21")
    p.form("Modelinput")


def to_method(p, option, screen):
    p.click("Modelinput", "Command3")         # 洪水到達時間計算
    p.form("Timeshurui")
    p.click("Timeshurui", option)
    p.click("Timeshurui", "Command21")
    p.form(screen)


def arrival_taken(p, minutes, pond_minutes):
    p.form("Modelinput")
    wait_label(p, "Modelinput", "Label34[1]", minutes, "the catchment screen's arrival-time note")
    shown = p.control("Modelinput", "Text3", enabled=False).text.strip()
    if shown != str(pond_minutes):
        raise RoadFailure(f"the pond's arrival time reads {shown!r}, want {pond_minutes}")


def road(binary, work):
    p = roadlib.Program(binary, work)
    p.start()
    try:
        p.choose_mode()
        p.key("alt+f")
        p.key("n")
        p.control("Modelmenu", "Command27")
        p.click("Modelmenu", "Command27")
        p.control("Modelmenu", "Label1[4]")
        to_catchment(p)
        p.form("Modelinput")
        p.screenshot("catchment")

        # PWRI, natural basin, no printing: back to the catchment screen with t.
        to_method(p, "Option4", "Tdoken")
        # L first: the field has the focus, and leaving it empty is refused.
        fields(p, "Tdoken", (("Text1", 5000), ("Text2", 50)))
        set_option(p, "Tdoken", "Option4")
        set_option(p, "Tdoken", "Option2")    # no printing: "戻る" goes back to the pond
        p.click("Tdoken", "Command2")
        wait_label(p, "Tdoken", "Label19", pwri_minutes(5000, 50), "PWRI t")
        if label(p, "Tdoken", "Label14") != "範囲内":
            raise RoadFailure(f"K 50000 shown as {label(p, 'Tdoken', 'Label14')!r}")
        p.screenshot("pwri")
        # A changed input shows at the next calculation.
        fields(p, "Tdoken", (("Text2", 80),))
        p.click("Tdoken", "Command2")
        t = pwri_minutes(5000, 80)
        wait_label(p, "Tdoken", "Label19", t, "PWRI t after H 80")
        p.click("Tdoken", "Command21")
        arrival_taken(p, t, math.floor(t + 0.5))
        pond = math.floor(t + 0.5)
        p.screenshot("pwri-taken")

        # Kadoya with its sheet as PDF; the pond keeps the arrival time it has.
        to_method(p, "Option5", "Tkadoya")
        set_option(p, "Tkadoya", "Option30")
        for name, v in (("Text2[0]", 10), ("Text4[0]", 0.9), ("Text2[1]", 30), ("Text4[1]", 0.5)):
            p.enter_field("Tkadoya", name, v)
        set_option(p, "Tkadoya", "Option3")
        set_option(p, "Tkadoya", "Option8")
        fields(p, "Tkadoya", (("Text5", 1000), ("Text6", 10), ("Text7", 3), ("Text8", 4)))
        p.click("Tkadoya", "Command2")
        tp, rounds = kadoya(10, 30, 0.9, 0.5, 1000, 10, 3, 4)
        wait_label(p, "Tkadoya", "Label19", tp, "Kadoya tp")
        fields(p, "Tkadoya", (("Text6", 20),))
        p.click("Tkadoya", "Command2")
        tp, rounds = kadoya(10, 30, 0.9, 0.5, 1000, 20, 3, 4)
        wait_label(p, "Tkadoya", "Label19", tp, "Kadoya tp after b 20")
        p.screenshot("kadoya")
        set_option(p, "Tkadoya", "Option1")   # print
        p.click("Tkadoya", "Command21")
        flat = " ".join(p.preview_pdf(os.path.join(p.work, "files", "kadoya.pdf"), 60).split())
        for want in ("角屋式による洪水到達時間算定表", f"計算結果より tp= {tp:.1f}={math.floor(tp + 0.5)} (分)"):
            if want not in flat:
                raise RoadFailure(f"the Kadoya sheet has no {want!r}:\n{flat[:1500]}")
        p.click("KPrinter", "Cancel")
        p.form("Modelinput", timeout=30)
        arrival_taken(p, tp, pond)
        p.screenshot("kadoya-taken")
        if not p.running():
            raise RoadFailure("the program ended")
    finally:
        p.screenshot("end")
        p.kill()


if __name__ == "__main__":
    sys.exit(roadlib.main(road))
