#pragma once

// The fields of the calculation record by name, for tests that check which
// fields a command changed and which it left alone.

#include "coaxrect/calc/calc_state.hpp"

#include <string>
#include <vector>

namespace coaxrect::testing_fields {

struct Field {
    const char* name;
    Stored CalcState::*member;
};

#define COAXRECT_FIELD(name) Field{#name, &CalcState::name}

// The coaxial fields in the order a press writes them.
inline const std::vector<Field> coaxWriteOrder = {
    COAXRECT_FIELD(coaxLength), COAXRECT_FIELD(coaxA), COAXRECT_FIELD(coaxB),
    COAXRECT_FIELD(coaxLambdaMin), COAXRECT_FIELD(coaxLambdaMax), COAXRECT_FIELD(coaxSigma),
    COAXRECT_FIELD(coaxMu0), COAXRECT_FIELD(coaxC), COAXRECT_FIELD(coaxFreq),
    COAXRECT_FIELD(coaxFmax), COAXRECT_FIELD(coaxSurfaceTerm), COAXRECT_FIELD(coaxGeometryFactor),
    COAXRECT_FIELD(coaxK), COAXRECT_FIELD(coaxPhase), COAXRECT_FIELD(coaxPhaseAtFmin),
};

// The rectangular fields in declaration order.
inline const std::vector<Field> rectFields = {
    COAXRECT_FIELD(rectPhase), COAXRECT_FIELD(rectLength), COAXRECT_FIELD(rectA),
    COAXRECT_FIELD(rectB), COAXRECT_FIELD(rectLambdaMin), COAXRECT_FIELD(rectLambdaMax),
    COAXRECT_FIELD(rectSigma), COAXRECT_FIELD(rectFmin), COAXRECT_FIELD(rectFreq),
    COAXRECT_FIELD(rectFmax), COAXRECT_FIELD(rectFcut), COAXRECT_FIELD(rectTransfer),
    COAXRECT_FIELD(rectLambdaCr), COAXRECT_FIELD(rectFcr), COAXRECT_FIELD(rectG),
    COAXRECT_FIELD(rectH), COAXRECT_FIELD(rectLambdaG), COAXRECT_FIELD(rectWaveNumber),
    COAXRECT_FIELD(rectLambdaCut), COAXRECT_FIELD(rectPointFreq),
};

// The rectangular fields in the order a press writes them.
inline const std::vector<Field> rectWriteOrder = {
    COAXRECT_FIELD(rectLength), COAXRECT_FIELD(rectA), COAXRECT_FIELD(rectB),
    COAXRECT_FIELD(rectLambdaMin), COAXRECT_FIELD(rectLambdaMax), COAXRECT_FIELD(rectSigma),
    COAXRECT_FIELD(rectFmin), COAXRECT_FIELD(rectFreq), COAXRECT_FIELD(rectFmax),
    COAXRECT_FIELD(rectLambdaCr), COAXRECT_FIELD(rectFcr), COAXRECT_FIELD(rectFcut),
    COAXRECT_FIELD(rectLambdaCut), COAXRECT_FIELD(rectWaveNumber), COAXRECT_FIELD(rectG),
    COAXRECT_FIELD(rectH), COAXRECT_FIELD(rectLambdaG), COAXRECT_FIELD(rectTransfer),
    COAXRECT_FIELD(rectPhase), COAXRECT_FIELD(rectPointFreq),
};

#undef COAXRECT_FIELD

inline double valueOf(const CalcState& state, const Field& field) { return (state.*field.member).value(); }

// A record whose every field holds a value no calculation here produces.
inline CalcState filledWithSentinels()
{
    CalcState state;
    for (const auto* fields : {&coaxWriteOrder, &rectFields})
        for (const Field& field : *fields) state.*field.member = Stored(-4242.0);
    return state;
}

// The names of the fields of `fields` that differ between the two records.
inline std::vector<std::string> changedFields(const std::vector<Field>& fields, const CalcState& before,
                                              const CalcState& after)
{
    std::vector<std::string> names;
    for (const Field& field : fields)
        if (valueOf(before, field) != valueOf(after, field)) names.push_back(field.name);
    return names;
}

// The names of `order` before `firstUnwritten`.
inline std::vector<std::string> fieldsBefore(const std::vector<Field>& order, const std::string& firstUnwritten)
{
    std::vector<std::string> names;
    for (const Field& field : order) {
        if (field.name == firstUnwritten) break;
        names.push_back(field.name);
    }
    return names;
}

} // namespace coaxrect::testing_fields
