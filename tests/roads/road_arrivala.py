#!/usr/bin/env python3
"""A pond's flood arrival time by the uniform flow velocity method, as a new user finds it: TARVO1,
a new network, the pond's input chain to the catchment screen, its button "洪水到達時間計算", the
method choice, two reaches typed on the method screen; t shown must agree with the road's own
sum of reach times, follow a changed velocity at once, reach the sheet saved as PDF through the
preview window, and come back as the pond's arrival time and step; the pond entered on from there
is computed with that step on the first return to the main window."""
import math
import os
import sys

sys.dont_write_bytecode = True   # the road's own modules are imported from the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import roadlib  # noqa: E402
import road_tarvo1_network as network_road  # noqa: E402
import tarvo1_expected as expect  # noqa: E402
from roadlib import RoadFailure  # noqa: E402

T1 = 10
RAIN = dict(a=5000, b=40, n=1, m=1, hours=1)   # r = 5000 / (t + 40) mm/h, central storm
SPILL_SILL, SPILL_WIDTH, TOP = 4.0, 2.0, 5.0   # spillway far above the maximum level
C1, C2 = 0.6, 1.8                               # the outlet screen's default coefficients
REACHES = [(600.0, 2.0), (900.0, 1.5)]     # length (m), mean velocity (m/s)
CHANGED_V2 = 1.0


def tenth_up(x):
    return math.floor(x * 10 + 0.5) / 10


def expected(reaches, t1):
    """t2 is the sum of the reach times L / V / 60, each rounded half up to 0.1 min."""
    t2 = sum(tenth_up(length / v / 60) for length, v in reaches)
    return t2, tenth_up(t1) + t2, sum(length for length, _ in reaches)


def label(p, form, name):
    return p.control(form, name, enabled=False).text.strip()


def wait_label(p, form, name, want, what):
    try:
        p.wait(f"{what}: {form}.{name} = {want}", lambda pic: pic.forms.get(form) and
               pic.forms[form].controls.get(name) and pic.forms[form].controls[name].text.strip() == want, 15)
    except RoadFailure:
        raise RoadFailure(f"{what}: {form}.{name} shows {label(p, form, name)!r}, the road computes {want!r}")


def to_catchment(p):
    p.choose_mode()
    p.key("alt+f")
    p.key("n")
    p.control("Modelmenu", "Command27")
    p.click("Modelmenu", "Command27")
    pond = p.control("Modelmenu", "Label1[4]")
    p.click_at(*pond.centre)
    p.form("ZikeInKei")
    p.click("ZikeInKei", "Command3")
    p.form("ZInput")
    if not p.value("ZInput", "Option7"):
        p.click("ZInput", "Option7")          # the infiltration guideline not used
    p.click("ZInput", "Option2")              # no river level at the discharge point
    p.click("ZInput", "Command21")
    p.form("Sekkeishurui")
    p.click("Sekkeishurui", "Command3[1]")    # detention pond, storage facility
    single = p.settled().forms["Sekkeishurui"].controls.get("Option5")
    if single and single.visible and single.extra.get("value") != "1":
        p.click("Sekkeishurui", "Option5")    # single pond
    p.click("Sekkeishurui", "Command21")
    p.form("Modelinput")


def next_screen(p, form, nxt):
    p.click(form, "Command21")
    p.form(nxt)


def finish_pond(p, minutes):
    """The pond whose arrival time (and with it Δt) came from the tool goes on through the chain;
    back on the main window it must be computed with that step at once: the peaks of the result
    values page against the road's own rational formula and routing."""
    pond = dict(area=3.6, coef=0.9, pond_area=1000, width=0.3, height=0.3)
    p.enter_cell("Modelinput", "fa", 0, 3, pond["area"])
    p.enter_cell("Modelinput", "fa", 0, 4, pond["coef"])
    next_screen(p, "Modelinput", "Kouujoken")
    p.click("Kouujoken", "Option2")   # central storm
    p.enter_field("Kouujoken", "Text2", RAIN["hours"])
    for box, key in (("Text10", "a"), ("Text11", "b"), ("Text12", "n"), ("Text13", "m")):
        p.enter_field("Kouujoken", box, RAIN[key])
    next_screen(p, "Kouujoken", "horyusisetu")
    p.enter_cell("horyusisetu", "fa", 0, 4, pond["width"])
    p.enter_cell("horyusisetu", "fa", 0, 5, pond["height"])
    p.enter_cell("horyusisetu", "fa", 1, 1, SPILL_SILL)
    p.enter_cell("horyusisetu", "fa", 1, 4, SPILL_WIDTH)
    next_screen(p, "horyusisetu", "hfv")
    p.enter_cell("hfv", "fa", 1, 2, pond["pond_area"])
    p.enter_cell("hfv", "fa", 2, 1, TOP)
    p.enter_cell("hfv", "fa", 2, 2, pond["pond_area"])
    next_screen(p, "hfv", "fileout")
    p.save_pond_file(os.path.join(p.work, "files", "arrival-pond.dat"))
    next_screen(p, "fileout", "ZikeInKei")
    p.click("ZikeInKei", "Command4")
    p.wait("the main window", lambda pic: "Modelmenu" in pic.forms and pic.forms["Modelmenu"].active and
           not any(f.modal for f in pic.forms.values()), 120)
    wait_label(p, "Modelmenu", "Text2", f"{minutes:.1f}", "the main window's Δt after the chain")
    rain = expect.hyetograph(RAIN["a"], RAIN["b"], RAIN["n"], RAIN["m"], RAIN["hours"], minutes, 2)
    want = expect.network([dict(name="P", stage=1, travel=0,
                                runoff=expect.runoff(pond["area"], pond["coef"], minutes, minutes, rain, minutes),
                                pond=expect.Pond(pond["pond_area"], TOP, pond["width"], pond["height"], C1, C2,
                                                 SPILL_SILL, SPILL_WIDTH, C2))],
                          minutes, RAIN["hours"] * 60)["P"]
    p.click("Modelmenu", "Option28")

    def values(pic):
        f = pic.forms.get("Modelmenu")
        return network_road.parse_results(f.pages["Printer2"][2], None) if f and "Printer2" in f.pages else None
    got = p.wait("the result values of the pond", values, 60)
    p.screenshot("results-after-the-tool")
    bad = [f"{k} shown {got[k]}, computed {want[k]:.6g}" for k in ("inflow", "outflow", "level", "storage")
           if not network_road.close(got[k], want[k]) or want[k] == 0]
    if bad:
        raise RoadFailure("the first calculation after the tool's t: " + "; ".join(bad))


def road(binary, work):
    p = roadlib.Program(binary, work)
    p.start()
    try:
        to_catchment(p)
        if label(p, "Modelinput", "Text3") not in ("", "0"):
            raise RoadFailure(f"a new pond has the arrival time {label(p, 'Modelinput', 'Text3')!r}")
        p.screenshot("catchment")
        p.click("Modelinput", "Command3")

        p.form("Timeshurui")
        p.screenshot("timeshurui")
        p.click("Timeshurui", "Option1")
        p.click("Timeshurui", "Command21")

        f = "Ttokraben"
        p.form(f)
        if not p.value(f, "Option1"):
            p.click(f, "Option1")             # print the results
        p.enter_field(f, "Text1", T1)
        for row, (length, v) in enumerate(REACHES):
            p.enter_cell(f, "fa", row, 1, length)
            p.enter_cell(f, "fa", row, 2, v)
        # a velocity the cell cannot show and a negative one are refused; t comes from those kept
        for bad, says in (("1e30", "99999.99以下の数値"), (-2, "０以上の数値")):
            p.enter_cell(f, "fa", 0, 2, bad)
            p.answer(contains=says)
        p.click(f, "Command2")
        t2, t, total = expected(REACHES, T1)
        wait_label(p, f, "Label19", f"{t:.1f}", "t after 計算実行")
        wait_label(p, f, "Label18", f"{t2:.1f}", "t2")
        wait_label(p, f, "Label12", f"{total:.2f}", "total length")
        p.screenshot("uniform-velocity")

        # A changed velocity: the result is gone at once and comes back recomputed.
        p.enter_cell(f, "fa", 1, 2, CHANGED_V2)
        wait_label(p, f, "Label19", "", "t after an input changed")
        reaches = [REACHES[0], (REACHES[1][0], CHANGED_V2)]
        t2, t, total = expected(reaches, T1)
        p.click(f, "Command2")
        wait_label(p, f, "Label19", f"{t:.1f}", "t after the change")
        if p.control(f, "Command21").text != "印刷":
            raise RoadFailure(f"the forward button reads {p.control(f, 'Command21').text!r} with printing on")

        # The sheet through the preview window as PDF.
        p.click(f, "Command21")
        text = p.preview_pdf(os.path.join(p.work, "files", "arrival.pdf"), 60)
        closing = f"3.洪水到達時間 t1 + t2= {T1:.1f} + {t2:.1f} = {t:.1f} = {math.floor(t + 0.5)} (分)"
        flat = " ".join(text.split())
        for want in ("等流流速法による洪水到達時間計算", " ".join(closing.split()), f"{total:.2f}"):
            if want not in flat:
                raise RoadFailure(f"the PDF has no {want!r}:\n{text}")
        p.click("KPrinter", "Cancel")

        # Back on the catchment screen: t shown and taken as the pond's arrival time.
        p.form("Modelinput", timeout=30)
        wait_label(p, "Modelinput", "Label34[1]", f"{t:.1f}(分)", "the hand-over")
        wait_label(p, "Modelinput", "Text3", str(math.floor(t + 0.5)), "the pond's arrival time")
        p.screenshot("catchment-after")
        finish_pond(p, math.floor(t + 0.5))
        if not p.running():
            raise RoadFailure("the program ended")
    finally:
        p.kill()


if __name__ == "__main__":
    sys.exit(roadlib.main(road))
