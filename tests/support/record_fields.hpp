#pragma once

// The fields of a calculation record by name, for tests that check which
// fields a command changed and which it left alone.

#include "common/checked.hpp"

#include <string>
#include <vector>

namespace testsupport {

template <typename Record>
struct Field {
    const char* name;
    common::Stored Record::*member;
};

template <typename Record>
using Fields = std::vector<Field<Record>>;

// A field named as it is declared.
#define RECORD_FIELD(Record, name) ::testsupport::Field<Record>{#name, &Record::name}

template <typename Record>
double valueOf(const Record& record, const Field<Record>& field)
{
    return (record.*field.member).value();
}

// A record whose listed fields hold a value no calculation here produces.
template <typename Record>
Record filledWithSentinels(const Fields<Record>& fields)
{
    Record record;
    for (const Field<Record>& field : fields) record.*field.member = common::Stored(-4242.0);
    return record;
}

// The names of the listed fields that differ between the two records.
template <typename Record>
std::vector<std::string> changedFields(const Fields<Record>& fields, const Record& before, const Record& after)
{
    std::vector<std::string> names;
    for (const Field<Record>& field : fields)
        if (valueOf(before, field) != valueOf(after, field)) names.push_back(field.name);
    return names;
}

// The names in `order` before `firstUnwritten`: all of them when it is empty.
template <typename Record>
std::vector<std::string> fieldsBefore(const Fields<Record>& order, const std::string& firstUnwritten)
{
    std::vector<std::string> names;
    for (const Field<Record>& field : order) {
        if (field.name == firstUnwritten) break;
        names.push_back(field.name);
    }
    return names;
}

} // namespace testsupport
