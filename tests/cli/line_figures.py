#!/usr/bin/env python3
"""Figures for line_command_test.cpp, worked out apart from the program.

TE10 of a rectangular guide filled with eps_r (Pozar, Microwave Engineering,
4th ed., section 3.3): cutoff c / (2 a sqrt(eps_r)); conductor loss
Rs (2 b pi^2 + a^3 k^2) / (a^3 b beta k eta); the power carried with peak
field E0, a b E0^2 beta / (4 omega mu0) = a b E0^2 / (4 Z_TE). Surface
resistance sqrt(omega mu0 / (2 sigma)); Hammerstad and Jensen's roughness
factor 1 + (2/pi) atan(1.4 (Delta/delta)^2).
"""
from mpmath import mp, mpf, sqrt, pi, atan, log10, e

mp.dps = 30
c = mpf(299792458)
mu0 = mpf('1.25663706212e-6')
eps0 = 1 / (mu0 * c**2)


def te10(a, b, eps_r, sigma, f, e0, roughness=0):
    w = 2 * pi * f
    k = w * sqrt(mu0 * eps0 * eps_r)
    eta = sqrt(mu0 / (eps0 * eps_r))
    fc = c / (2 * a * sqrt(eps_r))
    beta = sqrt(k**2 - (pi / a)**2)
    rs = sqrt(w * mu0 / (2 * sigma))
    delta = sqrt(2 / (w * mu0 * sigma))
    rough = 1 + 2 / pi * atan(mpf('1.4') * (roughness / delta)**2)
    alpha = rs * (2 * b * pi**2 + a**3 * k**2) / (a**3 * b * beta * k * eta) * rough
    power = a * b * e0**2 * beta / (4 * w * mu0)
    return fc, alpha * 20 * log10(e), power


for name, args in [
    ("WR-90 copper 10 GHz", (mpf('22.86e-3'), mpf('10.16e-3'), 1, mpf('5.8e7'), mpf('10e9'), mpf('3e6'))),
    ("WR-90 copper 10 GHz, 1 um rough", (mpf('22.86e-3'), mpf('10.16e-3'), 1, mpf('5.8e7'), mpf('10e9'), mpf('3e6'),
                                         mpf('1e-6'))),
    ("WR-90 PTFE 2.1 brass 8 GHz", (mpf('22.86e-3'), mpf('10.16e-3'), mpf('2.1'), mpf('2.56e7'), mpf('8e9'),
                                    mpf('3e6'))),
]:
    fc, loss, power = te10(*args)
    print(f"{name}: fc {mp.nstr(fc, 12)} Hz, loss {mp.nstr(loss, 12)} dB/m, power {mp.nstr(power, 12)} W")

# The modes of WR-90 by cutoff, c/2 sqrt((m/a)^2 + (n/b)^2), to see which propagate at 20 GHz.
a, b = mpf('22.86e-3'), mpf('10.16e-3')
modes = sorted((c / 2 * sqrt((m / a)**2 + (n / b)**2), m, n) for m in range(5) for n in range(4) if m or n)
print([(m, n, mp.nstr(fc / 1e9, 8)) for fc, m, n in modes[:8]])
