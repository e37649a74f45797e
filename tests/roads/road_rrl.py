#!/usr/bin/env python3
"""TARVO1, one pond of the modified RRL method entered by a new user: the inflow method chosen on the
pond's conditions screen, the arrival time by the Kadoya formula in hours taken back in minutes, the
catchment blocks (an identity first broken, then mended), the rainfall, the storage-runoff
conditions with their surface-storage table and isochrone areas, and the save. The saved pond file
must hold the typed values and the storage-runoff table the road computes itself from K, N, S1max
and the S2 points; after 前画面 and a new K the table saved again follows; 前画面 then walks the
chain back to the design-type screen, and the main window computes the pond: its Qi must be the
peak of the block's runoff that the road computes itself from the typed rainfall, block, bands and
table (effective rain, isochrone bands, storage correction). Then Δt 2 is typed on the main window
and the pond's chain walked again with nothing typed: the conditions screen shows the bands as
entered (six of 5 min), the save keeps them, and the main window's Qi is the road's own runoff of
the entered time-area curve sampled at 2 min (the bands were once re-timed to 2 min there, the
curve squeezed from 30 into 12 min)."""
import math
import os
import struct
import sys

sys.dont_write_bytecode = True   # the road's own modules are imported from the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import roadlib  # noqa: E402
import road_arrivalb as arrival  # noqa: E402
from roadlib import RoadFailure  # noqa: E402

K, N, S1MAX = 0.6, 0.65, 8.0
S2_POINTS = [(10.0, 2.0), (12.0, 3.0), (30.0, 4.0)]
ARRIVAL, STEP = 30, 5
BAND_AREAS = [1.0, 2.0, 3.0, 2.0, 1.5, 0.5]
# class, land use, total, impervious, its direct, its depression, DI, pervious, its direct, fc,
# its depression, Dp, fc
BLOCK = [1, "town", 10, 6, 4, 2, 1, 4, 3, 10, 1, 5, 5]


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def round3(x):
    return f32(math.floor(x * 1000 + 0.5001) / 1000)


def storage_table(k, n, s1max, points):
    """(Q, S1, S2, S) rows of the storage-runoff table: Q 0, 5, ... 195 and the off-grid points,
    S1 = K Q^N capped at S1max and kept to 0.001, S2 on the lines through the points (0 below the
    first, beyond the last on the last line found: the line of the last two points when a tabulated
    row lies between them), S = S1 + S2."""
    k, n, s1max = f32(k), f32(n), f32(s1max)

    def s1(q):
        return round3(min(f32(k * q ** n), s1max))
    rows = [[f32(i * 5.0), 0.0, 0.0] for i in range(40)]
    for q, s2 in points:
        q, s2 = f32(q), f32(s2)
        row = next((r for r in rows[:40] if r[0] == q), None)
        if row:
            row[2] = s2
        else:
            rows.append([q, 0.0, s2])
    for r in rows:
        r[1] = s1(r[0])
    rows.sort(key=lambda r: r[0])
    pts = [(r[0], r[2]) for r in rows if r[2] > 0]
    out = []
    for q, a, s2 in rows:
        if s2 <= 0 and pts and q > pts[0][0]:
            before = [p for p in pts if p[0] < q]
            after = [p for p in pts if p[0] > q]
            if after:
                (qa, sa), (qb, sb) = before[-1], after[0]
            elif len(pts) > 1 and any(pts[-2][0] < r[0] < pts[-1][0] for r in rows):
                (qb, sb), (qa, sa) = pts[-2], pts[-1]
            else:
                # through the last point and the last one a forward search found: the origin
                # unless a table row lay between the last two points
                (qa, sa), (qb, sb) = pts[-1], (0.0, 0.0)
            m = (sa - sb) / (qa - qb)
            s2 = sa + m * (q - qa)
        out.append((q, a, s2, a + s2))
    return out


RAIN_HOURS, RAIN_A, RAIN_B = 1, 5000.0, 40.0   # r = a / (t + b), t in minutes, central waveform


def hyetograph(hours, dr, a=RAIN_A, b=RAIN_B):
    """Intensities (mm/hr) of the rainfall steps of dr minutes: the formula's step values
    n·r(n) − (n−1)·r(n−1) (r to 1e-5, n·r to 0.001), the first at step NS // 2 + 1 and the
    others right and left of it in turn; NS + 1 steps."""
    ns = math.floor(60 / dr * hours + 0.5)
    values, before = [], 0.0
    for i in range(1, ns + 1):
        r = math.floor(a / (i * dr + b) * 100000 + 0.5) / 100000
        total = math.floor(i * r * 1000 + 0.5) / 1000
        values.append(max(total - before, 0.0))
        before = total
    out = [0.0] * (ns + 2)
    p = ns // 2 + 1
    out[p] = values[0]
    left, right = p - 1, p + 1
    for g in range(2, ns + 1):
        v = values[g - 1] if values[g - 1] > 0 else values[g - 2]
        if g % 2 == 0:
            out[right] = v
            right += 1
        else:
            out[left] = v
            left -= 1
    return out[1:]


def effective_rain(block, dt, dr, hours, formula=(RAIN_A, RAIN_B)):
    """Σ rₑ·a (mm·ha) of each calculation step: each part's rain above its infiltration fills its
    initial loss first, the rest runs off."""
    _, _, total, _, imp_direct, imp_dep, di, _, per_direct, fc_direct, per_dep, dp, fc_dep = block
    parts = [(imp_direct, 0, 0), (imp_dep, di, 0), (per_direct, 0, fc_direct), (per_dep, dp, fc_dep)]
    per_step = round(dr / dt)
    rain = [i * dt / 60 for i in hyetograph(hours, dr, *formula) for _ in range(per_step)]
    effective = [0.0] * len(rain)
    for area, loss, fc in parts:
        left = loss
        for m, r in enumerate(rain):
            e = max(r - fc * dt / 60, 0.0)
            held = min(e, left)
            left -= held
            effective[m] += (e - held) * area
    return effective


def rrl_series(table, dt, dr, block=BLOCK, bands=BAND_AREAS, hours=RAIN_HOURS, points=400, formula=(RAIN_A, RAIN_B)):
    """The block's modified RRL runoff (m3/s) at the points k·dt, k = 0 .. points − 1: the bands
    deliver the effective rain one step later each; the storage correction solves the continuity
    on S(q), straight between the table's rows."""
    total = block[2]
    effective = effective_rain(block, dt, dr, hours, formula)
    inflow = [0.0] * points       # mm/hr over the catchment at k·dt
    for k in range(1, points):
        inflow[k] = sum(effective[k - i] / total * 60 / dt * a / total
                        for i, a in enumerate(bands, start=1) if 0 <= k - i < len(effective))
    qs = [r[0] for r in table]
    ss = [f32(r[1] + r[2]) for r in table]
    h = dt / 120

    def storage(q):
        for j in range(1, len(qs)):
            if q <= qs[j]:
                return ss[j - 1] + (ss[j] - ss[j - 1]) * (q - qs[j - 1]) / (qs[j] - qs[j - 1])
        return ss[-1] + (ss[-1] - ss[-2]) / (qs[-1] - qs[-2]) * (q - qs[-1])
    q, out = 0.0, [0.0]
    for k in range(1, points):
        rhs = storage(q) + h * (inflow[k - 1] + inflow[k] - q)
        lo, hi = 0.0, 1000.0
        for _ in range(200):      # S(q) + h·q rises: bisection finds its one root
            mid = (lo + hi) / 2
            if storage(mid) + h * mid < rhs:
                lo = mid
            else:
                hi = mid
        q = (lo + hi) / 2
        out.append(q * total / 360)
    return out


def bands_at(areas, width, dt):
    """The areas of bands of `width` minutes, a time-area curve straight within each band, as the
    areas arriving in each step of dt."""
    def arrived(t):
        return sum(a * min(max(t - i * width, 0.0), width) / width for i, a in enumerate(areas))
    count = math.ceil(len(areas) * width / dt - 1e-9)
    return [arrived(j * dt) - arrived((j - 1) * dt) for j in range(1, count + 1)]


def rrl_peak(table, dt, dr, points=400):
    """The largest discharge (m3/s) of the block's modified RRL runoff."""
    return max(rrl_series(table, dt, dr, points=points))


def read_pond_file(path):
    with open(path, "rb") as fh:
        return [ln.strip() for ln in fh.read().decode("cp932", "replace").splitlines()]


def numbers(line):
    try:
        return [float(x) for x in line.split(",")]
    except ValueError:
        return None


def saved_rrl(path, k, n, s1max):
    """The modified-RRL block of the saved pond: its K, N, S1max record and what follows it."""
    lines = read_pond_file(path)
    for i, ln in enumerate(lines):
        v = numbers(ln)
        if v and len(v) == 3 and all(abs(a - b) < 1e-6 for a, b in zip(v, (k, n, s1max))):
            break
    else:
        raise RoadFailure(f"no record K, N, S1max = {k}, {n}, {s1max} in {path}")
    j = i + 1
    count = int(float(lines[j]))
    s2 = [tuple(numbers(lines[j + 1 + r])) for r in range(count)]
    j += 1 + count
    rows = int(float(lines[j]))
    table = []
    for r in range(rows):
        base = j + 1 + 4 * r
        table.append(tuple(float(lines[base + x]) for x in range(4)))
    j += 1 + 4 * rows
    bands = int(float(lines[j]))
    band_rows = [tuple(numbers(lines[j + 1 + b])) for b in range(bands)]
    return s2, table, band_rows


def compare_table(label, got, want):
    if len(got) != len(want):
        raise RoadFailure(f"{label}: {len(got)} table rows saved, {len(want)} expected")
    bad = []
    for g, w in zip(got, want):
        if any(abs(a - b) > max(0.0015, 0.005 * abs(b)) for a, b in zip(g, w)):
            bad.append(f"saved {g}, expected {tuple(round(x, 4) for x in w)}")
    if bad:
        raise RoadFailure(f"{label}: " + "; ".join(bad[:5]))


def fields(p, form, values):
    for name, v in values:
        p.enter_field(form, name, v)
        if not p.no_message():
            raise RoadFailure(f"{form}.{name} = {v}: {p.message().text()!r}")


def new_pond(p):
    p.choose_mode()
    p.key("alt+f")
    p.key("n")
    p.control("Modelmenu", "Command27")
    p.click("Modelmenu", "Command27")
    p.control("Modelmenu", "Label1[4]")
    label = p.picture().forms["Modelmenu"].controls["Label1[4]"]
    p.click_at(*label.centre)
    p.form("ZikeInKei")
    p.click("ZikeInKei", "Command3")
    p.form("ZInput")
    p.click("ZInput", "Option9")              # the modified RRL method
    p.screenshot("zinput")
    p.click("ZInput", "Command21")
    p.form("Sekkeishurui")
    p.click("Sekkeishurui", "Command3[9]")    # infiltration facilities: indirect blocks
    if not p.value("Sekkeishurui", "Option5"):
        p.click("Sekkeishurui", "Option5")
    p.click("Sekkeishurui", "Command21")


def arrival_tool(p, f):
    """The Kadoya formula with ti in hours, opened from the catchment screen: back there, tp is
    taken in minutes as the pond's t and Δt (about ARRIVAL, which the road then types itself)."""
    p.click(f, "Command3")                    # 洪水到達時間計算
    p.form("Timeshurui")
    p.click("Timeshurui", "Option5")
    p.click("Timeshurui", "Command21")
    p.form("Tkadoya")
    arrival.set_option(p, "Tkadoya", "Option30")
    for name, v in (("Text2[0]", 10), ("Text4[0]", 0.9), ("Text2[1]", 30), ("Text4[1]", 0.5)):
        p.enter_field("Tkadoya", name, v)
    arrival.set_option(p, "Tkadoya", "Option3")
    arrival.set_option(p, "Tkadoya", "Option7")   # ti in hours
    fields(p, "Tkadoya", (("Text5", 140), ("Text6", 1), ("Text7", 1), ("Text8", 1)))
    p.click("Tkadoya", "Command2")
    tp, _ = arrival.kadoya(10, 30, 0.9, 0.5, 140, 1, 1, 1, divisor=60)
    arrival.wait_label(p, "Tkadoya", "Label19", tp, "Kadoya tp in hours")
    arrival.set_option(p, "Tkadoya", "Option2")   # no printing: 戻る goes back to the pond
    p.click("Tkadoya", "Command21")
    p.form(f)
    minutes = tp * 60
    arrival.wait_label(p, f, "Label34[1]", minutes, "the arrival time handed back")
    t = math.floor(minutes + 0.5)
    got = (p.picture().forms[f].controls["Text3"].text.strip(), p.picture().forms[f].controls["Label50"].text.strip())
    if got != (str(t), f"{t:.1f}"):
        raise RoadFailure(f"t and Δt read {got}, want {t} minutes")
    p.screenshot("rrl-arrival-taken")


def catchment(p):
    f = "RRLryuiki"
    p.form(f)
    arrival_tool(p, f)
    for col, v in enumerate(BLOCK, start=1):
        p.enter_cell(f, "fa", 0, col, 11 if col == 3 else v)   # a total that breaks the identity
        if not p.no_message():
            raise RoadFailure(f"block column {col}: {p.message().text()!r}")
    fields(p, f, (("Text2", 0.5), ("Text3", ARRIVAL)))
    # a Qc its box cannot show is refused: the routing runs with the 0.5 kept
    p.enter_field(f, "Text2", "1e30")
    p.answer(contains="999.999以下の数値を入力のこと")
    p.click(f, "Option3")                     # the step may be changed here
    fields(p, f, (("Text4", STEP),))
    step = p.wait("the new step beside 現在の設定値",
                  lambda pic: numbers(pic.forms[f].controls["Label50"].text.strip()) == [float(STEP)], 5)
    if not step:
        raise RoadFailure("the step was not taken")
    p.click(f, "Command21")
    text = p.answer()
    if "全体面積＝不浸透域面積＋浸透域面積" not in text:
        raise RoadFailure(f"RRLryuiki Next with total 11: {text!r}")
    p.form(f)
    p.enter_cell(f, "fa", 0, 3, BLOCK[2])
    shown = p.cell(f, "fa", 0, 3)[1].strip()
    if numbers(shown) != [float(BLOCK[2])]:
        raise RoadFailure(f"the total area shows {shown!r}")
    p.screenshot("rrl-catchment")
    p.click(f, "Command21")


def rainfall(p):
    p.form("Kouujoken")
    p.click("Kouujoken", "Option2")
    p.enter_field("Kouujoken", "Text2", 1)
    p.click("Kouujoken", "Option12")
    p.click("Kouujoken", "Option8")
    for name, v in (("Text10", 5000), ("Text11", 40), ("Text12", 1), ("Text13", 1)):
        p.enter_field("Kouujoken", name, v)
    p.click("Kouujoken", "Command21")


def conditions(p, first, k):
    f = "RRLsyusei"
    p.form(f)
    if first:
        shown = [p.picture().forms[f].controls[n].text.strip() for n in ("Text1", "Text2", "Text3")]
        if shown != ["0.522", "0.700", "7.000"]:
            raise RoadFailure(f"a new pond's constants show {shown}")
        times = [p.cell(f, "fb", r, 1)[1].strip() for r in range(1, 7)]
        if times != [str(STEP * r) for r in range(1, 7)] or p.cell(f, "fb", 7, 1)[1].strip():
            raise RoadFailure(f"the isochrone bands show {times}")
        for r, (q, s2) in enumerate(S2_POINTS, start=1):
            p.enter_cell(f, "fa", r, 1, q)
            p.enter_cell(f, "fa", r, 2, s2)
        for r, a in enumerate(BAND_AREAS, start=1):
            p.enter_cell(f, "fb", r, 2, a)
    fields(p, f, (("Text1", k), ("Text2", N), ("Text3", S1MAX)))
    p.click(f, "Command7")
    p.screenshot("rrl-conditions")
    p.click(f, "Command21")


def save(p, path):
    p.form("fileout")
    p.click("fileout", "Command6")
    p.fill_file_dialog(path)
    p.answer_overwrite()
    p.wait_file(path, f"the pond saved as {path}", 15)
    p.form("fileout")


def main_window_qi(p, file_name):
    """The main window's Qi of the pond once it has computed the pond's file."""
    def computed(pic):
        f = pic.forms.get("Modelmenu")
        page = f.pages.get("Printer2") if f and f.active else None
        texts = page[2] if page else []
        qi = [t.strip() for t in texts if t.strip().startswith("Qi=")]
        return qi if qi and file_name in " ".join(texts) else None
    return p.wait("the main window's runoff diagram of the pond", computed, 30)


def walk_at_another_step(p, files, step):
    """Δt typed on the main window, then the pond's chain walked with nothing typed and saved: the
    bands stay as entered on the screen, in the file and in the main window's figures."""
    p.enter_field("Modelmenu", "Text2", step)
    p.control("Modelmenu", "Label1[4]")
    label = p.picture().forms["Modelmenu"].controls["Label1[4]"]
    p.click_at(*label.centre)
    p.form("ZikeInKei")
    p.click("ZikeInKei", "Command3")
    for form in ("ZInput", "Sekkeishurui", "RRLryuiki", "Kouujoken"):
        p.form(form)
        p.click(form, "Command21")
    f = "RRLsyusei"
    p.form(f)
    times = [p.cell(f, "fb", r, 1)[1].strip() for r in range(1, 8)]
    areas = [numbers(p.cell(f, "fb", r, 2)[1]) for r in range(1, 7)]
    p.screenshot(f"rrl-conditions-dt{step}")
    if times != [str(STEP * r) for r in range(1, 7)] + [""] or areas != [[a] for a in BAND_AREAS]:
        raise RoadFailure(f"at Δt {step} the conditions screen shows the bands {times} with {areas}")
    p.click(f, "Command21")
    path = os.path.join(files, f"rrl-dt{step}.dat")
    save(p, path)
    check_saved(path, 0.5)
    p.click("fileout", "Command21")
    p.form("ZikeInKei")
    p.click("ZikeInKei", "Command4")
    qi = main_window_qi(p, os.path.basename(path))
    table = storage_table(0.5, N, S1MAX, S2_POINTS)
    curve = bands_at(BAND_AREAS, STEP, step)
    want = math.floor(max(rrl_series(table, step, ARRIVAL, bands=curve, points=400 * STEP // step)) * 10000 + 0.5) / 10000
    got = numbers(qi[0][3:].split("(")[0])
    print(f"Δt {step}, the chain walked: the main window's {qi[0]}, the road's own Qi = {want:.4f}", flush=True)
    if not got or abs(got[0] - want) > 0.00011:
        raise RoadFailure(f"at Δt {step} the main window shows {qi}, the road computes Qi = {want:.4f}")
    p.screenshot(f"main-window-dt{step}")


def check_saved(path, k):
    s2, table, bands = saved_rrl(path, k, N, S1MAX)
    problems = []
    if [(round(a, 3), round(b, 3)) for a, b in s2] != S2_POINTS:
        problems.append(f"S2 table saved as {s2}")
    want_bands = [(float(STEP * i), a) for i, a in enumerate(BAND_AREAS, start=1)]
    if [(round(a, 3), round(b, 3)) for a, b in bands] != want_bands:
        problems.append(f"bands saved as {bands}")
    if problems:
        raise RoadFailure("; ".join(problems))
    compare_table(f"K {k}", table, storage_table(k, N, S1MAX, S2_POINTS))
    return table


def road(binary, work):
    p = roadlib.Program(binary, work)
    p.start()
    try:
        files = os.path.join(p.work, "files")
        new_pond(p)
        catchment(p)
        rainfall(p)
        conditions(p, True, K)
        first = os.path.join(files, "rrl.dat")
        save(p, first)
        table = check_saved(first, K)
        # Q 12 lies off the 5 mm/hr grid: a row of its own between 10 and 15.
        if not any(abs(r[0] - 12) < 1e-6 for r in table) or len(table) != 41:
            raise RoadFailure("the off-grid point has no row of its own")

        # back to the conditions, a new K: the table saved again follows
        p.click("fileout", "Command20")
        conditions(p, False, 0.5)
        second = os.path.join(files, "rrl-k05.dat")
        save(p, second)
        check_saved(second, 0.5)

        # 前画面 walks the chain back
        p.click("fileout", "Command20")
        for form in ("RRLsyusei", "Kouujoken", "RRLryuiki"):
            p.form(form)
            if form == "RRLryuiki":
                got = [p.cell(form, "fa", 0, c)[1].strip() for c in (1, 2, 3, 4)]
                if got[:2] != ["1", "town"] or [numbers(x) for x in got[2:]] != [[10.0], [6.0]]:
                    raise RoadFailure(f"the block shows {got} on the way back")
                if p.picture().forms[form].controls["Text3"].text.strip() != str(ARRIVAL):
                    raise RoadFailure("the arrival time is not shown on the way back")
            p.click(form, "Command20")
        p.form("Sekkeishurui")
        p.screenshot("back")
        p.click("Sekkeishurui", "Command4")
        # the pond menu, then the main window computes the saved pond
        p.form("ZikeInKei")
        p.click("ZikeInKei", "Command4")

        qi = main_window_qi(p, "rrl-k05.dat")
        # the pond's inflow at its peak, rounded to the series' 0.0001 m3/s, against the road's own
        want = math.floor(rrl_peak(storage_table(0.5, N, S1MAX, S2_POINTS), STEP, ARRIVAL) * 10000 + 0.5) / 10000
        got = numbers(qi[0][3:].split("(")[0])
        if not got or abs(got[0] - want) > 0.00011:
            raise RoadFailure(f"the main window shows {qi}, the road computes Qi = {want:.4f}")
        p.screenshot("main-window")
        walk_at_another_step(p, files, 2)
        if not p.running():
            raise RoadFailure("the program ended")
    finally:
        p.screenshot("end")
        p.kill()


if __name__ == "__main__":
    sys.exit(roadlib.main(road))
