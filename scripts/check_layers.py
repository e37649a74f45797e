#!/usr/bin/env python3
"""Fails when a lower layer of src/ includes a higher one.

Each folder of src/ belongs to one layer. The layers, low to high, as the README lists them:
platform < model < engine, calc < print < reports < the screens (ui, tools, river, animation) < app.
"""
import os
import re
import sys

LAYERS = [
    ("platform", ["platform/"]),
    ("model", ["model/"]),
    ("engine", ["engine/", "calc/"]),
    ("print", ["print/"]),
    ("reports", ["reports/"]),
    ("screens", ["ui/", "tools/", "river/", "animation/"]),
    ("app", ["app/"]),
]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def layer_of(path):
    for level, (_, folders) in enumerate(LAYERS):
        if path.startswith(tuple(folders)):
            return level
    return None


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
                        faults.append(f"src/{rel}:{number}: {LAYERS[own][0]} includes {LAYERS[target][0]}: "
                                      f"\"{m.group(1)}\"")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) run upwards through the layers", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
