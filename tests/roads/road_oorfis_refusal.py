#!/usr/bin/env python3
"""The inlet orifice section from the single calculations' menu, refused twice: a sill height typed
above the high water level and the menu button clicked at once (the field refuses it as the focus
leaves), then a sill so close to the water that the calculation refuses the case. Each time the
box says why once, and the menu button takes the user back to the menu (after the field's box, the
next click on it); opened again, the screen shows the inputs it last accepted and their area, which
the road computes itself."""
import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import roadlib  # noqa: E402
from roadlib import RoadFailure  # noqa: E402

HHL, HL, QC, C1 = 2.0, 0.5, 1.2, 0.6


def rnd(x, k):
    return round(x * 10 ** k) / 10 ** k


def square_area():
    """Ao = Qc / (C1·√(2g·HO)), first down to the sill, then down to the first square's centre."""
    depth = HHL - HL
    first = rnd(QC / (C1 * math.sqrt(19.6 * depth)), 3)
    side = rnd(math.sqrt(first), 2)
    return rnd(QC / (C1 * math.sqrt(19.6 * (depth - side / 2))), 3)


def menu_button(p):
    f = p.settled().forms["Oorfis"]
    for name in ("Command21", "Command20"):
        c = f.controls.get(name)
        if c and c.visible and c.text.strip() == "ﾒﾆｭｰ":
            return name
    raise RoadFailure("no visible ﾒﾆｭｰ button on the inlet section screen")


def open_screen(p):
    p.form("ZSonotaKeisan")
    p.click("ZSonotaKeisan", "Command10")
    return p.form("Oorfis")


def shown(p, name):
    return p.settled().forms["Oorfis"].controls[name].text.strip()


def leave_refused(p, checks, label, says, box_takes_the_click):
    """ﾒﾆｭｰ after a refusal: one box saying why, then the menu. A box opened by the focus leaving a
    field takes the click that moved the focus, as a message box does on Windows: the user clicks
    ﾒﾆｭｰ once more, and no box comes again."""
    p.click("Oorfis", menu_button(p))
    text = p.answer(contains=says)
    checks.check(f"{label}: the box says why", says in text, text)
    if box_takes_the_click:
        p.settled()
        if "Oorfis" in p.settled().forms:
            p.click("Oorfis", menu_button(p))
    try:
        p.form_gone("Oorfis", timeout=20)
    except RoadFailure:
        again = any(w.buttons for w in p.settled().windows)
        raise RoadFailure(f"{label}: the screen stayed after its box" + (" and says it again" if again else ""))
    checks.check(f"{label}: no second box", p.no_message())


def road(binary, work):
    p = roadlib.Program(binary, work)
    checks = roadlib.Checks()
    p.start()
    try:
        p.choose_mode()
        p.key("ctrl+y")
        open_screen(p)
        for box, value in (("Text1", HHL), ("Text2", HL), ("Text3", QC), ("Text4", C1)):
            p.enter_field("Oorfis", box, value)
        p.click("Oorfis", "Command2")
        want = f"{square_area():.3f}"
        p.wait(f"the area {want}", lambda pic: pic.forms["Oorfis"].controls["Label19[0]"].text.strip() == want, 20)
        p.screenshot("accepted")

        # A sill above the water, left for the menu button without Enter.
        p.click("Oorfis", "Text2")
        p.key("ctrl+a", "BackSpace")
        p.type_text("5")
        leave_refused(p, checks, "the refused sill", "HL＜HHL", True)
        open_screen(p)
        checks.check("the refused sill withdrawn", shown(p, "Text2") == f"{HL:.3f}", shown(p, "Text2"))

        # A sill the field takes but the calculation refuses: the water above it is too shallow.
        # With printing off ﾒﾆｭｰ is the saving exit; with printing on it leaves without saving.
        for printing in (False, True):
            label = "the shallow case, printing " + ("on" if printing else "off")
            p.click("Oorfis", "Option3" if printing else "Option4")
            p.enter_field("Oorfis", "Text2", 1.9)
            p.screenshot("shallow")
            leave_refused(p, checks, label, "浅いため", False)
            open_screen(p)
            checks.check(f"{label}: the sill withdrawn", shown(p, "Text2") == f"{HL:.3f}", shown(p, "Text2"))
            p.wait(f"the accepted area {want}",
                   lambda pic: pic.forms["Oorfis"].controls["Label19[0]"].text.strip() == want, 20)
            checks.check(f"{label}: no box on reopening", p.no_message())
        p.screenshot("reopened")
        p.click("Oorfis", menu_button(p))
        p.form_gone("Oorfis")
        checks.verdict()
    finally:
        p.kill()


if __name__ == "__main__":
    sys.exit(roadlib.main(road))
