#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Tessaro
# SPDX-License-Identifier: Apache-2.0

"""One run of the kiosk's window (or of the floor window) on the current X display, timed by
its pixels. Started by bench_scale.sh under xvfb-run; prints one JSON object of figures.

  bench_scale_window.py calibrate|measure|floor --program PATH [--sim-dir DIR]
                        [--regions FILE] [--revision N] [--update-revision N]

The screen is read with XGetImage (libX11 through ctypes); a region is compared by a sample of
its bytes (every 61st), which is enough to tell a drawn card from none and fast enough to poll
every few milliseconds.

calibrate: runs the kiosk once and records what the screen shows at each step (after the first
  state, after a status change, after a re-sorting change, after a search) and, from the
  differences, the regions to watch; writes them to --regions.
measure: runs the kiosk and times, against those regions:
  cold start      process start -> the card area shows (>= 90 % of its samples) what it shows
                  once settled (the first card titles drawn)
  status change   the command sent to the simulator -> the first card's pixels change, once
                  after the link has been quiet (the kiosk has freed its receive buffers) and
                  once right after another state (status_warm: while states keep coming, as
                  during an installation); sim_status and sim_status_warm are the
                  simulator's own share, from its log: making the state and handing it to
                  the socket
  re-sort         an update at the top gets installed -> the card area changes (right after
                  the status changes: warm)
  search          the key press ("9" in the focused search field, sent through the XTest
                  extension by this script) -> the card area changes (the search's 300 ms
                  debounce included)
  and RssAnon / VmHWM of the kiosk after the first state, once the link has been quiet for
  --quiet-ms (the kiosk's time before it frees its receive buffers) and a second more.
floor: runs the floor window and times process start -> its first pixels; its memory.

Both also report RssAnon_peak: the largest RssAnon (private anonymous memory: the heap,
mappings of large blocks, the JavaScript heap) seen while the program ran, read from
/proc/PID/status every 2 ms by a second thread of this script. VmHWM is the peak of the whole
resident set, shared libraries and fonts included (about 40 MB of a Qt Quick program); this is
the peak of what the program itself allocated. A spike shorter than the sampling step can be
missed, so it is a lower bound of the true peak (the spikes that matter, while a large state is
read, last tens of milliseconds).
"""
import argparse
import ctypes
import ctypes.util
import json
import os
import socket
import subprocess
import sys
import threading
import time


class XImage(ctypes.Structure):
    _fields_ = [('width', ctypes.c_int), ('height', ctypes.c_int), ('xoffset', ctypes.c_int),
                ('format', ctypes.c_int), ('data', ctypes.c_void_p), ('byte_order', ctypes.c_int),
                ('bitmap_unit', ctypes.c_int), ('bitmap_bit_order', ctypes.c_int),
                ('bitmap_pad', ctypes.c_int), ('depth', ctypes.c_int), ('bytes_per_line', ctypes.c_int),
                ('bits_per_pixel', ctypes.c_int)]


class Screen:
    def __init__(self):
        self.x = ctypes.cdll.LoadLibrary(ctypes.util.find_library('X11'))
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XGetImage.restype = ctypes.POINTER(XImage)
        self.x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                     ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x.XFree.argtypes = [ctypes.c_void_p]
        self.x.XDisplayWidth.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.x.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
        # Keys are pressed through XTest (libXtst, which xdotool uses too) from this process, so
        # that the time of the press is known: starting an xdotool takes about 20 ms here,
        # as much as the search's whole budget after its debounce.
        self.xtst = ctypes.cdll.LoadLibrary(ctypes.util.find_library('Xtst'))
        self.xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.x.XStringToKeysym.restype = ctypes.c_ulong
        self.x.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self.x.XKeysymToKeycode.restype = ctypes.c_ubyte
        self.x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x.XFlush.argtypes = [ctypes.c_void_p]
        self.display = self.x.XOpenDisplay(None)
        if not self.display:
            sys.exit('no X display')
        self.root = self.x.XDefaultRootWindow(self.display)
        self.width = self.x.XDisplayWidth(self.display, 0)
        self.height = self.x.XDisplayHeight(self.display, 0)

    def grab(self, region=None):
        """The bytes (BGRA rows) of `region` (x, y, w, h), the whole screen by default."""
        x, y, w, h = region or (0, 0, self.width, self.height)
        image = self.x.XGetImage(self.display, self.root, x, y, w, h, 0xFFFFFFFF, 2)
        if not image:
            return b''
        data = ctypes.string_at(image.contents.data, image.contents.bytes_per_line * h)
        self.x.XFree(image.contents.data)
        self.x.XFree(image)
        return data


    def press(self, key):
        """Presses and releases `key` (a keysym name such as "9"); returns the time.monotonic()
        at which the press was flushed to the server."""
        code = self.x.XKeysymToKeycode(self.display, self.x.XStringToKeysym(key.encode()))
        if not code:
            sys.exit('no key code for %r' % key)
        self.xtst.XTestFakeKeyEvent(self.display, code, 1, 0)
        self.x.XFlush(self.display)
        pressed = time.monotonic()
        self.xtst.XTestFakeKeyEvent(self.display, code, 0, 0)
        self.x.XFlush(self.display)
        return pressed


def sample(data):
    return data[::61]


def similarity(a, b):
    if not a or len(a) != len(b):
        return 0.0
    return sum(1 for p, q in zip(a, b) if p == q) / len(a)


def bounding_box(before, after, width, height, margin=4):
    """The box (x, y, w, h) around the pixels that differ between two whole-screen grabs."""
    stride = width * 4
    xs, ys = [], []
    for y in range(0, height, 2):
        row_a = before[y * stride:(y + 1) * stride]
        row_b = after[y * stride:(y + 1) * stride]
        if row_a == row_b:
            continue
        for x in range(0, width, 2):
            if row_a[x * 4:x * 4 + 3] != row_b[x * 4:x * 4 + 3]:
                xs.append(x)
                ys.append(y)
    if not xs:
        return None
    x0, y0 = max(0, min(xs) - margin), max(0, min(ys) - margin)
    x1, y1 = min(width, max(xs) + margin + 2), min(height, max(ys) + margin + 2)
    return [x0, y0, x1 - x0, y1 - y0]


def cpu_ticks(pid):
    try:
        with open('/proc/%d/stat' % pid) as stat:
            fields = stat.read().rsplit(')', 1)[1].split()
        return int(fields[11]) + int(fields[12])
    except OSError:
        return None


def settle(pid, still_ms=400, limit_s=120):
    """Waits until the process's CPU time stands still for still_ms."""
    end = time.monotonic() + limit_s
    last, still = cpu_ticks(pid), 0
    while still < still_ms and time.monotonic() < end:
        time.sleep(0.05)
        ticks = cpu_ticks(pid)
        if ticks is None:
            sys.exit('the program ended')
        if ticks == last:
            still += 50
        else:
            still, last = 0, ticks
    return still >= still_ms


def memory(pid):
    values = {}
    with open('/proc/%d/status' % pid) as status:
        for line in status:
            key = line.split(':')[0]
            if key in ('RssAnon', 'VmHWM', 'VmRSS'):
                values[key] = int(line.split()[1])
    return values


class PeakSampler(threading.Thread):
    """Keeps the largest RssAnon (kB) of a process, sampled every `step_s` until stopped."""

    def __init__(self, pid, step_s=0.002):
        super().__init__(daemon=True)
        self.pid, self.step_s, self.peak = pid, step_s, 0
        self.done = threading.Event()

    def run(self):
        while not self.done.is_set():
            try:
                with open('/proc/%d/status' % self.pid) as status:
                    for line in status:
                        if line.startswith('RssAnon:'):
                            self.peak = max(self.peak, int(line.split()[1]))
                            break
            except OSError:
                return
            time.sleep(self.step_s)

    def stop(self):
        self.done.set()
        self.join()
        return self.peak


def ctl(sim_dir, *words):
    with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as connection:
        connection.connect(os.path.join(sim_dir, 'ctl.sock'))
        connection.sendall((' '.join(words) + '\n').encode())
        connection.shutdown(socket.SHUT_WR)
        reply = b''
        while True:
            chunk = connection.recv(4096)
            if not chunk:
                break
            reply += chunk
    return reply


def wait_change(screen, region, before, start, limit_s=20, threshold=0.999):
    """Milliseconds from `start` (time.monotonic()) until `region` differs from `before` (a sample)."""
    while time.monotonic() - start < limit_s:
        if similarity(sample(screen.grab(region)), before) < threshold:
            return (time.monotonic() - start) * 1000
        time.sleep(0.001)
    return None


def start(program, log):
    started = time.monotonic()
    process = subprocess.Popen([program], stdout=log, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
    return process, started


def stop(process):
    process.terminate()
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def focus_search():
    # The pointer over the window gives it the keyboard (no window manager); Ctrl+F focuses
    # the search field.
    subprocess.run(['xdotool', 'mousemove', '400', '300'], check=True)
    subprocess.run(['xdotool', 'key', 'ctrl+f'], check=True)
    time.sleep(0.5)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('mode', choices=['calibrate', 'measure', 'floor'])
    parser.add_argument('--program', required=True)
    parser.add_argument('--sim-dir')
    parser.add_argument('--regions')
    parser.add_argument('--revision', default='20000')
    parser.add_argument('--update-revision')
    parser.add_argument('--log', default=os.devnull)
    parser.add_argument('--sim-log')
    parser.add_argument('--quiet-ms', type=int, default=5000)
    args = parser.parse_args()
    screen = Screen()
    log = open(args.log, 'a')
    blank = sample(screen.grab())

    if args.mode == 'floor':
        process, started = start(args.program, log)
        sampler = PeakSampler(process.pid)
        sampler.start()
        first = None
        while time.monotonic() - started < 20:
            if similarity(sample(screen.grab()), blank) < 0.999:
                first = (time.monotonic() - started) * 1000
                break
            time.sleep(0.001)
        settle(process.pid)
        time.sleep(1)
        figures = {'cold': first, **memory(process.pid), 'RssAnon_peak': sampler.stop()}
        stop(process)
        print(json.dumps(figures))
        return

    if args.mode == 'calibrate':
        process, started = start(args.program, log)
        frames = {}
        while time.monotonic() - started < 60:
            whole = screen.grab()
            if similarity(sample(whole), blank) < 0.99:
                frames['first'] = whole
                break
            time.sleep(0.002)
        settle(process.pid)
        time.sleep(1.5)
        frames['settled'] = screen.grab()
        ctl(args.sim_dir, 'set-status', args.revision, 'INSTALLED')
        settle(process.pid)
        time.sleep(0.5)
        frames['status'] = screen.grab()
        focus_search()
        screen.press('9')
        settle(process.pid)
        time.sleep(0.5)
        frames['search'] = screen.grab()
        # The card area: what a search changes (the cards, the count); the first card: what
        # its status change changes.
        cards = bounding_box(frames['status'], frames['search'], screen.width, screen.height)
        status = bounding_box(frames['settled'], frames['status'], screen.width, screen.height)
        if not cards or not status:
            sys.exit('nothing changed on the screen: %s' % {'cards': cards, 'status': status})
        settled = sample(screen_region(frames['settled'], cards, screen.width))
        regions = {'cards': cards, 'status': status, 'settled': settled.hex(),
                   'first_frame_similarity': similarity(sample(screen_region(frames['first'], cards, screen.width)),
                                                        settled)}
        stop(process)
        with open(args.regions, 'w') as out:
            json.dump(regions, out)
        print(json.dumps({k: v for k, v in regions.items() if k != 'settled'}))
        return

    regions = json.load(open(args.regions))
    cards, status = regions['cards'], regions['status']
    settled = bytes.fromhex(regions['settled'])
    figures = {}
    process, started = start(args.program, log)
    sampler = PeakSampler(process.pid)
    sampler.start()
    while time.monotonic() - started < 60:
        if similarity(sample(screen.grab(cards)), settled) >= 0.9:
            figures['cold'] = (time.monotonic() - started) * 1000
            break
        time.sleep(0.001)
    settle(process.pid)
    time.sleep(args.quiet_ms / 1000 + 1)
    figures.update(memory(process.pid))

    # From the command to the simulator: its making and sending of the new state is counted,
    # and given on its own from its log.
    sim_log = SimLog(args.sim_log)

    def change(region, key, revision, status):
        before = sample(screen.grab(region))
        sim_log.skip()
        sent = time.monotonic()
        ctl(args.sim_dir, 'set-status', revision, status)
        figures[key] = wait_change(screen, region, before, sent)
        settle(process.pid)
        figures['sim_' + key] = sim_log.made()

    change(status, 'status', args.revision, 'INSTALLED')
    change(status, 'status_warm', args.revision, 'NOT_INSTALLED')
    if args.update_revision:
        change(cards, 'resort', args.update_revision, 'INSTALLED')

    # From the key press sent to the X server.
    focus_search()
    before = sample(screen.grab(cards))
    typed = screen.press('9')
    figures['search'] = wait_change(screen, cards, before, typed)
    settle(process.pid)
    figures['VmHWM_end'] = memory(process.pid)['VmHWM']
    figures['RssAnon_peak'] = sampler.stop()
    stop(process)
    print(json.dumps(figures))


class SimLog:
    """The simulator's lines "state of N bytes handed to the socket in X ms", read as they come."""

    def __init__(self, path):
        self.path = path
        self.offset = 0

    def skip(self):
        if self.path:
            self.offset = os.path.getsize(self.path)

    def made(self):
        """The milliseconds of the last such line since skip(), if any."""
        if not self.path:
            return None
        with open(self.path, 'rb') as log:
            log.seek(self.offset)
            lines = [line for line in log.read().decode(errors='replace').splitlines()
                     if 'handed to the socket in' in line]
        return float(lines[-1].rsplit(' in ', 1)[1].split()[0]) if lines else None


def screen_region(whole, region, width):
    x, y, w, h = region
    stride = width * 4
    return b''.join(whole[(y + row) * stride + x * 4:(y + row) * stride + (x + w) * 4] for row in range(h))


if __name__ == '__main__':
    main()
