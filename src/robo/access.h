// Typed access to the switch's registers: whole values, read-modify-write, and table commands.
//
// Each returns 0, or -1 once an access fails; the register layer reports why. Nothing takes a lock.
#pragma once

#include "base/site.h"
#include "robo/registers.h"

#include <array>

namespace robo {

/// A register's bytes as they travel, least significant first.
using Bytes = std::array<uint8_t, kWordSize>;

uint64_t word_of(const Bytes& bytes);
Bytes bytes_of(uint64_t word);

int read(Register reg, Bytes* bytes);
int write(Register reg, const Bytes& bytes);
int read(Register reg, uint64_t* value);
int write(Register reg, uint64_t value);

/// Reads `reg`, lets `change` alter its value, and writes it back, unless `change` gives a failure.
template <typename Change>
int modify(Register reg, Change change)
{
    uint64_t value = 0;
    if (const int status = read(reg, &value); status < 0) {
        return status;
    }
    if (const int status = change(value); status < 0) {
        return status;
    }
    return write(reg, value);
}

/// A command of a table engine: written to `control`, which reads `done` when the engine has finished.
struct Command {
    Register control;
    uint8_t start;
    uint8_t done;
    int attempts; ///< reads of the control register before giving up
};

/// Starts `command` and reads its control register until it reads done. 0, -1 when an access fails, or
/// SWITCH_E_TIMEOUT with the last value read in *last.
int start_and_wait(const Command& command, uint8_t* last);

/// As start_and_wait, and a timeout is reported in the caller's name as "last reg value" and then `failure`.
int run(const Command& command, const char* failure, Site site = Site::here());

} // namespace robo
