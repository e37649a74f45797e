#!/usr/bin/env python3
"""The TARVO2 road: a new user enters one lateral-overflow pond through the whole input chain
(start screen, design kind, catchment, channel inflow, side weir, channel, outlets, level–area–volume,
save), comes back to the main window and reads the results; lowers the weir crest through the chain
again; saves from the main window (the pond's lines the save screen wrote before it), ends, starts
and reopens; saves the whole report as PDF; with the file open starts a new project and enters a
new pond through the chain again; then a pond driven by the catchment's rainfall, saved on the save
screen before its first calculation and again from the main window after it. A slip of the sign in
the level-area table is refused on the way. Every figure of the entered floods is checked against
the road's own side-weir routing (tarvo2_expected.py).

The checks are collected: a failed one is reported and the road goes on where a user could go on,
so one run shows every fault on the road. The road fails when any check failed.
"""
import os
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import roadlib  # noqa: E402
from roadlib import RoadFailure  # noqa: E402
import tarvo2_expected as expected  # noqa: E402

TOLERANCE = 0.005
FLOOD = "R2計画洪水"
RAIN = dict(a=5000, b=40, n=1, m=1, hours=2)   # r = 5000 / (t + 40) mm/h, central storm
TITLE = "横越流ロード"
PAGE_DIAGRAM = "Option23"   # 流出抑制効果図
PAGE_VALUES = "Option28"    # 結果数値
PAGE_REPORT = "Option27"    # 計算書全体


class Road:
    def __init__(self, binary, work):
        self.p = roadlib.Program(binary, work)
        self.failed = []
        self.passed = []
        self.pond_file = os.path.join(self.p.data_folder, "DATA", "r2pond.dat")

    # ---- bookkeeping ----
    def check(self, ok, what, detail=""):
        (self.passed if ok else self.failed).append(what if ok else f"{what}: {detail}")
        print(("ok   " if ok else "FAIL ") + what + ("" if ok else f" -- {detail}"), flush=True)
        return ok

    def near(self, got, want, what, base=0.0):
        """got and want within the tolerance (relative to want - base, e.g. a depth above a datum)."""
        if got is None:
            return self.check(False, what, f"not shown (expected {want:.4f})")
        ref = abs(want - base) or 1.0
        return self.check(abs(got - want) <= TOLERANCE * ref, what,
                          f"shown {got:.4f}, the road's routing gives {want:.4f}")

    # ---- acting ----
    def type_checked(self, form, name, text):
        """Types into a text box one character at a time, typing a character again when the window
        missed it."""
        def cur():
            f = self.p.settled().forms.get(form)
            return f.controls[name].text if f and name in f.controls else ""
        for ch in text:
            for _ in range(4):
                before = cur()
                self.p.type_text(ch)
                if cur() != before:
                    break

    def cell(self, form, grid, row, col, value):
        """Types into a grid cell, first bringing its row into view with the arrow keys."""
        p = self.p
        f = p.picture().forms.get(form)
        cells = f.cells.get(grid, {}) if f else {}
        if (row, col) not in cells and cells:
            rows = sorted(r for r, c in cells if c == col)
            if rows:
                start = rows[0] if row < rows[0] else rows[-1]
                rect, _ = cells[(start, col)]
                p.click_at(rect[0] + rect[2] // 2, rect[1] + rect[3] // 2)
                p.key(*(["Up"] * (start - row) if row < start else ["Down"] * (row - start)))
        p.enter_cell(form, grid, row, col, value)

    def next_screen(self, form, button, expect):
        """Clicks a button that leaves the screen; returns the next form, or fails with the message
        the screen showed instead."""
        p = self.p
        p.click(form, button)
        pic = p.settled()
        if form in pic.forms and expect not in pic.forms and not any(w.buttons for w in pic.windows):
            # a click that only ended a cell edit is repeated once, as a user would
            print(f"note: {form}.{button} did nothing on the first click; clicked again", flush=True)
            p.click(form, button)
            pic = p.settled()
        box = next((w for w in pic.windows if w.buttons), None)
        if box is not None:
            p.screenshot(f"{form}-refused")
            raise RoadFailure(f"{form}.{button} did not lead to {expect}: the screen says {box.text()!r}")
        if expect not in pic.forms:
            p.screenshot("no-next-screen")
            raise RoadFailure(f"{form}.{button} did not lead to {expect}; forms: {list(pic.forms)}")
        try:
            # the window manager gives the new screen the keyboard
            return p.form(expect, timeout=5)
        except RoadFailure:
            # shown but without the keyboard: a user clicks its title bar
            f = p.settled().forms[expect]
            print(f"note: {expect} was shown without the keyboard focus; its title bar is clicked", flush=True)
            p.click_at(f.rect[0] + f.rect[2] // 2, f.rect[1] - 10, program=False)
            return p.form(expect)

    def save_dialog(self, path):
        p = self.p
        p.fill_file_dialog(path)
        pic = p.settled()
        box = next((w for w in pic.windows if w.buttons and not w.edits and "置き換え" in w.text()), None)
        if box is not None:   # overwrite question
            p.answer("はい") if any("はい" in b[2] for b in box.buttons) else p.answer("Yes")

    # ---- reading the main window ----
    def values_page(self, timeout=15):
        """Chooses the result values page and returns its texts, as the program drew them for the
        click (the click's sync waits for whatever calculation came before it)."""
        p = self.p
        p.form("Modelmenu")
        p.click("Modelmenu", PAGE_VALUES)

        def texts(pic):
            t = pic.forms["Modelmenu"].pages.get("Printer2", (0, 0, []))[2]
            return t if any("各項目最大値" in x for x in t) else None
        return p.wait("the result values page", texts, timeout)

    def diagram_page(self, timeout=15):
        """Chooses the runoff-control effect diagram page and returns its texts joined by blanks
        (a raised "3" of m3 stands in a text of its own)."""
        p = self.p
        p.form("Modelmenu")
        p.click("Modelmenu", PAGE_DIAGRAM)
        got = p.wait("the effect diagram page", lambda pic: (lambda t: t if any("Qo=" in x for x in t) else None)(
            pic.forms["Modelmenu"].pages.get("Printer2", (0, 0, []))[2]), timeout)
        return " ".join(got)

    def check_diagram(self, case, when):
        """The diagram's flows at the inflow peak: the pond's inflow Qi, the flow without facilities
        under the pond and the catchment's own runoff, each the peak of the road's channel inflow."""
        peak = f"{expected.route(case)['peak_inflow']:.4f}"
        text = self.diagram_page()
        self.p.screenshot(f"diagram-{when.replace(' ', '-')}")
        qi = re.search(r"Qi=\s*([-0-9.,]+)", text)
        self.check(qi is not None and qi.group(1) == peak, f"{when}: the effect diagram's Qi is the inflow peak {peak}",
                   f"Qi={qi.group(1) if qi else None}")
        brace = re.search(r"\{\s*([-0-9.,]+)\}", text)
        self.check(brace is not None and brace.group(1) == peak,
                   f"{when}: the effect diagram's flow without facilities is {{{peak}}}",
                   f"{{{brace.group(1) if brace else None}}}")
        self.check(len(re.findall(r"(?<![{=0-9.])" + re.escape(peak) + r"(?![0-9}])", text)) >= 1,
                   f"{when}: the catchment's runoff {peak} is labelled", f"page texts: {text[:300]!r}")

    @staticmethod
    def figure(texts, key):
        for t in texts:
            m = re.search(re.escape(key) + r"=\s*([-0-9.,]+)", t)
            if m:
                return float(m.group(1).replace(",", ""))
        return None

    def report_pages(self):
        """The whole report as the main window shows it, page by page (PageDown on the preview)."""
        p = self.p
        p.click("Modelmenu", PAGE_REPORT)
        first = p.wait("the whole report", lambda pic: pic.forms["Modelmenu"].pages.get("Printer2")
                       if pic.forms["Modelmenu"].pages.get("Printer2", (0, 0))[1] > 1 else None, 60)
        count = first[1]
        pages = {first[0]: first[2]}
        c = p.control("Modelmenu", "Printer2")
        p.click_at(*c.centre)
        for _ in range(count + 2):
            if len(pages) >= count:
                break
            p.key("Next")
            got = p.wait("the next report page", lambda pic: pic.forms["Modelmenu"].pages.get("Printer2")
                         if pic.forms["Modelmenu"].pages["Printer2"][0] not in pages else None, 10)
            pages[got[0]] = got[2]
        return [pages[k] for k in sorted(pages)]

    # ---- the road ----
    def start(self):
        p = self.p
        p.start()
        main = p.choose_mode("Command2")
        if "横越流" not in main.caption:
            raise RoadFailure(f"TARVO2 chosen, the main window says {main.caption!r}")

    def enter_pond(self, case, first, check_slips=True, rain=None, start_flow=None, at_weir=None, at_channel=None,
                   at_levels=None):
        """The whole input chain, from the pond label to ﾒﾆｭｰ on the save screen; with `rain` the
        channel's inflow is the catchment's runoff of that rainfall instead of the entered flood;
        with `start_flow` (row, flow) a flow of the start section's table is typed again; `at_weir`,
        `at_channel` and `at_levels` act on the side-weir, channel and level-area screens before
        their 次画面."""
        p = self.p
        p.click("Modelmenu", "Label1[4]")
        p.form("FileDialog")
        if first:
            p.screenshot("start-screen")
            p.click("FileDialog", "Text4")
            self.type_checked("FileDialog", "Text4", TITLE)
        self.next_screen("FileDialog", "Command21", "Sekkeishurui")
        if first:
            p.click("Sekkeishurui", "Command3[11]")
        self.next_screen("Sekkeishurui", "Command21", "Modelinput")
        if first:
            self.cell("Modelinput", "fa", 0, 3, "2.0")
            self.cell("Modelinput", "fa", 0, 4, "0.8")
            p.enter_field("Modelinput", "Text3", case.arrival_min)
            p.screenshot("catchment")
        f = self.next_screen("Modelinput", "Command21", "Tarvo2Iryuryo")
        if first and rain:
            p.click("Tarvo2Iryuryo", "Option1")
            self.next_screen("Tarvo2Iryuryo", "Command21", "Kouujoken")
            self.type_rain(rain)
            self.next_screen("Kouujoken", "Command21", "Tarvo2Isekijoken")
        elif first:
            p.click("Tarvo2Iryuryo", "Option2")
            p.control("Tarvo2Iryuryo", "Text1")
            p.click("Tarvo2Iryuryo", "Text1")
            self.type_checked("Tarvo2Iryuryo", "Text1", FLOOD)
            p.key("Return")
            for step, flow in enumerate(case.inflow):
                if step > 0:   # the first value stands at 0 and is always 0
                    self.cell("Tarvo2Iryuryo", "fa", step, 2, flow)
            # a slip of the sign: refused where it is typed, the flow kept and out of the routing
            self.cell("Tarvo2Iryuryo", "fa", 1, 2, -7)
            box = p.answer(timeout=10)
            self.check("０以上の数値を入力のこと" in box, "a negative channel inflow is refused where it is typed",
                       f"the box says {box!r}")
            kept = p.cell("Tarvo2Iryuryo", "fa", 1, 2)[1].strip()
            self.check(kept != "" and float(kept) == case.inflow[1], "the refused channel inflow keeps its flow",
                       f"row 1 shows {kept!r}, typed before {case.inflow[1]}")
            p.screenshot("channel-inflow")
        else:
            f = p.form("Tarvo2Iryuryo")
            shown = f.controls["Text1"].text if f.controls["Text1"].visible else ""
            self.check(shown == FLOOD, "the flood name is shown on the second pass through the chain",
                       f"the field shows {shown!r}")
        if not (first and rain):
            self.next_screen("Tarvo2Iryuryo", "Command21", "Tarvo2Isekijoken")
        self.enter_weir_to_save(case, first, check_slips, start_flow, at_weir, at_channel, at_levels)

    def type_rain(self, rain):
        """The rainfall screen: a central storm of the duration and the formula's a, b, n, m."""
        p = self.p
        p.click("Kouujoken", "Option2")
        p.enter_field("Kouujoken", "Text2", rain["hours"])
        for box, key in (("Text10", "a"), ("Text11", "b"), ("Text12", "n"), ("Text13", "m")):
            p.enter_field("Kouujoken", box, rain[key])
        p.screenshot("rain")

    @staticmethod
    def routing_rows(text):
        """The routing table's rows of the report: (minute, Qi, Qo, Σq)."""
        i = text.find("横越流式調節池の洪水調節計算結果")
        j = text.find("計算時間ごとの各河道断面水位")
        rows = []
        for ln in text[i:j].splitlines() if i >= 0 else []:
            f = Road.routing_fields(ln)
            if f:
                rows.append((int(f[1]),) + tuple(float(x.replace(",", "")) for x in (f[2], f[3], f[6])))
        return rows

    LEGEND = "*印の時刻は計算時間ピッチを分割するなどして計算(貯留量は前後の流量の台形則によらない)"

    @staticmethod
    def routing_fields(line):
        """The fields of a row of the routing table, without the mark before the time of a row whose
        storage is not the trapezoid of its printed flows; None for another line."""
        f = line.split()
        if len(f) >= 12 and f[0].isdigit() and f[1] == "*":
            f = f[:1] + f[2:]
        return f if len(f) >= 11 and f[0].isdigit() and re.match(r"^\d+$", f[1]) else None

    def enter_weir_to_save(self, case, first, check_slips=True, start_flow=None, at_weir=None, at_channel=None,
                           at_levels=None):
        """The chain from the side-weir screen on: side weir, channel, outlets, level-area-volume,
        the save, and ﾒﾆｭｰ on the save screen."""
        p = self.p
        if first:
            p.enter_field("Tarvo2Isekijoken", "Text1", case.weir_length)
            p.click("Tarvo2Isekijoken", "Option2")
            p.enter_field("Tarvo2Isekijoken", "Text4", 0)
            p.click("Tarvo2Isekijoken", "Option6")
        p.enter_field("Tarvo2Isekijoken", "Text2", case.crest)
        if at_weir is not None:
            at_weir()
        p.screenshot("side-weir")
        self.next_screen("Tarvo2Isekijoken", "Command21", "Tarvo2Ikadojoken")
        if first:
            F = "Tarvo2Ikadojoken"
            p.enter_field(F, "Text1", case.pitch)
            for row, dist in ((1, 0), (2, case.weir_length)):
                if dist:
                    self.cell(F, "fa", row, 2, dist)
                for col, v in ((3, case.bed_slope), (4, case.roughness), (6, case.bed_width),
                               (7, case.bank), (8, case.bank)):
                    self.cell(F, "fa", row, col, v)
            # while the start section's table is computed from it, its roughness 0 is refused
            # where it is typed (the table divides by it) and the earlier one kept
            self.cell(F, "fa", 1, 4, 0)
            box = p.answer(timeout=10)
            self.check("粗度係数は" in box, "the start section's roughness 0 is refused where it is typed",
                       f"the box says {box!r}")
            kept = p.cell(F, "fa", 1, 4)[1].strip()
            self.check(kept != "" and abs(float(kept) - case.roughness) < 1e-9,
                       "the refused roughness keeps the one typed before", f"row 1 shows {kept!r}")
            p.enter_field(F, "Text17", case.bed)
            p.enter_field(F, "Text2", case.hwl)
            p.click(F, "Option7")
            p.control(F, "fb")
            for row, (level, flow) in enumerate(case.start_table):
                self.cell(F, "fb", row, 1, level)
                self.cell(F, "fb", row, 2, flow)
            p.screenshot("channel")
        if start_flow is not None:
            row, flow = start_flow
            p.control("Tarvo2Ikadojoken", "fb")
            self.cell("Tarvo2Ikadojoken", "fb", row, 2, flow)
            p.screenshot(f"channel-start-flow-{row}-{flow}")
        if at_channel is not None:
            at_channel()
        self.next_screen("Tarvo2Ikadojoken", "Command21", "horyusisetu")
        if first and not getattr(case, "outlets", True):
            p.click("horyusisetu", "Option2")
            p.screenshot("no-outlets")
        elif first:
            F = "horyusisetu"
            p.click(F, "Option1")
            p.click(F, "Option7")
            for col, v in ((1, case.orifice_sill), (4, 1.0), (5, 0.5)):
                self.cell(F, "fa", 0, col, v)
            for col, v in ((1, case.hwl), (4, 5), (5, 0.5)):
                self.cell(F, "fa", 1, col, v)
            p.screenshot("outlets")
        self.next_screen("horyusisetu", "Command21", "hfv")
        if first:
            self.cell("hfv", "fa", 1, 2, case.pond_area)
            self.cell("hfv", "fa", 2, 1, case.pond_top)
            if check_slips:
                self.negative_area(case)
            self.cell("hfv", "fa", 2, 2, case.pond_area)
            p.screenshot("level-area-volume")
        if at_levels is not None:
            at_levels()
        self.next_screen("hfv", "Command21", "fileout")
        p.click("fileout", "Command6")
        self.save_dialog(self.pond_file)
        p.wait("the pond file", lambda pic: os.path.exists(self.pond_file), 10)
        p.screenshot("saved")
        p.click("fileout", "Command21")
        p.form("Modelmenu")

    def negative_area(self, case):
        """A slip of the sign in the level-area table: refused where it is typed, with the row's
        level kept and its area as it was."""
        p = self.p
        def row2():
            cells = p.form("hfv").cells.get("fa", {})
            return tuple(cells.get((2, col), (None, ""))[1].strip() for col in (1, 2))
        before = row2()
        self.cell("hfv", "fa", 2, 2, -case.pond_area)
        box = p.answer(timeout=10)
        self.check("０以上の数値を入力のこと" in box, "a negative area is refused where it is typed",
                   f"the box says {box!r}")
        shown = row2()
        area = lambda text: float(text or 0)
        self.check(shown[0] == before[0] == f"{case.pond_top:.3f}" and area(shown[1]) == area(before[1]),
                   "the refused row keeps its level and area", f"row 2 shows {shown}, before {before}")

    def new_pond_after_opening(self, case):
        """ﾌｧｲﾙ → 新規作成 with a file open: a new, empty pond through the whole chain, computed as
        after a fresh start."""
        self.new_project()
        self.pond_file = os.path.join(self.p.data_folder, "DATA", "r2pond-new.dat")
        self.enter_pond(case, first=True, check_slips=False)
        texts = self.values_page(30)
        self.check_results(case, "a new pond after an opened file", texts)
        self.check(os.path.exists(self.pond_file), "the new pond is saved to its own file", self.pond_file)

    def new_project(self):
        """ﾌｧｲﾙ → 新規作成, clearing the data in memory without saving them."""
        p = self.p
        self.menu("n")
        for _ in range(5):
            box = next((w for w in p.settled().windows if w.buttons), None)
            if box is None:
                break
            p.answer("はい" if "消去" in box.text() else "いいえ")

    def rainfall_pond(self, case):
        """A new pond whose channel inflow is its catchment's rainfall: the save screen writes it
        before anything computed it, and the main window's save after its calculation writes the
        same pond lines."""
        self.new_project()
        self.pond_file = os.path.join(self.p.data_folder, "DATA", "r2rain.dat")
        self.enter_pond(case, first=True, check_slips=False, rain=RAIN)
        texts = self.values_page(30)
        self.p.screenshot("rainfall-pond-results")
        self.check(bool(self.figure(texts, "Ｑimax")), "the rainfall pond is computed when the chain comes back",
                   f"page texts: {texts[:20]}")
        first_save = self.saved_file()
        self.save_from_menu()
        self.check_saved_again(first_save, "the rainfall pond: the main window's save after its calculation")

    def save_from_menu(self):
        """ﾌｧｲﾙ → 上書き保存 to the pond's file, answering the file dialog where it comes."""
        p = self.p
        self.menu("s")
        pic = p.settled()
        if any(w.edits for w in pic.windows):
            self.save_dialog(self.pond_file)
        elif not p.no_message():
            p.answer()

    def check_results(self, case, when, texts=None):
        """The result values page against the road's routing; returns the page texts."""
        want = expected.route(case)
        texts = texts or self.values_page()
        q = self.figure(texts, "Σqmax")
        h = self.figure(texts, "Ｈmax")
        v = self.figure(texts, "Ｖmax")
        self.near(q, want["peak_overflow"], f"{when}: the peak overflow Σqmax")
        self.near(h, want["max_level"], f"{when}: the pond's depth at its maximum level Ｈmax",
                  base=case.pond_bottom)
        self.near(v, want["max_volume"], f"{when}: the pond's largest storage Ｖmax")
        crest = next((t for t in texts if "天端高Hc=" in t), "")
        self.check(f"Hc={case.crest:.3f}" in crest, f"{when}: the page names the crest {case.crest:.3f}", crest)
        return texts

    def run(self):
        p = self.p
        t0 = time.monotonic()
        case = expected.Case()
        self.start()
        self.menu("n")
        p.control("Modelmenu", "Label1[4]")
        p.screenshot("main-new")
        self.enter_pond(case, first=True)

        # 1. computed at once
        texts = self.values_page()
        p.screenshot("results-after-menu")
        q = self.figure(texts, "Σqmax")
        computed = self.check(bool(q), "results are computed at once after ﾒﾆｭｰ",
                              f"Σqmax shows {q}; result work files: {self.work_files()}")
        if not computed:
            # any modal box brings the activation round again; the road goes on to the later checks
            self.version_box()
            texts = self.values_page()
        self.check_results(case, "first pass", texts)
        self.check_diagram(case, "first pass")
        q = self.figure(texts, "Σqmax")
        self.check_report(case, "first pass")

        # 2. a refused calculation: no figure of the run before stands
        self.refused_calculation(case, q)

        # 3. edit: a lower crest (and the start section's flow of the refused pass typed back)
        lower = expected.Case(**{**case.__dict__, "crest": 11.3})
        self.enter_pond(lower, first=False, start_flow=(1, case.start_table[1][1]))
        # the page on view when the chain comes back (the values page, chosen last) is the new crest's
        shown = p.settled().forms["Modelmenu"].pages.get("Printer2", (0, 0, []))[2]
        crests = [t.strip() for t in shown if "天端高Hc=" in t]
        self.check(bool(crests) and all(f"Hc={lower.crest:.3f}" in t for t in crests),
                   "after the edit: the page on view when the chain comes back names the new crest", f"{crests}")
        texts = self.values_page()
        p.screenshot("results-after-edit")
        q2 = self.figure(texts, "Σqmax")
        self.check(q2 is not None and q is not None and abs(q2 - q) > 1e-3,
                   "the results change at once after the edit", f"Σqmax {q} before, {q2} after")
        self.check_results(lower, "after the edit", texts)
        self.check_diagram(lower, "after the edit")
        self.check(any(FLOOD in t for t in texts), "after the edit: the result page names the flood",
                   f"no {FLOOD!r} on the page")
        saved = self.pond_values(texts)
        first_save = self.saved_file()

        # save, end, start, reopen
        self.save_from_menu()
        self.check_saved_again(first_save, "the main window's save after the edit's calculation")
        self.menu("x")
        p.screenshot("exit")
        print("windows at exit:", [(w.title, w.text()) for w in p.picture().windows], flush=True)
        try:
            rc = p.answer_until_exit("いいえ")
        except RoadFailure:
            p.screenshot("exit-hangs")
            raise
        self.check(rc == 0, "the program ends with code 0", f"code {rc}")
        self.start()
        self.menu("o")
        self.save_dialog(self.pond_file)
        texts = self.values_page(30)
        p.screenshot("results-after-reopen")
        self.check(self.pond_values(texts) == saved, "reopened: the same figures",
                   f"{saved} before, {self.pond_values(texts)} after")
        self.check_results(lower, "reopened", texts)
        self.check(any(FLOOD in t for t in texts), "reopened: the result page names the flood",
                   f"no {FLOOD!r} on the page")
        self.typed_step(lower, 5)
        self.weir_length_changed_and_back(lower)
        self.new_pond_after_opening(case)
        self.rainfall_pond(case)

        self.quit()
        print(f"run time {time.monotonic() - t0:.0f} s")

    def typed_step(self, case, step):
        """Δt typed on the main window: the entered flood is routed at its own times, as the road's
        routing at that step gives it; the step typed back gives the figures of the step before."""
        p = self.p
        at = expected.Case(**{**case.__dict__, "step_min": step})
        p.enter_field("Modelmenu", "Text2", step)
        self.check_results(at, f"Δt {step} typed on the main window")
        p.enter_field("Modelmenu", "Text2", case.step_min)
        self.check_results(case, f"Δt {case.step_min} typed back on the main window")

    REFUSAL = "計算開始断面の水位・流量表に同じ流量の行があるため計算できません"

    def refused_calculation(self, case, q):
        """Two rows of the start section's table with the same flow (the bed's 0 typed again for the
        row above it): each cell is taken, only the calculation refuses the pair. The values page,
        the effect diagram and the PDF then say 未計算 and show no figure of the run before."""
        p = self.p
        self.enter_pond(case, first=False, start_flow=(1, 0))
        box = p.answer(timeout=60)
        self.check(self.REFUSAL in box, "the calculation refuses two start-section rows of the same flow",
                   f"the box says {box!r}")
        while not p.no_message():   # nothing else is asked; a further box is noted and closed
            print("note: a further box:", p.answer(), flush=True)
        text = self.report_pdf("refused", pages=1)
        flat = text.replace(" ", "")
        self.check("未計算" in flat and "Σqmax" not in flat and "粗度係数" not in flat,
                   "after the refused calculation the PDF says 未計算 and prints no earlier figure",
                   f"PDF text: {text[:300]!r}")
        with open(os.path.join(p.work, "files", "report-refused.txt"), "w") as fh:
            fh.write(text)
        # the values page last: the chain's next return shows the page chosen last
        for option, figure, what in ((PAGE_DIAGRAM, "Qo=", "the effect diagram"),
                                     (PAGE_VALUES, "Σqmax", "the values page")):
            p.form("Modelmenu")
            p.click("Modelmenu", option)
            texts = p.wait(f"{what} of the refused calculation", lambda pic: (lambda t: t if any(
                "未計算" in x or figure in x for x in t) else None)(
                pic.forms["Modelmenu"].pages.get("Printer2", (0, 0, []))[2]), 15)
            p.screenshot(f"refused-{option}")
            joined = " ".join(texts)
            old = f"{q:.4f}" if q is not None else None
            self.check("未計算" in joined and figure not in joined and "Hc=" not in joined
                       and (old is None or old not in joined),
                       f"after the refused calculation {what} says 未計算 and shows no earlier figure",
                       f"page texts: {texts[:12]}")

    INSERTED = ("堰下流端の河道断面が無いので", "計算して挿入したので確認")   # its two lines

    def weir_length_changed_and_back(self, case):
        """The channel made of irregular width, 10 m longer than the weir: the channel screen inserts
        a section at the weir's downstream end, which the user takes for theirs by naming it. The
        weir made 5 m longer puts its end between sections (another section is inserted there and
        counted beside the rows); made as long again, the figures are those of the length typed, and
        the channel screen goes on without inserting."""
        p = self.p
        F = "Tarvo2Ikadojoken"

        def inserted(rows, then=None):
            def act():
                p.click(F, "Command21")
                box = p.answer(timeout=20)
                self.check(all(line in box for line in self.INSERTED),
                           f"the channel screen inserts the section at the weir's end ({rows} rows)",
                           f"the box says {box!r}")
                shown = p.settled().forms[F].controls["Text5"].text.strip()
                self.check(shown == str(rows), f"the section count shows the {rows} rows", f"河道断面数 {shown!r}")
                if then:
                    then()
            return act

        def irregular():
            p.click(F, "Option2")
            self.cell(F, "fa", 2, 2, case.weir_length + 10)
            inserted(3, lambda: self.cell(F, "fa", 2, 1, "X10"))()

        weir = lambda length: (lambda: p.enter_field("Tarvo2Isekijoken", "Text1", length))
        self.enter_pond(case, first=False, at_channel=irregular)
        typed = self.pond_values(self.values_page(30))
        p.screenshot("weir-length-typed")
        self.enter_pond(case, first=False, at_weir=weir(case.weir_length + 5), at_channel=inserted(4))
        longer = self.pond_values(self.values_page(30))
        self.enter_pond(case, first=False, at_weir=weir(case.weir_length))
        back = self.pond_values(self.values_page(30))
        p.screenshot("weir-length-back")
        self.check(None not in typed and typed[2] > 0, "the irregular channel overflows into the pond", f"{typed}")
        self.check(longer != typed, "the longer weir changes the figures", f"{typed} both")
        self.check(back == typed, "the weir length changed and back: the figures of the length typed",
                   f"{typed} typed, {back} after the change and back")

    def quit(self):
        """ﾒﾆｭｰ's 終了, saving nothing."""
        self.menu("x")
        self.p.answer_until_exit("いいえ")

    def menu(self, key, top="f"):
        """Opens a menu of the main window by its access key (the file menu, Alt+F, unless told)
        and chooses an item by its own; the window is clicked first (on the blank left pane) so
        that it has the keyboard."""
        p = self.p
        f = p.form("Modelmenu")
        x, y, w, h = f.rect
        p.click_at(x + 40, y + h - 40)
        p.key(f"alt+{top}")
        p.key(key)

    def pond_values(self, texts):
        return tuple(self.figure(texts, k) for k in ("Ｑimax", "Ｑomax", "Σqmax", "Ｈomax", "Ｈmax", "Ｖmax"))

    def saved_file(self):
        """The pond file as the last save left it: its identity (a save writes a new file and renames
        it over the old one) and its lines."""
        st = os.stat(self.pond_file)
        with open(self.pond_file, "rb") as fh:
            return (st.st_ino, st.st_mtime_ns), fh.read().split(b"\r\n")[:-1]   # every line ends with CR LF

    @staticmethod
    def pond_body(lines):
        """The pond's own lines of a data file: after the head line of a pond file, after the head
        line and the stage's pond count of an all-data file (which the main window writes)."""
        head = 2 if "全データ".encode("cp932") in lines[0] else 1
        return lines[head:]

    def check_saved_again(self, before, how):
        """A save without a change writes the pond's lines of the save before it."""
        key, lines = before
        self.p.wait("the pond file written again", lambda pic: self.saved_file()[0] != key, 20)
        first, again = self.pond_body(lines), self.pond_body(self.saved_file()[1])[:len(self.pond_body(lines))]
        diff = [f"line {i + 1}: {a!r} then {b!r}" for i, (a, b) in enumerate(zip(first, again)) if a != b]
        if len(again) < len(first):
            diff.append(f"{len(first)} lines then {len(again)}")
        self.check(not diff, f"{how}: the pond's lines of the save screen's save before it", "; ".join(diff[:5]))

    def work_files(self):
        folder = os.path.join(self.p.data_folder, "SystemData")
        try:
            return sorted(f for f in os.listdir(folder) if f.endswith("$$$") and f != "printdoc.$$$")
        except OSError:
            return []

    def version_box(self):
        p = self.p
        p.key("alt+h")
        p.key("v")
        p.form("frmVersionInfo")
        p.click("frmVersionInfo", "Command1")
        p.form("Modelmenu")



    # ---- the report ----
    def report_pdf(self, when, pages=2):
        """The whole design report saved as PDF from the preview window, once it has at least
        `pages` pages; returns its text."""
        p = self.p
        path = os.path.join(self.p.work, "files", f"report-{when.replace(' ', '-')}.pdf")
        self.menu("p")
        p.form("ZprintOut")
        p.screenshot("print-content")
        p.click("ZprintOut", "Command21")    # 設定了 brings the print and preview buttons
        p.click("ZprintOut", "Command7")
        try:
            p.form("KPrinter", timeout=30)
            self.check(True, f"{when}: the print-content screen's ﾌﾟﾚﾋﾞｭｰ opens the preview window")
        except RoadFailure:
            pic = p.picture()
            self.check(False, f"{when}: the print-content screen's ﾌﾟﾚﾋﾞｭｰ opens the preview window",
                       f"forms after ﾌﾟﾚﾋﾞｭｰ: {[n for n in pic.forms]}")
            if "ZprintOut" in pic.forms:
                p.click("ZprintOut", "Command4")
            p.form("Modelmenu")
            # the main window's whole-report page opens the same preview window
            p.click("Modelmenu", PAGE_REPORT)
            p.form("KPrinter", timeout=60)
        p.wait("the report in the preview", lambda pic: pic.forms["KPrinter"].pages.get("Printer1", (0, 0))[1] >= pages,
               60)
        p.screenshot(f"preview-{when.replace(' ', '-')}")
        p.click("KPrinter", "Command1")
        self.save_dialog(path)
        p.wait("the PDF", lambda pic: os.path.exists(path) and os.path.getsize(path) > 1000, 90)
        text = roadlib.pdf_text(path)
        if "KPrinter" in p.picture().forms:
            p.click("KPrinter", "Cancel")
        p.form("Modelmenu")
        return text

    def check_report(self, case, when):
        want = expected.route(case)
        text = self.report_pdf(when)
        top = case.bed + case.bank
        levels = self.section_levels(text)
        maxima = [x for kind, x, _ in levels if kind == "section maximum"]
        self.check(bool(maxima), f"{when}: the report lists the sections' maximum levels", "no such table")
        outside = [(kind, x, ln) for kind, x, ln in levels if not (case.bed - 1e-3 <= x <= top + 1e-3)]
        self.check(bool(levels) and not outside, f"{when}: every channel level in the report lies within "
                   f"its section ({case.bed:.3f}-{top:.3f} m; {len(levels)} levels)",
                   f"{len(outside)} outside, e.g. {outside[:3]}")
        if maxima:
            self.near(max(maxima), want["max_river"], f"{when}: the highest section maximum", base=case.bed)
        main_texts = self.values_page()
        flat = text.replace(" ", "")
        for key in ("Σqmax", "Ｈmax", "Ｖmax"):
            m = next((re.search(re.escape(key) + r"=[-0-9.,]+", t) for t in main_texts
                      if re.search(re.escape(key) + r"=[-0-9.,]+", t)), None)
            shown = m.group(0) if m else None
            self.check(shown is not None and shown in flat, f"{when}: the PDF holds the main window's {key}",
                       f"{shown!r} not in the PDF text")
        self.inflow_chapter(text, case, when)
        self.routing_continuity(text, when)
        self.chapters(text, when)
        with open(os.path.join(self.p.work, "files", f"report-{when.replace(' ', '-')}.txt"), "w") as fh:
            fh.write(text)
        return text

    @staticmethod
    def section_levels(text):
        """Every channel level the report prints: the section maxima of 河道各断面の計算最大水位, the
        levels at the most downstream section and the channel maxima of the routing table, and the
        section levels of the time table 計算時間ごとの各河道断面水位."""
        levels = []
        i = text.rfind("河道各断面の計算最大水位")
        if i >= 0:
            for ln in text[i:].splitlines()[1:40]:
                m = re.match(r"\s*\d+\s+[\d.]+\s+([-\d.]+)\s+\d+\s*$", ln)
                if m:
                    levels.append(("section maximum", float(m.group(1)), ln.strip()))
        i = text.find("横越流式調節池の洪水調節計算結果")
        j = text.find("計算時間ごとの各河道断面水位")
        for ln in text[i:j].splitlines() if i >= 0 else []:
            f = ln.split()
            if len(f) >= 9 and f[0].isdigit() and re.match(r"^\d+$", f[1]):
                levels.append(("Ho", float(f[4]), ln.strip()))
                if len(f) >= 11:   # the channel maximum is blank at the first step
                    levels.append(("Hm", float(f[5]), ln.strip()))
        for ln in text[j:].splitlines() if j >= 0 else []:
            f = ln.split()
            if len(f) > 6 and f[0].isdigit() and f[1].isdigit():
                try:
                    levels += [("time table", float(x), ln.strip()) for x in f[6:]]
                except ValueError:
                    pass
        return levels

    def routing_continuity(self, text, when):
        """What comes down the river either flows on or goes over the weir (back, when negative):
        Qi = Qo + Σq in every row of the routing table, to the rounding of the printed figures."""
        i = text.find("横越流式調節池の洪水調節計算結果")
        j = text.find("計算時間ごとの各河道断面水位")
        rows, off, marked = 0, [], 0
        for ln in text[i:j].splitlines() if i >= 0 else []:
            f = self.routing_fields(ln)
            if f:
                marked += ln.split()[1] == "*"
                qi, qo, q = (float(x.replace(",", "")) for x in (f[2], f[3], f[6]))
                rows += 1
                if abs(qi - qo - q) > 0.0002 + 0.002 * qi:
                    off.append(ln.strip())
        self.check(rows > 0 and not off, f"{when}: Qi = Qo + Σq in every row of the routing table ({rows} rows)",
                   f"{len(off)} rows off, e.g. {off[:3]}")
        # a marked row's storage is not the trapezoid of its flows: the table says so
        self.check((self.LEGEND in text.replace(" ", "")) == (marked > 0),
                   f"{when}: the routing table explains its {marked} marked rows, and only then", "")

    CHAPTERS = ("1. 計算条件", "(1)調節前流量", "越流堰の条件", "河道の条件", "2. 計算結果", "(1)各項目最大値",
                "(2)河道各断面の計算最大水位", "3. 横越流式調節池の洪水調節計算結果", "4. 計算時間ごとの各河道断面水位",
                "遊水池の水位－容量グラフ", "洪水調節計算（雨量・水位・流量）グラフ", "洪水調節計算(流入量・放流量)グラフ")

    def chapters(self, text, when):
        """Each chapter's title is there, and no numbered heading stands without a table under it
        (a chapter number directly followed by its first sub-heading counts as one heading)."""
        missing = [t for t in self.CHAPTERS if t not in text]
        self.check(not missing, f"{when}: the PDF holds each chapter's title", f"missing {missing}")
        lines = text.splitlines()
        heading = re.compile(r"^\s*(\d{1,2}\.\s|\(\d\))\S")
        marks = [i for i, ln in enumerate(lines) if heading.match(ln)]
        empty = []
        for k, i in enumerate(marks):
            nxt = marks[k + 1] if k + 1 < len(marks) else len(lines)
            rows = [ln for ln in lines[i + 1:nxt]
                    if len(re.findall(r"\d+(?:\.\d+)?", ln)) >= 3 and re.search(r"\d\.\d", ln)]
            sub = nxt < len(lines) and re.match(r"^\s*\d{1,2}\.\s", lines[i]) and \
                re.match(r"^\s*\(\d\)", lines[nxt]) and nxt - i <= 3
            if not rows and not sub:
                empty.append(lines[i].strip())
        self.check(bool(marks) and not empty, f"{when}: no chapter heading without its table "
                   f"({len(marks)} headings)", f"headings without a table: {empty}")

    def inflow_chapter(self, text, case, when):
        i = text.find("調節前流量")
        if not self.check(i >= 0, f"{when}: the PDF has the inflow chapter (1)調節前流量", "no such heading"):
            return
        block = text[i:i + 4000]
        peak = f"{max(case.inflow):.4f}"
        rows = [ln for ln in block.splitlines() if peak in ln]
        self.check(bool(rows) and re.match(r"\s*\d+\s+90\s", rows[0]) is not None,
                   f"{when}: the inflow chapter shows the peak at 90 min", f"rows with {peak}: {rows[:2]}")


def road(binary, work, road_class=None):
    r = (road_class or Road)(binary, work)
    try:
        r.run()
    finally:
        r.p.kill()
    if r.failed:
        raise RoadFailure(f"{len(r.failed)} of {len(r.failed) + len(r.passed)} checks failed:\n  "
                          + "\n  ".join(r.failed))


def main(road_class):
    """The command line of a road that types its pond as this one does."""
    return roadlib.main(lambda binary, work: road(binary, work, road_class))


if __name__ == "__main__":
    sys.exit(roadlib.main(road))
