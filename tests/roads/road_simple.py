#!/usr/bin/env python3
"""The simple method from the single calculations' menu: Ctrl+Y, 簡便法, new input, storage pond
alone off-site, every input typed on the input screen; the required volume checked against the
road's own closed-form maximum, the allowable discharge changed to see it follow, then the print
options, the preview saved as PDF and its text checked for the volume."""
import math
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import roadlib  # noqa: E402
from roadlib import RoadFailure  # noqa: E402


def round3(x):
    return math.floor(x * 1000 + 0.5) / 1000


def f32(x):
    """x as a single-precision number, as the record keeps it."""
    import struct
    return struct.unpack("f", struct.pack("f", x))[0]


class Storage:
    """ri = a/(ti^x + b), minutes; f·A in ha, Qc in m³/s."""
    area, coef = 10.0, 0.9
    a, b, n, m = 3000.0, 10.0, 3.0, 4.0
    duration = 120.0
    z = 2.0

    def __init__(self, qc):
        self.qc = qc

    def maximum(self):
        """The maximum by the quadratic in X = ti^x, rounded as the calculation rounds, and its
        volume; checked against a brute-force maximum over the whole minutes."""
        x = self.n / self.m
        fa = f32(self.coef) * self.area
        rc = f32(360.0 * f32(self.qc) / fa)
        c = f32(round3(rc / self.z))
        k = f32(round3(fa / 6))
        qa, qb, qc = c, round3(2 * c * self.b + (x - 1) * self.a), round3((c * self.b - self.a) * self.b)
        d = math.sqrt(qb * qb - 4 * qa * qc)
        root = max(round3((-qb + d) / (2 * qa)), round3((-qb - d) / (2 * qa)))
        ti = round3(root ** (1 / x))

        def v(t):
            return (self.a / (t ** x + self.b) - c) * k * t
        brute = max(range(1, 100000), key=v)
        if abs(brute - ti) > 1:
            raise RoadFailure(f"the road's closed form ti {ti} is not the brute-force maximum {brute}")
        return ti, math.floor(v(ti))


def wait_label(p, form, name, want, what):
    try:
        p.wait(f"{what} {want}", lambda pic: pic.forms.get(form) and
               pic.forms[form].controls.get(name) and
               pic.forms[form].controls[name].text.strip() == want, 15)
    except RoadFailure:
        got = p.control(form, name, enabled=False).text
        raise RoadFailure(f"{what}: the screen shows {got!r}, the road computes {want}")


def inputs(p, s):
    f = "Gkaninp"
    for name, value in (("Text2", s.area), ("Text3", s.coef), ("Text4", s.a), ("Text5", s.b), ("Text6", s.n),
                        ("Text7", s.m), ("Text8", s.duration), ("Text9", s.qc), ("Text10", s.z)):
        p.enter_field(f, name, value)
        if any(w.buttons for w in p.picture().windows):
            raise RoadFailure(f"{f}.{name} refused {value}: {[w.text() for w in p.picture().windows]}")


def check_volume(p, s, label):
    ti, volume = s.maximum()
    p.click("Gkaninp", "Command3")   # 計算実行
    wait_label(p, "Gkaninp", "Label19[0]", str(volume), f"the volume ({label})")
    # the screen shows ti to the whole minute, rounded
    wait_label(p, "Gkaninp", "Label18[0]", str(math.floor(ti + 0.5)), f"the time of the maximum ({label})")
    return volume


def preview_pdf(p, path):
    p.form("KPrinter", timeout=60)
    p.control("KPrinter", "Command1", timeout=120)
    p.screenshot("preview")
    p.click("KPrinter", "Command1")
    p.fill_file_dialog(path)
    end = time.monotonic() + 60
    while time.monotonic() < end and not (os.path.exists(path) and os.path.getsize(path) > 0):
        time.sleep(0.2)
    if not os.path.exists(path):
        raise RoadFailure("the preview window wrote no PDF")
    time.sleep(1)
    if "KPrinter" in p.picture().forms:
        p.click("KPrinter", "Cancel")
    return roadlib.pdf_text(path)


def require_in_pdf(p, text, wants):
    """Each text is in the PDF's text, spaces and line breaks aside (the layout spreads a formula
    over the page), and the program still runs."""
    whole = "".join(text.split())
    for want in wants:
        if "".join(want.split()) not in whole:
            raise RoadFailure(f"the PDF does not say {want!r}:\n{text[:3000]}")
    if not p.running():
        raise RoadFailure("the program ended")


def new_input(p, title):
    """From the start screen to the calculation kinds of a new simple-method input."""
    p.single_calculation("Command8")          # 簡便法
    p.new_input(title)
    p.form("Gkanshurui")


def road(binary, work):
    p = roadlib.Program(binary, work)
    p.start()
    files = os.path.join(p.work, "files")
    try:
        new_input(p, "simple road")
        p.click("Gkanshurui", "Option1")          # storage facility alone
        p.click("Gkanshurui", "Option7")          # off-site
        p.screenshot("kind")
        p.click("Gkanshurui", "Command21")
        p.form("Gkaninp")
        s = Storage(qc=1.0)
        inputs(p, s)
        check_volume(p, s, "as typed")
        p.screenshot("volume")
        # Half the allowable discharge: the volume grows at once.
        s = Storage(qc=0.5)
        p.enter_field("Gkaninp", "Text9", s.qc)
        volume = check_volume(p, s, "Qc 0.5")
        p.screenshot("volume-qc")
        p.click("Gkaninp", "Command21")           # 次画面
        p.form("Gatomenu")
        p.screenshot("print-options")
        p.click("Gatomenu", "Command21")          # 印刷
        text = preview_pdf(p, os.path.join(files, "simple.pdf"))
        reported = volume if volume < 10000 else math.floor(volume / 100 + 0.5) * 100
        require_in_pdf(p, text, (f"{volume:,}", f"{reported:,}", "調節池の必要調節容量"))
    finally:
        p.screenshot("end")
        p.kill()


if __name__ == "__main__":
    sys.exit(roadlib.main(road))
