#!/usr/bin/env python3
"""Fails on a production include that goes up the order of layers (docs/architecture.md).

Reads every source and header outside the test, test-support, benchmark and fuzz folders, finds
each quoted include of another layer, and names the file and the include where the included layer
stands above the including one. There are no exceptions: a lower layer that needs a higher one
reaches it through a hook or a provided interface (docs/architecture.md).

Usage: check_layers.py [ROOT]
"""

import pathlib
import re
import sys

# The order, lowest first. A path belongs to the first prefix it starts with.
LAYERS = [
    ("runtime/", 0),
    ("framework/", 1),
    ("studio/", 2),
    ("analytics/", 3),
    ("platform/", 4),
    ("game/core/", 5),
    ("game/ui/", 5),
    ("online/", 6),
    ("game/", 7),
    ("debug/", 8),
    ("app/", 9),
]
NAMES = {0: "runtime", 1: "framework", 2: "studio", 3: "analytics", 4: "platform",
         5: "the game's base", 6: "online", 7: "the game's features", 8: "debug", 9: "app"}
SKIP_PARTS = {"tests", "testing", "bench", "fuzz", "build"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def rank(path):
    for prefix, r in LAYERS:
        if path.startswith(prefix):
            return r
    return None


def upward_includes(root):
    found = []
    for file in sorted(root.rglob("*")):
        if file.suffix not in (".h", ".hpp", ".cpp", ".cc") or not file.is_file():
            continue
        rel = file.relative_to(root).as_posix()
        if SKIP_PARTS & set(rel.split("/")[:-1]):
            continue
        own = rank(rel)
        if own is None:
            continue
        for inc in INCLUDE.findall(file.read_text(errors="replace")):
            theirs = rank(inc)
            if theirs is not None and theirs > own:
                found.append((rel, inc, own, theirs))
    return found


def main(argv):
    root = pathlib.Path(argv[1] if len(argv) > 1 else ".").resolve()
    found = upward_includes(root)
    for src, inc, own, theirs in found:
        print(f"{src}: includes \"{inc}\": {NAMES[own]} must not include {NAMES[theirs]}, which stands above it")
    print(f"layers: {len(found)} upward includes")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
