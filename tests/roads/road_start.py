#!/usr/bin/env python3
"""The start-up road: start screen, design-mode menu, main window of each mode, and 終了."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import roadlib  # noqa: E402
from roadlib import RoadFailure  # noqa: E402


def road(binary, work):
    p = roadlib.Program(binary, work)
    p.start()
    try:
        p.form("Ta1Ta2Menu", timeout=30)
        p.screenshot("menu")
        p.click("Ta1Ta2Menu", "Command1")
        main = p.form("Modelmenu")
        if "横越流" in main.caption:
            raise RoadFailure(f"TARVO1 chosen, the main window says {main.caption!r}")
        p.screenshot("main")
        p.exit_from_menu()
    finally:
        p.kill()


if __name__ == "__main__":
    sys.exit(roadlib.main(road))
