#!/usr/bin/env python3
"""The Windows korvale-batch started by `wine` with its standard streams the
descriptors a POSIX shell hands it (`t.csv >> t.csv`, `< t.csv >> t.csv`): it
must refuse to write onto its input, leave the file as it was, and stop. Wine's
handles made from Unix descriptors have no volume serial number, so this is the
case that an identity by volume and file number alone misses.

Usage: onto-input-from-shell.py WINDOWS-EXE   (under tools/wine-run --in-prefix)
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import wine_session  # noqa: E402

TABLE = b"L,n,D,Q\n" + b"1000,0.013,0.5,200\n" * 2000


def run(tool, folder, name, via_stdin, jobs):
    path = os.path.join(folder, name)
    with open(path, "wb") as f:
        f.write(TABLE)
    args = ["wine", tool, "--quiet", "--jobs", jobs]
    if not via_stdin:
        args.append(path)
    with open(path, "ab") as out, open(path, "rb") as given:
        try:
            result = subprocess.run(args, stdin=given if via_stdin else subprocess.DEVNULL, stdout=out,
                                    stderr=subprocess.PIPE, env=wine_session.environment(), timeout=20)
        except subprocess.TimeoutExpired:
            return "did not stop within 20 s: it reads its own output"
    size = os.path.getsize(path)
    failures = []
    if result.returncode != 2:
        failures.append("status %d, not 2" % result.returncode)
    named = "standard input" if via_stdin else "'%s'" % path
    expected = "korvale-batch: %s: input file is output file\n" % named
    err = result.stderr.decode("utf-8", "replace")
    if err.replace("\r\n", "\n") != expected and not err.startswith("korvale-batch: cannot read %s: " % named):
        failures.append("standard error %r, not %r" % (err, expected))
    if size != len(TABLE):
        failures.append("the input changed from %d to %d bytes" % (len(TABLE), size))
    os.remove(path)
    return "; ".join(failures)


def other_file_taken(tool, folder):
    """Another file as standard output is written as always."""
    path, out_path = os.path.join(folder, "in.csv"), os.path.join(folder, "out.csv")
    with open(path, "wb") as f:
        f.write(TABLE)
    with open(out_path, "ab") as out:
        result = subprocess.run(["wine", tool, "--quiet", path], stdin=subprocess.DEVNULL, stdout=out,
                                stderr=subprocess.PIPE, env=wine_session.environment(), timeout=60)
    lines = open(out_path, "rb").read().count(b"\n")
    if result.returncode != 0 or lines != TABLE.count(b"\n"):
        return "status %d, %d lines written, standard error %r" % (result.returncode, lines, result.stderr)
    return ""


def main():
    tool = sys.argv[1]
    wine_session.prepare()
    failed = False
    with tempfile.TemporaryDirectory() as folder:
        for via_stdin in (False, True):
            for jobs in ("1", "4"):
                problem = run(tool, folder, "t.csv", via_stdin, jobs)
                where = "%s, --jobs %s" % ("< t.csv >> t.csv" if via_stdin else "t.csv >> t.csv", jobs)
                print("%s: %s" % (where, problem or "refused"))
                failed = failed or bool(problem)
        problem = other_file_taken(tool, folder)
        print("in.csv >> out.csv: %s" % (problem or "written"))
        failed = failed or bool(problem)
    sys.exit(1 if failed else 0)


main()
