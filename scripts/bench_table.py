#!/usr/bin/env python3
"""Turns the benchmark JSON of scripts/bench into one Markdown table.

    bench_table.py RESULTS_DIR RSS_MAIN_KB RSS_BARE_KB

Each row is a figure beside its reference measured in the same run, and their ratio; a figure that has no
reference of its own is shown alone.
"""
import json
import pathlib
import sys

# (what, bench file, figure, reference or None, what the reference is)
ROWS = [
    ("Start-up process to first paint", "bench_editor",
     "BM_ProcessStartup/main/real_time", "BM_ProcessStartup/bare/real_time", "bare Qt window process"),
    ("Start-up, window alone", "bench_editor", "BM_StartupMain", "BM_StartupBareWindow", "bare Qt window"),
    ("Slider change, safety and lock on", "bench_editor",
     "BM_SliderChange/1", "BM_SliderChange/0", "slider change, both off"),
    ("Generate Preview to its Save As dialog", "bench_commands", "BM_GeneratePreviewToTheDialog",
     "BM_DocumentFileRoundTrip", "raw file round trip of the page"),
    ("View HTML Code to the shown window", "bench_commands", "BM_ViewHtmlCodeToTheShownWindow",
     "BM_BareTextBoxShown", "bare text box given the page"),
    ("Read colors.dat, 32,767 entries", "bench_colorlist", "BM_ReadColorFile/32767", "BM_ReadRaw/32767",
     "raw read of the file"),
    ("Save colors.dat, 32,767 entries", "bench_colorlist", "BM_SaveColorList/32767", "BM_SaveRaw/32767",
     "raw QSaveFile write"),
    ("Start-up process with a 32,767-entry list", "bench_editor",
     "BM_ProcessStartupWithColorList/32767/real_time", "BM_ProcessStartupWithColorList/0/real_time",
     "start-up process with no list"),
    ("Main made with a 32,767-entry list, in a running program", "bench_commands",
     "BM_StartupWithColorList/32767", "BM_StartupWithColorList/0", "Main made with no list"),
    ("Add Current Color to a 32,767-entry list", "bench_commands", "BM_AddToALongList/iterations:10", None, None),
    ("Delete from a 32,767-entry list", "bench_commands", "BM_DeleteFromALongList/iterations:10", None, None),
    ("First opening of the Colors menu, 32,767 entries", "bench_commands",
     "BM_FirstColorsMenuWithALongList/iterations:3", None, None),
    ("Open Picture, 2,345 x 2,345 JPEG", "bench_picker", "BM_OpenPicture", "BM_BareImageLoad", "bare QImage load"),
    ("Open Picture until painted", "bench_picker", "BM_OpenPictureUntilPainted", "BM_BareImageLoad",
     "bare QImage load"),
]

TO_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


def medians(results):
    """Median real time in milliseconds of every benchmark, by name."""
    times = {}
    for path in results.glob("*.json"):
        for b in json.loads(path.read_text())["benchmarks"]:
            if b.get("aggregate_name", "median") != "median":
                continue
            if "error_occurred" in b:
                sys.exit(f"{path.stem}: {b['run_name']} failed: {b.get('error_message', 'no reason given')}")
            times[(path.stem, b.get("run_name", b["name"]))] = b["real_time"] * TO_MS[b["time_unit"]]
    return times


def figure(ms):
    return f"{ms * 1000:.1f} µs" if ms < 1 else f"{ms:.1f} ms"


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: bench_table.py RESULTS_DIR RSS_MAIN_KB RSS_BARE_KB")
    times = medians(pathlib.Path(sys.argv[1]))
    rss_main, rss_bare = int(sys.argv[2]), int(sys.argv[3])

    def time_of(bench, name):
        if (bench, name) not in times:
            sys.exit(f"{bench}: no result for {name}")
        return times[(bench, name)]

    print("| Measure | Huebench | Reference | Reference is | Ratio |")
    print("|---|---:|---:|---|---:|")
    for what, bench, name, reference, reference_is in ROWS:
        value = time_of(bench, name)
        if reference is None:
            print(f"| {what} | {figure(value)} | | no reference | |")
            continue
        base = time_of(bench, reference)
        print(f"| {what} | {figure(value)} | {figure(base)} | {reference_is} | {value / base:.2f} |")
    print(f"| Peak memory, start-up to first paint | {rss_main / 1024:.1f} MB | {rss_bare / 1024:.1f} MB "
          f"| bare Qt window process | {rss_main / rss_bare:.2f} |")


if __name__ == "__main__":
    main()
