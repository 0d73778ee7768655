/*
 * Counts, finds and deletes forwarding entries by command, after planting them with the fixture's
 * learn(). The commands take the address as bare hexadecimal digits, which mac_word() supplies,
 * and the fixture's FID as the vid word. Results are checked in the printed text and in the table
 * through fdb_entry().
 */
#include "base/gport.h"
#include "support/card.h"
#include "support/fdb.h"

#include <cstdio>

namespace {

using FdbCommands = FdbCard;

std::string mac_word(const chip::FdbMac& mac)
{
    // Twelve digits and the closing zero byte.
    char text[13];
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x%02x%02x", mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
    return text;
}

TEST_F(FdbCommands, AnAddressIsCountedFoundOnItsTrunkByItsFidAndDeleted)
{
    constexpr uint32_t kTrunk = 5;
    const chip::FdbMac mac = mac_ending(5);
    // The entry sits on a trunk, so the lookup has to answer with the trunk number 5 and port_type
    // 1.
    learn(mac, fid, trunk_gport(kTrunk));
    const std::string address = mac_word(mac);
    const std::string vid = std::to_string(fid);

    EXPECT_EQ(command("show fdb_count"), "fdb entry count = 1\r\n\r\n");
    EXPECT_EQ(command("test lookup_port_by_mac_vid mac " + address + " vid " + vid),
              "vid: " + vid + " \r\nlookup_port_by_mac_vid:port is 5 port_type = 1\r\n");
    EXPECT_EQ(command("test delete_mac_by_mac_vid mac " + address + " vid " + vid), "vid: " + vid + " \r\nret = 0\r\n");
    EXPECT_EQ(fdb_entry(mac, fid), nullptr);
    EXPECT_EQ(command("show fdb_count"), "fdb entry count = 0\r\n\r\n");
}

TEST_F(FdbCommands, AHalfReadAddressDeletesNothing)
{
    // Digits left out read as zero, so an address ending in 0 is the one that its own first ten
    // digits would match.
    const chip::FdbMac mac = mac_ending(0);
    learn(mac, fid, uplink_gport);
    // The digits before the colon would read as the learned address.
    const std::string word = mac_word(mac).substr(0, 10) + ":0";
    EXPECT_EQ(command("test delete_mac_by_mac_vid mac " + word + " vid " + std::to_string(fid)),
              "invalid mac address\r\n\r\n");
    EXPECT_NE(fdb_entry(mac, fid), nullptr);
}

} // namespace
