#!/usr/bin/env python3
"""The simple method from the single calculations' menu: Ctrl+Y, 簡便法, new input, storage pond
alone off-site, every input typed on the input screen; the required volume checked against the
road's own closed-form maximum, the allowable discharge changed to see it follow, the volume at a
changed time, then a fresh calculation, the print options, the preview saved as PDF and its text
checked for the volume and the computed time; an entered rc, then switched off again before a
changed time, which then takes rc from Qc. Then kind 3 on site: the facilities typed into the
sub-area grid, their infiltration Fc in the volume on the screen and in the PDF."""
import math
import os
import sys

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
    """ri = a/(ti^x + b), minutes; f·A in ha, Qc in m³/s; fc the facilities' Fc (mm/hr)."""
    area, coef = 10.0, 0.9
    a, b, n, m = 3000.0, 10.0, 3.0, 4.0
    duration = 120.0
    z = 2.0
    fc = 0.0
    rc = None   # an entered rc (rc値変更), else 360·Qc/(f·A)

    def __init__(self, qc):
        self.qc = qc

    def cut_and_factor(self):
        # f·A and rc from f, A and Qc as typed (the digits the sheet prints), rc kept as a Single
        fa = self.coef * self.area
        rc = f32(self.rc) if self.rc is not None else f32(360.0 * self.qc / fa)
        return f32(round3(rc / self.z + self.fc)), f32(round3(fa / 6))

    def volume_at(self, t):
        c, k = self.cut_and_factor()
        return math.floor((self.a / (t ** (self.n / self.m) + self.b) - c) * k * t)

    def maximum(self):
        """The maximum by the quadratic in X = ti^x, rounded as the calculation rounds, and its
        volume; checked against a brute-force maximum over the whole minutes."""
        x = self.n / self.m
        c, k = self.cut_and_factor()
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


DRAIN = (500, 0.6, 0.05, 1.5, 0.3)   # A (m²), C, a (m²), H1 and H2 (m) of the drainage time


def drainage_time(area, coef, orifice, h1, h2):
    """T = 2·A·(√H1 − √H2) / (C·a·√(2g)) / 60 to 0.01 min, as the report line prints it."""
    ca = f32(f32(coef) * f32(orifice))
    t = f32((math.sqrt(f32(h1)) - math.sqrt(f32(h2))) * (2.0 * f32(area)) / (ca * math.sqrt(19.6)) / 60)
    t = f32(math.floor(t * 100.0 + 0.5) / 100)
    return f"={math.floor(f32(t * 60.0) + 0.5):.0f}(秒) = {t:.2f}(分)"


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
    return p.preview_pdf(path, close=True)


def require_in_pdf(p, text, wants):
    """Each text is in the PDF's text, spaces and line breaks aside (the layout spreads a formula
    over the page), and the program still runs."""
    whole = "".join(text.split())
    for want in wants:
        if "".join(want.split()) not in whole:
            raise RoadFailure(f"the PDF does not say {want!r}:\n{text[:3000]}")
    if not p.running():
        raise RoadFailure("the program ended")


def open_saved(p, path):
    """The start screen's data saved before: the file chosen and taken, on to the kinds."""
    p.click("FileDialog", "Command6")
    p.fill_file_dialog(path)
    p.wait("the start screen to take the file", lambda pic: pic.forms.get("FileDialog") and
           pic.forms["FileDialog"].active and not any(w.edits for w in pic.windows), 20)
    p.click("FileDialog", "Command21")        # 次画面
    p.form("Gkanshurui")


def changed_rc(p, s, pdf):
    """rc値変更: an rc of 50 instead of 360·Qc/(f·A), 再計算開始; the print options and back keep it,
    and the report prints it as entered with the volume it gives."""
    p.form("fileout")
    p.click("fileout", "Command20")           # 前画面
    p.form("Gatomenu")
    p.click("Gatomenu", "Command20")
    p.form("Gkaninp")
    s.rc = 50.0
    ti, volume = s.maximum()
    p.click("Gkaninp", "Option5")             # rc値変更 あり
    p.enter_field("Gkaninp", "Text1", s.rc)
    p.click("Gkaninp", "Command2")            # 再計算開始
    wait_label(p, "Gkaninp", "Label19[0]", str(volume), "the volume with rc 50")
    p.click("Gkaninp", "Command21")           # 次画面
    p.form("Gatomenu")
    p.click("Gatomenu", "Command20")          # 前画面: the screen shown again
    p.form("Gkaninp")
    wait_label(p, "Gkaninp", "Label19[0]", str(volume), "the volume with rc 50 shown again")
    wait_label(p, "Gkaninp", "Text1", f"{s.rc:.3f}", "the entered rc shown again")
    if not p.value("Gkaninp", "Option5"):
        raise RoadFailure("shown again, rc値変更 no longer says あり")
    p.click("Gkaninp", "Command21")
    p.form("Gatomenu")
    p.click("Gatomenu", "Command21")          # 印刷
    text = preview_pdf(p, pdf)
    require_in_pdf(p, text, ("rc = 50.000 (入力値)", f"{volume:,}", f"= {ti:,.3f}"))
    if "360×0.600" in "".join(text.split()):
        raise RoadFailure("the report still derives rc from Qc")


def switched_off_rc(p, s, pdf):
    """rc値変更 back to なし, then 時間変更 at 100 min and 再計算開始: the volume at that time comes
    from the rc of Qc again, on the screen and in the report, which derives rc from Qc."""
    p.form("fileout")
    p.click("fileout", "Command20")           # 前画面
    p.form("Gatomenu")
    p.click("Gatomenu", "Command20")
    p.form("Gkaninp")
    s.rc = None
    rc = f32(360.0 * s.qc / (s.coef * s.area))
    changed = 100
    volume = s.volume_at(changed)
    p.click("Gkaninp", "Option6")             # rc値変更 なし
    p.click("Gkaninp", "Option7")             # 時間変更 あり
    p.enter_field("Gkaninp", "Text12", changed)
    p.click("Gkaninp", "Command2")            # 再計算開始
    wait_label(p, "Gkaninp", "Label19[0]", str(volume), "the volume at 100 min with rc from Qc")
    wait_label(p, "Gkaninp", "Text1", f"{rc:.3f}", "rc from Qc shown again")
    p.screenshot("rc-switched-off")
    p.click("Gkaninp", "Command21")           # 次画面
    p.form("Gatomenu")
    p.click("Gatomenu", "Command21")          # 印刷
    text = preview_pdf(p, pdf)
    require_in_pdf(p, text, (f"= {rc:.3f} (mm/hr)", f"{volume:,}"))
    if "(入力値)" in text or "rc=50.000" in "".join(text.split()):
        raise RoadFailure("the report still prints the rc switched off")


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
        # An area its box cannot show is refused: the area, and so the volume, stay as they were.
        p.enter_field("Gkaninp", "Text2", "1e9")
        p.answer(contains="99999.999以下の数値を入力のこと")
        check_volume(p, s, "after a refused area of 1e9")
        # Half the allowable discharge: the volume grows at once.
        s = Storage(qc=0.5)
        p.enter_field("Gkaninp", "Text9", s.qc)
        volume = check_volume(p, s, "Qc 0.5")
        p.screenshot("volume-qc")
        # 時間変更: the volume at a changed time; a fresh calculation of other data then takes the
        # computed time again, and the report prints no changed time.
        p.click("Gkaninp", "Option7")             # 時間変更 あり
        changed = 50
        p.enter_field("Gkaninp", "Text12", changed)
        p.click("Gkaninp", "Command2")            # 再計算開始
        wait_label(p, "Gkaninp", "Label19[0]", str(s.volume_at(changed)), "the volume at the changed time")
        p.screenshot("volume-changed-time")
        s = Storage(qc=0.6)
        p.enter_field("Gkaninp", "Text9", s.qc)
        volume = check_volume(p, s, "Qc 0.6 after the change")
        ti, _ = s.maximum()
        p.click("Gkaninp", "Command21")           # 次画面
        p.form("Gatomenu")
        p.screenshot("print-options")
        p.click("Gatomenu", "Command21")          # 印刷
        text = preview_pdf(p, os.path.join(files, "simple.pdf"))
        reported = volume if volume < 10000 else math.floor(volume / 100 + 0.5) * 100
        require_in_pdf(p, text, (f"{volume:,}", f"{reported:,}", "調節池の必要調節容量", f"= {ti:,.3f}"))
        flat = "".join(text.split())
        if "を採用する" in flat or "を使用する" in flat:
            raise RoadFailure("the report prints a changed time the last calculation did not use")
        changed_rc(p, s, os.path.join(files, "simple-rc.pdf"))
        switched_off_rc(p, s, os.path.join(files, "simple-rc-off.pdf"))
    finally:
        p.screenshot("end")
        p.kill()
    on_site_road(binary, os.path.join(work, "on-site"))


def on_site_road(binary, work):
    """Kind 3 on site: 99 m³/hr of infiltration facilities on 12000 m² give Fc 8.25 mm/hr, which
    the volume must carry, on the screen and in the report."""
    p = roadlib.Program(binary, work)
    p.start()
    files = os.path.join(p.work, "files")
    try:
        new_input(p, "on-site road")
        p.click("Gkanshurui", "Option3")          # storage with infiltration facilities
        p.click("Gkanshurui", "Option8")          # on site
        p.click("Gkanshurui", "Command21")
        p.form("Gteigenryoff")
        area, q, count = 12000, 0.5, 198
        for col, value in ((3, area), (5, q), (6, count)):
            p.enter_cell("Gteigenryoff", "fa", 0, col, value)
            if not p.no_message():
                raise RoadFailure(f"the grid refused {value}: {[w.text() for w in p.picture().windows]}")
        wait_label(p, "Gteigenryoff", "Label6[0]", str(area), "the treated area")
        p.screenshot("on-site-grid")
        p.click("Gteigenryoff", "Command21")      # 次画面
        p.form("Gkaninp")
        s = Storage(qc=0.1)
        s.area, s.coef, s.a, s.b, s.n, s.m, s.z = 1.2, 1.0, 5000.0, 40.0, 1.0, 1.0, 1.25
        rcc = round3(1000 * q * count / area)
        s.fc = round3(rcc * area / 10000 / s.area)
        inputs(p, s)
        volume = check_volume(p, s, "on site with its facilities")
        p.screenshot("on-site-volume")
        # The drainage time the on-site report needs, then on to the report.
        p.click("Gkaninp", "Command6")            # 排水時間の算定へ
        p.form("Ghaisui")
        for name, value in zip(("Text1", "Text2", "Text3", "Text4", "Text5"), DRAIN):
            p.enter_field("Ghaisui", name, value)
        # an area its box cannot show is refused; the drainage time is computed from the one kept
        p.enter_field("Ghaisui", "Text1", "1e30")
        p.answer(contains="9999.999以下の数値を入力のこと")
        p.click("Ghaisui", "Command2")            # 計算実行
        p.click("Ghaisui", "Command20")           # 戻る
        p.form("Gkaninp")
        wait_label(p, "Gkaninp", "Label19[0]", str(volume), "the volume back from the drainage time")
        p.click("Gkaninp", "Command21")           # 次画面
        p.form("Gatomenu")
        p.click("Gatomenu", "Command21")          # 印刷
        text = preview_pdf(p, os.path.join(files, "on-site.pdf"))
        drained = drainage_time(*DRAIN)
        require_in_pdf(p, text, (f"{q * count:.3f}×1000", f"= {rcc:.3f} (mm/hr)", f"= {s.fc:.3f} (mm/hr)",
                                 f"{volume:,}", drained))
        # Saved, and opened again after a new start: the report made straight away prints the
        # drainage time of the inputs read, without a visit to its screen.
        path = os.path.join(files, "on-site.dat")
        p.form("fileout")
        p.click("fileout", "Command6")            # ファイル保存
        p.fill_file_dialog(path)
        p.wait("the saved file", lambda pic: os.path.exists(path) and pic.forms.get("fileout") and
               "on-site.dat" in pic.forms["fileout"].caption and not any(w.edits for w in pic.windows), 20)
        p.kill()
        p = roadlib.Program(binary, work, fresh=False)
        p.start()
        p.single_calculation("Command8")          # 簡便法
        open_saved(p, path)
        p.click("Gkanshurui", "Command21")
        p.form("Gteigenryoff")
        p.click("Gteigenryoff", "Command21")
        p.form("Gkaninp")
        minutes = drained.split("=")[-1].split("(")[0].strip()
        wait_label(p, "Gkaninp", "Label42", minutes, "the drainage time of the data read")
        p.click("Gkaninp", "Command21")           # 次画面
        p.form("Gatomenu")
        p.click("Gatomenu", "Command21")          # 印刷
        text = preview_pdf(p, os.path.join(files, "on-site-reopened.pdf"))
        require_in_pdf(p, text, (drained, f"{volume:,}"))
    finally:
        p.screenshot("end")
        p.kill()


if __name__ == "__main__":
    sys.exit(roadlib.main(road))
