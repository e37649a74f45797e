#!/usr/bin/env python3
"""TARVO1, the automatic design of a pond typed in by a new user: a network of one pond goes
through the whole input chain, then each option of the main window's automatic-design panel is
chosen with the mouse and started: the smallest lowest orifice, the smallest pond and the result of
a given lowest orifice. After each run the size (or the change rate of the pond) and the largest
discharge, the highest level and the storage shown on the main window are checked against the
road's own level-pool routing and search, the design report is saved as PDF and checked to hold the
same figures, and なし(解除) brings the entered pond's results back."""
import os
import re
import sys
import time

sys.dont_write_bytecode = True   # the road's own modules are imported from the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import roadlib  # noqa: E402
import road_tarvo1_network as net  # noqa: E402
import tarvo1_expected as expect  # noqa: E402
from roadlib import RoadFailure  # noqa: E402

DT = 10
HWL = 1.285          # the spillway crest: between the peaks of the 0.21 m and 0.22 m openings
QC = 0.3             # allowable discharge (m3/s)
GIVEN = (0.25, 0.2)  # the section typed for the given-section option: width, height
POND = dict(name="AUTO", label="Label1[4]", stage=1, header="1段目①", travel=0, final=True,
            area=3.6, coef=0.9, qc=QC, pond_area=1000, width=0.3, height=0.3, spill_sill=HWL, spill_width=2.0)
NOT_FOUND = "条件を満たす値が見つかりません"


class Routine:
    """The road's own routing of the pond (tarvo1_expected) and the searches on it."""

    def __init__(self, pond):
        rain = expect.hyetograph(net.RAIN["a"], net.RAIN["b"], net.RAIN["n"], net.RAIN["m"], net.RAIN["hours"],
                                 net.ARRIVAL, 2)
        q = expect.runoff(pond["area"], pond["coef"], net.ARRIVAL, DT, rain, net.ARRIVAL)
        q = list(q) + [0.0] * (1443 - len(q))
        self.inflow = [expect.floor_round(x, 10000) for x in q]
        self.pond = pond

    def route(self, width, height, area_factor=1.0):
        p = self.pond
        area = expect.floor_round(area_factor * p["pond_area"], 1000)
        pond = expect.Pond(area, net.TOP, width, height, net.C1, net.C2, p["spill_sill"], p["spill_width"], net.C2)
        qmax, hmax, vmax, _ = expect.route(pond, self.inflow, DT, net.RAIN["hours"] * 60, 1441)
        return dict(outflow=qmax, level=hmax, storage=vmax)

    @staticmethod
    def meets(r):
        return r["outflow"] <= QC and r["level"] <= HWL

    def smallest_orifice(self):
        """0.10 m upwards in 0.01 m, square: the first size under the HWL and the allowable discharge."""
        for n in range(10, 101):
            s = n / 100
            r = self.route(s, s)
            if self.meets(r):
                return s, r, self.route(s - 0.01, s - 0.01)
        return None, None, None

    def smallest_pond(self, w=None, h=None):
        """The crossing of the shrinking pond, digit by digit (1 %, 0.1 %, 0.01 %), each digit going
        back to the last rate that still met the conditions; with the entered orifice unless
        another is given."""
        w, h = w or self.pond["width"], h or self.pond["height"]
        rate = 0.0
        for step in (1.0, 0.1, 0.01):
            for _ in range(100 if step == 1.0 else 10):
                nxt = round(rate - step, 2)
                if not self.meets(self.route(w, h, 1 + nxt / 100)):
                    break
                rate = nxt
        return rate, self.route(w, h, 1 + rate / 100)


class Road(net.Road):
    def panel(self, name):
        """A control of the automatic-design panel, on whichever window shows it."""
        def find(pic):
            for key, f in pic.forms.items():
                if key.startswith("Modelmenu") and name in f.controls and f.controls[name].visible:
                    return key
            return None
        return self.p.wait(f"the panel's {name}", find, 30)

    def click_panel(self, name):
        self.p.click(self.panel(name), name)

    def caption(self, name):
        form = self.panel(name)
        return self.p.picture().forms[form].controls[name].text.strip()

    def new_network(self):
        p = self.p
        p.key("alt+f")
        p.key("n")
        combo = p.control("Modelmenu", "Combo2")
        if combo.text.strip() != "1":
            p.choose("Modelmenu", "Combo2", 0)
        p.wait("one stage", lambda pic: not pic.forms["Modelmenu"].controls.get("Label2[4]") or
               not pic.forms["Modelmenu"].controls["Label2[4]"].visible)
        p.screenshot("network-set")
        p.click("Modelmenu", "Command27")
        p.control("Modelmenu", "Command1")

    def run_option(self, option, tag, before=None, shown=None):
        """Chooses the option with the mouse, sets what it needs, starts it and waits until the
        result frame shows the run's figures (and `shown`, a caption of the run, in Label47)."""
        p = self.p
        self.main_window()
        self.click_panel(option)
        if before:
            before()
        self.click_panel("Command2")

        def done(pic):
            box = next((w for w in pic.windows if w.buttons), None)
            if box:
                p.screenshot(f"{tag}-message")
                raise RoadFailure(f"{tag}: the run said {box.text()!r}")
            form = next((k for k, f in pic.forms.items() if k.startswith("Modelmenu") and "Label34" in f.controls
                         and f.controls["Label34"].visible and f.controls["Label34"].text.strip()), None)
            return form and not pic.forms[form].controls["Label37"].visible and \
                (shown is None or shown in pic.forms[form].controls["Label47"].text)
        p.wait(f"{tag}: the result", done, 120)
        p.screenshot(f"{tag}-result")
        got = {n: self.caption(n) for n in ("Label47", "Label49", "Label34", "Label39")}
        print(f"{tag}: shown {got}", flush=True)
        # the main window's result values page is the routing of what was found
        page = net.parse_results(self.results_page(POND), None)
        # the page prints levels with the decimals chosen for printed results
        level = page["shown"]["level"] if page else ""
        places = len(level.split(".")[1]) if "." in level else 0
        self.level_places = places
        self.check(f"{tag}: the result values page shows the run's figures", page is not None and
                   page["shown"]["outflow"] == got["Label49"] and
                   level == f"{float(got['Label34']):.{places}f}" and
                   page["shown"]["storage"] == got["Label39"], f"page {page and page['shown']}, panel {got}")
        return got

    def check_figures(self, tag, got, want):
        for key, label, places in (("outflow", "Label49", 4), ("level", "Label34", 3), ("storage", "Label39", 2)):
            try:
                shown = float(got[label].replace(",", ""))
            except ValueError:
                self.check(f"{tag}: {key} shown", False, f"{label} shows {got[label]!r}")
                continue
            tol = max(0.5 * 10 ** -places * 1.01, abs(want[key]) * 1e-4)
            self.check(f"{tag}: {key} {shown} against the routine's {want[key]:.6g}", abs(shown - want[key]) <= tol)

    def report(self, tag, got, want_texts):
        text = self.report_pdf(os.path.join(self.data, f"{tag}.pdf"))
        self.check(f"{tag} report: the PDF has text", bool(text and text.strip()))
        if not text:
            return
        flat = text.replace(" ", "")
        for label in ("Label49", "Label34", "Label39"):
            v = got[label]
            # the report prints levels with the decimals chosen for printed results, as the
            # result values page does
            if label == "Label34" and getattr(self, "level_places", 0):
                v = f"{float(v):.{self.level_places}f}"
            self.check(f"{tag} report: holds {v} shown on the main window", v in flat)
        for want in want_texts:
            self.check(f"{tag} report: holds {want}", want.replace(" ", "") in flat)

    def cancel(self, tag, entered):
        """なし(解除): the entered pond's results again."""
        p = self.p
        self.main_window()
        self.click_panel("Option2")
        p.wait("the cancel's recalculation", lambda pic: not any(w.buttons for w in pic.windows) and
               not pic.forms["Modelmenu"].controls.get("Frame5", roadlib.Control("", "", (0, 0, 0, 0), 1, 0, "", {})).visible,
               30)
        texts = self.results_page(POND)
        got = net.parse_results(texts, None)
        self.check(f"{tag}: なし(解除) shows the entered pond again", got is not None and
                   abs(got["level"] - entered["level"]) <= 0.0015 and abs(got["outflow"] - entered["outflow"]) <= 0.00015,
                   f"page {got}, entered {entered}")


def road(binary, work):
    t0 = time.monotonic()
    r = Road(binary, work)
    p = r.p
    mine = Routine(POND)
    try:
        r.start()
        r.data = os.path.join(p.data_folder, "DATA")
        r.special_defaults()
        r.new_network()
        r.enter_pond(POND)
        r.phase("pond entered")
        entered = mine.route(POND["width"], POND["height"])

        # 最小最下段オリフィス断面, both conditions, 1 : 1
        size, want, below = mine.smallest_orifice()
        r.check("the routine finds a size", size is not None)

        def orifice_settings():
            r.click_panel("Command9")
            r.click_panel("Option6")
            r.click_panel("Command10")
            p.enter_field(r.panel("Text4"), "Text4", 1)
            p.enter_field(r.panel("Text5"), "Text5", 1)
        got = r.run_option("Option3", "orifice", orifice_settings)
        r.check(f"orifice: the next smaller size {size - 0.01:.2f} fails", not mine.meets(below), str(below))
        r.check(f"orifice: □{size:.3f}×{size:.3f} shown", got["Label47"].startswith(f"□{size:.3f}×{size:.3f}"),
                got["Label47"])
        r.check("orifice: no 'not found'", NOT_FOUND not in got["Label47"])
        r.check_figures("orifice", got, want)
        r.report("orifice", got, [f"□ {size:.3f}×{size:.3f}"])

        # 最小池容量 right after it, without なし: the search works with the orifice just found,
        # and the result frame says so
        rate, want = mine.smallest_pond(size, size)
        got = r.run_option("Option4", "pond-after-orifice", shown="%")
        used = r.caption("Label44")
        r.check("pond after the orifice: the frame names the orifice it used",
                used == f"使用ｵﾘﾌｨｽ□{size:.3f}×{size:.3f}(m)(自動計算)", used)
        m = re.search(r"(-?\d+\.\d+)%", got["Label47"])
        r.check(f"pond after the orifice: the change rate {rate:.2f}% with that orifice",
                m is not None and abs(float(m.group(1)) - rate) <= 0.011, got["Label47"])
        r.check_figures("pond after the orifice", got, want)
        r.cancel("orifice", entered)

        # 最小池容量: the pond shrinks until the HWL is reached
        rate, want = mine.smallest_pond()
        got = r.run_option("Option4", "pond")
        used = r.caption("Label44")
        r.check("pond: the frame names the entered orifice", used == f"使用ｵﾘﾌｨｽ□{POND['width']:.3f}×{POND['height']:.3f}(m)",
                used)
        m = re.search(r"(-?\d+\.\d+)%", got["Label47"])
        r.check(f"pond: the change rate {rate:.2f}% shown", m is not None and abs(float(m.group(1)) - rate) <= 0.011,
                got["Label47"])
        r.check_figures("pond", got, want)
        area = expect.floor_round((1 + rate / 100) * POND["pond_area"], 1000)
        r.report("pond", got, [f"{area:,.2f}"])   # the shrunk water area in the results table
        r.cancel("pond", entered)

        # 任意最下段オリフィス断面の結果 with the section typed on the panel
        def given_section():
            p.enter_field(r.panel("Text6"), "Text6", GIVEN[0])
            p.enter_field(r.panel("Text7"), "Text7", GIVEN[1])
        want = mine.route(*GIVEN)
        got = r.run_option("Option5", "given", given_section)
        r.check("given: the section shown", got["Label47"].startswith(f"□{GIVEN[0]:.3f}×{GIVEN[1]:.3f}"), got["Label47"])
        r.check_figures("given", got, want)
        r.report("given", got, [f"□ {GIVEN[0]:.3f}×{GIVEN[1]:.3f}"])
        r.cancel("given", entered)
    finally:
        p.kill()
        print(f"run time {time.monotonic() - t0:.0f} s")
    r.verdict()


if __name__ == "__main__":
    sys.exit(roadlib.main(road))
