"""Compares the program's simulation of each reader with the colorspacious package's "sRGB1+CVD" space, the
seen colour clipped to 0..1 and rounded to 0..255: every channel must be within 1.

    vision_oracle.py WRITE_SEEN_COLORS

Exits 77 (skipped) when colorspacious is not installed (Debian package python3-colorspacious).
"""
import subprocess
import sys

try:
    import numpy
    from colorspacious import cspace_convert
except ImportError:
    print("SKIP: the colorspacious module is not installed (Debian package python3-colorspacious)")
    sys.exit(77)

def oracle_space(key):
    """The colorspacious space of a reader's key: "normal", "protanopia", "deuteranomaly-30"."""
    if key == "normal":
        return {"name": "sRGB1+CVD", "cvd_type": "deuteranomaly", "severity": 0}
    # A dichromacy is its anomaly at severity 100.
    name, _, severity = key.partition("-")
    return {"name": "sRGB1+CVD", "cvd_type": name.replace("opia", "omaly"), "severity": int(severity or 100)}


def main():
    lines = subprocess.run([sys.argv[1]], check=True, capture_output=True, text=True).stdout.splitlines()
    by_reader = {}
    for line in lines:
        key, *numbers = line.split()
        by_reader.setdefault(key, []).append([int(n) for n in numbers])
    failed = False
    for key, rows in by_reader.items():
        rows = numpy.array(rows)
        seen = cspace_convert(rows[:, :3] / 255.0, oracle_space(key), "sRGB1")
        expected = numpy.floor(numpy.clip(seen, 0.0, 1.0) * 255.0 + 0.5).astype(int)
        worst = numpy.abs(expected - rows[:, 3:]).max()
        print(f"{key}: {len(rows)} colours, largest difference {worst}")
        if worst > 1:
            bad = rows[numpy.abs(expected - rows[:, 3:]).max(axis=1) > 1][0]
            print(f"  {bad[:3]} is seen as {bad[3:]}, colorspacious gives {expected[(rows == bad).all(axis=1)][0]}")
            failed = True
    if len(by_reader) != 31:
        print(f"expected 31 readers, got {len(by_reader)}")
        failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
