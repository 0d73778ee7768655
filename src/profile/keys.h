// Tables of plain profile keys, each with the field of a record that it fills.
#pragma once

#include "profile/parser.h"

#include <cstdint>
#include <span>

template <typename Pointer>
struct MemberOf;

template <typename Record, typename Field>
struct MemberOf<Field Record::*> {
    using record = Record;
    using field = Field;
};

template <auto Member>
using RecordOf = typename MemberOf<decltype(Member)>::record;

/// Keeps as many low bits of the value as the field is wide.
template <auto Member>
void keep_low_bits(RecordOf<Member>& record, uint32_t value)
{
    record.*Member = static_cast<typename MemberOf<decltype(Member)>::field>(value);
}

/// 1 for a non-zero value, else 0.
template <auto Member>
void keep_flag(RecordOf<Member>& record, uint32_t value)
{
    record.*Member = value != 0 ? 1 : 0;
}

template <typename Record>
struct PlainKey {
    const char* name;
    void (*keep)(Record& record, uint32_t value);
};

/// Reads each key that the file has into its field; a key that it lacks leaves the field as it was.
template <typename Record>
void read_plain_keys(ProfileFile& file, Record& record, std::span<const PlainKey<Record>> keys)
{
    for (const PlainKey<Record>& key : keys) {
        uint32_t value = 0;
        if (file.read(key.name, &value) == 0) {
            key.keep(record, value);
        }
    }
}
