#!/usr/bin/env python3
"""The single calculations' menu: main window, Ctrl+Y, 設計浸透量 through the design infiltration
tool (start screen, test kind with a typed a15, the factors of a trench, save), back on the menu
whose summary and preview show the design infiltration volume the road computes itself; the
preview saved as PDF and its text checked; then the saved data opened again with a larger bottom
area, and the summary and preview follow."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import roadlib  # noqa: E402
from roadlib import RoadFailure  # noqa: E402


def half_up(x, k):
    """Rounded half up to k decimals, as the calculation rounds."""
    s = 10 ** k
    return int(x * s + 0.5 + 1e-9) / s


class Trench:
    """A trench 30 cm wide tested on site, K2 typed, a15 typed."""
    width_cm = 30.0
    a15 = 0.5
    k2 = 0.8
    k3, k4, k5, alpha = 0.9, 0.95, 1.3, 1.0
    depth = 1.5

    def __init__(self, area):
        self.area = area

    def k1(self):
        # shape factor of a trench: (1·30)/(3·L)
        return half_up(30.0 / (3.0 * self.width_cm), 3)

    def qd_litres(self):
        return (1000 * self.k1() * self.k2 * self.k3 * self.k4 * self.k5 * self.alpha * self.a15 *
                self.depth * self.area)

    def qd(self):
        return self.qd_litres() / 3600000.0


def wait_menu_back(p, timeout=60):
    """The menu active again with no other screen or box over it."""
    def ready(pic):
        f = pic.forms.get("ZSonotaKeisan")
        if not f or not f.active or any(n != "ZSonotaKeisan" and x.modal and n != "Modelmenu"
                                        for n, x in pic.forms.items()):
            return None
        return None if any(w.buttons for w in pic.windows) else f
    return p.wait("the single calculations' menu again", ready, timeout)


def dismiss(p, contains):
    """Answers the box saying `contains` when the road's last action brought one."""
    if any(w.buttons and contains in w.text() for w in p.settled().windows):
        p.answer(None, contains=contains)


def enter(p, form, name, value):
    """Types a value into a field; a box that a field left empty raises on the way is answered and
    the value typed again."""
    for _ in range(3):
        p.enter_field(form, name, value)
        dismiss(p, "")
        shown = p.control(form, name, enabled=False).text.strip()
        try:
            if abs(float(shown) - float(value)) < 1e-9:
                return
        except ValueError:
            pass
    raise RoadFailure(f"{form}.{name} does not take {value}")


def save(p, path):
    p.form("fileout")
    p.click("fileout", "Command6")
    p.fill_file_dialog(path)
    name = os.path.basename(path)
    p.wait(f"the design infiltration data saved as {path}", lambda pic: pic.forms.get("fileout") and
           name in pic.forms["fileout"].caption and not any(x.edits for x in pic.windows), 15)
    p.click("fileout", "Command21")


def factors(p, t, first):
    """The factor screen: a trench, its width, K2 typed and the other factors; 計算実行."""
    f = "Ssintoryo"
    p.form(f)
    if first:
        # new data: the screen opens on a cylinder without its diameter and says so; the first click
        # on the trench chooses it, without the diameter's message taking the click
        p.answer(None, contains="D＞0")
        p.click(f, "Option3")                  # trench
        if any(w.buttons for w in p.settled().windows):
            raise RoadFailure(f"a click on トレンチ型 raised {[w.text() for w in p.settled().windows]}")
        p.wait("the trench chosen at the first click",
               lambda pic: pic.forms[f].controls["Option3"].extra.get("value") == "1", 10)
        enter(p, f, "Text17", t.width_cm)
        enter(p, f, "Text18", t.k2)
        for name, v in (("Text11", t.k3), ("Text12", t.k4), ("Text13", t.k5), ("Text14", t.alpha),
                        ("Text15", t.depth)):
            enter(p, f, name, v)
    enter(p, f, "Text16", t.area)
    if first:
        p.click(f, "Option2")                  # no printout from the tool: the menu previews it
    p.click(f, "Command2")                     # 計算実行
    want = f"{half_up(t.qd(), 7):.7f}"
    shown = p.wait("the design infiltration volume on the factor screen",
                   lambda pic: pic.forms.get(f) and
                   pic.forms[f].controls["Label34"].text.strip() == want and pic.forms[f], 20)
    p.screenshot("factors")
    litres = shown.controls["Label33"].text.strip()
    if abs(float(litres) - t.qd_litres()) > 1e-5 * t.qd_litres():
        raise RoadFailure(f"QD {litres} l/hr shown, {t.qd_litres():.3f} computed")
    p.click(f, "Command21")


def through_the_tool(p, t, data, first, save_as=None):
    p.click("ZSonotaKeisan", "Command13")      # 設計浸透量
    p.form("FileDialog")
    if first:
        p.click("FileDialog", "Command7")      # new data
        p.enter_field("FileDialog", "Text4", "trench test", confirm="Tab")
    else:
        p.click("FileDialog", "Command6")      # the data saved before
        p.fill_file_dialog(data)
        p.wait("the start screen to take the file", lambda pic: pic.forms.get("FileDialog") and
               pic.forms["FileDialog"].active and not any(w.edits for w in pic.windows), 20)
    p.screenshot("start")
    p.click("FileDialog", "Command21")
    p.form("Ssintoshurui")
    if first:
        p.click("Ssintoshurui", "Option1")     # cylinder test facility
        p.click("Ssintoshurui", "Option4")     # a15 typed
        p.enter_field("Ssintoshurui", "Text1", t.a15)
    p.click("Ssintoshurui", "Command21")
    factors(p, t, first)
    save(p, save_as or data)
    return wait_menu_back(p)


def check_menu(p, t):
    want = f"{half_up(t.qd(), 3):.3f}"
    menu = p.wait("the summary of the design infiltration volume", lambda pic: pic.forms.get("ZSonotaKeisan") and
                  pic.forms["ZSonotaKeisan"].controls["Label11[6]"].text.strip() == want and
                  pic.forms["ZSonotaKeisan"], 30)
    texts = " ".join(menu.pages.get("Printer2", (0, 0, []))[2])
    qd7 = f"{half_up(t.qd(), 7):.7f}"
    if qd7 not in texts or "円筒型施設による設計浸透量の計算" not in texts:
        raise RoadFailure(f"the preview does not show QD {qd7}: {texts[:400]!r}")
    if f"{half_up(t.area, 3):.3f}" not in texts:
        raise RoadFailure("the preview does not show the bottom area AP")
    p.screenshot("menu")


def pdf(p, t, path):
    if os.path.exists(path):
        os.remove(path)
    p.click("ZSonotaKeisan", "Command1")      # PDF出力
    p.fill_file_dialog(path)
    p.wait_file(path, "the menu's PDF", 30)
    text = roadlib.pdf_text(path)
    for want in ("円筒型施設による設計浸透量の計算", f"{half_up(t.qd(), 7):.7f}",
                 "ﾄﾚﾝﾁ幅 L(cm)= 30.000", f"{t.k1():.3f}"):
        if want not in text:
            raise RoadFailure(f"the PDF does not say {want!r}:\n{text[:1500]}")


def road(binary, work):
    p = roadlib.Program(binary, work)
    p.start()
    files = os.path.join(p.work, "files")
    data = os.path.join(files, "trench.dat")
    try:
        p.choose_mode()
        p.key("ctrl+y")
        p.form("ZSonotaKeisan")
        p.screenshot("menu-open")
        t = Trench(area=500.0)
        through_the_tool(p, t, data, first=True)
        check_menu(p, t)
        pdf(p, t, os.path.join(files, "trench.pdf"))
        # A larger bottom area: the menu follows at once.
        t2 = Trench(area=800.0)
        through_the_tool(p, t2, data, first=False, save_as=os.path.join(files, "trench2.dat"))
        check_menu(p, t2)
        pdf(p, t2, os.path.join(files, "trench2.pdf"))
        p.click("ZSonotaKeisan", "Command21")
        p.form_gone("ZSonotaKeisan")
        p.form("Modelmenu")
    finally:
        p.kill()


if __name__ == "__main__":
    sys.exit(roadlib.main(road))
