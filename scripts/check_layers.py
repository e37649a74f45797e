#!/usr/bin/env python3
"""Fails when a lower layer of src/ includes a higher one.

Order, low to high: platform < model < engine (with the calculation cores tools/core and
river/core) < print < reports < ui, tools, river, animation (the screens) < app (the shell).
"""
import os
import re
import sys

LAYERS = [
    ("platform/", 0),
    ("model/", 1),
    ("engine/", 2),
    ("tools/core/", 2),
    ("river/core/", 2),
    ("print/", 3),
    ("reports/", 4),
    ("ui/", 5),
    ("tools/", 5),
    ("river/", 5),
    ("animation/", 5),
    ("app/", 6),
]
NAMES = ["platform", "model", "engine", "print", "reports", "screens", "app"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def layer_of(path):
    best = None
    for prefix, level in LAYERS:
        if path.startswith(prefix) and (best is None or len(prefix) > len(best[0])):
            best = (prefix, level)
    return None if best is None else best[1]


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
    root = os.path.normpath(sys.argv[1] if len(sys.argv) > 1 else root)
    faults = []
    for folder, _, files in os.walk(root):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp", ".def", ".inc")):
                continue
            full = os.path.join(folder, name)
            rel = os.path.relpath(full, root).replace(os.sep, "/")
            own = layer_of(rel)
            if own is None:
                continue
            with open(full, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target = layer_of(m.group(1))
                    if target is not None and target > own:
                        faults.append(f"src/{rel}:{number}: {NAMES[own]} includes {NAMES[target]}: \"{m.group(1)}\"")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) run upwards through the layers", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
