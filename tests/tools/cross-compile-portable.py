#!/usr/bin/env python3
"""Compiles every source of a folder but the named ones for Windows, with the
flags the build gives it (-Werror included), so that system calls stay in the
one file per system that is meant to hold them.

Usage: cross-compile-portable.py COMPILER COMPILE_COMMANDS FOLDER [--except FILE...]
"""
import concurrent.futures
import json
import os
import shlex
import shutil
import subprocess
import sys


def cross_command(compiler, entry):
    args = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
    out = [compiler, "-fsyntax-only"]
    skip = False
    for arg in args[1:]:
        if skip:
            skip = False
        elif arg == "-o":
            skip = True
        elif arg != "-c":
            out.append(arg)
    return out


def main():
    argv = sys.argv[1:]
    excepted = set()
    if "--except" in argv:
        at = argv.index("--except")
        excepted = set(argv[at + 1:])
        argv = argv[:at]
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    compiler, commands, folder = argv
    if shutil.which(compiler) is None:
        print(f"cross-compile-portable: no {compiler} (tools/install-deps test installs it)", file=sys.stderr)
        return 1
    folder = os.path.realpath(folder)
    with open(commands) as f:
        entries = [e for e in json.load(f)
                   if os.path.dirname(os.path.realpath(e["file"])) == folder
                   and os.path.basename(e["file"]) not in excepted]
    if not entries:
        print(f"cross-compile-portable: no sources of {folder} in {commands}", file=sys.stderr)
        return 1

    def run(entry):
        done = subprocess.run(cross_command(compiler, entry), cwd=entry["directory"],
                              capture_output=True, text=True)
        return entry["file"], done.returncode, done.stderr

    failed = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=2) as pool:
        for path, status, errors in pool.map(run, entries):
            if status != 0:
                failed += 1
                print(f"{os.path.basename(path)} does not compile for Windows:\n{errors}")
    print(f"{len(entries) - failed} of {len(entries)} sources compile for Windows")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
