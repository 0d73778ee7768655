// Stream-rule buffers: the three packed buffers of a stream QoS rule, as the host hands them to the driver.
// Each stream is installed, looked up and removed again; when both the install and the removal succeed, the chip
// and the id pools must be as they were before.
//
// Input: the vOLT and the priority (a byte each), the lengths of the match and action buffers (u16 each), then the
// match buffer, the action buffer and, in what is left, the bind buffer. An empty buffer is not tried: a length of
// 0 tells the driver not to check the buffer against its counts.
#include "chip/snapshot.h"
#include "input.h"
#include "quiet.h"
#include "support/boot.h"

#include <oltswitch/acl.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

Bytes take_buffer(Input& input, size_t length)
{
    const std::span<const uint8_t> bytes = input.take_bytes(length);
    return {bytes.begin(), bytes.end()};
}

struct Stream {
    uint32_t volt;
    uint32_t option;
    Bytes match;
    Bytes actions;
    Bytes bind;
};

Stream stream_of(Input& input)
{
    Stream stream{.volt = input.take<uint8_t>(), .option = input.take<uint8_t>()};
    const auto match_length = input.take<uint16_t>();
    const auto action_length = input.take<uint16_t>();
    stream.match = take_buffer(input, match_length);
    stream.actions = take_buffer(input, action_length);
    stream.bind = take_buffer(input, input.rest().size());
    return stream;
}

uint32_t length_of(const Bytes& bytes)
{
    return static_cast<uint32_t>(bytes.size());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    boot();
    drop_console_output();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Input input(data, size);
    const Stream s = stream_of(input);
    if (s.match.empty() || s.actions.empty() || s.bind.empty()) {
        return -1;
    }
    // Each entry takes the vOLT, the unit, the three buffers and one last argument.
    const auto with_stream = [&s](auto entry, auto last) {
        return entry(s.volt, 0, s.match.data(), length_of(s.match), s.actions.data(), length_of(s.actions),
                     s.bind.data(), length_of(s.bind), last);
    };
    const chip::Snapshot before = chip::snapshot();
    if (with_stream(hw_driver_set_stream_qos_item, s.option) != 0) {
        return 0;
    }
    uint32_t found = 0;
    with_stream(hw_driver_lookup_entry_by_stream, &found);
    with_stream(hw_driver_lookup_stat_id_by_stream, &found);
    if (with_stream(hw_driver_delete_qos_item_by_stream, s.option) == 0 && chip::snapshot() != before) {
        for (const std::string& name : chip::changed_since(before)) {
            std::fprintf(stderr, "left changed: %s\n", name.c_str());
        }
        std::abort();
    }
    return 0;
}
