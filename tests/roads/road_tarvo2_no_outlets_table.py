#!/usr/bin/env python3
"""The no-outlets road by the settings' table routing: before typing the pond, the new user opens
基準等の設定 → 基本設定 and chooses する(従来) (the level-discharge-storage table made beforehand),
then types and reads the pond as on the no-outlets road (road_tarvo2_no_outlets.py). The rows after
the flood's peak once stood at the crest's storage whatever the pond had given back, so that the
printed storage fell thousands of m3 in one row while its overflow returned a few hundred; each
row's storage is now the last one's and the trapezoid of their overflow, as by the direct routing.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import road_tarvo2_lateral as lateral  # noqa: E402
import road_tarvo2_no_outlets as no_outlets  # noqa: E402


class Road(no_outlets.Road):
    def start(self):
        super().start()
        p = self.p
        self.menu("r", top="k")   # 基準等の設定 → 基本設定
        p.form("ZOptionT2")
        p.click("ZOptionT2", "Option25")
        p.wait("する(従来) chosen", lambda pic: pic.forms["ZOptionT2"].controls["Option25"].extra.get("value") == "1", 10)
        p.click("ZOptionT2", "Command21")
        p.form_gone("ZOptionT2")


if __name__ == "__main__":
    sys.exit(lateral.main(Road))
