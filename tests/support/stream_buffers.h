// The packed buffers of a host's stream rule, built for tests: the match items, the actions and the bound ports.
#pragma once

#include "features/acl/stream_rule.h"

#include <oltswitch/acl.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

using Bytes = std::vector<uint8_t>;

// Appends the object's bytes as they lie in memory, in the host's byte order and with no padding
// before them. T must be trivially copyable.
template <typename T>
void put(Bytes& bytes, T value)
{
    const size_t at = bytes.size();
    bytes.resize(at + sizeof value);
    std::memcpy(bytes.data() + at, &value, sizeof value);
}

// The argument's type sets the width: word(uint16_t{100}) gives two bytes, while a plain word(100)
// gives as many as an int has.
template <typename T>
Bytes word(T value)
{
    Bytes bytes;
    put(bytes, value);
    return bytes;
}

/// A stream buffer: the count, then 88-byte items.
class MatchBuilder {
public:
    // Value and mask must fit rule_val1 and rule_val2, as the copies check no bounds. The lengths
    // record what was given, and the bytes behind it stay zero from the braces. Without a mask,
    // rule_val2len is 0.
    MatchBuilder& item(uint16_t field, Bytes value, Bytes mask = {}, uint16_t opt = 0)
    {
        switch_stream_rule_item_t item{};
        item.rule_field = field;
        item.rule_opt = opt;
        item.rule_val1len = static_cast<uint16_t>(value.size());
        item.rule_val2len = static_cast<uint16_t>(mask.size());
        std::copy(value.begin(), value.end(), item.rule_val1);
        std::copy(mask.begin(), mask.end(), item.rule_val2);
        items_.push_back(item);
        return *this;
    }

    // One item gives 2 + 88 = 90 bytes. The builder is left unchanged, so more items can follow
    // and a longer buffer be taken later.
    Bytes bytes() const
    {
        Bytes bytes;
        put(bytes, static_cast<uint16_t>(items_.size()));
        for (const auto& item : items_) {
            put(bytes, item);
        }
        return bytes;
    }

private:
    std::vector<switch_stream_rule_item_t> items_;
};

/// An action buffer: the count, then each action with its slots.
class ActionBuilder {
public:
    // Writes the code and the number of values, two bytes each, then one slot of fixed size for
    // each value, however short the value is. An action without values takes four bytes. A value
    // must fit act_val.
    ActionBuilder& action(uint16_t code, std::vector<Bytes> values = {})
    {
        ++count_;
        put(body_, code);
        put(body_, static_cast<uint16_t>(values.size()));
        for (const Bytes& value : values) {
            switch_stream_action_value_t slot{};
            slot.act_vallen = static_cast<uint16_t>(value.size());
            std::copy(value.begin(), value.end(), slot.act_val);
            put(body_, slot);
        }
        return *this;
    }

    // The count leads the buffer but is known only at the end, so it is kept apart from the body.
    // Two actions without values give 2 + 4 + 4 = 10 bytes.
    Bytes bytes() const
    {
        Bytes bytes;
        put(bytes, count_);
        bytes.insert(bytes.end(), body_.begin(), body_.end());
        return bytes;
    }

private:
    uint16_t count_ = 0;
    Bytes body_;
};

/// A bind buffer naming logical ports.
inline Bytes bind_to(const std::vector<uint16_t>& ports)
{
    // Ports 8 and 18 give the 16-bit words 0, 2, 8, 18: a leading zero, the number of ports, then
    // the ports in the order given.
    Bytes bytes;
    put(bytes, uint16_t{0});
    put(bytes, static_cast<uint16_t>(ports.size()));
    for (const uint16_t port : ports) {
        put(bytes, port);
    }
    return bytes;
}

// The three buffers that together describe one stream, kept so that the same bytes can serve to
// install and to delete it.
struct StreamBuffers {
    Bytes match;
    Bytes actions;
    Bytes bind;
};

/// Installs the stream through the host's entry, with priority `option`.
inline int set_stream(const StreamBuffers& s, uint32_t volt_id = 0, uint32_t option = 5)
{
    return hw_driver_set_stream_qos_item(volt_id, 0, s.match.data(), static_cast<uint32_t>(s.match.size()),
                                         s.actions.data(), static_cast<uint32_t>(s.actions.size()), s.bind.data(),
                                         static_cast<uint32_t>(s.bind.size()), option);
}

// Names the stream by its buffers alone; the remaining arguments are fixed at 0.
inline int delete_stream(const StreamBuffers& s)
{
    return hw_driver_delete_qos_item_by_stream(0, 0, s.match.data(), static_cast<uint32_t>(s.match.size()),
                                               s.actions.data(), static_cast<uint32_t>(s.actions.size()), s.bind.data(),
                                               static_cast<uint32_t>(s.bind.size()), 0);
}
