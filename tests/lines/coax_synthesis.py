# The figures of coax_synthesis_test.cpp, worked out apart with mpmath:
# Z0 = (eta / 2 pi sqrt(eps_r)) ln(b / a) turned about for the other radius,
# eta = mu0 c (mu0 1.25663706212e-6 H/m, CODATA 2018), and the ratios of least
# conductor loss (the root of ln x = 1 + 1 / x) and of most power (e^(1/2)).
from mpmath import mp, mpf, exp, pi, sqrt, findroot, log

mp.dps = 30
eta = mpf('1.25663706212e-6') * 299792458
print('a of 50 ohm, air, b 1.75 mm:', mpf('1.75e-3') * exp(-2 * pi * 50 / eta))
print('b of 50 ohm, PTFE 2.08, a 0.5 mm:', mpf('0.5e-3') * exp(2 * pi * 50 * sqrt(mpf('2.08')) / eta))
print('least-loss ratio:', findroot(lambda x: log(x) - 1 - 1 / x, 3.6))
print('most-power ratio:', exp(mpf(1) / 2))
