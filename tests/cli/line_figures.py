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


# Coaxial line, TEM (Pozar, Microwave Engineering, 4th ed., section 2.7 and
# example 2.7 for the losses): Z0 = eta ln(b/a) / (2 pi); the walls' loss
# Rs (1/a + 1/b) / (2 eta ln(b/a)); the filling's k tan(delta) / 2; the peak
# power with the inner conductor's field E0, pi a^2 E0^2 ln(b/a) / eta. The
# higher modes' cutoffs are the roots x = kc a of the Bessel cross products
# (Marcuvitz, Waveguide Handbook, section 2.4), found here with mpmath's
# findroot from a scan of sign changes.
from mpmath import besselj, bessely, findroot, log, exp, quad, diff, cos


def coax(a, b, eps_r, tand, sigma, f, e0):
    w = 2 * pi * f
    eta = sqrt(mu0 / (eps0 * eps_r))
    k = w * sqrt(mu0 * eps0 * eps_r)
    rs = sqrt(w * mu0 / (2 * sigma))
    z0 = eta * log(b / a) / (2 * pi)
    db = 20 * log10(e)
    return {"z0": z0, "conductor": rs * (1 / a + 1 / b) / (2 * eta * log(b / a)) * db,
            "dielectric": k * tand / 2 * db, "power": pi * a**2 * e0**2 * log(b / a) / eta}


def cross_product_roots(n, ratio, te, upto):
    if te:
        g = lambda x: diff(lambda t: besselj(n, t), x) * diff(lambda t: bessely(n, t), ratio * x) - \
            diff(lambda t: besselj(n, t), ratio * x) * diff(lambda t: bessely(n, t), x)
    else:
        g = lambda x: besselj(n, x) * bessely(n, ratio * x) - besselj(n, ratio * x) * bessely(n, x)
    roots, step, x = [], mpf('0.01'), mpf('0.01')
    while x < upto:
        if g(x) * g(x + step) < 0:
            roots.append(findroot(g, (x, x + step), solver='anderson'))
        x += step
    return roots


a, b = mpf('1.2e-3'), mpf('4.4e-3')
print("coax 1.2/4.4 mm air copper 10 GHz:", {k: mp.nstr(v, 12) for k, v in
                                             coax(a, b, 1, 0, mpf('5.8e7'), mpf('10e9'), mpf('3e6')).items()})
print("coax 1.2/4.4 mm eps_r 2.1 tan d 1e-3 10 GHz:", {k: mp.nstr(v, 12) for k, v in
                                                     coax(a, b, mpf('2.1'), mpf('1e-3'), mpf('5.8e7'), mpf('10e9'),
                                                          mpf('3e6')).items()})
for name, n, te in [("TE11", 1, True), ("TE21", 2, True), ("TE31", 3, True), ("TM01", 0, False)]:
    x = cross_product_roots(n, b / a, te, 1.2)[0]
    print(f"coax {name} cutoff {mp.nstr(x * c / (2 * pi * a) / 1e9, 12)} GHz")

# Synthesis: a = b exp(-2 pi Z0 / eta).
for eps_r in (1, mpf('2.1')):
    eta = sqrt(mu0 / (eps0 * eps_r))
    print(f"50 ohm, b 3.5 mm, eps_r {eps_r}: a {mp.nstr(mpf('3.5e-3') * exp(-2 * pi * 50 / eta) * 1e3, 12)} mm")

# Circular guide (Pozar, 4th ed., section 3.4; Marcuvitz for TE_nm beyond
# TE11): cutoff p c / (2 pi r sqrt(eps_r)); the walls' loss of TE_nm,
# Rs / (r k eta beta) (kc^2 + k^2 n^2 / (p'^2 - n^2)), of TM_nm, Rs k / (r eta
# beta); the filling's k^2 tan(delta) / (2 beta). TE11's power with the field
# E0 at the centre: (1 / (2 Z_TE)) times the integral of |E_t|^2 over the
# cross-section, by quadrature.
from mpmath import besseljzero


def circ_mode(te, n, m, r, eps_r, tand, sigma, f):
    # mpmath counts J0''s zero at 0, which no TE_0m has.
    p = besseljzero(n, m + 1, derivative=1) if te and n == 0 else besseljzero(n, m, derivative=1 if te else 0)
    w = 2 * pi * f
    k = w * sqrt(mu0 * eps0 * eps_r)
    eta = sqrt(mu0 / (eps0 * eps_r))
    kc = p / r
    beta = sqrt(k**2 - kc**2)
    rs = sqrt(w * mu0 / (2 * sigma))
    walls = rs / (r * k * eta * beta) * (kc**2 + k**2 * n**2 / (p**2 - n**2)) if te else rs * k / (r * eta * beta)
    db = 20 * log10(e)
    return {"cutoff": kc * c / (2 * pi * sqrt(eps_r)), "conductor": walls * db,
            "dielectric": k**2 * tand / (2 * beta) * db}


def te11_power(r, eps_r, f, e0):
    p = besseljzero(1, 1, derivative=1)
    kc = p / r
    k = 2 * pi * f * sqrt(mu0 * eps0 * eps_r)
    z_te = sqrt(mu0 / (eps0 * eps_r)) * k / sqrt(k**2 - kc**2)
    j1 = lambda x: besselj(1, x)
    field = lambda rho: ((j1(kc * rho) / (kc * rho))**2 + diff(j1, kc * rho)**2) * rho
    return 4 * e0**2 * pi * quad(field, [0, r]) / (2 * z_te)


r = mpf('10e-3')
for name, te, n, m in [("TE11", True, 1, 1), ("TM01", False, 0, 1), ("TE01", True, 0, 1), ("TM11", False, 1, 1)]:
    print(f"circ 10 mm air copper 30 GHz {name}:",
          {k: mp.nstr(v, 12) for k, v in circ_mode(te, n, m, r, 1, 0, mpf('5.8e7'), mpf('30e9')).items()})
print("circ 10 mm eps_r 2.1 tan d 1e-3 copper 20 GHz TE11:",
      {k: mp.nstr(v, 12) for k, v in circ_mode(True, 1, 1, r, mpf('2.1'), mpf('1e-3'), mpf('5.8e7'),
                                               mpf('20e9')).items()})
print("circ 10 mm air TE11 power at 30 GHz, 3 MV/m:", mp.nstr(te11_power(r, 1, mpf('30e9'), mpf('3e6')), 12), "W")

# The radii that carry 9 to 10 GHz in TE11 alone: 9 GHz >= 1.1 fc(TE11) and
# 10 GHz <= 0.95 fc(TM01).
p11, p01 = besseljzero(1, 1, derivative=1), besseljzero(0, 1)
print("radii for 9-10 GHz:", mp.nstr(mpf('1.1') * p11 * c / (2 * pi * 9e9), 12), "to",
      mp.nstr(mpf('0.95') * p01 * c / (2 * pi * 10e9), 12), "m")


# Sweeps: a row a frequency of the fundamental. beta = sqrt(k^2 - kc^2) and
# below cutoff the evanescent sqrt(kc^2 - k^2); the guide wavelength 2 pi /
# beta; TE's wave impedance eta k / beta (Pozar, 4th ed., section 3.1); the
# filling's loss k^2 tan(delta) / (2 beta); K = exp(-alpha L) and the phase
# beta L reduced to [0, 2 pi). The walls' loss of each line as above.
from mpmath import fmod

db = 20 * log10(e)


def sweep_point(fc, eps_r, tand, f, walls_db, length, impedance=None):
    k = 2 * pi * f * sqrt(mu0 * eps0 * eps_r)
    kc = 2 * pi * fc * sqrt(mu0 * eps0 * eps_r)
    if f <= fc:
        return {"evanescent": sqrt(kc**2 - k**2) * db}
    beta = sqrt(k**2 - kc**2)
    eta = sqrt(mu0 / (eps0 * eps_r))
    dielectric = k**2 * tand / (2 * beta) * db
    loss = walls_db + dielectric
    return {"beta": beta, "wavelength": 2 * pi / beta, "impedance": impedance or eta * k / beta,
            "conductor": walls_db, "dielectric": dielectric, "over length": loss * length,
            "K": exp(-loss / db * length), "phase": fmod(beta * length, 2 * pi)}


def show(name, point):
    print(name, {k: mp.nstr(v, 15) for k, v in point.items()})


a, b = mpf('22.86e-3'), mpf('10.16e-3')
for f in (mpf('6e9'), mpf('8e9'), mpf('12e9')):
    fc, walls, _ = te10(a, b, 1, mpf('5.8e7'), f, mpf('3e6'))
    show(f"sweep WR-90 copper TE10 at {f / 1e9} GHz, 0.5 m:", sweep_point(fc, 1, 0, f, walls, mpf('0.5')))

r = mpf('10e-3')
for f in (mpf('5e9'), mpf('20e9')):
    te11 = circ_mode(True, 1, 1, r, mpf('2.1'), mpf('1e-3'), mpf('5.8e7'), f)
    show(f"sweep circ 10 mm eps_r 2.1 tan d 1e-3 TE11 at {f / 1e9} GHz, 1 m:",
         sweep_point(te11["cutoff"], mpf('2.1'), mpf('1e-3'), f, te11["conductor"], 1))

a, b = mpf('1.2e-3'), mpf('4.4e-3')
for f in (mpf('1e9'), mpf('10e9')):
    tem = coax(a, b, mpf('2.1'), mpf('1e-3'), mpf('5.8e7'), f, mpf('3e6'))
    show(f"sweep coax 1.2/4.4 mm eps_r 2.1 tan d 1e-3 TEM at {f / 1e9} GHz, 1 m:",
         sweep_point(0, mpf('2.1'), mpf('1e-3'), f, tem["conductor"], 1, tem["z0"]))

# Another mode swept: WR-90's TE20, its walls' loss by the TE_m0 form
# Rs (1 + (2 b / a)(fc / f)^2) / (b eta sqrt(1 - (fc / f)^2)) (Collin,
# Foundations for Microwave Engineering), fc = c / a; and the 10 mm circular
# guide's TM01, whose wave impedance is eta beta / k.
a, b = mpf('22.86e-3'), mpf('10.16e-3')
for f in (mpf('12e9'), mpf('15e9')):
    fc = c / a
    eta = sqrt(mu0 / eps0)
    rs = sqrt(2 * pi * f * mu0 / (2 * mpf('5.8e7')))
    walls = rs * (1 + 2 * b / a * (fc / f)**2) / (b * eta * sqrt(1 - (fc / f)**2)) * db
    show(f"sweep WR-90 copper TE20 at {f / 1e9} GHz, 1 m:", sweep_point(fc, 1, 0, f, walls, 1))
f = mpf('15e9')
tm01 = circ_mode(False, 0, 1, r, 1, 0, mpf('5.8e7'), f)
k = 2 * pi * f / c
kc = 2 * pi * tm01["cutoff"] / c
show(f"sweep circ 10 mm copper TM01 at {f / 1e9} GHz, 1 m:",
     sweep_point(tm01["cutoff"], 1, 0, f, tm01["conductor"], 1, sqrt(mu0 / eps0) * sqrt(k**2 - kc**2) / k))

# One frequency of a guide: the fundamental's beta, guide wavelength, wave
# impedance and velocities, omega / beta and c^2 beta / omega in air.
f = mpf('10e9')
fc, walls, _ = te10(a, b, 1, mpf('5.8e7'), f, mpf('3e6'))
point = sweep_point(fc, 1, 0, f, walls, 1)
omega = 2 * pi * f
light = 1 / sqrt(mu0 * eps0)
show("WR-90 copper TE10 at 10 GHz:", {"beta": point["beta"], "wavelength": point["wavelength"],
     "impedance": point["impedance"], "phase velocity": omega / point["beta"],
     "group velocity": light**2 * point["beta"] / omega})
