#!/usr/bin/env python3
"""Random tables through korvale-batch, read back with Python's csv module: every
record comes back with the cells it had (the computed inputs rewritten), plus h,
and blank lines stay blank.  Usage: read-back-property.py [--wine] KORVALE-BATCH [TABLES]
With --wine, KORVALE-BATCH is a Windows exe, started by `wine` (tools/wine-run --in-prefix)."""
import csv
import io
import os
import random
import subprocess
import sys

args = sys.argv[1:]
command = ["wine"] if args[:1] == ["--wine"] else []
args = args[len(command):]
command.append(args[0])
if command[0] == "wine":
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    import wine_session
    wine_session.prepare()
tables = int(args[1]) if len(args) > 1 else 200
rng = random.Random(20261222)
INPUTS = ["L", "n", "D", "Q"]


def text_cell():
    pieces = ["", "a", " b ", ",", '"', '""', "\n", "\r\n", "x,y", "流量", "say \"hi\"", "1e3", "-0"]
    return "".join(rng.choice(pieces) for _ in range(rng.randint(0, 3)))


def number_cell():
    return rng.choice(["1000", "0.013", "0.5", "200", "1.6e0", " 3 ", "abc", "", "1e400", "-2.5", "0"])


def quoted(cell):
    if cell == "" and rng.random() < 0.5:
        return '""'
    if any(c in cell for c in ',"\r\n') or rng.random() < 0.2:
        return '"' + cell.replace('"', '""') + '"'
    return cell


def make_table():
    columns = INPUTS + ["c%d" % i for i in range(rng.randint(0, 3))]
    rng.shuffle(columns)
    records = [columns]
    lines = [",".join(columns)]
    for _ in range(rng.randint(0, 30)):
        shape = rng.random()
        if shape < 0.08:
            records.append([])
            lines.append("")
            continue
        count = len(columns) if shape > 0.2 else rng.randint(1, len(columns) + 2)
        cells = [number_cell() if i < len(columns) and columns[i] in INPUTS else text_cell() for i in range(count)]
        if shape < 0.12:
            cells = [""]
        records.append(cells)
        lines.append('""' if cells == [""] else ",".join(quoted(c) for c in cells))
    ending = rng.choice(["\n", "\r\n"])
    return columns, records, ending.join(lines) + ending


def main():
    failures = 0
    for number in range(tables):
        columns, records, text = make_table()
        assert list(csv.reader(io.StringIO(text, newline=""))) == records, "the generator's own table"
        jobs = str(rng.choice([1, 2, 5]))
        run = subprocess.run(command + ["--jobs", jobs], input=text.encode(), capture_output=True)
        back = list(csv.reader(io.StringIO(run.stdout.decode(), newline="")))
        problem = None
        if run.returncode not in (0, 1):
            problem = "status %d: %s" % (run.returncode, run.stderr.decode())
        elif len(back) != len(records):
            problem = "%d records read back, %d written" % (len(back), len(records))
        else:
            for record, out in zip(records, back):
                if record == []:
                    if out != []:
                        problem = "a blank line came back as %r" % out
                elif len(record) != len(columns):
                    if out != record:
                        problem = "%r came back as %r" % (record, out)
                elif len(out) != len(record) + 1:
                    problem = "%r came back as %r, without h" % (record, out)
                else:
                    computed = out[-1] != "" or record is records[0]
                    for name, cell, cell_out in zip(columns, record, out):
                        if cell_out != cell and not (computed and name in INPUTS):
                            problem = "cell %r of %r came back as %r" % (cell, record, cell_out)
                if problem:
                    break
        if problem:
            failures += 1
            print("table %d (--jobs %s): %s\n%r" % (number, jobs, problem, text))
    print("%d passed, %d failed" % (tables - failures, failures))
    return 1 if failures else 0


sys.exit(main())
