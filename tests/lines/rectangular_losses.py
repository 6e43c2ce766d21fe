#!/usr/bin/env python3
"""The reference figures of rectangular_guide_test.cpp, computed apart from
the program at 30 digits with mpmath (python3-mpmath): each mode's fields
written out from its potential (Hz of TE, Ez of TM), the power they carry
P = (1/2) Re of the integral of E x H* . z over the cross-section, the power
the walls take per unit length P_l = (Rs/2) times the integral of |H_tan|^2
(H_z and the transverse H along each of the four walls), both by numerical
quadrature, and alpha_c = P_l / (2 P). Run it to check or extend the
figures."""

from mpmath import mp, mpf, pi, sqrt, sin, cos, quad, log10, e

mp.dps = 30

C = mpf(299792458)
MU0 = mpf('1.25663706212e-6')
EPS0 = 1 / (MU0 * C**2)
ETA0 = MU0 * C
COPPER = mpf('5.8e7')
WR90 = (mpf('22.86e-3'), mpf('10.16e-3'))
NEPER_DB = 20 * log10(e)


def surface_resistance(f, sigma):
    return sqrt(pi * f * MU0 / sigma)


def splits(length, half_waves):
    """The ends and the zeros of the mode's sines and cosines along a wall."""
    pieces = max(2 * half_waves, 1)
    return [length * i / pieces for i in range(pieces + 1)]


def fields(kind, m, n, a, b, eps_r, f):
    """E and H (x, y, z components) of the mode at (x, y), Pozar's forms."""
    kx, ky = m * pi / a, n * pi / b
    kc2 = kx**2 + ky**2
    w = 2 * pi * f
    k2 = w**2 * MU0 * EPS0 * eps_r
    beta = sqrt(k2 - kc2)
    j = mp.mpc(0, 1)
    eps = EPS0 * eps_r

    def te(x, y):
        cx, sx, cy, sy = cos(kx * x), sin(kx * x), cos(ky * y), sin(ky * y)
        e_ = (j * w * MU0 / kc2 * ky * cx * sy, -j * w * MU0 / kc2 * kx * sx * cy, 0)
        h_ = (j * beta / kc2 * kx * sx * cy, j * beta / kc2 * ky * cx * sy, cx * cy)
        return e_, h_

    def tm(x, y):
        cx, sx, cy, sy = cos(kx * x), sin(kx * x), cos(ky * y), sin(ky * y)
        e_ = (-j * beta / kc2 * kx * cx * sy, -j * beta / kc2 * ky * sx * cy, sx * sy)
        h_ = (j * w * eps / kc2 * ky * sx * cy, -j * w * eps / kc2 * kx * cx * sy, 0)
        return e_, h_

    return te if kind == 'TE' else tm


def carried_power(field, m, n, a, b):
    def flux(x, y):
        e_, h_ = field(x, y)
        return (e_[0] * mp.conj(h_[1]) - e_[1] * mp.conj(h_[0])).real / 2
    return quad(flux, splits(a, m), splits(b, n))


def wall_loss(field, m, n, a, b, rs):
    """Per unit length: |Hy|^2 + |Hz|^2 on x = 0 and a, |Hx|^2 + |Hz|^2 on y = 0 and b."""
    def side(x):
        return quad(lambda y: abs(field(x, y)[1][1])**2 + abs(field(x, y)[1][2])**2, splits(b, n))

    def broad(y):
        return quad(lambda x: abs(field(x, y)[1][0])**2 + abs(field(x, y)[1][2])**2, splits(a, m))

    return rs / 2 * (side(0) + side(a) + broad(0) + broad(b))


def attenuation(kind, m, n, a, b, eps_r, f, sigma=COPPER):
    field = fields(kind, m, n, a, b, eps_r, f)
    rs = surface_resistance(f, sigma)
    return wall_loss(field, m, n, a, b, rs) / (2 * carried_power(field, m, n, a, b))


def cutoff(m, n, a, b, eps_r):
    return C / (2 * sqrt(eps_r)) * sqrt((m / a)**2 + (n / b)**2)


def te10_breakdown_power(a, b, eps_r, f, field_bd):
    """The power TE10 carries with its largest field, at x = a/2, at field_bd."""
    field = fields('TE', 1, 0, a, b, eps_r, f)
    peak = abs(field(a / 2, b / 2)[0][1])
    return carried_power(field, 1, 0, a, b) * (field_bd / peak)**2


# (kind, m, n, eps_r, f) in WR-90, copper.
CASES = [
    ('TE', 1, 0, 1, mpf('10e9')),
    ('TE', 1, 0, 1, mpf('15e9')),
    ('TE', 2, 0, 1, mpf('20e9')),
    ('TE', 3, 0, 1, mpf('20e9')),
    ('TE', 0, 1, 1, mpf('20e9')),
    ('TE', 0, 2, 1, mpf('32e9')),
    ('TE', 1, 1, 1, mpf('20e9')),
    ('TM', 1, 1, 1, mpf('20e9')),
    ('TE', 2, 1, 1, mpf('20e9')),
    ('TM', 2, 1, 1, mpf('20e9')),
    ('TE', 1, 2, 1, mpf('32e9')),
    ('TE', 1, 0, mpf('2.1'), mpf('10e9')),
    ('TE', 2, 0, mpf('2.1'), mpf('12e9')),
    ('TE', 0, 1, mpf('2.1'), mpf('12e9')),
    ('TE', 1, 1, mpf('2.1'), mpf('12e9')),
    ('TM', 1, 1, mpf('2.1'), mpf('12e9')),
    ('TE', 2, 1, mpf('2.1'), mpf('15e9')),
    ('TM', 2, 1, mpf('2.1'), mpf('15e9')),
]


def te10_figures():
    a, b = WR90
    f = mpf('10e9')
    fc = cutoff(1, 0, a, b, 1)
    k = 2 * pi * f / C
    beta = sqrt(k**2 - (pi / a)**2)
    z_te = ETA0 * k / beta
    print('WR-90 TE10 at 10 GHz: fc', mp.nstr(fc, 20), 'lambda_g', mp.nstr(2 * pi / beta, 20),
          'beta', mp.nstr(beta, 20), 'Z_TE', mp.nstr(z_te, 20))
    # The handbook figures to the digits they are quoted with.
    assert abs(fc / mpf('6.55714e9') - 1) < 5e-6
    assert abs(2 * pi / beta / mpf('39.7071e-3') - 1) < 5e-6
    assert abs(beta / mpf('158.238') - 1) < 5e-6
    assert abs(z_te / mpf('498.974') - 1) < 5e-6
    for eps_r in (1, mpf('2.1')):
        print('breakdown power at 3e6 V/m, eps_r', eps_r,
              mp.nstr(te10_breakdown_power(a, b, eps_r, f, mpf('3e6')), 20))


if __name__ == '__main__':
    te10_figures()
    a, b = WR90
    for kind, m, n, eps_r, f in CASES:
        alpha = attenuation(kind, m, n, a, b, eps_r, f)
        print(f'{kind}{m}{n} eps_r {mp.nstr(eps_r, 3)} f {mp.nstr(f / 1e9, 4)} GHz: fc',
              mp.nstr(cutoff(m, n, a, b, eps_r), 20), 'alpha', mp.nstr(alpha, 20), 'Np/m',
              mp.nstr(alpha * NEPER_DB, 12), 'dB/m')
