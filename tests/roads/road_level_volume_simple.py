#!/usr/bin/env python3
"""TARVO1, one pond entered by a new user up to its level-area-volume screen; there "概略容量m3"
opens the simple method with the pond's catchment and formula (it says at once that the pond's
allowable discharge 0 gives no maximum): the allowable discharge typed, the
volume checked against the road's own maximum, the print options reached (they offer no way out
of the chain: no 当初, no ﾒﾆｭｰ, and the close box keeps them), the sheet saved as PDF and its text
checked, and back through the save screen's 当初 and the start screen's 答･ﾒﾆｭｰ the pond's screen
shows the volume, also after a trip to the sediment tool; a second trip that computes nothing says
so."""
import os
import sys

sys.dont_write_bytecode = True   # the road's own modules are imported from the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import roadlib  # noqa: E402
from roadlib import RoadFailure  # noqa: E402
import road_simple  # noqa: E402
import road_tarvo1_infiltration as t1  # noqa: E402


class PondStorage(road_simple.Storage):
    """The pond's catchment and intensity formula as the simple method takes them over."""
    area, coef = 20.0, 0.9
    a, b, n, m = 5000.0, 40.0, 1.0, 1.0
    duration = 60.0
    z = 2.0


def hidden(p, form, name):
    c = p.picture().forms[form].controls.get(name)
    return c is None or not c.visible


def back_to_the_pond(p):
    """From the save screen: 当初, then the start screen's 答･ﾒﾆｭｰ, to the pond's screen."""
    p.form("fileout")
    if not hidden(p, "fileout", "Command21"):
        raise RoadFailure("the save screen of the pond's simple method shows ﾒﾆｭｰ")
    p.click("fileout", "Command3")        # 当初
    p.form("FileDialog")
    p.click("FileDialog", "Command20")    # 答･ﾒﾆｭｰ
    p.form("hfv")


def road(binary, work):
    p = roadlib.Program(binary, work)
    p.start()
    files = os.path.join(p.work, "files")
    try:
        p.choose_mode()
        p.key("alt+f")
        p.key("n")
        p.control("Modelmenu", "Command27")
        p.click("Modelmenu", "Command27")
        p.control("Modelmenu", "Label1[4]")
        t1.open_pond_menu(p)
        t1.zinput(p, river=False)
        t1.design_kind(p)
        t1.catchment(p, True)
        t1.rainfall(p, True)
        t1.outlets(p, True)
        p.form("hfv")
        p.click("hfv", "Command5")        # 概略容量m3
        p.form("FileDialog")
        p.click("FileDialog", "Command21")
        p.form("Gkanshurui")
        p.click("Gkanshurui", "Option1")  # storage facility alone
        p.click("Gkanshurui", "Command21")
        p.form("Gkaninp")
        # The chain computes at once with the pond's allowable discharge, which this pond leaves at 0.
        said = p.answer(contains="許容放流量", timeout=20)
        if "最大値は存在しません" not in said:
            raise RoadFailure(f"the simple method opened with {said!r}")
        s = PondStorage(qc=3.0)
        for name, want in (("Text2", "20.000"), ("Text4", "5000.000"), ("Text5", "40.000")):
            got = p.control("Gkaninp", name).text.strip()
            if got != want:
                raise RoadFailure(f"Gkaninp.{name} took {got!r} from the pond, expected {want}")
        p.enter_field("Gkaninp", "Text9", s.qc)
        volume = road_simple.check_volume(p, s, "the pond's catchment, Qc 3")
        p.screenshot("volume")
        p.click("Gkaninp", "Command21")   # 次画面
        p.form("Gatomenu")
        p.screenshot("print-options")
        for name in ("Command3", "Command4"):
            if not hidden(p, "Gatomenu", name):
                raise RoadFailure(f"the print options of the pond's simple method show {name}")
        p.close_box()                     # the close box leads nowhere but stays
        p.form("Gatomenu")
        p.click("Gatomenu", "Command21")  # 印刷
        text = road_simple.preview_pdf(p, os.path.join(files, "simple.pdf"))
        reported = volume if volume < 10000 else (volume + 50) // 100 * 100
        road_simple.require_in_pdf(p, text, (f"{volume:,}", f"{reported:,}", "調節池の必要調節容量"))
        back_to_the_pond(p)
        shown = p.control("hfv", "Label15", enabled=False).text.strip().replace(",", "")
        if shown != str(volume):
            raise RoadFailure(f"the pond's screen shows the volume {shown!r}, expected {volume}")
        if hidden(p, "hfv", "Command6"):
            raise RoadFailure("the pond's screen offers no automatic table for the volume")
        p.screenshot("hfv-volume")

        # A trip to 計画堆砂量計算 and back keeps the volume and its automatic table on the screen.
        p.click("hfv", "Command3")
        p.form("Ptaisashurui")
        p.click("Ptaisashurui", "Command20")   # 戻る
        p.form("hfv")
        shown = p.control("hfv", "Label15", enabled=False).text.strip().replace(",", "")
        if shown != str(volume) or hidden(p, "hfv", "Command6"):
            raise RoadFailure(f"back from the sediment tool the pond's screen shows the volume {shown!r}"
                              f" (expected {volume}) and the automatic table {not hidden(p, 'hfv', 'Command6')}")
        p.screenshot("hfv-after-sediment")

        # A trip that computes nothing brings no old volume back.
        p.click("hfv", "Command5")
        p.form("FileDialog")
        p.click("FileDialog", "Command20")
        p.form("hfv")
        shown = p.control("hfv", "Label15", enabled=False).text.strip()
        if shown != "未計算":
            raise RoadFailure(f"after a trip without a calculation the pond's screen shows {shown!r}")
        p.screenshot("hfv-not-computed")

        # The trip's start screen closed by its close box: the pond's screen comes back all the same.
        p.click("hfv", "Command5")
        p.form("FileDialog")
        p.key("alt+F4")
        p.form("hfv")
        shown = p.control("hfv", "Label15", enabled=False).text.strip()
        if shown != "未計算":
            raise RoadFailure(f"after a trip closed by its close box the pond's screen shows {shown!r}")
        if not p.running():
            raise RoadFailure("the program ended")
    finally:
        p.screenshot("end")
        p.kill()


if __name__ == "__main__":
    sys.exit(roadlib.main(road))
