// The inner locks on representative roads: the vOLT model programs a FID's classification and flood entries under
// the vOLT-table lock, multicast members change under the multicast table lock, frames leave under the transmit
// lock; and the tables are read under their own locks.
#include "core/model/volt_lock.h"
#include "features/multicast/group_table.h"
#include "features/packet/transmit.h"
#include "support/card.h"
#include "support/fdb.h"
#include "support/locks.h"

#include <oltswitch/multicast.h>
#include <oltswitch/packet.h>
#include <oltswitch/port_identity.h>
#include <oltswitch/types.h>
#include <oltswitch/vlan.h>

#include <algorithm>
#include <array>
#include <ranges>

namespace {

using InnerLocks = FdbCard;

// Each road runs once on the same card, in table order, under two probes: one counts how often the
// road's mutex is taken, the other records the SDK calls made and whether the mutex was held at
// each.
TEST_F(InnerLocks, AreHeldAroundTheSdkCallsAndTableReadsOfTheirRoads)
{
    constexpr uint32_t kNewVlan = 300; // no FID yet: the join programs one
    constexpr uint8_t kGroup[] = {0x01, 0x00, 0x5e, 0x01, 0x02, 0x03};
    // Differs from kGroup in its last byte, so the multicast lookup row asks for a group that no
    // earlier row added; that row still expects status 0.
    constexpr uint8_t kOtherGroup[] = {0x01, 0x00, 0x5e, 0x01, 0x02, 0x04};
    // Destination MAC, source MAC, an 802.1Q tag and the IPv4 EtherType; the remaining bytes are
    // zero. The tag's high byte is fixed at 0, so kVlan must fit in one byte, which the braces
    // enforce by refusing a narrowing constant.
    std::array<uint8_t, 64> frame{0x00, 0x10, 0x94, 0x00, 0x00, 0x02, 0x00,  0x10, 0x94,
                                  0x00, 0x00, 0x01, 0x81, 0x00, 0x00, kVlan, 0x08, 0x00};
    const port_info member{.log_port_id = 0, .phy_gport_id = uplink_gport, .port_type = 1};
    // The lookup rows write their answers here and share gports and count; only the status is
    // checked, not what they found.
    uint32_t gports[12] = {};
    uint32_t count = 0;
    uint32_t peer_gports[12] = {};
    uint32_t peer_count = 0;
    uint32_t owner_volt = 0;
    uint32_t owner_port = 0;
    // A row's call must give 0 for success, so the member add, which succeeds with a positive
    // result, is mapped to 0 or -1. An empty sdk_calls leaves only the taking of the mutex to
    // check.
    const struct {
        const char* road;
        const HostMutex& mutex;
        std::function<int()> call;
        std::vector<std::string> sdk_calls; ///< each made at least once, and always under `mutex`
    } roads[] = {
        {"join",
         g_switch_mutex_volt,
         [&] { return hw_driver_add_port_vlan(0, kUplink, SWITCH_PORT_TYPE_LOGIC, kNewVlan, 1); },
         {"ctc_scl_add_entry", "ctc_scl_install_entry", "ctc_l2_add_default_entry",
          "ctc_l2_add_port_to_default_entry"}},
        {"vOLT lookup",
         g_switch_mutex_volt,
         [&] { return hw_driver_volt_port_logical_to_internal(0, 0, kUplink, gports, &count); },
         {}},
        {"vOLT owner lookup",
         g_switch_mutex_volt,
         [&] { return hw_driver_volt_port_internal_to_logical(0, uplink_gport, &owner_volt, &owner_port); },
         {}},
        {"both chips' lookup",
         g_switch_mutex_volt,
         [&] { return hw_driver_port_logical_to_gport(0, 0, kUplink, gports, &count, peer_gports, &peer_count); },
         {}},
        {"multicast member add",
         s_switch_macst_mutex,
         [&] { return hw_driver_add_mcast_port(0, 0, kGroup, kVlan, &member) > 0 ? 0 : -1; },
         {"ctc_l2mcast_add_addr", "ctc_l2mcast_add_member"}},
        {"multicast lookup",
         s_switch_macst_mutex,
         [&] { return hw_driver_remove_mcast_port(0, 0, kOtherGroup, kVlan, &member); },
         {}},
        {"transmit",
         g_switch_mutex_tx,
         [&] { return hw_driver_send_pkt_to_port(0, kUplink, 0, kVlan, 0, frame.data(), frame.size()); },
         {"ctc_packet_tx"}},
    };
    for (const auto& r : roads) {
        SCOPED_TRACE(r.road);
        std::vector<LockedCall> calls;
        // The probes are nested so that one run of the call serves both; running it twice would
        // repeat the join when its VLAN already exists.
        const unsigned takes =
            takes_of(r.mutex, [&] { calls = calls_under(r.mutex, [&] { EXPECT_EQ(r.call(), 0); }); });
        EXPECT_GT(takes, 0U);
        for (const std::string& function : r.sdk_calls) {
            // Not const, because a filter view caches its beginning and can't be iterated when
            // const.
            auto made = calls | std::views::filter([&](const LockedCall& call) { return call.function == function; });
            // Needed beside the next check, since all_of is true for an empty range and a call
            // never made would pass.
            EXPECT_FALSE(std::ranges::empty(made)) << function;
            // One unlocked call is enough to fail: held values of true, true, false give false.
            EXPECT_TRUE(std::ranges::all_of(made, &LockedCall::held)) << function;
        }
    }
}

} // namespace
