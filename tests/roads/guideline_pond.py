"""Expected results of one TARVO1 pond with guideline infiltration facilities, computed from first
principles so that the road can check what the program shows: a design storm from an intensity
formula, rational-formula runoff, and a level-pool routing of a vertical-walled pond with an orifice,
an infiltration trench dug in above the pond bottom and a rectangular-weir spillway, optionally
against a river level at the discharge point. Standard library only.

The discretisation follows the program's documented method where it decides the figures: the
rainfall is arranged step by step around the peak, the level is searched decimal by decimal until
storage and outflow agree, discharges are kept to 4 decimals, the trench's void storage is part of
the storage curve between the trench's bottom and top.
"""
import math
import os
import sys
from dataclasses import dataclass, field

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tarvo1_expected  # noqa: E402
from tarvo1_expected import floor_round  # noqa: E402


def f32(x):
    import struct
    return struct.unpack("f", struct.pack("f", x))[0]


@dataclass
class Storm:
    a: float = 5000.0      # r = a / (t^(n/m) + b), t in minutes
    b: float = 40.0
    n: float = 1.0
    m: float = 1.0
    hours: float = 1.0
    step: float = 10.0     # rainfall step = arrival time = calculation step (minutes)

    def intensities(self):
        """Step intensities (mm/hr) arranged centrally, index 1..; index 0 unused."""
        return tarvo1_expected.hyetograph(self.a, self.b, self.n, self.m, self.hours, self.step, 2)


@dataclass
class Catchment:
    area_ha: float = 20.0
    coef: float = 0.9
    arrival: float = 10.0


def inflow(storm, catch, dt=10.0):
    """Rational-formula inflow per calculation step (m3/s), index 1.. (trapezoid response)."""
    q = tarvo1_expected.runoff(catch.area_ha, catch.coef, catch.arrival, dt, storm.intensities(), storm.step)
    return [floor_round(v, 10000) for v in q]


@dataclass
class Orifice:
    sill: float = 0.0
    width: float = 0.6
    height: float = 0.6
    c1: float = 0.6
    c2: float = 1.6


@dataclass
class Trench:
    sill: float = 1.0      # top of the trench; it is dug in by its depth below this
    width: float = 1.0
    depth: float = 0.5
    length: float = 500.0
    ko: float = 1.0        # m/hr
    porosity: float = 40.0  # percent
    cw: float = 0.9
    cm: float = 0.9
    faces: int = 1         # sides and bottom
    extra_head: bool = True

    @property
    def bottom(self):
        return floor_round(self.sill - self.depth, 1000, 0.5001)

    @property
    def void(self):
        return f32(floor_round(self.width * self.length * self.depth * self.porosity / 100.0, 1000, 0.5001))

    @property
    def plan(self):
        return floor_round(self.width * self.length, 1000, 0.5001)

    def infiltration(self, head):
        """Design infiltration (m3/s) at a head above the trench bottom."""
        W, D = f32(self.width), f32(self.depth)
        H = f32(head)

        def kf(x):
            return 3.093 * x + 1.34 * W + 0.677

        def alpha(x):
            return {1: 1.0, 2: W / (x + W), 3: x / (x + W), 4: (x / 2 + W) / (x + W),
                    5: (x / 2) / (x + W)}.get(self.faces, 0.0)
        if H <= D:
            a = math.floor(alpha(H) * 1000 + 0.5001) / 1000
            q = self.ko * kf(H) * a * self.cw * self.cm * self.length / 3600
        else:
            hx = H - D
            beta = 1.0
            if self.extra_head:
                beta = {1: (D * (D + 2 * hx) + W * (D + hx)) / ((D + W) * D), 2: (D + hx) / D,
                        3: (D + 2 * hx) / D, 5: (D + 2 * hx) / D,
                        4: (D * (D + 2 * hx) / 2 + W * (D + hx)) / (D * D / 2 + W * D)}[self.faces]
            beta = math.floor(beta * 1000 + 0.5001) / 1000
            q = self.ko * kf(D) * alpha(D) * beta * self.cw * self.cm * self.length / 3600
        return f32(q)


@dataclass
class Spillway:
    sill: float = 2.5
    width: float = 5.0
    height: float = 0.5
    c2: float = 1.8


@dataclass
class Pond:
    area: float = 5000.0            # vertical walls
    levels: tuple = (0.0, 1.0, 2.0, 3.0)
    orifice: Orifice = field(default_factory=Orifice)
    trench: Trench = field(default_factory=Trench)
    spillway: Spillway = field(default_factory=Spillway)
    river: list = None              # typed river level per step (index 1..), None: no river effect
    river_formula: int = 2          # 2 submerged orifice, 3 the orifice with the Mie coefficient


def mie_coefficient(x):
    x = f32(x)
    rows = [(1.4, 0.6, 0.1), (1.5, 0.61, 0.08), (2, 0.65, 0.06), (2.5, 0.68, 0.06), (3, 0.71, 0.04),
            (3.5, 0.73, 0.02), (4.5, 0.75, 0.04), (5, 0.77, 0.01), (6, 0.78, 0.02), (6.5, 0.79, 0.006),
            (7.5, 0.796, 0.008)]
    if x < 1.4:
        c = 0.6
    elif x >= 8:
        c = 0.8
    else:
        c = 0.6
        for lo, base, k in rows:
            if x >= lo:
                c = base + k * (x - lo)
    return f32(math.floor(c * 1000 + 0.5001) / 1000)


class Router:
    DRS = 10000.0   # discharges
    RRS = 10000.0   # totals

    def __init__(self, pond, inflow_series, dt=10.0):
        self.p, self.I, self.dt = pond, inflow_series, dt
        self.build_table()

    # ---- the storage curve ----
    def build_table(self):
        p = self.p
        lv = list(p.levels)
        top, sp = lv[-1], p.spillway.sill
        self.overflow = top if round(top, 3) >= round(sp, 3) else sp
        lv.append(self.overflow + 0.5)
        ar = [p.area] * len(lv)
        vol = [0.0]
        for i in range(1, len(lv)):
            d = math.floor((lv[i] - lv[i - 1]) * 1000 + 0.5) / 1000
            vol.append(vol[-1] + d * (ar[i] + ar[i - 1]) * 0.5)
        # the trench's voids fill between its bottom and its top; its plan area adds to the
        # water surface up to its top
        tr = p.trench
        Bf, Vf, Ab = tr.bottom, tr.void, tr.plan
        a = next(j for j in range(len(lv)) if lv[j] >= Bf)
        t = next(j for j in range(len(lv)) if lv[j] >= tr.sill)
        if lv[a] == Bf or a == 0:
            raise ValueError("choose a trench bottom strictly between two table levels")
        r = (Bf - lv[a - 1]) / (lv[a] - lv[a - 1])
        Ap = floor_round(ar[a - 1] + r * (ar[a] - ar[a - 1]), 1000, 0.5001)
        Vp = floor_round(vol[a - 1] + r * (vol[a] - vol[a - 1]), 1000, 0.5001)
        L, A, V = lv[:a], ar[:a], vol[:a]
        L += [Bf, Bf]
        A += [Ap, floor_round(Ap + Ab, 1000, 0.5001)]
        V += [Vp, Vp]
        for j in range(a, len(lv)):
            L.append(lv[j])
            A.append(ar[j] + Ab if 0 < j <= t else ar[j])
            V.append(vol[j] + Vf)
        self.TL, self.TA, self.TV = L, A, V

    def area_of(self, v, level, prev_area):
        TL, TA, TV = self.TL, self.TA, self.TV
        for r in range(1, len(TL)):
            if TV[r] > v:
                if TL[r] == TL[r - 1]:
                    return prev_area
                a = TA[r - 1] + (TA[r] - TA[r - 1]) * (level - TL[r - 1]) / (TL[r] - TL[r - 1])
                return max(a, 0.0)
        return TA[-1]

    def level_of(self, v, prev_level):
        TL, TV = self.TL, self.TV
        for r in range(1, len(TL)):
            if TV[r] > v:
                if TV[r] == TV[r - 1]:
                    return prev_level
                h = TL[r - 1] + (TL[r] - TL[r - 1]) * (v - TV[r - 1]) / (TV[r] - TV[r - 1])
                return floor_round(h, 1e6, 0.5)
        return self.overflow

    # ---- outflow at a level ----
    def outlets(self, t, H, V1, O1):
        p, o, tr, sw = self.p, self.p.orifice, self.p.trench, self.p.spillway
        rL = lambda x: floor_round(x, self.DRS, 0.5001)  # noqa: E731
        rQ = lambda x: floor_round(x, self.DRS, 0.5)     # noqa: E731
        rT = lambda x: floor_round(x, self.RRS, 0.5)     # noqa: E731
        z1 = o.sill
        I1, I2 = self.I[t - 1], self.I[t]
        items = [0.0, 0.0, 0.0]      # orifice, trench, spillway
        total = infil = 0.0
        HR = 0.0
        if p.river is not None:
            HR = p.river[t] if t < len(p.river) else 0.0
        # orifice
        if H >= o.sill:
            s = rL(o.sill - z1)
            D, B = f32(o.height), f32(o.width)
            h = H - z1
            hs = self.overflow - z1 if H >= self.overflow else h

            def q1(x):
                return f32(f32(o.c2) * B * (x - s) ** 1.5)

            def q2(x):
                y0 = x - s
                return f32(o.c1 * B * D * math.sqrt(19.6 * (y0 - D / 2))) if y0 - D / 2 > 0 else 0.0
            lo, hi = rL(1.2 * D + s), rL(1.8 * D + s)
            if hs > hi:
                Q = q2(hs)
            elif hs > lo:
                Q = q1(lo) + (hs - lo) * (q2(hi) - q1(lo)) / (hi - lo)
            else:
                Q = q1(hs)
            if p.river is not None and HR > o.sill:
                if H <= HR:
                    Q = 0.0
                elif p.river_formula == 2:
                    zb, zc, Aop = o.sill, o.sill + D, B * D
                    C = o.c1
                    if f32(HR) < f32(zb):
                        Qw = 1.75 * B * (H - s) ** 1.5
                        Qo = C * B * D * math.sqrt((H - s - D / 2) * 19.6) if H - s - D / 2 > 0 else 0.0
                    elif f32(HR) <= f32(zc):
                        Qw = C * Aop * math.sqrt((H - HR) * 19.6) if H - HR > 0 else 0.0
                        hh = H - (HR + (zc - HR) / 2)
                        Qo = C * Aop * math.sqrt(hh * 19.6) if hh > 0 else 0.0
                    else:
                        Qw = Qo = C * Aop * math.sqrt((H - HR) * 19.6)
                    Qw, Qo = rT(Qw), rT(Qo)
                    if H <= lo:
                        Q = Qw
                    elif H >= hi:
                        Q = Qo
                    else:
                        wgt = ((H - s) - lo) / (hi - lo)
                        Q = rT(Qw + (Qo - Qw) * wgt)
                elif p.river_formula == 3:
                    c = rQ(D + o.sill - z1)
                    C = mie_coefficient((H - HR) / D)
                    if f32(H) <= c:
                        Q = 0.6 * math.sqrt(9.8) * B * (H - HR) ** 1.5
                    else:
                        Q = B * C * D * math.sqrt((H - HR) * 19.6)
            items[0] = rQ(Q)
            total = rT(total + items[0])
        # trench, measured from its bottom
        if H >= tr.bottom:
            h3 = math.floor((H - tr.bottom) * 1000 + 0.5001) / 1000
            items[1] = rQ(tr.infiltration(h3))
            total = rT(total + items[1])
            infil = rT(infil + items[1])
        # spillway
        if H >= sw.sill:
            y0 = H - sw.sill
            Q = f32(f32(sw.c2) * f32(sw.width) * y0 ** 1.5)
            if H >= self.overflow:
                S = items[0] + items[1]
                Q = I1 + I2 - O1 - S - (self.cap - V1) / (30 * self.dt)
                Q = max(Q, 0.0)
            items[2] = rQ(Q)
            total = rT(total + items[2])
        # the pond cannot give more than it holds
        if round(V1, 3) == 0 and I2 < total:
            E = total - I2
            for k in (1, 0):
                if E <= 0:
                    break
                if f32(items[k]) > E:
                    new, used = items[k] - E, E
                else:
                    new, used = 0.0, items[k]
                items[k] = rL(max(new, 0.0))
                E = rL(E - used)
            total = infil = 0.0
            for k in range(3):
                total = rT(total + items[k])
                if k == 1:
                    infil = rT(infil + items[k])
        discharge = max(total - infil, 0.0)
        return items, total, infil, discharge

    def route(self, steps=1441):
        p = self.p
        dt = self.dt
        self.cap = self.TV[-1]
        S1 = min(p.orifice.sill, p.trench.bottom)
        H0 = S1
        lvl, vol, O = [0.0] * (steps + 1), [0.0] * (steps + 1), [0.0] * (steps + 1)
        lvl[1] = S1
        res = dict(max_inflow=max(self.I), max_level=S1, max_volume=0.0, max_discharge=0.0,
                   max_infiltration=0.0, max_total=0.0, max_area=0.0)
        area = self.TA[0]
        B0 = math.floor(S1) if S1 > 0 else math.floor(S1 - 0.5001)
        n_in = len(self.I)
        for t in range(2, steps + 1):
            if t >= n_in:
                self.I.append(0.0)
            Ip, Ic = self.I[t - 1], self.I[t]
            V1, O1 = vol[t - 1], O[t - 1]

            def evaluate(H):
                items, total, infil, dis = self.outlets(t, H, V1, O1)
                if round(V1, 3) == 0:
                    V = (Ic - total) * dt * 30
                else:
                    V = V1 + ((Ip + Ic) - O1 - total) * dt * 30
                return max(V, 0.0), total, infil, dis

            base = B0
            H = base
            found = None
            for k in range(7):
                stepk = 10.0 ** -k
                H = base
                trials = 100 if k == 0 else 10
                crossed = False
                for _ in range(trials):
                    H = H + stepk
                    base = H
                    V, total, infil, dis = evaluate(H)
                    LH = self.level_of(V, lvl[t - 1])
                    if LH >= H:
                        continue
                    base = H - stepk
                    crossed = True
                    break
                if crossed and k == 6:
                    found = (H, *evaluate(H))
                    break
                if not crossed and k == 6:
                    found = (LH, V, total, infil, dis)
            H, V, total, infil, dis = found
            H = floor_round(H, 1e6, 0.5001)
            lvl[t], vol[t], O[t] = H, V, total
            res["max_volume"] = max(res["max_volume"], V)
            res["max_discharge"] = max(res["max_discharge"], dis)
            res["max_level"] = max(res["max_level"], H)
            res["max_infiltration"] = max(res["max_infiltration"], infil)
            res["max_total"] = max(res["max_total"], total)
            area = self.area_of(V, H, area)
            res["max_area"] = max(res["max_area"], area)
            Lr = floor_round(H, 1e6, 0.5)
            end = t
            if t * dt > 60:
                # empty again; or at a standstill above the start (a film the outlets no longer
                # pass) unless the river holds the pond back over the sill of the orifice or the
                # spillway and may still fall and let it drain
                if Lr <= H0 and (p.river is None or Ic == 0):
                    break
                HR = (p.river[t] if t < len(p.river) else 0.0) if p.river is not None else 0.0
                still = Ic == 0 and total == 0 and V == vol[t - 1] and H != 0 and H == lvl[t - 1]
                held = p.river is not None and any(HR > z and H > z for z in (p.orifice.sill, p.spillway.sill))
                if still and not held:
                    lvl[t], vol[t] = H0, 0.0
                    break
        else:
            end = steps + 1
        # the time to empty: the start of the step the run ended at (the last step when it ran out)
        res["empty_minutes"] = math.floor(dt * (min(end, steps) - 1) + 0.5) if end <= steps else math.floor(dt * (steps - 2) + 0.5)
        self.levels, self.volumes, self.outflows = lvl, vol, O
        return res


def expected(pond, storm=None, catch=None, dt=10.0):
    storm = storm or Storm()
    catch = catch or Catchment()
    q = inflow(storm, catch, dt)
    r = Router(pond, list(q), dt)
    return r.route()


if __name__ == "__main__":
    print(expected(Pond()))
    print(expected(Pond(river=[0.0] + [0.8] * 12)))
