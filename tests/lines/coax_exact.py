#!/usr/bin/env python3
"""The reference figures of coax_exact_test.cpp, worked out apart from the
program with mpmath (python3-mpmath) at 40 digits.

The Bessel functions on the ray z = s e^{j pi/4} come from mpmath's besseli
and besselk of complex argument. The conductors' internal impedances come
from the other sign convention and the other functions: J and Y of
k = sqrt(-j omega mu0 sigma) (Ramo, Whinnery and Van Duzer, sec. 5.15;
Schelkunoff 1934), Z_inner = (k / 2 pi a sigma) J0(k a) / J1(k a) and
Z_outer = -(k / 2 pi b sigma) (J0(kb) Y1(kc) - Y0(kb) J1(kc)) /
(J1(kb) Y1(kc) - Y1(kb) J1(kc)), c = b + t; R, L, G, C, gamma and Zc from
them as the textbook lines them up. Run it to check or extend the figures."""

from mpmath import mp, mpf, pi, sqrt, log, exp, besseli, besselk, besselj, bessely, findroot

mp.dps = 40

c0 = mpf(299792458)
mu0 = mpf('1.25663706212e-6')
eps0 = 1 / (mu0 * c0 ** 2)
eta0 = mu0 * c0
np_to_db = 20 / log(10)
copper = mpf('5.8e7')
aluminium = mpf('3.5e7')


def kelvin(s):
    """e^{-z} I0, e^{-z} I1, e^{z} K0, e^{z} K1 and I0, I1 / (z/2), K0, z K1 at z = s e^{j pi/4}."""
    z = s * exp(1j * pi / 4)
    i0, i1, k0, k1 = besseli(0, z), besseli(1, z), besselk(0, z), besselk(1, z)
    return [exp(-z) * i0, exp(-z) * i1, exp(z) * k0, exp(z) * k1], [i0, i1 / (z / 2), k0, z * k1]


def k_of(f, sigma):
    return sqrt(-1j * 2 * pi * f * mu0 * sigma)


def z_inner(a, sigma, f):
    k = k_of(f, sigma)
    return k / (2 * pi * a * sigma) * besselj(0, k * a) / besselj(1, k * a)


def z_outer(b, t, sigma, f):
    """The same in I and K of q = sqrt(j omega mu0 sigma) (J0(-j x) = I0(x)),
    whose cross products cancel nothing: for the lines, whose walls are many
    skin depths from the axis."""
    q = sqrt(1j * 2 * pi * f * mu0 * sigma)
    c = b + t
    n = besseli(0, q * b) * besselk(1, q * c) + besselk(0, q * b) * besseli(1, q * c)
    d = besseli(1, q * c) * besselk(1, q * b) - besseli(1, q * b) * besselk(1, q * c)
    return q / (2 * pi * b * sigma) * n / d


def z_outer_jy(b, t, sigma, f):
    """J and Y grow as e^{|Im k| r}: the cross products cancel all but
    e^{-2 |Im k| b} of their terms, worked with that many digits more."""
    k = k_of(f, sigma)
    c = b + t
    with mp.workdps(mp.dps + int(2 * c * abs(k.imag) / log(10)) + 20):
        n = besselj(0, k * b) * bessely(1, k * c) - bessely(0, k * b) * besselj(1, k * c)
        d = besselj(1, k * b) * bessely(1, k * c) - bessely(1, k * b) * besselj(1, k * c)
        return -k / (2 * pi * b * sigma) * n / d


def line(a, b, t, f, er=1, tand=0, inner=copper, outer=copper):
    w = 2 * pi * f
    zi, zo = z_inner(a, inner, f), z_outer(b, t, outer, f)
    cap = 2 * pi * eps0 * er / log(b / a)
    series = zi + zo + 1j * w * mu0 / (2 * pi) * log(b / a)
    shunt = w * cap * tand + 1j * w * cap
    return {'R': series.real, 'L': series.imag / w, 'C': cap, 'G': (w * cap * tand),
            'gamma': sqrt(series * shunt), 'Zc': sqrt(series / shunt)}


def first_order_loss(a, b, f, er=1):
    rs = sqrt(pi * f * mu0 / copper)
    return rs * (1 / a + 1 / b) / (2 * eta0 / sqrt(er) * log(b / a))


def show(name, value):
    if isinstance(value, mp.mpc):
        print(f'{name}: {mp.nstr(value.real, 18)} {mp.nstr(value.imag, 18)}')
    else:
        print(f'{name}: {mp.nstr(value, 18)}')


mm = mpf('1e-3')
print('# Bessel functions on the ray: s, then the scaled four, then the four near the origin')
for s in ['1e-6', '0.5', '2', '2.5', '7', '13', '19.99', '20', '35', '1e3', '1e6']:
    scaled, near = kelvin(mpf(s))
    print(s, ' '.join(mp.nstr(v, 20) for v in scaled))
    if mpf(s) <= 2:
        print(s, 'near', ' '.join(mp.nstr(v, 20) for v in near))

print('# The conductors, a = 0.5 mm, b = 1.75 mm, t = 0.3 mm, copper')
for f in ['1e-3', '1e3', '3e4', '1e6', '1e7']:
    show(f'inner {f}', z_inner(mpf('0.5') * mm, copper, mpf(f)))
    show(f'outer {f}', z_outer_jy(mpf('1.75') * mm, mpf('0.3') * mm, copper, mpf(f)))
show('thin outer 1e3, t = 1 um', z_outer_jy(mpf('1.75') * mm, mpf('1e-6'), copper, mpf('1e3')))
show('thin outer 1e7, t = 1 um', z_outer_jy(mpf('1.75') * mm, mpf('1e-6'), copper, mpf('1e7')))
show('thick outer 1e5, t = 30 mm', z_outer_jy(mpf('1.75') * mm, 30 * mm, copper, mpf('1e5')))
show('thick outer 1e3, t = 1 m', z_outer_jy(mpf('1.75') * mm, mpf(1), copper, mpf('1e3')))

for f in ['1e3', '1e7']:
    b, t = mpf('1.75') * mm, mpf('0.3') * mm
    assert abs(z_outer(b, t, copper, mpf(f)) / z_outer_jy(b, t, copper, mpf(f)) - 1) < mpf('1e-30')

print('# The lines')
ten_ghz = line(mpf('1.2') * mm, mpf('4.4') * mm, 1 * mm, mpf('1e10'))
show('1.2/4.4 air 10 GHz dB/m', ten_ghz['gamma'].real * np_to_db)
show('first order', first_order_loss(mpf('1.2') * mm, mpf('4.4') * mm, mpf('1e10')) * np_to_db)
kilohertz = line(mpf('0.5') * mm, mpf('1.75') * mm, mpf('0.3') * mm, mpf('1e3'))
for key in ['R', 'L', 'C', 'gamma', 'Zc']:
    show(f'0.5/1.75/0.3 1 kHz {key}', kilohertz[key])
ptfe = line(mpf('0.5') * mm, mpf('1.75') * mm, mpf('0.3') * mm, mpf('1e5'), mpf('2.1'), mpf('1e-3'),
            copper, aluminium)
for key in ['R', 'L', 'G', 'C', 'gamma', 'Zc']:
    show(f'ptfe copper/aluminium 100 kHz {key}', ptfe[key])


def loss_excess(f):
    exact = line(mpf('0.5') * mm, mpf('1.75') * mm, mpf('0.3') * mm, f)['gamma'].real
    return exact / first_order_loss(mpf('0.5') * mm, mpf('1.75') * mm, f) - 1


show('first-order loss 0.1 % off at (Hz)', findroot(lambda f: loss_excess(f) - mpf('1e-3'), mpf('1.8e8')))
for f in ['1e8', '1e10']:
    show(f'loss excess at {f}', loss_excess(mpf(f)))
