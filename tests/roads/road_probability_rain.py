#!/usr/bin/env python3
"""The probability-rainfall tool from the single calculations' menu: new data, two durations of
30 years typed with the Enter rhythm (each next year's date comes by itself), Gumbel's method
with Talbot's formula computed; the results screen shows the Gumbel rainfall and the fitted a, b
the road computes itself, and its two graphs (the exceedance chart of each duration, the
intensity-duration curves); one amount changed and the results follow; the formula of 1/500
adopted on the print options, the report previewed and saved as PDF, its pages read against the
road's own computation (the typed and sorted maxima, the plotting positions, Gumbel's rainfall and
formula, Talbot's a and b of every period, the formula table and the curves' labels and time
axis), the data saved, and back on the menu whose summary shows the adopted formula; the same
data read in hours give the curves a time axis in hours."""
import math
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import roadlib  # noqa: E402
from roadlib import RoadFailure  # noqa: E402
from road_sediment import preview_pdf  # noqa: E402

YEARS = 30
DURATIONS = [10, 60]
# Gumbel's table at N 30.
YN, SIGMA_N = 0.5362, 1.1124
# The 25 return periods in the report's order.
PERIODS = [500, 400, 300, 250, 200, 150, 100, 80, 60, 50, 40, 30, 25, 20, 15, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1]


def amounts(j):
    if j == 0:
        return [10 + ((i * 7) % 30) * 0.5 + i % 3 for i in range(1, YEARS + 1)]
    return [25 + ((i * 11) % 30) * 1.25 for i in range(1, YEARS + 1)]


def gumbel_line(xs):
    """x0 and 1/a of X = x0 + (1/a)·Y (standard deviation with divisor N)."""
    n = len(xs)
    mean = sum(xs) / n
    sx = math.sqrt(sum(x * x for x in xs) / n - mean * mean)
    scale = sx / SIGMA_N
    return mean - scale * YN, scale


def gumbel(xs, period):
    x0, scale = gumbel_line(xs)
    # the reduced variate of one year has no logarithm: it is -2
    y = -2.0 if period == 1 else math.floor(-math.log(-math.log(1 - 1 / period)) * 100000 + 0.5) / 100000
    return x0 + scale * y


def era_date(year_index):
    """The date typed for year i (1-based) from S40.7.1 on, as the tables print it."""
    year = 1965 + year_index - 1
    return f"S{year - 1925:02d}.07.01" if year <= 1988 else f"H{year - 1988:02d}.07.01"


def talbot(durations, rain):
    """I = a / (t + b) by least squares on I·t = a − b·I over the durations."""
    ints = [r * 60 / t for r, t in zip(rain, durations)]
    d = len(ints)
    s1 = sum(ints)
    s2 = sum(i * i for i in ints)
    s3 = sum(i * i * t for i, t in zip(ints, durations))
    s4 = sum(i * t for i, t in zip(ints, durations))
    delta = s1 * s1 - d * s2
    return (s1 * s3 - s2 * s4) / delta, (d * s3 - s1 * s4) / delta


def number(text):
    return float(text.strip().replace(",", ""))


def type_record(p, first_date, values):
    """Date, Enter, amount, Enter; then each year's date (already there) confirmed with two Enters."""
    f = "RitInput"
    p.enter_cell(f, "fb", 1, 1, first_date)
    p.type_text(f"{values[0]}")
    p.key("Return")
    for v in values[1:]:
        p.key("Return", "Return")
        p.type_text(f"{v}")
        p.key("Return")


def inputs(p, data):
    f = "RitInput"
    p.form(f)
    p.screenshot("input-open")
    p.enter_field(f, "Text1", len(DURATIONS))
    for r, t in enumerate(DURATIONS, start=1):
        p.enter_cell(f, "fa", r, 1, t)
    p.enter_field(f, "Text2", YEARS)
    p.choose(f, "Combo1", 2)              # Gumbel
    p.click(f, "Option12")                # no one-year raise
    p.click(f, "Option10")                # Talbot
    # the first duration is on screen after Enter on the last duration
    type_record(p, "S40.7.1", data[0])
    p.click(f, "Command2")
    p.wait("duration 2 on screen", lambda pic: pic.forms[f].controls["Label8"].text.strip() == "60分", 10)
    type_record(p, "S40.7.1", data[1])
    p.click(f, "Command1")                # back to the first duration, at its first year
    p.wait("duration 1 on screen", lambda pic: pic.forms[f].controls["Label8"].text.strip() == "10分", 10)
    # a rainfall of more digits than it keeps is refused: the one typed before stays, and in the fit
    p.enter_cell(f, "fb", 1, 2, "9999999.99")
    p.answer(contains="数値を入力のこと")
    got = p.cell(f, "fb", 1, 2)[1]
    if abs(number(got) - data[0][0]) > 1e-6:
        raise RoadFailure(f"year 1 of duration 1 shows {got!r}")
    for r, want in ((1, "S40.07.01"), (2, "S41.07.01"), (12, "S51.07.01")):
        got = p.cell(f, "fb", r, 1)[1].strip()
        if got != want:
            raise RoadFailure(f"the date of year {r} reads {got!r}, expected {want}")
    p.screenshot("input-typed")
    p.click(f, "Command21")


def close(got, want, tol):
    return abs(got - want) <= tol


def a_tolerance(a):
    # the fit's sums are single precision: an a of thousands agrees to a few thousandths
    return 0.002 + 1e-5 * abs(a)


def check_results(p, data, label):
    """Ritkotae: Gumbel's rainfall of the periods in view for both durations, then Talbot's a and
    b of every period in the formula table. Returns the fits by period."""
    f = "Ritkotae"
    p.form(f)
    want = [gumbel(xs, 500) for xs in data]

    def shown(pic):
        cells = pic.forms.get(f) and pic.forms[f].cells.get("fb", {})
        if not cells or (1, 3) not in cells or (2, 3) not in cells:
            return None
        got = [number(cells[(r, 3)][1]) for r in (1, 2)]
        return got if all(abs(g - w) < 0.005 for g, w in zip(got, want)) else None
    try:
        p.wait(f"Gumbel 1/500 rainfall {want} ({label})", shown, 15)
    except RoadFailure:
        cells = p.picture().forms[f].cells.get("fb", {})
        raise RoadFailure(f"{label}: shown {[cells.get((r, 3)) for r in (1, 2)]}, computed {want}")
    pic = p.picture().forms[f]
    fb = pic.cells.get("fb", {})
    seen = 0
    for k, period in enumerate(PERIODS, start=1):
        for r in (1, 2):
            if (r, k + 2) not in fb:
                continue
            seen += 1
            if fb[(0, k + 2)][1].strip() != f"{period}年":
                raise RoadFailure(f"{label}: column {k + 2} is headed {fb[(0, k + 2)][1]!r}, not {period}年")
            w = gumbel(data[r - 1], period)
            if not close(number(fb[(r, k + 2)][1]), w, 0.005):
                raise RoadFailure(f"{label}: {DURATIONS[r - 1]} min 1/{period} shows {fb[(r, k + 2)][1]!r}, computed {w:.3f}")
    if seen < 4:
        raise RoadFailure(f"{label}: only {seen} Gumbel cells in view")

    fits = {}
    fc = pic.cells.get("fc", {})
    for r, period in enumerate(PERIODS, start=1):
        a, b = talbot(DURATIONS, [gumbel(xs, period) for xs in data])
        fits[period] = (a, b)
        if (r, 2) not in fc:
            continue
        if fc[(r, 0)][1].strip() != f"1/{period}" or fc[(r, 1)][1].strip() != "ガンベル":
            raise RoadFailure(f"{label}: the formula table's row {r} reads {fc[(r, 0)][1]!r} {fc[(r, 1)][1]!r}")
        ca, cb = number(fc[(r, 2)][1]), number(fc[(r, 3)][1])
        if not close(ca, a, a_tolerance(a)) or not close(cb, b, 0.002 + 1e-4 * abs(b)):
            raise RoadFailure(f"{label}: Talbot 1/{period} shows a={ca} b={cb}, computed a={a:.4f} b={b:.4f}")
    if (1, 2) not in fc:
        raise RoadFailure(f"{label}: the formula of 1/500 is not in view")
    return fits


def check_graphs(p):
    """Both graph buttons: each graph replaces the tables, its arrows step through it, and the
    same button brings the numbers back."""
    f = "Ritkotae"

    def title(want):
        def ok(pic):
            m = pic.forms.get(f)
            c = m.controls.get("Label1[0]") if m else None
            return c if c and c.visible and c.text.strip() == want else None
        return ok
    for button, first, second, shot in (("Command2", "超過確率図(10分)", "超過確率図(60分)", "exceedance"),
                                        ("Command3", "降雨強度(全確率)", "降雨強度(確率 1/500)", "curves")):
        p.click(f, button)
        p.wait(f"the graph {first}", title(first), 15)
        m = p.settled().forms[f]
        if m.controls["fb"].visible or m.controls[button].text.strip() != "数値表示":
            raise RoadFailure(f"{first}: the tables stay or the button does not offer the numbers back")
        p.screenshot(f"{shot}-1")
        p.click(f, "Command6")
        p.wait(f"the graph {second}", title(second), 15)
        p.screenshot(f"{shot}-2")
        p.click(f, button)
        p.wait("the tables back", lambda pic: pic.forms.get(f) and pic.forms[f].controls["fb"].visible, 10)


def pdf_pages(path):
    pages = int(re.search(r"Pages:\s+(\d+)", subprocess.run(["pdfinfo", path], check=True, capture_output=True)
                          .stdout.decode()).group(1))
    return [subprocess.run(["pdftotext", "-layout", "-f", str(i), "-l", str(i), path, "-"], check=True,
                           capture_output=True).stdout.decode("utf-8") for i in range(1, pages + 1)]


def curve_labels(text):
    """Each curve's "(period)" and the numerator a of its fraction. The numerator sits half a line
    above the period, so the layout text puts it on the period's line or on the line above it."""
    lines = text.split("\n")
    labels = {}
    for i, line in enumerate(lines):
        for m in re.finditer(r"\(\s*(\d+)\)", line):
            same = re.match(r"\s+(?:t\s*)?(\d+\.\d{3})", line[m.end():])
            above = re.match(r"\s*(\d+\.\d{3})", lines[i - 1][m.end():m.end() + 14]) if i > 0 else None
            if same or above:
                labels.setdefault(int(m[1]), float((same or above)[1]))
    return labels


def need(page_no, pages, *texts):
    for t in texts:
        if t not in pages[page_no - 1]:
            raise RoadFailure(f"PDF page {page_no} lacks {t!r}: {pages[page_no - 1][:600]!r}")


def row_values(text, first):
    """The numbers of the lines that begin with `first` (a number or a date), one list per line."""
    rows = []
    for line in text.splitlines():
        f = line.split()
        if f and f[0] == first:
            rows.append(f[1:])
    return rows


def check_pdf(pages, data, fits):
    # cover, raw, sorted, positions, Gumbel's page (both durations on it), a chart per duration,
    # two periods a page of the comparison, the formula table, the curves
    comparison = (len(PERIODS) + 1) // 2
    want_pages = 4 + 1 + len(DURATIONS) + comparison + 2
    if len(pages) != want_pages:
        raise RoadFailure(f"the PDF has {len(pages)} pages, expected {want_pages}")
    need(1, pages, "確率雨量・降雨強度式の計算", "gumbel road", "ガンベル法", "Talbot式", "10,60", "(30年)",
         "年最大雨量の生データ一覧表", "超過確率図", "確率ごとの降雨強度式グラフ")

    # the maxima as typed (year 1 of 10 minutes changed to 60), then sorted by size
    need(2, pages, "1.年最大単位時間雨量の生データ一覧表", "10 分", "60 分")
    for i in range(1, YEARS + 1):
        rows = row_values(pages[1], str(i))
        want = [era_date(i), f"{data[0][i - 1]:.3f}", era_date(i), f"{data[1][i - 1]:.3f}"]
        if want not in rows:
            raise RoadFailure(f"the raw table's year {i} reads {rows}, expected {want}")
    need(3, pages, "2.年最大単位時間雨量のソートデータ一覧表")
    ordered = [sorted(xs, reverse=True) for xs in data]
    for i in range(1, YEARS + 1):
        rows = [r for r in row_values(pages[2], str(i)) if len(r) == 4]
        if not rows or [number(rows[0][1]), number(rows[0][3])] != [ordered[0][i - 1], ordered[1][i - 1]]:
            raise RoadFailure(f"the sorted table's rank {i} reads {rows}, expected {ordered[0][i - 1]}, {ordered[1][i - 1]}")
        for j in (0, 1):
            years = [y for y in range(1, YEARS + 1) if data[j][y - 1] == ordered[j][i - 1]]
            if rows[0][2 * j] not in [era_date(y) for y in years]:
                raise RoadFailure(f"the sorted table's rank {i} carries the date {rows[0][2 * j]} of no such maximum")
    need(4, pages, "3.トーマス、ヘイズンの超過確率表")
    for i in range(1, YEARS + 1):
        want = [f"{i / (YEARS + 1):.5f}", f"{(2 * i - 1) / (2 * YEARS):.5f}"]
        if want not in row_values(pages[3], str(i)):
            raise RoadFailure(f"the plotting positions of rank {i}: {row_values(pages[3], str(i))}, expected {want}")

    # Gumbel's rainfall of every period and its formula
    need(5, pages, "4.確率雨量計算結果(ガンベル法)", "10分確率雨量", "60分確率雨量", "注）X:確率雨量(mm) Y:極値変数")
    for period in PERIODS:
        rows = [r for r in row_values(pages[4], str(period)) if len(r) == 3 and r[1] == str(period)]
        want = [gumbel(xs, period) for xs in data]
        if not rows or not all(close(number(g), w, 0.005) for g, w in zip((rows[0][0], rows[0][2]), want)):
            raise RoadFailure(f"Gumbel's 1/{period} reads {rows}, computed {[f'{w:.3f}' for w in want]}")
    formulas = re.findall(r"X=(-?[\d.]+)([+-][\d.]+)\S*Y", pages[4])
    for (x0, s), xs in zip(formulas, data):
        wx0, ws = gumbel_line(xs)
        if not close(float(x0), wx0, 0.005) or not close(float(s), ws, 0.005):
            raise RoadFailure(f"Gumbel's formula X={x0}{s}·Y, computed x0={wx0:.3f} 1/a={ws:.3f}")
    if len(formulas) != len(DURATIONS):
        raise RoadFailure(f"Gumbel's formula printed {len(formulas)} times: {formulas}")
    for k, d in enumerate(DURATIONS):
        need(6 + k, pages, f"超過確率図({d}分)", "F(%)は､ﾄｰﾏｽ分布", "X(mm)", "ｶﾞﾝﾍﾞﾙ")

    # Talbot's fit of every period, two periods a page, the intensities it was fitted to
    first = 6 + len(DURATIONS)
    need(first, pages, "5.降雨強度式の定数等及び確率雨量から計算した時間雨量と式による降雨強度の比較")
    for c, period in enumerate(PERIODS, start=1):
        page = first + (c - 1) // 2
        text = pages[page - 1]
        head = f"({c})降雨強度式(Talbot式 1/{period})"
        if head not in text:
            raise RoadFailure(f"PDF page {page} lacks {head!r}")
        part = text[text.index(head):]
        a, b = fits[period]
        m = re.search(r"^\s*(-?[\d.]+)\s+(-?[\d.]+)\s+([\d.]+)\s+◎", part, re.M)
        if not m or not close(float(m[1]), a, a_tolerance(a)) or not close(float(m[2]), b, 0.002 + 1e-4 * abs(b)):
            raise RoadFailure(f"1/{period}: Talbot's row {m and m[0]!r}, computed a={a:.3f} b={b:.3f}")
        if float(m[3]) > 0.001:
            raise RoadFailure(f"1/{period}: two durations fit exactly, σ reads {m[3]}")
        for t, xs in zip(DURATIONS, data):
            i = gumbel(xs, period) * 60 / t
            got = re.search(rf"^\s*{t}\s+(-?[\d.]+)\s+(-?[\d.]+)", part, re.M)
            if not got or not close(float(got[1]), i, 0.02) or not close(float(got[2]), i, 0.02):
                raise RoadFailure(f"1/{period} at {t} min: {got and got[0]!r}, computed I={i:.2f}")

    # the formula table and the curves' labels carry the same a and b
    table, curves = first + comparison, first + comparison + 1
    need(table, pages, "6.確率ごとの降雨強度式（Talbot式）一覧表 (t:分)")
    need(curves, pages, "降雨継続時間(t:分)", "(mm/hr)", "1400")
    ticks = [str(100 * j) for j in range(15)]
    if not any(line.split() == ticks for line in pages[curves - 1].splitlines()):
        raise RoadFailure(f"the curves' time axis does not read 0, 100, ... 1400 (min): {pages[curves - 1][-800:]!r}")
    labels = curve_labels(pages[curves - 1])
    for period in PERIODS:
        a, b = fits[period]
        shown_a = f"{a:.3f}"
        shown_b = f"t {'+' if b >= 0 else '-'}{abs(b):.3f}"
        for page, what in ((table, "formula table"), (curves, "curves")):
            # single precision may move the last digit
            if not any(close(float(v), a, a_tolerance(a)) for v in re.findall(r"\d+\.\d{3}", pages[page - 1])):
                raise RoadFailure(f"the {what} lacks a={shown_a} of 1/{period}")
        if not re.search(re.escape(shown_b[:-1]), pages[table - 1]):
            raise RoadFailure(f"the formula table lacks {shown_b} of 1/{period}")
        if period not in labels or not close(labels[period], a, a_tolerance(a)):
            raise RoadFailure(f"the curve of 1/{period} is labelled {labels.get(period)}, computed a={shown_a}")


def iwai_upper_bound(xs):
    """The two-sided Iwai method's upper bound: the mean of the estimates of the first N/10 pairs
    (largest with smallest, ...) about the geometric mean x0."""
    x = sorted(xs, reverse=True)
    n = len(x)
    x0 = 10 ** (sum(math.log10(v) for v in x) / n)
    pairs, total = max(1, math.floor(n / 10 + 0.5)), []
    for i in range(1, n + 1):
        if len(total) >= pairs:
            break
        xs_, xt = x[i - 1], x[n - i]
        den = xs_ * xt - x0 * x0
        if den != 0:
            g = x0 * ((x0 - xs_) * (x0 - xt) / den + 1)
            if g > 0:
                total.append(g)
    return sum(total) / len(total)


def two_sided_not_applicable(p, data, rid, pdf):
    """The saved data opened again with the two-sided Iwai method: with 60 mm in year 1 its upper
    bound lies below the largest 10-minute maximum, so the method is not applicable there; the
    results screen says so and shows no rainfall of it, and the report marks it."""
    g = iwai_upper_bound(data[0])
    if not g < max(data[0]):
        raise RoadFailure(f"the road's record was meant to put the upper bound {g:.2f} below {max(data[0])}")
    p.click("ZSonotaKeisan", "Command16")
    p.form("FileDialog")
    p.click("FileDialog", "Command6")           # the data saved before
    p.fill_file_dialog(rid)
    p.wait("the start screen to take the file", lambda pic: pic.forms.get("FileDialog") and
           pic.forms["FileDialog"].active and not any(w.edits for w in pic.windows), 20)
    p.click("FileDialog", "Command21")
    f = "RitInput"
    p.form(f)
    p.choose(f, "Combo1", 5)                    # 岩井法(両側)
    p.click(f, "Command21")
    said = p.answer(contains="岩井法(両側)")
    if not said.startswith("岩井法(両側)は､10分") or "60分" in said:
        raise RoadFailure(f"the results screen's word on the two-sided method: {said!r}")
    k = "Ritkotae"
    p.form(k)

    def rows(pic):
        cells = pic.forms[k].cells.get("fb", {}) if k in pic.forms else {}
        return {r: cells.get((r, 3), (None, ""))[1].strip() for r in (1, 2)} if cells else None
    shown = p.wait("the rainfall table", rows, 10)
    if shown[1] != "適用外" or not re.match(r"^\d+\.\d{3}$", shown[2]):
        raise RoadFailure(f"the 1/500 rainfall of 10 and 60 minutes shows {shown}")
    p.screenshot("two-sided")
    p.click(k, "Command21")
    p.form("Ritprint")
    p.click("Ritprint", "Command21")
    preview_pdf(p, pdf)
    text = " ".join(" ".join(pdf_pages(pdf)).split())
    if not re.search(r"500 適用外 500 [\d.]+", text):
        raise RoadFailure("the two-sided report's 1/500 rainfall of 10 minutes is not marked 適用外")
    # the remark stands on the line under the bound, after the other durations' bounds
    if not re.search(r"上限値 Go= ?" + re.escape(f"{g:.3f}") + r"(?: \S+){0,12} \(年最大値を下回るため適用外\)", text):
        raise RoadFailure(f"the two-sided report does not mark the upper bound {g:.3f} as not applicable")


def hours_axis(p, pdf):
    """Back from the two-sided report to the input screen, the same data read in hours with
    Gumbel's method: the curves' time axis follows the unit and the durations of 10 and 60 hours,
    0-72 h with a tick every 6 h, on the report's page (and on the screen's graph, looked at)."""
    p.form("fileout")
    p.click("fileout", "Command20")
    p.form("Ritprint")
    p.click("Ritprint", "Command20")
    k = "Ritkotae"
    p.form(k)
    p.click(k, "Command20")
    f = "RitInput"
    p.form(f)
    p.click(f, "Option2")                       # 時間
    p.choose(f, "Combo1", 2)                    # Gumbel
    p.click(f, "Command21")
    p.form(k)
    p.click(k, "Command3")

    def curves(pic):
        m = pic.forms.get(k)
        c = m.controls.get("Label1[0]") if m else None
        # the period shown last before: 1/500
        return c if c and c.visible and c.text.strip().startswith("降雨強度(") else None
    p.wait("the curves of a record in hours", curves, 15)
    p.screenshot("curves-hours")
    p.click(k, "Command3")
    p.click(k, "Command21")
    p.form("Ritprint")
    p.click("Ritprint", "Command21")
    preview_pdf(p, pdf)
    page = pdf_pages(pdf)[-1]
    need(1, [page], "降雨継続時間(t:時間)", "(mm/hr)")
    ticks = [str(6 * j) for j in range(13)]
    if not any(line.split() == ticks for line in page.splitlines()):
        raise RoadFailure(f"the curves' time axis in hours does not read 0, 6, ... 72: {page[-800:]!r}")


def road(binary, work):
    p = roadlib.Program(binary, work)
    p.start()
    files = os.path.join(p.work, "files")
    try:
        p.choose_mode()
        p.key("ctrl+y")
        p.form("ZSonotaKeisan")
        p.click("ZSonotaKeisan", "Command16")   # 確率雨量･降雨強度式
        p.form("FileDialog")
        p.click("FileDialog", "Command7")       # new data
        p.enter_field("FileDialog", "Text4", "gumbel road", confirm="Tab")
        p.click("FileDialog", "Command21")
        data = [amounts(0), amounts(1)]
        inputs(p, data)
        before = check_results(p, data, "as typed")
        p.screenshot("results")
        check_graphs(p)

        # one amount changed: the results follow at once
        p.click("Ritkotae", "Command20")
        f = "RitInput"
        p.form(f)
        # the chart stepped to 60 minutes: the input screen may open there
        if p.control(f, "Label8", enabled=False).text.strip() != "10分":
            p.click(f, "Command1")
        p.wait("duration 1 on screen", lambda pic: pic.forms[f].controls["Label8"].text.strip() == "10分", 10)
        p.enter_cell(f, "fb", 1, 2, 60)
        data[0][0] = 60.0
        p.click(f, "Command21")
        fits = check_results(p, data, "after year 1 of 10 minutes became 60 mm")
        if close(fits[500][0], before[500][0], 1.0):
            raise RoadFailure("the changed amount does not move the formula of 1/500")
        a, b = fits[500]

        p.click("Ritkotae", "Command21")
        p.form("Ritprint")
        p.click("Ritprint", "Check2[0]")       # adopt the formula of 1/500
        p.screenshot("print-options")
        p.click("Ritprint", "Command21")
        pdf = os.path.join(files, "probability.pdf")
        preview_pdf(p, pdf)
        check_pdf(pdf_pages(pdf), data, fits)
        p.form("fileout")
        p.click("fileout", "Command6")
        p.fill_file_dialog(os.path.join(files, "gumbel.rid"))
        p.answer_overwrite()
        p.wait_file(os.path.join(files, "gumbel.rid"), "the probability data file")
        p.click("fileout", "Command21")
        want_a = f"a={math.floor(a * 1000 + 0.5001) / 1000:.3f}"

        def summary(pic):
            m = pic.forms.get("ZSonotaKeisan")
            t = m.controls["Label11[10]"].text.strip() if m and "Label11[10]" in m.controls else ""
            return t if t.startswith("a=") else None
        got = p.wait("the adopted formula on the menu", summary, 60)
        ga = float(got.split(",")[0][2:])
        gb = float(got.split(",b=")[1])
        if not close(ga, float(want_a[2:]), a_tolerance(a)) or not close(gb, b, 0.002):
            raise RoadFailure(f"the menu shows {got!r}, computed a={a:.3f} b={b:.3f}")
        # the menu previews the same report, now under the saved file's name
        def preview(pic):
            m = pic.forms.get("ZSonotaKeisan")
            return m and m.pages.get("Printer2")
        _, count, texts = p.wait("the menu's preview", preview, 30)
        if count != len(pdf_pages(pdf)) or "gumbel.rid" not in texts:
            raise RoadFailure(f"the menu's preview holds {count} pages, cover {texts[:4]}")
        p.screenshot("menu")
        two_sided_not_applicable(p, data, os.path.join(files, "gumbel.rid"), os.path.join(files, "two-sided.pdf"))
        hours_axis(p, os.path.join(files, "hours.pdf"))
    finally:
        p.screenshot("end")
        p.kill()


if __name__ == "__main__":
    sys.exit(roadlib.main(road))
