#!/usr/bin/env python3
"""Fails on a production file that defines code in another layer's namespace (docs/architecture.md).

Each top folder has one namespace: a file's namespace says where it stands. The check reads every
source and header outside the test, test-support, benchmark and fuzz folders, finds each namespace
block it opens, and names the file and the namespace where a block of a layer's namespace other
than the file's own holds code. Blocks that only forward-declare (`class X;`) or hold template
specialisations, anonymous namespaces and namespaces that are no layer's (`std`, the runtime's
libraries) are left alone. runtime/ defines no layer's namespace at all.

Usage: check_namespaces.py [ROOT]
"""

import pathlib
import re
import sys

# A path belongs to the first prefix it starts with; None: the folder holds no layer's namespace.
OWN = [
    ("runtime/", None),
    ("framework/", "fw"),
    ("studio/", "studio"),
    ("analytics/", "analytics"),
    ("platform/", "platform"),
    ("game/", "game"),
    ("online/", "online"),
    ("debug/", "debugtools"),
    ("app/", "app"),
]
LAYER_NAMESPACES = {ns for _, ns in OWN if ns}
SKIP_PARTS = {"tests", "testing", "bench", "fuzz", "build"}
BLOCK = re.compile(r"^namespace ([\w:]+) \{\n(.*?)^\}(?: // namespace \1)?$", re.S | re.M)
DECLARATION = re.compile(r"^(class|struct|enum class|enum|union)\s+[\w:]+(\s*:\s*[\w:]+)?;$")


def own_namespace(path):
    for prefix, ns in OWN:
        if path.startswith(prefix):
            return True, ns
    return False, None


def defines_code(body):
    lines = [line.strip() for line in body.splitlines()]
    lines = [line for line in lines if line and not line.startswith("//")]
    return not all(DECLARATION.match(line) or line.startswith("template") for line in lines)


def foreign_blocks(root):
    found = []
    for file in sorted(root.rglob("*")):
        if file.suffix not in (".h", ".hpp", ".cpp", ".cc") or not file.is_file():
            continue
        rel = file.relative_to(root).as_posix()
        if SKIP_PARTS & set(rel.split("/")[:-1]):
            continue
        layered, own = own_namespace(rel)
        if not layered:
            continue
        for match in BLOCK.finditer(file.read_text(errors="replace")):
            ns = match.group(1).split("::")[0]
            if ns in LAYER_NAMESPACES and ns != own and defines_code(match.group(2)):
                found.append((rel, ns, own))
    return found


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    found = foreign_blocks(root)
    for rel, ns, own in found:
        where = f"its folder's namespace is {own}" if own else "its folder defines no layer's namespace"
        print(f"{rel}: defines code in namespace {ns}; {where}")
    if found:
        print(f"{len(found)} block(s) in another layer's namespace (docs/architecture.md)")
        return 1
    print("every file defines code in its own layer's namespace")
    return 0


if __name__ == "__main__":
    sys.exit(main())
