#!/usr/bin/env python3
"""The no-outlets road: a new user types a TARVO2 lateral-overflow pond without outlets, small
enough that the flood lifts it above the weir's crest, computes it and reads the report's routing
table as a reader would. The river fills the pond, falls below it and empties; the pond then gives
its water back over the weir until it stands at the crest. The table runs on past the flood to that
rest (Σq 0, the pond at the crest), every row keeps Qi = Qo + Σq, and the storage of every unmarked
row is the one before it plus the trapezoid of the two rows' overflow (the pond has nothing else to
lose). The values page's Ｈmax and Ｖmax are the table's largest level and storage.

The pond is typed as on the TARVO2 road (road_tarvo2_lateral.py); the road fails when any check
failed.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import road_tarvo2_lateral as lateral  # noqa: E402
import tarvo2_expected as expected  # noqa: E402


class Road(lateral.Road):
    def __init__(self, binary, work):
        super().__init__(binary, work)
        self.pond_file = os.path.join(self.p.data_folder, "DATA", "r2none.dat")

    @staticmethod
    def rows_without_outlets(text):
        """The routing table's rows of a pond without outlets (level-area input): (minute, Qi, Qo,
        Σq, H, V, marked)."""
        i = text.find("横越流式調節池の洪水調節計算結果")
        j = text.find("計算時間ごとの各河道断面水位")
        rows = []
        for ln in text[i:j].splitlines() if i >= 0 else []:
            f = ln.split()
            marked = len(f) > 2 and f[0].isdigit() and f[1] == "*"
            if marked:
                f = f[:1] + f[2:]
            if len(f) < 9 or not (f[0].isdigit() and f[1].isdigit()):
                continue
            num = [float(x.replace(",", "")) for x in f[2:]]
            # No, time, Qi, Qo, Ho, [Hm], Σq, H, F, V: the channel maximum is blank at the first step
            qi, qo = num[0], num[1]
            q, h, v = (num[4], num[5], num[7]) if len(num) >= 8 else (num[3], num[4], num[6])
            rows.append((int(f[1]), qi, qo, q, h, v, marked))
        return rows

    def check_table(self, case, when):
        text = self.report_pdf(when)
        with open(os.path.join(self.p.work, "files", f"report-{when.replace(' ', '-')}.txt"), "w") as fh:
            fh.write(text)
        rows = self.rows_without_outlets(text)
        self.check(len(rows) > 2, f"{when}: the report has the routing table", f"{len(rows)} rows")
        if len(rows) <= 2:
            return rows
        last_flood = max(i for i, q in enumerate(case.inflow) if q > 0) * case.arrival_min
        hmax = max(r[4] for r in rows)
        self.check(hmax > case.crest + 0.05, f"{when}: the flood lifts the pond above its crest {case.crest:.3f}",
                   f"its highest level {hmax:.3f}")
        minute, qi, qo, q, h, v, _ = rows[-1]
        self.check(minute > last_flood + case.arrival_min,
                   f"{when}: the table runs on past the flood's last value at {last_flood} min", f"to {minute} min")
        self.check(q == 0 and qi == 0 and qo == 0, f"{when}: nothing moves at the table's last row ({minute} min)",
                   f"Qi {qi}, Qo {qo}, Σq {q}")
        self.check(abs(h - case.crest) <= 0.001, f"{when}: the pond ends at its crest {case.crest:.3f}",
                   f"at {h:.3f}")
        off = [r for r in rows if abs(r[1] - r[2] - r[3]) > 0.0002 + 0.002 * r[1]]
        self.check(not off, f"{when}: Qi = Qo + Σq in every row ({len(rows)} rows)", f"{off[:3]}")
        dt = case.step_min * 60
        wrong, returned = [], 0.0
        for a, b in zip(rows, rows[1:]):
            if b[6]:
                continue   # a marked row was computed in sub-steps
            gained = (a[3] + b[3]) / 2 * dt
            returned += -min(0.0, gained)
            if abs(b[5] - a[5] - gained) > 0.5 + 0.0005 * abs(b[5]) + 0.00005 * dt:
                wrong.append(f"{b[0]} min: V {b[5]:.2f} after {a[5]:.2f}, the overflow's {gained:.2f}")
        self.check(not wrong, f"{when}: each row's storage is the last one's and the trapezoid of their overflow",
                   "; ".join(wrong[:3]))
        self.check(returned > 100, f"{when}: the pond gives water back to the river after the flood",
                   f"{returned:.0f} m3 by the table")
        return rows

    def run(self):
        p = self.p
        case = expected.Case(outlets=False, pond_area=4000.0)
        self.start()
        self.menu("n")
        p.control("Modelmenu", "Label1[4]")
        # without an outlet's sill to start from, the level-area table's first level is typed too
        self.enter_pond(case, first=True, check_slips=False,
                        at_levels=lambda: self.cell("hfv", "fa", 1, 1, case.pond_bottom))
        texts = self.values_page()
        rows = self.check_table(case, f"Δt {case.step_min} from the chain")
        if len(rows) > 2:
            self.near(self.figure(texts, "Ｈmax"), max(r[4] for r in rows), "the values page's Ｈmax is the table's")
            self.near(self.figure(texts, "Ｖmax"), max(r[5] for r in rows), "the values page's Ｖmax is the table's")
        print(f"values page {self.pond_values(texts)}", flush=True)
        self.quit()


if __name__ == "__main__":
    sys.exit(lateral.main(Road))
