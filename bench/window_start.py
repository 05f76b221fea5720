#!/usr/bin/env python3
"""Time from the start of a program to its first window drawn on the screen:
torvio's main window against bench_label_window, a Qt program that shows one
label (goal: at most 1.3 times), and beside them bench_widgets_window from the
label window's folder: the main window's widgets with fixed texts and none of
the program, what showing those widgets costs by itself. A window counts as there when the X server
has mapped it and the program has drawn into it (the first DAMAGE report
after the map). The two programs start in turns; each time is the median of
RUNS starts. Without DISPLAY the script runs its own Xvfb.

Usage: window_start.py TORVIO LABEL_WINDOW DATA_FOLDER [RUNS]
  DATA_FOLDER: a program folder with Daten (the repository's data/)
"""
import ctypes
import os
import select
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
DAMAGE_REPORT_RAW_RECTANGLES = 0


class XMapEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("event", ctypes.c_ulong),
                ("window", ctypes.c_ulong), ("override_redirect", ctypes.c_int)]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("map", XMapEvent), ("pad", ctypes.c_long * 24)]


class Screen:
    """The X connection: map events of the root's children and every change
    of the root's contents."""

    def __init__(self):
        self.x = ctypes.CDLL("libX11.so.6")
        self.damage = ctypes.CDLL("libXdamage.so.1")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        self.x.XPending.argtypes = [ctypes.c_void_p]
        self.x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
        self.x.XConnectionNumber.argtypes = [ctypes.c_void_p]
        self.x.XFlush.argtypes = [ctypes.c_void_p]
        self.damage.XDamageQueryExtension.argtypes = [
            ctypes.c_void_p, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
        self.damage.XDamageCreate.restype = ctypes.c_ulong
        self.damage.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]
        self.damage.XDamageSubtract.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                                ctypes.c_ulong]
        self.display = self.x.XOpenDisplay(None)
        if not self.display:
            raise SystemExit("no X display")
        root = self.x.XDefaultRootWindow(self.display)
        self.x.XSelectInput(self.display, root, SUBSTRUCTURE_NOTIFY_MASK)
        event_base, error_base = ctypes.c_int(), ctypes.c_int()
        if not self.damage.XDamageQueryExtension(self.display, ctypes.byref(event_base),
                                                 ctypes.byref(error_base)):
            raise SystemExit("the X server has no DAMAGE extension")
        self.damage_notify = event_base.value
        self.root_damage = self.damage.XDamageCreate(self.display, root,
                                                     DAMAGE_REPORT_RAW_RECTANGLES)
        self.fd = self.x.XConnectionNumber(self.display)

    def events(self, timeout):
        """The events that arrive within timeout seconds, with their time."""
        end = time.perf_counter() + timeout
        while True:
            self.x.XFlush(self.display)
            while self.x.XPending(self.display):
                event = XEvent()
                self.x.XNextEvent(self.display, ctypes.byref(event))
                yield time.perf_counter(), event
            left = end - time.perf_counter()
            if left <= 0:
                return
            select.select([self.fd], [], [], left)

    def drain(self):
        for _ in self.events(0.05):
            pass

    def time_to_window(self, command, env):
        """Seconds from the start to the first drawing after a window's map."""
        self.drain()
        start = time.perf_counter()
        process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        mapped = None
        try:
            for now, event in self.events(30):
                if mapped is None:
                    if event.type == MAP_NOTIFY and not event.map.override_redirect:
                        mapped = now
                elif event.type == self.damage_notify:
                    return now - start
        finally:
            process.terminate()
            process.wait()
        raise SystemExit(f"no window drawn by {command[0]}")


def start_xvfb():
    for number in range(71, 99):
        if not os.path.exists(f"/tmp/.X11-unix/X{number}"):
            break
    server = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", "1600x1200x24",
                               "-nolisten", "tcp"], stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    for _ in range(200):
        if os.path.exists(f"/tmp/.X11-unix/X{number}"):
            os.environ["DISPLAY"] = f":{number}"
            return server
        time.sleep(0.02)
    server.kill()
    raise SystemExit("Xvfb did not start")


def main():
    torvio, label, data = sys.argv[1], sys.argv[2], os.path.abspath(sys.argv[3])
    runs = int(sys.argv[4]) if len(sys.argv) > 4 else 15
    server = None if os.environ.get("DISPLAY") else start_xvfb()
    home = tempfile.mkdtemp(prefix="window-start-")
    try:
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
                   XDG_DATA_HOME=os.path.join(home, "data"), XDG_CACHE_HOME=os.path.join(home, "cache"),
                   QT_QPA_PLATFORM="xcb")
        screen = Screen()
        torvio_call = [torvio, "--folder", data]
        screen.time_to_window(torvio_call, env)  # the first start writes the settings
        widgets = os.path.join(os.path.dirname(os.path.abspath(label)), "bench_widgets_window")
        torvio_ms, label_ms, widgets_ms = [], [], []
        for _ in range(runs):
            torvio_ms.append(screen.time_to_window(torvio_call, env) * 1000)
            label_ms.append(screen.time_to_window([label], env) * 1000)
            if os.path.exists(widgets):
                widgets_ms.append(screen.time_to_window([widgets], env) * 1000)
        t, l = statistics.median(torvio_ms), statistics.median(label_ms)
        print(f"torvio main window         {t:8.1f} ms")
        print(f"one label                  {l:8.1f} ms")
        print(f"  ratio                    {t / l:8.2f}   (goal <= 1.3)")
        if widgets_ms:
            w = statistics.median(widgets_ms)
            print(f"its widgets, no program    {w:8.1f} ms")
            print(f"  ratio to the label       {w / l:8.2f}")
    finally:
        shutil.rmtree(home, ignore_errors=True)
        if server:
            server.terminate()
            server.wait()
    return 0


if __name__ == "__main__":
    sys.exit(main())
