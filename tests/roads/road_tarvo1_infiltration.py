#!/usr/bin/env python3
"""TARVO1, one pond with guideline infiltration facilities, entered by a new user through the whole
chain: an orifice, an infiltration trench and the spillway; first without the river level at the
discharge point, then, after 入力 again, with typed river levels. Each time the main window's result
values page must show non-zero figures and a time to empty that agree with the road's own routing
(guideline_pond.py), the report the same time to empty, and the design report's outlet chapter (PDF through the print-content screen and the preview
window) must list the three facilities."""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import roadlib  # noqa: E402
from roadlib import RoadFailure  # noqa: E402
import guideline_pond as gp  # noqa: E402

TOLERANCE = 0.005
RIVER = [0.0, 0.3, 0.5, 0.7, 0.8, 0.9, 0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3]   # per step, from step 1
POND = gp.Pond()
STORM = gp.Storm()
CATCH = gp.Catchment()


def main_window(p, timeout=60):
    """Waits until the main window is back with no modal screen or message over it."""
    def ready(pic):
        if "Modelmenu" not in pic.forms or any(f.modal for f in pic.forms.values()):
            return None
        return None if any(w.buttons for w in pic.windows) else pic.forms["Modelmenu"]
    return p.wait("the main window with no screen over it", ready, timeout)


def open_pond_menu(p):
    pic = p.picture()
    label = pic.forms["Modelmenu"].controls["Label1[4]"]
    p.click_at(*label.centre)
    p.form("ZikeInKei")


def zinput(p, river):
    p.click("ZikeInKei", "Command3")
    p.form("ZInput")
    if not p.value("ZInput", "Option6"):
        p.click("ZInput", "Option6")          # the infiltration guideline in use
    if river:
        p.click("ZInput", "Option1")
        p.click("ZInput", "Option11")         # submerged-orifice formula
    else:
        p.click("ZInput", "Option2")
    p.screenshot("zinput")
    p.click("ZInput", "Command21")


def design_kind(p, try_two_tank=False):
    p.form("Sekkeishurui")
    p.click("Sekkeishurui", "Command3[1]")    # detention pond, storage facility
    if try_two_tank:
        # a pond typed in cannot get a two-tank pond's facilities: the choice says so and stays
        p.click("Sekkeishurui", "Option6")
        said = p.answer(contains="２槽式")
        if "データファイル" not in said:
            raise RoadFailure(f"the two-tank choice says {said!r}")
        p.wait("the single pond chosen again", lambda pic: pic.forms["Sekkeishurui"].controls["Option5"]
               .extra.get("value") == "1", 10)
    if not p.value("Sekkeishurui", "Option5"):
        p.click("Sekkeishurui", "Option5")    # single pond
    p.click("Sekkeishurui", "Command21")


def catchment(p, first):
    p.form("ModelinputUsui")
    if first:
        for col, v in ((2, "town"), (3, CATCH.area_ha), (4, CATCH.coef)):
            p.enter_cell("ModelinputUsui", "fa", 4, col, v)
        p.enter_field("ModelinputUsui", "Text3", int(CATCH.arrival))
        p.screenshot("catchment")
    p.click("ModelinputUsui", "Command21")


def rainfall(p, first):
    p.form("Kouujoken")
    if first:
        p.click("Kouujoken", "Option2")       # central peak
        p.enter_field("Kouujoken", "Text2", int(STORM.hours))
        p.click("Kouujoken", "Option12")      # t in minutes
        p.click("Kouujoken", "Option8")       # one formula
        for name, v in (("Text10", STORM.a), ("Text11", STORM.b), ("Text12", STORM.n), ("Text13", STORM.m)):
            p.enter_field("Kouujoken", name, v)
        p.screenshot("rainfall")
    p.click("Kouujoken", "Command21")


def grid_row(p, row):
    rect, _ = p.cell("horyusisetuSinto", "fa", row, 1)
    p.click_at(rect[0] + rect[2] // 2, rect[1] + rect[3] // 2)


def fields(p, form, values):
    for name, v in values:
        p.enter_field(form, name, v)
        if not p.no_message():
            raise RoadFailure(f"{form}.{name} = {v}: {p.message().text()!r}")


def outlets(p, first):
    f = "horyusisetuSinto"
    p.form(f)
    if first:
        p.choose(f, "Combo3", 1)              # two facilities and the spillway
        o, t, s = POND.orifice, POND.trench, POND.spillway
        grid_row(p, 3)
        p.control(f, "Frame4")
        fields(p, f, (("Text7", o.sill), ("Text9", o.width), ("Text10", o.height), ("Text11", o.c1),
                      ("Text12", o.c2)))
        grid_row(p, 4)
        p.choose(f, "Combo2", 8)              # small infiltration trench
        p.control(f, "Frame10")
        fields(p, f, (("Text35", t.sill), ("Text37", t.width), ("Text38", t.depth), ("Text39", t.length),
                      ("Text40", t.ko), ("Text41", t.porosity), ("Text76", t.cw), ("Text77", t.cm)))
        if not p.value(f, "Option3"):
            p.click(f, "Option3")             # sides and bottom
        if p.value(f, "Check1") != t.extra_head:
            p.click(f, "Check1")
        grid_row(p, 5)
        p.control(f, "Frame15")
        fields(p, f, (("Text1", s.sill), ("Text3", s.width), ("Text4", s.height), ("Text5", s.c2)))
        p.screenshot("outlets")
    p.click(f, "Command21")


def level_table(p, first, rows=None):
    """The levels and areas typed (the road's pond by default: vertical walls)."""
    p.form("hfv")
    if first:
        if not p.value("hfv", "Option1"):
            p.click("hfv", "Option1")         # levels and areas
        if not p.value("hfv", "Option5"):
            p.click("hfv", "Option5")         # volumes at the entered levels
        for r, (lv, area) in enumerate(rows or [(lv, POND.area) for lv in POND.levels], start=1):
            p.enter_cell("hfv", "fa", r, 1, lv)
            p.enter_cell("hfv", "fa", r, 2, area)
        p.screenshot("hfv")
    p.click("hfv", "Command21")


def river(p):
    p.form("kadojoken")
    p.click("kadojoken", "Option3")           # the river level affects the pond
    p.click("kadojoken", "Option6")           # typed levels
    for step, level in enumerate(RIVER[1:], start=1):
        p.enter_cell("kadojoken", "fb", step, 2, level)
    p.screenshot("river")
    p.click("kadojoken", "Command21")


def save(p, path):
    p.form("fileout")
    p.click("fileout", "Command6")
    p.fill_file_dialog(path)
    p.answer_overwrite()
    name = os.path.basename(path)
    p.wait(f"the pond saved as {path}", lambda pic: pic.forms.get("fileout") and name in pic.forms["fileout"].caption
           and not any(x.edits for x in pic.windows), 10)
    p.screenshot("saved")
    p.click("fileout", "Command21")
    p.form("ZikeInKei")
    p.click("ZikeInKei", "Command4")


def result_values(p):
    """The first case's figures on the result values page: inflow, outflow, infiltration, level,
    area, storage and storage with the voids."""
    main_window(p)
    pic = p.picture()
    opt = pic.forms["Modelmenu"].controls["Option28"]
    p.click_at(*opt.centre)

    def figures(pic):
        f = pic.forms.get("Modelmenu")
        page = f.pages.get("Printer2") if f else None
        if not page or "No 1" not in page[2]:
            return None
        texts = page[2]
        i = texts.index("No 1")
        nums = []
        for t in texts[i + 1:i + 7]:
            try:
                nums.append(float(t.replace(",", "")))
            except ValueError:
                return None
        voids = next((t for t in texts if t.startswith("貯　留　量")), "")
        m = re.search(r"([\d,]+\.\d+)", voids)
        nums.append(float(m.group(1).replace(",", "")) if m else None)
        return nums
    nums = p.wait("the result values page with case 1", figures, 30)
    p.screenshot("values")
    keys = ("inflow", "outflow", "infiltration", "level", "area", "storage", "storage_voids")
    shown = dict(zip(keys, nums))
    page = p.picture().forms["Modelmenu"].pages["Printer2"][2]
    i = page.index("No 1")
    shown["texts"] = [t.strip() for t in page[i + 1:i + 5]]
    # the time to empty stands on the case's second row: "(4,360分)"
    empty = next((m for m in (re.match(r"^\(([\d,]+)分\)", t.strip()) for t in page[i + 1:]) if m), None)
    shown["empty"] = int(empty.group(1).replace(",", "")) if empty else None
    return shown


def compare(label, shown, want):
    problems = []
    pairs = (("inflow", "max_inflow"), ("outflow", "max_discharge"), ("infiltration", "max_infiltration"),
             ("level", "max_level"), ("area", "max_area"), ("storage_voids", "max_volume"))
    for k, w in pairs:
        got, exp = shown.get(k), want[w]
        if got is None or got == 0 or abs(got - exp) > TOLERANCE * abs(exp):
            problems.append(f"{k} shown {got}, expected {exp:.4f}")
    void = POND.trench.void
    if shown.get("storage") is not None and abs(shown["storage"] + void - want["max_volume"]) > \
            TOLERANCE * want["max_volume"]:
        problems.append(f"storage without voids shown {shown['storage']}, expected "
                        f"{want['max_volume'] - void:.2f}")
    # the run ends when the pond is empty again, or at a standstill no outlet changes any more
    got, exp = shown.get("empty"), want["empty_minutes"]
    if got is None or abs(got - exp) > max(30, 0.02 * exp):
        problems.append(f"time to empty shown {got} min, expected {exp} min")
    if problems:
        raise RoadFailure(f"{label}: " + "; ".join(problems))


def report_pdf(p, path):
    """The whole design report as PDF: print-content screen, preview window, PDF."""
    main_window(p)
    p.key("ctrl+p")
    p.form("ZprintOut")
    p.screenshot("print-content")
    p.click("ZprintOut", "Command21")         # settings done: the print buttons appear
    p.click("ZprintOut", "Command7")
    return p.preview_pdf(path)


def outlet_chapter(text):
    """What the outlet chapter of the report must say about the facilities entered."""
    start = text.find("放流施設（オリフィス・浸透・ポンプ等）の条件")
    if start < 0:
        return ["no outlet chapter"]
    lines = text[start:].splitlines()[:24]
    problems = []
    if not any("放流施設の数" in ln and "2箇所" in ln for ln in lines):
        problems.append("the chapter does not count 2 facilities")
    rows = (("施設-1", "ｵﾘﾌｨｽ", ("0.600", "1.600")), ("施設-2", "浸透ﾄﾚﾝﾁ", ("1.000", "0.500", "500.000")),
            ("洪水吐", "矩形堰", ("5.000", "0.500", "1.800")))
    for name, kind, values in rows:
        i = next((k for k, ln in enumerate(lines) if name in ln and kind in ln), None)
        if i is None:
            problems.append(f"no row {name} {kind}")
            continue
        below = " ".join(lines[i + 1:i + 3])
        missing = [v for v in values if v not in below]
        if missing:
            problems.append(f"{name}: {missing} not under its row")
    return problems


def new_network(p):
    """From the start screen to a new network of one pond confirmed on the main window."""
    p.choose_mode()
    p.key("alt+f")
    p.key("n")
    p.control("Modelmenu", "Command27")
    p.click("Modelmenu", "Command27")
    p.control("Modelmenu", "Label1[4]")


def road(binary, work):
    p = roadlib.Program(binary, work)
    p.start()
    failures = []
    try:
        new_network(p)
        files = os.path.join(p.work, "files")

        # without the river level
        open_pond_menu(p)
        zinput(p, river=False)
        design_kind(p, try_two_tank=True)
        catchment(p, True)
        rainfall(p, True)
        outlets(p, True)
        level_table(p, True)
        save(p, os.path.join(files, "pond.dat"))
        want = gp.expected(POND, STORM, CATCH)
        try:
            compare("without the river level", result_values(p), want)
        except RoadFailure as e:
            failures.append(str(e))

        # again with typed river levels at the discharge point
        open_pond_menu(p)
        zinput(p, river=True)
        design_kind(p)
        catchment(p, False)
        rainfall(p, False)
        outlets(p, False)
        level_table(p, False)
        river(p)
        save(p, os.path.join(files, "pond-river.dat"))
        POND.river = RIVER
        want_r = gp.expected(POND, STORM, CATCH)
        shown = {}
        try:
            shown = result_values(p)
            compare("with the river level", shown, want_r)
        except RoadFailure as e:
            failures.append(str(e))

        try:
            text = report_pdf(p, os.path.join(files, "report.pdf"))
            problems = outlet_chapter(text)
            m = re.search(r"池空迄\s*([\d,]+)分", text)
            empty = int(m.group(1).replace(",", "")) if m else None
            if shown.get("empty") is not None and empty != shown["empty"]:
                problems.append(f"the report's time to empty {empty} min, the main window's {shown['empty']} min")
            texts = shown.get("texts", [])
            if texts and not any(all(t in ln for t in texts) for ln in text.splitlines()):
                problems.append(f"no line of the report shows the peaks of the main window {texts}")
            if problems:
                failures.append("report: " + "; ".join(problems))
        except RoadFailure as e:
            failures.append(f"report: {e}")
        if not p.running():
            raise RoadFailure("the program ended")
        if failures:
            raise RoadFailure("\n".join(failures))
    finally:
        p.screenshot("end")
        p.kill()


if __name__ == "__main__":
    sys.exit(roadlib.main(road))
