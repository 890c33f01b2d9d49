#!/usr/bin/env python3
"""Checks that the build shows the arrows between the game's libraries.

Every target defined in src/**/CMakeLists.txt must link exactly the project
libraries its own sources include (`#include "<folder>/..."`): PUBLIC when one
of its headers includes the library, PRIVATE when only its .cpp files do. The
libraries must not depend on each other in a cycle. Each test program of
tests/<folder>/ (letterfall_tests) likewise links exactly what its sources
include; executables take any scope.

  check_arrows.py [--root DIR] [--graph]

Prints one line per mismatch, with the file and line to change, and exits 1
when there is any. --graph also prints each library's arrows, lowest layer
first. Python standard library only.
"""

import argparse
import os
import re
import sys
from dataclasses import dataclass, field

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inl")
HEADER_SUFFIXES = (".h", ".hpp", ".inl")
SCOPES = ("PUBLIC", "PRIVATE", "INTERFACE")

COMMAND = re.compile(r"\b([A-Za-z_][A-Za-z0-9_]*)\s*\(([^()]*)\)", re.S)
VARIABLE = re.compile(r"\$\{([A-Za-z0-9_]+)\}")
INCLUDE = re.compile(r'^\s*#\s*include\s*["<]([^">]+)[">]')


@dataclass
class Link:
    library: str
    scope: str  # PUBLIC or PRIVATE (INTERFACE counts as PUBLIC)
    where: str  # "path:line" of the CMake command


@dataclass
class Target:
    name: str
    where: str  # "path:line" of the command that defines it
    cmake: str  # repo path of its CMakeLists.txt
    dirs: list = field(default_factory=list)  # absolute source folders
    files: list = field(default_factory=list)  # absolute explicit sources
    links: list = field(default_factory=list)
    executable: bool = False  # nothing links it: the scope of its links is free
    deps_list: bool = False  # letterfall_tests: its links are one DEPS list


def rel(root, path):
    return os.path.relpath(path, root).replace(os.sep, "/")


def strip_comments(text):
    # Keeps the line count so that offsets still give line numbers.
    return re.sub(r"#[^\n]*", "", text)


def parse_cmake(root, path, targets):
    folder = os.path.dirname(path)
    with open(path, encoding="utf-8") as f:
        text = strip_comments(f.read())
    variables = {"CMAKE_CURRENT_SOURCE_DIR": [folder], "PROJECT_SOURCE_DIR": [root]}

    def expand(words):
        out = []
        for word in words:
            m = VARIABLE.fullmatch(word)
            if m:
                out.extend(variables.get(m.group(1), []))
            else:
                out.append(VARIABLE.sub(lambda v: (variables.get(v.group(1)) or [""])[0], word))
        return [w for w in out if w]

    def add_sources(target, words):
        for word in expand(words):
            if word.isupper():  # STATIC, INTERFACE, EXCLUDE_FROM_ALL ...
                continue
            full = word if os.path.isabs(word) else os.path.join(folder, word)
            if "*" in full:
                target.dirs.append(os.path.dirname(full))
            else:
                target.files.append(os.path.normpath(full))

    def add_links(target, words, where, default_scope):
        scope = default_scope
        for word in expand(words):
            if word in SCOPES:
                scope = "PRIVATE" if word == "PRIVATE" else "PUBLIC"
            else:
                target.links.append(Link(word, scope, where))

    for m in COMMAND.finditer(text):
        command, words = m.group(1).lower(), m.group(2).split()
        where = "%s:%d" % (rel(root, path), text.count("\n", 0, m.start()) + 1)
        if not words:
            continue
        if command == "file" and words[0] == "GLOB" and len(words) > 1:
            variables[words[1]] = [w for w in expand(words[2:]) if w != "CONFIGURE_DEPENDS"]
        elif command == "letterfall_library":
            target = Target(words[0], where, rel(root, path))
            section, dirs = None, []
            for word in words[1:]:
                if word in ("DIRS",) + SCOPES:
                    section = word
                elif section == "DIRS":
                    dirs.extend(expand([word]))
                elif section in SCOPES:
                    add_links(target, [section, word], where, section)
            target.dirs = [os.path.normpath(d) for d in (dirs or [folder])]
            targets[target.name] = target
        elif command in ("add_library", "add_executable"):
            target = Target(words[0], where, rel(root, path), executable=command == "add_executable")
            add_sources(target, words[1:])
            targets[target.name] = target
        elif command == "letterfall_tests":
            target = Target(words[0], where, rel(root, path), dirs=[folder], executable=True,
                            deps_list=True)
            if "DEPS" in words:
                add_links(target, words[words.index("DEPS") + 1:], where, "PRIVATE")
            targets[target.name] = target
        elif command == "target_link_libraries" and words[0] in targets:
            add_links(targets[words[0]], words[1:], where, "PUBLIC")


def load_targets(root):
    targets = {}
    cmake_files = []
    for top in ("src", "tests"):
        for folder, subdirs, files in os.walk(os.path.join(root, top)):
            subdirs.sort()
            if "CMakeLists.txt" in files:
                cmake_files.append(os.path.join(folder, "CMakeLists.txt"))
    for path in cmake_files:
        parse_cmake(root, path, targets)
    for target in targets.values():
        target.links = [link for link in target.links if link.library in targets]
    return targets


class Owners:
    """Which target a source file or an included path belongs to: an explicit
    source first, then the target whose source folder is the deepest parent.
    The folder of a target's explicit sources is its own unless another target
    globs it."""

    def __init__(self, targets):
        self.by_file = {}
        self.by_dir = {}
        for target in targets.values():
            for d in target.dirs:
                self.by_dir[d] = target.name
        for target in targets.values():
            for f in target.files:
                self.by_file[f] = target.name
                self.by_dir.setdefault(os.path.dirname(f), target.name)

    def of(self, path):
        if path in self.by_file:
            return self.by_file[path]
        folder = os.path.dirname(path)
        while True:
            if folder in self.by_dir:
                return self.by_dir[folder]
            parent = os.path.dirname(folder)
            if parent == folder:
                return None
            folder = parent


@dataclass
class Use:
    public: bool  # a header includes it
    first: str  # "path:line: #include ..." of the first include seen


def collect_uses(root, targets, owners):
    """target -> {used target -> Use}, from the includes of every source file,
    and the sources under src/ that no target builds."""
    src = os.path.join(root, "src")
    folders = {name for name in os.listdir(src) if os.path.isdir(os.path.join(src, name))}
    uses = {name: {} for name in targets}
    orphans = []
    walks = [os.walk(os.path.join(root, top)) for top in ("src", "tests")]
    for folder, subdirs, files in (entry for walk in walks for entry in walk):
        subdirs.sort()
        for name in sorted(files):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            path = os.path.join(folder, name)
            user = owners.of(path)
            if user is None:
                if path.startswith(src + os.sep):
                    orphans.append("%s: no target builds it: give its folder a CMakeLists.txt"
                                   % rel(root, path))
                continue
            header = name.endswith(HEADER_SUFFIXES)
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m or m.group(1).split("/")[0] not in folders:
                        continue
                    used = owners.of(os.path.normpath(os.path.join(src, m.group(1))))
                    if used is None or used == user:
                        continue
                    seen = uses[user].get(used)
                    here = "%s:%d" % (rel(root, path), number)
                    if seen is None:
                        uses[user][used] = Use(header, here)
                    elif header and not seen.public:
                        uses[user][used] = Use(True, here)
    return uses, orphans


def folder_of(root, target):
    dirs = [rel(root, d) for d in target.dirs] or [rel(root, os.path.dirname(f)) for f in target.files]
    return dirs[0][len("src/"):] + "/" if dirs and dirs[0].startswith("src/") else target.name


def check_links(root, targets, uses):
    problems = []
    for name in sorted(targets):
        target = targets[name]
        linked = {}
        for link in target.links:
            if link.library in linked:
                problems.append("%s: %s links %s twice" % (link.where, name, link.library))
            linked[link.library] = link
        for used, use in sorted(uses[name].items()):
            scope = "PUBLIC" if use.public and not target.executable else "PRIVATE"
            link = linked.get(used)
            shown = "%s (%s)" % (folder_of(root, targets[used]), used)
            if link is None:
                add = ("%s to DEPS" if target.deps_list else scope + " %s") % used
                at = target.links[0].where if target.links else target.where
                problems.append(
                    "%s: missing link: %s includes %s but does not link it; add %s at %s"
                    % (use.first, name, shown, add, at))
            elif link.scope != scope and not target.executable:
                why = "a header includes it" if use.public else "only .cpp files include it"
                problems.append(
                    "%s: wrong scope: %s links %s %s but %s (%s); make it %s"
                    % (link.where, name, used, link.scope, why, use.first, scope))
        for used, link in sorted(linked.items()):
            if used not in uses[name]:
                problems.append(
                    "%s: unused link: %s links %s but none of its sources include %s; remove it"
                    % (link.where, name, used, folder_of(root, targets[used])))
    return problems


def find_cycles(uses):
    """The strongly connected components of more than one target (Tarjan)."""
    index, low, stack, on_stack, components = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for nxt in sorted(uses[node]):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            component = []
            while True:
                top = stack.pop()
                on_stack.discard(top)
                component.append(top)
                if top == node:
                    break
            if len(component) > 1:
                components.append(sorted(component))

    for node in sorted(uses):
        if node not in index:
            visit(node)
    return components


def cycle_path(uses, component):
    """One closed walk through a component, starting at its first member."""
    start, members = component[0], set(component)
    parents, queue = {start: None}, [start]
    while queue:
        node = queue.pop(0)
        for nxt in sorted(uses[node]):
            if nxt == start:
                path = [node]
                while parents[path[-1]] is not None:
                    path.append(parents[path[-1]])
                return path[::-1] + [start]
            if nxt in members and nxt not in parents:
                parents[nxt] = node
                queue.append(nxt)
    return component


def check_cycles(uses):
    problems = []
    for component in find_cycles(uses):
        path = cycle_path(uses, component)
        steps = ["%s (%s)" % (uses[a][b].first, b) for a, b in zip(path, path[1:])]
        problems.append("cycle: %s; includes: %s" % (" -> ".join(path), ", ".join(steps)))
    return problems


def layers(uses):
    """Each target's layer: 0 for those using no other, else 1 + the highest used."""
    depth = {}

    def of(node, seen=()):
        if node not in depth:
            depth[node] = 0 if node in seen else 1 + max(
                (of(n, seen + (node,)) for n in uses[node] if n not in seen), default=-1)
        return depth[node]

    for node in uses:
        of(node)
    return depth


def print_graph(targets, uses):
    depth = layers(uses)
    for name in sorted(targets, key=lambda n: (depth[n], n)):
        free = targets[name].executable
        public = sorted(n for n, u in uses[name].items() if u.public and not free)
        private = sorted(n for n, u in uses[name].items() if not u.public or free)
        arrows = (["PUBLIC " + " ".join(public)] if public else []) + (
            ["PRIVATE " + " ".join(private)] if private else [])
        print("%2d  %-16s -> %s" % (depth[name], name, "; ".join(arrows) or "(nothing)"))


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(__file__), "..", ".."),
                        help="the source tree (default: this repository)")
    parser.add_argument("--graph", action="store_true", help="print the arrows between libraries")
    args = parser.parse_args(argv)
    root = os.path.abspath(args.root)
    targets = load_targets(root)
    if not targets:
        print("no targets found under %s/src" % root)
        return 1
    owners = Owners(targets)
    uses, orphans = collect_uses(root, targets, owners)
    if args.graph:
        print_graph(targets, uses)
    problems = orphans + check_links(root, targets, uses) + check_cycles(uses)
    for problem in problems:
        print(problem)
    if problems:
        print("%d problem(s) in the arrows between the libraries" % len(problems))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
