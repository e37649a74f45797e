"""The road's own side-weir routing of one lateral-overflow pond (standard library only).

A rectangular channel, a level side weir of the rectangular class (complete overflow
q = 0.35·h1·√(2g·h1) per metre while the pond stays below the crest), a typed stage–discharge table
at the calculation start section, a triangular inflow hydrograph given at the flood-arrival pitch and
a vertical-walled pond whose only orifice gives nothing while the river beside it stands higher than
the pond (the pond's maxima are reached before the river falls below it). The water surface
along the weir follows the spatially varied flow balance between neighbouring sections (friction,
velocity head and the momentum of the water leaving over the weir), solved here to 1e-12 m; the flow
below the weir is found so that inflow = flow below + overflow, to 1e-13 m3/s.
"""
import math

G2 = 19.6


class Case:
    """What the road types in, in the units of the screens."""

    def __init__(self, **kw):
        self.step_min = 10           # calculation time step Δt (min)
        self.arrival_min = 30        # flood arrival time t = inflow pitch T (min)
        self.inflow = [0, 10, 25, 40, 25, 10, 0]   # channel inflow at 0, T, 2T, ... (m3/s)
        self.weir_length = 20.0      # side weir width L (m)
        self.crest = 11.5            # crest height Hc (m)
        self.velocity_coef = 1.0     # velocity-head correction α
        self.froude = 1.0
        self.pitch = 5.0             # calculation distance pitch (m)
        self.bed_width = 10.0        # rectangular channel B (m)
        self.bank = 5.0              # HL = HR (m)
        self.bed_slope = 999999.0    # r of 1/r (level for every purpose here)
        self.roughness = 0.03        # Manning n
        self.bed = 9.0               # river bed level of the start section (m)
        self.hwl = 13.0
        # typed stage-discharge table of the start section (level m, discharge m3/s)
        self.start_table = [(9.0, 0.0), (10.0, 6.0), (11.0, 18.0), (12.0, 34.0), (13.0, 54.0), (14.0, 78.0)]
        self.pond_bottom = 9.5
        self.pond_top = 13.5
        self.pond_area = 12000.0     # vertical walls (m2)
        self.orifice_sill = 9.5      # the pond's only orifice; no outflow while the river stands higher
        self.__dict__.update(kw)


def round_scale(x, scale=10000):
    return math.floor(x * scale + 0.5) / scale


def channel_inflow(case, steps):
    """The inflow at every calculation step: the entered values at their own times, straight lines
    between them, zero after the last one."""
    a = case.arrival_min // case.step_min
    vals = list(case.inflow) + [0.0]
    q = [0.0] * (steps + 1)   # 1-based
    for i in range(1, steps + 1):
        m, j = divmod(i - 1, a)
        if m + 1 >= len(vals):
            break
        q[i] = vals[m] + (vals[m + 1] - vals[m]) / a * j
    return q


def start_level(case, flow):
    tab = case.start_table
    for (h0, q0), (h1, q1) in zip(tab, tab[1:]):
        if q1 - flow >= 0:
            return h0 + (h1 - h0) * (flow - q0) / (q1 - q0)
    n = len(tab)
    dh = round_scale((tab[-1][0] - tab[0][0]) / (n - 1), 1000)
    dq = round_scale((tab[-1][1] - tab[0][1]) / (n - 1))
    return tab[-1][0] + (flow - tab[-1][1]) * dh / dq


def sections(case):
    """Distances of the calculation sections: two at the weir's downstream end, then every pitch."""
    count = int(case.weir_length / case.pitch + 0.99) + 2
    dist = [0.0, 0.0] + [min((s - 2) * case.pitch, case.weir_length) for s in range(3, count + 1)]
    dist[-1] = case.weir_length
    bed = [case.start_table[0][0]]
    crest = [1000.0, case.crest]
    for s in range(1, count):
        dx = dist[s] - dist[s - 1]
        bed.append(bed[-1] + dx / case.bed_slope)
        if s >= 2:
            crest.append(case.crest)     # level weir
    return dist, bed, crest


def props(case, level, bed, crest):
    """Area, hydraulic radius of the rectangular section; above the crest the pond-side wall is open."""
    d = max(level - bed, 0.0)
    a = case.bed_width * d
    c = crest - bed
    p = case.bed_width + d + (c if crest <= level else d)
    return a, (a / p if p > 0 else 0.0)


def weir_q(level, crest, bed, pond):
    """Overflow per metre (choice 4, complete overflow while the pond is below the crest)."""
    if crest == level or (crest >= level and crest >= pond):
        return 0.0
    if pond >= crest:
        raise ValueError("the pond reached the crest: the road's case is outside its exact range")
    h1 = level - crest
    return 0.35 * h1 * math.sqrt(G2 * h1)


def profile(case, q_below, z1, pond, geo):
    """Levels along the weir and the total overflow for the flow below the weir and the start level."""
    dist, bed, crest = geo
    a_g = case.velocity_coef / 9.8
    n = case.roughness
    z = [z1]
    qs = [0.0]
    flows = [q_below]
    ar, rr = props(case, z1, bed[0], crest[0])
    areas, radii = [ar], [rr]
    total = 0.0

    def sf(i_q, i_a, i_r):
        return n * n * i_q * i_q / (i_a * i_a * i_r ** (4.0 / 3.0)) if i_a > 0 and i_r > 0 else 0.0

    def cfac(qv, cr, zl):
        if cr >= zl:
            return 0.0
        return 2.0 if qv < 0 else -1.0

    for k in range(1, len(dist)):
        dx = dist[k] - dist[k - 1]
        zp, qp, fp, ap, rp = z[-1], qs[-1], flows[-1], areas[-1], radii[-1]
        e1 = zp + dx * sf(fp, ap, rp) / 2 + 3 * a_g * dx * cfac(qp, crest[k - 1], zp) * fp * abs(qp) / (4 * ap * ap)
        s1 = fp * fp / ap ** 3

        def balance(zt):
            qk = weir_q(zt, crest[k], bed[k], pond)
            fk = fp + (qp + qk) * dx / 2
            ak, rk = props(case, zt, bed[k], crest[k])
            zz = (e1 + a_g / 2 * (ap - ak) * (fk * fk / ak ** 3 + s1) + dx * sf(fk, ak, rk) / 2
                  + 3 * a_g * dx * cfac(qk, crest[k], zt) * fk * abs(qk) / (4 * ak * ak))
            return zz, qk, fk, ak, rk

        if k == 1:   # the weir's downstream end takes the level of the section below it
            zt = zp
        else:
            lo, hi = bed[k] + 1e-6, zp + 2.0
            for _ in range(45):
                mid = (lo + hi) / 2
                if mid - balance(mid)[0] > 0:
                    hi = mid
                else:
                    lo = mid
            zt = (lo + hi) / 2
        _, qk, fk, ak, rk = balance(zt)
        z.append(zt)
        qs.append(qk)
        flows.append(fk)
        areas.append(ak)
        radii.append(rk)
        total += (qp + qk) * dx / 2
    return total, z


def route(case, steps=None, series=None):
    """Routes the flood, or the river's inflow at every step when `series` gives it (m3/s at
    0, Δt, 2Δt, ...); returns a dict of the peaks and the series (1-based lists)."""
    dt = case.step_min
    if series is None:
        n_in = (len(case.inflow) - 1) * (case.arrival_min // dt) + 1
        steps = steps or n_in + 6
        qi = channel_inflow(case, steps)
    else:
        steps = steps or len(series)
        qi = [0.0] + [series[i] if i < len(series) else 0.0 for i in range(steps)]
    geo = sections(case)
    bed0 = geo[1][0]
    qo = [0.0] * (steps + 1)
    ovf = [0.0] * (steps + 1)
    vol = [0.0] * (steps + 1)
    pond = [case.pond_bottom] * (steps + 1)
    river = [bed0] * (steps + 1)
    levels = [[bed0] * len(geo[0]) for _ in range(steps + 1)]
    for t in range(2, steps + 1):
        if qi[t] <= 0:
            q = 0.0
            z = [bed0 + 0.0] * len(geo[0])
            qo[t] = 0.0
        else:
            def excess(qb):
                return qb + profile(case, qb, start_level(case, qb), pond[t - 1], geo)[0] - qi[t]
            lo, hi = 0.0, qi[t]
            for _ in range(50):
                mid = (lo + hi) / 2
                if excess(mid) > 0:
                    hi = mid
                else:
                    lo = mid
            qb = (lo + hi) / 2
            q, z = profile(case, qb, start_level(case, qb), pond[t - 1], geo)
            qo[t] = qb
        ovf[t] = q
        vol[t] = vol[t - 1] + (ovf[t - 1] + ovf[t]) * dt * 30
        pond[t] = case.pond_bottom + vol[t] / case.pond_area
        river[t] = z[0]
        levels[t] = z
        if pond[t] > river[t] and pond[t] > case.orifice_sill:
            # the orifice drains from here on: the maxima below must already lie behind
            if ovf[t] > 0:
                raise ValueError("the orifice drains while the weir overflows: outside the road's exact range")
            steps = t - 1
            break
    peak_t = max(range(1, steps + 1), key=lambda i: ovf[i])
    return dict(inflow=qi, below=qo, overflow=ovf, volume=vol, pond=pond, river=river, levels=levels,
                peak_overflow=ovf[peak_t], peak_overflow_min=(peak_t - 1) * dt,
                peak_inflow=max(qi), peak_inflow_min=(qi.index(max(qi)) - 1) * dt,
                max_level=max(pond[1:steps + 1]), max_volume=max(vol[1:steps + 1]),
                max_river=max(river[1:steps + 1]), steps=steps,
                section_top=case.bed + case.bank)


if __name__ == "__main__":
    for crest in (11.5, 11.3):
        r = route(Case(crest=crest))
        print(f"crest {crest}: peak overflow {r['peak_overflow']:.4f} at {r['peak_overflow_min']} min, "
              f"max level {r['max_level']:.4f}, max volume {r['max_volume']:.1f}, max river {r['max_river']:.4f}")
        for t in range(1, r["steps"] + 1):
            print(f"  {(t-1)*10:4d} Qi {r['inflow'][t]:7.3f} Qo {r['below'][t]:7.3f} q {r['overflow'][t]:7.4f} "
                  f"H {r['pond'][t]:7.4f} Z1 {r['river'][t]:7.4f} Zn {r['levels'][t][-1]:7.4f}")
