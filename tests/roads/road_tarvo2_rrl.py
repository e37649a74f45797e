#!/usr/bin/env python3
"""TARVO2, one lateral-overflow pond whose river takes its catchment's runoff by the modified RRL
method, typed by a new user through the whole chain: the method on the start screen, the design
kind, the RRL catchment block, the channel inflow from the rainfall, the rainfall, the RRL
conditions (K, N, S1max, the surface-storage points and the isochrone bands), the side weir, the
channel, the outlets, the level-area table and the save; bands short of the block are refused at
the conditions screen's 次画面 on the way. The main window computes the pond.

The road computes the river's inflow itself (road_rrl.py's routine: the design hyetograph, the
block's effective rain, the bands and the storage correction on the table it derives from K, N,
S1max and the S2 points) and routes it past the side weir with its own routing
(tarvo2_expected.py). Checked against them: Qimax of the values page and of the effect diagram,
the river's inflow at every row of the report's routing table, the table's inflow volume against
the effective rain over the block (computed apart from the series), the table reaching past the
inflow's last step, and Σqmax, Hmax and Vmax of the values page and the PDF; then Δt 10 typed on
the main window, whose figures change at once to the road's own at that step; then the pond's chain
walked at Δt 10 with nothing typed: the conditions screen shows the six bands of 5 min as entered
(it once showed three of 10 min holding the first three areas and refused their sum at 次画面), the
save keeps them, and the figures stay the road's own at Δt 10.

The checks are collected as on the TARVO2 road (road_tarvo2_lateral.py, whose way of typing the
side weir and what follows it this road takes); the road fails when any check failed.
"""
import os
import re
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import roadlib  # noqa: E402
import road_rrl as rrl  # noqa: E402
import road_tarvo2_lateral as lateral  # noqa: E402
import tarvo2_expected as expected  # noqa: E402

TITLE = "修正RRL横越流"
ARRIVAL, STEP = 30, 5
# class, land use, total, impervious, its direct, its depression, DI, pervious, its direct, fc,
# its depression, Dp, fc: a lateral pond's blocks are direct-runoff blocks (class 2), whose parts
# are their direct-runoff areas; the pervious part loses its infiltration
BLOCK = [2, "市街地", 80, 48, 48, 0, 0, 32, 32, 10, 0, 0, 0]
BAND_AREAS = [8.0, 16.0, 24.0, 16.0, 12.0, 4.0]
K, N, S1MAX = 0.8, 0.6, 10.0
S2_POINTS = [(10.0, 1.0), (20.0, 2.5), (40.0, 4.0)]
RAIN = dict(a=6000, b=30, n=1, m=1, hours=2)   # r = 6000 / (t + 30) mm/h, central storm
CREST = 10.5


def own_inflow(step=STEP):
    """The river's inflow at 0, Δt, 2Δt, ... (m3/s, to the series' 0.0001) and the effective rain's
    volume (m3) summed over the block's parts. At a step of whole bands the bands are summed."""
    table = rrl.storage_table(K, N, S1MAX, S2_POINTS)
    per = step // STEP
    bands = [sum(BAND_AREAS[i:i + per]) for i in range(0, len(BAND_AREAS), per)]
    series = rrl.rrl_series(table, step, ARRIVAL, block=BLOCK, bands=bands, hours=RAIN["hours"],
                            formula=(RAIN["a"], RAIN["b"]), points=300 * STEP // step)
    volume = sum(rrl.effective_rain(BLOCK, step, ARRIVAL, RAIN["hours"], (RAIN["a"], RAIN["b"]))) * 10
    return [expected.round_scale(q) for q in series], volume


class Road(lateral.Road):
    def __init__(self, binary, work):
        super().__init__(binary, work)
        self.pond_file = os.path.join(self.p.data_folder, "DATA", "r2rrl.dat")

    def fields(self, form, values):
        for name, v in values:
            self.p.enter_field(form, name, v)
            box = next((w for w in self.p.settled().windows if w.buttons), None)
            if box is not None:
                raise roadlib.RoadFailure(f"{form}.{name} = {v}: {box.text()!r}")

    def enter(self, case):
        p = self.p
        p.click("Modelmenu", "Label1[4]")
        p.form("FileDialog")
        p.click("FileDialog", "Text4")
        self.type_checked("FileDialog", "Text4", TITLE)
        p.click("FileDialog", "Option9")        # 修正RRL法
        p.screenshot("start-screen-rrl")
        self.next_screen("FileDialog", "Command21", "Sekkeishurui")
        p.click("Sekkeishurui", "Command3[11]")
        self.next_screen("Sekkeishurui", "Command21", "RRLryuiki")

        f = "RRLryuiki"
        for col, v in enumerate(BLOCK, start=1):
            if v == 0:
                continue          # the depression parts a direct block does not have
            self.cell(f, "fa", 0, col, v)
            box = next((w for w in p.settled().windows if w.buttons), None)
            if box is not None:
                raise roadlib.RoadFailure(f"block column {col}: {box.text()!r}")
        self.fields(f, (("Text3", ARRIVAL),))
        p.click(f, "Option3")                   # the step typed here
        self.fields(f, (("Text4", STEP),))
        p.wait("the step beside 現在の設定値", lambda pic: rrl.numbers(
            pic.forms[f].controls["Label50"].text.strip()) == [float(STEP)], 5)
        p.screenshot("rrl-catchment")
        self.next_screen(f, "Command21", "Tarvo2Iryuryo")

        p.click("Tarvo2Iryuryo", "Option1")     # the channel inflow from the catchment's rainfall
        p.screenshot("channel-inflow-rain")
        self.next_screen("Tarvo2Iryuryo", "Command21", "Kouujoken")
        self.type_rain(RAIN)
        self.next_screen("Kouujoken", "Command21", "RRLsyusei")

        f = "RRLsyusei"
        times = [p.cell(f, "fb", r, 1)[1].strip() for r in range(1, 7)]
        self.check(times == [str(STEP * r) for r in range(1, 7)] and not p.cell(f, "fb", 7, 1)[1].strip(),
                   "the conditions screen gives the bands of t and Δt", f"the bands' times show {times}")
        for r, (q, s2) in enumerate(S2_POINTS, start=1):
            self.cell(f, "fa", r, 1, q)
            self.cell(f, "fa", r, 2, s2)
        for r, a in enumerate(BAND_AREAS, start=1):
            self.cell(f, "fb", r, 2, a)
        self.fields(f, (("Text1", K), ("Text2", N), ("Text3", S1MAX)))
        p.click(f, "Command7")
        # the last band left out: bands short of the block give no runoff and are refused here
        self.cell(f, "fb", 6, 2, 0)
        p.click(f, "Command21")
        box = p.answer(timeout=10)
        p.form(f)
        self.check("等到達時間帯面積の合計" in box, "bands short of the block are refused at 次画面",
                   f"the box says {box!r}")
        self.cell(f, "fb", 6, 2, BAND_AREAS[5])
        p.screenshot("rrl-conditions")
        self.next_screen(f, "Command21", "Tarvo2Isekijoken")
        self.enter_weir_to_save(case, first=True, check_slips=False)

    def walk_at_step(self, case, step):
        """The pond's chain walked with nothing typed at the main window's step: the bands as
        entered on the conditions screen, taken by its 次画面 and kept by the save."""
        p = self.p
        p.click("Modelmenu", "Label1[4]")
        p.form("FileDialog")
        for form, nxt in (("FileDialog", "Sekkeishurui"), ("Sekkeishurui", "RRLryuiki"),
                          ("RRLryuiki", "Tarvo2Iryuryo"), ("Tarvo2Iryuryo", "Kouujoken"), ("Kouujoken", "RRLsyusei")):
            self.next_screen(form, "Command21", nxt)
        f = "RRLsyusei"
        times = [p.cell(f, "fb", r, 1)[1].strip() for r in range(1, 8)]
        areas = [rrl.numbers(p.cell(f, "fb", r, 2)[1]) for r in range(1, 7)]
        p.screenshot(f"rrl-conditions-dt{step}")
        self.check(times == [str(STEP * r) for r in range(1, 7)] + [""] and areas == [[a] for a in BAND_AREAS],
                   f"at Δt {step} the conditions screen shows the bands as entered",
                   f"the bands show {times} with {areas}")
        self.next_screen(f, "Command21", "Tarvo2Isekijoken")
        self.enter_weir_to_save(case, first=False, check_slips=False)
        try:
            _, _, bands = rrl.saved_rrl(self.pond_file, K, N, S1MAX)
        except roadlib.RoadFailure as e:
            bands = str(e)
        want = [(float(STEP * i), a) for i, a in enumerate(BAND_AREAS, start=1)]
        self.check(isinstance(bands, list) and [(round(a, 3), round(b, 3)) for a, b in bands] == want,
                   f"the pond saved at Δt {step} keeps the bands as entered", f"saved {bands}")

    def saved_constants(self):
        """K, N and S1max as the save wrote them: the record the TARVO1 road reads too."""
        try:
            rrl.saved_rrl(self.pond_file, K, N, S1MAX)
            return True
        except roadlib.RoadFailure:
            return False

    def run(self):
        p = self.p
        series, volume = own_inflow()
        peak = max(series)
        last = max(i for i, q in enumerate(series) if q > 0)
        case = expected.Case(step_min=STEP, arrival_min=ARRIVAL, crest=CREST)
        want = expected.route(case, series=series)
        print(f"the road's own: Qimax {peak:.4f} at {series.index(peak) * STEP} min, the inflow's last step "
              f"at {last * STEP} min, effective rain {volume:.1f} m3; Σqmax {want['peak_overflow']:.4f}, "
              f"Hmax {want['max_level']:.4f}, Vmax {want['max_volume']:.1f}", flush=True)
        self.start()
        self.menu("n")
        p.control("Modelmenu", "Label1[4]")
        self.enter(case)
        self.check(self.saved_constants(), "the saved pond holds K, N and S1max as typed",
                   f"no record {K}, {N}, {S1MAX} in {self.pond_file}")

        texts = self.values_page(60)
        p.screenshot("results")
        print("the values page: " + ", ".join(f"{k} {self.figure(texts, k)}" for k in ("Ｑimax", "Σqmax", "Ｈmax", "Ｖmax")),
              flush=True)
        qi = self.figure(texts, "Ｑimax")
        self.check(qi is not None and abs(qi - peak) <= 0.00011, "the values page's Qimax is the road's RRL peak",
                   f"shown {qi}, the road computes {peak:.4f}")
        self.near(self.figure(texts, "Σqmax"), want["peak_overflow"], "the peak overflow Σqmax")
        self.near(self.figure(texts, "Ｈmax"), want["max_level"], "the pond's maximum level Ｈmax",
                  base=case.pond_bottom)
        self.near(self.figure(texts, "Ｖmax"), want["max_volume"], "the pond's largest storage Ｖmax")
        diagram = self.diagram_page()
        p.screenshot("diagram")
        m = re.search(r"Qi=\s*([-0-9.,]+)", diagram)
        self.check(m is not None and m.group(1) == f"{peak:.4f}", "the effect diagram's Qi is the road's RRL peak",
                   f"Qi={m.group(1) if m else None}, the road computes {peak:.4f}")

        text = self.report_pdf("rrl")
        with open(os.path.join(p.work, "files", "report-rrl.txt"), "w") as fh:
            fh.write(text)
        flat = text.replace(" ", "")
        main_texts = self.values_page()
        for key in ("Ｑimax", "Σqmax", "Ｈmax", "Ｖmax"):
            got = next((re.search(re.escape(key) + r"=[-0-9.,]+", t).group(0) for t in main_texts
                        if re.search(re.escape(key) + r"=[-0-9.,]+", t)), None)
            self.check(got is not None and got in flat, f"the PDF holds the main window's {key}",
                       f"{got!r} not in the PDF text")
        rows = self.routing_rows(text)
        wrong = [f"{minute} min: {q} for {series[minute // STEP]:.4f}" for minute, q, _, _ in rows
                 if minute % STEP == 0 and minute // STEP < len(series) and abs(q - series[minute // STEP]) > 0.00015]
        self.check(bool(rows) and not wrong, f"the routing table's Qi is the road's RRL inflow ({len(rows)} rows)",
                   f"{len(wrong)} rows off, e.g. {wrong[:4]}")
        self.check(bool(rows) and rows[-1][0] > last * STEP,
                   f"the routing table runs past the inflow's last step at {last * STEP} min",
                   f"its last row stands at {rows[-1][0] if rows else None} min")
        pitch = rows[1][0] - rows[0][0] if len(rows) > 1 else 0
        routed = sum((a[1] + b[1]) / 2 * (b[0] - a[0]) * 60 for a, b in zip(rows, rows[1:]))
        print(f"the routing table: {len(rows)} rows to {rows[-1][0] if rows else None} min, inflow volume {routed:.1f} m3",
              flush=True)
        self.check(pitch == STEP and abs(routed - volume) <= 0.002 * volume,
                   "the routing table's inflow volume is the effective rain over the block",
                   f"{routed:.1f} m3 at a {pitch}-minute pitch, effective rain {volume:.1f} m3")
        self.routing_continuity(text, "the RRL pond")

        # Δt 10 typed on the main window: the bands cut at the new step, the figures at once
        series10, _ = own_inflow(10)
        at10 = expected.Case(step_min=10, arrival_min=ARRIVAL, crest=CREST)
        want10 = expected.route(at10, series=series10)
        p.enter_field("Modelmenu", "Text2", 10)
        texts = self.values_page(60)
        p.screenshot("results-dt10")
        print("Δt 10: the values page: " + ", ".join(f"{k} {self.figure(texts, k)}" for k in ("Ｑimax", "Σqmax", "Ｈmax", "Ｖmax"))
              + f"; the road's own Qimax {max(series10):.4f}, Σqmax {want10['peak_overflow']:.4f}, "
              f"Hmax {want10['max_level']:.4f}, Vmax {want10['max_volume']:.1f}", flush=True)
        qi10 = self.figure(texts, "Ｑimax")
        self.check(qi10 is not None and abs(qi10 - max(series10)) <= 0.00011 and abs(qi10 - qi) > 0.001,
                   "Δt 10 typed on the main window: Qimax is the road's RRL peak at that step",
                   f"shown {qi10} (at Δt {STEP}: {qi}), the road computes {max(series10):.4f}")
        self.near(self.figure(texts, "Σqmax"), want10["peak_overflow"], "Δt 10: the peak overflow Σqmax")
        self.near(self.figure(texts, "Ｈmax"), want10["max_level"], "Δt 10: Ｈmax", base=case.pond_bottom)
        self.near(self.figure(texts, "Ｖmax"), want10["max_volume"], "Δt 10: Ｖmax")
        self.walk_at_step(at10, 10)
        texts = self.values_page(60)
        qi10 = self.figure(texts, "Ｑimax")
        self.check(qi10 is not None and abs(qi10 - max(series10)) <= 0.00011,
                   "Δt 10, the chain walked: Qimax is the road's RRL peak of the bands as entered",
                   f"shown {qi10}, the road computes {max(series10):.4f}")
        self.near(self.figure(texts, "Σqmax"), want10["peak_overflow"], "Δt 10, the chain walked: Σqmax")
        self.near(self.figure(texts, "Ｖmax"), want10["max_volume"], "Δt 10, the chain walked: Ｖmax")
        p.screenshot("end")
        self.quit()


if __name__ == "__main__":
    sys.exit(lateral.main(Road))
