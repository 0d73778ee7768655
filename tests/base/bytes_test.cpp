#include "base/bytes.h"

#include <array>
#include <gtest/gtest.h>

namespace {

TEST(Bytes, BigEndianWordsGoMostSignificantByteFirst)
{
    std::array<uint8_t, 6> bytes{};
    store_be16(bytes.data(), 0x0A0B);
    store_be32(bytes.data() + 2, 0x01020304);
    EXPECT_EQ(bytes, (std::array<uint8_t, 6>{0x0A, 0x0B, 0x01, 0x02, 0x03, 0x04}));
    EXPECT_EQ(load_be32(bytes.data() + 2), 0x01020304U);
    EXPECT_EQ(load_be16(bytes.data()), 0x0A0B);
}

} // namespace
