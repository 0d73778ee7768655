/*
 * Decodes each frame sent to the modelled switch and carries it out on a paged register file.
 * Reads and writes act on the page last written to the page register. A register read only loads
 * the data latch, whose bytes a later read fetches. A write is stored first and may then start an
 * engine, which copies between the page's registers and the VLAN, address or rate table. Frames
 * that fit no known form are noted in faults.
 */
#include "spi/device.h"

#include <algorithm>
#include <cstdio>

namespace spi {

namespace {

// Leaves out bits 1 to 3, which hold the chip number: 0x65 is the write command 0x61 for chip 2.
constexpr uint8_t kCommandMask = 0xF1;
constexpr uint8_t kReadCommand = 0x60;
constexpr uint8_t kWriteCommand = 0x61;
constexpr size_t kFrameHeaderSize = 2; ///< the command and the register offset
constexpr int kChipShift = 1;
constexpr uint8_t kChipMask = 7;
constexpr uint8_t kSwitchChip = 0;

constexpr uint8_t kDataRegister = 0xF0;
constexpr uint8_t kStatusRegister = 0xFE;
constexpr uint8_t kPageRegister = 0xFF;
constexpr uint8_t kStatusBusy = 0x80;
constexpr uint8_t kStatusReadReady = 0x20;

constexpr uint8_t kTablePage = 0x05;
constexpr uint8_t kRatePage = 0x43;
constexpr uint8_t kControlOffset = 0x00;
constexpr uint8_t kStart = 0x80;
constexpr uint8_t kRead = 0x01;
constexpr uint8_t kVlanTable = 0x02;
constexpr uint8_t kEgress = 0x02;

constexpr uint8_t kVlanIndex = 0x30;
constexpr int kVlanIndexSize = 2;
constexpr uint8_t kVlanTagged = 0x38;
constexpr uint8_t kVlanUntagged = 0x40;
constexpr uint16_t kVlanIdMask = 0xFFF;
constexpr uint8_t kAddressKey = 0x02;
constexpr uint8_t kAddressEntries = 0x10;
constexpr uint8_t kRatePort = 0x01;
constexpr uint8_t kRateBuckets = 0x10;
constexpr int kBucketSize = 4;
constexpr int kWordSize = 8;

std::string describe(const char* what, const uint8_t* sent, size_t size)
{
    std::string text = what;
    for (size_t at = 0; at < size; ++at) {
        char byte[4];
        std::snprintf(byte, sizeof byte, " %02x", sent[at]);
        text += byte;
    }
    return text;
}

} // namespace

std::ostream& operator<<(std::ostream& out, const Frame& frame)
{
    return out << describe("sent", frame.sent.data(), frame.sent.size()) << ", received " << frame.received;
}

std::ostream& operator<<(std::ostream& out, const RegisterWrite& write)
{
    const uint8_t place[] = {write.page, write.offset};
    return out << describe("at", place, sizeof place) << describe(":", write.bytes.data(), write.bytes.size());
}

uint64_t Switch::get(uint8_t page_number, uint8_t offset, int size) const
{
    uint64_t value = 0;
    // Starts at the highest offset, so the byte at the given offset ends up lowest: 34 12 reads as
    // 0x1234. The cast wraps an offset past 255 to the start of the same page.
    for (int at = size; at-- > 0;) {
        value = value << 8 | registers_[index_of(page_number, static_cast<uint8_t>(offset + at))];
    }
    return value;
}

// The size must be at most 8, because shifting a 64-bit value by 64 or more is undefined.
void Switch::set(uint8_t page_number, uint8_t offset, uint64_t value, int size)
{
    for (int at = 0; at < size; ++at) {
        registers_[index_of(page_number, static_cast<uint8_t>(offset + at))] = static_cast<uint8_t>(value >> (8 * at));
    }
}

void Switch::frame(const uint8_t* sent, size_t sent_size, uint8_t* reply, size_t reply_size)
{
    // Ignored and unknown frames read as zeros, because the reply is cleared before the frame is
    // looked at.
    std::fill_n(reply, reply_size, 0);
    if (sent_size == 0) {
        return; // clocks in whatever the bus holds
    }
    const uint8_t command = sent[0] & kCommandMask;
    if (((sent[0] >> kChipShift) & kChipMask) != kSwitchChip) {
        return; // another chip's frame: nobody answers
    }
    if (command == kReadCommand && sent_size == kFrameHeaderSize) {
        read_register(sent[1], reply, reply_size);
    } else if (command == kWriteCommand && sent_size >= kFrameHeaderSize && reply_size == 0) {
        write_registers(sent[1], sent + kFrameHeaderSize, sent_size - kFrameHeaderSize);
    } else {
        faults.push_back(describe("unknown frame", sent, sent_size));
    }
}

void Switch::read_register(uint8_t offset, uint8_t* reply, size_t count)
{
    if (offset == kStatusRegister) {
        std::fill_n(reply, count, status());
    } else if (offset == kDataRegister) {
        if (!read_ready_) {
            faults.push_back("data read before the data was ready");
        }
        std::copy_n(data_.begin(), std::min(count, data_.size()), reply);
        read_ready_ = false;
    } else if (offset == kPageRegister) {
        std::fill_n(reply, count, page);
    } else {
        for (size_t at = 0; at < data_.size(); ++at) {
            // The latch stops at the register file's end: a read at 0xEC loads four registers and
            // four zeros. The reply to this read itself stays zero.
            data_[at] = offset + at < kDataRegister ? registers_[index_of(page, static_cast<uint8_t>(offset + at))] : 0;
        }
        read_ready_ = !read_never_ready;
    }
}

void Switch::write_registers(uint8_t offset, const uint8_t* bytes, size_t count)
{
    if (offset == kPageRegister && count == 1) {
        page = bytes[0];
        return;
    }
    // The offset is tested first, so the subtraction cannot go below zero. Two bytes at 0xEE just
    // fit; three do not.
    if (offset >= kDataRegister || count > size_t{kDataRegister} - offset) {
        faults.push_back(describe("write beyond the register file at", &offset, 1));
        return;
    }
    std::copy_n(bytes, count, registers_.begin() + index_of(page, offset));
    writes.push_back({page, offset, {bytes, bytes + count}});
    // The operands are in the registers by now, so an engine sees the whole write. On a stuck
    // page, or for a stuck command, the start bit stays set.
    if (offset == kControlOffset && count != 0 && (bytes[0] & kStart) != 0 && !stuck_pages.contains(page) &&
        !stuck_commands.contains(bytes[0])) {
        run_engine(bytes[0]);
    }
}

uint8_t Switch::status()
{
    uint8_t value = read_ready_ ? kStatusReadReady : 0;
    // Counts down with each status read unless negative: with 2 left and data ready, the answers
    // are 0xA0, 0xA0 and then 0x20.
    if (busy_status_reads != 0) {
        value |= kStatusBusy;
        if (busy_status_reads > 0) {
            --busy_status_reads;
        }
    }
    return value;
}

// Bit 0x02 picks the VLAN table on one page and the egress direction on the other. 0x83 on the
// table page reads a VLAN entry and leaves 0x03 in the control register.
void Switch::run_engine(uint8_t command)
{
    if (page == kTablePage && (command & kVlanTable) != 0) {
        run_vlan_engine(command);
    } else if (page == kTablePage) {
        run_address_engine(command);
    } else if (page == kRatePage) {
        run_rate_engine(command);
    } else {
        return;
    }
    set(page, kControlOffset, command & ~kStart);
}

void Switch::run_vlan_engine(uint8_t command)
{
    // The mask keeps the index within the 4096 entries: 0x1005 picks entry 5.
    VlanEntry& entry = vlans[get(kTablePage, kVlanIndex, kVlanIndexSize) & kVlanIdMask];
    if ((command & kRead) != 0) {
        set(kTablePage, kVlanTagged, entry.tagged, kWordSize);
        set(kTablePage, kVlanUntagged, entry.untagged, kWordSize);
    } else {
        entry = {get(kTablePage, kVlanTagged, kWordSize), get(kTablePage, kVlanUntagged, kWordSize)};
    }
}

void Switch::run_address_engine(uint8_t command)
{
    const uint8_t* key = &registers_[index_of(kTablePage, kAddressKey)];
    uint8_t* window = &registers_[index_of(kTablePage, kAddressEntries)];
    const uint8_t bin = bin_of(key);
    if ((command & kRead) != 0) {
        // Looks before indexing, since operator[] would add an empty bin to the map on a read.
        const AddressBin entries = address_bins.contains(bin) ? address_bins[bin] : AddressBin{};
        std::copy_n(entries[0].begin(), kWordSize, window);
        std::copy_n(entries[1].begin(), kWordSize, window + kWordSize);
        return;
    }
    // Replaces both entries, so a caller that changes one must first read the bin to keep the
    // other. Two zero entries remove the bin.
    AddressBin entries{};
    std::copy_n(window, kWordSize, entries[0].begin());
    std::copy_n(window + kWordSize, kWordSize, entries[1].begin());
    if (entries == AddressBin{}) {
        address_bins.erase(bin);
    } else {
        address_bins[bin] = entries;
    }
}

void Switch::run_rate_engine(uint8_t command)
{
    const RateKey key{static_cast<uint8_t>(get(kRatePage, kRatePort)), (command & kEgress) != 0};
    for (size_t bucket = 0; bucket < Buckets{}.size(); ++bucket) {
        // The buckets lie at 0x10, 0x14 and 0x18.
        const auto offset = static_cast<uint8_t>(kRateBuckets + kBucketSize * bucket);
        if ((command & kRead) != 0) {
            set(kRatePage, offset, rates.contains(key) ? rates[key][bucket] : 0, kBucketSize);
        } else {
            rates[key][bucket] = static_cast<uint32_t>(get(kRatePage, offset, kBucketSize));
        }
    }
}

} // namespace spi
