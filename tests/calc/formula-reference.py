#!/usr/bin/env python3
"""Every formula against an independent reference: Python with mpmath at 50
digits. For each formula it draws seeded random sections (L 1 m to 10 km, the
formula's coefficient over its codes' range, D 15 mm to 2 m narrowed to single
precision, Q 0.01 to 5000 L/s, the water 0 to 39 degrees Celsius), has
formula_probe compute them, and recomputes each one here: the basic
operations in Python's floats (IEEE doubles, rounded to nearest, as the C++
steps are), every power and the Colebrook-White root at 50 digits rounded once
to the nearest double, the Manning constant and 16/3 from their definitions.
Every result must be the same double.
    formula-reference.py FORMULA_PROBE [SECTIONS]    (SECTIONS: 100000 a formula)
"""
import math
import multiprocessing
import random
import struct
import subprocess
import sys

import mpmath
from mpmath.libmp import to_float

mpmath.mp.dps = 50

FORMULAS = ["korvale", "hazen-williams", "hazen-williams-building", "manning", "darcy-weisbach"]

# Kinematic viscosity of water, mm^2/s, 0 to 39 degrees Celsius (International
# Critical Tables, 1928-29), as calc/WaterViscosity.cpp takes it.
CENTISTOKES = [
    1.7923, 1.7321, 1.6741, 1.6193, 1.5676, 1.5188, 1.4726, 1.4288, 1.3874, 1.3479,
    1.3101, 1.2740, 1.2396, 1.2068, 1.1756, 1.1457, 1.1168, 1.0888, 1.0618, 1.0356,
    1.0105, 0.9863, 0.9629, 0.9403, 0.9186, 0.8975, 0.8774, 0.8581, 0.8394, 0.8214,
    0.8039, 0.7870, 0.7708, 0.7551, 0.7398, 0.7251, 0.7109, 0.6971, 0.6839, 0.6711,
]


def nearest(x):
    """An mpf rounded once to the nearest double."""
    return to_float(x._mpf_, rnd="n")


def power(x, y):
    """x^y at 50 digits, rounded once; y an mpf (a double's value, or 16/3)."""
    if x == 0:
        return 0.0
    return nearest(mpmath.power(mpmath.mpf(x), y))


def single(x):
    return struct.unpack("f", struct.pack("f", x))[0]


SIXTEEN_THIRDS = mpmath.mpf(16) / 3
MANNING = nearest(mpmath.power(4, mpmath.mpf(10) / 3) / mpmath.pi ** 2)


def korvale(n, L, D, Q, T):
    a = 10.67 * n
    a = a * n
    b = Q * Q
    b = b / 1000000.0
    c = a * b
    c = c * L
    return c / power(D, mpmath.mpf(5.333))


def hazen_williams(k, x, C, L, D, Q):
    if Q == 0:
        return 0.0
    q = Q / 1000.0
    ratio = q / C
    numerator = k * power(ratio, mpmath.mpf(x))
    return (numerator / power(D, mpmath.mpf(4.87))) * L


def manning(n, L, D, Q, T):
    a = MANNING * n
    a = a * n
    b = Q * Q
    b = b / 1000000.0
    c = a * b
    c = c * L
    return c / power(D, SIXTEEN_THIRDS)


def colebrook_root(a, b):
    """The root of x + 2 log10(a + b x) = 0 at 50 digits, rounded once."""
    A, B = mpmath.mpf(a), mpmath.mpf(b)
    f = lambda x: x + 2 * mpmath.log10(A + B * x)
    x = mpmath.mpf(1)
    while f(x) >= 0:
        x /= 2
    for _ in range(200):  # Newton from the left of a concave rising F
        step = -f(x) / (1 + 2 * B / ((A + B * x) * mpmath.ln(10)))
        x += step
        if abs(step) < mpmath.mpf(10) ** -45 * x:
            break
    return nearest(x)


def darcy_weisbach(e, L, D, Q, T):
    if Q == 0:
        return 0.0
    below = int(T)
    fraction = T - below
    centistokes = CENTISTOKES[below]
    if fraction != 0:
        centistokes = centistokes + fraction * (CENTISTOKES[below + 1] - CENTISTOKES[below])
    nu = centistokes / 1000000.0
    area = math.pi / 4.0
    area = area * D
    area = area * D
    v = (Q / 1000.0) / area
    re = v * D
    re = re / nu
    if re <= 2000:
        f = 64 / re
    else:
        a = (e / 1000.0) / (3.7 * D)
        b = 2.51 / re
        x = colebrook_root(a, b)
        f = 1 / (x * x)
    t = f * L
    t = t / D
    t = t * (v * v)
    return t / (2 * 9.80665)


def reference(formula, c, L, D, Q, T):
    if formula == "korvale":
        return korvale(c, L, D, Q, T)
    if formula == "hazen-williams":
        return hazen_williams(10.67, 1.852, c, L, D, Q)
    if formula == "hazen-williams-building":
        return hazen_williams(105.0, 1.85, c, L, D, Q) / 9.80665
    if formula == "manning":
        return manning(c, L, D, Q, T)
    return darcy_weisbach(c, L, D, Q, T)


def sections(formula, count):
    rng = random.Random("korvale " + formula)
    log_uniform = lambda lo, hi: 10 ** rng.uniform(math.log10(lo), math.log10(hi))
    for i in range(count):
        L = float("%.6g" % log_uniform(1, 10000)) if i % 2 else log_uniform(1, 10000)
        if formula.startswith("hazen"):
            c = rng.uniform(60, 150)
        elif formula == "darcy-weisbach":
            c = 0.0 if i % 10 == 0 else log_uniform(0.0015, 5)
        else:
            c = rng.uniform(0.009, 0.03)
        D = single(log_uniform(0.015, 2))
        Q = 0.0 if i % 1000 == 0 else log_uniform(0.01, 5000)
        T = rng.choice([10.0, rng.uniform(0, 39), float(rng.randint(0, 39))])
        yield (c, L, D, Q, T)


def check(job):
    formula, chunk = job
    wrong = []
    for (c, L, D, Q, T), got in chunk:
        expected = reference(formula, c, L, D, Q, T)
        if struct.pack("<d", expected) != struct.pack("<d", got):
            wrong.append("%s c=%r L=%r D=%r Q=%r T=%r: formula_probe %r (%s), the reference %r (%s)"
                         % (formula, c, L, D, Q, T, got, got.hex(), expected, expected.hex()))
    return wrong


def main():
    probe = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 100000
    jobs = []
    for formula in FORMULAS:
        rows = list(sections(formula, count))
        lines = "".join("h %s %s %s %s %s %s\n" % (formula, c.hex(), L.hex(), D.hex(), Q.hex(), T.hex())
                        for c, L, D, Q, T in rows)
        out = subprocess.run([probe], input=lines, capture_output=True, text=True, check=True).stdout.split()
        results = [float.fromhex(word) for word in out]
        assert len(results) == len(rows), "formula_probe answered %d of %d lines" % (len(results), len(rows))
        pairs = list(zip(rows, results))
        jobs += [(formula, pairs[k:k + 2000]) for k in range(0, len(pairs), 2000)]
    with multiprocessing.Pool() as pool:
        wrong = [w for part in pool.map(check, jobs) for w in part]
    for line in wrong[:20]:
        print(line, file=sys.stderr)
    if wrong:
        print("formula-reference: %d sections differ from the reference" % len(wrong), file=sys.stderr)
        return 1
    print("formula-reference: %d sections of each of %s agree with mpmath at 50 digits, bit for bit"
          % (count, ", ".join(FORMULAS)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
