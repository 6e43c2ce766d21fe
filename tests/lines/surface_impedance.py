"""Figures of walls as surface impedances and of the phase their reactance
shifts, worked out apart from the code in mpmath at 40 digits, for
surface_impedance_test.cpp. Each layer is transformed as a line of its own
from the base outwards (Pozar, Microwave Engineering, 4th ed., sec. 2.7),
eta = (1 + j) / (sigma delta), gamma = (1 + j) / delta, delta with mu_r; the
phase shift of a mode is Im of Zs times its wall integral per ohm, and the
group delay d(beta + shift)/d omega is mpmath's own derivative."""
from mpmath import mp, mpf, mpc, sqrt, pi, tanh, exp, log, diff

mp.dps = 40
mu0 = mpf('1.25663706212e-6')
c = mpf(299792458)
eta0 = mu0 * c
np_to_db = 20 / log(10)


def bulk(f, sigma, mur=1):
    delta = sqrt(2 / (2 * pi * f * mu0 * mur * sigma))
    return mpc(1, 1) / (sigma * delta), delta


def plated(f, layers, base):
    """layers (sigma, mu_r, thickness) from the surface inwards over base (sigma, mu_r)."""
    z = bulk(f, *base)[0]
    for sigma, mur, t in reversed(layers):
        eta, delta = bulk(f, sigma, mur)
        th = tanh(mpc(1, 1) / delta * t)
        z = eta * (z + eta * th) / (eta + z * th)
    return z


def show(name, value):
    if isinstance(value, mpc):
        print(f'{name}: {mp.nstr(value.real, 20)} + j {mp.nstr(value.imag, 20)}')
    else:
        print(f'{name}: {mp.nstr(value, 20)}')


f10 = mpf(10) ** 10
copper, silver, nickel, brass = mpf('5.8e7'), mpf('6.173e7'), mpf('1.449e7'), mpf('2.564e7')
show('copper 10 GHz', bulk(f10, copper)[0])
stack = [(silver, 1, mpf('3e-6')), (nickel, 100, mpf('5e-6'))]
show('3 um Ag / 5 um Ni (mu_r 100) / brass, 10 GHz', plated(f10, stack, (brass, 1)))
show('the same with silver 6.17e7', plated(f10, [(mpf('6.17e7'), 1, mpf('3e-6'))] + stack[1:], (brass, 1)))
show('1 um Ag / 5 um Ni / brass, 10 GHz', plated(f10, [(silver, 1, mpf('1e-6'))] + stack[1:], (brass, 1)))
show('0.5 um Au / 2 um Ni / copper, 10 GHz',
     plated(f10, [(mpf('4.098e7'), 1, mpf('0.5e-6')), (nickel, 100, mpf('2e-6'))], (copper, 1)))
show('bulk silver 10 GHz', bulk(f10, silver)[0])
show('bulk nickel mu_r 100, 10 GHz', bulk(f10, nickel, 100)[0])

# Copper at 100 degrees C: rho = rho_20 (1 + 0.00393 (100 - 20)).
show('copper at 373.15 K, 10 GHz', bulk(f10, copper / (1 + mpf('0.00393') * 80))[0])

# Roughness factors at 10 GHz on copper, delta its skin depth there.
delta_cu = bulk(f10, copper)[1]
show('Hammerstad-Jensen, 1 um', 1 + 2 / pi * mp.atan(mpf('1.4') * (mpf('1e-6') / delta_cu) ** 2))
show('Groiss, 1 um', 1 + exp(-(delta_cu / (2 * mpf('1e-6'))) ** mpf('1.6')))
a, n, area = mpf('0.5e-6'), 10, mpf('1e-10')
show('Huray a 0.5 um, 10 per 100 um^2', 1 + mpf(3) / 2 * (n * 4 * pi * a ** 2 / area) / (1 + delta_cu / a + delta_cu ** 2 / (2 * a ** 2)))

# WR-90 TE10, Pozar 4th ed. eq. 3.96, and the phase its wall shifts.
wa, wb = mpf('22.86e-3'), mpf('10.16e-3')


def te10_per_ohm(f):
    k = 2 * pi * f / c
    beta = sqrt(k ** 2 - (pi / wa) ** 2)
    return (2 * wb * pi ** 2 + wa ** 3 * k ** 2) / (wa ** 3 * wb * beta * k * eta0), beta


def te10(f, z):
    g, beta = te10_per_ohm(f)
    return g * z(f).real, g * z(f).imag, beta


smooth = lambda f: bulk(f, copper)[0]
alpha, shift, beta = te10(f10, smooth)
show('WR-90 TE10 smooth copper, dB/m', alpha * np_to_db)
show('WR-90 TE10 smooth copper, shift rad/m', shift)
delay = diff(lambda w: (lambda r: r[1] + r[2])(te10(w / (2 * pi), smooth)), 2 * pi * f10)
show('WR-90 TE10 smooth copper, group delay s/m', delay)
show('WR-90 TE10 smooth copper, lossless group delay s/m', diff(lambda w: te10_per_ohm(w / (2 * pi))[1], 2 * pi * f10))
plating = lambda f: plated(f, stack, (brass, 1))
alpha, shift, beta = te10(f10, plating)
show('WR-90 TE10 plated, dB/m', alpha * np_to_db)
show('WR-90 TE10 plated, shift rad/m', shift)
show('WR-90 TE10 plated, group delay s/m',
     diff(lambda w: (lambda r: r[1] + r[2])(te10(w / (2 * pi), plating)), 2 * pi * f10))

# Coax a = 1.2 mm, b = 4.4 mm, air, smooth copper, 10 GHz: shift = alpha_c,
# group delay 1 / c + d shift / d omega.
ca, cb = mpf('1.2e-3'), mpf('4.4e-3')
coax_per_ohm = (1 / ca + 1 / cb) / (2 * eta0 * log(cb / ca))
show('coax shift rad/m', coax_per_ohm * smooth(f10).imag)
show('coax group delay s/m', diff(lambda w: w / c + coax_per_ohm * smooth(w / (2 * pi)).imag, 2 * pi * f10))
