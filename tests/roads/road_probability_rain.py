#!/usr/bin/env python3
"""The probability-rainfall tool from the single calculations' menu: new data, two durations of
30 years typed with the Enter rhythm (each next year's date comes by itself), Gumbel's method
with Talbot's formula computed; the results screen shows the Gumbel rainfall and the fitted a, b
the road computes itself; one amount changed and the results follow; the formula of 1/500
adopted on the print options, the preview saved as PDF, the data saved, and back on the menu
whose summary shows the adopted formula. The report chapters of this tool come later and print
nothing yet: the road checks the PDF holds what the landed part prints (the page numbers)."""
import math
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import roadlib  # noqa: E402
from roadlib import RoadFailure  # noqa: E402
from road_sediment import preview_pdf  # noqa: E402

YEARS = 30
DURATIONS = [10, 60]
# Gumbel's table at N 30.
YN, SIGMA_N = 0.5362, 1.1124


def amounts(j):
    if j == 0:
        return [10 + ((i * 7) % 30) * 0.5 + i % 3 for i in range(1, YEARS + 1)]
    return [25 + ((i * 11) % 30) * 1.25 for i in range(1, YEARS + 1)]


def gumbel(xs, period):
    n = len(xs)
    mean = sum(xs) / n
    sx = math.sqrt(sum(x * x for x in xs) / n - mean * mean)
    scale = sx / SIGMA_N
    y = math.floor(-math.log(-math.log(1 - 1 / period)) * 100000 + 0.5) / 100000
    return mean - scale * YN + scale * y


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
    time.sleep(0.3)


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
    got = p.cell(f, "fb", 1, 2)[1]
    if abs(number(got) - data[0][0]) > 1e-6:
        raise RoadFailure(f"year 1 of duration 1 shows {got!r}")
    for r, want in ((1, "S40.07.01"), (2, "S41.07.01"), (12, "S51.07.01")):
        got = p.cell(f, "fb", r, 1)[1].strip()
        if got != want:
            raise RoadFailure(f"the date of year {r} reads {got!r}, expected {want}")
    p.screenshot("input-typed")
    p.click(f, "Command21")


def check_results(p, data, label):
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
    a, b = talbot(DURATIONS, want)
    ca, cb = p.cell(f, "fc", 1, 2)[1], p.cell(f, "fc", 1, 3)[1]
    if abs(number(ca) - a) > 0.002 + 1e-5 * abs(a) or abs(number(cb) - b) > 0.002:
        raise RoadFailure(f"{label}: Talbot 1/500 shows a={ca} b={cb}, computed a={a:.4f} b={b:.4f}")
    if p.cell(f, "fc", 1, 0)[1].strip() != "1/500" or p.cell(f, "fc", 1, 1)[1].strip() != "ガンベル":
        raise RoadFailure("the formula table's first row is not Gumbel's 1/500")
    return a, b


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
        check_results(p, data, "as typed")
        p.screenshot("results")

        # one amount changed: the results follow at once
        p.click("Ritkotae", "Command20")
        f = "RitInput"
        p.form(f)
        p.enter_cell(f, "fb", 1, 2, 60)
        data[0][0] = 60.0
        p.click(f, "Command21")
        a, b = check_results(p, data, "after year 1 of 10 minutes became 60 mm")

        p.click("Ritkotae", "Command21")
        p.form("Ritprint")
        p.click("Ritprint", "Check2[0]")       # adopt the formula of 1/500
        p.screenshot("print-options")
        p.click("Ritprint", "Command21")
        text = preview_pdf(p, os.path.join(files, "probability.pdf"))
        # the chapters are named entries that print nothing yet: one page with its number
        if text.split() != ["1"]:
            raise RoadFailure(f"the PDF should hold the numbered page of the landed print only: {text[:400]!r}")
        p.form("fileout")
        p.click("fileout", "Command6")
        p.fill_file_dialog(os.path.join(files, "gumbel.rid"))
        time.sleep(1)
        p.click("fileout", "Command21")
        want_a = f"a={math.floor(a * 1000 + 0.5001) / 1000:.3f}"

        def summary(pic):
            m = pic.forms.get("ZSonotaKeisan")
            t = m.controls["Label11[10]"].text.strip() if m and "Label11[10]" in m.controls else ""
            return t if t.startswith("a=") else None
        got = p.wait("the adopted formula on the menu", summary, 60)
        ga = float(got.split(",")[0][2:])
        gb = float(got.split(",b=")[1])
        # the fit's sums are single precision: a of thousands agrees to a few thousandths
        if abs(ga - float(want_a[2:])) > 0.002 + 1e-5 * abs(a) or abs(gb - b) > 0.002:
            raise RoadFailure(f"the menu shows {got!r}, computed a={a:.3f} b={b:.3f}")
        p.screenshot("menu")
    finally:
        p.screenshot("end")
        p.kill()


if __name__ == "__main__":
    sys.exit(roadlib.main(road))
