// How a gport names a port of either chip: the local port's slice in bits 15 to 17, the chip in bits 8 to 14 and
// the port within the slice in bits 0 to 7. Trunks and the CPU have gports of their own.
#pragma once

#include "base/types.h"

#include <cstdint>

constexpr uint32_t kGportChipShift = 8;
constexpr uint32_t kGportChipMask = 0x7F;
constexpr uint32_t kGportChipField = kGportChipMask << kGportChipShift;
constexpr uint32_t kGportSliceShift = 15;
constexpr uint32_t kLportSliceShift = 8;
constexpr uint32_t kSliceMask = 0x7;
constexpr uint32_t kPortInSliceMask = 0xFF;
constexpr Lport kLportCount = 512;

constexpr uint32_t kTrunkGportBase = 0x1F00;
constexpr uint32_t kLastTrunk = 31;
constexpr uint32_t kCpuGportBase = 0x10000000;

/// The chip whose gports this card's chip does not own.
constexpr uint8_t kChip0 = 0;
constexpr uint8_t kChip2 = 2;
/// The card's own chip, in the SDK calls that take a local chip number.
constexpr uint8_t kLocalChip = 0;

/// The gport of `lport` on `chip`.
constexpr Gport gport_of(uint32_t chip, uint32_t lport)
{
    return ((lport >> kLportSliceShift) & kSliceMask) << kGportSliceShift | (chip & kGportChipMask) << kGportChipShift |
           (lport & kPortInSliceMask);
}

/// The local port of a gport.
constexpr Lport lport_of(Gport gport)
{
    return static_cast<Lport>(((gport >> kGportSliceShift) & kSliceMask) << kLportSliceShift |
                              (gport & kPortInSliceMask));
}

constexpr uint32_t chip_of(Gport gport)
{
    return (gport >> kGportChipShift) & kGportChipMask;
}

/// The same gport with another chip field; every other bit stays.
constexpr Gport with_chip(Gport gport, uint32_t chip)
{
    return (gport & ~kGportChipField) | (chip & kGportChipMask) << kGportChipShift;
}

/// The other main card's chip.
constexpr uint8_t peer_chip_of(uint32_t chip)
{
    return chip == kChip0 ? kChip2 : kChip0;
}

constexpr Gport trunk_gport(uint32_t trunk)
{
    return kTrunkGportBase | trunk;
}

/// The trunk id of a trunk gport: its low eight bits.
constexpr uint32_t trunk_of(Gport gport)
{
    return gport & kPortInSliceMask;
}

/// A trunk's gport carries this number in its chip field.
constexpr uint32_t kTrunkChip = kTrunkGportBase >> kGportChipShift;

constexpr bool is_trunk_gport(Gport gport)
{
    return chip_of(gport) == kTrunkChip;
}

/// A trunk as the chip names the source of a frame or an OAM event: 0x1F in bits 8 to 15, the trunk id below.
constexpr bool is_trunk_source(Gport gport)
{
    constexpr uint32_t kSourceTrunkMask = 0xFF00;
    return (gport & kSourceTrunkMask) == kTrunkGportBase;
}

/// A gport with its chip field cleared, as the host numbers chip ports.
constexpr Gport without_chip(Gport gport)
{
    return gport & ~kGportChipField;
}
