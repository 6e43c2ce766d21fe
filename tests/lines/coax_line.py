#!/usr/bin/env python3
"""The reference figures of coax_line_test.cpp, worked out apart from the
program at 30 digits with mpmath (python3-mpmath). The conductor loss comes
from the perturbation integrals of the TEM fields (H_phi = I / (2 pi rho),
E_rho = eta H_phi): the power lost in the walls P_l = (Rs / 2) (the integral
of |H_phi|^2 round each conductor) over twice the power carried
P = (1/2) (the integral of E_rho H_phi over the cross-section), by numerical
quadrature, not from the closed form. The higher-mode cutoffs are the zeros
of the Bessel cross products of tests/common/coaxial_zeros.py, scaled with
the exact c and the filling. Run it to check or extend the figures."""

import os
import sys

from mpmath import mp, mpf, pi, sqrt, log, exp, quad, findroot, atan

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'common'))
from coaxial_zeros import te, tm, zeros  # noqa: E402

mp.dps = 30

c = mpf(299792458)
mu0 = mpf('1.25663706212e-6')
eta0 = mu0 * c
np_to_db = 20 / log(10)


def surface_resistance(f, sigma):
    return sqrt(2 * pi * f * mu0 / (2 * sigma))


def roughness(delta_rms, f, sigma):
    skin = 1 / sqrt(pi * f * mu0 * sigma)
    return 1 + 2 / pi * atan(mpf('1.4') * (delta_rms / skin) ** 2)


def impedance(a, b, eps):
    return eta0 / sqrt(eps) / (2 * pi) * log(b / a)


def conductor_loss(a, b, eps, f, sigma):
    """Np/m, by the perturbation integrals, for a current of 1 A."""
    eta = eta0 / sqrt(eps)
    h = lambda rho: 1 / (2 * pi * rho)
    carried = quad(lambda rho, phi: eta * h(rho) ** 2 * rho, [a, b], [0, 2 * pi]) / 2
    rs = surface_resistance(f, sigma)
    lost = rs / 2 * (quad(lambda phi: h(a) ** 2 * a, [0, 2 * pi]) + quad(lambda phi: h(b) ** 2 * b, [0, 2 * pi]))
    return lost / (2 * carried)


def peak_power(a, b, eps, field):
    """W: the power a line carries whose field at the inner conductor, the
    strongest, peaks at `field`: V0 = field a ln(b/a), P = V0^2 / (2 Z0)."""
    v0 = field * a * log(b / a)
    return v0 ** 2 / (2 * impedance(a, b, eps))


def cutoffs(a, b, eps, count):
    found = []
    for n in range(0, 6):
        for kind, f in (('TE', te(n, b / a)), ('TM', tm(n, b / a))):
            for m, x in enumerate(zeros(f, mpf('0.003'), mpf('1.6'), mpf('0.003')), start=1):
                found.append((x / a * c / (2 * pi * sqrt(eps)), '%s%d%d' % (kind, n, m)))
    return sorted(found)[:count]


def show(title, value):
    print('   ', title, mp.nstr(value, 18))


if __name__ == '__main__':
    a, b = mpf('1.2e-3'), mpf('4.4e-3')
    sigma = mpf('5.8e7')
    print('coax 1.2 / 4.4 mm, air, copper 5.8e7 S/m')
    show('Z0', impedance(a, b, 1))
    for f in (mpf(10e9), mpf(30e9)):
        loss = conductor_loss(a, b, 1, f, sigma)
        show('alpha_c Np/m at %s Hz' % mp.nstr(f, 3), loss)
        show('alpha_c dB/m at %s Hz' % mp.nstr(f, 3), loss * np_to_db)
    rough = conductor_loss(a, b, 1, mpf(10e9), sigma) * roughness(mpf('1e-6'), mpf(10e9), sigma)
    show('alpha_c dB/m at 10 GHz, RMS roughness 1 um', rough * np_to_db)
    show('peak power W at 3e6 V/m', peak_power(a, b, 1, mpf(3e6)))
    for f, name in cutoffs(a, b, 1, 6):
        show(name + ' Hz', f)
    print('same line, eps_r 2.1, tan delta 1e-3, 10 GHz')
    eps = mpf('2.1')
    show('Z0', impedance(a, b, eps))
    show('alpha_d dB/m', 2 * pi * mpf(10e9) * sqrt(eps) / c * mpf('1e-3') / 2 * np_to_db)
    show('alpha_c dB/m', conductor_loss(a, b, eps, mpf(10e9), sigma) * np_to_db)
    show('TE11 Hz', cutoffs(a, b, eps, 1)[0][0])

    print('synthesis, 50 ohm, b = 3.5 mm')
    for eps in (1, mpf('2.1')):
        show('a (eps_r %s)' % mp.nstr(eps, 3), mpf('3.5e-3') * exp(-2 * pi * 50 * sqrt(eps) / eta0))
    show('b from a = 1 mm, 75 ohm, eps_r 2.25', mpf('1e-3') * exp(2 * pi * 75 * sqrt(mpf('2.25')) / eta0))

    least = findroot(lambda x: log(x) - 1 - 1 / x, 3.6)
    print('least conductor loss, b fixed: b/a')
    show('ratio', least)
    show('Z0 in air', eta0 / (2 * pi) * log(least))
    print('most power, b fixed: b/a = e^(1/2)')
    show('ratio', exp(mpf(1) / 2))
    show('Z0 in air', eta0 / (2 * pi) / 2)

    print('Z0 of lines at the ends of a double (each radius the double the program reads)')
    thin = float.fromhex('0x1.0624dd2f1a9fdp-10')  # the double after 1e-3
    show('a = 1e-3, b one step above', impedance(mpf(1e-3), mpf(thin), 1))
    show('a = 1e-300, b = 1e300', impedance(mpf(1e-300), mpf(1e300), 1))
