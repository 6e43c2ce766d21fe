#!/usr/bin/env python3
"""Figures for rectangular_standards_test.cpp, worked out apart from the program.

A guide of broad wall a and narrow wall b <= a / 2 (every standard size)
carries TE10 alone from c / (2 a) to c / a, TE20's cutoff (Pozar, Microwave
Engineering, 4th ed., sec. 3.3). A guide is offered for [fmin, fmax] when the
band lies inside that, both ends open; it ranks by the smaller of
fmin / (1.25 fc(TE10)) and 0.95 fc(TE20) / fmax.
"""
from mpmath import mp, mpf, sqrt, log

mp.dps = 30
c = mpf(299792458)
inch = mpf('0.0254')

# The walls (inch) as the table in the test types them.
WALLS = [("WR-2300", '23.0'), ("WR-2100", '21.0'), ("WR-1800", '18.0'), ("WR-1500", '15.0'),
         ("WR-1150", '11.5'), ("WR-975", '9.75'), ("WR-770", '7.7'), ("WR-650", '6.5'),
         ("WR-510", '5.1'), ("WR-430", '4.3'), ("WR-340", '3.4'), ("WR-284", '2.84'),
         ("WR-229", '2.29'), ("WR-187", '1.872'), ("WR-159", '1.59'), ("WR-137", '1.372'),
         ("WR-112", '1.122'), ("WR-90", '0.9'), ("WR-75", '0.75'), ("WR-62", '0.622'),
         ("WR-51", '0.51'), ("WR-42", '0.42'), ("WR-34", '0.34'), ("WR-28", '0.28'),
         ("WR-22", '0.224'), ("WR-19", '0.188'), ("WR-15", '0.148'), ("WR-12", '0.122'),
         ("WR-10", '0.1')]


def cutoffs(a_inches):
    fc = c / (2 * mpf(a_inches) * inch)
    return fc, 2 * fc


def fits(low, high):
    low, high = mpf(low), mpf(high)
    found = []
    for name, a in WALLS:
        fc, next_cutoff = cutoffs(a)
        if fc < low and high < next_cutoff:
            found.append((min(low / (mpf('1.25') * fc), mpf('0.95') * next_cutoff / high), name,
                          low / fc - 1, 1 - high / next_cutoff))
    return sorted(found, key=lambda fit: -fit[0])


def nearest(low, high):
    middle = sqrt(mpf(low) * mpf(high))
    return min(WALLS, key=lambda wall: abs(log(sqrt(cutoffs(wall[1])[0] * cutoffs(wall[1])[1]) / middle)))[0]


for band in [('8.2e9', '12.4e9'), ('10.5e9', '11e9'), ('8.2e9', '12.45e9'), ('12.45e9', '12.45e9'),
             ('6.55714e9', '6.6e9'), ('6.557141e9', '6.6e9'), ('13e9', '13.1142e9'), ('13e9', '13.1144e9'),
             ('2e9', '6e9')]:
    print(band, [(name, mp.nstr(rank, 6), mp.nstr(below, 20), mp.nstr(above, 20))
                 for rank, name, below, above in fits(*band)])
print("WR-90 cutoffs", [mp.nstr(f, 20) for f in cutoffs('0.9')])
for band in [('1e9', '1e10'), ('1e6', '1.1e6'), ('200e9', '210e9'), ('2e9', '6e9')]:
    print("nearest to", band, nearest(*band))
