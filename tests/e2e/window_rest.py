"""The desktop window at rest, on a virtual X display: the game's processor
time while its window is visible, then while it is minimised (the property
a window manager sets, and the window unmapped), where it must be nil; then
a second launch on the same data folder, which must leave at once and bring
the running window back. Run inside xvfb-run; WINDOW_REST_SECONDS sets the
measuring time (default 3 s each).
Usage: window_rest.py LETTERFALL SOURCE_DIR OUT"""
import ctypes
import os
import shutil
import signal
import subprocess
import sys
import time

letterfall, source_dir, out = sys.argv[1:4]
seconds = float(os.environ.get("WINDOW_REST_SECONDS", "3"))
shutil.rmtree(out, ignore_errors=True)
os.makedirs(out)
data = os.path.join(out, "data")
env = dict(os.environ, SDL_AUDIODRIVER="dummy", ASAN_OPTIONS="detect_leaks=0")
env.pop("SDL_VIDEODRIVER", None)
args = [letterfall, "--resources", os.path.join(source_dir, "assets"), "--data-dir", data,
        "--device-language", "English", "--seed", "1"]
log_path = os.path.join(data, "log.txt")

x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                           ctypes.POINTER(ctypes.c_ulong),
                           ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                           ctypes.POINTER(ctypes.c_uint)]
x11.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong,
                                ctypes.c_int, ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
x11.XUnmapWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XFlush.argtypes = [ctypes.c_void_p]
display = x11.XOpenDisplay(None)
if not display:
    print("no X display (run inside xvfb-run)")
    sys.exit(1)


def game_window():
    root, parent = ctypes.c_ulong(), ctypes.c_ulong()
    children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
    x11.XQueryTree(display, x11.XDefaultRootWindow(display), ctypes.byref(root),
                   ctypes.byref(parent), ctypes.byref(children), ctypes.byref(count))
    for i in range(count.value):
        name = ctypes.c_char_p()
        if x11.XFetchName(display, children[i], ctypes.byref(name)) and name.value == b"Letterfall":
            return children[i]
    return None


def minimise(window):
    # What a window manager does: the hidden state, then the window unmapped.
    state = x11.XInternAtom(display, b"_NET_WM_STATE", 0)
    hidden = (ctypes.c_ulong * 1)(x11.XInternAtom(display, b"_NET_WM_STATE_HIDDEN", 0))
    x11.XChangeProperty(display, window, state, 4, 32, 0, hidden, 1)  # XA_ATOM, replace
    x11.XUnmapWindow(display, window)
    x11.XFlush(display)


def cpu_seconds(pid):
    fields = open(f"/proc/{pid}/stat").read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def share_of_a_core(pid):
    start = cpu_seconds(pid)
    time.sleep(seconds)
    return (cpu_seconds(pid) - start) / seconds


def log_has(text, timeout=15):
    end = time.time() + timeout
    while time.time() < end:
        if os.path.exists(log_path) and text in open(log_path, encoding="utf-8").read():
            return True
        time.sleep(0.2)
    return False


game = subprocess.Popen(args, env=env)
failed = None
try:
    window = None
    end = time.time() + 60
    while window is None and time.time() < end and game.poll() is None:
        time.sleep(0.5)
        window = game_window()
    if window is None:
        raise SystemExit("the game's window did not appear")
    time.sleep(8)  # past the loading screen, onto the home screen
    visible = share_of_a_core(game.pid)
    minimise(window)
    if not log_has("the game rests, its music paused"):
        raise SystemExit("minimised, the game did not rest with its music paused")
    time.sleep(1)
    minimised = share_of_a_core(game.pid)
    print(f"processor time over {seconds:g} s: visible {visible:.1%} of a core, "
          f"minimised {minimised:.1%}")
    if minimised > 0.02:
        failed = f"minimised, the game still takes {minimised:.1%} of a core"

    second = subprocess.run(args, env=env, capture_output=True, text=True, timeout=30)
    if second.returncode != 0 or "already running" not in second.stdout:
        failed = f"the second launch did not hand over: {second.returncode} {second.stdout} {second.stderr}"
    elif not log_has("another launch asked for this game") or not log_has("back; the game runs"):
        failed = "the running game did not come back to the front for the second launch"
    if game.poll() is not None:
        failed = "the running game ended"
finally:
    if game.poll() is None:
        game.send_signal(signal.SIGTERM)
    try:
        game.wait(timeout=30)
    except subprocess.TimeoutExpired:
        game.kill()
        failed = failed or "the game did not end on SIGTERM"
if failed:
    print(failed)
    print(open(log_path, encoding="utf-8").read() if os.path.exists(log_path) else "(no log)")
    sys.exit(1)
print("window rest and single launch: ok")
