#!/usr/bin/env python3
"""Reference cutoffs of coaxial lines far from the ordinary ones, computed
apart from the program with mpmath (python3-mpmath): thin gaps, where the
Bessel cross products cancel in double precision (here 80 digits carry them),
and lines at the ends of the range of a double. Each a and b is the double the
program reads, taken exactly. Cutoffs in Hz at c = 3e8, to 18 digits. Run it
to check or extend the figures in line_modes_extremes_test.cpp."""

from mpmath import mp, besselj, bessely, findroot, mpf, pi

mp.dps = 80
C = mpf(300000000)


def jp(n, x):
    return (besselj(n - 1, x) - besselj(n + 1, x)) / 2


def yp(n, x):
    return (bessely(n - 1, x) - bessely(n + 1, x)) / 2


def te(n, ratio):
    return lambda x: jp(n, x) * yp(n, ratio * x) - jp(n, ratio * x) * yp(n, x)


def tm(n, ratio):
    return lambda x: besselj(n, x) * bessely(n, ratio * x) - besselj(n, ratio * x) * bessely(n, x)


def root(f, guess):
    """The zero of f next to guess: a sign change bracketed within a
    hundredth of the guess, then refined."""
    lo, hi = guess * (1 - mpf('1e-2')), guess * (1 + mpf('1e-2'))
    return findroot(f, (lo, hi), solver='anderson')


def cutoff(x, a):
    return x / a * C / (2 * pi)


def show(a, b, modes):
    a, b = mpf(a), mpf(b)
    ratio = b / a
    print('a = %s, b = %s, (b - a)/a = %s' % (mp.nstr(a, 17), mp.nstr(b, 17), mp.nstr(ratio - 1, 5)))
    for name, kind, n, guess in modes:
        f = (te if kind == 'TE' else tm)(n, ratio)
        print('  %s %s' % (name, mp.nstr(cutoff(root(f, guess(a, b)), a), 18)))


def azimuthal(n):
    """TE_n1 of a thin gap: kc a near 2 n / (1 + b / a)."""
    return lambda a, b: 2 * n * a / (a + b)


def across(m):
    """The m-th mode across a thin gap: kc a near m pi a / (b - a)."""
    return lambda a, b: m * pi * a / (b - a)


thin = [('TE11', 'TE', 1, azimuthal(1)), ('TE21', 'TE', 2, azimuthal(2)), ('TE10,1', 'TE', 10, azimuthal(10)),
        ('TE20,1', 'TE', 20, azimuthal(20)), ('TM01', 'TM', 0, across(1)), ('TM11', 'TM', 1, across(1)),
        ('TE01', 'TE', 0, across(1)), ('TM02', 'TM', 0, across(2))]
for b in (1.000000001e-3, 1.0000000001e-3, 1.000000000000001e-3):
    show(1e-3, b, thin)

# Gaps of a few per cent and of the ends of the double range.
show(4.77e-300, 4.82e-300, [('TE11', 'TE', 1, azimuthal(1)), ('TE17,1', 'TE', 17, azimuthal(17)),
                            ('TE18,1', 'TE', 18, azimuthal(18))])
show(3e307, 6e307, [('TE11', 'TE', 1, lambda a, b: mpf('0.677336005136584')),
                    ('TE21', 'TE', 2, lambda a, b: mpf('1.3'))])
show(1e308, 1.7e308, [('TE11', 'TE', 1, lambda a, b: 2 * a / (a + b))])
