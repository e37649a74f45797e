#!/usr/bin/env python3
"""The simple method by the prefectural land-use guideline, from the single calculations' menu:
Ctrl+Y, 簡便法, the guideline criterion, new input; all 22 fields typed with the guideline's worked
example (spillway too small: the widened widths proposed), the allowable discharge, the release
intensity and the volume checked against the road's own calculation; an area changed to see them
follow; the print options, the preview saved as PDF and its text checked for the cover and the
disaster-prevention pond sheet with the widths taken over; back to the screen, where the
taken-over widths pass the spillway check."""
import math
import re
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import roadlib  # noqa: E402
from roadlib import RoadFailure  # noqa: E402
from road_simple import preview_pdf, wait_label  # noqa: E402


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def rnd(x, k):
    return math.floor(x * 10 ** k + 0.5) / 10 ** k


class Guideline:
    """The inputs of the worked example: areas in ha, the three intensity formulas (the pond, the
    downstream channel, the spillway), ti in minutes, the pond heights and the spillway widths."""

    def __init__(self, a2=1.0, b0=3.0, b1=4.0, a3=0.5, standard=0):
        self.a1, self.a2, self.a3 = 5.0, a2, a3
        self.standard = standard   # the intensity form: 0 a/(t^k + b), 2 a/(√t + b)^k
        self.f1, self.f2 = 0.9, 0.6
        self.formulas = [(697.7, 1.8698, 1.0, 2.0), (81.0, -0.841, 2.0, 5.0), (768.3, 2.0454, 1.0, 2.0)]
        self.ti, self.h, self.hh = 30.0, 2.0, 0.5
        self.b0, self.b1 = b0, b1

    def fields(self):
        yield "Text1", self.a1
        yield "Text2", self.a2
        yield "Text3", self.a3
        yield "Text13", self.f1
        yield "Text14", self.f2
        for i, (a, b, n, m) in enumerate(self.formulas):
            yield f"Text4[{i}]", a
            yield f"Text5[{i}]", b
            yield f"Text6[{i}]", n
            yield f"Text7[{i}]", m
        yield "Text8", self.ti
        yield "Text9", self.h
        yield "Text10", self.hh
        yield "Text12", self.b0
        yield "Text15", self.b1

    def intensity(self, a, b, n, m, ti):
        k = f32(n) / f32(m)
        return a / (math.sqrt(ti) + b) ** k if self.standard == 2 else a / (ti ** k + b)

    def capacity(self, b0, b1):
        hh = f32(self.hh)
        return rnd(2 / 15 * 0.6 * hh * math.sqrt(2 * 9.8 * hh) * (3 * b0 + 2 * b1), 3)

    def compute(self):
        f1, f2, ti = f32(self.f1), f32(self.f2), f32(self.ti)
        r = [math.floor(self.intensity(a, b, n, m, ti) + 0.51) for a, b, n, m in self.formulas]
        area = self.a1 + self.a2
        q1 = f32(rnd(1 / 360 * f2 * r[1] * (area + self.a3), 4))
        q2 = f32(rnd(1 / 360 * f1 * r[0] * self.a3, 4))
        qc = f32(rnd(q1 - q2, 4))
        per_area = 0.6 * math.sqrt(2 * 9.8 * f32(self.h))
        side = rnd(math.sqrt(rnd(qc / per_area, 5)), 3)
        q = f32(rnd(side * side * per_area, 4))
        while q > qc:
            side -= 0.001
            q = f32(rnd(side * side * per_area, 4))
        rc = f32(rnd(f32(rnd(q / (1 / 360 * 0.6 * area), 3)), 1))
        k = 2 if self.a1 + self.a3 >= 2 else 1
        v1 = math.floor((f1 * r[0] - rc / 2 * f2) * k * ti * 60 * self.a1 / 360 + 0.5)
        v2 = math.floor((f2 * r[0] - rc / 2 * f2) * k * ti * 60 * self.a2 / 360 + 0.5)
        qp = rnd(f1 * r[2] * self.a1 * 1.5 / 360 + f2 * r[2] * self.a2 * 1.5 / 360, 2)
        qs = self.capacity(f32(self.b0), f32(self.b1))
        wide = None
        if qs < qp:
            b0, b1 = f32(self.b0), f32(self.b1)
            for _ in range(1000):
                b0, b1 = f32(b0 + f32(0.01)), f32(b1 + f32(0.01))
                if self.capacity(b0, b1) >= qp:
                    break
            wide = (b0, b1, self.capacity(b0, b1))
        return dict(r=r, q1=q1, q2=q2, qc=qc, side=side, rc=rc, v1=v1, v2=v2, v=v1 + v2, qp=qp, qs=qs, wide=wide)


def type_fields(p, g, activation_message=True):
    f = "Gkaninp2"
    fields = list(g.fields())
    for name, value in fields[:-1]:
        p.enter_field(f, name, value)
        if not p.no_message():
            raise RoadFailure(f"{f}.{name} refused {value}: {[w.text() for w in p.picture().windows]}")
    # Enter on the last width runs the calculation.
    name, value = fields[-1]
    p.enter_field(f, name, value)


def check_results(p, g, want, label):
    """The spillway message when the widths are too small, then the three results."""
    f = "Gkaninp2"
    if want["wide"]:
        b0, b1, _ = want["wide"]
        text = p.answer(contains="洪水吐が過小")
        for w in (f"流出量Qp({want['qp']:7.3f})＞放流量Q({want['qs']:7.3f})", f"B0={b0:.3f} B1={b1:.3f}以上にする"):
            if w not in text:
                raise RoadFailure(f"the spillway message ({label}) does not say {w!r}: {text!r}")
    for name, shown in (("Label19[0]", f"{want['qc']:.4f}"), ("Label19[1]", f"{want['rc']:.1f}"),
                        ("Label19[2]", f"{want['v']}")):
        wait_label(p, f, name, shown, f"{name} ({label})")
    if not p.no_message():
        raise RoadFailure(f"an unexpected message ({label}): {[w.text() for w in p.picture().windows]}")


def root_form(p, pdf):
    """The worked example again under the √t form of the intensity formula (近畿地方整備局基準):
    the results, and the report's formulas in the form computed with their values."""
    p.form("fileout")
    p.click("fileout", "Command7")            # 保存なし
    p.click("fileout", "Command21")           # メニュー
    p.form("ZSonotaKeisan")
    p.click("ZSonotaKeisan", "Command8")      # 簡便法
    p.form("FileDialog")
    p.click("FileDialog", "Option1")          # the prefectural guideline
    p.click("FileDialog", "Option19")         # a/(√t + b)^(n/m)
    p.new_input("guideline root form")
    p.form("Gkaninp2")
    p.answer(contains="A1＞0の数値を入力のこと")
    g = Guideline(standard=2)
    want = g.compute()
    type_fields(p, g)
    check_results(p, g, want, "√t form")
    p.screenshot("guideline-root")
    p.click("Gkaninp2", "Command21")          # 次画面
    p.form("Gatomenu")
    p.click("Gatomenu", "Command21")          # 印刷
    text = preview_pdf(p, pdf)
    roadlib.pdf_says(text, [f"= {r}(mm/h)" for r in want["r"]])
    # each substituted formula puts the time under the root, none raises it to the power n/m
    roots = re.findall(r"\(\s*30\.000\s+[-+][\d.]+\)\d+/\d+", text)
    powers = re.findall(r"30\.000\d+/\d+ [-+]", text)
    if len(roots) != 3 or powers:
        raise RoadFailure(f"the report's intensity formulas: {len(roots)} in the root form, {powers} in the "
                          f"general form:\n{text[:3000]}")
    if re.search(r"\^\^|n\d/ ", text):
        raise RoadFailure("the report shows a raised exponent's markup")


def road(binary, work):
    p = roadlib.Program(binary, work)
    p.start()
    files = os.path.join(p.work, "files")
    try:
        p.single_calculation("Command8")          # 簡便法
        p.click("FileDialog", "Option1")          # the prefectural guideline
        p.new_input("guideline road")
        p.form("Gkaninp2")
        # A new input has no areas yet: the activation's calculation asks for A1.
        p.answer(contains="A1＞0の数値を入力のこと")
        g = Guideline()
        want = g.compute()
        # The worked example of the guideline, checked by the road's own figures as well.
        if (want["qc"], want["v"], [round(x, 3) for x in want["wide"]]) != (f32(0.1738), 4532, [3.07, 4.07, 2.173]):
            raise RoadFailure(f"the road's calculation is not the worked example: {want}")
        type_fields(p, g)
        check_results(p, g, want, "worked example")
        p.screenshot("guideline")
        # A larger area outside the development: every result follows at once.
        g = Guideline(a2=1.5)
        want = g.compute()
        p.enter_field("Gkaninp2", "Text2", g.a2)
        p.click("Gkaninp2", "Command2")           # 計算実行
        check_results(p, g, want, "A2 1.5")
        p.screenshot("guideline-a2")
        p.click("Gkaninp2", "Command21")          # 次画面: the widened widths are taken over
        p.form("Gatomenu")
        p.click("Gatomenu", "Command21")          # 印刷
        text = preview_pdf(p, os.path.join(files, "guideline.pdf"))
        b0, b1, qs = want["wide"]
        # The cover, the pond sheet's allowable discharge, volume and release, and the spillway
        # checked with the widths taken over.
        roadlib.pdf_says(text, (
            "簡便法による洪水調節容量計算", "静岡県土地利用事業の適正化に関する指導要綱",
            f"Ｖ　= Ｖ１+Ｖ２ = {want['v1']:,} + {want['v2']:,} = {want['v']:,}",
            f"Ｑ = Ｑ１ - Ｑ２ = {want['q1']:.4f} - {want['q2']:.4f} = {want['qc']:.4f}",
            f"Ａ２= {g.a2:.4f}(ha)", f"水通長(底幅) Ｂ０= {b0:.3f}(m)", f"水通長(上幅) Ｂ１= {b1:.3f}(m)",
            f"= {qs:.2f} (m3 /s) ≧ {want['qp']:.2f}", f"= {want['rc']:.1f} (mm/h)"))
        # Back on the screen the widths taken over pass the spillway check: no message.
        p.form("fileout")
        p.click("fileout", "Command20")           # 前画面
        p.form("Gatomenu")
        p.click("Gatomenu", "Command20")          # 前画面
        p.form("Gkaninp2")
        for name, value in (("Text12", b0), ("Text15", b1)):
            wait_label(p, "Gkaninp2", name, f"{value:.3f}", f"the width {name} taken over")
        passed = Guideline(a2=1.5, b0=round(b0, 2), b1=round(b1, 2)).compute()
        if passed["wide"]:
            raise RoadFailure(f"the road's widened widths still fail its spillway check: {passed}")
        check_results(p, g, passed, "widths taken over")
        p.screenshot("guideline-back")
        # A direct runoff beyond the pre-development discharge is refused, and 次画面 stays: no
        # report of these inputs with the results of the last ones.
        p.enter_field("Gkaninp2", "Text3", 5.0)
        p.click("Gkaninp2", "Command2")           # 計算実行
        p.answer(contains="許容放流量Qcが負の値になります")
        for name in ("Label19[0]", "Label19[2]"):
            wait_label(p, "Gkaninp2", name, "", f"{name} after the refused calculation")
        p.click("Gkaninp2", "Command21")          # 次画面
        p.answer(contains="許容放流量Qcが負の値になります")
        p.screenshot("guideline-refused")
        if "Gatomenu" in p.picture().forms:
            raise RoadFailure("次画面 went on after a refused calculation")
        # Another A3 goes on, and the report prints the figures of that A3.
        g = Guideline(a2=1.5, b0=round(b0, 2), b1=round(b1, 2), a3=0.6)
        want = g.compute()
        p.enter_field("Gkaninp2", "Text3", g.a3)
        p.click("Gkaninp2", "Command21")          # 次画面: computed afresh first
        p.form("Gatomenu")
        p.click("Gatomenu", "Command21")          # 印刷
        text = preview_pdf(p, os.path.join(files, "guideline-a3.pdf"))
        roadlib.pdf_says(text, (
            f"Ａ３= {g.a3:.4f}(ha)",
            f"Ｑ = Ｑ１ - Ｑ２ = {want['q1']:.4f} - {want['q2']:.4f} = {want['qc']:.4f}",
            f"Ｖ　= Ｖ１+Ｖ２ = {want['v1']:,} + {want['v2']:,} = {want['v']:,}"))
        root_form(p, os.path.join(files, "guideline-root.pdf"))
        if not p.running():
            raise RoadFailure("the program ended")
    finally:
        p.screenshot("end")
        p.kill()


if __name__ == "__main__":
    sys.exit(roadlib.main(road))
