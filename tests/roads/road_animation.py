#!/usr/bin/env python3
"""TARVO1, the simulation of a calculated network: the three-pond network of the network road is
typed in and calculated through the screens; ｼﾐｭﾚｰｼｮﾝ opens the simulation window; a few steps are
replayed with the scroll bar (the step caption checked against the road's own step count and time
step); the video is exported (Motion-JPEG, the default), the test opener receives Movie.avi as its
one argument and ffprobe decodes one frame per pond and drawn step; the window is closed and the main window's results are
as before."""
import os
import re
import shutil
import subprocess
import sys
import time

sys.dont_write_bytecode = True   # the road's own modules are imported from the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import roadlib  # noqa: E402
import road_tarvo1_network as net  # noqa: E402

PRINT_PITCH = net.DT   # the main window's print pitch as it starts: one frame per step


def caption(step, last, dt=net.DT):
    """The step caption the road expects: the time of the step shown (step n stands at n - 1 steps)
    and that of the last step in hours, two decimals unless whole, the step of the run and its last step."""
    def hours(steps):
        h = round(dt * max(steps, 0) / 60, 2)
        return f"{h:.0f}" if h == int(h) else f"{h:.2f}"
    return f"({hours(step - 1)}/{hours(last - 1)}hr , ({step}/{last}Step)"


def free_bytes(folder):
    st = os.statvfs(folder)
    return st.f_bavail * st.f_frsize


def check_video(r, video, last):
    """One frame per pond for the steps 0 .. last and the first step once more, decoded by ffprobe."""
    frames = len(net.PONDS) * (last + 2) if last is not None else -1
    if not shutil.which("ffprobe"):
        return
    out = subprocess.run(["ffprobe", "-v", "error", "-count_frames", "-select_streams", "v:0",
                          "-show_entries", "stream=codec_name,nb_read_frames,width,height", "-of", "csv=p=0",
                          video], capture_output=True, text=True)
    fields = out.stdout.strip().split(",")
    # compressed unless the user chooses otherwise: Motion-JPEG that common players read
    r.check("ffprobe decodes every frame of a Motion-JPEG stream",
            len(fields) == 4 and fields[0] == "mjpeg" and fields[3] == str(frames), out.stdout + out.stderr)
    if len(fields) == 4:
        w, h = int(fields[1]), int(fields[2])
        bitmap = 54 + (w * 24 + 31) // 32 * 4 * h   # one 24-bit frame bitmap
        r.check("the video is a small part of its bitmaps", os.path.getsize(video) < bitmap * frames / 5,
                f"{os.path.getsize(video)} bytes for {frames} frames of {bitmap}")


def road(binary, work):
    t0 = time.monotonic()
    r = net.Road(binary, work)
    p = r.p
    opened = os.path.join(p.work, "files", "opened.txt")
    opener = os.path.join(p.work, "files", "opener.sh")
    with open(opener, "w") as fh:
        fh.write(f"#!/bin/sh\necho \"$#\" > '{opened}'\necho \"$1\" >> '{opened}'\n")
    os.chmod(opener, 0o755)
    p.opener = opener
    try:
        r.start()
        r.data = os.path.join(p.data_folder, "DATA")
        r.special_defaults()
        r.new_network()
        for pond in net.PONDS:
            r.enter_pond(pond)
        r.phase("ponds entered")
        want = net.expected(net.PONDS)
        r.compare("results before the simulation", net.PONDS, want, net.FINAL)
        before = r.results_page(net.FINAL)

        r.main_window()
        p.click("Modelmenu", "Command6")
        f = p.form("Animation", timeout=60)
        p.screenshot("animation-opened")
        scroll = p.control("Animation", "HScroll1")
        x, y, w, h = scroll.rect
        last = None
        for k in range(1, 3):   # the right arrow of the scroll bar, one step each
            p.click_at(x + w - h // 2, y + h // 2)
            got = p.control("Animation", "Label7").text
            last = last or int(got.split("/")[-1].rstrip("Step)")) if "Step)" in got else last
            r.check(f"step {k} caption", last is not None and got == caption(k, last), got)
        p.screenshot("animation-step-2")

        video = os.path.join(p.data_folder, "Anime", "Movie.avi")
        before_free = free_bytes(os.path.dirname(video))
        p.click("Animation", "Command1[0]")   # ＡＶＩ ファイル作成
        text = p.answer(contains="AVIファイル", timeout=180)
        room = re.search(r"ディスクの空き容量が足りないため、AVIファイルを作成できません。.*必要な空き容量：(\d+) MB",
                         text, re.S)
        left = len([n for n in os.listdir(os.path.dirname(video)) if n.upper().endswith(".BMP")])
        # the frame bitmaps are working files, gone once the video is written
        r.check("no frame bitmap is left", left == 0, f"{left} bitmaps")
        if room:
            # A disk too full for the frames and the video: the export refuses before it writes
            # one, and only when the room it names is really missing.
            need = int(room.group(1)) * 2**20
            free = min(before_free, free_bytes(os.path.dirname(video)))
            print(f"note: {free // 2**20} MB free where the export needs {room.group(1)} MB: "
                  "its refusal is checked in place of the video", flush=True)
            r.check("the export refuses only for room that is missing", free < need, f"{free} bytes free")
            r.check("no video is written", not os.path.exists(video), video)
            p.click("Animation", "Command1[1]")   # ＡＶＩ ファイル実行
            text = p.answer(contains="アニメーションファイル", timeout=60)
            r.check("the player is not started without a video", text.strip() == f"アニメーションファイル（{video}）が見つかりません！！！"
                    and not os.path.exists(opened), text)
        else:
            r.check("the export says the video was made", text.strip() == "AVIファイルを作成しました。", text)
            check_video(r, video, last)
            p.click("Animation", "Command1[1]")   # ＡＶＩ ファイル実行
            p.wait("the opener", lambda pic: os.path.exists(opened) and open(opened).read().count("\n") >= 2)
            r.check("the opener gets the video as its one argument", open(opened).read() == f"1\n{video}\n",
                    open(opened).read())

        p.close_box()
        p.form_gone("Animation")
        after = r.results_page(net.FINAL)
        r.check("the main window's results are unchanged", after == before, "results differ")
    finally:
        p.kill()
        print(f"run time {time.monotonic() - t0:.0f} s")
    r.verdict()


if __name__ == "__main__":
    sys.exit(roadlib.main(road))
