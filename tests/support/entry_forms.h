// Every hw_driver_* entry with the kind of each of its arguments, so that a test can call any entry with a value of
// its choosing in one argument and ordinary values in all the others.
#pragma once

#include <oltswitch/debug.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace entries {

/// What an argument is, and so what an ordinary call passes for it.
enum class Form : uint8_t {
    number,  ///< an integer
    length,  ///< an integer that the caller never makes larger than `room`: the length of the buffer beside it, or
             ///< an amount of memory that the driver is asked to take
    cells,   ///< a buffer of `room` zeroed elements of the pointee's type (bytes for void)
    mac,     ///< six bytes holding a unicast MAC
    address, ///< sixteen bytes holding IPv4 10.0.0.1, or the IPv6 address with those first bytes
    frame,   ///< `room` bytes beginning with an Ethernet frame tagged with VLAN 100
    text,    ///< a string
    handler, ///< a function of the host, which does nothing and gives 0
};

/// A structural type, so that a table can name kinds in template arguments.
struct Kind {
    Form form;
    int64_t usual = 0; ///< of a number or a length
    uint32_t room = 1; ///< of a buffer, in elements; of a length, the largest that it may be
    /// Of a length: 0 tells the driver to read as much as the buffer's own counts say, which only a caller that
    /// wrote the buffer can vouch for.
    bool zero_trusts_counts = false;
};

/// One argument of an entry: its kind, and what its C type is.
struct Argument {
    Kind kind;
    bool is_signed;
    bool is_pointer;
    size_t size; ///< of the buffer that an ordinary call passes, in bytes; 0 for an integer or a handler

    /// Whether `value` may be passed here: a length larger than the caller's own buffer is the caller's fault, not
    /// the driver's to catch.
    bool fits(int64_t value) const;
};

/// The argument of a call that differs from an ordinary call, and how.
struct Choice {
    enum class Value : uint8_t {
        number, ///< the integer `number`, converted to the argument's type
        null,   ///< a null pointer
        ones,   ///< a buffer whose every byte is 0xFF (a string of them, ended)
    };

    static constexpr size_t kNone = SIZE_MAX;

    size_t argument = kNone;
    Value value = Value::number;
    int64_t number = 0;
};

/// Where the values of a call come from. Each argument is asked for once, from the first to the last.
class Values {
public:
    /// The integer for argument `index`.
    virtual int64_t number(size_t index, const Argument& argument) = 0;
    /// Whether pointer argument `index` is null.
    virtual bool null(size_t index, const Argument& argument) = 0;
    /// Writes buffer argument `index`, which comes zeroed, `argument.size` bytes long.
    virtual void fill(size_t index, const Argument& argument, std::span<std::byte> block) = 0;

protected:
    ~Values() = default;
};

/// The ordinary value of each argument: the usual integer, and the buffer that the kind describes.
class UsualValues : public Values {
public:
    int64_t number(size_t index, const Argument& argument) override;
    bool null(size_t index, const Argument& argument) override;
    void fill(size_t index, const Argument& argument, std::span<std::byte> block) override;

protected:
    ~UsualValues() = default;
};

struct EntryForm {
    const char* name;
    std::vector<Argument> arguments;
    /// Calls the entry with what `values` give, in buffers of its own that live for the call.
    int (*call)(Values& values);

    /// Calls the entry as `choice` says.
    int call_with(const Choice& choice) const;
};

/// Every debug flag, for a sweep in which each report and trace formats what it is given.
constexpr uint32_t kEveryDebugFlag = (1U << SWITCH_DEBUG_FLAG_COUNT) - 1;

/// Every hw_driver_* entry of the public headers, in the headers' order.
const std::vector<EntryForm>& entry_forms();

/// The ordinary call first, then each argument in turn given each boundary value that its kind can hold: the limits
/// that the headers name and one past each, the widest integers of both signs, a null pointer and a buffer of ones.
std::vector<Choice> boundary_choices(const EntryForm& entry);

/// The entry and the choice, for a failure message.
std::string describe(const EntryForm& entry, const Choice& choice);

/// Gives a started card the state that the ordinary values name: port 18, this card's first uplink, with one chip
/// port in VLAN 100 of vOLT 0 with one learned address, slot port 3 with four chip ports, and a snapshot of the
/// FDB open. 0, or the status of the first call that fails.
int prepare_card();

} // namespace entries
