#!/usr/bin/env python3
"""TARVO1, a network of three ponds typed in by a new user: two ponds in stage 1 drain into the
final pond of stage 2. Each pond goes through the whole input chain (per-pond menu, start screen,
design kind, catchment, rainfall, outlets, level-area-volume, save, back to the menu). Then:
the result values page of every pond against the road's own rational formula and level-pool
routing; an orifice width changed in one pond's chain; the project saved as CaseTest.trv (the
pond files too carry capitals, and each file is on disk under the name typed), the program ended,
started again and the project reopened by that name with the same figures; a text file and a
damaged pond file opened and refused, the network still shown and the project overwritten with the
bytes it had; the final pond's chain
walked again with nothing changed, twice, and with the river turned on and off (every pond's
figures and the saved file the same); the whole design report saved as PDF through the
print-content screen and the preview window, and its print span cut to 300 minutes and given
back on the preview, and the final pond's file read into its cell straight after the preview;
then the infiltration guideline in use, a stage-1 pond's orifice made a
circle computed as a circle, and the final pond's river turned on with a typed level, its chain
walked twice and the river turned off: the circle stays a circle and every pond shows the same
figures. Last, a pond file with no criteria of its own read on
the pond cell's menu after another file was opened gives the figures it gives opened alone."""
import os
import re
import shutil
import sys
import time

sys.dont_write_bytecode = True   # the road's own module is imported from the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import roadlib  # noqa: E402
import tarvo1_expected as expect  # noqa: E402
from roadlib import RoadFailure  # noqa: E402

TOLERANCE = 0.005
DT = 10           # the main window's time step (minutes), left as it starts
ARRIVAL = 10      # flood arrival time of every catchment (minutes)
RAIN = dict(a=5000, b=40, n=1, m=1, hours=1)   # r = 5000 / (t + 40) mm/h, t in minutes; central storm
SPILL_SILL, SPILL_WIDTH, TOP = 4.0, 2.0, 5.0   # spillway far above every maximum level
C1, C2 = 0.6, 1.8                               # the outlet screen's default coefficients

# Upstream ponds first, the final pond last, as a user goes down the network.
PONDS = [
    dict(name="P1", label="Label1[4]", stage=1, header="1段目①", travel=10,
         area=3.6, coef=0.9, pond_area=1000, width=0.3, height=0.3),
    dict(name="P2", label="Label1[5]", stage=1, header="1段目②", travel=20,
         area=2.4, coef=0.8, pond_area=800, width=0.25, height=0.25),
    dict(name="P3", label="Label2[4]", stage=2, header="2段目①", travel=0,
         area=1.8, coef=0.9, pond_area=2500, width=0.4, height=0.4),
]
FINAL = PONDS[2]
EDITED = ("P1", 0.2)   # the orifice width changed afterwards
PROJECT = "CaseTest.trv"   # the project's name as a user types it, capitals and all
FIXTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "model")

RESULTS_TITLE = "計算結果（仮定断面ごとの各項目最大値）"
# the chapters of the final pond's design report with every chapter ticked on the print-content screen
REPORT_TITLES = ["1. 計算条件", "2. " + RESULTS_TITLE, "3. 時間・雨量・降雨強度・流出量",
                 "4. 上流池からの流入量(Qoki(m3 /s))", "5.洪水調節計算結果", "水位－容量グラフ",
                 "洪水調節計算結果（雨量・水位・流量）グラフ", "洪水調節計算結果(流入量・放流量)グラフ"]


def expected(ponds):
    rain = expect.hyetograph(RAIN["a"], RAIN["b"], RAIN["n"], RAIN["m"], RAIN["hours"], ARRIVAL, 2)
    net = []
    for p in ponds:
        net.append(dict(name=p["name"], stage=p["stage"], travel=p["travel"],
                        runoff=expect.runoff(p["area"], p["coef"], ARRIVAL, DT, rain, ARRIVAL),
                        pond=expect.Pond(p["pond_area"], TOP, p["width"], p["height"], C1, C2,
                                         SPILL_SILL, SPILL_WIDTH, C2)))
    return expect.network(net, DT, RAIN["hours"] * 60)


class Road(roadlib.Checks):
    def __init__(self, binary, work):
        super().__init__()
        self.p = roadlib.Program(binary, work)
        self.binary = binary
        self.data = None
        self.t0 = time.monotonic()

    # ---- small helpers ----
    def phase(self, name):
        print(f"-- {name} at {time.monotonic() - self.t0:.0f} s", flush=True)

    def dialog(self, title, path, timeout=20):
        """Types a path into the file dialog of that title and confirms it."""
        p = self.p
        p.fill_file_dialog(path, title, timeout)

        def closed(pic):
            box = next((w for w in pic.windows if "置き換えますか" in w.text()), None)
            if box:
                return "replace"
            return not any(w.title == title for w in pic.windows)
        while p.wait(f"the dialog {title} to close", closed, timeout) == "replace":
            p.answer("はい", contains="置き換えますか")

    def main_window(self, timeout=120):
        """Waits until the main window has the keyboard. The automatic-design panel opens as a
        window of its own and takes the keyboard after a calculation: the user clicks the main
        window's title bar to go on."""
        p = self.p
        end = time.monotonic() + roadlib.limit(timeout)

        def ready(pic):
            f = pic.forms.get("Modelmenu")
            if f and f.active:
                return f
            panel = pic.forms.get("Modelmenu#2")
            if f and panel and panel.active and len(pic.forms) == 2:
                return "panel"
            return None
        while True:
            got = p.wait("the main window", ready, max(1, (end - time.monotonic()) / roadlib.TIME_FACTOR))
            if got != "panel":
                return got
            if not getattr(self, "panel_seen", False):
                self.panel_seen = True
                p.screenshot("autodesign-panel")
            x, y, w, _ = p.settled().forms["Modelmenu"].rect
            p.click_at(x + w // 2, y - 8, program=False)
            # the window manager gives the main window the keyboard, the panel stays Qt's active one
            return p.keyboard_to("Modelmenu")

    # ---- start and network ----
    def start(self):
        p = self.p
        p.start()
        p.choose_mode()

    def special_defaults(self):
        """基準等の設定 → 特殊基準のデフォルト値設定: the infiltration guideline not used and no
        river level, so that every new pond gets the plain catchment and outlet screens (only the
        final pond's start screen can change them)."""
        p = self.p
        p.key("alt+k")
        p.key("z")
        p.form("ZKizyun")
        p.click("ZKizyun", "Option29")   # 使用しない
        p.click("ZKizyun", "Option2")    # 考慮しない
        p.screenshot("special-defaults")
        p.click("ZKizyun", "Command21")
        self.main_window()

    def new_network(self):
        p = self.p
        p.screenshot("main-empty")
        p.key("alt+f")
        p.key("n")
        p.control("Modelmenu", "Combo2")
        if p.control("Modelmenu", "Combo2").text.strip() != "2":
            p.click("Modelmenu", "Combo2")
            p.key("Down", "Return")
            p.wait("two stages", lambda pic: pic.forms["Modelmenu"].controls.get("Label2[4]") and
                   pic.forms["Modelmenu"].controls["Label2[4]"].visible)
        p.click("Modelmenu", "Label1[5]")
        p.wait("two ponds in stage 1", lambda pic: pic.forms["Modelmenu"].controls["Combo1[0]"].text.strip() == "2")
        p.screenshot("network-set")
        p.click("Modelmenu", "Command27")
        p.control("Modelmenu", "Command1")
        p.screenshot("network-confirmed")

    # ---- one pond through the input chain ----
    def next_screen(self, form, nxt, button="Command21"):
        self.p.click(form, button)
        # the screen puts the focus on its first field once it is shown: that has happened when
        # form() returns, so the keys typed into a grid cell do not land in that field
        return self.p.form(nxt)

    def enter_pond(self, pond):
        p = self.p
        p.click("Modelmenu", pond["label"])
        p.form("ZikeInKei")
        final = pond is FINAL or pond.get("final")
        if pond["stage"] == 1 and not final:
            p.enter_field("ZikeInKei", "Text1", pond["travel"])
            if not getattr(self, "travel_probed", False):
                # 0, a number no time can be and one wider than the box are refused at once, and
                # the time typed before stays
                self.travel_probed = True
                for bad in (0, "1e30", "12345678901"):
                    p.enter_field("ZikeInKei", "Text1", bad)
                    shown = [w.text() for w in p.settled().windows if w.buttons]
                    self.check(f"travel time {bad} is refused where it is typed",
                               any("0＜HHL≦120" in t for t in shown), f"boxes: {shown}")
                    while not p.no_message():
                        p.answer(None)
                    kept = p.control("ZikeInKei", "Text1", enabled=False).text.strip()
                    self.check(f"travel time {bad}: the field shows the time typed before",
                               roadlib.same_entry(kept, str(pond["travel"])), f"it shows {kept!r}")
        p.click("ZikeInKei", "Command3")
        p.form("ZInput")
        p.click("ZInput", "Command7")   # 新規入力
        if final:   # its start screen holds the network's special criteria
            p.click("ZInput", "Option7")    # infiltration guideline not used: plain outlet screen
            p.click("ZInput", "Option2")    # no river level at the discharge point
        p.enter_field("ZInput", "Text4", pond["name"])
        p.screenshot(f"{pond['name']}-start")
        self.next_screen("ZInput", "Sekkeishurui")
        p.click("Sekkeishurui", "Command3[1]")   # detention pond
        p.screenshot(f"{pond['name']}-kind")
        self.next_screen("Sekkeishurui", "Modelinput")
        p.enter_cell("Modelinput", "fa", 0, 3, pond["area"])
        p.enter_cell("Modelinput", "fa", 0, 4, pond["coef"])
        if "qc" in pond:   # the allowable discharge (none when left empty)
            p.enter_field("Modelinput", "Text2", pond["qc"])
        p.enter_field("Modelinput", "Text3", ARRIVAL)
        p.screenshot(f"{pond['name']}-catchment")
        self.next_screen("Modelinput", "Kouujoken")
        p.click("Kouujoken", "Option2")   # central storm
        p.enter_field("Kouujoken", "Text2", RAIN["hours"])
        for box, key in (("Text10", "a"), ("Text11", "b"), ("Text12", "n"), ("Text13", "m")):
            p.enter_field("Kouujoken", box, RAIN[key])
        p.screenshot(f"{pond['name']}-rainfall")
        self.next_screen("Kouujoken", "horyusisetu")
        p.enter_cell("horyusisetu", "fa", 0, 4, pond["width"])
        p.enter_cell("horyusisetu", "fa", 0, 5, pond["height"])
        p.enter_cell("horyusisetu", "fa", 1, 1, pond.get("spill_sill", SPILL_SILL))
        p.enter_cell("horyusisetu", "fa", 1, 4, pond.get("spill_width", SPILL_WIDTH))
        p.screenshot(f"{pond['name']}-outlets")
        self.next_screen("horyusisetu", "hfv")
        p.enter_cell("hfv", "fa", 1, 2, pond["pond_area"])
        p.enter_cell("hfv", "fa", 2, 1, TOP)
        p.enter_cell("hfv", "fa", 2, 2, pond["pond_area"])
        if not getattr(self, "row_delete_probed", False):
            self.row_delete_probed = True
            self.row_deleted_after_a_cancelled_edit(pond)
        p.screenshot(f"{pond['name']}-hfv")
        self.next_screen("hfv", "fileout")
        self.save_pond(pond)
        self.leave_chain()

    def row_deleted_after_a_cancelled_edit(self, pond):
        """A row typed above the top row, the top row's level cell clicked and the edit cancelled
        with Escape, the top row deleted: the row that moves up keeps its own level and area, not
        the cancelled edit's; then the top row typed back as it was."""
        p = self.p

        def row(pic, r):
            f = pic.forms.get("hfv")
            cells = f.cells.get("fa", {}) if f else {}
            return tuple(cells[(r, c)][1].strip() if (r, c) in cells else "" for c in (1, 2))

        p.enter_cell("hfv", "fa", 3, 1, TOP + 1)
        p.enter_cell("hfv", "fa", 3, 2, pond["pond_area"])
        above = row(p.settled(), 3)
        rect, _ = p.cell("hfv", "fa", 2, 1)
        p.click_at(rect[0] + rect[2] // 2, rect[1] + rect[3] // 2)
        p.key("Escape")
        p.click("hfv", "Command9")   # 一行削除
        p.wait("the top row deleted", lambda pic: row(pic, 3) == ("", ""))
        after = row(p.settled(), 2)
        self.check("a row deleted after a cancelled edit: the row that moves up keeps its values",
                   after == above, f"row 2 shows {after}, the row that moved up was {above}")
        p.enter_cell("hfv", "fa", 2, 1, TOP)
        p.enter_cell("hfv", "fa", 2, 2, pond["pond_area"])

    def pond_path(self, pond):
        return os.path.join(self.data, pond["name"] + ".dat")   # "P1.dat": a capital as typed

    def save_pond(self, pond):
        p = self.p
        path = self.pond_path(pond)
        p.click("fileout", "Command6")
        self.dialog("名前を付けて保存", path)
        p.wait("the pond file", lambda pic: same_names(path))
        self.written_as_typed(f"{pond['name']}'s pond file", path)
        caption = p.settled().forms["fileout"].caption
        self.check(f"{pond['name']}'s save screen names the file as typed", os.path.basename(path) in caption,
                   f"the caption is {caption!r}")
        p.screenshot(f"{pond['name']}-saved")

    def written_as_typed(self, what, path):
        """The file is in its folder under the name typed, and under no other case of it."""
        same = same_names(path)
        return self.check(f"{what} is written as {os.path.basename(path)}", same == [os.path.basename(path)],
                          f"its folder holds {same}")

    def leave_chain(self):
        p = self.p
        self.next_screen("fileout", "ZikeInKei")
        p.click("ZikeInKei", "Command4")
        self.main_window()
        p.control("Modelmenu", "Command1", timeout=120)

    # ---- the result values page ----
    def results_page(self, current):
        """Chooses 結果数値 and reads the tables of the current pond's page: the final pond's page
        holds every pond of the network, a pond of stage 1 its own table only."""
        p = self.p
        self.main_window()
        p.click("Modelmenu", "Option28")

        def page(pic):
            f = pic.forms.get("Modelmenu")
            if not f or "Printer2" not in f.pages:
                return None
            texts = f.pages["Printer2"][2]
            if not any(RESULTS_TITLE in t for t in texts):
                return None
            headers = [t.strip() for t in texts if re.match(r"^\s*\d段目", t)]
            if current["stage"] == 1 and headers:
                return None
            if current["stage"] != 1 and not any(h.startswith(current["header"]) for h in headers):
                return None
            return texts
        texts = p.wait(f"the result values of {current['name']}", page)
        p.screenshot(f"{current['name']}-results")
        return texts

    def make_current(self, pond):
        """A pond click opens the per-pond menu; its Cancel leaves the pond the current one."""
        p = self.p
        self.main_window()
        p.click("Modelmenu", pond["label"])
        p.form("ZikeInKei")
        p.click("ZikeInKei", "Command4")
        self.main_window()

    def compare(self, label, ponds, want, current):
        texts = self.results_page(current)
        for pond in ponds:
            got = parse_results(texts, pond["header"] if current["stage"] != 1 else None)
            exp = want[pond["name"]]
            if got is None:
                self.check(f"{label}: {pond['name']} result table", False, "no table on the page: " + " | ".join(texts))
                continue
            for key in ("inflow", "outflow", "level", "storage"):
                ok = close(got[key], exp[key])
                self.check(f"{label}: {pond['name']} {key}", ok, f"shown {got[key]}, computed {exp[key]:.6g}")
            self.shown = getattr(self, "shown", {})
            self.shown[pond["name"]] = got

    # ---- edit one pond ----
    def chain_to_outlets(self, pond, start=None):
        """Opens the pond's chain from the network and goes on to its outlet screen; start acts on
        the start screen first."""
        p = self.p
        self.main_window()
        p.click("Modelmenu", pond["label"])
        p.form("ZikeInKei")
        p.click("ZikeInKei", "Command3")
        p.form("ZInput")
        if start:
            start()
        catchment, outlets = self.screens()
        for form, nxt in (("ZInput", "Sekkeishurui"), ("Sekkeishurui", catchment),
                          (catchment, "Kouujoken"), ("Kouujoken", outlets)):
            self.next_screen(form, nxt)

    def screens(self):
        """The catchment and outlet screens of the data: the guideline's once it is in use."""
        if getattr(self, "guideline", False):
            return "ModelinputUsui", "horyusisetuSinto"
        return "Modelinput", "horyusisetu"

    def edit_orifice(self, pond, width):
        p = self.p
        self.chain_to_outlets(pond)
        p.enter_cell("horyusisetu", "fa", 0, 4, width)
        p.screenshot(f"{pond['name']}-outlets-edited")
        self.next_screen("horyusisetu", "hfv")
        self.next_screen("hfv", "fileout")
        self.save_pond(pond)
        with open(self.pond_path(pond), encoding="cp932", errors="replace") as fh:
            saved = fh.read()
        row = f'1,{vb_number(pond["height"])},{vb_number(width)},{vb_number(C1)},{vb_number(C2)},"施設-1"'
        self.check("edit: the pond file holds the new orifice width", row in saved, f"no line {row}")
        self.leave_chain()
        pond["width"] = width

    # ---- the final pond's chain walked again ----
    def walk_chain(self, pond, river=None, guideline=None, river_level=None):
        """Walks the pond's whole chain with nothing typed and saves over its file. river True
        turns the data's river level on at the start screen (もぐりｵﾘﾌｨｽ公式; the pond's own
        river screen left as it comes, or given typed levels river_level), False turns it off,
        None leaves it. guideline True puts the infiltration guideline in use."""
        p = self.p

        def start():
            if guideline:
                p.click("ZInput", "Option6")   # 雨水浸透施設技術指針(案) 使用する
                self.guideline = True
            if river is True:
                p.click("ZInput", "Option1")   # 河川水位の影響 考慮する
                p.click("ZInput", "Option11")  # もぐりｵﾘﾌｨｽ公式
                p.screenshot(f"{pond['name']}-river-on")
            elif river is False:
                p.click("ZInput", "Option2")   # 考慮しない
        self.chain_to_outlets(pond, start)
        self.next_screen(self.screens()[1], "hfv")
        if river is True:
            self.next_screen("hfv", "kadojoken")
            if river_level is not None:
                p.click("kadojoken", "Option3")   # the river level acts on the pond
                p.click("kadojoken", "Option6")   # levels typed
                for step in range(1, 4):
                    p.enter_cell("kadojoken", "fb", step, 2, river_level)
            p.screenshot(f"{pond['name']}-river-screen")
            self.next_screen("kadojoken", "fileout")
        else:
            self.next_screen("hfv", "fileout")
        self.save_pond(pond)
        self.leave_chain()

    def make_circle(self, pond, diameter):
        """Facility 1 of the pond made a circular orifice of that diameter on the guideline's
        outlet screen, computed as a circle (円形断面で計算)."""
        p = self.p
        f = "horyusisetuSinto"
        self.chain_to_outlets(pond)
        rect, _ = p.cell(f, "fa", 3, 1)
        p.click_at(rect[0] + rect[2] // 2, rect[1] + rect[3] // 2)
        p.choose(f, "Combo2", 1)              # 円形オリフィス
        p.control(f, "Frame5")
        p.enter_field(f, "Text15", diameter)
        if not p.no_message():
            raise RoadFailure(f"the diameter {diameter}: {p.message().text()!r}")
        p.click(f, "Option32")                # 円形断面で計算
        p.screenshot(f"{pond['name']}-outlets-circle")
        self.next_screen(f, "hfv")
        self.next_screen("hfv", "fileout")
        self.save_pond(pond)
        self.leave_chain()

    def guideline_line(self, pond):
        """The line of the pond file that holds the infiltration guideline's use and the treatment
        of circular orifices."""
        with open(self.pond_path(pond), "rb") as fh:
            lines = fh.read().split(b"\r\n")
        return next((x for x in lines if re.match(rb"^[12],[12],0,0,\"", x)), None)

    def add_trench(self, pond):
        """Adds an infiltration trench (type 5) at the orifice's sill as the pond's second
        facility: 0.5 m wide and deep, 5 m long, porosity 0.4, unit infiltration 0.001."""
        p = self.p
        self.chain_to_outlets(pond)
        p.enter_field("horyusisetu", "Text3", 2)
        for col, value in ((3, 5), (4, 0.5), (5, 0.5), (6, 0.001), (8, 5), (9, 0.4)):
            p.enter_cell("horyusisetu", "fa", 1, col, value)
        p.screenshot(f"{pond['name']}-outlets-trench")
        self.next_screen("horyusisetu", "hfv")
        self.next_screen("hfv", "fileout")
        self.save_pond(pond)
        self.leave_chain()

    def figures(self, ponds, current):
        """The shown values of case 1 of every pond, as the page prints them."""
        texts = self.results_page(current)
        return {x["name"]: (parse_results(texts, x["header"]) or {}).get("shown") for x in ponds}

    def pond_files(self, ponds):
        out = {}
        for x in ponds:
            with open(self.pond_path(x), "rb") as fh:
                out[x["name"]] = fh.read()
        return out

    def same_as_before(self, label, ponds, before, files=None):
        now = self.figures(ponds, FINAL)
        for x in ponds:
            self.check(f"{label}: {x['name']} shows the same figures", now[x["name"]] == before[x["name"]],
                       f"now {now[x['name']]}, before {before[x['name']]}")
        if files is None:
            return
        saved = self.pond_files([FINAL])[FINAL["name"]]
        self.check(f"{label}: {FINAL['name']}'s file saved again holds the same bytes",
                   saved == files[FINAL["name"]], first_difference(saved, files[FINAL["name"]]))

    # ---- project file, exit, start again ----
    def save_project(self, path):
        p = self.p
        p.key("alt+f")
        p.key("a")
        self.dialog("名前を付けて保存", path)
        p.wait("the project file", lambda pic: any(os.path.getsize(os.path.join(os.path.dirname(path), n)) > 0
                                                  for n in same_names(path)))
        self.main_window()
        self.written_as_typed("the project file", path)

    def exit_program(self):
        p = self.p
        p.key("alt+f")
        p.key("x")
        return p.answer_until_exit("いいえ")

    def open_project(self, path):
        p = self.p
        p.key("alt+f")
        p.key("o")
        self.dialog("開く", path)
        self.main_window()
        p.control("Modelmenu", "Command1")

    def open_file(self, path):
        """ﾌｧｲﾙ → 開く; the data in memory given up (いいえ) when the program asks to save them."""
        p = self.p
        p.key("alt+f")
        p.key("o")
        while p.wait("the question to save or the dialog 開く", open_asked) == "box":
            p.answer("いいえ")
        self.dialog("開く", path)
        self.main_window()
        p.control("Modelmenu", "Command1")

    def read_on_pond_cell(self, label, path):
        """The pond cell's menu → ﾌｧｲﾙ入力 ﾒﾆｭｰへ, the file chosen; back on the window, which computes."""
        p = self.p
        self.main_window()
        p.click("Modelmenu", label)
        p.form("ZikeInKei")
        p.click("ZikeInKei", "Command1")
        p.fill_file_dialog(path)
        self.main_window()
        p.control("Modelmenu", "Command1", timeout=120)

    def refused_open(self, what, path):
        """ﾌｧｲﾙ → 開く → a file the program refuses: nothing is asked before the dialog, the refusal
        is the one box after it, and the main window comes back. Returns the refusal's text."""
        p = self.p
        p.key("alt+f")
        p.key("o")
        first = p.wait("the dialog 開く", open_asked)
        if first == "box":
            self.check(f"{what}: 開く asks nothing before its dialog", False, p.answer(None))
            p.wait("the dialog 開く", open_asked)
        self.dialog("開く", path)
        p.message(contains="データではありません")
        p.screenshot(f"refused-{os.path.basename(path)}")
        text = p.answer(None, contains="データではありません")
        self.check(f"{what}: the refusal is the only box", p.no_message(), p.on_screen())
        self.main_window()
        return text

    def refused_opens(self, project):
        """The computed network open: a text file and the final pond's file with one line removed,
        both refused, then 上書き保存. The window shows the network throughout, and the project file
        is written again with the bytes it had."""
        p = self.p
        memo = os.path.join(self.data, "memo.txt")
        with open(memo, "wb") as fh:
            fh.write("打合せのメモ\r\n計算のデータではない\r\n".encode("cp932"))
        with open(self.pond_path(FINAL), "rb") as fh:
            lines = fh.read().split(b"\r\n")
        damaged = os.path.join(self.data, "damaged.dat")
        with open(damaged, "wb") as fh:
            fh.write(b"\r\n".join(lines[:4] + lines[5:]))
        with open(project, "rb") as fh:
            kept = fh.read()
        before = self.figures(PONDS, FINAL)
        caption = p.control("Modelmenu", "Frame14", enabled=False).text
        self.check("the window names the project", PROJECT in caption, f"its caption is {caption!r}")
        for what, path in (("a text file", memo), ("a damaged pond file", damaged)):
            text = self.refused_open(what, path)
            self.check(f"{what} is refused", bool(text))
            self.same_as_before(f"{what} refused", PONDS, before)
            now = p.control("Modelmenu", "Frame14", enabled=False).text
            self.check(f"{what} refused: the window still names the project", now == caption,
                       f"its caption is {now!r}, was {caption!r}")
        written = os.stat(project).st_mtime_ns, os.stat(project).st_ino
        p.key("alt+f")
        p.key("s")
        p.wait("the project saved again",
               lambda pic: (os.stat(project).st_mtime_ns, os.stat(project).st_ino) != written)
        self.main_window()
        with open(project, "rb") as fh:
            again = fh.read()
        p.screenshot("refused-then-saved")
        print(f"  {PROJECT}: {len(kept)} bytes before the refusals, {len(again)} after 上書き保存", flush=True)
        self.check(f"上書き保存 after the refusals writes {PROJECT} as it was ({len(kept)} bytes)", again == kept,
                   f"{len(again)} bytes now; " + first_difference(again, kept))
        self.same_as_before("saved after the refusals", PONDS, before)

    # ---- the design report as PDF ----
    def report_pdf(self, path, every_pond=False):
        """The final pond current (as after the reopening), then ﾌｧｲﾙ → 印刷内容指定 → 設定了 → ﾌﾟﾚﾋﾞｭｰ → the preview
        window → PDF出力; returns the PDF's text. every_pond chooses every pond of the network."""
        p = self.p
        self.main_window()
        p.key("alt+f")
        p.key("p")
        p.form("ZprintOut")
        if every_pond:
            p.click("ZprintOut", "Command5")   # every pond
        p.screenshot("print-content")
        p.click("ZprintOut", "Command21")   # 設定了
        pic = p.settled()
        zp = pic.forms.get("ZprintOut")
        if not zp or not zp.controls["Command7"].visible:
            self.check("report: 設定了 offers ﾌﾟﾚﾋﾞｭｰ", False, f"forms now {list(pic.forms)}")
            return None
        p.click("ZprintOut", "Command7")   # ﾌﾟﾚﾋﾞｭｰ
        try:
            p.form("KPrinter", timeout=60)
        except RoadFailure as e:
            self.check("report: ﾌﾟﾚﾋﾞｭｰ opens the preview window", False, str(e))
            return None
        p.wait("the report's pages", lambda pic: pic.forms["KPrinter"].pages.get("Printer1", (0, 0))[1] > 1
               if "KPrinter" in pic.forms else None, 60)
        p.screenshot("preview")
        p.click("KPrinter", "Command1")    # PDF出力
        self.dialog("名前を付けて保存", path)
        p.wait_file(path, "the PDF file", 60, least=1000)
        p.screenshot("pdf-saved")
        text = roadlib.pdf_text(path)
        if every_pond:
            self.print_span(text)
        p.click("KPrinter", "Cancel")      # 中止 closes the preview
        self.main_window()
        return text

    def print_span(self, text):
        """The side panel's 調節結果印刷時間 on the preview of every pond: 計算 is the final pond's own
        end (the pond current), not the end of the stage-1 pond printed last; a span of 300 cuts the
        report, and the field emptied gives every pond its own end again (the fresh page count)."""
        p = self.p
        ends = [int(x.replace(",", "")) for x in re.findall(r"池空迄\s*([\d,]+)\s*分", text or "")]
        kp = p.settled().forms["KPrinter"]
        shown, given = kp.controls["Label7"].text.strip(), kp.controls["Text6"].text.strip()
        fresh = kp.pages.get("Printer1", (0, 0))[1]
        self.check("print span: the report prints each pond's end", len(ends) >= 3, f"ends {ends}")
        if len(ends) < 3:
            return
        self.check("print span: 計算 and 指定 show the final pond's own end", shown == given == str(max(ends)),
                   f"計算 {shown!r}, 指定 {given!r}, the ponds' ends {ends}")
        def redisplayed(span, what, built):
            """Types the span, 再表示, and the page count once the report is built again (None when
            the span is refused)."""
            p.enter_field("KPrinter", "Text6", span)
            if not self.check(f"print span: {span!r} is taken", p.no_message(), "a message came up"):
                p.answer()
                return None
            p.click("KPrinter", "Command3")   # 再表示

            def pages(pic):
                n = pic.forms["KPrinter"].pages.get("Printer1", (0, 0))[1]
                return n if built(n) else None
            return p.wait(what, pages, 120)

        cut = redisplayed("300", "the report cut at 300 minutes", lambda n: 0 < n < fresh)
        if cut is None:
            return
        p.screenshot("print-span-300")
        again = redisplayed("", "the report to each pond's end", lambda n: n >= fresh)
        if again is None:
            return
        kp = p.settled().forms["KPrinter"]
        self.check("print span: emptied, every pond prints to its own end again", again == fresh,
                   f"{again} pages, {fresh} fresh, {cut} cut at 300")
        self.check("print span: the field shows the final pond's end again",
                   kp.controls["Text6"].text.strip() == str(max(ends)), kp.controls["Text6"].text)
        p.screenshot("print-span-emptied")

    def check_report(self, text, final):
        self.check("report: the PDF has text", bool(text and text.strip()))
        if not text:
            return
        flat = text.replace(" ", "")
        shown = self.shown[final["name"]]
        for key in ("inflow", "outflow", "level", "storage"):
            v = shown["shown"][key]
            self.check(f"report: holds the final pond's {key} {v} shown on the main window", v in flat)
        body = text[text.index("\f") + 1:] if "\f" in text else text
        flat_body = body.replace(" ", "")
        for title in REPORT_TITLES:
            self.check(f"report: holds the chapter {title}", title.replace(" ", "") in flat_body)
        for heading, problem in empty_chapters(body):
            self.check(f"report: chapter {heading!r} has its table", False, problem)
        upstream = [i for i, line in enumerate(body.splitlines()) if "上流池からの流入量(Qoki" in line]
        self.check("report: the chapter 上流池からの流入量 is there", bool(upstream))


def empty_chapters(text):
    """Numbered chapter headings ("4. 上流池からの流入量...") followed by no table: the next chapter
    heading or the end comes before three lines with numbers of the table's kind (decimals), or
    before the one case row of a pond's peak table."""
    bad = []
    lines = text.splitlines()
    head = re.compile(r"^\s{0,6}\d+\s*\.\s*[^\d\s]")
    rows = re.compile(r"\d\.\d+.*\d\.\d+")
    for i, line in enumerate(lines):
        if not head.match(line):
            continue
        count = 0
        for nxt in lines[i + 1:i + 80]:
            if head.match(nxt):
                break
            if rows.search(nxt):
                count += 1
        # the peak table of one pond of stage 1 has its one case row; the other tables many
        least = 1 if "各項目最大値" in line else 3
        if count < least:
            bad.append((line.strip(), f"{count} table rows before the next chapter"))
    return bad


def routing_chapter(text, header):
    """The text of the routing chapter (洪水調節計算結果) of the pond with that header, up to the
    next numbered chapter."""
    lines = text.splitlines()
    head = re.compile(r"^\s{0,6}\d+\s*\.\s*[^\d\s]")
    for i, line in enumerate(lines):
        flat = line.replace(" ", "")
        if "洪水調節計算結果" in flat and header in flat and head.match(line):
            out = []
            for nxt in lines[i + 1:]:
                if head.match(nxt):
                    break
                out.append(nxt)
            return "\n".join(out)
    return ""


def routed_rows(chapter):
    """Rows of a routing chapter with a value other than 0 beside the inflow (outflow, level,
    area or storage)."""
    count = 0
    for line in chapter.splitlines():
        nums = [float(x.replace(",", "")) for x in re.findall(r"-?[\d,]*\d\.\d+", line)]
        if len(nums) >= 4 and any(v != 0 for v in nums[1:]):
            count += 1
    return count


def same_names(path):
    """The names in the file's folder that differ from its own at most in case, sorted."""
    folder, name = os.path.split(path)
    return sorted(n for n in os.listdir(folder) if n.lower() == name.lower())


def open_asked(pic):
    """What ﾌｧｲﾙ → 開く shows first: a question ("box") or its dialog ("dialog")."""
    if any(w.buttons and not w.edits for w in pic.windows):
        return "box"
    return "dialog" if any(w.edits and w.active and w.title == "開く" for w in pic.windows) else None


def first_difference(a, b):
    """The first line in which two files differ, for a failure's detail."""
    la, lb = a.split(b"\r\n"), b.split(b"\r\n")
    for i, (x, y) in enumerate(zip(la, lb)):
        if x != y:
            return f"line {i + 1}: {x.decode('cp932', 'replace')!r} was {y.decode('cp932', 'replace')!r}"
    return f"{len(la)} lines, were {len(lb)}"


def vb_number(x):
    """A number as the data files write it: ".3" for 0.3, "2" for 2.0."""
    t = f"{x:g}"
    return t[1:] if t.startswith("0.") else t


def close(a, b):
    if b == 0:
        return abs(a) < 1e-9
    return abs(a - b) <= TOLERANCE * abs(b)


NUM = re.compile(r"^-?[\d,]+\.\d+$")


def parse_results(texts, header):
    """The values of case 1 of one pond: inflow, outflow, level, area, storage after "No 1" (after
    the pond's own header when the page lists several ponds)."""
    start = 0 if header is None else next((i for i, t in enumerate(texts) if t.strip().startswith(header)), None)
    if start is None:
        return None
    for i in range(start + 1, len(texts)):
        if i > start + 1 and re.match(r"^\s*\d段目", texts[i]):
            return None
        if texts[i].strip() == "No 1":
            raw = [t.strip() for t in texts[i + 1:i + 8] if NUM.match(t.strip())]
            if len(raw) >= 5:
                nums = [float(t.replace(",", "")) for t in raw]
                return dict(inflow=nums[0], outflow=nums[1], level=nums[2], area=nums[3], storage=nums[4],
                            shown=dict(zip(("inflow", "outflow", "level", "area", "storage"), raw)))
    return None


def road(binary, work):
    t0 = time.monotonic()
    r = Road(binary, work)
    p = r.p
    try:
        r.start()
        r.data = os.path.join(p.data_folder, "DATA")
        r.special_defaults()
        r.new_network()
        r.phase("network set")
        for pond in PONDS:
            r.enter_pond(pond)
        r.phase("ponds entered")
        want = expected(PONDS)
        r.compare("first results", PONDS, want, FINAL)

        name, width = EDITED
        edited = next(x for x in PONDS if x["name"] == name)
        r.phase("first results read")
        r.edit_orifice(edited, width)
        want2 = expected(PONDS)
        r.compare("after the edit", [edited], want2, edited)
        r.make_current(FINAL)
        r.compare("after the edit, the final pond chosen", PONDS, want2, FINAL)

        project = os.path.join(r.data, PROJECT)
        r.phase("edited results read")
        saved = r.figures(PONDS, FINAL)
        r.save_project(project)
        rc = r.exit_program()
        r.check("終了 ends the program with 0", rc == 0, f"exit code {rc}")
        p.start()
        p.choose_mode()
        r.open_project(project)
        r.compare("reopened", PONDS, want2, FINAL)
        r.same_as_before(f"reopened by the name typed, {PROJECT}", PONDS, saved)

        r.phase("reopened results read")
        r.refused_opens(project)
        r.phase("refused files read")
        # The final pond's chain walked with nothing changed, twice, and with the data's river
        # turned on and off again: every pond shows what it showed, and the second walk saves the
        # bytes the first saved. (The first walk saves the tank kind a reading gives a new pond, 1
        # for 0; the river screen fills the conduit's defaults: neither changes a figure.)
        before = r.figures(PONDS, FINAL)
        r.walk_chain(FINAL)
        r.same_as_before("the chain walked once", PONDS, before)
        files = r.pond_files([FINAL])
        r.walk_chain(FINAL)
        r.same_as_before("the chain walked twice", PONDS, before, files)
        r.walk_chain(FINAL, river=True)
        r.walk_chain(FINAL, river=False)
        r.same_as_before("the river turned on and off", PONDS, before)

        r.phase("chain walks read")
        # A stage-1 pond with more facilities than the final pond routed last: its routing rows
        # in the report are its own (the level it reaches stands in them), not zeros.
        trench = PONDS[1]
        r.add_trench(trench)
        r.make_current(FINAL)
        after = r.figures(PONDS, FINAL)
        r.check("the trench pond's figures are on the page", after[trench["name"]] is not None)
        r.shown[FINAL["name"]]["shown"] = after[FINAL["name"]]
        pdf = os.path.join(r.data, "report.pdf")
        text = r.report_pdf(pdf, every_pond=True)
        if os.environ.get("TARVO_SCREENSHOT_DIR") and os.path.exists(pdf):
            shutil.copy(pdf, os.path.join(os.environ["TARVO_SCREENSHOT_DIR"], "road_tarvo1_network-report.pdf"))
        r.check_report(text, FINAL)
        if text:
            rows = routed_rows(routing_chapter(text, trench["header"]))
            r.check(f"report: {trench['name']}'s routing rows show outflow, level and storage", rows >= 3,
                    f"{rows} rows with a value beside the inflow")
        # Straight after the preview (中止), the final pond's own file read into its cell on the cell's
        # menu (ﾌｧｲﾙ入力): the window computes the network, every pond shows what it showed.
        r.read_on_pond_cell(FINAL["label"], r.pond_path(FINAL))
        r.same_as_before("a preview, then the final pond's file read into its cell", PONDS, after)

        r.phase("report read")
        # The guideline in use and a stage-1 pond with a circular orifice computed as a circle,
        # no river of its own: the final pond's river turned on (もぐりｵﾘﾌｨｽ公式, a typed level),
        # its chain walked twice, the river turned off. The circle stays a circle: the stage-1
        # pond shows the same figures each time, and the circle setting saved does not change.
        r.walk_chain(FINAL, guideline=True)
        circle = PONDS[0]
        r.make_circle(circle, 0.21)
        r.make_current(FINAL)
        base = r.figures(PONDS, FINAL)
        r.check("the circle: the pond's figures are on the page", base[circle["name"]] is not None)
        r.check("the circle: the pond's figures are the circle's, not the square's before",
                base[circle["name"]] != before[circle["name"]], f"now {base[circle['name']]}")
        line = r.guideline_line(circle)
        r.check("the circle: its pond file says 円形断面で計算", line is not None and line.startswith(b"2,2,"),
                f"the line is {line!r}")
        r.walk_chain(FINAL, river=True, river_level=0.1)
        on = r.figures(PONDS, FINAL)
        r.walk_chain(FINAL, river=True)
        again = r.figures(PONDS, FINAL)
        r.check(f"the river on: {circle['name']} shows the circle's figures", on[circle["name"]] == base[circle["name"]],
                f"now {on[circle['name']]}, before {base[circle['name']]}")
        r.check(f"the river on, walked again: every pond shows the same figures", again == on,
                f"now {again}, before {on}")
        final_line = r.guideline_line(FINAL)
        r.check("the river on: the final pond's file keeps 円形断面で計算",
                final_line is not None and final_line.startswith(b"2,2,"), f"the line is {final_line!r}")
        r.walk_chain(FINAL, river=False)
        r.same_as_before("the river turned off after the circle", PONDS, base)
        final_line = r.guideline_line(FINAL)
        r.check("the river off: the final pond's file keeps 円形断面で計算",
                final_line is not None and final_line.startswith(b"2,2,"), f"the line is {final_line!r}")

        r.phase("circle read")
        # A pond file of the Windows program older than the criteria line, opened alone, then read on
        # the pond cell's menu after a file with criteria of its own (an inflow formula, the river,
        # the Fuji criterion, the peak cut and the storage method) was opened: the same figures.
        old, other = (os.path.join(r.data, n) for n in ("body_300.dat", "body_602.dat"))
        for path in (old, other):
            shutil.copy(os.path.join(FIXTURES, os.path.basename(path)), path)
        alone = dict(name="body_300", stage=1)
        r.open_file(old)
        first = parse_results(r.results_page(alone), None)
        r.check("body_300 opened alone: its figures are on the page", first is not None)
        r.open_file(other)
        r.read_on_pond_cell("Label1[4]", old)
        read = parse_results(r.results_page(alone), None)
        r.check("body_300 read on the pond cell after body_602: the figures it gives opened alone",
                first is not None and read is not None and read["shown"] == first["shown"],
                f"read {read and read['shown']}, alone {first and first['shown']}")
        r.phase("pond file read")
    finally:
        p.kill()
        print(f"run time {time.monotonic() - t0:.0f} s")
    r.verdict()


if __name__ == "__main__":
    sys.exit(roadlib.main(road))
