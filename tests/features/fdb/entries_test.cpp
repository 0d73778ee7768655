#include "base/debug.h"
#include "base/lock.h"
#include "core/model/port_conversion.h"
#include "core/model/port_translation.h"
#include "core/volt/membership.h"
#include "core/volt/used_fids.h"
#include "features/fdb/entries.h"
#include "host/chassis.h"
#include "support/card.h"
#include "support/fdb.h"
#include "support/volt.h"

#include <ctc/error.h>
#include <oltswitch/debug.h>
#include <oltswitch/fdb.h>
#include <oltswitch/status.h>
#include <oltswitch/types.h>
#include <oltswitch/volt.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace {

using Entries = FdbCard;

const chip::FdbMac kMac = mac_ending(0x01);

int add(uint32_t volt, uint32_t vid, uint32_t modid, uint32_t port, uint32_t port_type, uint32_t flag = 0,
        uint32_t mac_type = SWITCH_MAC_TYPE_VLAN, uint32_t nhid = 0, const uint8_t* mac = kMac.data())
{
    return hw_driver_add_mac(0, volt, mac, vid, modid, port, port_type, flag, 0, mac_type, nhid);
}

TEST_F(Entries, AnAddReachesTheFidOfTheVoltVlanOnTheNamedDestination)
{
    struct Case {
        uint32_t modid, port, port_type;
        uint32_t gport; ///< expected
    };
    for (const Case& c :
         {Case{0, kUplink, SWITCH_PORT_TYPE_LOGIC, uplink_gport}, Case{0, 0, SWITCH_PORT_TYPE_TRUNK, 0x1F00},
          Case{0, 31, SWITCH_PORT_TYPE_TRUNK, 0x1F1F}, Case{1, 0x8012, SWITCH_PORT_TYPE_GPORT, 0x8212},
          Case{0, 0x8012, SWITCH_PORT_TYPE_GPORT, 0x8012},
          // The chip of `modid` is added to the gport as given: a chip field the host leaves in it stays.
          Case{0, 0x0212, SWITCH_PORT_TYPE_GPORT, 0x0212}}) {
        ASSERT_EQ(add(0, kVlan, c.modid, c.port, c.port_type), 0) << c.port;
        const chip::FdbEntry* entry = fdb_entry(kMac, fid);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->gport, c.gport);
        EXPECT_EQ(entry->flag, 0U);
        EXPECT_FALSE(entry->nhid.has_value());
        ASSERT_EQ(hw_driver_delete_mac(0, 0, kMac.data(), kVlan, 0, SWITCH_MAC_TYPE_VLAN), 0);
    }
    EXPECT_EQ(chip::fdb.size(), 0U);
    EXPECT_EQ(locks_held(), 0);
}

TEST_F(Entries, TheStaticFlagVoltEightAndTheCpuHaveTheirOwnForms)
{
    ASSERT_EQ(add(8, kVlan, 0, 3, SWITCH_PORT_TYPE_TRUNK, SWITCH_MAC_FLAG_STATIC), 0);
    EXPECT_EQ(fdb_entry(kMac, fid)->flag, CTC_L2_FLAG_REMOVE_DYNAMIC); // not the static bit the reads test

    const chip::FdbMac cpu = mac_ending(0x02);
    ASSERT_EQ(
        add(0, kVlan, 0, 0, SWITCH_PORT_TYPE_LOGIC, SWITCH_MAC_FLAG_KEEP_EXISTING, SWITCH_MAC_TYPE_VLAN, 0, cpu.data()),
        0);
    EXPECT_EQ(fdb_entry(cpu, fid)->gport, 0U);
    EXPECT_EQ(fdb_entry(cpu, fid)->nhid, 2U);

    // A nexthop MAC names its FID directly and looks at no vOLT, even on the standby card.
    host::is_master = false;
    const chip::FdbMac tunnel = mac_ending(0x03);
    ASSERT_EQ(add(0, 3000, 0, 77, SWITCH_PORT_TYPE_LOGIC, 0, SWITCH_MAC_TYPE_NEXTHOP, 9001, tunnel.data()), 0);
    EXPECT_EQ(fdb_entry(tunnel, 3000)->gport, 77U);
    EXPECT_EQ(fdb_entry(tunnel, 3000)->nhid, 9001U);
    host::is_master = true;
}

TEST_F(Entries, AnExistingAddressIsReplacedUnlessTheHostKeepsIt)
{
    ASSERT_EQ(add(0, kVlan, 0, 3, SWITCH_PORT_TYPE_TRUNK), 0);
    ASSERT_EQ(add(0, kVlan, 0, 4, SWITCH_PORT_TYPE_TRUNK), 0);
    EXPECT_EQ(fdb_entry(kMac, fid)->gport, 0x1F04U);

    ASSERT_EQ(add(0, kVlan, 0, 6, SWITCH_PORT_TYPE_TRUNK, SWITCH_MAC_FLAG_KEEP_EXISTING), 0);
    EXPECT_EQ(fdb_entry(kMac, fid)->gport, 0x1F04U);
    EXPECT_EQ(hw_driver_add_mac_w_check(0, 0, kMac.data(), kVlan, 0, 6, SWITCH_PORT_TYPE_TRUNK,
                                        SWITCH_MAC_FLAG_KEEP_EXISTING, 0, SWITCH_MAC_TYPE_VLAN, 0),
              0);
    EXPECT_EQ(fdb_entry(kMac, fid)->gport, 0x1F04U);
    EXPECT_EQ(chip::fdb.size(), 1U);

    // The check's add names a chip port of either chip by the last module id and the first.
    for (const auto& [modid, gport] : {std::pair{1U, 0x8212U}, std::pair{0U, 0x8012U}}) {
        EXPECT_EQ(hw_driver_add_mac_w_check(0, 0, kMac.data(), kVlan, modid, 0x8012, SWITCH_PORT_TYPE_GPORT, 0, 0,
                                            SWITCH_MAC_TYPE_VLAN, 0),
                  0);
        EXPECT_EQ(fdb_entry(kMac, fid)->gport, gport) << modid;
    }
}

TEST_F(Entries, TheCheckedAddWritesOverOnlyAnEntryOnAnotherGport)
{
    using Adds = std::pair<std::ptrdiff_t, std::ptrdiff_t>; // the adds and the removals of the chip's entry
    const auto checked_add = [](uint32_t trunk) {
        chip::start_journal();
        switch_ctc_add_mac_w_check(0, 0, kMac.data(), kVlan, 0, trunk, SWITCH_PORT_TYPE_TRUNK, 0, 0,
                                   SWITCH_MAC_TYPE_VLAN);
        const std::vector<std::string> calls = chip::journal();
        return Adds{std::ranges::count(calls, std::string("ctc_l2_add_fdb")),
                    std::ranges::count(calls, std::string("ctc_l2_remove_fdb"))};
    };
    ASSERT_EQ(add(0, kVlan, 0, 3, SWITCH_PORT_TYPE_TRUNK), 0);
    EXPECT_EQ(checked_add(3), Adds(0, 0)); // the same gport: left as it is
    EXPECT_EQ(checked_add(4), Adds(1, 0)); // another gport: added over it, nothing removed
}

TEST_F(Entries, AReplacementWhoseSecondAddFailsLeavesNoEntryAndSaysSo)
{
    ASSERT_EQ(add(0, kVlan, 0, 3, SWITCH_PORT_TYPE_TRUNK), 0);
    chip::fail("ctc_l2_add_fdb", CTC_E_NO_RESOURCE, 2);
    EXPECT_EQ(add(0, kVlan, 0, 4, SWITCH_PORT_TYPE_TRUNK), CTC_E_NO_RESOURCE);
    EXPECT_EQ(fdb_entry(kMac, fid), nullptr);
}

TEST_F(Entries, BadArgumentsChangeNothing)
{
    struct Case {
        uint32_t unit, volt, vid, modid, port, port_type, mac_type;
        bool null_mac;
        int status;
    };
    const Case cases[] = {
        {2, 0, kVlan, 0, 3, SWITCH_PORT_TYPE_TRUNK, 0, false, SWITCH_E_PARAM},
        {1, 0, 101, 0, 3, SWITCH_PORT_TYPE_TRUNK, 0, false, SWITCH_E_NOT_FOUND}, // the last unit gets to the FID
        {0, 0, kVlan, 0, 3, SWITCH_PORT_TYPE_TRUNK, 0, true, SWITCH_E_PARAM},
        {0, 9, kVlan, 0, 3, SWITCH_PORT_TYPE_TRUNK, 0, false, SWITCH_E_PARAM},
        {0, 0, kVlan, 2, 3, SWITCH_PORT_TYPE_TRUNK, 0, false, SWITCH_E_PARAM},
        {0, 0, kVlan, 0, 3, SWITCH_PORT_TYPE_TRUNK, 3, false, SWITCH_E_PARAM}, // would have worked on FID 0
        {0, 0, kVlan, 0, 42, SWITCH_PORT_TYPE_LOGIC, 0, false, SWITCH_E_PARAM},
        {0, 0, kVlan, 0, 41, SWITCH_PORT_TYPE_LOGIC, 0, false, SWITCH_E_PARAM}, // within the bound, no port here
        {0, 0, kVlan, 0, 32, SWITCH_PORT_TYPE_LOGIC, 0, false, SWITCH_E_PARAM}, // the first beyond this chassis
        {0, 0, kVlan, 0, 3, 3, 0, false, SWITCH_E_PARAM},
        {0, 0, 4096, 0, 3, SWITCH_PORT_TYPE_TRUNK, 0, false, SWITCH_E_PARAM},
        {0, 0, 4095, 0, 3, SWITCH_PORT_TYPE_TRUNK, 0, false, SWITCH_E_NOT_FOUND}, // the last VLAN has no FID
        {0, 0, 101, 0, 3, SWITCH_PORT_TYPE_TRUNK, 0, false, SWITCH_E_NOT_FOUND},
        {0, 3, kVlan, 0, 3, SWITCH_PORT_TYPE_TRUNK, 0, false, SWITCH_E_NOT_FOUND},
        {0, 0, kVlan, 0, 3, SWITCH_PORT_TYPE_TRUNK, SWITCH_MAC_TYPE_VXLAN, false, SWITCH_E_NOT_FOUND}, // no VNI FID
    };
    const chip::Snapshot before = chip::snapshot();
    for (const Case& c : cases) {
        EXPECT_EQ(hw_driver_add_mac(c.unit, c.volt, c.null_mac ? nullptr : kMac.data(), c.vid, c.modid, c.port,
                                    c.port_type, 0, 0, c.mac_type, 0),
                  c.status)
            << c.unit << " " << c.volt << " " << c.vid << " " << c.port << " " << c.mac_type;
        EXPECT_EQ(hw_driver_add_mac_w_check(c.unit, c.volt, c.null_mac ? nullptr : kMac.data(), c.vid, c.modid, c.port,
                                            c.port_type, 0, 0, c.mac_type, 0),
                  c.status)
            << "with the check: " << c.unit << " " << c.volt << " " << c.vid << " " << c.port << " " << c.mac_type;
    }
    EXPECT_EQ(hw_driver_delete_mac(0, 0, kMac.data(), kVlan, 0, 3), SWITCH_E_PARAM);
    EXPECT_EQ(hw_driver_delete_mac(0, 9, kMac.data(), kVlan, 0, 0), SWITCH_E_PARAM);
    EXPECT_EQ(hw_driver_delete_mac(0, 0, nullptr, kVlan, 0, 0), SWITCH_E_PARAM);
    EXPECT_EQ(hw_driver_delete_mac(0, 0, kMac.data(), 101, 0, 0), SWITCH_E_NOT_FOUND);
    uint32_t gport = 0;
    EXPECT_EQ(switch_ctc_is_fdb_entry_exist_by_mac_fid(0, nullptr, fid), SWITCH_E_PARAM);
    EXPECT_EQ(switch_ctc_get_fdb_entry_by_mac_fid(0, nullptr, fid, &gport), SWITCH_E_PARAM);
    EXPECT_EQ(switch_ctc_get_fdb_entry_by_mac_fid(0, kMac.data(), fid, nullptr), SWITCH_E_PARAM);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(Entries, ThePortOfAnAddressIsCheckedAndPrinted)
{
    const std::string text = console_of([&] { EXPECT_EQ(add(0, kVlan, 0, 3, 3), SWITCH_E_PARAM); });
    EXPECT_EQ(text, "Error: switch_ctc_add_mac line,N\r\nport type error\n\r");
    EXPECT_EQ(console_of([&] { EXPECT_EQ(add(0, kVlan, 0, 42, 0), SWITCH_E_PARAM); }),
              "Error: switch_ctc_add_mac line,N\r\nport(42)>41(41)\r\n");
}

TEST_F(Entries, AVxlanAddressTakesTheFidOfItsVniAndNeverBindsOne)
{
    constexpr uint32_t kVni = 70000;
    const chip::Snapshot before = chip::snapshot();
    g_switch_debug_flags |= debug_mask(Report::warning);
    EXPECT_THAT(console_of([] {
                    EXPECT_EQ(hw_driver_add_mac(0, 0, kMac.data(), 0, 0, 5, SWITCH_PORT_TYPE_TRUNK, 0, kVni,
                                                SWITCH_MAC_TYPE_VXLAN, 0),
                              SWITCH_E_NOT_FOUND);
                }),
                HasSubstr("fid of volt 0 vni 70000 not found, rv -7\n\r"));
    EXPECT_THAT(console_of([] {
                    EXPECT_EQ(hw_driver_delete_mac(0, 0, kMac.data(), 0, kVni, SWITCH_MAC_TYPE_VXLAN),
                              SWITCH_E_NOT_FOUND);
                }),
                HasSubstr("fid of volt 0 vni 70000 not found rv -7\n\r"));
    EXPECT_THAT(chip::changed_since(before), IsEmpty());

    ASSERT_EQ(hw_driver_set_fid(0, SWITCH_FID_TYPE_VXLAN, 0, 0, kVni, 3000), 0);
    EXPECT_EQ(hw_driver_add_mac(0, 0, kMac.data(), 0, 0, 5, SWITCH_PORT_TYPE_TRUNK, 0, kVni, SWITCH_MAC_TYPE_VXLAN, 0),
              0);
    ASSERT_NE(fdb_entry(kMac, 3000), nullptr);
    EXPECT_EQ(fdb_entry(kMac, 3000)->gport, 0x1F05U);
    EXPECT_EQ(hw_driver_delete_mac(0, 0, kMac.data(), 0, kVni, SWITCH_MAC_TYPE_VXLAN), 0);
    EXPECT_EQ(fdb_entry(kMac, 3000), nullptr);
    EXPECT_EQ(locks_held(), 0);
}

TEST_F(Entries, TheStandbyCardAddsOnlyToSynchronisedFids)
{
    host::is_master = false;
    g_switch_debug_flags |= debug_mask(Report::warning);
    const std::string text = console_of([&] {
        EXPECT_EQ(hw_driver_add_mac(0, 0, kMac.data(), kVlan, 0, 3, 1, 0, 44, SWITCH_MAC_TYPE_VLAN, 0),
                  SWITCH_E_NOT_FOUND);
    });
    EXPECT_THAT(text, HasSubstr("fid of volt 0 vni 44 not sync, rv 0\n\r")); // the host's VNI, even for a VLAN
    EXPECT_EQ(fdb_entry(kMac, fid), nullptr);

    ASSERT_EQ(switch_fid_tab_sync_flag_set(fid, 1), 0);
    EXPECT_EQ(add(0, kVlan, 0, 3, 1), 0);
    EXPECT_NE(fdb_entry(kMac, fid), nullptr);
    host::is_master = true;
    EXPECT_EQ(locks_held(), 0);
}

TEST_F(Entries, DeletesPassOnFailuresButNotAnAbsentAddress)
{
    EXPECT_EQ(hw_driver_delete_mac(0, 0, kMac.data(), kVlan, 0, SWITCH_MAC_TYPE_VLAN), 0);
    ASSERT_EQ(add(0, kVlan, 0, 3, SWITCH_PORT_TYPE_TRUNK), 0);
    chip::fail("ctc_l2_remove_fdb");
    EXPECT_EQ(hw_driver_delete_mac(0, 0, kMac.data(), kVlan, 0, SWITCH_MAC_TYPE_VLAN), CTC_E_HW_FAIL);
    EXPECT_NE(fdb_entry(kMac, fid), nullptr);
    EXPECT_EQ(hw_driver_delete_mac(0, 0, kMac.data(), fid, 0, SWITCH_MAC_TYPE_NEXTHOP), 0); // the FID itself
    EXPECT_EQ(fdb_entry(kMac, fid), nullptr);
}

TEST_F(Entries, StaticAddressesNameTheirFidAndTheCpuAsPort6000)
{
    ASSERT_EQ(hw_driver_add_static_mac(0, kMac.data(), 4000, kUplink), 0);
    EXPECT_EQ(fdb_entry(kMac, 4000)->gport, uplink_gport);
    EXPECT_EQ(fdb_entry(kMac, 4000)->flag, CTC_L2_FLAG_IS_STATIC);
    const chip::FdbMac cpu = mac_ending(0x09);
    ASSERT_EQ(hw_driver_add_static_mac(0, cpu.data(), 4000, SWITCH_STATIC_MAC_CPU_PORT), 0);
    EXPECT_EQ(fdb_entry(cpu, 4000)->nhid, 2U);
    EXPECT_EQ(hw_driver_add_static_mac(0, cpu.data(), 4000, SWITCH_STATIC_MAC_CPU_PORT), CTC_E_ENTRY_EXIST);
    EXPECT_THAT(console_of([] { EXPECT_EQ(hw_driver_add_static_mac(2, kMac.data(), 4001, kUplink), -4); }),
                HasSubstr("unit(2)>1(1)"));
    ASSERT_EQ(hw_driver_add_static_mac(1, kMac.data(), 4001, kUplink), 0); // the last unit
    EXPECT_EQ(fdb_entry(kMac, 4001)->gport, uplink_gport);
    EXPECT_EQ(hw_driver_delete_static_mac(1, kMac.data(), 4001), 0);

    EXPECT_EQ(hw_driver_delete_static_mac(0, kMac.data(), 4000), 0);
    EXPECT_EQ(hw_driver_delete_static_mac(0, kMac.data(), 4000), CTC_E_ENTRY_NOT_EXIST);
    EXPECT_EQ(hw_driver_delete_mac_by_mac_vid(0, cpu.data(), 4096), SWITCH_E_PARAM);
    EXPECT_EQ(hw_driver_delete_mac_by_mac_vid(0, cpu.data(), 4000), 0);
    EXPECT_EQ(chip::fdb.size(), 0U);
}

/// The host converts chip ports once they are initialised; it knows the uplink's alone.
void let_the_host_convert(uint32_t uplink_gport)
{
    host::chassis.wiring = {{8, static_cast<int>(uplink_gport)}};
    g_switch_ctc_default_port_conversion = 1;
}

TEST_F(Entries, ThePortLookupAnswersTrunksAndLogicalPorts)
{
    let_the_host_convert(uplink_gport);
    uint32_t port = 99;
    uint32_t type = 99;
    EXPECT_EQ(hw_driver_lookup_port_by_mac_vid(0, kMac.data(), fid, &port, &type), SWITCH_E_INTERNAL);
    ASSERT_EQ(add(0, kVlan, 0, 5, SWITCH_PORT_TYPE_TRUNK), 0);
    EXPECT_EQ(console_of([&] { EXPECT_EQ(hw_driver_lookup_port_by_mac_vid(0, kMac.data(), fid, &port, &type), 0); }),
              "physical_port = 7941;0x1f05\n");
    EXPECT_EQ(port, 5U);
    EXPECT_EQ(type, 1U);

    ASSERT_EQ(add(0, kVlan, 0, kUplink, SWITCH_PORT_TYPE_LOGIC), 0);
    EXPECT_EQ(hw_driver_lookup_port_by_mac_vid(0, kMac.data(), fid, &port, &type), 0);
    EXPECT_EQ(port, static_cast<uint32_t>(kUplink));
    EXPECT_EQ(type, 0U);
    EXPECT_EQ(hw_driver_lookup_port_by_mac_vid(0, nullptr, fid, &port, &type), SWITCH_E_PARAM);
}

TEST_F(Entries, APortLookupOfAGportWithoutLogicalPortWritesNothing)
{
    let_the_host_convert(uplink_gport);
    ASSERT_EQ(add(0, kVlan, 0, 0x7E, SWITCH_PORT_TYPE_GPORT), 0);
    uint32_t port = 99;
    uint32_t type = 99;
    EXPECT_EQ(hw_driver_lookup_port_by_mac_vid(0, kMac.data(), fid, &port, &type), SWITCH_E_INTERNAL);
    EXPECT_EQ(port, 99U);
    EXPECT_EQ(type, 99U);
}

TEST_F(Entries, PortInformationNamesTheVoltVlanAndTranslatesTheGport)
{
    uint32_t gport = 0;
    uint32_t logport = 0;
    uint32_t type = 9;
    const auto info = [&](uint32_t volt, uint32_t vid, const uint8_t* mac = kMac.data()) {
        return hw_driver_get_port_info_by_mac_vid(0, mac, volt, vid, &gport, &logport, &type);
    };
    EXPECT_EQ(info(0, 101), SWITCH_E_BADID);
    EXPECT_EQ(info(0, kVlan), SWITCH_E_NOT_FOUND);
    EXPECT_EQ(info(9, kVlan), SWITCH_E_PARAM);
    EXPECT_EQ(info(0, kVlan, nullptr), SWITCH_E_PARAM);
    // A vOLT or VLAN beyond the vOLT table is refused without a line, before the null address is looked at.
    g_switch_debug_flags |= debug_mask(Report::error);
    EXPECT_EQ(console_of([&] { EXPECT_EQ(info(9, kVlan, nullptr), SWITCH_E_PARAM); }), "");
    EXPECT_EQ(console_of([&] { EXPECT_EQ(info(0, 4096), SWITCH_E_PARAM); }), "");
    EXPECT_THAT(console_of([&] { EXPECT_EQ(info(8, 4095, nullptr), SWITCH_E_PARAM); }),
                HasSubstr("mac(0)==NULL(0)\r\n"));
    uint32_t* const no_gport = nullptr;
    EXPECT_THAT(console_of([&] {
                    const Guard lock(g_sdk_lock);
                    EXPECT_EQ(switch_ctc_get_fdb_entry_by_mac_fid(0, nullptr, fid, no_gport), SWITCH_E_PARAM);
                }),
                HasSubstr("gport(0)==NULL(0)\r\n"));

    ASSERT_EQ(add(0, kVlan, 0, 7, SWITCH_PORT_TYPE_TRUNK), 0);
    EXPECT_EQ(info(0, kVlan), 0);
    EXPECT_EQ(gport, 0x1F07U);
    EXPECT_EQ(logport, 7U);
    EXPECT_EQ(type, 1U);

    ASSERT_EQ(add(0, kVlan, 0, kUplink, SWITCH_PORT_TYPE_LOGIC), 0);
    EXPECT_EQ(info(0, kVlan), 0);
    EXPECT_EQ(gport, uplink_gport);
    EXPECT_EQ(logport, static_cast<uint32_t>(kUplink));
    EXPECT_EQ(type, 0U);
}

} // namespace

namespace {

TEST(EntriesOfTheLargestChassis, TheLastLogicalPortIsADestinationAndTheNextIsNot)
{
    boot({.device_type = 15, .chip = 0}); // port 41 is the other main card's last uplink
    constexpr int32_t kUplink = 18;
    constexpr uint32_t kVlan = 100;
    give_work_mode(kUplink, 1);
    ASSERT_EQ(hw_driver_volt_obj_add(0, kUplink), 0);
    ASSERT_EQ(switch_volt_port_vlan_set(kUplink, kVlan), 0);
    const auto fid = static_cast<uint16_t>(fid_of(0, kVlan));
    PortGports last;
    ASSERT_EQ(switch_port_gports(41, &last), 0);

    ASSERT_EQ(hw_driver_add_mac(0, 0, kMac.data(), kVlan, 0, 41, SWITCH_PORT_TYPE_LOGIC, 0, 0, 0, 0), 0);
    ASSERT_NE(fdb_entry(kMac, fid), nullptr);
    EXPECT_EQ(fdb_entry(kMac, fid)->gport, last.front());
    const chip::Snapshot before = chip::snapshot();
    EXPECT_THAT(console_of([] {
                    EXPECT_EQ(hw_driver_add_mac(0, 0, kMac.data(), kVlan, 0, 42, SWITCH_PORT_TYPE_LOGIC, 0, 0, 0, 0),
                              SWITCH_E_PARAM);
                }),
                HasSubstr("port(42)>41(41)"));
    EXPECT_EQ(chip::snapshot(), before);

    // A flush through the port beyond leaves the address; through the last port it takes it.
    EXPECT_EQ(hw_driver_delete_mac_by_port(0, 42, SWITCH_PORT_TYPE_LOGIC, SWITCH_FLUSH_ALL), 0);
    EXPECT_NE(fdb_entry(kMac, fid), nullptr);
    EXPECT_EQ(hw_driver_delete_mac_by_port(0, 41, SWITCH_PORT_TYPE_LOGIC, SWITCH_FLUSH_ALL), 0);
    EXPECT_EQ(fdb_entry(kMac, fid), nullptr);
}

} // namespace
