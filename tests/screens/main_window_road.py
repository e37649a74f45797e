#!/usr/bin/env python3
"""The main road of the program on a real X display, driven from outside with keys as a person
would: start, choose TARVO1, open a project in the file dialog (the network is computed and the
first result page is shown on the preview), save it under a new name, and 「ファイル」→「終了」
ends the process with code 0 and frees the lock. Skips (77) without a display.

usage: main_window_road.py PROGRAM PROJECT WORKDIR"""
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "roads"))
import roadlib  # noqa: E402
from roadlib import RoadFailure  # noqa: E402


def preview_brightness(p, main, name):
    """Mean brightness of the middle of the preview (a white page, or the grey window without one)."""
    shot = os.path.join(p.work, f"{name}.png")
    subprocess.run(["import", "-window", main.window, shot], check=True)
    got = subprocess.run(["convert", shot, "-crop", "200x120+300+170", "-format", "%[fx:mean]", "info:"],
                         capture_output=True, text=True, check=True).stdout.strip()
    return float(got)


def head(path, lines=2):
    with open(path, "rb") as fh:
        return fh.read().split(b"\n")[:lines]


def road(binary, work, fixture):
    p = roadlib.Program(binary, work)
    project, saved = os.path.join(p.work, "files", "network.trv"), os.path.join(p.work, "files", "saved.trv")
    shutil.copy(fixture, project)
    p.start()
    try:
        main = p.choose_mode()
        before = preview_brightness(p, main, "before")
        p.key("alt+f")
        p.key("o")
        p.fill_file_dialog(project)
        # the network computed and its first result page drawn on the preview
        p.wait("the first result page", lambda pic: pic.forms.get("Modelmenu") and
               pic.forms["Modelmenu"].pages.get("Printer2", (0, 0))[1] >= 1 and not pic.windows, 120)
        after = preview_brightness(p, p.form("Modelmenu"), "opened")
        if not (after > 0.99 and after > before):
            raise RoadFailure(f"no result page on the preview after opening (brightness {before} -> {after})")

        p.key("alt+f")
        p.key("a")
        p.fill_file_dialog(saved)
        p.wait_file(saved, "the project saved as")
        if head(saved) != head(project):
            raise RoadFailure("the saved project does not start as the one opened")

        p.exit_from_menu()
    finally:
        p.kill()


if __name__ == "__main__":
    if len(sys.argv) != 4:
        print(__doc__.rsplit("\n", 1)[-1], file=sys.stderr)
        sys.exit(2)
    fixture = os.path.abspath(sys.argv.pop(2))
    sys.exit(roadlib.main(lambda binary, work: road(binary, work, fixture)))
