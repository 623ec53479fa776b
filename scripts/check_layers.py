#!/usr/bin/env python3
"""Fails when an include runs upward through the layers, or when two folders of one layer include each other.

Each top-level folder may include only the folders listed for it. Inside the folders, the sub-folder graph
(core/base, core/ui, terrain/model ...) must have no cycle. Tests and benchmarks may include anything.
Usage: scripts/check_layers.py [ROOT]
"""
import os
import re
import sys

MODULE = {"controls", "dialogs", "cad"}
ALLOWED = {
    "platform": {"platform"},
    "core": {"platform", "core"},
    "terrain": {"platform", "core", "terrain"},
    "trail": {"platform", "core", "terrain", "trail"},
    "controls": {"platform", "core", "terrain", "trail"} | MODULE,
    "dialogs": {"platform", "core", "terrain", "trail"} | MODULE,
    "cad": {"platform", "core", "terrain", "trail"} | MODULE,
    "mainwindow": {"platform", "core", "terrain", "trail", "mainwindow"} | MODULE,
    "host": {"platform", "host"},
}
SOURCE = re.compile(r"\.(h|hpp|cpp|cc)$")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def unit(path):
    """The library a path belongs to: its first two components (core/base), or the folder itself (trail)."""
    parts = path.split("/")
    return "/".join(parts[:2]) if len(parts) > 2 else parts[0]


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    faults = []
    edges = {}
    for top in ALLOWED:
        for folder, _, files in os.walk(os.path.join(root, top)):
            for name in files:
                if not SOURCE.search(name):
                    continue
                path = os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")
                with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
                    for number, line in enumerate(source, 1):
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        target = match.group(1)
                        target_top = target.split("/")[0]
                        if target_top not in ALLOWED:
                            continue  # a header beside the file, or generated
                        if target_top not in ALLOWED[top]:
                            faults.append(f"{path}:{number}: {top}/ may not include {target}")
                        here, there = unit(path), unit(target)
                        if here != there:
                            edges.setdefault(here, {}).setdefault(there, f"{path}:{number}")

    # A cycle between libraries: depth-first search, reporting one include of each edge on it.
    state = {}

    def visit(node, stack):
        state[node] = 1
        stack.append(node)
        for nxt, where in sorted(edges.get(node, {}).items()):
            if state.get(nxt) == 1:
                cycle = stack[stack.index(nxt):] + [nxt]
                faults.append("cycle " + " -> ".join(cycle) + f" (closed at {where})")
            elif nxt not in state:
                visit(nxt, stack)
        stack.pop()
        state[node] = 2

    for node in sorted(edges):
        if node not in state:
            visit(node, [])

    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
