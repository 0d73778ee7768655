/*
 * Compares the text that the multicast show calls print with the groups built through the driver.
 * The helpers run a show call on a captured terminal with the SDK lock held and return what was
 * printed. Most expected texts are exact, down to the order of line feeds and carriage returns, so
 * a change of layout shows up here. Refusals are reported on the console and not on the terminal,
 * so they are captured separately.
 */
#include "base/lock.h"
#include "features/multicast/multicast_show.h"
#include "support/card.h"
#include "support/fdb.h"

#include <oltswitch/multicast.h>

#include <array>
#include <string>

namespace {

constexpr std::array<uint8_t, 6> kGroup{0x01, 0x00, 0x5e, 0x00, 0x00, 0x01};
constexpr std::array<uint8_t, 6> kEmpty{0x01, 0x00, 0x5e, 0x00, 0x00, 0x02};

class McastShow : public FdbCard {
protected:
    /// Members 0x0201 to 0x020c, gports of the peer chip.
    void join_twelve()
    {
        // Twelve members are one more than the first line holds, which forces a second line.
        for (uint32_t port = 1; port <= 12; ++port) {
            const port_info info{.log_port_id = 0, .phy_gport_id = 0x0200 | port, .port_type = 1};
            ASSERT_GT(hw_driver_add_mcast_port(0, 0, kGroup.data(), kVlan, &info), 0);
        }
    }

    // A space follows each gport, also before the line break and at the very end.
    static std::string twelve_members()
    {
        return "memports:\n\r0x0201 0x0202 0x0203 0x0204 0x0205 0x0206 0x0207 0x0208 0x0209 0x020a 0x020b \n\r0x020c ";
    }

    // The text is the return value, so the status of the call comes back through the pointer.
    std::string show_port(const uint8_t* mac, uint16_t vid, int* status)
    {
        return terminal_of([&](cl_terminal* vty) {
            const Guard lock(g_sdk_lock);
            *status = switch_ctc_show_mcast_port(0, mac, 0, vid, vty);
        });
    }

    std::string show_all(uint16_t vid)
    {
        return terminal_of([&](cl_terminal* vty) {
            const Guard lock(g_sdk_lock);
            EXPECT_EQ(switch_ctc_show_mcast_all(0, 0, vid, vty), 0);
        });
    }
};

TEST_F(McastShow, OneGroupListsElevenMembersOnItsFirstLineAndTenOnTheNext)
{
    int status = -1;
    // A group that does not exist is no error: nothing is printed and the status is 0.
    EXPECT_EQ(show_port(kGroup.data(), kVlan, &status), "");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(show_all(0), "");

    join_twelve();
    const std::string counts = "\n\rport_count 12 fid " + std::to_string(fid) + " group id ";
    // The group id is not known here, so the text before it and the text after it are checked
    // separately.
    const std::string listing = show_port(kGroup.data(), kVlan, &status);
    EXPECT_THAT(listing, testing::StartsWith(counts));
    EXPECT_THAT(listing, testing::EndsWith("\n\r" + twelve_members()));
}

TEST_F(McastShow, AllGroupsIncludeOnesWithoutMembers)
{
    join_twelve();
    const int empty_id = hw_driver_add_mcast_addr(0, kEmpty.data(), fid);
    ASSERT_GT(empty_id, 0);
    const int group_id = empty_id - 1; // the twelve-member group took the id before it

    const std::string on_fid = " fid " + std::to_string(fid) + " group id ";
    // A group with members ends in a line break, while one without members ends right after its
    // notice.
    const std::string first = "\n\rmac 01005e000001\n\rport_count 12" + on_fid + std::to_string(group_id) + "\n\r" +
                              twelve_members() + "\n\r";
    const std::string second =
        "\n\rmac 01005e000002\n\rport_count 0" + on_fid + std::to_string(empty_id) + "\n\rno mcast port!";
    EXPECT_EQ(show_all(0), first + second);
    EXPECT_EQ(show_all(kVlan), first); // a VLAN shows its first group only
}

TEST_F(McastShow, BadArgumentsAreRefused)
{
    const std::array<uint8_t, 6> unicast{0x00, 0x11, 0x22, 0x33, 0x44, 0x55};
    int status = 0;
    const std::string console = console_of([&] { show_port(unicast.data(), kVlan, &status); });
    EXPECT_EQ(status, SWITCH_E_INTERNAL);
    EXPECT_THAT(console, HasSubstr("Error: switch_ctc_show_mcast_port line,N\r\nmac is not mcast addr."));
    // The VLAN is reported as an unsigned 16-bit number, so 40000 appears as given and not as a
    // negative value.
    const struct {
        uint16_t vid;
        int status;
        const char* report;
    } vids[] = {
        {101, SWITCH_E_INTERNAL, "Error: switch_volt_tab_fid_get rv=-7 volt_id=0,vid=101\r\n"},
        {4095, SWITCH_E_INTERNAL, "Error: switch_volt_tab_fid_get rv=-7 volt_id=0,vid=4095\r\n"},
        {4096, SWITCH_E_INTERNAL, "Error: switch_volt_tab_fid_get rv=-7 volt_id=0,vid=4096\r\n"},
        {40000, SWITCH_E_INTERNAL,
         "Error: switch_volt_tab_fid_get rv=-7 volt_id=0,vid=40000\r\n"}, // the command's last
    };
    for (const auto& c : vids) {
        EXPECT_THAT(console_of([&] { show_port(kGroup.data(), c.vid, &status); }),
                    HasSubstr(std::string("Error: switch_ctc_show_mcast_port line,N\r\n") + c.report));
        EXPECT_EQ(status, c.status) << c.vid;
    }

    // The helpers take the lock themselves; the direct calls below share this one.
    const Guard lock(g_sdk_lock);
    // A null terminal will do, because each of these calls is refused before it has a group to
    // print.
    EXPECT_EQ(switch_ctc_show_mcast_all(2, 0, 0, nullptr), SWITCH_E_PARAM);
    EXPECT_EQ(switch_ctc_show_mcast_port(0, kGroup.data(), 8, kVlan, nullptr), SWITCH_E_INTERNAL); // no FID
    EXPECT_EQ(switch_ctc_show_mcast_port(0, kGroup.data(), 9, kVlan, nullptr), SWITCH_E_INTERNAL);
    EXPECT_EQ(switch_ctc_show_mcast_all(0, 9, kVlan, nullptr), SWITCH_E_INTERNAL);
    EXPECT_EQ(switch_ctc_show_mcast_all(0, 0, 4096, nullptr), SWITCH_E_INTERNAL);
}

} // namespace
