/*
 * Checks how a MAC entry of the chip is turned into the VLAN, port and port type that the host is
 * told. Interfaces are created first, addresses are then learned or added in their FIDs, and the
 * table is read back both by the walk and by the batch call. An address on a logic port is named
 * by the mapping that owns the port, and a static address behind a remote endpoint by a tunnel of
 * its FID. The last test calls the conversion directly with entries that match no interface.
 */
#include "core/model/volt_table.h"
#include "features/vxlan/fdb_conversion.h"
#include "features/vxlan/fids.h"
#include "features/vxlan/module.h"
#include "features/vxlan/uni_interface.h"
#include "support/fdb.h"
#include "vxlan.h"

#include <ctc/fdb.h>
#include <oltswitch/fdb.h>
#include <oltswitch/status.h>
#include <oltswitch/vxlan.h>

#include <arpa/inet.h>
#include <vector>

namespace {

using VxlanFdbConversion = Vxlan;

// Batch records carry this vOLT even where a mapping names the address; the walk reports vOLT 0
// for those.
constexpr uint32_t kVniOwner = SWITCH_VOLT_EXTEND_VOLT_ID; ///< the vOLT that owns every VNI's FID

/// A mapping of the slot port into `vni`, its id.
const switch_vxlan_interface& map_slot(uint32_t vni, uint32_t type, uint32_t svlan, uint32_t cvlan)
{
    const vxlan_uni_interface uni = uni_of(type, 0, kSlot, svlan, cvlan);
    // The add returns the new interface's id when positive and a status otherwise, hence the check
    // for more than 0.
    const int id = under_volt_lock([&] { return switch_add_vxlan_uni_interface(0, vni, &uni, 0); });
    EXPECT_GT(id, 0);
    return *switch_vxlan_interface_by_id(static_cast<uint32_t>(id));
}

uint16_t fid_of(uint32_t vni)
{
    uint16_t fid = 0;
    EXPECT_EQ(switch_vxlan_get_fid_by_vni(vni, &fid), 0);
    return fid;
}

int add_behind_vtep(uint8_t last, uint32_t remote_ip, uint32_t outer_vlan, uint32_t port_type, uint32_t port)
{
    // Both tunnel addresses are handed over by pointer in network byte order.
    const uint32_t sip = htonl(kLocalIp);
    const uint32_t dip = htonl(remote_ip);
    return hw_driver_add_vxlan_nni_static_mac(0, mac_ending(last).data(), port_type, port, kVni, outer_vlan, &sip, &dip,
                                              kNextHopMac);
}

std::vector<switch_fdb_batch_entry> batch()
{
    // Room for 16 records is more than the tests here need, as the largest makes six addresses.
    // The vector is then cut to the number reported, so its size can be compared.
    std::vector<switch_fdb_batch_entry> records(16);
    uint32_t count = 0;
    EXPECT_EQ(hw_driver_get_fdb_entry_batch(0, 0, records.data(), 16, &count), 0);
    records.resize(count);
    return records;
}

TEST_F(VxlanFdbConversion, AnAddressLearnedOnAMappingsLogicPortIsNamedByThatMapping)
{
    // Switched on before the mappings are made, so that each of them gets logic ports to learn on.
    ASSERT_EQ(switch_ctc_vxlan_use_logic_port(1), 0);
    // The reported VLAN depends on the mapping type: 30 is the inner VLAN of the double-tag
    // mapping, 200 the outer VLAN of the single-tag one, and a whole-port mapping has none and
    // gives 0.
    const struct {
        uint32_t type, svlan, cvlan;
        uint32_t vid; ///< what the host is told
    } cases[] = {
        {VXLAN_UNI_TYPE_PORT_DVLAN_MAPPING, 100, 30, 30},
        {VXLAN_UNI_TYPE_PORT_SVLAN_MAPPING, 200, 0, 200},
        {VXLAN_UNI_TYPE_PORT_MAPPING, 0, 0, 0},
    };
    // Serves as both the MAC ending and the VNI offset. It goes 0, 2, 4, so the VNIs are kVni,
    // kVni + 2 and kVni + 4, and the MACs end in 0 to 5.
    uint8_t last = 0;
    for (const auto& c : cases) {
        const uint32_t vni = kVni + last;
        const switch_vxlan_interface& mapping = map_slot(vni, c.type, c.svlan, c.cvlan);
        ASSERT_EQ(mapping.gport_num, 2U);
        // One address on the second gport's logic port, static, and one on a gport that is no logic port.
        learn(mac_ending(last), fid_of(vni), mapping.logic_port[1], CTC_L2_FLAG_IS_STATIC);
        learn(mac_ending(last + 1), fid_of(vni), mapping.gport[0]);
        last += 2;
    }
    const std::vector<switch_fdb_entry> entries = walk_fdb();
    const std::vector<switch_fdb_batch_entry> records = batch();
    ASSERT_EQ(entries.size(), 6U);
    ASSERT_EQ(records.size(), 6U);
    // Two addresses were learned per case, so index 2 * i is the one on the logic port and 2 * i +
    // 1 the one on the member gport. For the last case these are 4 and 5.
    for (size_t i = 0; i < std::size(cases); ++i) {
        const switch_fdb_entry& named = entries[2 * i];
        EXPECT_EQ(named.vid, cases[i].vid) << i;
        EXPECT_EQ(named.port, static_cast<uint32_t>(kSlot)) << i;
        EXPECT_EQ(named.port_type, 0) << i;
        EXPECT_EQ(named.static_flag, 1) << i;
        EXPECT_EQ(named.volt_id, 0U) << i;
        const switch_fdb_batch_entry& record = records[2 * i];
        EXPECT_EQ(record.vid, cases[i].vid) << i;
        EXPECT_EQ(record.port, static_cast<uint32_t>(kSlot)) << i;
        EXPECT_EQ(record.type, 0) << i;
        EXPECT_EQ(record.static_flag, 1) << i;
        EXPECT_EQ(record.volt, kVniOwner) << i;
        EXPECT_EQ(record.vni, kVni + 2 * i) << i;

        // The member gport itself names no mapping: the address is read as the FID's owner has it.
        EXPECT_EQ(entries[2 * i + 1].vid, 0) << i;
        EXPECT_EQ(entries[2 * i + 1].volt_id, kVniOwner) << i;
        EXPECT_EQ(records[2 * i + 1].vid, 0) << i;
    }
}

TEST_F(VxlanFdbConversion, AStaticMacBehindARemoteVtepIsNamedByTheFidsFirstTunnelWithStaticMacs)
{
    ASSERT_EQ(add_behind_vtep(1, kRemoteIp, kOuterVlan, kVxlanPortTypeLogical, kUplink), 0);
    // This tunnel lies in the same VNI but differs in remote address, outer VLAN and port. Its
    // address is still reported with the first tunnel's values, so the result does not tell which
    // endpoint an address is behind.
    ASSERT_EQ(add_behind_vtep(2, kRemoteIp + 1, kOuterVlan + 1, kVxlanPortTypeTrunk, 3), 0);
    ASSERT_EQ(g_switch_vxlan_intf_list.size(), 2);
    for (const switch_fdb_entry& entry : walk_fdb()) {
        EXPECT_EQ(entry.vid, kOuterVlan) << int{entry.mac[5]};
        EXPECT_EQ(entry.port, static_cast<uint32_t>(kUplink));
        EXPECT_EQ(entry.port_type, 0);
        EXPECT_EQ(entry.static_flag, 1);
        EXPECT_EQ(entry.volt_id, 0U);
    }
    for (const switch_fdb_batch_entry& record : batch()) {
        EXPECT_EQ(record.vid, kOuterVlan);
        EXPECT_EQ(record.port, static_cast<uint32_t>(kUplink));
        EXPECT_EQ(record.type, 0);
    }
}

TEST_F(VxlanFdbConversion, AnEntryThatNoInterfaceExplainsIsNotFoundAndChangesNothing)
{
    const switch_vxlan_interface& mapping = map_slot(kVni, VXLAN_UNI_TYPE_PORT_SVLAN_MAPPING, 200, 0);
    ctc_l2_addr_t entry{};
    entry.fid = mapping.fid;
    entry.flag = CTC_L2_FLAG_IS_STATIC;
    // The outputs start at 7, a value no case should produce, so that the tuple check below can
    // tell whether a refused conversion wrote to them.
    uint32_t vlan = 7;
    uint32_t port = 7;
    uint32_t port_type = 7;
    EXPECT_EQ(switch_ctc_convert_vxlan_fdb_entry(&entry, &vlan, &port, &port_type), SWITCH_E_NOT_FOUND)
        << "a nexthop-bound address in a FID without tunnels";
    // Without the static flag the entry no longer counts as bound to a nexthop, and its gport is
    // still 0.
    entry.flag = 0;
    EXPECT_EQ(switch_ctc_convert_vxlan_fdb_entry(&entry, &vlan, &port, &port_type), SWITCH_E_NOT_FOUND)
        << "neither bound nor on a gport";
    // The gport now belongs to the mapping, but the FID is one off; a match on the gport alone
    // must not be enough.
    entry.gport = mapping.gport[0];
    entry.fid = mapping.fid + 1;
    EXPECT_EQ(switch_ctc_convert_vxlan_fdb_entry(&entry, &vlan, &port, &port_type), SWITCH_E_NOT_FOUND)
        << "another FID";
    EXPECT_EQ(std::tuple(vlan, port, port_type), std::tuple(7U, 7U, 7U));

    // Null pointers are reported on the console by argument name, and the status is SWITCH_E_PARAM
    // in place of SWITCH_E_NOT_FOUND.
    EXPECT_EQ(console_of([&] {
                  EXPECT_EQ(switch_ctc_convert_vxlan_fdb_entry(nullptr, &vlan, &port, &port_type), SWITCH_E_PARAM);
                  EXPECT_EQ(switch_ctc_convert_vxlan_fdb_entry(&entry, &vlan, &port, nullptr), SWITCH_E_PARAM);
              }),
              "Error: switch_ctc_convert_vxlan_fdb_entry line,N\r\nentry(0)==NULL(0)\r\n"
              "Error: switch_ctc_convert_vxlan_fdb_entry line,N\r\nport_type(0)==NULL(0)\r\n");
}

} // namespace
