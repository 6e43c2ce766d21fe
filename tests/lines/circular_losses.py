#!/usr/bin/env python3
"""The reference figures of the circular guide's tests, computed apart from the
program with mpmath (python3-mpmath) at 30 digits, from each mode's fields
alone, not from any closed form of its loss:

- the conductor attenuation by perturbation: the power lost in the wall,
  P_l = (Rs / 2) * integral of (|H_z|^2 + |H_phi|^2) a dphi at rho = a, over
  twice the power carried, P = (1/2) * integral of Re(E x H*) . z rho drho dphi,
  both by numerical quadrature;
- TE11's power at the breakdown field, from the largest |E| found by a search
  over the cross-section;
- the zeros of J_n and J'_n the modes stand on.

Fields of TE_nm (H_z = J_n(kc rho) cos(n phi)) and TM_nm (E_z = J_n(kc rho)
cos(n phi)) from the transverse relations of Pozar, Microwave Engineering,
4th ed., sec. 3.1 (time factor e^(j omega t), z dependence e^(-j beta z)).
Run it to check or extend the figures in circular_*_test.cpp."""

from mpmath import mp, besselj, besseljzero, diff, mpf, pi, quad, sqrt, cos, sin, findroot

mp.dps = 30

C = mpf(299792458)
MU0 = mpf('1.25663706212e-6')
EPS0 = 1 / (MU0 * C**2)
ETA0 = MU0 * C
RADIUS = mpf('0.01')
COPPER = mpf('5.8e7')


def zero(kind, n, m):
    """kc a: the m-th zero of J'_n (TE; J'_0's zero at 0 left out) or of J_n (TM)."""
    if kind == 'TE':
        return besseljzero(n, m + 1 if n == 0 else m, derivative=1)
    return besseljzero(n, m)


def cutoff(kind, n, m, eps_r):
    return zero(kind, n, m) * C / (2 * pi * RADIUS * sqrt(eps_r))


def jp(n, x):
    return diff(lambda t: besselj(n, t), x)


class Mode:
    """The transverse fields of one mode at one frequency, amplitude 1."""

    def __init__(self, kind, n, m, eps_r, f):
        self.kind, self.n = kind, n
        self.kc = zero(kind, n, m) / RADIUS
        omega = 2 * pi * f
        self.omega_mu = omega * MU0
        self.omega_eps = omega * EPS0 * eps_r
        k = omega * sqrt(MU0 * EPS0 * eps_r)
        self.beta = sqrt(k**2 - self.kc**2)

    def axial(self, rho, phi):
        """H_z for TE, E_z for TM, with its derivatives in rho and phi."""
        n, kc = self.n, self.kc
        u = kc * rho
        return (besselj(n, u) * cos(n * phi), kc * jp(n, u) * cos(n * phi), -n * besselj(n, u) * sin(n * phi))

    def fields(self, rho, phi):
        """(E_rho, E_phi, H_rho, H_phi, H_z), the common factor j dropped where
        it multiplies all transverse parts alike (it cancels in E x H* and
        |H|^2); H_z of TE is 90 degrees from the transverse H, so only its
        magnitude is kept."""
        a, da_drho, da_dphi = self.axial(rho, phi)
        kc2 = self.kc**2
        if self.kind == 'TE':
            e_rho = -self.omega_mu / (kc2 * rho) * da_dphi
            e_phi = self.omega_mu / kc2 * da_drho
            h_rho = -self.beta / kc2 * da_drho
            h_phi = -self.beta / (kc2 * rho) * da_dphi
            return e_rho, e_phi, h_rho, h_phi, a
        h_rho = self.omega_eps / (kc2 * rho) * da_dphi
        h_phi = -self.omega_eps / kc2 * da_drho
        e_rho = -self.beta / kc2 * da_drho
        e_phi = -self.beta / (kc2 * rho) * da_dphi
        return e_rho, e_phi, h_rho, h_phi, 0

    def carried(self):
        def density(rho, phi):
            e_rho, e_phi, h_rho, h_phi, _ = self.fields(rho, phi)
            return (e_rho * h_phi - e_phi * h_rho) * rho
        return quad(density, [0, RADIUS], [0, pi / 2, pi, 3 * pi / 2, 2 * pi]) / 2

    def lost(self, rs):
        def density(phi):
            _, _, _, h_phi, h_z = self.fields(RADIUS, phi)
            return (h_phi**2 + h_z**2) * RADIUS
        return rs / 2 * quad(density, [0, pi / 2, pi, 3 * pi / 2, 2 * pi])

    def attenuation(self, rs):
        return self.lost(rs) / (2 * self.carried())

    def field_squared(self, rho, phi):
        e_rho, e_phi = self.fields(rho, phi)[:2]
        return e_rho**2 + e_phi**2


def surface_resistance(f, sigma):
    return sqrt(pi * f * MU0 / sigma)


def strongest_field(mode):
    """The largest |E| over the cross-section and where it lies: the best
    point of a polar grid, then, off the axis, refined where the gradient
    vanishes; on the axis, where the formulas divide by rho, taken at
    rho = 1e-15 a, |E|^2 off from its limit by some 1e-30."""
    near_axis = RADIUS * mpf('1e-15')
    best = max((mode.field_squared(max(RADIUS * i / 40, near_axis), 2 * pi * j / 48), i, j)
               for i in range(41) for j in range(48))
    _, i, j = best
    if i == 0:
        return sqrt(best[0]), 0, 0
    gradient = lambda rho, phi: (diff(lambda r: mode.field_squared(r, phi), rho),
                                 diff(lambda p: mode.field_squared(rho, p), phi))
    rho, phi = findroot(gradient, (RADIUS * i / 40, 2 * pi * j / 48))
    return sqrt(mode.field_squared(rho, phi)), rho / RADIUS, phi / (2 * pi)


def te11_peak_power(eps_r, f, e_bd):
    mode = Mode('TE', 1, 1, eps_r, f)
    e_max, i, j = strongest_field(mode)
    return mode.carried() * (e_bd / e_max)**2, i, j


LOSS_CASES = [  # kind, n, m, eps_r, f as a multiple of the cutoff
    ('TE', 1, 1, 1, '1.2'), ('TE', 1, 1, 1, '2'), ('TM', 0, 1, 1, '1.2'), ('TM', 0, 1, 1, '2'),
    ('TE', 2, 1, 1, '1.5'), ('TE', 0, 1, 1, '1.5'), ('TM', 1, 1, 1, '1.5'), ('TE', 3, 1, 1, '1.5'),
    ('TE', 1, 2, 1, '1.5'), ('TE', 1, 1, '2.1', '1.2'), ('TM', 0, 1, '2.1', '1.5'), ('TE', 2, 1, '2.1', '1.5'),
    ('TE', 0, 1, '2.1', '1.5'), ('TM', 1, 1, '2.1', '1.5'),
]

if __name__ == '__main__':
    print('zeros: the first three of n = 0..3, and (n, m) = (20, 10) and (7, 100)')
    for kind in ('TE', 'TM'):
        for n in (0, 1, 2, 3):
            print(' ', kind, n, [mp.nstr(zero(kind, n, m), 20) for m in (1, 2, 3)])
        for n, m in ((20, 10), (7, 100)):
            print(' ', kind, n, m, mp.nstr(zero(kind, n, m), 20))

    print('copper (5.8e7 S/m) guide, radius 10 mm: f (Hz), Rs, alpha (Np/m)')
    for kind, n, m, eps_r, ratio in LOSS_CASES:
        eps_r, ratio = mpf(eps_r), mpf(ratio)
        f = cutoff(kind, n, m, eps_r) * ratio
        rs = surface_resistance(f, COPPER)
        alpha = Mode(kind, n, m, eps_r, f).attenuation(rs)
        print('  %s%d%d eps %s f %s fc: f %s alpha %s' % (kind, n, m, mp.nstr(eps_r, 3), mp.nstr(ratio, 3),
                                                     mp.nstr(f, 20), mp.nstr(alpha, 20)))

    print('TE11 power at E_bd = 3e6 V/m: eps_r, f / fc, P (W), where |E| is largest (rho / a, phi / turn)')
    for eps_r, ratio in (('1', '1.25'), ('1', '1.9'), ('2.1', '1.5')):
        eps_r, ratio = mpf(eps_r), mpf(ratio)
        f = cutoff('TE', 1, 1, eps_r) * ratio
        power, i, j = te11_peak_power(eps_r, f, mpf('3e6'))
        print('  eps %s %s fc: f %s P %s at (%s, %s)' % (mp.nstr(eps_r, 3), mp.nstr(ratio, 3), mp.nstr(f, 20),
                                                          mp.nstr(power, 20), mp.nstr(i, 5), mp.nstr(j, 5)))
