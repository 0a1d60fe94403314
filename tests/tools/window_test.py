#!/usr/bin/env python3
"""The app as a desktop program, in a real window on an X server of its own: its class, title, icon and smallest
size, a terminal that keeps warnings and errors, the whole log in the data folder, and the privacy page without a
browser.
  window_test.py SOURCE_DIR    (PIKE_BUILD names the build folder)"""
import json
import os
import re
import signal
import subprocess
import sys
import tempfile
import time
import zlib

import stubpath

SOURCE = sys.argv[1]
BUILD = os.environ["PIKE_BUILD"]
failures = []
checked = []


def check(name, condition, detail=""):
    checked.append(name)
    if not condition:
        failures.append(f"{name}: {detail}")


def read_png(path):
    """Width, height and the RGBA bytes of an 8-bit RGBA PNG without interlacing, as the asset build writes them."""
    with open(path, "rb") as f:
        data = f.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    pos, idat = 8, b""
    while pos < len(data):
        length = int.from_bytes(data[pos:pos + 4], "big")
        kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height = int.from_bytes(body[:4], "big"), int.from_bytes(body[4:8], "big")
            assert body[8:13] == bytes([8, 6, 0, 0, 0]), "not 8-bit RGBA"
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw, stride, out = zlib.decompress(idat), width * 4, bytearray()
    prev = bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b, c = prev[i], prev[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        out += line
        prev = line
    return width, height, bytes(out)


def start_x_server():
    """An X server on a display number that it chose itself, so that tests side by side never meet."""
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                              pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as f:
        display = f.readline().strip()
    return server, ":" + display


def host_command(data, *arguments):
    java = re.search(r"^PIKE_JAVA:INTERNAL=(.*)$", open(os.path.join(BUILD, "CMakeCache.txt")).read(), re.M).group(1)
    return [java, "-jar", os.path.join(BUILD, "lib", "hollowpike-host.jar"), "--data", data, *arguments]


def host_environment(display):
    env = dict(os.environ, DISPLAY=display)
    env.pop("SDL_VIDEODRIVER", None)
    env.pop("WAYLAND_DISPLAY", None)
    # A sound card that no machine has, so that every machine goes without sound the same way.
    env.update(SDL_AUDIODRIVER="alsa", ALSA_CARD="HollowPikeNoSuchCard")
    # A sanitized build needs its runtime loaded before the VM's own libraries, as tools/drive does it.
    if re.search(r"^PIKE_SANITIZERS:STRING=.+$", open(os.path.join(BUILD, "CMakeCache.txt")).read(), re.M):
        libs = subprocess.run(["ldd", os.path.join(BUILD, "lib", "libpikeplatform.so")], capture_output=True,
                              text=True).stdout
        preload = [subprocess.run(["g++", f"-print-file-name={r}.so"], capture_output=True, text=True).stdout.strip()
                   for r in ("libasan", "libubsan", "libtsan") if r in libs]
        env["LD_PRELOAD"] = ":".join(preload)
        env.setdefault("ASAN_OPTIONS", "handle_segv=0:detect_leaks=0")
        env.setdefault("TSAN_OPTIONS", "handle_segv=0:ignore_noninstrumented_modules=1:suppressions="
                       + os.path.join(SOURCE, "tests", "tsan.supp"))
    return env


def find_window(display, host, seconds=60):
    end = time.time() + seconds
    while time.time() < end and host.poll() is None:
        tree = subprocess.run(["xwininfo", "-root", "-tree"], env=dict(os.environ, DISPLAY=display),
                              capture_output=True, text=True).stdout
        for line in tree.splitlines():
            if '"Hollow Pike"' in line:
                return line.split()[0]
        time.sleep(0.2)
    return None


def wait_for_log_line(data, text, host, seconds=60):
    """Whether a line holding `text` reaches the data folder's log before the deadline (or the host ends)."""
    path = os.path.join(data, "logs", "latest.log")
    end = time.time() + seconds
    while time.time() < end and host.poll() is None:
        try:
            with open(path, encoding="utf-8", errors="replace") as f:
                if text in f.read():
                    return True
        except FileNotFoundError:
            pass
        time.sleep(0.2)
    return False


def run_in_window(display, data, *arguments, look=None):
    """Starts the host in a window, lets `look` see the window, then ends it as an interrupt does; returns what the
    terminal showed."""
    with tempfile.TemporaryFile("w+") as terminal:
        host = subprocess.Popen(host_command(data, *arguments), env=host_environment(display), stdout=terminal,
                                stderr=subprocess.STDOUT)
        window = find_window(display, host)
        check("window opens " + " ".join(arguments), window is not None)
        # The window is there; the sound device is tried as the game starts, and the log says when it has been.
        tried = wait_for_log_line(data, "no sound card", host) if window else False
        check("sound device tried " + " ".join(arguments), tried)
        if window and look:
            look(window)
        host.send_signal(signal.SIGTERM)
        host.wait(timeout=60)
        terminal.seek(0)
        return terminal.read()


def xprop(display, window, *names, form=None):
    # Read whole: by default a property is cut at a quarter of a megabyte, short of a large icon.
    command = ["xprop", "-len", "4000000", "-id", window] + (["-f", names[0], form] if form else []) + list(names)
    return subprocess.run(command, env=dict(os.environ, DISPLAY=display), capture_output=True, text=True).stdout


def check_window(display, window):
    props = xprop(display, window, "WM_CLASS", "_NET_WM_NAME", "WM_NORMAL_HINTS")
    check("class", 'WM_CLASS(STRING) = "hollow-pike", "hollow-pike"' in props, props)
    check("title", '_NET_WM_NAME(UTF8_STRING) = "Hollow Pike"' in props, props)
    check("smallest size", "program specified minimum size: 270 by 480" in props, props)
    # The icon is the packaged one, pixel for pixel: width, height, then one ARGB number a pixel.
    icon = xprop(display, window, "_NET_WM_ICON", form="32c")
    numbers = [int(n) for n in re.findall(r"\d+", icon.split("=", 1)[-1])]
    width, height, rgba = read_png(os.path.join(BUILD, "res", "icon", "hollow-pike.png"))
    expected = [(rgba[i + 3] << 24) | (rgba[i] << 16) | (rgba[i + 1] << 8) | rgba[i + 2]
                for i in range(0, len(rgba), 4)]
    check("icon", numbers[:2] == [width, height] and numbers[2:2 + width * height] == expected
          and len(set(expected)) > 100, numbers[:4])


def check_terminal_and_log(display):
    with tempfile.TemporaryDirectory() as data:
        quiet = run_in_window(display, data, look=lambda window: check_window(display, window))
        lines = quiet.splitlines()
        # Warnings and errors only, from the engine's log and the core's: the start's chatter and the sound library's
        # complaints stay in the log file.
        others = [line for line in lines if not line.startswith(("[warning] ", "[error] ", "W/", "E/", "F/"))]
        check("quiet terminal", not others and sum("no sound card" in line for line in lines) == 1, quiet)
        log_path = os.path.join(data, "logs", "latest.log")
        with open(log_path, encoding="utf-8") as f:
            log = f.read()
        stamped = all(re.match(r"\d\d:\d\d:\d\d\.\d\d\d ", line) for line in log.splitlines())
        # The core's first line comes before the data folder is known, and is in the file all the same.
        check("whole log", stamped and "KruJniHelper" in log.splitlines()[0] and "[info] " in log
              and "ALSA: " in log and "[warning] no sound card" in log, log[:2000])

        verbose = run_in_window(display, data, "--verbose")
        check("verbose terminal", "[info] " in verbose and "KruJniHelper" in verbose, verbose[:2000])
        with open(os.path.join(data, "logs", "previous.log"), encoding="utf-8") as f:
            check("previous log kept", f.read() == log)


class Driver:
    """tools/drive, one order at a time."""

    def __init__(self, path, lang):
        env = dict(os.environ, PATH=path, PIKE_NO_BUILD="1", PIKE_BUILD=BUILD)
        self.process = subprocess.Popen([os.path.join(SOURCE, "tools", "drive"), "--lang", lang], env=env, text=True,
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)

    def __call__(self, order):
        self.process.stdin.write(order + "\n")
        self.process.stdin.flush()
        return json.loads(self.process.stdout.readline())

    def close(self):
        self.process.stdin.close()
        self.process.wait(timeout=60)


def hint_text(scene):
    """The line under the address on the in-app web page."""
    def walk(node):
        if node["class"] == "WebView":
            return [c["text"] for c in node["children"] if c["text"] and c["text"] != node["text"]]
        return [t for c in node["children"] for t in walk(c)]
    return walk(scene)


def check_no_browser():
    # No opener at all, or one that finds no browser and says so by its status, as the system's does.
    cases = [("en", "none", "No browser could be opened"), ("zh", "fails", "无法打开浏览器"),
             ("ja", "none", "ブラウザを開けませんでした")]
    for lang, opener, text in cases:
        with tempfile.TemporaryDirectory() as folder:
            stubs = {"xdg-open": "exit 3\n"} if opener == "fails" else {}
            path = stubpath.make(folder, stubs, absent={"xdg-open"})
            driver = Driver(path, lang)
            driver("open InnerWebScene")
            before = hint_text(driver("tree")["scene"])
            driver("tap 360 600")
            # An opener that gives up does so in its own time; the page tells within seconds.
            for _ in range(40):
                after = hint_text(driver("tree")["scene"])
                if after == [text]:
                    break
                driver("wait 0.25")
            driver.close()
            check(f"no browser {lang} {opener}", before and before != [text] and after == [text], (before, after))


def main():
    server, display = start_x_server()
    try:
        check_terminal_and_log(display)
    finally:
        server.terminate()
        server.wait()
    check_no_browser()
    for failure in failures:
        print("FAIL", failure)
    print(f"{len(checked) - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
