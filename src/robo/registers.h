// The switch's registers that the driver programs, by page and offset, and their fields.
//
// A register holds 1 to 8 bytes, least significant first. Port maps hold physical port p at bit 24 + p.
#pragma once

#include <cstdint>

namespace robo {

using PhyPort = int32_t; ///< a physical port of the switch, 0 to 26

constexpr PhyPort kLastFastPort = 23;    ///< ports 0 to 23 run at 10 or 100 Mbit/s
constexpr PhyPort kLastGigabitPort = 26; ///< ports 24 to 26 also at 1000 Mbit/s

struct Register {
    uint8_t page;
    uint8_t offset;
    uint8_t size;
};

constexpr uint8_t kWordSize = 8;
constexpr int kPortMapShift = 24;

/// The bit of `port` in a port map.
constexpr uint64_t port_bit(PhyPort port)
{
    return uint64_t{1} << (kPortMapShift + port);
}

/// The table entry number of a port in the address and rate tables.
constexpr uint8_t table_port(PhyPort port)
{
    return static_cast<uint8_t>(port + kPortMapShift);
}

// Switch control.
constexpr Register kSwitchMode{0x00, 0x00, 1};
constexpr uint8_t kSwitchModeVlan = 0x01;

// Port control: one byte per port, and the port-enable bits.
constexpr Register port_control(PhyPort port)
{
    return {0x01, static_cast<uint8_t>(0x28 + port), 1};
}
constexpr uint8_t kControlFullDuplex = 0x02;
constexpr uint8_t kControlFast = 0x04;      ///< 100 Mbit/s on ports 0 to 23
constexpr uint8_t kControlSpeedMask = 0x0C; ///< the speed field of ports 24 to 26
constexpr uint8_t kControlSpeed100 = 0x04;
constexpr uint8_t kControlSpeed1000 = 0x08;
constexpr uint8_t kControlFlowControl = 0x20;

constexpr Register port_enable(PhyPort port)
{
    return {0x01, static_cast<uint8_t>(0x88 + port), 1};
}
constexpr uint8_t kPortEnableBits = 0x03;

// Port status maps.
constexpr Register kLinkStatus{0x02, 0x10, kWordSize};
constexpr Register kSpeedStatus{0x02, 0x20, kWordSize};
constexpr Register kDuplexStatus{0x02, 0x28, kWordSize};
constexpr int kGigabitSpeedShift = 48; ///< two bits per gigabit port from here: 0 10, 1 100, 2 1000
constexpr int kGigabitSpeedBits = 2;
constexpr uint64_t kGigabitSpeedMask = 0x3;

// Aging.
constexpr Register kAgeTime{0x03, 0x04, 4};
constexpr uint32_t kAgeTimeMask = 0xFFFFF;

// The table access registers of the VLAN and address tables.
constexpr Register kTableControl{0x05, 0x00, 1};
constexpr Register kAddressKey{0x05, 0x02, 6};
constexpr Register kAddressSecondKey{0x05, 0x08, 2};
constexpr Register kAddressEntries[] = {{0x05, 0x10, kWordSize}, {0x05, 0x18, kWordSize}};
constexpr Register kAddressEntryTail{0x05, 0x20, 2};
constexpr Register kVlanIndex{0x05, 0x30, 2};
constexpr Register kVlanTagged{0x05, 0x38, kWordSize};
constexpr Register kVlanUntagged{0x05, 0x40, kWordSize};

// Commands of the table control register; the switch clears the start bit when it is done.
constexpr uint8_t kCommandStart = 0x80;
constexpr uint8_t kCommandVlan = 0x02;
constexpr uint8_t kCommandRead = 0x01;

// An address entry: the six address bytes, the port, then the flags.
constexpr int kEntryMacBytes = 6;
constexpr int kEntryPortByte = kEntryMacBytes;
constexpr int kEntryFlagsByte = 7;
constexpr uint8_t kEntryValid = 0x80;
constexpr uint8_t kEntryStatic = 0x40;

// Separation: the ports each port may forward to.
constexpr Register forwarding_map(PhyPort port)
{
    return {0x33, static_cast<uint8_t>(8 * port), kWordSize};
}

// 802.1Q.
constexpr Register kVlanControl{0x34, 0x00, 1};
constexpr uint8_t kVlanControl8021q = 0x80;

constexpr Register default_tag(PhyPort port)
{
    return {0x34, static_cast<uint8_t>(0x40 + 2 * port), 2};
}
constexpr uint64_t kTagVlanMask = 0x0FFF; ///< bit 12 above it is cleared by every change
constexpr uint64_t kTagPriorityMask = 0xE000;
constexpr int kTagPriorityShift = 13;

// Learning.
constexpr Register port_learning(PhyPort port)
{
    return {0x40, static_cast<uint8_t>(port), 1};
}
constexpr uint8_t kLearningOff = 0x20;

constexpr Register learn_limit(PhyPort port)
{
    return {0x41, static_cast<uint8_t>(0x20 + 2 * port), 2};
}
constexpr uint8_t kLearnLimitHighMask = 0x1F;

// Rate control: a port's three buckets of each direction through one window.
constexpr Register kRateControl{0x43, 0x00, 1};
constexpr Register kRatePort{0x43, 0x01, 1};
constexpr Register kRateBuckets[] = {{0x43, 0x10, 4}, {0x43, 0x14, 4}, {0x43, 0x18, 4}};
constexpr uint8_t kRateEgress = 0x02;

// The PHY's MII control register, on a page of each port.
constexpr Register mii_control(PhyPort port)
{
    const int first_page = port <= kLastFastPort ? 0xA0 : 0xC0;
    return {static_cast<uint8_t>(first_page + port), 0x00, 2};
}
constexpr uint64_t kMiiAutonegRestart = 1U << 9;
constexpr uint64_t kMiiAutonegEnable = 1U << 12;

} // namespace robo
