#!/usr/bin/env python3
"""Reference cutoffs of lines far from the ordinary ones, computed apart from
the program with mpmath (python3-mpmath): coaxial thin gaps, where the Bessel
cross products cancel in double precision (here 80 digits carry them), and
lines at the ends of the range of a double. Each a and b is the double the
program reads, taken exactly. Cutoffs in Hz at c = 3e8 and kc a, to 18
digits. Run it to check or extend the figures in line_modes_extremes_test.cpp."""

from mpmath import mp, besseljzero, besselj, bessely, findroot, mpf, pi

from coaxial_zeros import jp, yp, te, tm  # the cross products, as the other figures use them

mp.dps = 80
C = mpf(300000000)


def root(f, guess):
    """The zero of f next to guess: a sign change bracketed within a
    hundredth of the guess, then refined."""
    lo, hi = guess * (1 - mpf('1e-2')), guess * (1 + mpf('1e-2'))
    return findroot(f, (lo, hi), solver='illinois')


def cutoff(x, a):
    return x / a * C / (2 * pi)


def show(a, b, modes):
    a, b = mpf(a), mpf(b)
    ratio = b / a
    print('a = %s, b = %s, (b - a)/a = %s' % (mp.nstr(a, 17), mp.nstr(b, 17), mp.nstr(ratio - 1, 5)))
    for name, kind, n, guess in modes:
        f = (te if kind == 'TE' else tm)(n, ratio)
        x = root(f, guess(a, b))
        print('  %s %s Hz, kc a = %s' % (name, mp.nstr(cutoff(x, a), 18), mp.nstr(x, 20)))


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


def show_outer(a, b, modes):
    """Where b / a is huge: the same cross products in X = kc b, divided by
    Y'_n(a X / b) or Y_n(a X / b), which do not vanish at so small an
    argument, so that the values stay near 1."""
    a, b = mpf(a), mpf(b)
    rho = a / b
    print('a = %s, b = %s' % (mp.nstr(a, 17), mp.nstr(b, 17)))
    for name, kind, n, guess in modes:
        if kind == 'TE':
            f = lambda X: jp(n, X) - jp(n, rho * X) / yp(n, rho * X) * yp(n, X)
        else:
            f = lambda X: besselj(n, X) - besselj(n, rho * X) / bessely(n, rho * X) * bessely(n, X)
        X = root(f, mpf(guess))
        print('  %s %s Hz, kc a = %s' % (name, mp.nstr(X / b * C / (2 * pi), 18), mp.nstr(X * rho, 20)))


show_outer(1e-3, 1.3411003893893489e+305, [('TE11', 'TE', 1, '1.8411837813'), ('TM01', 'TM', 0, '2.4048255577')])
show_outer(1e-300, 1, [('TM01', 'TM', 0, '2.4048255577')])
print('circular guide of radius 7.35e-301 m: TM01', mp.nstr(besseljzero(0, 1) * C / (2 * pi * mpf(7.35e-301)), 18),
      "TE21", mp.nstr(besseljzero(2, 1, derivative=1) * C / (2 * pi * mpf(7.35e-301)), 18))
# b / a beyond the largest double.
show_outer(5e-324, 1, [('TM01', 'TM', 0, '2.4048255577'), ('TE11', 'TE', 1, '1.8411837813')])
