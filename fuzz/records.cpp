// Host records: an entry that takes records or buffers by pointer, called on a started card in a small state with
// every integer and every buffer taken from the fuzzer's bytes, and every report and trace on. Whatever it answers,
// the call must give back every lock it took.
//
// Input: the entry's place among those entries (u16, taken modulo their count); the SDK call of the entry that
// fails, so that its undoing runs too (a byte: 0 none, else the nth); then for each integer argument a u32 that is
// XORed with its ordinary value, so that zeros make the ordinary call; then the buffers in order, each
// laid over its ordinary contents with as many bytes as it holds. A length that would pass the caller's own buffer,
// or leave the driver to trust the buffer's counts, keeps its ordinary value; a string keeps its last byte zero.
#include "chip/gate.h"
#include "input.h"
#include "quiet.h"
#include "support/boot.h"
#include "support/entry_forms.h"
#include "support/locks.h"

#include <oltswitch/acl.h>
#include <oltswitch/debug.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

using entries::Argument;
using entries::EntryForm;

/// Entries that keep what each call makes for good, as much as the host asks for: a long run of them would only
/// fill the memory. Each registration of an ACL module keeps the module and the slots it asks for.
constexpr std::string_view kKeepingForGood[] = {"hw_driver_register_acl_id"};

bool has_buffer(const EntryForm& entry)
{
    return std::ranges::any_of(entry.arguments, [](const Argument& each) { return each.size > 0; });
}

/// The entries that take at least one buffer, in the headers' order.
const std::vector<const EntryForm*>& entries_with_buffers()
{
    static const auto& chosen = *[] {
        auto* forms = new std::vector<const EntryForm*>;
        for (const EntryForm& entry : entries::entry_forms()) {
            if (has_buffer(entry) && std::ranges::find(kKeepingForGood, entry.name) == std::end(kKeepingForGood)) {
                forms->push_back(&entry);
            }
        }
        return forms;
    }();
    return chosen;
}

/// The integers of a call, all taken before its buffers, which take what is left.
class FuzzedValues final : public entries::UsualValues {
public:
    FuzzedValues(const EntryForm& entry, Input& input) : input_(input)
    {
        for (const Argument& argument : entry.arguments) {
            if (!argument.is_pointer) {
                const auto usual = static_cast<uint32_t>(argument.kind.usual);
                const int64_t value = usual ^ input.take<uint32_t>();
                // A buffer of the fuzzer's bytes holds counts that nobody vouches for.
                const bool unchecked = value == 0 && argument.kind.zero_trusts_counts;
                numbers_.push_back(argument.fits(value) && !unchecked ? value : argument.kind.usual);
            }
        }
    }

    int64_t number(size_t /*index*/, const Argument& /*argument*/) override { return numbers_[next_number_++]; }

    void fill(size_t index, const Argument& argument, std::span<std::byte> block) override
    {
        UsualValues::fill(index, argument, block);
        const std::span<const uint8_t> bytes = input_.take_bytes(block.size());
        std::memcpy(block.data(), bytes.data(), bytes.size());
        if (argument.kind.form == entries::Form::text) {
            block.back() = std::byte{0};
        }
    }

private:
    Input& input_;
    std::vector<int64_t> numbers_;
    size_t next_number_ = 0;
};

/// ACL ids 0 and 1, so that an ordinary entry call finds its id registered.
constexpr int kAclIds = 2;
constexpr int32_t kAclSlots = 8;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    boot();
    if (entries::prepare_card() != 0) {
        std::abort();
    }
    for (int id = 0; id < kAclIds; ++id) {
        if (hw_driver_register_acl_id("fuzz", kAclSlots) != id) {
            std::abort();
        }
    }
    entries_with_buffers();
    g_switch_debug_flags = entries::kEveryDebugFlag;
    drop_console_output();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Input input(data, size);
    const std::vector<const EntryForm*>& forms = entries_with_buffers();
    const EntryForm& entry = *forms[input.take<uint16_t>() % forms.size()];
    if (const auto failing = input.take<uint8_t>(); failing != 0) {
        chip::fail_any(failing);
    }
    FuzzedValues values(entry, input);
    entry.call(values);
    chip::cancel_failures();
    if (locks_held() != 0) {
        std::fprintf(stderr, "%s kept %d locks\n", entry.name, locks_held());
        std::abort();
    }
    return 0;
}
