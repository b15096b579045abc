#!/usr/bin/env python3
"""The Linux and the Windows korvale-batch on the same generated tables: every
header shape, texts that are hard to read or to write back, malformed input,
usage errors and file names in any letters, with and without --add v,i,dn, sizing
on the shipped pipe series (--pipe, --vmax), at
1 and 4 jobs, from a file and from standard input. Standard output, standard
error and the exit status must be the same bytes.

Usage: batch-parity.py LINUX-TOOL WINDOWS-EXE   (under tools/wine-run --in-prefix)
Without LINUX-TOOL it skips, with status 77.
"""
import os
import random
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import wine_session  # noqa: E402

QUANTITIES = ["L", "n", "D", "Q", "h"]
rng = random.Random(20260101)


def number(name):
    """A realistic value of quantity `name`, written in one of the ways people write them."""
    value = {
        "L": 10 ** (4 * rng.random()),
        "n": 0.009 + 0.021 * rng.random(),
        "D": 0.02 * 10 ** (2 * rng.random()),
        "Q": 0.01 * 10 ** (5.7 * rng.random()),
        "h": 10 ** (4 * rng.random() - 2),
    }[name]
    form = rng.choice(["%.6g", "%.6g", "%.15g", "%.17g", "%.3e", "%.4E", "%.0f", "%.10f"])
    return form % value


NASTY_NUMBERS = ["", " 3 ", "abc", "1e400", "-1e400", "1e-400", "-0", "0", "1.#INF", "-1.#IND", "nan", "inf",
                 "0x10", "1,5", "1.", ".5", "+2", "1e", "1e+", "1d3", "1.3D-2", "١٢", "1_000", "4.9e-324",
                 "1.7976931348623157e308", "2.2250738585072014e-308", "0.0000000000000001", "99999999999999999999"]
NASTY_TEXTS = ["", " ", "a", "x,y", '"', 'say "hi"', "\n", "\r\n", "two\r\nlines", "管网", "流量 Q", "🚰", "é",
               "\u200b", "tab\there", "a" * 41, "中" * 20, "\x00", "trailing ", "=1+1", "'quoted'", "\\", "%s%n"]


def cell(text):
    if any(c in text for c in ',"\r\n') or rng.random() < 0.1:
        return '"' + text.replace('"', '""') + '"'
    return text


def table(missing, rows, extras, nasty=0.05, line_end="\n", bom=False):
    """A table whose header leaves out `missing`, with `extras` text columns."""
    columns = [q for q in QUANTITIES if q != missing] + ["c%d" % i for i in range(extras)]
    rng.shuffle(columns)
    lines = [",".join(columns)]
    for _ in range(rows):
        shape = rng.random()
        if shape < 0.01:
            lines.append("")
            continue
        cells = []
        for name in columns:
            if name in QUANTITIES:
                cells.append(cell(rng.choice(NASTY_NUMBERS)) if rng.random() < nasty else number(name))
            else:
                cells.append(cell(rng.choice(NASTY_TEXTS)))
        if shape < 0.02:
            cells = cells[: rng.randint(1, len(cells))] if rng.random() < 0.5 else cells + ["extra"]
        lines.append(",".join(cells))
    text = line_end.join(lines) + line_end
    return ("\ufeff" if bom else "") + text


def cases():
    """(name, arguments, file name or None, the file's or standard input's bytes)"""
    found = []

    def add(name, args, data=b"", file_name=None):
        found.append((name, args, file_name, data))
    # A name ending in "| gone" runs with standard output a pipe whose reader has gone.

    # Every header shape, three ways of ending lines, with and without added columns.
    for missing in QUANTITIES:
        for ending, bom in (("\n", False), ("\r\n", False), ("\r\n", True)):
            data = table(missing, 2500, rng.randint(0, 3), line_end=ending, bom=bom).encode()
            name = "shape-%s-%s%s" % (missing, "crlf" if ending == "\r\n" else "lf", "-bom" if bom else "")
            add(name, [], data, name + ".csv")
            add(name + "-added", ["--add", "v,i,dn"], data, name + ".csv")
        # Large enough to be cut into many stretches, for the arithmetic too.
        big = table(missing, 60000, 1, nasty=0.002).encode()
        add("large-%s" % missing, ["--add", "v,i,dn"], big, "large-%s.csv" % missing)
    add("large-h-plain", [], table("h", 150000, 0, nasty=0.001).encode(), "large-h-plain.csv")
    add("reader gone | gone", [], table("h", 100000, 0).encode(), "gone.csv")
    add("added-in-another-order", ["--add", "dn,i", "--add=v"], table("D", 2000, 2).encode(), "order.csv")
    add("from-standard-input", [], table("h", 3000, 2, line_end="\r\n").encode())
    add("from-standard-input-dash", ["-", "--add", "i"], table("Q", 3000, 1).encode())
    # Sizing on the shipped pipe series, which each tool finds beside itself.
    add("pipe-series-building", ["--pipe", "PE100 SDR17", "--vmax", "building", "--add", "dn,dj,hdn,vdn,pipe"],
        table("D", 20000, 1).encode(), "pipe-series.csv")
    add("pipe-series-typed-vmax", ["--pipe=ductile iron", "--vmax=1.5", "--add", "pipe,vdn,i"],
        table("D", 5000, 0).encode(), "pipe-typed.csv")

    # Records the reader refuses or copies through.
    header = b"L,n,D,Q\n"
    good = b"1000,0.013,0.5,200\n"
    add("long-record", [], header + good * 100 + b'"' + b"x" * (3 << 20) + b'",1,1,1\n' + good * 100, "long.csv")
    add("long-quoted-crlf", ["--add", "v,dn"],
        header + b'"' + b"two\r\nlines, \"\"q\"\" " * 80000 + b'",1,1,1\r\n' + good, "long-crlf.csv")
    add("invalid-utf8", [], header + good * 500 + b"1,1,1,\xff\n" + good, "bad-utf8.csv")
    add("latin1", [], header + b"1000,0.01\xe9,0.3,100\n", "latin1.csv")
    add("unclosed-quote", [], header + good * 300 + b'1,1,1,"1\n' + good * 3000, "unclosed.csv")
    add("lone-carriage-return", [], header + b"1,1,1,1\r2,2,2,2\n", "cr.csv")
    add("nul-in-cell", [], header + b"1\x00,1,1,1\n" + good, "nul-byte.csv")
    add("long-cell-cut-in-a-character", [], header + b"a" * 39 + "中".encode() + b",1,1,1\n", "cut.csv")
    add("subnormal-head-loss", ["--add", "dn"], b"L,n,D,Q\n1e-300,0.013,0.3,1e-5\n", "subnormal.csv")
    add("empty-cells", [], header + b"," * 300000 + b"\n" + good, "empty-cells.csv")

    # Headers that cannot start a table.
    for name, data in [("empty", b""), ("blank-first-line", b"\r\nL,n,D,Q\n1,1,1,1\n"),
                       ("spaced-names", b"L, n, D, Q\n1, 1, 1, 1\n"), ("all-five", b"L,n,D,Q,h\n1,1,1,1,1\n"),
                       ("three", b"L,n,Q\n1,1,1\n"), ("twice", b"L,n,D,Q,n\n1,1,1,1,1\n"),
                       ("none", "名称,备注\n甲,乙\n".encode()), ("long-header", b"L,n,D,Q," + b"c" * (2 << 20) + b"\n")]:
        add("header-" + name, [], data, "header-%s.csv" % name)
    add("header-has-added-column", ["--add", "i,v"], b"L,n,Q,h,v\n1,1,1,1,1\n", "has-v.csv")

    # Usage, and files that do not open.
    for name, args in [("help", ["--help"]), ("version", ["--version"]), ("unknown-option", ["--frobnicate"]),
                       ("jobs-not-a-number", ["--jobs", "x"]), ("jobs-too-many", ["--jobs=1025"]),
                       ("add-unknown", ["--add", "v,D"]), ("add-twice", ["--add", "dn", "--add=i,dn"]),
                       ("add-on-two-lines", ["--add", "v\ni"]), ("add-spaced", ["--add", "v, i"]),
                       ("pipe-unknown", ["--pipe", "no such series"]), ("vmax-zero", ["--vmax", "0"]),
                       ("too-many-files", ["a.csv", "b.csv"]), ("missing", ["missing.csv"]),
                       ("missing-chinese", ["管网 不在.csv"]), ("directory", ["."])]:
        add("usage-" + name, args)
    sample = table("h", 200, 1).encode()
    for name in ["管网.csv", "pipe table été.csv", "δίκτυο 🚰.csv", "-leading-dash.csv"]:
        add("named " + name, ["--", name], sample, name)
    return found


def run(command, args, file_name, data, gone):
    if file_name is None:
        stdin = data
    else:
        stdin = b""
        if file_name not in args:
            args = args + [file_name]
    if gone:
        read, write = os.pipe()
        os.close(read)
        done = subprocess.run(command + args, input=stdin, stdout=write, stderr=subprocess.PIPE,
                              env=wine_session.environment())
        os.close(write)
        done.stdout = b""
    else:
        done = subprocess.run(command + args, input=stdin, capture_output=True, env=wine_session.environment())
    status = done.returncode if done.returncode >= 0 else 128 - done.returncode  # as a shell shows a signal
    return done.stdout, done.stderr, status


def first_difference(a, b):
    at = next((i for i, (x, y) in enumerate(zip(a, b)) if x != y), min(len(a), len(b)))
    line = a.count(b"\n", 0, at) + 1
    start = a.rfind(b"\n", 0, at) + 1
    return "line %d: %r against %r" % (line, a[start:a.find(b"\n", at)][:160], b[start:b.find(b"\n", at)][:160])


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    linux, windows = (os.path.abspath(p) for p in sys.argv[1:])
    if not os.path.isfile(windows):
        print("batch-parity: no program at %s" % windows, file=sys.stderr)
        return 2
    if not os.path.isfile(linux):
        # 77: ctest's skip, for a Windows build made without the Linux one.
        print("batch-parity: skipped: no Linux build at %s (cmake --preset ci && cmake --build --preset ci)" % linux)
        return 77
    wine_session.prepare()
    work = tempfile.mkdtemp(prefix="batch-parity-")
    os.chdir(work)
    failures = runs = rows = 0
    try:
        for name, args, file_name, data in cases():
            rows += data.count(b"\n")
            if file_name is not None:
                with open(file_name, "wb") as f:
                    f.write(data)
            for jobs in ("1", "4"):
                options = ["--jobs", jobs] + args
                gone = name.endswith("| gone")
                linux_run = run([linux], options, file_name, data, gone)
                windows_run = run(["wine", windows], options, file_name, data, gone)
                runs += 2
                for part, a, b in zip(("standard output", "standard error", "status"), linux_run, windows_run):
                    if a != b:
                        failures += 1
                        detail = first_difference(a, b) if isinstance(a, bytes) else "%d against %d" % (a, b)
                        print("%s, --jobs %s: %s differs, Linux against Windows: %s" % (name, jobs, part, detail))
            if file_name is not None:
                os.remove(file_name)
    finally:
        os.chdir("/")
        shutil.rmtree(work)
    print("%d runs over %d input lines: %s" % (runs, rows, "%d differences" % failures if failures else
                                                 "the same bytes, diagnostics and status on both"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
