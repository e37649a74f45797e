#!/usr/bin/env python3
"""Bad input along the TARVO1 chain of one pond and in the main window's time-step field: letters,
a negative area, an empty table, values out of range. Each refusal must come as a message box whose
text names the rule, the screen must stay, the field must not show a value it refused where the
screen puts the accepted one back, the saved pond file must hold nothing of the refused input, and
the program must live on."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import roadlib  # noqa: E402
from roadlib import RoadFailure  # noqa: E402


class Checks:
    def __init__(self, p):
        self.p, self.failures = p, []

    def fail(self, what):
        print(f"  fault: {what}", flush=True)
        self.failures.append(what)
        self.p.screenshot("fault")

    def refused(self, what, form, contains, act):
        """Runs act(); a message box saying `contains` must follow, and `form` must still be the
        screen in front once it is answered. Returns the box's text ('' when none came)."""
        act()
        shown = [w.text() for w in self.p.settled().windows if w.buttons]
        if not any(contains in t for t in shown):
            self.fail(f"{what}: no message saying {contains!r} (boxes: {shown})")
            for _ in shown:
                self.p.answer(None)
            return ""
        text = self.p.answer(None, contains=contains)
        # a field checked on Enter and again on leaving may say it twice
        while not self.p.no_message():
            self.p.answer(None)
        pic = self.p.settled()
        if form not in pic.forms or not pic.forms[form].active:
            self.fail(f"{what}: {form} is not the screen in front after the message")
        if not self.p.running():
            raise RoadFailure(f"{what}: the program ended")
        return text

    def field_shows(self, what, form, name, want):
        got = self.p.control(form, name, enabled=False).text.strip()
        if got != want:
            self.fail(f"{what}: {form}.{name} shows {got!r}, expected {want!r}")


def retype(p, value):
    """The refused field keeps the keyboard: put the right value in it before going on."""
    p.key("ctrl+a", "BackSpace")
    p.type_text(str(value))
    p.key("Return")
    while not p.no_message():
        p.answer(None)


def road(binary, work):
    p = roadlib.Program(binary, work)
    p.start()
    c = Checks(p)
    try:
        p.choose_mode()
        p.key("alt+f")
        p.key("n")
        p.control("Modelmenu", "Command27")

        # main window, time step: a value no step can hold, with no pond yet
        if not c.refused("time step 1e39 with no pond", "Modelmenu", "Δt",
                         lambda: p.enter_field("Modelmenu", "Text2", "1e39")):
            p.enter_field("Modelmenu", "Text2", 10, confirm="Tab")
        else:
            retype(p, 10)
        # main window, time step: letters
        c.refused("time step 'abc'", "Modelmenu", "数値を入力のこと",
                  lambda: p.enter_field("Modelmenu", "Text2", "abc"))
        c.field_shows("time step 'abc'", "Modelmenu", "Text2", "10.0")
        retype(p, 10)
        p.click("Modelmenu", "Command27")
        p.control("Modelmenu", "Label1[4]")
        p.click("Modelmenu", "Label1[4]")
        p.form("ZikeInKei")
        p.click("ZikeInKei", "Command3")

        # ZInput: a title with double quotes must not break the file's text form
        p.form("ZInput")
        p.enter_field("ZInput", "Text4", 'Road "A" 1', confirm="Tab")
        p.click("ZInput", "Command21")
        p.form("Sekkeishurui")
        p.click("Sekkeishurui", "Command3[1]")
        p.click("Sekkeishurui", "Command21")

        # catchment: a negative area in row 2, an arrival time the step does not divide
        p.form("ModelinputUsui")
        for col, v in ((2, "town"), (3, 20), (4, 0.9)):
            p.enter_cell("ModelinputUsui", "fa", 4, col, v)
        c.refused("a negative catchment area", "ModelinputUsui", "０以上",
                  lambda: p.enter_cell("ModelinputUsui", "fa", 5, 3, -5))
        c.refused("a runoff coefficient of 1.5", "ModelinputUsui", "0～1の数値",
                  lambda: p.enter_cell("ModelinputUsui", "fa", 4, 4, 1.5))
        kept = p.cell("ModelinputUsui", "fa", 4, 4)[1].strip()
        if kept != "0.900":
            c.fail(f"the refused runoff coefficient's cell shows {kept!r}, not the 0.900 typed before")
        # row 4's area and coefficient copied (right-click → コピー) and pasted into one cell's open
        # editor: no number, refused, the cell kept
        rect, _ = p.cell("ModelinputUsui", "fa", 4, 3)
        p.click_at(rect[0] + rect[2] // 2, rect[1] + rect[3] // 2)
        p.key("shift+Right")
        p.click_at(rect[0] + rect[2] // 2, rect[1] + rect[3] // 2, button=3)
        p.key("c")
        rect, before = p.cell("ModelinputUsui", "fa", 5, 3)
        p.click_at(rect[0] + rect[2] // 2, rect[1] + rect[3] // 2)
        p.type_text("1")
        c.refused("a row pasted into one cell", "ModelinputUsui", "数値を入力のこと",
                  lambda: p.key("ctrl+a", "ctrl+v", "Return"))
        kept = p.cell("ModelinputUsui", "fa", 5, 3)[1].strip()
        if kept != before.strip():
            c.fail(f"the cell a row was pasted into shows {kept!r}, not {before.strip()!r} as before")
        c.refused("an arrival time of 1e39", "ModelinputUsui", "999以下の数値",
                  lambda: p.enter_field("ModelinputUsui", "Text3", "1e39"))
        c.field_shows("the time step the catchment screen was given", "ModelinputUsui", "Label50", "10.0")
        c.refused("arrival time 25 with Δt 10", "ModelinputUsui", "割切れる",
                  lambda: p.enter_field("ModelinputUsui", "Text3", 25))
        retype(p, 10)
        p.screenshot("catchment")
        p.click("ModelinputUsui", "Command21")

        # rainfall: a duration out of range, letters for a, the next screen refused meanwhile
        p.form("Kouujoken")
        p.click("Kouujoken", "Option2")
        c.refused("duration 99999", "Kouujoken", "降雨継続時間の範囲",
                  lambda: p.enter_field("Kouujoken", "Text2", 99999))
        retype(p, 1)
        p.click("Kouujoken", "Option12")
        p.click("Kouujoken", "Option8")
        c.refused("a = 'abc'", "Kouujoken", "数値を入力のこと",
                  lambda: p.enter_field("Kouujoken", "Text10", "abc"))
        retype(p, 5000)
        c.refused("a = 1e30", "Kouujoken", "999999.999以下の数値",
                  lambda: p.enter_field("Kouujoken", "Text10", "1e30"))
        c.field_shows("a = 1e30", "Kouujoken", "Text10", "5000.000")
        retype(p, 5000)
        # a = 0 and a number wider than the field: said at once, on Enter and on leaving alike
        for bad, says in ((0, "aの値は"), ("1234567890", "999999.999以下の数値")):
            for confirm in ("Return", "Tab"):
                c.refused(f"a = {bad} ({confirm})", "Kouujoken", says,
                          lambda: p.enter_field("Kouujoken", "Text10", bad, confirm=confirm))
                c.field_shows(f"a = {bad} ({confirm})", "Kouujoken", "Text10", "5000.000")
                if confirm == "Return":
                    retype(p, 5000)
        # a refused return period is said once: the focus moving on and back says no more
        period = p.control("Kouujoken", "Text3", enabled=False).text.strip()
        c.refused("return period 0", "Kouujoken", "確率年は", lambda: p.enter_field("Kouujoken", "Text3", 0))
        for name in ("Text11", "Text3", "Text11"):
            p.click("Kouujoken", name)
            if not p.no_message():
                c.fail(f"the refused return period is said again as {name} takes the focus")
                while not p.no_message():
                    p.answer(None)
        c.field_shows("return period 0", "Kouujoken", "Text3", period)
        for name, v in ( ("Text11", 40), ("Text12", 1), ("Text13", 1)):
            p.enter_field("Kouujoken", name, v)
        p.screenshot("rainfall")
        p.click("Kouujoken", "Command21")

        # outlets: an orifice width of letters, a negative height
        f = "horyusisetuSinto"
        p.form(f)
        rect, _ = p.cell(f, "fa", 3, 1)
        p.click_at(rect[0] + rect[2] // 2, rect[1] + rect[3] // 2)
        p.control(f, "Frame4")
        c.refused("orifice width 'abc'", f, "数値を入力のこと", lambda: p.enter_field(f, "Text9", "abc"))
        retype(p, 0.6)
        # and on leaving it, at once
        c.refused("orifice width 'abc' (Tab)", f, "数値を入力のこと",
                  lambda: p.enter_field(f, "Text9", "abc", confirm="Tab"))
        c.field_shows("orifice width 'abc' (Tab)", f, "Text9", "0.600")
        c.refused("orifice height -0.5", f, "呑口断面高さDL(m)＞0", lambda: p.enter_field(f, "Text10", -0.5))
        retype(p, 0.6)
        for name, v in (("Text7", 0), ("Text11", 0.6), ("Text12", 1.6)):
            p.enter_field(f, name, v)
            while not p.no_message():
                p.answer(None)
        # a width neither the sheet nor the grid can hold or show is refused, the earlier one kept
        c.refused("orifice width 1e30", f, "99.999以下", lambda: p.enter_field(f, "Text9", "1e30"))
        c.field_shows("orifice width 1e30", f, "Text9", "0.600")
        retype(p, 0.6)
        for bad, says in ((-0.3, "0より大きく10以下"), ("1e30", "0より大きく10以下"), ("abc", "数値を入力のこと")):
            c.refused(f"outlet grid width {bad}", f, says, lambda: p.enter_cell(f, "fa", 3, 4, bad))
            kept = p.cell(f, "fa", 3, 4)[1].strip()
            if kept != "0.600":
                c.fail(f"the outlet grid's width shows {kept!r} after {bad!r} was refused, not 0.600")
        rect, _ = p.cell(f, "fa", 4, 1)        # the spillway
        p.click_at(rect[0] + rect[2] // 2, rect[1] + rect[3] // 2)
        p.control(f, "Frame15")
        p.enter_field(f, "Text1", 2.5)
        p.screenshot("outlets")
        p.click(f, "Command21")

        # level table: only the first row, below the spillway: refused
        p.form("hfv")
        c.refused("level table without a top above the spillway", "hfv", "最後の水位は",
                  lambda: p.click("hfv", "Command21"))
        # a falling level is warned at its entry and refused by 次画面, the rows kept
        for r, lv in enumerate((0, 1, 0.5, 3), start=1):
            p.enter_cell("hfv", "fa", r, 1, lv)
            while not p.no_message():
                p.answer(None)
            p.enter_cell("hfv", "fa", r, 2, 5000)
            while not p.no_message():
                p.answer(None)
        c.refused("a falling level", "hfv", "水位の入力", lambda: p.click("hfv", "Command21"))
        kept = p.cell("hfv", "fa", 3, 1)[1].strip()
        if kept != "0.500":
            c.fail(f"the refused table's row 3 shows the level {kept!r}, typed 0.500")
        for r, lv in enumerate((0, 1, 2, 3, 10), start=1):
            p.enter_cell("hfv", "fa", r, 1, lv)
            p.enter_cell("hfv", "fa", r, 2, 5000)
        # a level typed into a new row, Enter, then 次画面 at once: the row is named, not dropped
        p.enter_cell("hfv", "fa", 6, 1, 11)
        c.refused("a new row without its area", "hfv", "No.6の水面積が入力されていません",
                  lambda: p.click("hfv", "Command21"))
        kept = p.cell("hfv", "fa", 6, 1)[1].strip()
        if kept != "11.000":
            c.fail(f"the new row's level shows {kept!r} after 次画面, typed 11.000")
        p.enter_cell("hfv", "fa", 6, 1, 11)
        p.enter_cell("hfv", "fa", 6, 2, 5000)
        # a middle row's area made 0: its own message at the first click, the rows after it kept
        p.enter_cell("hfv", "fa", 3, 2, 0)
        c.refused("a middle row with area 0", "hfv", "No.3の水面積が入力されていません",
                  lambda: p.click("hfv", "Command21"))
        for r, want in ((4, "3.000"), (5, "10.000"), (6, "11.000")):
            kept = p.cell("hfv", "fa", r, 1)[1].strip()
            if kept != want:
                c.fail(f"row {r} shows the level {kept!r} after the middle row was refused, not {want}")
        p.enter_cell("hfv", "fa", 3, 2, 5000)
        p.screenshot("hfv")
        p.click("hfv", "Command21")

        # save screen: the menu before the file is saved is refused
        p.form("fileout")
        c.refused("ﾒﾆｭｰ before saving", "fileout", "ファイルの保存を行ってください",
                  lambda: p.click("fileout", "Command21"))
        path = os.path.join(p.work, "files", "bad.dat")
        p.save_pond_file(path)
        raw = open(path, "rb").read()
        text = raw.decode("cp932")
        import csv
        lines = [ln for ln in text.splitlines() if "Road" in ln]
        fields = next(csv.reader(lines[:1]), []) if lines else []
        title = next((x for x in fields if x.startswith("Road")), None)
        if title is None or '"' in title or "A" not in title or not title.endswith("1"):
            c.fail(f"the title with double quotes was saved as {lines[:1]}")
        if "-5" in text or '"neg"' in text:
            c.fail("the catchment row with a negative area was saved")
        if "99999" in text or "1E+39" in text.upper():
            c.fail("a refused value was saved")
        p.click("fileout", "Command21")
        p.form("ZikeInKei")
        p.click("ZikeInKei", "Command4")

        # main window again, a pond now current: a step the arrival time does not allow
        p.wait("the main window", lambda pic: "Modelmenu" in pic.forms and
               not any(fm.modal for fm in pic.forms.values()), 60)
        c.refused("time step 99999", "Modelmenu", "999.9以下の数値",
                  lambda: p.enter_field("Modelmenu", "Text2", 99999))
        c.field_shows("time step 99999", "Modelmenu", "Text2", "10.0")
        retype(p, 10)
        c.refused("time step 1e39", "Modelmenu", "Δt",
                  lambda: p.enter_field("Modelmenu", "Text2", "1e39"))
        c.field_shows("time step 1e39", "Modelmenu", "Text2", "10.0")
        retype(p, 10)
        p.screenshot("main")
        if not p.running():
            raise RoadFailure("the program ended")
        if c.failures:
            raise RoadFailure("\n".join(c.failures))
    finally:
        p.kill()


if __name__ == "__main__":
    sys.exit(roadlib.main(road))
