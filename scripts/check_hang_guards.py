#!/usr/bin/env python3
"""Every time limit of the tests is a hang guard: it fails the run that names a limit under
MINIMUM seconds in the tests' CMake files (a test's, a process's a test starts, a suite's listing),
or a road deadline that does not go through the road library's factor (roadlib.limit)."""
import pathlib
import re
import sys

MINIMUM = 900
root = pathlib.Path(__file__).resolve().parent.parent
tests = root / "tests"
cmake_files = sorted([*tests.rglob("CMakeLists.txt"), *tests.rglob("*.cmake")])
text = {f: f.read_text(encoding="utf-8") for f in cmake_files}

# The values the CMake files give their limits: set(NAME n), and -DNAME=${OTHER} handed to a script.
values = {}
for body in text.values():
    for name, n in re.findall(r"\bset\(\s*(\w+)\s+(\d+)\s*\)", body):
        values[name] = int(n)
for body in text.values():
    for name, other in re.findall(r"-D(\w+)=\$\{(\w+)\}", body):
        if other in values:
            values.setdefault(name, values[other])

faults = []
for f, body in text.items():
    for m in re.finditer(r"\bTIMEOUT\s+(\$\{(\w+)\}|\d+)", body):
        line = body.count("\n", 0, m.start()) + 1
        value = values.get(m.group(2)) if m.group(2) else int(m.group(1))
        if value is None or value < MINIMUM:
            faults.append(f"{f.relative_to(root)}:{line}: TIMEOUT {m.group(1)} "
                          f"({'unknown' if value is None else value} s; a hang guard is {MINIMUM} s or more)")

for f in sorted([*tests.glob("roads/*.py"), *tests.glob("screens/*.py")]):
    for line, code in enumerate(f.read_text(encoding="utf-8").splitlines(), 1):
        if re.search(r"monotonic\(\)\s*\+", code) and "limit(" not in code:
            faults.append(f"{f.relative_to(root)}:{line}: a deadline without roadlib.limit: {code.strip()}")

for fault in faults:
    print(fault)
if faults:
    sys.exit(1)
print(f"hang guards: {len(cmake_files)} CMake files and the roads checked, every limit {MINIMUM} s or more")
