"""Windows programs started by `wine`, many times, in the one prefix that
tools/wine-run --in-prefix made for the script that imports this."""
import os
import subprocess


def prepare():
    """Keeps the prefix's wineserver up between starts (wine-run ends it), and
    brings up the prefix's services before any run whose output is captured:
    started by that run, they would inherit its pipes and hold them open."""
    if "WINEPREFIX" not in os.environ:
        raise SystemExit("no WINEPREFIX: run this under tools/wine-run --in-prefix")
    subprocess.run(["wineserver", "-p"], check=True)
    subprocess.run(["wine", "cmd.exe", "/c", "exit"], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, check=True)


def environment():
    """Wine reads the command line in the locale's character set: UTF-8, so that
    a file name in any letters reaches the program as it is."""
    return dict(os.environ, LC_ALL="C.UTF-8")
