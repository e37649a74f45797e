#!/usr/bin/env python3
"""The non-uniform flow tool from the single calculations' menu: main window, Ctrl+Y, 不等流; a
rectangular reach typed into the section table (B 10 m, n 0.03, Q 20 m3/s, bed slope 1/1000),
computed from the normal depth and printed: the preview and the PDF show the levels the road's own
standard-step computation gives; a start level of 2.0 m above the bed gives the backwater at once;
the reach saved, opened again in a fresh window and printed to PDF once more."""
import math
import os
import re
import sys
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import roadlib  # noqa: E402

G = 9.8
SECTIONS = 5
SPACING = 100.0
BED0, SLOPE = 10.0, 0.001
ROUGH, Q, WIDTH, BANK = 0.03, 20.0, 10.0, 3.0
FORM = "FutoryuKeisan"


def bed(i):
    return BED0 + SLOPE * SPACING * (i - 1)


def props(h):
    """Area, wetted perimeter and surface width of the rectangle at depth h."""
    return WIDTH * h, WIDTH + 2 * h, WIDTH


def friction(h):
    a, p, _ = props(h)
    v = Q / a
    return ROUGH ** 2 * v ** 2 / (a / p) ** (4.0 / 3.0)


def bisect(f, lo, hi, steps=200):
    flo = f(lo)
    for _ in range(steps):
        mid = (lo + hi) / 2
        fm = f(mid)
        if (fm > 0) == (flo > 0):
            lo, flo = mid, fm
        else:
            hi = mid
    return (lo + hi) / 2


def normal_depth():
    def excess(h):
        a, p, _ = props(h)
        return a * (a / p) ** (2.0 / 3.0) * math.sqrt(SLOPE) / ROUGH - Q
    return bisect(excess, 0.01, BANK)


def profile(start_level):
    """Levels of sections 1..n by the standard step: the energy equation with the mean friction
    slope of each pair of sections, solved on the subcritical branch."""
    levels = [start_level]
    for i in range(2, SECTIONS + 1):
        h0 = levels[-1] - bed(i - 1)
        v0 = Q / props(h0)[0]
        e0 = levels[-1] + v0 * v0 / (2 * G)
        sf0 = friction(h0)
        hc = (Q * Q / (G * WIDTH * WIDTH)) ** (1.0 / 3.0)

        def balance(h):
            v = Q / props(h)[0]
            return bed(i) + h + v * v / (2 * G) - e0 - SPACING * (sf0 + friction(h)) / 2
        levels.append(bed(i) + bisect(balance, hc, BANK * 3))
    return levels


def numbers(texts):
    out = []
    for t in texts:
        for tok in re.findall(r"-?\d+\.\d{3}\b", t):
            out.append(float(tok))
    return out


def expect_levels(r, what, found, want):
    for i, w in enumerate(want, 1):
        ok = any(abs(x - w) <= 0.002 for x in found)
        r.check(f"{what}: level of section {i} {w:.3f}", ok, f"not among {sorted(set(found))[:40]}")


class Road(roadlib.Checks):
    def __init__(self, binary, work):
        super().__init__()
        self.p = roadlib.Program(binary, work)
        self.files = os.path.join(self.p.work, "files")

    def open_tool(self):
        p = self.p
        p.click("ZSonotaKeisan", "Command17")   # 不等流
        return p.form(FORM)

    def type_reach(self):
        p = self.p
        p.enter_field(FORM, "Text1", SECTIONS)
        for i in range(1, SECTIONS + 1):
            for col, value in ((2, SPACING * (i - 1)), (3, bed(i)), (4, ROUGH), (5, Q), (6, WIDTH), (7, BANK),
                               (8, BANK)):
                p.enter_cell(FORM, "fa", i, col, f"{value:g}")
        cells = p.settled().forms[FORM].cells.get("fa", {})
        shown = cells.get((SECTIONS, 3), (None, ""))[1].strip()
        self.check("the table shows the typed bed height", shown == f"{bed(SECTIONS):.3f}", shown)
        name = cells.get((1, 1), (None, ""))[1].strip()
        self.check("the downstream end named", name == "下流端", name)

    def preview_levels(self, what, want):
        p = self.p
        p.click(FORM, "Command21")   # 印刷
        p.form("KPrinter", timeout=60)
        pic = p.wait("the profile in the preview", lambda pic: pic.forms.get("KPrinter") and
                     any("２．計算結果" in t for t in pic.forms["KPrinter"].pages.get("Printer1", (0, 0, []))[2])
                     and pic, 30)
        p.screenshot(what)
        expect_levels(self, f"preview, {what}", numbers(pic.forms["KPrinter"].pages["Printer1"][2]), want)

    def pdf(self, what, name, want, start_text):
        p = self.p
        path = os.path.join(self.files, name)
        p.click("KPrinter", "Command1")   # PDF出力
        p.fill_file_dialog(path, title="名前を付けて保存")
        p.wait_file(path, "the PDF file", 60, least=1000)
        p.click("KPrinter", "Cancel")
        p.form_gone("KPrinter")
        p.form(FORM)
        text = roadlib.pdf_text(path)
        self.check(f"PDF {what}: the conditions", "不等流計算の条件" in text)
        self.check(f"PDF {what}: the start", start_text in text.replace(" ", ""), text[:800])
        # The result table: No, distance, level, ... one row per section.
        results = text.split("２．計算結果", 1)[-1]
        rows = {int(m.group(1)): float(m.group(3))
                for m in re.finditer(r"^\s*(\d+)\s+(\d+\.\d{3})\s+(\d+\.\d{3})", results, re.M)}
        for i, w in enumerate(want, 1):
            got = rows.get(i)
            self.check(f"PDF {what}: level of section {i}", got is not None and abs(got - w) <= 0.002,
                       f"{got} printed, {w:.4f} computed")

    def save(self, typed, path):
        p = self.p
        p.click(FORM, "Command6")   # ファイル保存
        p.fill_file_dialog(typed)
        p.wait_file(path, "the data file", 20)

    def reopen(self, path):
        p = self.p
        p.click(FORM, "Command20")   # ﾒﾆｭｰ
        p.form_gone(FORM)
        p.form("ZSonotaKeisan")
        self.open_tool()
        blank = p.settled().forms[FORM].cells.get("fa", {}).get((2, 2), (None, ""))[1].strip()
        self.check("a new window shows an empty reach", blank in ("", "0.000"), blank)
        p.click(FORM, "Command5")   # ﾌｧｲﾙを開く
        p.fill_file_dialog(path)
        p.wait("the reach opened", lambda pic: pic.forms.get(FORM) and
               pic.forms[FORM].cells.get("fa", {}).get((SECTIONS, 3), (None, ""))[1].strip() == f"{bed(SECTIONS):.3f}",
               20)


def road(binary, work):
    t0 = time.monotonic()
    r = Road(binary, work)
    p = r.p
    p.start()
    os.makedirs(r.files, exist_ok=True)
    try:
        p.choose_mode()
        p.key("ctrl+y")
        p.form("ZSonotaKeisan")
        r.open_tool()
        p.screenshot("opened")
        r.type_reach()
        p.screenshot("typed")
        # A cumulative distance that goes back (section 5 at 200 m after section 4 at 300 m) is
        # refused where it is typed, with the section named, and the reach keeps its distance.
        p.enter_cell(FORM, "fa", SECTIONS, 2, "200")
        shown = [w.text() for w in p.settled().windows if w.buttons]
        r.check("a distance going back is refused, naming its section",
                any("No.5の距離は" in t and "No.4の距離(300m)以上" in t for t in shown), f"boxes: {shown}")
        while not p.no_message():
            p.answer(None)
        kept = p.cell(FORM, "fa", SECTIONS, 2)[1].strip()
        r.check("the refused distance's cell keeps 400.000", kept == "400.000", kept)
        hn = normal_depth()
        r.check("the normal depth of the reach is 1.646", abs(hn - 1.646) < 0.0015, f"{hn:.4f}")
        uniform = profile(bed(1) + hn)
        for i, level in enumerate(uniform, 1):
            r.check(f"uniform flow keeps the normal depth at {i}", abs(level - bed(i) - hn) < 0.002, f"{level:.4f}")
        r.preview_levels("normal depth", uniform)
        r.pdf("normal depth", "uniform.pdf", uniform, "常流水深から計算")

        # A start level 2.0 m above the bed: the backwater shows at once.
        # 任意水深 from the opened list: a step through the closed list moves the focus on.
        c = p.control(FORM, "Combo1")
        p.click_at(*c.centre)
        p.key("alt+Down")
        p.key("Down", "Down", "Return")
        p.wait("the start-level field", lambda pic: pic.forms.get(FORM) and
               pic.forms[FORM].controls["Text2"].visible, 10)
        p.enter_field(FORM, "Text2", f"{bed(1) + 2.0:.3f}")
        backwater = profile(bed(1) + 2.0)
        r.check("the backwater rises above the normal depth", backwater[-1] - bed(SECTIONS) > hn + 0.05,
                f"{backwater}")
        r.preview_levels("start 2.0 m", backwater)
        r.pdf("start 2.0 m", "backwater.pdf", backwater, f"={bed(1) + 2.0:.3f}(m)から計算")

        # The name typed with a capital and no extension is saved as typed, as a "fut" file.
        saved = os.path.join(r.files, "Reach1.fut")
        r.save(os.path.join(r.files, "Reach1"), saved)
        r.reopen(saved)
        p.screenshot("reopened")
        r.preview_levels("reopened", backwater)
        r.pdf("reopened", "reopened.pdf", backwater, f"={bed(1) + 2.0:.3f}(m)から計算")
        p.click(FORM, "Command20")
        p.form_gone(FORM)
        p.form("ZSonotaKeisan")
    finally:
        p.kill()
        print(f"run time {time.monotonic() - t0:.0f} s")
    r.verdict()


if __name__ == "__main__":
    sys.exit(roadlib.main(road))
