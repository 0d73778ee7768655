// How the stand-in reads a gport: the local port's slice in bits 15 to 17, the global chip in bits 8 to 14 and the
// port within the slice in bits 0 to 7. Chip field 0x1F names a trunk.
#pragma once

#include <cstddef>
#include <cstdint>

namespace chip {

constexpr uint32_t kGportChipShift = 8;
constexpr uint32_t kGportChipMask = 0x7F;
constexpr uint32_t kGportSliceShift = 15;
constexpr uint32_t kLportSliceShift = 8;
constexpr uint32_t kSliceMask = 0x7;
constexpr uint32_t kPortInSliceMask = 0xFF;
constexpr uint32_t kGportLimit = 0x40000; ///< the first gport past the 18 bits of a port gport
constexpr uint32_t kTrunkChip = 0x1F;
constexpr uint32_t kLastChip = kGportChipMask; ///< global chip numbers fill the chip field
/// The card's two chips, whose ports the stand-in keeps MAC settings for.
constexpr uint32_t kCardChips[] = {0, 2};

constexpr uint32_t chip_of(uint32_t gport)
{
    return (gport >> kGportChipShift) & kGportChipMask;
}

constexpr size_t lport_of(uint32_t gport)
{
    return ((gport >> kGportSliceShift) & kSliceMask) << kLportSliceShift | (gport & kPortInSliceMask);
}

/// Whether `gport` names a port of a chip, rather than a trunk or something past the port gports.
constexpr bool is_chip_port_gport(uint32_t gport)
{
    return gport < kGportLimit && chip_of(gport) != kTrunkChip;
}

} // namespace chip
