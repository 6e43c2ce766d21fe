#pragma once

// The fields of the calculation record by name, in the orders the tests check.

#include "coaxrect/calc/calc_state.hpp"
#include "support/record_fields.hpp"

namespace coaxrect::testing_fields {

using Field = testsupport::Field<CalcState>;
using Fields = testsupport::Fields<CalcState>;
using testsupport::changedFields;
using testsupport::fieldsBefore;
using testsupport::valueOf;

#define FIELD(name) RECORD_FIELD(CalcState, name)

// The coaxial fields in the order a press writes them.
inline const Fields coaxWriteOrder = {
    FIELD(coaxLength), FIELD(coaxA), FIELD(coaxB), FIELD(coaxLambdaMin), FIELD(coaxLambdaMax),
    FIELD(coaxSigma), FIELD(coaxMu0), FIELD(coaxC), FIELD(coaxFreq), FIELD(coaxFmax),
    FIELD(coaxSurfaceTerm), FIELD(coaxGeometryFactor), FIELD(coaxK), FIELD(coaxPhase), FIELD(coaxPhaseAtFmin),
};

// The rectangular fields in the order a press writes them.
inline const Fields rectWriteOrder = {
    FIELD(rectLength), FIELD(rectA), FIELD(rectB), FIELD(rectLambdaMin), FIELD(rectLambdaMax),
    FIELD(rectSigma), FIELD(rectFmin), FIELD(rectFreq), FIELD(rectFmax), FIELD(rectLambdaCr),
    FIELD(rectFcr), FIELD(rectFcut), FIELD(rectLambdaCut), FIELD(rectWaveNumber), FIELD(rectG),
    FIELD(rectH), FIELD(rectLambdaG), FIELD(rectTransfer), FIELD(rectPhase), FIELD(rectPointFreq),
};

#undef FIELD

// A record whose every field holds a value no calculation here produces.
inline CalcState filledWithSentinels()
{
    Fields all = coaxWriteOrder;
    all.insert(all.end(), rectWriteOrder.begin(), rectWriteOrder.end());
    return testsupport::filledWithSentinels(all);
}

} // namespace coaxrect::testing_fields
