"""What a TARVO1 pond network should give, computed from its inputs alone.

Design hyetograph of a general intensity formula r = a / (t^(n/m) + b) (t in minutes), rational-
formula runoff spread by the arrival-time trapezoid, the upstream ponds' outflows delayed by their
travel time, and a level-pool routing of a vertical-walled pond through one rectangular orifice
(weir flow below 1.2 D, orifice flow above 1.8 D, a straight line between) and a spillway weir.
The level of each step is searched digit by digit as the program's routing does, so the result
agrees to the rounding of the last digit.
"""
import math

G2 = 19.6


def floor_round(x, scale, c=0.5):
    return math.floor(x * scale + c) / scale


def hyetograph(a, b, n, m, duration_h, step_min, waveform):
    """Intensities (mm/h) of the rainfall steps, 1-based list (index 0 unused)."""
    c = n / m
    ns = int(60 / step_min * duration_h + 0.5)
    wi = [0.0] * (ns + 2)
    cp = 0.0
    for i in range(1, ns + 1):
        t = i * step_min
        r = a / (t ** c + b)
        r = math.floor(r * 100000 + 0.5) / 100000
        cum = math.floor(i * r * 1000 + 0.5) / 1000
        wi[i] = max(cum - cp, 0.0)
        cp = cum
    out = [0.0] * (ns + 3)
    if waveform == 1:          # front-loaded
        for i in range(1, ns + 1):
            out[i] = wi[i]
    elif waveform == 3:        # back-loaded
        for i in range(1, ns + 1):
            out[i] = wi[ns - i + 1]
    else:                      # central: peak in the middle, even ranks right, odd left
        p = ns // 2 + 1
        out[p] = wi[1]
        right, left = p + 1, p - 1
        for g in range(2, ns + 1):
            if g % 2 == 0:
                out[right] = wi[g]
                right += 1
            else:
                out[left] = wi[g]
                left -= 1
    return out


def runoff(area_ha, coef, tc, dt, intensities, step_min):
    """Rational-formula catchment runoff Qo by calculation step (1-based, unrounded)."""
    ns = len(intensities) - 3
    steps_per_rain = round(step_min / dt)
    m = int((tc + step_min) / dt + 0.5)
    t1, t2 = min(tc, step_min), max(tc, step_min)
    end = round(ns * tc / dt + 1) + steps_per_rain
    q = [0.0] * (end + 2)
    for i in range(1, ns + 2):
        peak = coef * intensities[i] * area_ha / 360
        slope = peak / tc
        for j in range(1, m + 1):
            k = (i - 1) * steps_per_rain + j
            if k > end:
                break
            if k <= 1:
                continue
            t = (j - 1) * dt
            if t <= t1:
                resp = slope * t
            elif t <= t2:
                resp = slope * t1
            else:
                resp = peak - (t - step_min) * slope
            q[k] += resp
    return q


class Pond:
    """One vertical-walled pond with a rectangular orifice on its floor and a spillway."""

    def __init__(self, area_m2, top, orifice_b, orifice_d, c1, c2, spill_sill, spill_b, spill_c2):
        self.area, self.top = area_m2, top
        self.b, self.d, self.c1, self.c2 = orifice_b, orifice_d, c1, c2
        self.spill_sill, self.spill_b, self.spill_c2 = spill_sill, spill_b, spill_c2

    def orifice(self, h):
        if h < 0:
            return 0.0
        lo = floor_round(1.2 * self.d, 10000, 0.5001)
        hi = floor_round(1.8 * self.d, 10000, 0.5001)
        weir = lambda x: self.c2 * self.b * x ** 1.5  # noqa: E731
        press = lambda x: self.c1 * self.b * self.d * math.sqrt(G2 * (x - self.d / 2))  # noqa: E731
        if h > hi:
            return press(h)
        if h > lo:
            return weir(lo) + (h - lo) * (press(hi) - weir(lo)) / (hi - lo)
        return weir(h)

    def spillway(self, h):
        if h < self.spill_sill:
            return 0.0
        return self.spill_c2 * self.spill_b * (h - self.spill_sill) ** 1.5

    def level_of(self, v):
        if v >= self.area * self.top:
            return self.top
        return floor_round(v / self.area, 1e6, 0.5)


def route(pond, inflow, dt, rain_minutes, steps):
    """Level-pool routing; returns (max outflow, max level, max storage, outflow series)."""
    q4 = lambda x: floor_round(x, 10000)  # noqa: E731
    inflow = inflow + [0.0] * (steps + 2 - len(inflow))
    out = [0.0] * (steps + 2)
    vol = [0.0] * (steps + 2)
    level = [0.0] * (steps + 2)
    qmax = hmax = vmax = 0.0

    def evaluate(t, h):
        i1, i2 = inflow[t - 1], inflow[t]
        items = [0.0, 0.0]
        if h >= 0:
            items[0] = q4(pond.orifice(h))
        if h >= pond.spill_sill:
            items[1] = q4(pond.spillway(h))
        total = q4(items[0] + items[1])
        v1 = vol[t - 1]
        if floor_round(v1, 1000, 0.5001) == 0:   # an empty pond cannot give more than flows in
            excess = total - i2
            if i2 < total and excess > 0:
                items[0] = max(0.0, floor_round(items[0] - min(items[0], excess), 10000, 0.5001))
                total = q4(items[0] + items[1])
            v = (i2 - total) * dt * 30
        else:
            v = v1 + ((i1 + i2) - out[t - 1] - total) * dt * 30
        v = max(v, 0.0)
        return total, v, pond.level_of(v)

    for t in range(2, steps + 1):
        base = -1.0
        found = None
        for k in range(7):
            step = 10.0 ** -k
            h = base
            for _ in range(100 if k == 0 else 10):
                h = h + step
                base = h
                got = evaluate(t, h)
                if got[2] >= h:
                    continue
                base = h - step
                if k == 6:
                    found = got
                break
            if found:
                break
        if not found:
            found = got
        out[t], vol[t], level[t] = found
        qmax, hmax, vmax = max(qmax, out[t]), max(hmax, level[t]), max(vmax, vol[t])
        if dt * t > rain_minutes and floor_round(level[t], 1e6) <= 0:
            break
    return qmax, hmax, vmax, out


def delay(series, minutes, dt):
    lag = int(minutes / dt)
    return [0.0] * lag + series if lag else list(series)


def network(ponds, dt, rain_minutes, steps=1441):
    """ponds: list of dicts (catchment, pond, travel, stage); the stage-2 pond takes the
    stage-1 outflows. Returns per pond name: peak inflow, outflow, level, storage."""
    results, upstream = {}, []
    for p in sorted(ponds, key=lambda x: x["stage"]):
        qo = p["runoff"]
        qin = list(qo) + [0.0] * (steps + 2 - len(qo))
        if p["stage"] == 2:
            for series, travel in upstream:
                d = delay(series, travel, dt)
                for k in range(1, min(len(qin), len(d))):
                    qin[k] += d[k]
        peak_in = max(qin)
        qc = [floor_round(x, 10000) for x in qin]
        qmax, hmax, vmax, out = route(p["pond"], qc, dt, rain_minutes, steps)
        handover = [floor_round(x, 10000) for x in out]
        if p["stage"] == 1:
            upstream.append((handover, p["travel"]))
        results[p["name"]] = dict(inflow=peak_in, outflow=qmax, level=hmax, storage=vmax)
    return results
