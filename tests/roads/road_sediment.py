#!/usr/bin/env python3
"""TARVO1, one pond entered by a new user up to its level-area-volume screen; there the planned
sediment tool is opened ("計画堆砂量計算m3"): the work-zone method with two items typed, the yearly
and cumulative volumes checked against the road's own computation, an input changed to see them
follow, the sheet saved as PDF through the preview window and its text checked, and back on the
pond's screen the planned volume taken over as the pond's sediment volume, which the pond's own
save keeps."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import roadlib  # noqa: E402
from roadlib import RoadFailure  # noqa: E402
import road_tarvo1_infiltration as t1  # noqa: E402

NK = 2
# (name, Vt m3/ha·year, areas opened in years 1, 2, ... in ha)
# (names typed in ASCII: the keyboard tool drops repeated keysyms of other characters)
ITEMS = [("Zone", 150.0, [1.0, 0.5, 2.0, 2.0]), ("Road", 20.0, [3.0, 3.0, 3.0, 0.0])]


def work_zone(items, nk):
    """Annual and cumulative totals per year: a year's opening counts halved every later year of
    the development period (each term rounded half up on its own), after it the year's own area."""
    years = 0
    for _, _, areas in items:
        years = max(years, len(areas))
    while years > 0 and all(len(a) < years or a[years - 1] == 0 for _, _, a in items):
        years -= 1
    annual, cumulative, total = [], [], 0
    for n in range(1, years + 1):
        year = 0
        for _, vt, areas in items:
            a = areas + [0.0] * years
            if n <= nk:
                v = 0
                for k in range(1, n + 1):
                    v = math.floor(a[k - 1] * vt * 0.5 ** (n - k) + v + 0.5)
            else:
                v = math.floor(a[n - 1] * vt + 0.5)
            year += v
        total += year
        annual.append(year)
        cumulative.append(total)
    return annual, cumulative


def grid_numbers(p, form, grid, rows, col):
    pic = p.picture()
    cells = pic.forms[form].cells.get(grid, {})
    out = []
    for r in rows:
        text = cells.get((r, col), (None, ""))[1].strip().replace(",", "")
        out.append(int(text) if text else None)
    return out


def check_results(p, items, label):
    annual, cumulative = work_zone(items, NK)
    rows = range(1, len(annual) + 1)

    def shown(_pic):
        a = grid_numbers(p, "Ptaisakouku", "fb", rows, 9)
        c = grid_numbers(p, "Ptaisakouku", "fb", rows, 10)
        return (a, c) if a == annual and c == cumulative else None
    try:
        p.wait(f"the yearly volumes {annual} / {cumulative} ({label})", shown, 10)
    except RoadFailure:
        a = grid_numbers(p, "Ptaisakouku", "fb", rows, 9)
        c = grid_numbers(p, "Ptaisakouku", "fb", rows, 10)
        raise RoadFailure(f"{label}: shown {a} / {c}, expected {annual} / {cumulative}")
    return cumulative[-1]


def level_table_with_sediment(p):
    p.form("hfv")
    if not p.value("hfv", "Option1"):
        p.click("hfv", "Option1")         # levels and areas
    if not p.value("hfv", "Option5"):
        p.click("hfv", "Option5")         # volumes at the entered levels
    for r, lv in enumerate(t1.POND.levels, start=1):
        p.enter_cell("hfv", "fa", r, 1, lv)
        p.enter_cell("hfv", "fa", r, 2, t1.POND.area)
    if not p.value("hfv", "Option3"):
        p.click("hfv", "Option3")         # the pond holds sediment
    p.screenshot("hfv")
    p.click("hfv", "Command3")


def sediment_inputs(p):
    f = "Ptaisakouku"
    p.form(f)
    start = p.picture().forms[f].controls.get("Command1")
    if p.control(f, "Command21").text != "戻る" or (start and start.visible):
        raise RoadFailure("the work-zone screen reached from the pond should read 戻る without 当初")
    p.enter_field(f, "Text1", len(ITEMS))
    p.enter_field(f, "Text2", NK)
    for k, (name, vt, _) in enumerate(ITEMS):
        p.enter_field(f, f"Text3[{k}]", name)
        p.enter_field(f, f"Text4[{k}]", vt)
    for r in range(4):
        for k, (_, _, areas) in enumerate(ITEMS):
            p.enter_cell(f, "fa", r, k + 1, areas[r])
    p.click(f, "Command2")
    planned = check_results(p, ITEMS, "as typed")
    p.screenshot("sediment")
    # A negative area would lower the planned volume: refused, the area and the results kept.
    p.enter_cell(f, "fa", 0, 1, -2)
    p.answer(contains="集水域内面積は")
    # so is an area its cell cannot show, which the results would show by their right-hand digits
    p.enter_cell(f, "fa", 0, 1, "1e30")
    p.answer(contains="以下の数値を入力のこと")
    p.click(f, "Command2")
    if check_results(p, ITEMS, "after a refused negative or huge area") != planned:
        raise RoadFailure("a refused area changed the planned volume")
    # A changed unit volume changes the results at once.
    ITEMS[1] = (ITEMS[1][0], 40.0, ITEMS[1][2])
    p.enter_field(f, "Text4[1]", 40)
    p.click(f, "Command2")
    planned = check_results(p, ITEMS, "after Vt of item 2 became 40")
    p.click(f, "Option1")                 # print the results
    p.wait("the print button", lambda pic: pic.forms[f].controls["Command21"].text == "印刷", 10)
    p.click(f, "Command21")
    return planned


def preview_pdf(p, path):
    return p.preview_pdf(path, close=True)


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
        files = os.path.join(p.work, "files")
        t1.open_pond_menu(p)
        t1.zinput(p, river=False)
        t1.design_kind(p)
        t1.catchment(p, True)
        t1.rainfall(p, True)
        t1.outlets(p, True)
        level_table_with_sediment(p)

        p.form("Ptaisashurui")
        p.screenshot("method")
        p.control("Ptaisashurui", "Command21")
        menu = p.picture().forms["Ptaisashurui"].controls.get("Command4")
        if menu and menu.visible:
            raise RoadFailure("the method choice reached from the pond shows ﾒﾆｭｰ")
        p.click("Ptaisashurui", "Option1")
        p.click("Ptaisashurui", "Command21")
        planned = sediment_inputs(p)

        text = preview_pdf(p, os.path.join(files, "sediment.pdf"))
        problems = []
        if "計画堆砂量の計算(工事工区面積により算出する場合)" not in text:
            problems.append("the PDF has no work-zone title")
        vmax = next((ln for ln in text.splitlines() if "Vmax=" in ln and "Vnmax" not in ln), "")
        if f"{planned:,}" not in vmax:
            problems.append(f"the PDF's Vmax line {vmax.strip()!r} does not say {planned:,}")
        for name, _, _ in ITEMS:
            if name not in text:
                problems.append(f"the PDF does not name {name}")

        hfv = p.form("hfv")
        taken = p.control("hfv", "Text3").text.strip()
        try:
            if abs(float(taken) - planned) > 0.0005:
                problems.append(f"the pond's sediment volume reads {taken}, expected {planned}")
        except ValueError:
            problems.append(f"the pond's sediment volume reads {taken!r}")
        label = p.control("hfv", "Label34", enabled=False)
        if label.text.strip().replace(",", "") != str(planned):
            problems.append(f"hfv shows the planned volume {label.text!r}, expected {planned}")
        p.screenshot("hfv-taken")
        if "H-F-V" not in hfv.caption and not hfv.caption:
            problems.append("hfv lost its caption")
        p.click("hfv", "Command21")
        pond = os.path.join(files, "pond.dat")
        t1.save(p, pond)
        with open(pond, "rb") as fh:
            head = fh.read(64)
        if head.startswith(b"TA-TAISA"):
            problems.append("the pond's save wrote the sediment record")
        if problems:
            raise RoadFailure("; ".join(problems))
        if not p.running():
            raise RoadFailure("the program ended")
    finally:
        p.screenshot("end")
        p.kill()


if __name__ == "__main__":
    sys.exit(roadlib.main(road))
