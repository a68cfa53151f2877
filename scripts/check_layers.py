#!/usr/bin/env python3
"""Fails on a production include that goes up the order of layers (docs/architecture.md).

Reads every source and header outside the test, test-support, benchmark and fuzz folders, finds
each quoted include of another layer, and names the file and the include where the included layer
stands above the including one. Includes still waiting for their move are listed, each with its
reason, in scripts/layer_exceptions.txt ("<file> -> <include>  # reason"); one listed there that
no longer goes up is reported too, so the list only shrinks.

Usage: check_layers.py [ROOT] [--write-exceptions REASON]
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


def read_exceptions(path):
    listed = {}
    if not path.exists():
        return listed
    for n, line in enumerate(path.read_text().splitlines(), 1):
        text = line.split("#", 1)
        body = text[0].strip()
        if not body:
            continue
        if "->" not in body or len(text) < 2 or not text[1].strip():
            sys.exit(f"{path}:{n}: expected '<file> -> <include>  # reason'")
        src, inc = (p.strip() for p in body.split("->", 1))
        listed[(src, inc)] = text[1].strip()
    return listed


def main(argv):
    args = [a for a in argv[1:]]
    reason = None
    if "--write-exceptions" in args:
        i = args.index("--write-exceptions")
        reason = args[i + 1]
        del args[i:i + 2]
    root = pathlib.Path(args[0] if args else ".").resolve()
    exceptions_file = root / "scripts" / "layer_exceptions.txt"
    found = upward_includes(root)
    if reason is not None:
        listed = read_exceptions(exceptions_file)
        lines = [f"{src} -> {inc}  # {listed.get((src, inc), reason)}" for src, inc, _, _ in found]
        exceptions_file.write_text("".join(line + "\n" for line in lines))
        print(f"{len(lines)} includes listed in {exceptions_file}")
        return 0
    listed = read_exceptions(exceptions_file)
    bad = [(s, i, a, b) for s, i, a, b in found if (s, i) not in listed]
    stale = sorted(set(listed) - {(s, i) for s, i, _, _ in found})
    for src, inc, own, theirs in bad:
        print(f"{src}: includes \"{inc}\": {NAMES[own]} must not include {NAMES[theirs]}, which stands above it")
    for src, inc in stale:
        print(f"{exceptions_file.name}: '{src} -> {inc}' no longer goes up the order: remove it from the list")
    print(f"layers: {len(found)} upward includes, {len(found) - len(bad)} of them listed; "
          f"{len(bad)} new, {len(stale)} stale")
    return 1 if bad or stale else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
