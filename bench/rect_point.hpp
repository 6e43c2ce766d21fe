#pragma once

// The rectangular sweep's point formulas written apart from the calculation,
// for benchmarks' floors: TE10's wall loss and phase at one frequency.

#include <cmath>

// For either number type: long double and double, or the calculation's own.
template <class Number, class Field>
struct RectPoint {
    Field fcr = 6.56e9, a = 0.02286, b = 0.01016, sigma = 5.8e7, length = 0.1, transfer = 0.0, phase = 0.0;

    void evaluateAt(Field f)
    {
        using std::exp, std::sqrt, std::trunc;
        const Number c = 3e8L, twoPi = 6.28L;
        const Number ratio = Number(fcr) / Number(f);
        const Number lossFactor = (ratio * ratio * ((2 * Number(b)) / Number(a)) + 1) * Number(0.793L);
        const Number skinTerm = sqrt((c / Number(f)) * Number(sigma)) * Number(b);
        const Number dispersion = sqrt(1 - ratio * ratio);
        transfer = exp(((lossFactor / (dispersion * skinTerm)) * (-Number(length))) / Number(8.686L));
        const Number wavelength = c / ((2 * Number(a)) * Number(f));
        const Number beyondCutoff = sqrt(1 - wavelength * wavelength);
        const Number wavelengths = (beyondCutoff * (((twoPi * Number(f)) * Number(length)) / c)) / twoPi;
        phase = ((wavelengths - trunc(wavelengths)) * 2) * Number(3.14L);
    }
};

