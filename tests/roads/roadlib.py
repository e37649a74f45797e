"""Drives the real program on an X display with the mouse and keyboard (xdotool), as a person does.

The program writes what its windows show to TARVO_UI_DUMP/ui.txt (forms, controls with their screen
rectangles and texts, grid cells, preview page texts, message boxes); the road reads it to find where
to click and what is shown. Every action (a click, keys, a text typed) ends with a sync: the road
sets a numbered marker on the program's window, which the X server delivers after the action's own
input, and waits until the picture's state line acknowledges it, which the program does once it has
handled everything before the marker and waits for input again. So a picture read after an action
is the program's answer to it, never what it showed before. Every other wait polls the picture
(its state line not busy) with a time limit.
"""
import fcntl
import os
import re
import shlex
import shutil
import signal
import subprocess
import sys
import time

SKIP = 77

# Every limit a road puts on a wait is a guard against a hang, never a measure: the figures the
# roads give are for a quiet machine, and each is stretched by this factor so that a machine that
# many times slower (loaded, two cores, the sanitizers) still passes. A hung program still ends the
# wait with what the screen showed. TARVO_ROAD_TIME_FACTOR sets it.
TIME_FACTOR = float(os.environ.get("TARVO_ROAD_TIME_FACTOR") or 10)


def limit(seconds):
    """A wait's limit on this machine, from the seconds it needs at the most on a quiet one."""
    return seconds * TIME_FACTOR


class RoadFailure(Exception):
    pass


class Checks:
    """A road's checks: each is printed as it is made, and the road fails at its end when any
    failed, so that one wrong figure does not hide the later ones."""

    def __init__(self):
        self.checks = []   # (name, passed, detail)

    def check(self, name, ok, detail=""):
        self.checks.append((name, bool(ok), detail))
        print(("PASS " if ok else "FAIL ") + name + ("" if ok else ": " + detail), flush=True)
        return bool(ok)

    def verdict(self):
        failed = [c for c in self.checks if not c[1]]
        if failed:
            raise RoadFailure(f"{len(failed)} of {len(self.checks)} checks failed: " +
                              "; ".join(f"{n} ({d})" for n, _, d in failed))


def display_from_ctest():
    """The display CTest handed this test (scripts/with_display.sh), else $DISPLAY."""
    group = os.environ.get("CTEST_RESOURCE_GROUP_0_DISPLAY", "")
    m = re.match(r"id:x(\d+)", group)
    if m:
        os.environ["DISPLAY"] = ":" + m.group(1)
    return os.environ.get("DISPLAY")


def tools_present():
    return all(shutil.which(t) for t in ("xdotool", "import", "pdftotext"))


def same_entry(shown, typed):
    """A box shows what was typed, maybe as the same number in another form (10 for 10.0)."""
    shown, typed = shown.strip(), typed.strip()
    if shown == typed:
        return True
    try:
        return float(shown) == float(typed)
    except ValueError:
        return False


class Control:
    def __init__(self, cid, kind, rect, enabled, visible, text, extra):
        self.id, self.kind, self.rect = cid, kind, rect
        self.enabled, self.visible, self.text, self.extra = enabled, visible, text, extra

    @property
    def centre(self):
        x, y, w, h = self.rect
        return x + w // 2, y + h // 2

    def __repr__(self):
        return f"<{self.kind} {self.id} {self.rect} en={self.enabled} vis={self.visible} {self.text!r}>"


class Form:
    def __init__(self, name, caption, rect, active, modal, window=""):
        self.name, self.caption, self.rect, self.active, self.modal = name, caption, rect, active, modal
        self.window = window   # the X window, "0x..."
        self.controls = {}   # "Name" or "Name[i]" -> Control
        self.cells = {}      # grid name -> {(row, col): (rect, text)}
        self.grids = {}      # grid name -> dict of rows, cols, row, col, toprow
        self.pages = {}      # printer control name -> (page, count, [texts])
        self.menus = {}      # menu name -> (enabled, visible, caption)


class Window:
    def __init__(self, title, rect, active):
        self.title, self.rect, self.active = title, rect, active
        self.labels, self.buttons, self.edits = [], [], []

    def text(self):
        return "\n".join(t for _, t in self.labels)


def parse_state(line):
    """The picture's state line ("state sync=N busy=B releases=R closes=C window=XID") as a
    dict; empty when there is none yet."""
    f = line.split()
    if not f or f[0] != "state":
        return {}
    kv = dict(x.split("=", 1) for x in f[1:] if "=" in x)
    return {"sync": int(kv.get("sync", 0)), "busy": kv.get("busy") == "1",
            "releases": int(kv.get("releases", 0)), "closes": int(kv.get("closes", 0)),
            "window": kv.get("window", "")}


class Picture:
    """One reading of ui.txt."""

    @property
    def busy(self):
        """Taken while a handler of the program was still at work (between two of its repaints)."""
        return self.state.get("busy", False)

    def __init__(self, text):
        self.forms, self.windows = {}, []
        self.state = parse_state(text.split("\n", 1)[0])
        form = window = None
        for line in text.splitlines():
            f = shlex.split(line, posix=True) if line else []
            if not f:
                continue
            tag = f[0]
            if tag == "state":
                continue
            if tag == "form":
                form = Form(f[1], f[2], tuple(map(int, f[3:7])), f[7] == "active=1", f[8] == "modal=1",
                            f[9].split("=", 1)[1] if len(f) > 9 else "")
                # a panel shown as a window of its own carries its owner's name: keep the owner
                # under the name and the panel as "Name#2"
                key, n = form.name, 1
                while key in self.forms:
                    n += 1
                    key = f"{form.name}#{n}"
                self.forms[key] = form
            elif tag == "endform":
                form = None
            elif tag == "ctl" and form:
                cid = f[1].split(".", 1)[1]
                kv = dict(x.split("=", 1) for x in f[7:-1] if "=" in x)
                form.controls[cid] = Control(cid, f[2], tuple(map(int, f[3:7])), kv.get("en") == "1",
                                             kv.get("vis") == "1", f[-1], kv)
            elif tag == "menu" and form:
                kv = dict(x.split("=", 1) for x in f[2:-1])
                form.menus[f[1].split(".", 1)[1]] = (kv["en"] == "1", kv["vis"] == "1", f[-1])
            elif tag == "grid" and form:
                g = f[1].split(".", 1)[1]
                form.grids[g] = {k: int(v) for k, v in (x.split("=") for x in f[2:])}
                form.cells.setdefault(g, {})
            elif tag == "cell" and form:
                g = f[1].split(".", 1)[1]
                form.cells.setdefault(g, {})[(int(f[2]), int(f[3]))] = (tuple(map(int, f[4:8])), f[8])
            elif tag == "page" and form:
                form.pages[f[1].split(".", 1)[1]] = (int(f[2]), int(f[3]), [])
            elif tag == "ptext" and form:
                form.pages[f[1].split(".", 1)[1]][2].append(f[2])
            elif tag == "window":
                window = Window(f[1], tuple(map(int, f[2:6])), f[6] == "active=1")
                self.windows.append(window)
            elif tag == "endwindow":
                window = None
            elif window is not None and tag == "wlabel":
                window.labels.append((tuple(map(int, f[1:5])), f[5]))
            elif window is not None and tag == "wbutton":
                window.buttons.append((tuple(map(int, f[1:5])), f[5] == "en=1", f[6]))
            elif window is not None and tag == "wedit":
                window.edits.append((tuple(map(int, f[1:5])), f[5]))


class Keyboard:
    """Binds characters outside the keyboard map to a spare key of the X server's keyboard
    (libX11 through ctypes)."""

    def __init__(self):
        self.x11 = None
        self.spare = None

    def _library(self):
        import ctypes as c
        if self.x11 is None:
            x = c.CDLL("libX11.so.6")
            x.XOpenDisplay.restype = c.c_void_p
            x.XOpenDisplay.argtypes = [c.c_char_p]
            x.XCloseDisplay.argtypes = [c.c_void_p]
            x.XSync.argtypes = [c.c_void_p, c.c_int]
            x.XFree.argtypes = [c.c_void_p]
            x.XDisplayKeycodes.argtypes = [c.c_void_p, c.POINTER(c.c_int), c.POINTER(c.c_int)]
            x.XGetKeyboardMapping.restype = c.POINTER(c.c_ulong)
            x.XGetKeyboardMapping.argtypes = [c.c_void_p, c.c_ubyte, c.c_int, c.POINTER(c.c_int)]
            x.XChangeKeyboardMapping.argtypes = [c.c_void_p, c.c_int, c.c_int, c.POINTER(c.c_ulong), c.c_int]
            self.x11 = x
        return self.x11

    def bind(self, ch):
        """Binds ch to the spare key and returns the key's keysym name for xdotool."""
        import ctypes as c
        x = self._library()
        dpy = x.XOpenDisplay(None)
        if not dpy:
            raise RoadFailure("no X display for the keyboard map")
        try:
            if self.spare is None:
                lo, hi, per = c.c_int(), c.c_int(), c.c_int()
                x.XDisplayKeycodes(dpy, c.byref(lo), c.byref(hi))
                n = hi.value - lo.value + 1
                syms = x.XGetKeyboardMapping(dpy, lo.value, n, c.byref(per))
                # the highest key without a symbol
                free = [k for k in range(n) if not any(syms[k * per.value + j] for j in range(per.value))]
                x.XFree(syms)
                if not free:
                    raise RoadFailure("the keyboard map has no spare key")
                self.spare = lo.value + free[-1]
            x.XChangeKeyboardMapping(dpy, self.spare, 1, (c.c_ulong * 1)(0x1000000 + ord(ch)), 1)
            x.XSync(dpy, 0)
        finally:
            x.XCloseDisplay(dpy)
        return f"U{ord(ch):04X}"


class Program:
    """The program under test, started on the current display with a data folder of its own."""

    def __init__(self, binary, work, fresh=True):
        self.binary, self.work = binary, os.path.abspath(work)
        if fresh and os.path.exists(self.work):
            shutil.rmtree(self.work)
        for d in ("Documents", "runtime", "dump", "shots", "files"):
            os.makedirs(os.path.join(self.work, d), exist_ok=True)
        os.chmod(os.path.join(self.work, "runtime"), 0o700)
        self.proc = None
        self.shot_no = 0
        self.marker = 0     # the last sync marker sent
        self.releases = 0   # the mouse-button releases sent to the program's windows
        self.keyboard = Keyboard()
        self.opener = ""   # the desktop's default opener the program is given (none)

    @property
    def data_folder(self):
        return os.path.join(self.work, "Documents", "Norvan", "TARVO-2")

    def start(self):
        env = dict(os.environ)
        env.pop("QT_QPA_PLATFORM", None)
        env.pop("TARVO_EXIT_AFTER_START", None)
        env.update(TARVO_DOCUMENTS_DIR=os.path.join(self.work, "Documents"),
                   XDG_RUNTIME_DIR=os.path.join(self.work, "runtime"),
                   TARVO_UI_DUMP=os.path.join(self.work, "dump"), TARVO_OPENER=self.opener,
                   ASAN_OPTIONS=env.get("ASAN_OPTIONS", "detect_leaks=0"))
        dump = os.path.join(self.work, "dump", "ui.txt")
        if os.path.exists(dump):
            os.remove(dump)
        self.log = open(os.path.join(self.work, "program.log"), "ab")
        self.proc = subprocess.Popen([self.binary], env=env, stdout=self.log, stderr=subprocess.STDOUT)
        global PROGRAM
        PROGRAM = self
        self.releases = 0

    def running(self):
        return self.proc is not None and self.proc.poll() is None

    def kill(self):
        if self.running():
            self.proc.send_signal(signal.SIGKILL)
            self.proc.wait()

    def wait_exit(self, timeout=60):
        try:
            return self.proc.wait(limit(timeout))
        except subprocess.TimeoutExpired:
            raise RoadFailure(f"the program is still running {limit(timeout):.0f} s after it was told to end")

    def exit_from_menu(self):
        """ファイル → 終了 on the main window: the program ends with 0 and has given back its
        single-instance lock."""
        self.form("Modelmenu")
        self.key("alt+f")
        self.key("x")
        rc = self.wait_exit()
        if rc != 0:
            raise RoadFailure(f"the program ended with {rc}")
        with open(os.path.join(self.work, "runtime", f"tarvo-{os.getuid()}.lock"), "a") as lock:
            try:
                fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
            except OSError:
                raise RoadFailure("the single-instance lock is still held")

    # ---- reading the screens ----
    def picture(self):
        path = os.path.join(self.work, "dump", "ui.txt")
        try:
            with open(path, encoding="utf-8") as fh:
                return Picture(fh.read())
        except FileNotFoundError:
            return Picture("")

    def settled(self):
        """The picture as it is now, once no handler of the program is at work."""
        return self.wait("a picture between two handlers", lambda p: p)

    def state(self):
        """The picture's state line only (cheap enough to poll at a fine step)."""
        try:
            with open(os.path.join(self.work, "dump", "ui.txt"), encoding="utf-8") as fh:
                return parse_state(fh.readline())
        except FileNotFoundError:
            return {}

    def wait(self, what, condition, timeout=20):
        """Polls the picture until condition(picture) gives a true value, which it returns. A
        picture taken while a handler was still at work is not looked at."""
        end = time.monotonic() + limit(timeout)
        while True:
            if not self.running():
                raise RoadFailure(f"the program ended while waiting for {what}\n{self.log_tail()}")
            pic = self.picture()
            got = condition(pic) if not pic.busy else None
            if got:
                return got
            if time.monotonic() > end:
                self.screenshot("timeout")
                raise RoadFailure(f"timed out after {limit(timeout):.0f} s waiting for {what}; {self.on_screen(pic)}")
            time.sleep(0.05)

    def on_screen(self, pic=None):
        """What the screen shows, for a failure's message: the forms and the windows' texts."""
        pic = pic or self.picture()
        return (f"forms: {list(pic.forms)}; "
                f"windows: {[(w.title, w.text(), [t for _, t in w.edits]) for w in pic.windows]}")

    # How long the program may take over one action on a quiet machine, at the most: a
    # lateral-overflow routing or a video under the sanitizers takes many seconds.
    SYNC_LIMIT = 60

    def sync(self, timeout=SYNC_LIMIT):
        """Waits until the program has handled everything the road did before: a marker set on the
        program's window comes to it behind that input, and the picture acknowledges it once the
        program has handled all that and waits for input again. The window manager may hold a
        click back while it acts on the press (it raises and focuses the window), so the marker can
        pass it; then the road waits for the release to arrive and sends another marker. Returns
        the acknowledging state line, or None when the program ended (the action ended it)."""
        end = time.monotonic() + limit(timeout)
        lost_after = None
        while True:
            self.marker += 1
            got = self._acknowledged(self.marker, end)
            if got is None or got["releases"] >= self.releases:
                return got
            # each marker is acknowledged after what the program does with a click that reached it
            # meanwhile; a click that never reaches it went to something else (the window
            # manager's frame), and the road counts on from what the program got
            lost_after = lost_after or time.monotonic() + limit(1)
            if time.monotonic() > lost_after:
                print(f"note: the program got {got['releases']} of the road's {self.releases} clicks",
                      file=sys.stderr, flush=True)
                self.releases = got["releases"]
                return got
            time.sleep(0.02)

    def _acknowledged(self, n, end):
        """Sends marker n and returns the state line that acknowledges it (None when the program
        ended meanwhile)."""
        st = {}
        while not st.get("window"):
            if not self.running():
                return None
            if time.monotonic() > end:
                raise RoadFailure("the program wrote no picture")
            st = self.state()
            if not st.get("window"):
                time.sleep(0.02)
        # the window goes with the program: a program that ends meanwhile is no failure here
        subprocess.run(["xprop", "-id", st["window"], "-f", "_TARVO_SYNC", "32c", "-set", "_TARVO_SYNC", str(n)],
                       stderr=subprocess.DEVNULL)
        while st.get("sync", 0) < n:
            if not self.running():
                return None
            if time.monotonic() > end:
                self.screenshot("sync-timeout")
                raise RoadFailure(f"the program did not finish with the road's input (marker {n}, state {st}); "
                                  f"{self.on_screen()}")
            time.sleep(0.005)
            st = self.state()
        return st

    def form(self, name, timeout=20):
        """Waits until the form is shown and is the active one (the one that has the keyboard), and
        until the program has handled what its coming to the front brought (the first focus)."""
        def shown(p):
            return p.forms.get(name) if name in p.forms and p.forms[name].active else None
        self.wait(f"form {name}", shown, timeout)
        self.sync()
        return self.wait(f"form {name}", shown, timeout)

    def keyboard_to(self, name, timeout=20):
        """Waits until the X server gives the keyboard to the form's window (after a click on a
        title bar, which the window manager answers in its own time)."""
        def focused(p):
            f = p.forms.get(name)
            if not f or not f.window:
                return None
            got = subprocess.run(["xdotool", "getwindowfocus"], capture_output=True, text=True).stdout.strip()
            return f if got.isdigit() and int(got) == int(f.window, 16) else None
        got = self.wait(f"the keyboard for {name}", focused, timeout)
        self.sync()
        return got

    def form_gone(self, name, timeout=20):
        self.wait(f"form {name} to close", lambda p: name not in p.forms, timeout)

    def message(self, timeout=20, contains=None):
        """Waits for a message box (a window that is no form) and returns it."""
        def find(p):
            for w in p.windows:
                if w.buttons and (contains is None or contains in w.text()):
                    return w
            return None
        return self.wait(f"a message box{'' if contains is None else ' saying ' + contains}", find, timeout)

    def no_message(self):
        return not any(w.buttons for w in self.settled().windows)

    def answer_until_exit(self, prefer="いいえ", timeout=60):
        """Answers the questions that ending the program brings (with the button `prefer` where a
        box has one) until it ends; returns its exit code."""
        for _ in range(10):
            if not self.running():
                break
            try:
                pic = self.settled()
            except RoadFailure:
                if self.running():
                    raise
                break
            box = next((w for w in pic.windows if w.buttons and not w.edits), None)
            if box is None:
                break
            self.answer(prefer if any(prefer in b[2] for b in box.buttons) else None)
        return self.wait_exit(timeout)

    def answer_overwrite(self):
        """Answers the question whether to replace a file, when the file dialog asked it."""
        box = next((w for w in self.settled().windows if w.buttons and not w.edits), None)
        if box is not None:
            self.answer(None)

    def wait_file(self, path, what=None, timeout=60, least=1):
        """Waits until the file is there with at least `least` bytes."""
        return self.wait(what or f"the file {path}",
                         lambda pic: os.path.exists(path) and os.path.getsize(path) >= least, timeout)

    def log_tail(self, n=40):
        try:
            with open(os.path.join(self.work, "program.log"), "rb") as fh:
                return b"\n".join(fh.read().splitlines()[-n:]).decode("utf-8", "replace")
        except OSError:
            return ""

    # ---- acting ----
    @staticmethod
    def xdo(*args):
        subprocess.run(["xdotool", *map(str, args)], check=True)

    def click_at(self, x, y, button=1, double=False, program=True):
        """Clicks (or double-clicks) there and waits until the program has handled it; `program`
        False for a click on something that is not the program's (the window manager's frame)."""
        # one xdotool for both: the motion reaches the window before the press, and no pause
        # between the press and the release (xdotool's own is 100 ms)
        if double:
            self.xdo("mousemove", x, y, "click", "--repeat", 2, "--delay", 80, button)
        else:
            self.xdo("mousemove", x, y, "click", "--delay", 0, button)
        if program:
            self.releases += 2 if double else 1
        self.sync()

    def control(self, form, name, enabled=True, timeout=10):
        def find(p):
            f = p.forms.get(form)
            c = f.controls.get(name) if f else None
            return c if c and c.visible and (c.enabled or not enabled) else None
        return self.wait(f"{form}.{name} shown{' and enabled' if enabled else ''}", find, timeout)

    def choose_mode(self, button="Command1"):
        """From the start screen into the main window: Command1 is TARVO1, Command2 TARVO2."""
        self.form("Ta1Ta2Menu", timeout=60)
        self.click("Ta1Ta2Menu", button)
        return self.form("Modelmenu")

    def single_calculation(self, button):
        """From the start screen through Ctrl+Y's menu of single calculations to the file dialog
        of the calculation on `button`."""
        self.choose_mode()
        self.key("ctrl+y")
        self.form("ZSonotaKeisan")
        self.click("ZSonotaKeisan", button)
        return self.form("FileDialog")

    def new_input(self, title):
        """The file dialog's new input with its title, on to the calculation's first screen."""
        self.click("FileDialog", "Command7")
        self.enter_field("FileDialog", "Text4", title, confirm="Tab")
        self.click("FileDialog", "Command21")

    def fill_file_dialog(self, path, title=None, timeout=20):
        """Waits for a file dialog (of that title, if given), types the path and confirms it."""
        def dialog(pic):
            return next((w for w in pic.windows if w.edits and w.active and (title is None or w.title == title)),
                        None)
        self.wait(f"the dialog {title}" if title else "the file dialog", dialog, timeout)
        for _ in range(3):
            self.key("ctrl+a")
            self.type_text(path)
            shown = dialog(self.settled())
            if shown and any(text == path for _, text in shown.edits):
                break
            print(f"note: the file dialog did not show {path!r}; typed again", file=sys.stderr)
        self.key("Return")

    def preview_pdf(self, path, timeout=120, close=False):
        """The preview window's PDF出力 once the report is on it: the path typed in the save dialog;
        returns the PDF's text (the program writes the file before it takes the next input). With
        `close`, the preview window's 中止 after it, where the window is still there."""
        self.form("KPrinter", timeout=60)
        self.control("KPrinter", "Command1", timeout=timeout)   # enabled once the report is on it
        self.screenshot("preview")
        self.click("KPrinter", "Command1")
        self.fill_file_dialog(path)
        self.wait_file(path, "the preview window's PDF", 60)
        if close and "KPrinter" in self.settled().forms:
            self.click("KPrinter", "Cancel")
        return pdf_text(path)

    def sweep_pages(self, what):
        """The page sweep (tests/print/page_sweep.h) of the last report the program drew, which
        it keeps beside its screen dump; what it finds fails the road at its end."""
        tool = os.environ.get("TARVO_PAGE_SWEEP")
        doc = os.path.join(self.work, "dump", "report.doc")
        if not tool:
            return
        if not os.path.exists(doc):
            print(f"note: no report kept for the page sweep of {os.path.basename(what)}", flush=True)
            return
        stamp = (os.stat(doc).st_mtime_ns, os.path.getsize(doc))
        if stamp in SWEPT:
            return
        SWEPT.add(stamp)
        run = subprocess.run([tool, doc], capture_output=True)
        print(("PASS" if run.returncode == 0 else "FAIL") + f" the page sweep of {os.path.basename(what)}", flush=True)
        if run.returncode != 0:
            PAGE_FAULTS.append(f"{os.path.basename(what)}:\n" + run.stdout.decode("utf-8", "replace") +
                               run.stderr.decode("utf-8", "replace"))

    def save_pond_file(self, path):
        """The pond's save screen: 保存 (名前を付けて), the path typed, until the file is written
        and the screen names it."""
        self.click("fileout", "Command6")
        self.fill_file_dialog(path)
        self.wait("the pond file", lambda pic: os.path.exists(path) and os.path.getsize(path) > 0, 20)
        name = os.path.basename(path)
        self.wait("the save screen to name the file", lambda pic: pic.forms.get("fileout") and
                  name in pic.forms["fileout"].caption, 20)

    def click(self, form, name, double=False):
        c = self.control(form, name)
        self.click_at(*c.centre, double=double)

    def key(self, *keys):
        """Presses each key (or combination) in turn, each handled before the next."""
        for k in keys:
            self.xdo("key", "--delay", 0, k)
            self.sync()

    def type_text(self, text):
        """Types the text; the characters outside the keyboard's map one by one, each through a key
        the road binds to it first (xdotool would bind one for the moment it types and take it back
        at once, before a busy program has read the binding)."""
        for run in re.findall(r"[\x20-\x7e]+|[^\x20-\x7e]", text):
            if run.isascii():
                self.xdo("type", "--delay", 2, "--", run)  # "--": a text may begin with "-"
            else:
                keysym = self.keyboard.bind(run)
                self.sync()   # the program has the new binding
                self.xdo("key", "--delay", 0, keysym)
            self.sync()

    def close_box(self):
        """Alt+F4: the window manager asks the program to close its active window; waits until the
        program got the request and handled it."""
        before = self.state().get("closes", 0)
        self.xdo("key", "--delay", 0, "alt+F4")
        self.wait("the window manager's close request",
                  lambda pic: pic.state.get("closes", 0) > before or None, 20)
        self.sync()

    def enter_field(self, form, name, value, confirm="Return"):
        """Clicks a text box, replaces its text and confirms with Enter (or Tab). On a loaded
        machine the click or the keys can be lost, so the text is typed again when the box does
        not show it."""
        want = str(value)
        for _ in range(2):
            self.click(form, name)
            self.key("ctrl+a", "BackSpace")
            self.type_text(want)
            if self.field_shows(form, name, want):
                break
            print(f"note: {form}.{name} did not show {want!r}; typed again", file=sys.stderr)
        if confirm:
            self.key(confirm)

    def field_shows(self, form, name, text):
        """True when the text box shows `text` (read after the road's last action was handled)."""
        f = self.settled().forms.get(form)
        c = f.controls.get(name) if f else None
        return bool(c and same_entry(c.text, text))

    def cell(self, form, grid, row, col, timeout=10):
        def find(p):
            f = p.forms.get(form)
            return f.cells.get(grid, {}).get((row, col)) if f else None
        return self.wait(f"cell {form}.{grid}({row},{col}) in view", find, timeout)

    def choose(self, form, name, index):
        """Picks item `index` (0-based) of a combo box with the keyboard, as a person does."""
        c = self.control(form, name)
        now = int(c.extra.get("index", "0"))
        self.click_at(*c.centre)
        step = "Down" if index >= now else "Up"
        self.key(*([step] * abs(index - now)), "Return")
        self.wait(f"{form}.{name} at item {index}", lambda p: p.forms.get(form) and
                  p.forms[form].controls.get(name) and
                  p.forms[form].controls[name].extra.get("index") == str(index), 10)

    def value(self, form, name):
        """The value= of an option or check box (True when set)."""
        return self.control(form, name, enabled=False).extra.get("value") == "1"

    def enter_cell(self, form, grid, row, col, value):
        """Clicks the cell, types the value and Enter. A click the grid did not take (its current
        cell is still another once the program waits again) is made once more, as a user would,
        so that the value does not go into the cell the last Enter moved to."""
        def current(pic):
            f = pic.forms.get(form)
            g = f.grids.get(grid) if f else None
            return g and g.get("row") == row and g.get("col") == col
        for attempt in range(2):
            rect, _ = self.cell(form, grid, row, col)
            # the second click a quarter of the cell's width away, beyond the double-click
            # distance, so that it is a click of its own
            x = rect[0] + (rect[2] // 2 if attempt == 0 else rect[2] // 4)
            self.click_at(x, rect[1] + rect[3] // 2)
            if current(self.settled()):
                break
            if attempt == 0:
                print(f"note: {form}.{grid} did not take the click on ({row}, {col}); clicked again",
                      file=sys.stderr, flush=True)
        self.type_text(str(value))
        self.key("Return")

    def answer(self, button_text=None, timeout=20, contains=None):
        """Answers the message box by clicking the button (the first one when no text is given);
        returns the box's text."""
        w = self.message(timeout, contains)
        text = w.text()
        # A click on a box the X server has only just mapped can go to the window under it, whose
        # input the box blocks: a box still open once the program waits again is clicked again,
        # as a user would.
        for attempt in range(3):
            for rect, en, label in w.buttons:
                if button_text is None or button_text in label:
                    self.click_at(rect[0] + rect[2] // 2, rect[1] + rect[3] // 2)
                    break
            else:
                raise RoadFailure(f"no button {button_text!r} on the box {text!r}")
            try:
                self.wait("the message box to close",
                          lambda p: all(x.text() != text or not x.buttons for x in p.windows), 10)
                return text
            except RoadFailure:
                if not self.running():   # an answer may end the program
                    return text
                if attempt == 2:
                    raise
                w = next((x for x in self.settled().windows if x.buttons and x.text() == text), None)
                if w is None:
                    return text
                print(f"note: the box {text!r} was still open after the click; clicked again",
                      file=sys.stderr, flush=True)
        return text

    def screenshot(self, name):
        self.shot_no += 1
        path = os.path.join(self.work, "shots", f"{self.shot_no:02d}-{name}.png")
        subprocess.run(["import", "-window", "root", path], check=False,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        keep = os.environ.get("TARVO_SCREENSHOT_DIR")
        if keep:
            os.makedirs(keep, exist_ok=True)
            shutil.copy(path, os.path.join(keep, f"road-{os.path.basename(self.work)}-{os.path.basename(path)}"))
        return path


# What the page sweep found in the reports the road printed, and the program started last, whose
# report of each PDF it writes is kept beside its screen dump.
PAGE_FAULTS = []
PROGRAM = None
SWEPT = set()


def pdf_text(path):
    if PROGRAM is not None:
        PROGRAM.sweep_pages(path)
    return subprocess.run(["pdftotext", "-layout", path, "-"], check=True, capture_output=True).stdout.decode("utf-8")


def pdf_says(text, wants):
    """Fails unless the PDF's text holds each of `wants`, blanks of any kind and length counting
    as one (the layout spaces the columns out)."""
    flat = " ".join(text.split())
    for want in wants:
        if " ".join(want.split()) not in flat:
            raise RoadFailure(f"the PDF does not say {want!r}:\n{text[:4000]}")


def main(road):
    """Runs road(program_path, work_dir); exit 0 passed, 1 failed, 77 skipped (no display)."""
    if len(sys.argv) < 3:
        print(f"usage: {sys.argv[0]} PROGRAM WORKDIR", file=sys.stderr)
        return 2
    if not display_from_ctest() or not tools_present():
        print("no display or no xdotool/import/pdftotext: skipped")
        return SKIP
    try:
        road(sys.argv[1], sys.argv[2])
    except RoadFailure as e:
        print(f"FAIL: {e}", file=sys.stderr)
        return 1
    if PAGE_FAULTS:
        print("FAIL: the page sweep found texts that cannot be read in\n" + "\n".join(PAGE_FAULTS), file=sys.stderr)
        return 1
    print("road passed")
    return 0
