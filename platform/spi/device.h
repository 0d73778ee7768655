// A model of the auxiliary switch on the board's SPI device, which tests link in place of the Linux calls.
//
// The device file "/dev/spidev-1" answers with the switch's SPI register interface: a page register, a status
// register, a data register that holds the bytes of the last register read, and a register file of 256 pages of
// 256 bytes. Writing a start command to a table control register runs one of three engines at once, which then
// clears the start bit: the VLAN table, the address table (bins of two entries) and the rate table.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace spi {

constexpr const char* kSwitchDevice = "/dev/spidev-1";

/// One call on the device: a write sends `sent`; a read sends `sent` and receives `received` bytes.
struct Frame {
    std::vector<uint8_t> sent;
    size_t received = 0;

    bool operator==(const Frame&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Frame& frame);

/// A register write that the switch carried out.
struct RegisterWrite {
    uint8_t page;
    uint8_t offset;
    std::vector<uint8_t> bytes;

    bool operator==(const RegisterWrite&) const = default;
};

std::ostream& operator<<(std::ostream& out, const RegisterWrite& write);

struct VlanEntry {
    uint64_t tagged = 0;
    uint64_t untagged = 0;

    bool operator==(const VlanEntry&) const = default;
};

using AddressEntry = std::array<uint8_t, 8>;
using AddressBin = std::array<AddressEntry, 2>;
using Buckets = std::array<uint32_t, 3>;

struct RateKey {
    uint8_t port; ///< as the rate table names it
    bool egress;

    auto operator<=>(const RateKey&) const = default;
};

constexpr int kForever = -1;
constexpr size_t kPageSize = 256;
constexpr size_t kPageCount = 256;
constexpr size_t kVlanCount = 4096;

class Switch {
public:
    // The register file, least significant byte first.
    uint64_t get(uint8_t page, uint8_t offset, int size = 1) const;
    void set(uint8_t page, uint8_t offset, uint64_t value, int size = 1);

    /// The bin of an address: the model's hash is the address's last byte.
    static uint8_t bin_of(const uint8_t* mac) { return mac[5]; }

    // The tables behind the engines.
    std::array<VlanEntry, kVlanCount> vlans{};
    std::map<uint8_t, AddressBin> address_bins;
    std::map<RateKey, Buckets> rates;

    // How the interface answers.
    int busy_status_reads = 0; ///< status reads that answer busy before it is idle; kForever
    bool read_never_ready = false;
    std::set<uint8_t> stuck_pages;    ///< pages whose engine never finishes
    std::set<uint8_t> stuck_commands; ///< commands that no engine finishes

    // What the switch saw.
    std::vector<RegisterWrite> writes;
    std::vector<std::string> faults; ///< frames that the interface does not understand
    uint8_t page = 0;

    /// Carries out a frame of the register interface; a read fills `reply`.
    void frame(const uint8_t* sent, size_t sent_size, uint8_t* reply, size_t reply_size);

private:
    void write_registers(uint8_t offset, const uint8_t* bytes, size_t count);
    void read_register(uint8_t offset, uint8_t* reply, size_t count);
    void run_engine(uint8_t command);
    void run_vlan_engine(uint8_t command);
    void run_address_engine(uint8_t command);
    void run_rate_engine(uint8_t command);
    uint8_t status();
    static size_t index_of(uint8_t page_number, uint8_t offset) { return page_number * kPageSize + offset; }

    std::array<uint8_t, kPageCount * kPageSize> registers_{};
    std::array<uint8_t, 8> data_{};
    bool read_ready_ = false;
};

/// The device file and what the driver did with it.
struct Device {
    Switch chip;
    bool present = true;
    int opens = 0;
    int descriptor = -1; ///< while open
    unsigned long mode = 0;
    unsigned long clock_hz = 0;
    unsigned long write_count = 0;
    std::vector<Frame> frames;
    uint64_t slept_us = 0;
};

/// The device, as it is now. Each test starts with a fresh one.
Device& device();

/// Makes the `nth` call of `call` ("open", "close", "read", "write" or "ioctl") on the device from now fail.
void fail(const std::string& call, int nth = 1);

/// Makes every call of `call` on the device fail from now on.
void fail_always(const std::string& call);

/// Drops the planned failures that have not happened, and tells whether there were any.
bool cancel_failures();

} // namespace spi
