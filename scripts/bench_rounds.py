#!/usr/bin/env python3
"""Runs the benchmark rounds of scripts/bench on the X display in DISPLAY and prints one Markdown table.

    bench_rounds.py BUILD_DIR ROUNDS

Every figure is what a user waits for: from a key press (or the start of the program) to the window or menu it
brings on screen, timed by ui_stopwatch. Each figure stands beside a bare Qt program doing the same work, and
each round runs the two back to back, in a random order, so that a busy spell of the machine falls on both. The
table shows the medians over the rounds and the median of the rounds' ratios, with the middle half of the ratios
as their spread.
"""
import os
import pathlib
import random
import shutil
import statistics
import subprocess
import sys
import tempfile

# Steps for ui_stopwatch. Huebench deletes through its colour list window and adds through its prompt; the bare
# program takes out the first of its actions from its Colors menu and adds through the same prompt. Deleting first
# leaves room in a full list for the colour added.
OPEN_MENU = ["key", "alt+c", "shown", "first", "key", "Escape", "hidden", "idle", "memory", "rss"]
ADD_THEN_MENU = ["key", "a", "shown", "prompt", "type", "x", "key", "Return", "hidden", "ready", "add",
                 "key", "alt+c", "shown", "after-add", "key", "Escape", "hidden"]
MENU_STEPS = {
    "huebench": ["started", "start", "idle", *OPEN_MENU,
                 "key", "alt+c", "shown", "second",
                 "key", "m", "shown", "list", "key", "alt+d", "shown", "question", "key", "Return", "hidden",
                 "idle", "click", "20", "75", "idle",
                 "key", "alt+c", "shown", "after-delete", *ADD_THEN_MENU],
    "bare": ["started", "start", "idle", *OPEN_MENU,
             "key", "alt+c", "shown", "second",
             "key", "m", "idle",
             "key", "alt+c", "shown", "after-delete", *ADD_THEN_MENU],
}
# A file longer than a list can be: the program says so once it runs, and the user answers before using the menu.
OVER_FULL = ["started", "start", "idle", "key", "Return", "idle", *OPEN_MENU]
AT_ONCE = ["started", "start", "key", "alt+c", "shown", "first"]
# The picker is timed as a window of its own: the file dialog's completion list may still come and go meanwhile.
OPEN_PICTURE = ["started", "start", "idle", "key", "ctrl+o", "shown", "dialog", "type", "large.jpg", "idle",
                "key", "Return", "window", "picker"]
SAVE_PAGE = ["started", "start", "idle", "key", "ctrl+g", "shown", "dialog"]
SHOW_PAGE = ["started", "start", "idle", "key", "alt+f", "shown", "menu", "key", "v", "shown", "window"]
STARTED = ["started", "start", "idle", "memory", "started-rss"]
# The page window beside the main window, then a click that gives the page a black background: on Huebench's
# background swatch (the current colour is black), on the bare program's main window.
PAGE_PREVIEW = ["started", "start", "idle", "key", "F5", "shown", "preview", "idle"]
SWATCH_CLICK = {"huebench": ["click", "440", "91"], "bare": ["click", "240", "150"]}
# One step of the red slider from the keyboard, once the slider has the focus: in Huebench the mixer, the colour
# box and its names follow; the bare program's slider is in a window of its own. The first key a program gets from
# the stopwatch makes Qt read the keyboard's map from the X server again, since the keys come from another device:
# the bare program has had F6 by then, and Huebench gets a Shift, which does nothing there, before the step.
SLIDER_STEP = {"huebench": ["started", "start", "idle", "key", "Shift_L", "idle", "click", "205", "75", "idle",
                            "key", "Right", "redrawn", "first", "step"],
               "bare": ["started", "start", "idle", "key", "F6", "shown", "mixer", "idle", "clickshown", "250", "32",
                        "idle", "key", "Right", "redrawn", "shown", "step"]}
# A palette of 10,000 colours imported into a list of 20,000 from the list window's context menu, beside one Add
# Current Color on a list of the 30,000 the import ends with; then, back in the main window, the Colors menu
# opened after each.
# The list window opens with the focus on a button; Shift+Tab takes it to the list, whose menu Shift+F10 opens.
IMPORT = ["started", "start", "idle", "key", "alt+c", "key", "m", "shown", "list", "idle", "key", "shift+Tab",
          "idle", "key", "shift+F10", "shown", "menu", "key", "i", "shown", "dialog", "type", "palette.gpl", "idle",
          "key", "Return", "redrawn", "list", "import-shown", "ready", "import",
          "click", "20", "75", "idle", "key", "alt+c", "shown", "after-import"]
ADD = ["started", "start", "idle", "key", "alt+c", "shown", "menu", "key", "a", "shown", "prompt", "idle", "type",
       "x", "key", "Return", "hidden", "ready", "add", "key", "alt+c", "shown", "after-add"]
# Suggest beside the failing active link colour, timed to the editor's swatch drawn in the colour found: the search
# runs beside the windows, and the colour it brings back turns the swatch and the row to passing in one event. Then
# the same change to a swatch without the search.
SUGGEST = [*PAGE_PREVIEW, "clickshown", "451", "366", "redrawn", "first", "suggest", "idle",
           *SWATCH_CLICK["huebench"], "redrawn", "first", "swatch-main"]
# The same for all 32 readers (For, Alt+O, set to All readers), and Fix All for them, which moves the active link
# alone (no colour makes the links pass both their rows on the default colours); each timed to the editor's swatch
# drawn in its new colour, beside the same change by a click on the swatch. The program runs on all the CPUs it
# may use, or pinned to one.
FOR_ALL_READERS = [*PAGE_PREVIEW, "key", "alt+o", "idle", "key", "Down", "idle"]
SUGGEST_ALL = [*FOR_ALL_READERS, "clickshown", "451", "366", "redrawn", "first", "suggest-all", "idle",
               *SWATCH_CLICK["huebench"], "redrawn", "first", "swatch-main"]
FIX_ALL = [*FOR_ALL_READERS, "clickshown", "451", "457", "redrawn", "first", "fix-all", "idle",
           *SWATCH_CLICK["huebench"], "redrawn", "first", "swatch-main"]
# The Page Preview's Scheme switched to Dark from the keyboard (Alt+C takes the focus to it), timed to the
# preview drawn again in the dark scheme.
SCHEME_SWITCH = [*PAGE_PREVIEW, "key", "alt+c", "idle", "key", "Down", "redrawn", "shown", "scheme"]


def first_cpu():
    """The first CPU this process may run on, for taskset."""
    return str(min(os.sched_getaffinity(0)))


def palette_file(colors):
    lines = (b"%3d %3d %3d\tPalette %d\n" % (i % 256, i // 256 % 256, i * 7 % 256, i) for i in range(colors))
    return b"GIMP Palette\nName: Bench\n#\n" + b"".join(lines)


def colors_file(entries):
    return b"".join(b'"Color %d","%06X"\r\n' % (i, i % 0x1000000) for i in range(entries))


class Bench:
    def __init__(self, build, work):
        self.stopwatch = build / "bench" / "ui_stopwatch"
        self.bare = build / "bench" / "bare_program"
        self.work = work
        self.pictures = work / "pictures"
        self.pictures.mkdir()
        subprocess.run([build / "bench" / "write_picture", self.pictures / "large.jpg"], check=True)
        (self.pictures / "palette.gpl").write_bytes(palette_file(10000))
        self.lists = {}
        # Huebench keeps colors.dat beside its executable: one copy of the program for each list.
        self.programs = {}
        for entries in (0, 20000, 30000, 32767, 1000000):
            folder = work / f"huebench-{entries}"
            folder.mkdir()
            shutil.copy2(build / "huebench", folder / "huebench")
            self.programs[entries] = folder / "huebench"
            if entries:
                self.lists[entries] = work / f"colors-{entries}.dat"
                self.lists[entries].write_bytes(colors_file(entries))

    def huebench(self, entries):
        """The program on a fresh copy of its list (Add and Delete change the file)."""
        if entries:
            shutil.copy2(self.lists[entries], self.programs[entries].parent / "colors.dat")
        return [self.programs[entries]]

    def bare_program(self, entries=0, look=True):
        """The bare program, on a fresh copy of the list when it has one (its Add rewrites the file)."""
        arguments = [self.bare, *(["--look"] if look else [])]
        if entries:
            copy = self.work / f"bare-{entries}.dat"
            shutil.copy2(self.lists[entries], copy)
            arguments.append(copy)
        return arguments

    def run(self, steps, program):
        """The figures of one run of the program through the steps, by name."""
        done = subprocess.run([self.stopwatch, *steps, "--", *program], cwd=self.pictures, capture_output=True,
                              text=True, timeout=600)
        if done.returncode != 0:
            sys.exit(f"bench: {' '.join(map(str, program))} failed:\n{done.stderr}")
        return {name: float(value) for name, value in (line.split() for line in done.stdout.splitlines())}


def one_round(bench):
    """One round: every group of runs back to back in a random order, the groups in a random order too."""
    groups = {
        "started": {"H0": (STARTED + OPEN_MENU, bench.huebench(0)),
                    "B": (STARTED, bench.bare_program(look=False)),
                    "BL0": (STARTED + OPEN_MENU, bench.bare_program())},
        "menu32": {"H32": (MENU_STEPS["huebench"], lambda: bench.huebench(32767)),
                   "B32": (MENU_STEPS["bare"], lambda: bench.bare_program(32767))},
        "overfull": {"H1M": (OVER_FULL, lambda: bench.huebench(1000000)),
                     "H32over": (STARTED + OPEN_MENU, lambda: bench.huebench(32767))},
        "once32": {"H32once": (AT_ONCE, lambda: bench.huebench(32767)),
                   "B32once": (AT_ONCE, lambda: bench.bare_program(32767))},
        "open": {"Hopen": (OPEN_PICTURE, bench.huebench(0)), "Bopen": (OPEN_PICTURE, bench.bare_program())},
        "save": {"Hsave": (SAVE_PAGE, bench.huebench(0)), "Bsave": (SAVE_PAGE, bench.bare_program())},
        "page": {"Hpage": (SHOW_PAGE, bench.huebench(0)), "Bpage": (SHOW_PAGE, bench.bare_program())},
        "preview": {"Hpreview": ([*PAGE_PREVIEW, *SWATCH_CLICK["huebench"], "redrawn", "shown", "swatch"],
                                 bench.huebench(0)),
                    "Bpreview": ([*PAGE_PREVIEW, *SWATCH_CLICK["bare"], "redrawn", "shown", "swatch"],
                                 bench.bare_program())},
        "suggest": {"Hsuggest": (SUGGEST, bench.huebench(0))},
        "scheme": {"Hscheme": (SCHEME_SWITCH, bench.huebench(0))},
        "readers": {"Hsuggestall": (SUGGEST_ALL, bench.huebench(0)),
                    "Hfixall": (FIX_ALL, bench.huebench(0)),
                    "Hsuggestall1": (SUGGEST_ALL, ["taskset", "-c", first_cpu(), *bench.huebench(0)]),
                    "Hfixall1": (FIX_ALL, ["taskset", "-c", first_cpu(), *bench.huebench(0)])},
        "import": {"Himport": (IMPORT, lambda: bench.huebench(20000)), "Hadd": (ADD, lambda: bench.huebench(30000))},
        "step": {"Hstep": (SLIDER_STEP["huebench"], bench.huebench(0)),
                 "Bstep": (SLIDER_STEP["bare"], bench.bare_program())},
    }
    results = {}
    order = list(groups.values())
    random.shuffle(order)
    for group in order:
        runs = list(group.items())
        random.shuffle(runs)
        for name, (steps, program) in runs:
            results[name] = bench.run(steps, program() if callable(program) else program)
    return results


def rows():
    """(what, the figure of a round, its reference in the same round, what the reference is, unit)."""
    return [
        ("Start-up to the window on screen", lambda r: r["H0"]["start"], lambda r: r["B"]["start"],
         "a bare QMainWindow with a menu bar, a tool bar and a status bar", "ms"),
        ("Start-up with a 32,767-entry list", lambda r: r["H32"]["start"], lambda r: r["H0"]["start"],
         "Huebench started with no list", "ms"),
        ("Colors menu, first opening, 32,767 entries", lambda r: r["H32"]["first"], lambda r: r["B32"]["first"],
         "a bare QMenu of the same 32,767 captions, first opening", "ms"),
        ("Colors menu, second opening", lambda r: r["H32"]["second"], lambda r: r["B32"]["second"],
         "that QMenu's second opening", "ms"),
        ("Colors menu after Add Current Color", lambda r: r["H32"]["after-add"], lambda r: r["B32"]["after-add"],
         "that QMenu opened after one action more", "ms"),
        ("Colors menu after Delete", lambda r: r["H32"]["after-delete"], lambda r: r["B32"]["after-delete"],
         "that QMenu opened after one action less", "ms"),
        ("Add Current Color, Return in its prompt to the program ready", lambda r: r["H32"]["add"],
         lambda r: r["B32"]["add"], "the list saved whole, read back and one action more, after the same prompt",
         "ms"),
        ("Start-up with a 1,000,000-record file, its first 32,767 shown", lambda r: r["H1M"]["start"],
         lambda r: r["H32over"]["start"], "Huebench started with a 32,767-entry list", "ms"),
        ("Colors menu, first opening, 1,000,000-record file", lambda r: r["H1M"]["first"],
         lambda r: r["H32over"]["first"], "Huebench's first opening with a 32,767-entry list", "ms"),
        ("Start-up, then Alt+C at once, 32,767 entries: to the menu on screen",
         lambda r: r["H32once"]["start"] + r["H32once"]["first"],
         lambda r: r["B32once"]["start"] + r["B32once"]["first"], "the bare QMenu's program the same", "ms"),
        ("Open Picture of a 2,345 x 2,345 JPEG, Return in the file dialog to the Color Picker on screen",
         lambda r: r["Hopen"]["picker"], lambda r: r["Bopen"]["picker"],
         "a bare QImage in a QScrollArea of the picker's 161-pixel view, after the same file dialog", "ms"),
        ("Generate Preview, Ctrl+G to the Save As dialog on screen", lambda r: r["Hsave"]["dialog"],
         lambda r: r["Bsave"]["dialog"], "a bare QFileDialog to save a file", "ms"),
        ("View HTML Code, V in the File menu to its window on screen", lambda r: r["Hpage"]["window"],
         lambda r: r["Bpage"]["window"], "a bare window with the page in a text box", "ms"),
        ("Page Preview, F5 to its window on screen", lambda r: r["Hpreview"]["preview"],
         lambda r: r["Bpreview"]["preview"], "a bare QTextBrowser window showing the same page", "ms"),
        ("Page Preview following a swatch click: the click to the page drawn again",
         lambda r: r["Hpreview"]["swatch"], lambda r: r["Bpreview"]["swatch"],
         "that QTextBrowser given the page in new colours after a click", "ms"),
        ("Page Preview's Scheme switched to Dark: the key to the page drawn again",
         lambda r: r["Hscheme"]["scheme"], lambda r: r["Bpreview"]["swatch"],
         "the bare QTextBrowser given the page in new colours after a click", "ms"),
        ("Suggest: the click to the swatch drawn in its new colour", lambda r: r["Hsuggest"]["suggest"],
         lambda r: r["Hsuggest"]["swatch-main"], "a click on a swatch, the same change without the search", "ms"),
        ("Suggest for all 32 readers: the click to the swatch drawn in its new colour",
         lambda r: r["Hsuggestall"]["suggest-all"], lambda r: r["Hsuggestall"]["swatch-main"],
         "a click on a swatch, the same change without the search", "ms"),
        ("Fix All for all 32 readers: the click to the swatch drawn in its new colour",
         lambda r: r["Hfixall"]["fix-all"], lambda r: r["Hfixall"]["swatch-main"],
         "a click on a swatch, the same change without the search", "ms"),
        ("Suggest for all 32 readers, the program on one CPU", lambda r: r["Hsuggestall1"]["suggest-all"],
         lambda r: r["Hsuggestall1"]["swatch-main"], "a click on a swatch on one CPU, without the search", "ms"),
        ("Fix All for all 32 readers, the program on one CPU", lambda r: r["Hfixall1"]["fix-all"],
         lambda r: r["Hfixall1"]["swatch-main"], "a click on a swatch on one CPU, without the search", "ms"),
        ("Red slider step from the keyboard, Right to the window drawn again", lambda r: r["Hstep"]["step"],
         lambda r: r["Bstep"]["step"],
         "a bare QSlider whose step fills two line boxes and paints a box with the colour as tool tip", "ms"),
        ("Import of a 10,000-color palette into a 20,000-entry list, Return in the file dialog to the list drawn "
         "with them", lambda r: r["Himport"]["import-shown"], lambda r: r["Hadd"]["add"],
         "one Add Current Color on the 30,000-entry list it ends with, Return in its prompt to the program ready",
         "ms"),
        ("The same import to the program ready, its 10,000 menu items made", lambda r: r["Himport"]["import"],
         lambda r: r["Hadd"]["add"],
         "one Add Current Color on the 30,000-entry list it ends with, Return in its prompt to the program ready",
         "ms"),
        ("Colors menu after that import", lambda r: r["Himport"]["after-import"], lambda r: r["Hadd"]["after-add"],
         "the Colors menu opened after that Add", "ms"),
        ("Resident memory once started", lambda r: r["H0"]["started-rss"], lambda r: r["B"]["started-rss"],
         "the bare QMainWindow", "KiB"),
        ("Resident memory a 32,767-entry list costs, Colors menu opened once",
         lambda r: r["H32"]["rss"] - r["H0"]["rss"], lambda r: r["B32"]["rss"] - r["BL0"]["rss"],
         "a bare QMenu of the captions plus the list", "KiB"),
        ("Resident memory with a 1,000,000-record file, Colors menu opened once", lambda r: r["H1M"]["rss"],
         lambda r: r["H32over"]["rss"], "Huebench with a 32,767-entry list the same", "KiB"),
    ]


def shown(value, unit):
    if unit == "KiB":
        return f"{value / 1024:.1f} MB"
    return f"{value / 1000:.2f} s" if value >= 1000 else f"{value:.1f} ms"


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: bench_rounds.py BUILD_DIR ROUNDS")
    build, rounds = pathlib.Path(sys.argv[1]).resolve(), int(sys.argv[2])
    load_before = os.getloadavg()
    with tempfile.TemporaryDirectory(prefix="huebench-bench-") as work:
        bench = Bench(build, pathlib.Path(work))
        results = []
        for i in range(rounds):
            print(f"Round {i + 1} of {rounds}...", file=sys.stderr)
            results.append(one_round(bench))
    load_after = os.getloadavg()

    print("| Measure | Huebench | Reference | Reference is | Ratio | Ratios, middle half |")
    print("|---|---:|---:|---|---:|---:|")
    for what, figure, reference, reference_is, unit in rows():
        figures = [figure(r) for r in results]
        references = [reference(r) for r in results]
        ratios = sorted(f / b for f, b in zip(figures, references))
        quartiles = statistics.quantiles(ratios, n=4) if len(ratios) > 1 else [ratios[0]] * 3
        print(f"| {what} | {shown(statistics.median(figures), unit)} | "
              f"{shown(statistics.median(references), unit)} | {reference_is} | {statistics.median(ratios):.2f} | "
              f"{quartiles[0]:.2f}–{quartiles[2]:.2f} |")
    cpu = next((line.split(":", 1)[1].strip() for line in open("/proc/cpuinfo") if line.startswith("model name")),
               "unknown")
    print()
    print(f"{rounds} paired rounds on {os.cpu_count()} CPUs, {cpu}; load average "
          f"{load_before[0]:.1f} before, {load_after[0]:.1f} after.")


if __name__ == "__main__":
    main()
