#!/usr/bin/env python3
"""The reference values of bessel_recurrence_test.cpp, computed apart from the
program at 40 digits with mpmath (python3-mpmath): J_n, J_n+1, Y_n and Y_n+1 at
arguments on both sides of the recurrences' switch at x = n + 1, at the ends of
their reach and near zeros, printed as the test's table rows."""

from mpmath import mp, besselj, bessely, mpf

mp.dps = 40

CASES = [(0, "1e-3"), (0, "2.404825557695773"), (1, "3.8317059702075125"), (3, "0.5"), (3, "20.5"),
         (10, "10.5"), (10, "11.5"), (15, "3.7"), (44, "99.86"), (58, "292.576"), (63, "0.0106719"),
         (200, "1e-3"), (200, "150"), (200, "500"), (0, "500"), (120, "121.0000001")]


def cell(value):
    return "%.17g" % value if abs(value) < mpf("1e308") else "-inf"


for n, x in CASES:
    X = mpf(float(x))  # the double the test passes, exactly
    values = [besselj(n, X), besselj(n + 1, X), bessely(n, X), bessely(n + 1, X)]
    print("    {%d, %s, %s}," % (n, x, ", ".join(cell(v) for v in values)))
