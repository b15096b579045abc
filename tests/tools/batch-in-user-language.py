#!/usr/bin/env python3
"""korvale-batch in a Chinese user's language: its usage, a diagnostic of each
kind (an option, the header, a record, the system's error words, the pipe
catalogue's problems) in Chinese,
each one line, and the table's bytes the same as in English. The English texts
are checked everywhere else; here English only once, to show it stays.

Usage: batch-in-user-language.py LOCPATH TOOL
       batch-in-user-language.py --wine LOCPATH WINDOWS-EXE   (under tools/wine-run --in-prefix)
LOCPATH holds the zh_CN.UTF-8 locale compiled by localedef: on Linux glibc's
gettext follows it, under Wine it makes the user's UI language Chinese.
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

wine = sys.argv[1] == "--wine"
locales, tool = sys.argv[2:4] if wine else sys.argv[1:3]
if wine:
    import wine_session  # noqa: E402
    wine_session.prepare()

TABLE = b"section,L,n,Q,h\ntrunk main,1000,0.013,200,3\n"


def run(args, stdin=b"", chinese=True, extra_env=None):
    env = dict(os.environ, LOCPATH=locales, **(extra_env or {}))
    for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"):
        env.pop(name, None)
    if chinese:
        # Wine takes its locale from LC_ALL; glibc's gettext, here, from LANG.
        env.update({"LC_ALL": "zh_CN.UTF-8"} if wine else {"LANG": "zh_CN.UTF-8"})
    else:
        env["LC_ALL"] = "C.UTF-8"
    command = (["wine", tool] if wine else [tool]) + args
    result = subprocess.run(command, input=stdin, capture_output=True, env=env, timeout=60)
    return result.returncode, result.stdout, result.stderr.decode("utf-8", "replace").replace("\r\n", "\n")


failures = []


def expect(what, got, wanted):
    if got != wanted:
        failures.append("%s:\n  got    %r\n  wanted %r" % (what, got, wanted))


status, out, err = run(["--help"])
text = out.decode("utf-8", "replace")
expect("--help's first line", text.split("\n")[0], "用法：korvale-batch [选项]... [文件]")
expect("--help's --quiet", "  --quiet     不显示进度行" in text.split("\n"), True)
expect("--help's status", status, 0)

status, out, err = run(["--jobs", "0"])
expect("an option's diagnostic", err, "korvale-batch: --jobs 取 1 至 1024 的整数，不能是 '0'\n")

status, out, err = run([], b"L,n\n1,2\n")
expect("the header's diagnostic", err,
       "korvale-batch: 标准输入：表头只给出了 L 和 n；需要 L、n、D、Q 和 h 中的四个才能计算第五个"
       "（请添加 D、Q 或 h 中的两个）\n")
expect("the header's status", status, 2)

status, out, err = run(["--quiet"], b"L,n,D,Q\n1000,x,0.5,200\n")
expect("a record's diagnostic", err, "korvale-batch: 第 2 行：不是数：列 n \"x\"\n")
expect("a record's status", status, 1)

with tempfile.TemporaryDirectory() as folder:
    missing = os.path.join(folder, "无此文件.csv")
    status, out, err = run([missing])
    expect("the system's words", err, "korvale-batch: 无法打开 '%s'：没有那个文件或目录\n" % missing)

# A catalogue problem translated whole, its values put where the translation
# orders them, at a line and for a whole file. The user's folder is an empty
# one on Linux; Wine's prefix is new.
with tempfile.TemporaryDirectory() as folder:
    bad = os.path.join(folder, "bad.csv")
    with open(bad, "wb") as f:
        f.write(b"name,x\ntitle,y\nmaterial,z\nstandard,s\nsize,dn\nsource,a\n"
                b"nominal,outside,wall,lining,inner\n110,110,6.6,,96.9\n")
    missing = os.path.join(folder, "missing.csv")
    status, out, err = run(["--pipes", "--catalogue", bad, "--catalogue", missing],
                           extra_env={"XDG_DATA_HOME": folder})
    expect("the catalogue's problems", err,
           "korvale-batch: 管材目录：%s 第 8 行：公称尺寸 110 的内径 96.9 不等于 110 - 2 x (6.6) = 96.8\n"
           "korvale-batch: 管材目录：%s：文件不存在\n" % (bad, missing))
    expect("the catalogue's status", status, 1)

# The table itself does not change with the language.
_, chinese, chinese_err = run(["--quiet", "--add", "v,i,dn"], TABLE)
_, english, english_err = run(["--quiet", "--add", "v,i,dn"], TABLE, chinese=False)
expect("the table in Chinese", chinese, english)
expect("the table", english, b"section,L,n,Q,h,D,v,i,dn\ntrunk main,1000,0.013,200,3,0.497069,1.03063943166775,3,500\n")

_, out, _ = run(["--help"], chinese=False)
expect("--help in English", out.split(b"\n")[0], b"Usage: korvale-batch [OPTION]... [FILE]")

for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
