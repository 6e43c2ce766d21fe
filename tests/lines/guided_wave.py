#!/usr/bin/env python3
"""The reference figures of guided_wave_test.cpp, worked out apart from the
program at 30 digits with mpmath from the relations of any guided mode
(Pozar, Microwave Engineering, 4th ed., sec. 3.1): k, beta = sqrt(k^2 - kc^2),
the velocities, the wave impedances, the dielectric's loss and the evanescent
attenuation. Run it to check or extend them."""

from mpmath import mp, mpf, sqrt, pi, exp, log, fmod

mp.dps = 30

c = mpf(299792458)
mu0 = mpf('1.25663706212e-6')
eta0 = mu0 * c
np_to_db = 20 / log(10)


def mode(kind, fc, f, eps, tand, alpha_c):
    k = 2 * pi * f * sqrt(eps) / c
    kc = 2 * pi * fc * sqrt(eps) / c
    eta = eta0 / sqrt(eps)
    if f <= fc:
        alpha = sqrt(kc**2 - k**2)
        return dict(k=k, evanescent=alpha, db=alpha * np_to_db)
    beta = sqrt(k**2 - kc**2) if kind != 'TEM' else k
    alpha_d = k**2 * tand / (2 * beta)
    z = {'TE': eta * k / beta, 'TM': eta * beta / k, 'TEM': eta}[kind]
    alpha = alpha_d + alpha_c
    return dict(k=k, beta=beta, wavelength=2 * pi / beta, vp=2 * pi * f / beta,
                vg=c / sqrt(eps) * beta / k, z=z, alpha_d=alpha_d,
                alpha=alpha, db=alpha * np_to_db)


def section(m, length):
    return dict(loss_db=m['db'] * length, K=exp(-m['alpha'] * length),
                phase=fmod(m['beta'] * length, 2 * pi))


def show(title, values):
    print(title)
    for key, value in values.items():
        print('   ', key, mp.nstr(value, 18))


if __name__ == '__main__':
    wr90 = c / (2 * mpf('22.86e-3'))
    show('WR-90 TE10, air, 10 GHz (fc %s)' % mp.nstr(wr90, 18), mode('TE', wr90, mpf(10e9), 1, 0, 0))
    show('same cutoff, TM', mode('TM', wr90, mpf(10e9), 1, 0, 0))
    filled = mode('TE', mpf(5e9), mpf(10e9), mpf('2.54'), mpf('0.00048'), mpf('0.01'))
    show('TE, fc 5 GHz, eps 2.54, tan 4.8e-4, alpha_c 0.01 Np/m, 10 GHz', filled)
    show('  a 0.3 m section', section(filled, mpf('0.3')))
    show('below cutoff: fc 10 GHz, 8 GHz, eps 2.1', mode('TE', mpf(10e9), mpf(8e9), mpf('2.1'), mpf('1e-3'), 0))
    show('TEM, eps 2.1, tan 1e-3, 10 GHz', mode('TEM', 0, mpf(10e9), mpf('2.1'), mpf('1e-3'), 0))
