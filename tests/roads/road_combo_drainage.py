#!/usr/bin/env python3
"""The drainage time of an on-site storage pond: Ctrl+Y, 簡便法, new input, storage alone on-site,
the pond typed, "排水時間の算定へ", the drainage data typed (the storage area last, after the
calculation asked for it); T checked against the road's own
orifice formula, H2 changed to see T follow, back to the pond screen, which shows T, and on to the
preview saved as PDF, whose text gives T in seconds and minutes."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import roadlib  # noqa: E402
import road_simple  # noqa: E402
from roadlib import RoadFailure  # noqa: E402
from road_simple import f32  # noqa: E402


class OnSitePond(road_simple.Storage):
    z = 1.25


def drainage_minutes(area, c, a, h1, h2):
    """T = 2·A·(√H1 − √H2) / (C·a·√(2g)) / 60 to 0.01 minute, not below 0."""
    t = 2 * f32(area) * (math.sqrt(f32(h1)) - math.sqrt(f32(h2))) / (f32(f32(c) * f32(a)) * math.sqrt(19.6)) / 60
    return max(0.0, math.floor(f32(t) * 100 + 0.5) / 100)


def drain_inputs(p, fields):
    for name, value in fields:
        p.enter_field("Ghaisui", name, value)
        if not p.no_message():
            raise RoadFailure(f"Ghaisui.{name} refused {value}: {[w.text() for w in p.picture().windows]}")


def road(binary, work):
    if drainage_minutes(1000, 0.6, 0.01, 2, 0.5) != 887.33:
        raise RoadFailure("the road's drainage formula misses the hand calculation 887.33")
    p = roadlib.Program(binary, work)
    p.start()
    files = os.path.join(p.work, "files")
    try:
        road_simple.new_input(p, "drain road")
        p.click("Gkanshurui", "Option1")          # storage facility alone
        p.click("Gkanshurui", "Option6")          # on-site
        p.click("Gkanshurui", "Command21")
        p.form("Gkaninp")
        pond = OnSitePond(qc=1.0)
        road_simple.inputs(p, pond)
        p.click("Gkaninp", "Command6")            # 排水時間の算定へ
        p.form("Ghaisui")
        drain = [1000, 0.6, 0.01, 2, 0.5]
        fields = list(zip(("Text1", "Text2", "Text3", "Text4", "Text5"), drain))
        # A new input has no storage area: the calculation run by leaving H2 asks for it.
        drain_inputs(p, fields[1:4])
        p.enter_field("Ghaisui", "Text5", drain[4])
        p.answer(contains="データをすべて入力してください")
        if p.control("Ghaisui", "Label47", enabled=False).text.strip():
            raise RoadFailure("a T is shown without a storage area")
        drain_inputs(p, fields[:1])
        p.click("Ghaisui", "Command2")            # 計算実行
        t = drainage_minutes(*drain)
        road_simple.wait_label(p, "Ghaisui", "Label47", f"{t:.2f}", "T as typed")
        p.screenshot("drainage")
        # The use surface a metre above the orifice: T follows as H2 is left.
        drain[4] = 1.0
        p.enter_field("Ghaisui", "Text5", drain[4])
        t = drainage_minutes(*drain)
        road_simple.wait_label(p, "Ghaisui", "Label47", f"{t:.2f}", "T with H2 1.0")
        p.screenshot("drainage-h2")
        p.click("Ghaisui", "Command20")           # 戻る
        p.form("Gkaninp")
        road_simple.wait_label(p, "Gkaninp", "Label42", f"{t:.2f}", "T on the pond screen")
        volume = road_simple.check_volume(p, pond, "on-site")
        p.screenshot("pond-with-drainage")
        p.click("Gkaninp", "Command21")           # 次画面
        p.form("Gatomenu")
        p.click("Gatomenu", "Command21")          # 印刷
        text = road_simple.preview_pdf(p, os.path.join(files, "drainage.pdf"))
        seconds = math.floor(f32(t * 60) + 0.5)
        road_simple.require_in_pdf(p, text, (f"={seconds}(秒)={t:.2f}(分)", "湛水時間Ｔ(分)", f"{volume:,}"))
    finally:
        p.screenshot("end")
        p.kill()


if __name__ == "__main__":
    sys.exit(roadlib.main(road))
