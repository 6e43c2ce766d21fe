#!/usr/bin/env python3
"""The reference figures of the skin depth, Rs, group velocity and delay and
electrical length in line_results_test.cpp, worked out apart from the program
at 30 digits with mpmath from their definitions: delta_s = 1 / sqrt(pi f mu0
sigma), Rs = sqrt(pi f mu0 / sigma) (Pozar, Microwave Engineering, 4th ed.,
sec. 1.7); beta = sqrt(k^2 - kc^2), v_g = c / sqrt(eps_r) * beta / k, the
group delay 1 / v_g, the electrical length beta L in degrees and L / lambda_g
= beta L / (2 pi) (sec. 3.1). Run it to check or extend them."""

from mpmath import mp, mpf, sqrt, pi

mp.dps = 30

c = mpf(299792458)
mu0 = mpf('1.25663706212e-6')


def line(f, eps, sigma, length, fc=0):
    k = 2 * pi * f * sqrt(eps) / c
    kc = 2 * pi * fc * sqrt(eps) / c
    beta = sqrt(k**2 - kc**2)
    vg = c / sqrt(eps) * beta / k
    return dict(skin_um=1 / sqrt(pi * f * mu0 * sigma) * 10**6,
                rs=sqrt(pi * f * mu0 / sigma),
                vg=vg, delay_ns_per_m=10**9 / vg, delay_ns=10**9 * length / vg,
                degrees=beta * length * 180 / pi, wavelengths=beta * length / (2 * pi))


cases = {
    # coax 1.2/4.4 mm of PTFE (eps_r 2.08) in copper (5.8e7 S/m), 10 GHz over 250 mm
    'coax PTFE copper 10 GHz 0.25 m': line(mpf(10)**10, mpf('2.08'), mpf('5.8e7'), mpf('0.25')),
    # WR-90 (a = 22.86 mm) of air in silver (6.173e7 S/m), 9 GHz over 1 m: TE10 from c / (2 a)
    'WR-90 air silver 9 GHz 1 m': line(9 * mpf(10)**9, 1, mpf('6.173e7'), 1, fc=c / (2 * mpf('0.02286'))),
}

for name, figures in cases.items():
    print(name)
    for key, value in figures.items():
        print(f'  {key} = {mp.nstr(value, 17)}')
