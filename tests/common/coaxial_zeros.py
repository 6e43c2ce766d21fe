#!/usr/bin/env python3
"""The reference zeros of the mode tests, computed apart from the program at
30 digits with mpmath (python3-mpmath): the Bessel cross products of the
coaxial line, the coaxial default line's modes and the Bessel zeros of order
10. Run it to check or extend the figures in bessel_zeros_test.cpp and
line_modes_test.cpp."""

from mpmath import mp, besselj, bessely, besseljzero, findroot, mpf, pi

mp.dps = 30


def jp(n, x):
    return (besselj(n - 1, x) - besselj(n + 1, x)) / 2


def yp(n, x):
    return (bessely(n - 1, x) - bessely(n + 1, x)) / 2


def te(n, ratio):
    return lambda x: jp(n, x) * yp(n, ratio * x) - jp(n, ratio * x) * yp(n, x)


def tm(n, ratio):
    return lambda x: besselj(n, x) * bessely(n, ratio * x) - besselj(n, ratio * x) * bessely(n, x)


def zeros(f, start, end, step):
    """Every sign change of f on a fine grid, refined."""
    found = []
    x, fx = start, f(start)
    while x < end:
        y = x + step
        fy = f(y)
        if fx * fy < 0:
            found.append(findroot(f, (x, y), solver='anderson'))
        x, fx = y, fy
    return found


def show(label, values):
    print(label, [mp.nstr(v, 15) for v in values])


if __name__ == '__main__':
    for ratio in (mpf('1.5'), mpf(2), mpf(3), mpf('4.4') / mpf('1.2'), mpf(5), mpf(10)):
        step = mpf('0.01') / (ratio - 1)
        end = 8 / (ratio - 1)
        print('b/a =', mp.nstr(ratio, 10))
        for n in (0, 1, 2):
            show('  TE%d' % n, zeros(te(n, ratio), step, end, step)[:2])
            show('  TM%d' % n, zeros(tm(n, ratio), step, end, step)[:2])

    print('coaxrect default line, a = 1.2 mm, b = 4.4 mm: cutoffs in Hz at c = 3e8')
    a, b, c = mpf('1.2e-3'), mpf('4.4e-3'), mpf(3e8)
    modes = []
    for n in range(0, 6):
        for kind, f in (('TE', te(n, b / a)), ('TM', tm(n, b / a))):
            for m, x in enumerate(zeros(f, mpf('0.003'), mpf('1.6'), mpf('0.003')), start=1):
                modes.append((x / a * c / (2 * pi), '%s%d%d' % (kind, n, m)))
    for f, name in sorted(modes):
        print(' ', name, mp.nstr(f, 15))

    show('J10 zeros', [besseljzero(10, s) for s in (1, 2)])
    show("J'10 zeros", [besseljzero(10, s, derivative=1) for s in (1, 2)])
