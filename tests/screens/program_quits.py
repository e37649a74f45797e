#!/usr/bin/env python3
"""Starts the built program on a real X display as a new user would: the start screen must be drawn
while it waits, the design menu opens the main window, and 「ファイル」→「終了」 must end the process
with code 0 and free the single-instance lock. Skips (77) without a display."""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "roads"))
import roadlib  # noqa: E402
from roadlib import RoadFailure  # noqa: E402


def start_screen_drawn(p):
    """Takes pictures of the start screen while it waits (the program sleeps there, so no picture
    of the windows is written) until one is drawn; fails when it went without one. The start
    picture is a blue gradient: a window never painted stays black."""
    shot = os.path.join(p.work, "start.png")
    blue = None
    while p.running():
        ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "ＴＡＲＶＯ"], capture_output=True,
                             text=True).stdout.split()
        menu = p.picture().forms.get("Ta1Ta2Menu")
        if menu and menu.active:
            break
        for wid in ids:
            if subprocess.run(["import", "-window", wid, shot], stderr=subprocess.DEVNULL).returncode != 0:
                continue
            got = subprocess.run(["convert", shot, "-format", "%[fx:mean.b]", "info:"], capture_output=True,
                                 text=True).stdout.strip()
            blue = max(blue or 0.0, float(got or 0))
            if blue > 0.3:
                return
    raise RoadFailure(f"the start screen is not drawn during its wait (blue {blue})")


def road(binary, work):
    p = roadlib.Program(binary, work)
    p.start()
    try:
        start_screen_drawn(p)
        p.choose_mode()
        p.exit_from_menu()
    finally:
        p.kill()


if __name__ == "__main__":
    sys.exit(roadlib.main(road))
