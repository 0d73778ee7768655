// A frame from the network, read without trusting it: a byte or field beyond its end reads as 0.
#pragma once

#include "base/bytes.h"

#include <cstdint>

class FrameView {
public:
    FrameView(const uint8_t* bytes, uint32_t length) : bytes_(bytes), length_(bytes != nullptr ? length : 0) {}

    const uint8_t* bytes() const { return bytes_; }
    uint32_t length() const { return length_; }

    uint8_t u8(uint32_t offset) const { return offset < length_ ? bytes_[offset] : 0; }
    uint16_t be16(uint32_t offset) const { return low16(u8(offset) << 8 | u8(offset + 1)); }
    uint32_t be32(uint32_t offset) const { return uint32_t{be16(offset)} << 16 | be16(offset + 2); }

    /// Four bytes as they are stored, for an address kept in network byte order.
    uint32_t stored32(uint32_t offset) const
    {
        const uint8_t word[] = {u8(offset), u8(offset + 1), u8(offset + 2), u8(offset + 3)};
        return load<uint32_t>(word);
    }

    /// Whether the bytes at `offset` equal `expected`; bytes beyond the frame read as 0.
    bool equals(uint32_t offset, const uint8_t* expected, uint32_t size) const
    {
        for (uint32_t i = 0; i < size; ++i) {
            if (u8(offset + i) != expected[i]) {
                return false;
            }
        }
        return true;
    }

private:
    const uint8_t* bytes_;
    uint32_t length_;
};

// Where the fields of an Ethernet frame lie.
constexpr uint32_t kEthTypeOffset = 12; ///< the EtherType, or the TPID of the outer tag
constexpr uint32_t kDstMacOffset = 0;
constexpr uint32_t kSrcMacOffset = 6;
constexpr uint32_t kVlanTagSize = 4;
constexpr uint32_t kEthTypeSize = 2;
constexpr uint32_t kTagControlOffset = kEthTypeOffset + kEthTypeSize;
constexpr uint16_t kTpid = 0x8100;
constexpr uint16_t kVidMask = 0x0FFF;
constexpr uint32_t kPriorityShift = 13;

/// The VID of the frame's outer 0x8100 tag, 0 for an untagged frame.
inline uint16_t outer_vid(const FrameView& frame)
{
    return frame.be16(kEthTypeOffset) == kTpid ? low16(frame.be16(kTagControlOffset) & kVidMask) : 0;
}
