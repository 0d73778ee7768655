/*
 * Describes the driver's entry points as data, so that one loop can call them with ordinary,
 * boundary, null or all-ones arguments. The table in entry_forms pairs each function with one Kind
 * per argument; templates take the C types from the function's own signature and turn the pair
 * into an EntryForm with argument descriptions and a type-erased call. During a call a Values
 * object is asked for each argument in order, and the buffers it fills live until the function
 * returns. prepare_card must have brought the card into the state that the ordinary values refer
 * to before those values can be expected to succeed.
 */
#include "support/entry_forms.h"

#include <ctc/oam.h>
#include <oltswitch/oltswitch.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <limits>
#include <list>
#include <span>
#include <sstream>
#include <tuple>
#include <type_traits>
#include <utility>

namespace entries {
namespace {

// Rooms that the headers promise or ask for.
constexpr uint32_t kFrameRoom = 65536; ///< every frame length that the sweeps try fits
// This is an ordinary length, not a room: the call that uses it passes a buffer of kFrameRoom, so
// longer lengths can be tried too.
constexpr uint32_t kMaidLength = 48;
constexpr uint32_t kGports = 12;
constexpr uint32_t kSubportPons = 4;
constexpr uint32_t kQueues = 8;
constexpr uint32_t kDscps = 64;
constexpr uint32_t kPortMapBytes = 32;
constexpr uint32_t kTrunkMembers = 32;
constexpr uint32_t kFdbCapacity = 262144;
// Rooms of the caller's choice, given with their lengths.
constexpr uint32_t kStreamBufferBytes = 1024;
// The ordinary batch call offers the full 64 records, while the ordinary member and port lists
// below use 1 of their 64 places.
constexpr uint32_t kBatchRecords = 64;
constexpr uint32_t kListed = 64;
/// The most ACL slots that a module asks for here. The driver takes what is asked: 2^31 slots are refused on the
/// 32-bit card, whose sizes would wrap, but a 64-bit build may try to zero 8 GiB for them.
constexpr uint32_t kAclSlots = 1U << 20;

// A plain integer. It has no room, and Argument::fits accepts any value for it.
constexpr Kind number(int64_t usual)
{
    return {.form = Form::number, .usual = usual};
}

// An integer that tells the callee how much of a neighbouring buffer it may use. `room` must not
// exceed the room of that buffer's own Kind: Argument::fits compares with the length's room, and
// nothing in the code ties the two together.
constexpr Kind length(uint32_t room, int64_t usual)
{
    return {.form = Form::length, .usual = usual, .room = room};
}

// A buffer of `room` elements of whatever the parameter points at. It starts as zeros in an
// ordinary call, which serves for output cells as well as for records whose fields may all be 0.
constexpr Kind cells(uint32_t room)
{
    return {.form = Form::cells, .room = room};
}

// The ordinary values: on the fixture's card logical port 18 is an uplink with a work mode, in VLAN 100 of vOLT 0.
constexpr Kind unit = number(0);
constexpr Kind volt = number(0);
// prepare_card reads this value and `vid` to set up the card, so that setup and ordinary calls
// name the same uplink and VLAN. A new value must still be a port that takes the SGMII mode there.
constexpr Kind port = number(18);
constexpr Kind port_type = number(SWITCH_PORT_TYPE_LOGIC);
constexpr Kind vid = number(100);
constexpr Kind gport = number(1);
// One small number for many unrelated meanings: group, instance, rate, index or count. An entry
// that needs another ordinary value gets its own number(...) in the table, as the VXLAN mappings
// do with 0xFFF.
constexpr Kind id = number(1);
constexpr Kind flag = number(1);
constexpr Kind zero = number(0);
constexpr Kind cell = cells(1);
constexpr Kind gports = cells(kGports);
constexpr Kind buffer = cells(kStreamBufferBytes);
// Written out because length() has no parameter for the last member. The ordinary length is the
// whole buffer, 1024, and the room is the same, so 1025 or more is never offered.
constexpr Kind buffer_length{
    .form = Form::length, .usual = kStreamBufferBytes, .room = kStreamBufferBytes, .zero_trusts_counts = true};
constexpr Kind batch = cells(kBatchRecords);
constexpr Kind batch_length = length(kBatchRecords, kBatchRecords);
constexpr Kind members = cells(kListed);
constexpr Kind member_count = length(kListed, 1);
constexpr Kind ports = cells(kListed);
constexpr Kind port_count = length(kListed, 1);
constexpr Kind mac{.form = Form::mac, .room = 6};
constexpr Kind ip{.form = Form::address, .room = 16};
constexpr Kind frame{.form = Form::frame, .room = kFrameRoom};
// The ordinary 64 bytes are the 18 header bytes that write_usual puts down and 46 zeros after
// them; the buffer itself has 65536 bytes.
constexpr Kind frame_length = length(kFrameRoom, 64);
constexpr Kind text{.form = Form::text, .room = 16};
constexpr Kind handler{.form = Form::handler};

// Takes a function pointer type apart, so that parameter types come from the driver's declaration
// and are not repeated in the table. The general form stays undefined: a type that fits neither
// specialization stops the build.
template <typename Function>
struct Signature;

template <typename Result, typename... Arguments>
struct Signature<Result (*)(Arguments...)> {
    using Tuple = std::tuple<Arguments...>;
};

// For a function whose declaration ends in an ellipsis. Just the named parameters enter the tuple,
// so the table gives kinds for these alone and the call passes nothing for the ellipsis.
template <typename Result, typename... Arguments>
struct Signature<Result (*)(Arguments..., ...)> {
    using Tuple = std::tuple<Arguments...>;
};

/// A host function of any form that does nothing.
template <typename Function>
struct Idle;

template <typename Result, typename... Arguments>
struct Idle<Result (*)(Arguments...)> {
    // The parameter list is the handler type's own, so the address converts without a cast and the
    // driver can call it through its real type. The result is a value-initialised one, 0 for an
    // integer.
    static Result call(Arguments...) { return Result{}; }
};

// Used both by the ordinary MAC argument and by prepare_card, which adds it to the forwarding
// table. Lookups and deletions with ordinary values therefore name an address that the prepared
// card knows.
constexpr uint8_t kMac[] = {0x00, 0x10, 0x94, 0x00, 0x00, 0x01};

// Puts the recognisable bytes of a form at the start of a block that is already zero. Whatever the
// form does not cover stays 0.
void write_usual(Form form, std::span<std::byte> block)
{
    static constexpr uint8_t kAddress[] = {10, 0, 0, 1};
    // Destination, then source, which is the same address as kMac, then the tag 0x8100 with VLAN
    // 100 and the type 0x0800 of IPv4. The VLAN has to follow `vid` if that changes.
    static constexpr uint8_t kFrame[] = {0x00, 0x10, 0x94, 0x00, 0x00, 0x02, 0x00, 0x10, 0x94,
                                         0x00, 0x00, 0x01, 0x81, 0x00, 0x00, 100,  0x08, 0x00};
    static constexpr char kText[] = "sweep";
    const auto write = [&](std::span<const uint8_t> bytes) {
        // The smaller size wins, so a block shorter than the pattern gets its beginning and
        // nothing is written past the end.
        std::memcpy(block.data(), bytes.data(), std::min(bytes.size(), block.size()));
    };
    switch (form) {
    case Form::mac:
        write(kMac);
        break;
    case Form::address:
        write(kAddress);
        break;
    case Form::frame:
        write(kFrame);
        break;
    case Form::text:
        // sizeof counts the terminating zero, so six bytes are copied and the string ends well
        // within its 16.
        write({reinterpret_cast<const uint8_t*>(kText), sizeof kText});
        break;
    // Cells have no pattern: the zeros of the fresh block are their ordinary content.
    default:
        break;
    }
}

/// The buffers of one call, which live until it returns.
class Buffers {
public:
    // Each block is a separate allocation of exactly the requested size, with its bytes zeroed. An
    // access past the end thus leaves the allocation, where a sanitizer can notice it, and does
    // not run into the next argument.
    std::span<std::byte> take(size_t size) { return blocks_.emplace_back(size); }

private:
    // A list does not move its elements as it grows, so the spans given out for earlier arguments
    // stay valid while later ones are made.
    std::list<std::vector<std::byte>> blocks_;
};

/// The size of what a pointer to T points at: a byte for void.
template <typename T>
constexpr size_t element_size()
{
    if constexpr (std::is_void_v<T>) {
        return 1;
    } else {
        return sizeof(T);
    }
}

// Makes one argument of the C type T from what `values` answers. An integer needs one question; a
// pointer is first asked whether it is null, and only a data pointer that is not null gets a block
// and has it filled. `buffers` must outlive the call that receives the result.
template <typename T>
T argument(size_t index, const Argument& each, Values& values, Buffers& buffers)
{
    if constexpr (std::is_integral_v<T>) {
        // The 64-bit answer is cut to the parameter's width: -1 becomes 4294967295 for a uint32_t,
        // and 65536 becomes 0 for a uint16_t.
        return static_cast<T>(values.number(index, each));
    } else {
        // A parameter that is neither an integer nor a pointer, such as an enum or a struct by
        // value, stops the build here and needs a branch of its own.
        static_assert(std::is_pointer_v<T>);
        if (values.null(index, each)) {
            return nullptr;
        }
        using Pointee = std::remove_cv_t<std::remove_pointer_t<T>>;
        // A function pointer has no bytes to fill, so `fill` is not called for it and the idle
        // function of the same type is passed.
        if constexpr (std::is_function_v<Pointee>) {
            return &Idle<T>::call;
        } else {
            const std::span<std::byte> block = buffers.take(each.size);
            values.fill(index, each, block);
            // The way through void* allows any element type, and the cast to T puts back a const
            // that the parameter has. Memory from the default allocator is aligned for the
            // ordinary record types, although the vector holds bytes.
            return static_cast<T>(static_cast<void*>(block.data()));
        }
    }
}

/// The size of the buffer that an ordinary call passes for an argument of type T.
template <typename T>
constexpr size_t buffer_size(const Kind& kind)
{
    if constexpr (std::is_pointer_v<T> && !std::is_function_v<std::remove_pointer_t<T>>) {
        // The room counts elements, not bytes: 12 places behind a uint32_t pointer make 48 bytes,
        // while 12 behind a void pointer make 12. Integers and function pointers have no buffer
        // and get 0.
        return kind.room * element_size<std::remove_cv_t<std::remove_pointer_t<T>>>();
    } else {
        return 0;
    }
}

// Joins the Kinds of the table with the types of the signature into one Argument per parameter.
// There is one array for each combination of function and kinds, built at first use, so the
// reference stays good for the life of the process.
template <auto entry, Kind... kinds>
const std::array<Argument, sizeof...(kinds)>& arguments_of()
{
    using Tuple = typename Signature<decltype(entry)>::Tuple;
    // Catches a forgotten or surplus kind in the table at compile time. It compares counts, not
    // meanings: two integer kinds in the wrong order still build, so the order has to be checked
    // by eye against the declaration.
    static_assert(std::tuple_size_v<Tuple> == sizeof...(kinds), "one kind for each argument");
    // An entry without arguments, such as hw_driver_set_erps_disable, expands to an empty pack
    // that reads nothing from this array, hence the attribute.
    [[maybe_unused]] static constexpr std::array<Kind, sizeof...(kinds)> kKinds{kinds...};
    // The index sequence gives the pack i, which steps through the kinds and the tuple's types
    // together.
    static const auto arguments = [&]<size_t... i>(std::index_sequence<i...>) {
        return std::array<Argument, sizeof...(kinds)>{
            Argument{.kind = kKinds[i],
                     .is_signed = std::is_signed_v<std::tuple_element_t<i, Tuple>>,
                     .is_pointer = std::is_pointer_v<std::tuple_element_t<i, Tuple>>,
                     .size = buffer_size<std::tuple_element_t<i, Tuple>>(kKinds[i])}...};
    }(std::make_index_sequence<sizeof...(kinds)>{});
    return arguments;
}

// The one function per entry that knows the real C types. It asks `values` for the arguments,
// calls the entry and gives its result as an int, so a function that returns void cannot be
// listed.
template <auto entry, Kind... kinds>
int call(Values& values)
{
    using Tuple = typename Signature<decltype(entry)>::Tuple;
    [[maybe_unused]] const auto& arguments = arguments_of<entry, kinds...>();
    // Declared outside the lambda, so that the blocks are still there while the entry runs and
    // until its result has been taken.
    Buffers buffers;
    // A braced list is evaluated from left to right, so that the arguments are asked for in order.
    return [&]<size_t... i>(std::index_sequence<i...>) {
        // std::apply spreads the tuple into the call. Building the arguments directly in the
        // call's parentheses would leave their order to the compiler, and `values` would be asked
        // in a different order from one build to another.
        return std::apply(entry, Tuple{argument<std::tuple_element_t<i, Tuple>>(i, arguments[i], values, buffers)...});
    }(std::make_index_sequence<sizeof...(kinds)>{});
}

// Packs an entry for the table: after this point the types are hidden behind `call`, and callers
// handle every entry alike through its name, argument descriptions and Values.
template <auto entry, Kind... kinds>
EntryForm form(const char* name)
{
    const auto& arguments = arguments_of<entry, kinds...>();
    return EntryForm{.name = name, .arguments = {arguments.begin(), arguments.end()}, .call = &call<entry, kinds...>};
}

/// An ordinary call with the one change that a choice makes.
class ChosenValues final : public UsualValues {
public:
    // Keeps a reference, so the choice must live as long as this object; call_with holds both for
    // the length of one call.
    explicit ChosenValues(const Choice& choice) : choice_(choice) {}

    int64_t number(size_t index, const Argument& argument) override
    {
        return chosen(index, Choice::Value::number) ? choice_.number : UsualValues::number(index, argument);
    }

    // Pointers other than the chosen one are never null, so a refusal can be put down to the one
    // argument that changed.
    bool null(size_t index, const Argument& /*argument*/) override { return chosen(index, Choice::Value::null); }

    // Fills the chosen block with 0xFF and gives the other blocks their ordinary bytes.
    void fill(size_t index, const Argument& argument, std::span<std::byte> block) override
    {
        if (!chosen(index, Choice::Value::ones)) {
            UsualValues::fill(index, argument, block);
            return;
        }
        std::ranges::fill(block, std::byte{0xFF});
        if (argument.kind.form == Form::text) {
            // Keeps the text a proper string: 15 characters of 0xFF and a terminator in the last
            // of its 16 bytes. Without it a callee that looks for the end would read past the
            // block.
            block.back() = std::byte{0};
        }
    }

private:
    // Both the position and the sort of change must match. A choice with no argument matches
    // nothing, which makes the whole call an ordinary one.
    bool chosen(size_t index, Choice::Value value) const { return choice_.argument == index && choice_.value == value; }

    const Choice& choice_;
};

/// The limits that the headers name, and one past each; the widest values of both signs.
constexpr int64_t kBoundaries[] = {
    -1,
    0,
    1,
    2,
    3,
    4,
    5,
    7,
    8,
    9,
    12,
    13,
    15,
    16,
    17,
    19,
    20,
    23,
    24,
    31,
    32,
    33,
    41,
    42,
    48,
    49,
    63,
    64,
    116,
    117,
    127,
    128,
    255,
    256,
    1022,
    1023,
    1024,
    3000,
    3001,
    4094,
    4095,
    4096,
    9500,
    9501,
    9600,
    9601,
    9640,
    9641,
    16383,
    16384,
    16385,
    30999,
    31000,
    65535,
    65536,
    65537,
    262144,
    262145,
    std::numeric_limits<int32_t>::max(),
    std::numeric_limits<int32_t>::min(),
};

// Writes the name once for both the address and the printed text. __VA_OPT__ leaves out the comma
// when there are no kinds, as for hw_driver_mac_count_max_get, where a trailing comma would not
// compile.
#define ENTRY(name, ...) form<&name __VA_OPT__(, ) __VA_ARGS__>(#name)

} // namespace

// Tells whether a value may be passed without promising the callee more buffer than there is.
// Plain numbers may take any value, since no buffer depends on them; a length that claims too much
// would send the callee past the block through the caller's fault.
bool Argument::fits(int64_t value) const
{
    if (kind.form != Form::length) {
        return true;
    }
    // Compares the value as the callee would see it. For a room of 64, -1 fits a signed length,
    // where it is a negative number the callee has to refuse, but not an unsigned one, where it
    // would claim 4294967295 elements.
    const int64_t as_passed = is_signed ? static_cast<int32_t>(value) : static_cast<uint32_t>(value);
    return as_passed <= static_cast<int64_t>(kind.room);
}

// The ordinary value depends on the kind alone, not on the position, so the index is unused here;
// derived classes such as ChosenValues need it.
int64_t UsualValues::number(size_t /*index*/, const Argument& argument)
{
    return argument.kind.usual;
}

bool UsualValues::null(size_t /*index*/, const Argument& /*argument*/)
{
    return false;
}

// Expects a zeroed block, as Buffers::take gives it, because write_usual touches just the
// beginning.
void UsualValues::fill(size_t /*index*/, const Argument& argument, std::span<std::byte> block)
{
    write_usual(argument.kind.form, block);
}

// Brings a started card into the state that the ordinary values assume: work modes for slot port 3
// and the uplink, the uplink in its VLAN, and one MAC address learned there. The steps run in
// order and the first status other than SWITCH_E_NONE is returned at once, leaving the earlier
// steps in place.
int prepare_card()
{
    // Slot port 3 uses chip ports 35 to 32 (XAUI), the uplink one chip port (SGMII).
    constexpr uint32_t kSlot = 3;
    constexpr uint32_t kSlotGports = 4;
    // Taken from the kinds, not written again, so that the table and the prepared card cannot
    // drift apart.
    const auto uplink = static_cast<uint32_t>(port.usual);
    const auto vlan = static_cast<uint32_t>(vid.usual);
    uint32_t count = 0;
    // The order counts: the uplink gets its mode before it joins the VLAN, and the address is
    // added on that port and VLAN. The later steps then begin a reading of the forwarding table
    // and demand exactly one entry, so an address that was not stored, or a table that was not
    // empty before, gives SWITCH_E_INTERNAL. The reading is begun here and not ended.
    const std::function<int()> steps[] = {
        [&] {
            return hw_driver_set_port_work_mode(0, kSlot, SWITCH_PORT_TYPE_LOGIC, SWITCH_WORK_MODE_XAUI, kSlotGports);
        },
        [&] { return hw_driver_set_port_work_mode(0, uplink, SWITCH_PORT_TYPE_LOGIC, SWITCH_WORK_MODE_SGMII, 1); },
        [&] { return hw_driver_add_port_vlan(0, uplink, SWITCH_PORT_TYPE_LOGIC, vlan, 1); },
        [&] { return hw_driver_add_mac(0, 0, kMac, vlan, 0, uplink, SWITCH_PORT_TYPE_LOGIC, 0, 0, 0, 0); },
        [&] { return hw_driver_begin_get_fdb_entry(0, &count); },
        [&] { return count == 1 ? SWITCH_E_NONE : SWITCH_E_INTERNAL; },
    };
    for (const auto& step : steps) {
        if (const int status = step(); status != SWITCH_E_NONE) {
            return status;
        }
    }
    return SWITCH_E_NONE;
}

// Gives the ordinary call first and then calls that differ from it in one argument, so the number
// of calls grows with the sum of the arguments and not with their product. For
// hw_driver_delete_arp_rule that is 1 ordinary call, 60 values for the unit, 2 forms of the MAC
// and 60 values for the VLAN: 123.
std::vector<Choice> boundary_choices(const EntryForm& entry)
{
    // The inner braces are one default Choice, the ordinary call.
    std::vector<Choice> choices{{}};
    for (size_t i = 0; i < entry.arguments.size(); ++i) {
        const Argument& argument = entry.arguments[i];
        if (!argument.is_pointer) {
            for (const int64_t value : kBoundaries) {
                // Leaves out lengths beyond the buffer. An unsigned length with a room of 64 keeps
                // 27 of the 60 values, from 0 to 64; a signed one also keeps the two negative
                // ones.
                if (argument.fits(value)) {
                    choices.push_back({.argument = i, .value = Choice::Value::number, .number = value});
                }
            }
            // Null and all ones are for pointers; an integer is done at this point.
            continue;
        }
        choices.push_back({.argument = i, .value = Choice::Value::null});
        // A handler has no block to fill, so all ones would merely repeat the ordinary call.
        if (argument.kind.form != Form::handler) {
            choices.push_back({.argument = i, .value = Choice::Value::ones});
        }
    }
    return choices;
}

// Names a call for a failure message, with arguments counted from 0: "hw_driver_create_vlan
// argument 1 = 4095" is about the VLAN, and "hw_driver_add_arp_rule argument 1 null" about the MAC
// address.
std::string describe(const EntryForm& entry, const Choice& choice)
{
    std::ostringstream call;
    call << entry.name;
    // Tested first, because a choice without an argument still has a value and a number that would
    // otherwise be printed as if they applied.
    if (choice.argument == Choice::kNone) {
        call << " as usual";
    } else if (choice.value == Choice::Value::number) {
        call << " argument " << choice.argument << " = " << choice.number;
    } else {
        call << " argument " << choice.argument << (choice.value == Choice::Value::null ? " null" : " all ones");
    }
    return call.str();
}

// Makes the call with fresh buffers each time, so nothing that the entry wrote into an earlier
// call's blocks is seen by the next one. The card's own state does carry over from call to call.
int EntryForm::call_with(const Choice& choice) const
{
    ChosenValues values(choice);
    return call(values);
}

const std::vector<EntryForm>& entry_forms()
{
    // Built at the first call and deliberately never destroyed, so the reference also holds while
    // other static objects are torn down. To add an entry, put it under its header's heading with
    // one kind for each named parameter, in the declaration's order, and give a length the same
    // room as the buffer that it measures.
    static const auto& forms = *new std::vector<EntryForm>{
        // <oltswitch/acl.h>
        ENTRY(hw_driver_register_acl_id, text, length(kAclSlots, 1)),
        ENTRY(hw_driver_add_acl_entry, unit, id, id, cell),
        ENTRY(hw_driver_delete_acl_entry, unit, id, id),
        ENTRY(hw_driver_set_stream_qos_item, volt, unit, buffer, buffer_length, buffer, buffer_length, buffer,
              buffer_length, id),
        ENTRY(hw_driver_delete_qos_item_by_stream, volt, unit, buffer, buffer_length, buffer, buffer_length, buffer,
              buffer_length, id),
        ENTRY(hw_driver_delete_qos_item_by_entry, unit, id),
        ENTRY(hw_driver_delete_qos_item_by_entry_port, unit, id, port),
        ENTRY(hw_driver_lookup_entry_by_stream, volt, unit, buffer, buffer_length, buffer, buffer_length, buffer,
              buffer_length, cell),
        ENTRY(hw_driver_lookup_stat_id_by_stream, volt, unit, buffer, buffer_length, buffer, buffer_length, buffer,
              buffer_length, cell),
        ENTRY(hw_driver_get_stat_id_by_entry, unit, id),
        ENTRY(hw_driver_add_manage_vlan_rule, unit, flag, ip, vid, flag),
        ENTRY(hw_driver_delete_manage_vlan_rule, unit, flag, ip, vid, flag),
        ENTRY(hw_driver_set_arp_mac_vlan_rule, unit, mac, ip, vid, flag, flag),
        ENTRY(hw_driver_add_arp_rule, unit, mac, vid),
        ENTRY(hw_driver_delete_arp_rule, unit, mac, vid),
        ENTRY(hw_driver_add_slot_vlan_arp_rule, unit, vid),
        ENTRY(hw_driver_delete_slot_vlan_arp_rule, unit, vid),
        ENTRY(hw_driver_add_goose_rule, unit, id, id),
        ENTRY(hw_driver_delete_goose_rule, unit, id, id),
        ENTRY(hw_driver_set_ospf_to_cpu, unit, flag),
        ENTRY(hw_driver_set_dhcp_to_cpu, unit, flag),
        ENTRY(hw_driver_set_voip_dhcp_to_cpu, unit, id, id, id),
        ENTRY(hw_driver_delete_unknown_redirect, unit),
        ENTRY(hw_driver_set_olt_self_interflow, unit, flag),
        // <oltswitch/card.h>
        ENTRY(hw_driver_card_type_set, id, flag),
        ENTRY(hw_driver_card_type_del, id),
        // <oltswitch/classify.h>
        ENTRY(hw_dirver_set_entry_prio, unit, id, id),
        // <oltswitch/controls.h>
        ENTRY(hw_driver_get_chip_temperature, unit, cell),
        ENTRY(hw_driver_set_rvte_work_mode, unit, id, flag),
        ENTRY(hw_driver_set_protocol_pkt_action, unit, flag, id),
        // <oltswitch/erps.h>
        ENTRY(hw_driver_set_erps_enable, id),
        ENTRY(hw_driver_set_erps_disable),
        // <oltswitch/fdb.h>
        ENTRY(hw_driver_register_l2_handler, unit, handler, id, flag),
        ENTRY(hw_driver_set_age_time, unit, id),
        ENTRY(hw_driver_add_mac, unit, volt, mac, vid, zero, port, port_type, zero, id, zero, id),
        ENTRY(hw_driver_add_mac_w_check, unit, volt, mac, vid, zero, port, port_type, zero, id, zero, id),
        ENTRY(hw_driver_delete_mac, unit, volt, mac, vid, id, zero),
        ENTRY(hw_driver_add_static_mac, unit, mac, vid, port),
        ENTRY(hw_driver_delete_static_mac, unit, mac, vid),
        ENTRY(hw_driver_delete_mac_by_mac_vid, unit, mac, vid),
        ENTRY(hw_driver_lookup_port_by_mac_vid, unit, mac, vid, cell, cell),
        ENTRY(hw_driver_get_port_info_by_mac_vid, unit, mac, volt, vid, cell, cell, cell),
        ENTRY(hw_driver_begin_get_fdb_entry, unit, cell),
        ENTRY(hw_driver_get_fdb_entry, unit, id, cell),
        ENTRY(hw_driver_end_get_fdb_entry, unit),
        ENTRY(hw_driver_set_port_learn, unit, port, port_type, flag),
        ENTRY(hw_driver_set_port_learn_limit, unit, port, port_type, id),
        ENTRY(hw_driver_delete_mac_by_port, unit, port, port_type, flag),
        ENTRY(hw_driver_delete_mac_by_vlan, unit, vid, flag),
        ENTRY(hw_driver_delete_mac_all, unit, flag),
        ENTRY(hw_driver_delete_static_mac_all, unit),
        ENTRY(hw_driver_get_fdb_entry_batch, unit, port_type, batch, batch_length, cell),
        ENTRY(hw_driver_mac_count_max_get),
        ENTRY(hw_driver_get_vpls_fdb_entry, unit, cell, cells(kFdbCapacity)),
        // <oltswitch/l3.h>
        ENTRY(hw_driver_add_l3_intf, unit, mac, vid, cell),
        ENTRY(hw_driver_delete_l3_intf, unit, mac, vid),
        ENTRY(hw_driver_interface_vrf_set, unit, vid, id),
        ENTRY(hw_driver_interface_mtu_set, unit, vid, flag, id, flag),
        ENTRY(hw_driver_interface_ipmc_enable, unit, vid, flag, flag),
        ENTRY(hw_driver_interface_mpls_enable, unit, vid, flag),
        ENTRY(hw_driver_add_ip_nexthop, unit, port_type, port, mac, vid, vid, cell),
        ENTRY(hw_driver_del_ip_nexthop, unit, id),
        ENTRY(hw_driver_update_ip_nexthop, unit, port_type, port, mac, vid, vid, id),
        ENTRY(hw_driver_add_ip_entry, unit, id, flag, ip, id, id),
        ENTRY(hw_driver_del_ip_entry, unit, id, flag, ip, id, id),
        ENTRY(hw_driver_default_route_set, unit, flag, id, flag, id, id),
        ENTRY(hw_driver_add_ecmp_nexthop, unit, cell, flag, member_count, members),
        ENTRY(hw_driver_del_ecmp_nexthop, unit, id),
        ENTRY(hw_driver_update_ecmp_nexthop, unit, id, flag, member_count, members),
        ENTRY(hw_driver_set_ecmp_hash_ctl, unit, id),
        ENTRY(hw_driver_add_gre_nexthop, unit, port_type, port, mac, vid, vid, ip, ip, id, flag, cell),
        ENTRY(hw_driver_del_gre_nexthop, unit, id),
        ENTRY(hw_driver_update_gre_nexthop, unit, port_type, port, mac, vid, vid, ip, ip, id, flag, id),
        ENTRY(hw_driver_add_gre_tunnel, unit, id, ip, ip, id, flag),
        ENTRY(hw_driver_del_gre_tunnel, unit, ip, ip, id),
        ENTRY(hw_driver_ipmc_group_set, unit, cell, flag),
        ENTRY(hw_driver_ipmc_member_set, unit, cell, flag),
        ENTRY(hw_driver_unknown_ipmc_to_cpu_set, unit, flag, flag, id, id, cell),
        ENTRY(hw_driver_enable_ipmc, unit, flag),
        ENTRY(hw_driver_add_ipmc_l3_port, unit, id, id, id),
        ENTRY(hw_driver_delete_ipmc_l3_port, unit, id, id, id),
        ENTRY(hw_driver_add_l3_static_mac, unit, id, vid, id),
        // <oltswitch/learning.h>
        ENTRY(hw_driver_vlan_set_global_learn_enable, unit, flag),
        ENTRY(hw_driver_set_vlan_learn_limit, unit, vid, id),
        ENTRY(hw_driver_set_vlan_learn_enable, unit, vid, flag),
        // <oltswitch/link.h>
        ENTRY(hw_driver_register_link_handler, unit, handler, id),
        ENTRY(hw_driver_set_port_led_mode, unit, port, flag),
        // <oltswitch/mirror.h>
        ENTRY(hw_driver_set_port_mirror, unit, port, port_type, port, port_type, flag),
        ENTRY(hw_driver_disable_mirror, unit),
        ENTRY(hw_driver_set_pon_onu_mirror, unit, volt, port, id, id, vid, mac, port, flag, flag, vid, mac, id, id, id,
              id),
        ENTRY(hw_driver_disable_pon_onu_mirror, unit),
        ENTRY(hw_driver_set_remote_mirror_global_config, unit, port, port_type, vid, id, id, id, id, id, id, mac, mac),
        ENTRY(hw_driver_get_remote_mirror_global_config, unit, cell, cell, cell, cell, cell, cell, cell, cell, cell,
              mac, mac),
        // <oltswitch/mpls.h>
        ENTRY(hw_driver_mpls_ftn_add, unit, cell, cell, cell),
        ENTRY(hw_driver_mpls_ftn_del, unit, cell),
        ENTRY(hw_driver_mpls_ilm_add, unit, cell, cell, cell),
        ENTRY(hw_driver_mpls_ilm_del, unit, cell),
        ENTRY(hw_driver_vpls_add, unit, id, cell),
        ENTRY(hw_driver_vpls_del, unit, id),
        ENTRY(hw_driver_port_scl_key_type_set, unit, port_type, port, id, id, flag),
        ENTRY(hw_driver_vpls_ac_entry_add, unit, cell, cell, cell),
        ENTRY(hw_driver_vpls_ac_entry_del, unit, cell),
        ENTRY(hw_driver_vpls_pw_entry_add, unit, cell, cell, cell),
        ENTRY(hw_driver_vpls_pw_entry_del, unit, cell),
        ENTRY(hw_driver_vpws_entry_add, unit, cell, cell, cell, cell, cell, cell),
        ENTRY(hw_driver_vpws_entry_del, unit, cell, cell),
        ENTRY(hw_driver_vpws_entry_update, unit, cell, cell, cell, cell, cell),
        ENTRY(hw_driver_pw_group_switch, unit, id, flag),
        // <oltswitch/multicast.h>
        ENTRY(hw_driver_add_mcast_addr, unit, mac, vid),
        ENTRY(hw_driver_delete_mcast_addr, unit, mac, vid),
        ENTRY(hw_driver_add_mcast_port, volt, unit, mac, vid, cell),
        ENTRY(hw_driver_add_mcast_port_with_groupid, volt, unit, mac, vid, cell, id),
        ENTRY(hw_driver_remove_mcast_port, volt, unit, mac, vid, cell),
        ENTRY(hw_driver_set_mcast_addr_groupid, unit, mac, volt, vid, id),
        ENTRY(hw_driver_add_mcast_addr_by_index, unit, id, id, vid),
        ENTRY(hw_driver_get_mcast_addr_index, unit, id, vid, id),
        ENTRY(hw_driver_set_igmp_enable, unit, flag),
        // <oltswitch/oam.h>
        ENTRY(hw_driver_register_bfd_handler, unit, handler),
        ENTRY(hw_driver_register_ccm_handler, unit, handler),
        ENTRY(hw_driver_register_oam_pkt_to_cpu_handler, unit, handler),
        ENTRY(hw_driver_bfd_lmep_add, unit, cell),
        ENTRY(hw_driver_bfd_lmep_del, unit, cell),
        ENTRY(hw_driver_bfd_lmep_update, unit, cell),
        ENTRY(hw_driver_bfd_rmep_add, unit, cell),
        ENTRY(hw_driver_bfd_rmep_del, unit, cell),
        ENTRY(hw_driver_bfd_rmep_update, unit, cell),
        ENTRY(hw_driver_bfd_get_remote_disc, unit, flag, id, cell),
        ENTRY(hw_driver_cfm_port_enable, unit, port, flag, flag),
        ENTRY(hw_driver_cfm_port_lm_enable, unit, port, flag),
        ENTRY(hw_driver_cfm_set_bridge_mac, unit, mac),
        ENTRY(hw_driver_cfm_set_maid, unit, flag, frame, length(kFrameRoom, kMaidLength), flag),
        ENTRY(hw_driver_set_cfm_oam_para, unit, cell),
        ENTRY(hw_driver_del_cfm_oam_para, unit, cell),
        ENTRY(hw_driver_add_cfm_lmep, unit, cell),
        ENTRY(hw_driver_del_cfm_lmep, unit, cell),
        ENTRY(hw_driver_add_cfm_rmep, unit, cell),
        ENTRY(hw_driver_del_cfm_rmep, unit, cell),
        ENTRY(hw_driver_cfm_local_mep_ccm_enable, unit, flag, cell),
        ENTRY(hw_driver_cfm_lmep_update, unit, cell, cell),
        ENTRY(hw_driver_set_cfm_oam_mip, unit, port, vid, id, id, flag),
        ENTRY(hw_driver_oam_get_mep_info, unit, cells(sizeof(ctc_oam_mep_info_t))),
        ENTRY(hw_driver_get_systime, unit, cells(sizeof(sal_systime_t))),
        ENTRY(hw_driver_oam_pkt_send, unit, port_type, frame, frame_length, id, port, vid, id, id, flag),
        // <oltswitch/packet.h>
        ENTRY(hw_driver_register_rx_handler, unit, handler, id),
        ENTRY(hw_driver_register_tx_handler, unit, handler, id, flag),
        ENTRY(hw_driver_send_ether_pkt, unit, vid, id, frame, frame_length),
        ENTRY(hw_driver_send_ether_pkt_on_volt, unit, vid, volt, id, frame, frame_length),
        ENTRY(hw_driver_get_cpu_queue_max, unit, cell),
        ENTRY(hw_driver_pbmp_port_add, cells(kPortMapBytes), port),
        ENTRY(hw_driver_send_pkt_to_port_tag, unit, port, frame, frame_length, flag),
        ENTRY(hw_driver_send_pkt_to_port, unit, port, port_type, vid, id, frame, frame_length),
        ENTRY(hw_driver_send_pkt_to_port_universal, unit, port, port_type, vid, id, frame, frame_length),
        ENTRY(hw_driver_send_pkt_to_port_slot_slave, unit, port, port_type, vid, id, frame, frame_length),
        ENTRY(hw_driver_send_pkt_to_ports, unit, ports, port_count, vid, id, frame, frame_length),
        ENTRY(hw_driver_send_pkt_to_vlan, unit, port, vid, id, frame, frame_length),
        ENTRY(hw_driver_send_mcast_pkt_to_port, volt, unit, cell, id, vid, id, frame, frame_length),
        ENTRY(hw_driver_arp_proxy_send_pkt_to_port, unit, gport, port_type, vid, id, frame, frame_length),
        // <oltswitch/port.h>
        ENTRY(hw_driver_set_port_work_mode, unit, port, port_type, flag, id),
        ENTRY(hw_driver_set_port_enable, unit, port, port_type, flag),
        ENTRY(hw_driver_set_port_autoneg, unit, port, port_type, id),
        ENTRY(hw_driver_set_port_speed, unit, port, port_type, id),
        ENTRY(hw_driver_get_port_speed, unit, port, cell),
        ENTRY(hw_driver_set_port_duplex, unit, port, port_type, id),
        ENTRY(hw_driver_get_port_duplex, unit, port, cell),
        ENTRY(hw_driver_set_port_flowcontrol, unit, port, port_type, flag),
        ENTRY(hw_driver_get_port_link_status, unit, port, cell),
        ENTRY(hw_driver_set_port_max_frame, unit, port, id),
        ENTRY(hw_driver_get_port_max_frame, unit, port, cell),
        ENTRY(hw_driver_set_port_fec, unit, port, flag),
        ENTRY(hw_driver_get_port_fec, unit, port, cell),
        // <oltswitch/port_identity.h>
        ENTRY(hw_driver_volt_port_logical_to_internal, unit, volt, port, gports, cell),
        ENTRY(hw_driver_volt_port_internal_to_logical, unit, gport, cell, cell),
        ENTRY(hw_driver_port_logical_to_gport, unit, volt, port, gports, cell, gports, cell),
        ENTRY(hw_driver_get_port_physical_list, unit, port, gports, cell),
        ENTRY(hw_driver_is_gport_local, unit, gport),
        ENTRY(hw_driver_gport_local_to_remote, unit, gport, cell),
        ENTRY(hw_driver_gport_remote_to_local, unit, gport, cell),
        ENTRY(hw_driver_gport_compare, unit, gport, gport),
        ENTRY(hw_driver_gport_to_maincard_slot, unit, gport),
        ENTRY(hw_driver_pon_to_int_gport_id, unit, volt, id, id),
        ENTRY(hw_driver_get_slot_subport_pon_list, unit, id, id, cells(kSubportPons), cell),
        ENTRY(hw_driver_get_phyport_subport_idx, unit, gport, cell, cell),
        // <oltswitch/pppoe.h>
        ENTRY(hw_driver_add_port_pppoe_drop_acl, unit, port),
        ENTRY(hw_driver_del_port_pppoe_drop_acl, unit, port),
        // <oltswitch/qos.h>
        ENTRY(hw_driver_get_cpu_cosq, unit),
        ENTRY(hw_driver_set_cosq_sched, unit, volt, cells(kQueues)),
        ENTRY(hw_driver_set_port_egress_rate, unit, port, id, id),
        ENTRY(hw_driver_set_port_ingress_rate, unit, port, id, id),
        ENTRY(hw_driver_set_port_policer, unit, port, id, id, id, id, flag, id, id),
        ENTRY(hw_driver_qos_trust_set, unit, port, flag),
        ENTRY(hw_driver_qos_replace_type_set, unit, port, flag, flag),
        ENTRY(hw_driver_set_cos_queue_map, unit, id, id),
        ENTRY(hw_driver_port_dscp_map_enable_set, port, flag),
        ENTRY(hw_driver_port_dscp_map_enable_get, port, cell),
        ENTRY(hw_driver_port_dscp_map_set, cells(kDscps)),
        ENTRY(hw_driver_port_dscp_map_get, cells(kDscps)),
        // <oltswitch/security.h>
        ENTRY(hw_driver_set_port_separate, unit, port, port_type, port, port_type, flag),
        ENTRY(hw_driver_set_port_separate_by_pkt_type, unit, port, port_type, port, port_type, flag, flag),
        ENTRY(hw_driver_set_volt_slot_separate, unit, volt, flag),
        ENTRY(hw_driver_set_port_dlf_limit_by_num, unit, port, port_type, id),
        ENTRY(hw_driver_set_port_dlf_limit_by_speed, unit, port, port_type, id),
        ENTRY(hw_driver_set_port_bcast_limit_by_num, unit, port, port_type, id),
        ENTRY(hw_driver_set_port_bcast_limit_by_speed, unit, port, port_type, id),
        ENTRY(hw_driver_set_port_mcast_limit_by_num, unit, port, port_type, id),
        ENTRY(hw_driver_set_port_mcast_limit_by_speed, unit, port, port_type, id),
        ENTRY(hw_driver_set_vlan_storm_control_by_num, unit, flag, vid, flag, id),
        ENTRY(hw_driver_set_vlan_storm_control_by_speed, unit, flag, vid, flag, id),
        ENTRY(hw_driver_set_port_vlan_storm_control_by_num, unit, flag, volt, port, vid, flag, id),
        ENTRY(hw_driver_set_dos_attack_protect, unit, flag),
        ENTRY(hw_driver_l2_move_detect, flag, flag, id),
        // <oltswitch/stats.h>
        ENTRY(hw_driver_get_port_stat, unit, port, cell, id),
        ENTRY(hw_driver_clear_port_stat, unit, port),
        ENTRY(hw_driver_set_vlan_statis, unit, vid, flag),
        ENTRY(hw_driver_get_vlan_statis, unit, vid, cell, cell, cell, cell),
        ENTRY(hw_driver_enable_stat_on_mcast_vlan, unit, id, vid),
        ENTRY(hw_driver_get_stat_on_mcast_vlan, unit, id, vid, cell),
        ENTRY(hw_driver_disable_stat_on_mcast_vlan, unit, id, vid),
        ENTRY(hw_driver_rx_stat_on_port_vlan_enable, port, vid),
        ENTRY(hw_driver_tx_stat_on_port_vlan_enable, port, vid),
        ENTRY(hw_driver_rx_stat_on_port_vlan_disable, port, vid),
        ENTRY(hw_driver_tx_stat_on_port_vlan_disable, port, vid),
        ENTRY(hw_driver_rx_stat_on_port_vlan_get, port, vid, cell),
        ENTRY(hw_driver_tx_stat_on_port_vlan_get, port, vid, cell),
        ENTRY(hw_driver_get_stat_by_stat_id, id, cell),
        ENTRY(hw_driver_add_stat, id, id, id, id),
        ENTRY(hw_driver_get_stat, id, id, id),
        ENTRY(hw_driver_delete_stat, id, id),
        // <oltswitch/stp.h>
        ENTRY(hw_driver_add_inst_vlan, unit, id, vid),
        ENTRY(hw_driver_remove_inst_vlan, unit, id, vid),
        ENTRY(hw_driver_set_port_inst_state, unit, port, id, id),
        ENTRY(hw_driver_get_port_inst_state, unit, port, id, cell),
        ENTRY(hw_driver_set_port_stp, unit, port, id),
        ENTRY(hw_driver_get_port_stp, unit, port, cell),
        // <oltswitch/timing.h>
        ENTRY(hw_driver_config_1588_enable, flag),
        ENTRY(hw_driver_config_1588_slot_enable, id, flag),
        ENTRY(hw_driver_config_1588_uplink_port_enable, port, flag),
        ENTRY(hw_driver_set_1588_port_vlan_mapping, unit, port, vid, flag, flag),
        ENTRY(hw_driver_set_ptp_cf, unit, gport, flag),
        ENTRY(hw_driver_set_1588_redirect, id, id, id, id),
        ENTRY(hw_driver_ptp_adjust_delay_ingress_latency, port, id),
        ENTRY(hw_driver_ptp_adjust_delay_egress_latency, port, id),
        ENTRY(hw_driver_sync_ether_set_cfg, id, port, id, flag, flag),
        // <oltswitch/trunk.h>
        ENTRY(hw_driver_create_trunk, unit, id),
        ENTRY(hw_driver_destroy_trunk, unit, id),
        ENTRY(hw_driver_add_trunk_port, unit, id, port),
        ENTRY(hw_driver_delete_trunk_port, unit, id, port),
        ENTRY(hw_driver_get_trunk_ports, unit, id, cells(kTrunkMembers), cell),
        ENTRY(hw_driver_set_trunk_psc, unit, id, id),
        ENTRY(hw_driver_trunk_port_modify_to_peer, unit, id, port),
        ENTRY(hw_driver_create_upbakGroup, unit, id),
        ENTRY(hw_driver_destroy_upbakGroup, unit, id),
        ENTRY(hw_driver_add_upbakGroup_port, unit, id, port),
        ENTRY(hw_driver_set_upbakGroup_mode, unit, id, zero),
        ENTRY(hw_driver_get_upbak_info, unit, id, cell, cell),
        // <oltswitch/vlan.h>
        ENTRY(hw_driver_create_vlan, unit, vid),
        ENTRY(hw_driver_destroy_vlan, unit, vid),
        ENTRY(hw_driver_add_port_vlan, unit, port, port_type, vid, flag),
        ENTRY(hw_driver_delete_port_vlan, unit, port, port_type, vid),
        ENTRY(hw_driver_is_vlan_exist, unit, vid),
        ENTRY(hw_driver_get_vlan_port_flag, unit, vid, port, cell),
        ENTRY(hw_driver_set_port_pvlan, unit, port, port_type, vid),
        ENTRY(hw_driver_set_port_priority, unit, port, port_type, id),
        ENTRY(hw_driver_set_port_vlan_filter_en, unit, port, port_type, flag, flag),
        ENTRY(hw_driver_set_vlan_mcast_floodmode, unit, volt, vid, flag),
        // <oltswitch/volt.h>
        ENTRY(hw_driver_volt_obj_add, volt, port),
        ENTRY(hw_driver_volt_obj_del, volt, port),
        ENTRY(hw_driver_volt_port_vlan_map_obj_add, volt, port, vid),
        ENTRY(hw_driver_volt_port_vlan_map_obj_del, volt, port, vid),
        ENTRY(hw_driver_volt_vid_get, volt),
        ENTRY(hw_driver_get_fid, unit, zero, volt, vid, id, cell),
        ENTRY(hw_driver_set_fid, unit, zero, volt, vid, id, id),
        ENTRY(hw_driver_del_fid, unit, zero, volt, vid, id),
        ENTRY(hw_driver_s_c_forward_set, volt, vid, vid, cell, cell),
        ENTRY(hw_driver_s_c_forward_del, volt, vid, vid),
        // <oltswitch/vxlan.h>
        ENTRY(hw_driver_config_vxlan, unit, cell, flag),
        ENTRY(hw_driver_add_vxlan_nni_static_mac, unit, mac, port_type, port, id, vid, cell, cell, mac),
        ENTRY(hw_driver_delete_vxlan_nni_static_mac, unit, mac, id),
        ENTRY(hw_driver_create_vxlan_vni, unit, id, zero, vid, flag),
        ENTRY(hw_driver_delete_vxlan_vni, unit, id),
        ENTRY(hw_driver_add_vxlan_tunnel_mapping, unit, id, volt, port, vid, number(0xFFF), vid, flag),
        ENTRY(hw_driver_delete_vxlan_tunnel_mapping, unit, id, volt, port, vid, number(0xFFF), vid, flag),
        ENTRY(hw_driver_add_vxlan_tunnel_bum_entry, unit, port_type, port, id, vid, cell, mac),
        ENTRY(hw_driver_delete_vxlan_tunnel_bum_entry, unit, id, vid, cell),
        ENTRY(hw_driver_add_vxlan_qos_remap, unit, id, zero, zero, id, id),
        ENTRY(hw_driver_delete_vxlan_qos_remap, unit, id, zero, zero, id, id),
    };
    return forms;
}

} // namespace entries
