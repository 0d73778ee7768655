// Every hw_driver_* entry with the kind of each of its arguments, so that a test can call any entry with a value of
// its choosing in one argument and ordinary values in all the others.
#pragma once

#include <cstddef>
#include <cstdint>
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
};

/// One argument of an entry: its kind, and what its C type is.
struct Argument {
    Kind kind;
    bool is_signed;
    bool is_pointer;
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

struct EntryForm {
    const char* name;
    std::vector<Argument> arguments;
    /// Calls the entry as `choice` says, with buffers of its own that live for the call.
    int (*call)(const Choice& choice);
};

/// Every hw_driver_* entry of the public headers, in the headers' order.
const std::vector<EntryForm>& entry_forms();

} // namespace entries
