#!/usr/bin/env python3
"""The late-flood road: a new user types a TARVO2 lateral-overflow pond through the input chain
whose entered flood comes late and runs long (its peak five hours after the start, its last value
past nine hours), computes it and reads the routing table of the report and the values page at
the step typed in the chain and at half of it typed on the main window. Both are checked against
the road's own side-weir routing of the whole flood (tarvo2_expected.py): the table runs past the
flood's last value with the entered inflow at every row, its overflow is the road's, and the
values page's maxima are those of the whole flood at either step.

The checks are collected as on the TARVO2 road (road_tarvo2_lateral.py, whose way of typing a pond
this road takes); the road fails when any check failed.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import road_tarvo2_lateral as lateral  # noqa: E402
import tarvo2_expected as expected  # noqa: E402

# a flood at a 30-minute pitch: nothing for two hours, a rise to its peak at 300 min and a long
# recession whose last value stands at 570 min
LATE = [0, 0, 0, 0, 0, 2, 5, 10, 18, 28, 40, 34, 28, 22, 17, 12, 8, 5, 3, 1]


class Road(lateral.Road):
    def __init__(self, binary, work):
        super().__init__(binary, work)
        self.pond_file = os.path.join(self.p.data_folder, "DATA", "r2late.dat")

    def check_table(self, case, when):
        """The report's routing table against the road's routing of the whole flood."""
        want = expected.route(case)
        text = self.report_pdf(when)
        with open(os.path.join(self.p.work, "files", f"report-{when.replace(' ', '-')}.txt"), "w") as fh:
            fh.write(text)
        rows = self.routing_rows(text)
        last = max(i for i, q in enumerate(case.inflow) if q > 0) * case.arrival_min
        self.check(bool(rows) and rows[-1][0] > last,
                   f"{when}: the routing table runs past the flood's last value at {last} min",
                   f"its last row stands at {rows[-1][0] if rows else None} min ({len(rows)} rows)")
        dt = case.step_min
        wrong_in, wrong_q = [], []
        for minute, qi, qo, q in rows:
            t = minute // dt + 1
            inflow = expected.channel_inflow(case, t)[t]
            if abs(qi - inflow) > 0.00015:
                wrong_in.append(f"{minute} min: {qi} for {inflow:.4f}")
            if t <= want["steps"] and abs(q - want["overflow"][t]) > lateral.TOLERANCE * max(want["peak_overflow"], 1):
                wrong_q.append(f"{minute} min: {q} for {want['overflow'][t]:.4f}")
        self.check(bool(rows) and not wrong_in, f"{when}: every row's Qi is the entered flood at its time "
                   f"({len(rows)} rows)", "; ".join(wrong_in[:4]))
        self.check(bool(rows) and not wrong_q, f"{when}: every row's Σq is the road's overflow "
                   f"(to {want['steps'] * dt - dt} min)", "; ".join(wrong_q[:4]))

    def check_values(self, case, when):
        want = expected.route(case)
        texts = self.check_results(case, when)
        qi = self.figure(texts, "Ｑimax")
        self.check(qi is not None and abs(qi - want["peak_inflow"]) < 0.00005,
                   f"{when}: Ｑimax is the flood's peak {want['peak_inflow']:.4f}", f"shown {qi}")
        print(f"{when}: values page {self.pond_values(texts)}", flush=True)
        return texts

    def run(self):
        p = self.p
        case = expected.Case(inflow=LATE)
        self.start()
        self.menu("n")
        p.control("Modelmenu", "Label1[4]")
        self.enter_pond(case, first=True, check_slips=False)
        self.check_values(case, f"Δt {case.step_min} from the chain")
        self.check_table(case, f"Δt {case.step_min} from the chain")
        half = expected.Case(**{**case.__dict__, "step_min": case.step_min // 2})
        p.enter_field("Modelmenu", "Text2", half.step_min)
        self.check_values(half, f"Δt {half.step_min} typed on the main window")
        self.check_table(half, f"Δt {half.step_min} typed on the main window")
        self.quit()


if __name__ == "__main__":
    sys.exit(lateral.main(Road))
