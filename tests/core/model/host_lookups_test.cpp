/*
 * Checks the translation between a vOLT with a logical port and the gports that carry it, in both
 * directions and for the local chip and its peer. The both_chips helper turns the output arrays
 * and counts of the forward lookup into lists that can be compared. Each test boots its own
 * chassis type and chip number, because the expected gports depend on them. Three of the tests end
 * by checking that no lock is still held, on refused lookups as well as successful ones.
 */
#include "base/debug.h"
#include "core/model/gport_tables.h"
#include "core/model/log_port_table.h"
#include "core/model/port_map.h"
#include "support/card.h"

#include <string>
#include <vector>

namespace {

struct Lists {
    int status;
    std::vector<uint32_t> local;
    std::vector<uint32_t> peer;
};

Lists both_chips(uint32_t volt, uint32_t port)
{
    uint32_t gports[12] = {};
    uint32_t peers[12] = {};
    // 99 is more than the arrays hold, so a lookup that succeeds without setting a count would
    // show up.
    uint32_t count = 99;
    uint32_t peer_count = 99;
    const int status = hw_driver_port_logical_to_gport(0, volt, port, gports, &count, peers, &peer_count);
    // The counts may still be 99 after a failure, and building the lists from them would read past
    // the arrays.
    if (status != 0) {
        return {status, {}, {}};
    }
    return {status, {gports, gports + count}, {peers, peers + peer_count}};
}

TEST(HostLookups, SlotPortsHaveInternalGportsOnBothChips)
{
    boot({.device_type = 17, .chip = 0});
    const Lists slot = both_chips(0, 1);
    EXPECT_EQ(slot.status, 0);
    // The port has two channels whose gports start at 0x0030 and 0x0039, and the vOLT number is
    // added to each: vOLT 8 gives 0x0038 and 0x0041. The peer's gports differ only by 0x0200, its
    // chip number 2.
    EXPECT_THAT(slot.local, ElementsAre(0x0030, 0x0039));
    EXPECT_THAT(slot.peer, ElementsAre(0x0230, 0x0239));
    const Lists last_volt = both_chips(8, 1);
    EXPECT_EQ(last_volt.status, 0);
    EXPECT_THAT(last_volt.local, ElementsAre(0x0038, 0x0041));
    EXPECT_THAT(last_volt.peer, ElementsAre(0x0238, 0x0241));

    switch_log_port_tab_used_phy_ports_cnt_set(8, 1);
    const Lists main = both_chips(9, 8); // the vOLT picks nothing on an uplink
    EXPECT_EQ(main.status, 0);
    EXPECT_THAT(main.local, ElementsAre(0x8000));
    EXPECT_THAT(main.peer, IsEmpty());
    EXPECT_EQ(locks_held(), 0);
}

TEST(HostLookups, APortThatDoesNotTranslateGivesTwoEmptyLists)
{
    boot({.device_type = 18, .chip = 2});
    // Turns warnings on, since the test counts a warning text.
    g_switch_debug_flags |= debug_mask(Report::warning);
    Lists unbound;
    const std::string text = console_of([&] { unbound = both_chips(0, 24); }); // an uplink-card port without a card
    // Once for the local list and once more for the peer's.
    EXPECT_EQ(occurrences(text, "error! card type is not set. log_port_id=24\r\n"), 2U) << text;
    // both_chips also returns empty lists on an error, so the status is what shows that an
    // untranslated port counts as success.
    EXPECT_EQ(unbound.status, 0);
    EXPECT_THAT(unbound.local, IsEmpty());
    EXPECT_THAT(unbound.peer, IsEmpty());
    EXPECT_THAT(both_chips(0, 0).local, IsEmpty());
    EXPECT_THAT(both_chips(0, 0).peer, IsEmpty());
}

TEST(HostLookups, AVoltBeyondTheTableIsRefusedWhereItPicksPorts)
{
    boot({.device_type = 15, .chip = 0});
    // The highest vOLT is 8. The inner function reports the refusal and the outer one reports the
    // code it got back, hence two messages for one call.
    EXPECT_EQ(console_of([] { EXPECT_EQ(both_chips(9, 3).status, SWITCH_E_PARAM); }),
              "Error: switch_ctc_port_logical_to_gport line,N\r\nvolt_id(9)>8(8)\r\n"
              "Error: hw_driver_port_logical_to_gport line,N\r\nrv=-4 Invalid parameter\r\n");
    uint32_t gports[12] = {};
    uint32_t count = 0;
    EXPECT_EQ(hw_driver_volt_port_logical_to_internal(0, 5000, 3, gports, &count), SWITCH_E_PARAM);
    EXPECT_EQ(hw_driver_volt_port_logical_to_internal(0, 8, 3, gports, &count), 0);
    EXPECT_EQ(count, 2U);
    EXPECT_EQ(hw_driver_volt_port_logical_to_internal(0, 0, 3, nullptr, &count), SWITCH_E_PARAM);
    EXPECT_EQ(hw_driver_port_logical_to_gport(0, 0, 3, gports, &count, gports, nullptr), SWITCH_E_PARAM);
    EXPECT_EQ(locks_held(), 0);
}

TEST(HostLookups, GportsOfEitherChipTellTheirPortAndVolt)
{
    boot({.device_type = 17, .chip = 2});
    uint32_t volt = 77;
    uint32_t port = 77;
    // 0x0033 lies 3 above the channel start 0x0030, which gives vOLT 3 of port 1. In the same way
    // 0x8241 is 8 above 0x8239, a channel of port 2.
    EXPECT_EQ(hw_driver_volt_port_internal_to_logical(0, 0x0033, &volt, &port), 0); // the peer's view of it
    EXPECT_EQ(volt, 3U);
    EXPECT_EQ(port, 1U);
    EXPECT_EQ(hw_driver_volt_port_internal_to_logical(0, 0x8241, &volt, &port), 0);
    EXPECT_EQ(volt, 8U);
    EXPECT_EQ(port, 2U);

    // The preset 77 shows that the lookup succeeds and writes the port, but leaves the vOLT alone
    // when the gport belongs to none.
    volt = 77;
    EXPECT_EQ(hw_driver_volt_port_internal_to_logical(0, 0x0223, &volt, &port), 0); // slot 1, in no vOLT
    EXPECT_EQ(port, 1U);
    EXPECT_EQ(volt, 77U);
    switch_volt_phy_gport_entry* entry = nullptr;
    switch_volt_phy_gport_tab_get(0x0223, &entry);
    // Set from high to low, so that the answer 2 is the lowest vOLT in the record and not the
    // first one set; the next test of the value would otherwise not tell them apart.
    switch_volt_phy_gport_tab_volt_id_set(entry, 8);
    switch_volt_phy_gport_tab_volt_id_set(entry, 5);
    switch_volt_phy_gport_tab_volt_id_set(entry, 2);
    EXPECT_EQ(hw_driver_volt_port_internal_to_logical(0, 0x0223, &volt, &port), 0);
    EXPECT_EQ(volt, 2U);

    // The peer's main uplinks are looked up as they are: stacking records them under the peer's chip.
    EXPECT_EQ(hw_driver_volt_port_internal_to_logical(0, 0x8001, &volt, &port), 0);
    EXPECT_EQ(port, 9U);
    EXPECT_EQ(volt, 0U);
    EXPECT_EQ(hw_driver_volt_port_internal_to_logical(0, 0x8201, &volt, &port), 0);
    EXPECT_EQ(port, 13U);

    EXPECT_EQ(console_of([&] {
                  // 0x0133 names chip 1, which is neither of the pair, and is refused. 0x00C8
                  // names a valid chip but no known port. Neither prints anything, unlike the null
                  // pointer below.
                  EXPECT_EQ(hw_driver_volt_port_internal_to_logical(0, 0x0133, &volt, &port), SWITCH_E_PARAM);
                  EXPECT_EQ(hw_driver_volt_port_internal_to_logical(0, 0x00C8, &volt, &port), SWITCH_E_NOT_FOUND);
              }),
              "");
    EXPECT_EQ(console_of([&] {
                  EXPECT_EQ(hw_driver_volt_port_internal_to_logical(0, 0x0033, nullptr, &port), SWITCH_E_PARAM);
              }),
              "Error: switch_ctc_port_internal_to_logical line,N\r\nvolt_id(0)==NULL(0)\r\n");
    EXPECT_EQ(locks_held(), 0);
}

} // namespace
