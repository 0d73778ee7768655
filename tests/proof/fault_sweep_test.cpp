// Every create and delete that a host reaches, run with each of its chip calls failing in turn: nothing crashes,
// no lock stays held, a reported failure leaves the chip and the id pools as they were, and a retry works. Run
// again with every call from that one on failing, so that the undo fails too: once the chip works again, the
// delete clears what the create left and a new create works.
#include "chip/snapshot.h"
#include "features/mpls/l2vpn.h"
#include "features/oam/cfm_record.h"
#include "features/vxlan/records.h"
#include "support/card.h"
#include "support/faults.h"
#include "support/fdb.h"
#include "support/positions.h"
#include "support/stream_buffers.h"
#include "support/volt.h"

#include <ctc/oam.h>

#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <cstring>
#include <tuple>
#include <vector>

namespace {

constexpr int32_t kUplink = 8; ///< as the FdbCard sets it up
constexpr int32_t kSlot = 1;
constexpr uint32_t kVlan = 100;    ///< the uplink's VLAN in vOLT 0
constexpr uint32_t kNewVlan = 300; ///< a VLAN that no port is in
constexpr uint32_t kTrunk = 5;
constexpr uint32_t kOtherGport = 0x0010;
constexpr std::array<uint8_t, 6> kMac = {0x00, 0x11, 0x22, 0x33, 0x44, 0x01};
constexpr std::array<uint8_t, 6> kRouterMac = {0x00, 0x0a, 0x5a, 0x00, 0x01, 0x00};
// The Ethernet form of kGroupIp: the prefix 01:00:5e followed by the low 23 bits of the group
// address, 01:02:03.
constexpr std::array<uint8_t, 6> kGroupMac = {0x01, 0x00, 0x5e, 0x01, 0x02, 0x03};
constexpr std::array<uint8_t, 4> kAddress = {10, 0, 0, 1};
constexpr std::array<uint8_t, 4> kRemote = {10, 0, 0, 2};
constexpr std::array<uint8_t, 4> kPrefix = {192, 168, 5, 0};
constexpr uint32_t kGroupIp = 0xE0010203; ///< 224.1.2.3
// The status that both L2 multicast creates give on success. It must come back on each repeat, so
// a delete has to give the group id back; a leaked id would make the next create answer with
// another number.
constexpr uint32_t kFirstMcastGroup = 9501;
constexpr int32_t kGreKey = 0x55;
constexpr uint32_t kVpls = 5;
constexpr uint32_t kMyDisc = 7;
constexpr uint32_t kCpuRate = 1000;
constexpr uint32_t kCpuBurst = 100;

/// One create and its delete, and what the rules of the operation let a failed call leave.
struct Scenario {
    // Becomes the first part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    std::function<void()> prepare; ///< what the pair stands on, made with nothing failing
    // On success it must give exactly `created`, and on a reported failure a number below 0. The
    // create test accepts no other answer.
    std::function<int()> create;
    // Also run after a failed create, when there may be nothing to delete, so it must name its
    // object without relying on the create having succeeded.
    std::function<int()> remove;
    int created = 0; ///< what the create gives when nothing fails
    int removed = 0; ///< what the delete gives when nothing fails
    int gone = 0;    ///< what the delete gives when there is nothing left to delete
    /// Why a failed call may let the create go on and succeed; null where every failure is reported.
    const char* goes_on = nullptr;
    /// Why a reported failure may leave what the create made before it; null where the create undoes it.
    const char* leaves = nullptr;
    /// Why a removal that the chip refuses may leave its entry in the chip, so that the next create collides with it.
    const char* orphans = nullptr;
    /// Why a create whose undo the chip refuses too may forget an entry that every later create collides with.
    const char* forgets = nullptr;
    /// Takes away what a failure left, where the delete does not; the delete where it is null.
    std::function<int()> clean = nullptr;
    /// Tables that differ after a create and its delete however often they run, and why.
    std::vector<const char*> kept = {};
    // Explains `kept` to the reader; the comparison itself goes by the table names alone.
    const char* kept_because = nullptr;
};

/// The ids that a create takes and its delete names.
struct Ids {
    // The creates under test that receive an id set it to 0 before the call. After a failed
    // create, the delete then does not name the object of an earlier round by mistake.
    uint32_t l3if = 0;
    uint32_t nexthop = 0;
    uint32_t ecmp = 0;
    uint32_t ftn_nexthop = 0;
    uint32_t tunnel = 0;
    uint32_t fid = 0;
    uint32_t logic_port = 0;
    uint32_t pw_nexthop = 0;
    uint32_t aps = 0;
    uint32_t group = 0;
};
// Shared by the whole table, because the rows' lambdas capture nothing: a create or a prepare step
// writes an id here and a later delete reads it. A row that stands on a prepared object, such as
// Route on its nexthop, must leave that object's id alone in its own create.
Ids ids;

switch_host_acl_entry_t dropping_vlan_100()
{
    // The mask covers all 12 bits of the VLAN id, so the entry matches VLAN 100 and no other, on
    // the uplink.
    switch_host_acl_entry_t entry{};
    entry.acl_port[kUplink] = 1;
    entry.field_bitmap = SWITCH_ACL_FIELD_VID;
    entry.value.vid = kVlan;
    entry.mask.vid = 0xFFF;
    entry.action_bitmap = SWITCH_ACL_ACTION_DROP;
    return entry;
}

const StreamBuffers& stream()
{
    // Built on the first use and then shared, so the set and the delete are given the very same
    // match, action and binding.
    static const StreamBuffers buffers{MatchBuilder().item(4, word<uint16_t>(kVlan), word<uint16_t>(0xFFF)).bytes(),
                                       ActionBuilder().action(100).bytes(), bind_to({kUplink, kSlot})};
    return buffers;
}

port_info member()
{
    uint32_t gports[12] = {};
    uint32_t count = 0;
    // EXPECT and not ASSERT, since a function that returns a value cannot use the fatal form. On a
    // failure gports stays zeroed unless the call wrote to it, and the test is marked as failed.
    EXPECT_EQ(hw_driver_get_port_physical_list(0, kUplink, gports, &count), 0);
    return {.log_port_id = 0, .phy_gport_id = gports[0], .port_type = 1};
}

int add_interface(uint32_t vid)
{
    ids.l3if = 0;
    return hw_driver_add_l3_intf(0, kRouterMac.data(), vid, &ids.l3if);
}

int add_nexthop()
{
    // Cleared first, so that a create that fails early leaves 0 here and not the nexthop of the
    // previous round.
    ids.nexthop = 0;
    return hw_driver_add_ip_nexthop(0, 2, kOtherGport, kMac.data(), kVlan, 0, &ids.nexthop);
}

switch_ipmc_group_info ipmc_group()
{
    switch_ipmc_group_info info{};
    info.ip_type = 1;
    info.vrfid = 3;
    info.src_ip_mask_len = 32;
    info.group_ip_mask_len = 32;
    std::copy(kAddress.begin(), kAddress.end(), info.src_ip);
    const uint8_t group[] = {239, 1, 2, 3};
    std::copy(std::begin(group), std::end(group), info.group_ip);
    info.group_id = ids.group;
    info.ipmc_member = {.port_type = 2, .port_tgid = kOtherGport, .vlan_id = 10, .subport = 0};
    return info;
}

int set_ipmc_group(uint32_t op_type)
{
    switch_ipmc_group_info info = ipmc_group();
    const int status = hw_driver_ipmc_group_set(0, &info, op_type);
    // Copied back whatever the status, because the record is local to this function and the id
    // that the entry wrote into it would be lost.
    ids.group = info.group_id;
    return status;
}

int set_ipmc_member(uint32_t op_type)
{
    // Works on a copy of the group's description and does not store the id again: the prepared
    // group must outlast the member's rounds.
    switch_ipmc_group_info info = ipmc_group();
    return hw_driver_ipmc_member_set(0, &info, op_type);
}

int add_ftn(const switch_mpls_ftn_info& info)
{
    // Both ids are cleared together, as one call may fill either of them.
    ids.ftn_nexthop = 0;
    ids.tunnel = 0;
    return hw_driver_mpls_ftn_add(0, &info, &ids.ftn_nexthop, &ids.tunnel);
}

int delete_ftn(const switch_mpls_ftn_info& info)
{
    return hw_driver_mpls_ftn_del(0, &info);
}

switch_mpls_ilm_info swapping_ilm()
{
    // The incoming label is 100 and there is no incoming VPN label; the outgoing side gets both a
    // tunnel label and a VPN label.
    switch_mpls_ilm_info info = ilm_of(SWITCH_MPLS_ACTION_SWAP, 100, kNoLabel);
    info.out_tunnel_label = label_of(300);
    info.out_vpn_label = label_of(400);
    return info;
}

switch_l2vpn_ac_info vpls_circuit()
{
    return circuit_on(kLocalGport, 100, kNone, kVpls);
}

switch_l2vpn_pw_info vpls_pseudowire()
{
    switch_l2vpn_pw_info pw = pseudowire(1, 501, 601);
    // The same instance that vpls_circuit names and that the prepare step of the VPLS rows
    // creates.
    pw.vplsid = kVpls;
    return pw;
}

int add_vpws(bool protect)
{
    // The circuit is described just as in delete_vpws, which is how the delete finds what this
    // made.
    const switch_l2vpn_ac_info ac = circuit_on(kLocalGport, 200, kNone);
    switch_l2vpn_pw_info working = pseudowire(2, 502, 602);
    switch_l2vpn_pw_info protecting = pseudowire(3, 503, 603, 2);
    ids.nexthop = 0;
    ids.pw_nexthop = 0;
    ids.aps = 0;
    // A null protecting pseudowire asks for the unprotected form, so one helper serves both VPWS
    // rows.
    return hw_driver_vpws_entry_add(0, &ac, &working, protect ? &protecting : nullptr, &ids.nexthop, &ids.pw_nexthop,
                                    &ids.aps);
}

int delete_vpws()
{
    const switch_l2vpn_ac_info ac = circuit_on(kLocalGport, 200, kNone);
    // The labels are 0 here, although the create used 502 and 602, and no protecting pseudowire is
    // named. Both VPWS rows still expect 0 from the delete, so it must find the service without
    // them.
    const switch_l2vpn_pw_info working = pseudowire(2, 0, 0);
    return hw_driver_vpws_entry_del(0, &ac, &working);
}

switch_bfd_mep_t ip_bfd_mep()
{
    // The local and the remote rows use this one description, so the remote MEP is added with the
    // same discriminators, 7 and 900, as the local MEP it stands on.
    switch_bfd_mep_t mep{};
    mep.mep_type = CTC_OAM_MEP_TYPE_IP_BFD;
    mep.ip_type = 1;
    mep.my_disc = kMyDisc;
    mep.your_disc = 900;
    mep.dmti = 50;
    mep.rmri = 50;
    mep.nhid = 12;
    std::copy(kAddress.begin(), kAddress.end(), mep.ipsa);
    std::copy(kRemote.begin(), kRemote.end(), mep.ipda);
    return mep;
}

switch_cfm_mep_t cfm_meps()
{
    // Returned by value. The rows that read maid and maid_len take them from temporaries, which
    // live until the end of the full expression and so outlast the call that uses them.
    return cfm_mep(0, kUplink);
}

int mirror_slot_to_uplink()
{
    return hw_driver_set_pon_onu_mirror(0, 0, kSlot, 0, 0, static_cast<int32_t>(kVlan), nullptr, kUplink, 2, 1, 0,
                                        kMac.data(), 0x0A000001, 0x0A000002, 1000, 2000);
}

int add_vxlan_static_mac()
{
    // Needs a variable and not just a value, because the entry takes the address of the word, in
    // network byte order.
    const uint32_t sip = htonl(0x0A000001);
    const uint32_t dip = htonl(0x0A000002);
    return hw_driver_add_vxlan_nni_static_mac(0, kMac.data(), 0, kUplink, 70000, 300, &sip, &dip, kRouterMac.data());
}

constexpr uint32_t kVxlanVni = 70000;
constexpr uint32_t kOuterVlan = 300;
constexpr uint32_t kVxlanSvlan = 200;

int create_vni()
{
    return hw_driver_create_vxlan_vni(0, kVxlanVni, 0, kOuterVlan, 1);
}

/// A mapping's status is its interface id, which differs each time: any id counts as success.
int map_uplink_svlan()
{
    // The answer is used both as an id and as an error code. An id such as 12 becomes 0 and can be
    // compared with `created`, while a negative status passes through unchanged and still counts
    // as a failure.
    const int id = hw_driver_add_vxlan_tunnel_mapping(0, kVxlanVni, 0, kUplink, kVxlanSvlan, 0, 0,
                                                      VXLAN_UNI_TYPE_PORT_SVLAN_MAPPING);
    return id > 0 ? 0 : id;
}

int unmap_uplink_svlan()
{
    // Must repeat the VNI, port and VLANs of map_uplink_svlan, since the delete is given the
    // mapping's description and not its id.
    return hw_driver_delete_vxlan_tunnel_mapping(0, kVxlanVni, 0, kUplink, kVxlanSvlan, 0, 0,
                                                 VXLAN_UNI_TYPE_PORT_SVLAN_MAPPING);
}

// A variable at namespace scope, because both the create and the delete of the remote VTEP pass
// its address.
const uint32_t kVtepRemote = htonl(0x0A000002);

void configure_vtep_with_vni()
{
    const uint32_t local = htonl(0x0A000001);
    // The local address is set before the VNI is created, so the row's remote end is added to a
    // device whose own end is already known.
    ASSERT_EQ(hw_driver_config_vxlan(0, &local, 0), 0);
    ASSERT_EQ(create_vni(), 0);
}

// The reasons that rows share.
constexpr const char* kRulePriority = "a rule's priority is applied once it is installed, its result not tested";
// These strings also work as switches: the tests ask only whether goes_on, leaves, orphans or
// forgets is null, and relax a check where it is not. Giving a row a reason therefore weakens its
// test, so the reason has to be true of the operation.
constexpr const char* kFlushes = "a port that leaves flushes its addresses, and the chip counts every flush";
constexpr const char* kMembership = "the vOLT model reports a FID, SCL or flood step of a port and goes on";
constexpr const char* kL3Properties = "the outer VLAN's L3 interface properties are set without testing their results";
constexpr const char* kMepIndex = "the chip gives every MEP it adds a new index";
// What a delete does with a removal that the chip refuses, where it goes on and forgets the entry.
constexpr const char* kNexthopRelease = "the last user's release does not test the chip's removal";
constexpr const char* kMplsDelete =
    "a delete that finds its entry always frees it, reporting failed chip steps in its mask";
// Used as an orphans reason: the driver has forgotten the instance while the chip may still hold
// part of it, so the next create may collide.
constexpr const char* kVplsDelete = "the instance's maps are cleared whatever the chip answered";
constexpr const char* kL2vpnRemoval = "a removal always removes its nodes, reporting failed chip steps in its mask";
constexpr const char* kMirrorRemoval = "removing the mirrors tests no chip result and gives 0";
constexpr const char* kInterfaceDelete =
    "an interface delete ignores the chip's answers and always forgets the interface";
// What a failed create forgets when its undo's removal fails too.
constexpr const char* kSclInstallUndo =
    "an SCL entry whose install fails, and then its removal, is forgotten with its key still taken";
// Used as a forgets reason, which matters only when the undo fails as well; with a single failing
// call the same rows must still be undone completely.
constexpr const char* kL2vpnUndo = "a failed create forgets the VLAN mapping or ILM entry that its undo could not "
                                   "remove, with its key still taken";

// A row that gives only its name and callables is held to the strictest rule: each failure is
// reported, a failed create leaves no trace, and deleting twice gives 0 both times. Each further
// field describes one permitted exception. Designated initializers must follow the order in which
// Scenario declares its fields.
const Scenario kScenarios[] = {
    // VLANs, vOLTs and the forwarding database
    {.name = "Vlan",
     .prepare = [] { ASSERT_EQ(hw_driver_destroy_vlan(0, kNewVlan), 0); },
     .create = [] { return hw_driver_create_vlan(0, kNewVlan); },
     .remove = [] { return hw_driver_destroy_vlan(0, kNewVlan); }},
    {.name = "UplinkInVlan",
     .create = [] { return hw_driver_add_port_vlan(0, kUplink, 0, kNewVlan, 1); },
     .remove = [] { return hw_driver_delete_port_vlan(0, kUplink, 0, kNewVlan); },
     .gone = CTC_E_MEMBER_NOT_EXIST,
     .goes_on = kMembership,
     .leaves = "gports that joined the VLAN before a failed one stay members",
     .kept = {"flushes"},
     .kept_because = kFlushes},
    {.name = "SlotPortInVlan",
     .create = [] { return hw_driver_add_port_vlan(0, kSlot, 0, kNewVlan, 1); },
     .remove = [] { return hw_driver_delete_port_vlan(0, kSlot, 0, kNewVlan); },
     .goes_on = kMembership,
     .kept = {"flushes"},
     .kept_because = kFlushes},
    {.name = "VoltMember",
     .create = [] { return hw_driver_volt_obj_add(3, kSlot); },
     .remove = [] { return hw_driver_volt_obj_del(3, kSlot); },
     .goes_on = "the port's vOLT ACL lookups are set without testing their results"},
    {.name = "LentVlan",
     .create = [] { return hw_driver_volt_port_vlan_map_obj_add(4, kUplink, kVlan); },
     .remove = [] { return hw_driver_volt_port_vlan_map_obj_del(4, kUplink, kVlan); },
     .gone = SWITCH_E_NOT_FOUND,
     .goes_on = "the uplink's SCL key settings are not tested"},
    {.name = "Mac",
     .create = [] { return hw_driver_add_mac(0, 0, kMac.data(), kVlan, 0, kUplink, 0, 0, 0, 0, 0); },
     .remove = [] { return hw_driver_delete_mac(0, 0, kMac.data(), kVlan, 0, 0); }},
    {.name = "StaticMac",
     .create = [] { return hw_driver_add_static_mac(0, kMac.data(), 4000, kUplink); },
     .remove = [] { return hw_driver_delete_static_mac(0, kMac.data(), 4000); },
     .gone = CTC_E_ENTRY_NOT_EXIST},
    // trunks
    {.name = "Trunk",
     .create = [] { return hw_driver_create_trunk(0, kTrunk); },
     .remove = [] { return hw_driver_destroy_trunk(0, kTrunk); },
     .goes_on = "clearing the hash before it is written, and the new trunk's MAC-move settings, are not tested",
     .kept = {"trunk hash"},
     .kept_because = "every trunk created sets the chip-wide hash, and a failed write leaves it cleared"},
    {.name = "TrunkMember",
     .prepare = [] { ASSERT_EQ(hw_driver_create_trunk(0, kTrunk), 0); },
     .create = [] { return hw_driver_add_trunk_port(0, kTrunk, kUplink); },
     .remove = [] { return hw_driver_delete_trunk_port(0, kTrunk, kUplink); },
     .goes_on = "the flush of the port's addresses is not tested",
     .kept = {"flushes", "hardware flushes"},
     .kept_because = "a port that joins a trunk flushes its addresses, and the chip counts every flush"},
    // rules
    {.name = "HostAclEntry",
     .prepare = [] { ASSERT_EQ(hw_driver_register_acl_id("sweep", 2), 0); },
     .create =
         [] {
             const switch_host_acl_entry_t entry = dropping_vlan_100();
             // The entry goes in by address and lives only for this call; the delete names it by
             // its numbers, not by its contents.
             return hw_driver_add_acl_entry(0, 0, 0, &entry);
         },
     .remove = [] { return hw_driver_delete_acl_entry(0, 0, 0); },
     .gone = SWITCH_E_NOT_FOUND,
     .goes_on = kRulePriority},
    {.name = "StreamRule",
     .create = [] { return set_stream(stream()); },
     .remove = [] { return delete_stream(stream()); },
     .gone = SWITCH_E_NOT_FOUND,
     .goes_on = kRulePriority},
    {.name = "ManageVlanRule",
     .create = [] { return hw_driver_add_manage_vlan_rule(0, 1, kAddress.data(), kVlan, 1); },
     .remove = [] { return hw_driver_delete_manage_vlan_rule(0, 1, kAddress.data(), kVlan, 1); },
     .gone = SWITCH_E_NOT_FOUND,
     .goes_on = kRulePriority},
    {.name = "ArpRule",
     .create = [] { return hw_driver_add_arp_rule(0, kMac.data(), kVlan); },
     .remove = [] { return hw_driver_delete_arp_rule(0, kMac.data(), kVlan); },
     .gone = SWITCH_E_NOT_FOUND,
     .goes_on = kRulePriority},
    {.name = "SlotVlanArpRule",
     .create = [] { return hw_driver_add_slot_vlan_arp_rule(0, kVlan); },
     .remove = [] { return hw_driver_delete_slot_vlan_arp_rule(0, kVlan); },
     .gone = SWITCH_E_NOT_FOUND,
     .goes_on = kRulePriority},
    // QoS and storm control
    {.name = "IngressRate",
     .create = [] { return hw_driver_set_port_ingress_rate(0, kUplink, 1000, 100); },
     .remove = [] { return hw_driver_set_port_ingress_rate(0, kUplink, 0, 0); },
     .goes_on = "the port's policer is only noted when the chip refuses it"},
    {.name = "PortPolicer",
     .create = [] { return hw_driver_set_port_policer(0, kUplink, 100, 10, 200, 20, 3, 0, 2); },
     .remove = [] { return hw_driver_set_port_policer(0, kUplink, 0, 0, 0, 0, 3, 0, 2); }},
    {.name = "PortStormLimit",
     .prepare = [] { g_set_pkt_limit_enable = 1; },
     .create = [] { return hw_driver_set_port_bcast_limit_by_num(0, kUplink, 0, 1000); },
     .remove = [] { return hw_driver_set_port_bcast_limit_by_num(0, kUplink, 0, 0); }},
    {.name = "VlanStormLimit",
     .create = [] { return hw_driver_set_vlan_storm_control_by_num(0, 1, kVlan, 1, 1000); },
     .remove = [] { return hw_driver_set_vlan_storm_control_by_num(0, 1, kVlan, 0, 0); }},
    {.name = "PortVlanStormLimit",
     .create = [] { return hw_driver_set_port_vlan_storm_control_by_num(0, 1, 2, kSlot, 200, 1, 500); },
     .remove = [] { return hw_driver_set_port_vlan_storm_control_by_num(0, 1, 2, kSlot, 200, 0, 500); },
     .goes_on = "the port's SCL key settings are not tested",
     .forgets = kSclInstallUndo},
    // statistics
    {.name = "VlanCounters",
     .create = [] { return hw_driver_set_vlan_statis(0, kVlan, 1); },
     .remove = [] { return hw_driver_set_vlan_statis(0, kVlan, 0); },
     .goes_on = kRulePriority,
     .leaves = "the up rule stays when the down rule cannot be installed"},
    {.name = "McastVlanCounters",
     .create = [] { return hw_driver_enable_stat_on_mcast_vlan(0, kGroupIp, kVlan); },
     .remove = [] { return hw_driver_disable_stat_on_mcast_vlan(0, kGroupIp, kVlan); },
     .gone = SWITCH_E_NOT_FOUND,
     .goes_on = kRulePriority},
    {.name = "PortVlanRxCounters",
     .create = [] { return hw_driver_rx_stat_on_port_vlan_enable(kSlot, kVlan); },
     .remove = [] { return hw_driver_rx_stat_on_port_vlan_disable(kSlot, kVlan); },
     .gone = SWITCH_E_NOT_FOUND,
     .goes_on = kRulePriority},
    {.name = "PortVlanTxCounters",
     .create = [] { return hw_driver_tx_stat_on_port_vlan_enable(kSlot, kVlan); },
     .remove = [] { return hw_driver_tx_stat_on_port_vlan_disable(kSlot, kVlan); },
     .gone = SWITCH_E_NOT_FOUND,
     .goes_on = kRulePriority},
    // L2 multicast
    {.name = "McastAddress",
     .create = [] { return hw_driver_add_mcast_addr(0, kGroupMac.data(), static_cast<uint32_t>(fid_of(0, kVlan))); },
     .remove = [] { return hw_driver_delete_mcast_addr(0, kGroupMac.data(), static_cast<uint32_t>(fid_of(0, kVlan))); },
     .created = kFirstMcastGroup},
    {.name = "McastMember",
     .create =
         [] {
             const port_info info = member();
             return hw_driver_add_mcast_port(0, 0, kGroupMac.data(), kVlan, &info);
         },
     .remove =
         [] {
             // Looked up again in the same way as in the create, so that the delete names the same
             // gport. This row expects 1 from a working delete, which is why the tests compare
             // with `removed` and not with 0.
             const port_info info = member();
             return hw_driver_remove_mcast_port(0, 0, kGroupMac.data(), kVlan, &info);
         },
     .created = kFirstMcastGroup,
     .removed = 1},
    // routing
    {.name = "L3Interface",
     .create = [] { return add_interface(kNewVlan); },
     .remove = [] { return hw_driver_delete_l3_intf(0, kRouterMac.data(), kNewVlan); },
     .gone = CTC_E_ENTRY_NOT_EXIST},
    {.name = "IpNexthop",
     .prepare = [] { ASSERT_EQ(add_interface(kVlan), 0); },
     .create = add_nexthop,
     .remove = [] { return hw_driver_del_ip_nexthop(0, ids.nexthop); },
     .gone = SWITCH_E_NOT_FOUND,
     .orphans = kNexthopRelease},
    {.name = "GreNexthop",
     .prepare = [] { ASSERT_EQ(add_interface(kVlan), 0); },
     .create =
         [] {
             // Shares ids.nexthop with the plain IP nexthop, which works because a test runs a
             // single row.
             ids.nexthop = 0;
             return hw_driver_add_gre_nexthop(0, 2, kOtherGport, kMac.data(), kVlan, 0, kAddress.data(), kRemote.data(),
                                              kGreKey, 0, &ids.nexthop);
         },
     .remove = [] { return hw_driver_del_gre_nexthop(0, ids.nexthop); },
     .gone = SWITCH_E_NOT_FOUND,
     .orphans = kNexthopRelease},
    {.name = "Route",
     .prepare =
         [] {
             // The interface on VLAN 100 comes first, then the nexthop that uses that VLAN. Both
             // stay for the whole test, so a failing call hits the route alone, and ids.nexthop
             // names the same nexthop in its create and its delete.
             ASSERT_EQ(add_interface(kVlan), 0);
             ASSERT_EQ(add_nexthop(), 0);
         },
     .create = [] { return hw_driver_add_ip_entry(0, 0, 1, kPrefix.data(), 24, ids.nexthop); },
     .remove = [] { return hw_driver_del_ip_entry(0, 0, 1, kPrefix.data(), 24, ids.nexthop); },
     .gone = CTC_E_ENTRY_NOT_EXIST},
    {.name = "DefaultRouteToCpu",
     .create = [] { return hw_driver_default_route_set(0, 1, 0, 1, kCpuRate, kCpuBurst); },
     .remove = [] { return hw_driver_default_route_set(0, 1, 0, 0, kCpuRate, kCpuBurst); },
     .gone = CTC_E_ENTRY_NOT_EXIST,
     .leaves = "the route stays when its CPU rate cannot be set"},
    {.name = "Ecmp",
     .prepare =
         [] {
             ASSERT_EQ(add_interface(kVlan), 0);
             ASSERT_EQ(add_nexthop(), 0);
         },
     .create =
         [] {
             // Only the ECMP id is cleared: ids.nexthop is the group's single member and was made
             // by the prepare step.
             ids.ecmp = 0;
             return hw_driver_add_ecmp_nexthop(0, &ids.ecmp, 0, 1, &ids.nexthop);
         },
     .remove = [] { return hw_driver_del_ecmp_nexthop(0, ids.ecmp); },
     .gone = SWITCH_E_INTERNAL},
    {.name = "GreTunnel",
     .create = [] { return hw_driver_add_gre_tunnel(0, 5, kAddress.data(), kRemote.data(), kGreKey, 1); },
     .remove = [] { return hw_driver_del_gre_tunnel(0, kAddress.data(), kRemote.data(), kGreKey); },
     .gone = CTC_E_ENTRY_NOT_EXIST},
    {.name = "IpMulticastGroup",
     .create =
         [] {
             // Without this, a repeated create would carry the id of the group that the round
             // before had deleted.
             ids.group = 0;
             return set_ipmc_group(1);
         },
     .remove = [] { return set_ipmc_group(0); },
     .gone = CTC_E_ENTRY_NOT_EXIST},
    {.name = "IpMulticastMember",
     .prepare =
         [] {
             ids.group = 0;
             // The group stays through all the rounds, and its id reaches the member calls through
             // ipmc_group().
             ASSERT_EQ(set_ipmc_group(1), 0);
         },
     .create = [] { return set_ipmc_member(1); },
     .remove = [] { return set_ipmc_member(0); },
     .gone = CTC_E_MEMBER_NOT_EXIST},
    {.name = "UnknownIpMulticastToCpu",
     .create =
         [] {
             ids.group = 0;
             // The create needs a place for the group id; the delete passes null there, as it goes
             // by the address family and the switch argument.
             return hw_driver_unknown_ipmc_to_cpu_set(0, 1, 1, kCpuRate, kCpuBurst, &ids.group);
         },
     .remove = [] { return hw_driver_unknown_ipmc_to_cpu_set(0, 1, 0, kCpuRate, kCpuBurst, nullptr); },
     .gone = SWITCH_E_INTERNAL},
    // MPLS and L2VPN
    {.name = "TunnelFtn",
     .create = [] { return add_ftn(tunnel_ftn(1)); },
     .remove = [] { return delete_ftn(tunnel_ftn(1)); },
     .gone = SWITCH_MPLS_E_NO_FTN,
     .orphans = kMplsDelete},
    {.name = "VpnFtn",
     .prepare = [] { ASSERT_EQ(add_ftn(tunnel_ftn(1)), 0); },
     .create = [] { return add_ftn(vpn_ftn(1, 2, 9)); },
     .remove = [] { return delete_ftn(vpn_ftn(1, 2, 9)); },
     .gone = SWITCH_MPLS_E_NO_FTN,
     .orphans = kMplsDelete},
    {.name = "Ilm",
     .create =
         [] {
             const switch_mpls_ilm_info info = swapping_ilm();
             ids.nexthop = 0;
             ids.tunnel = 0;
             return hw_driver_mpls_ilm_add(0, &info, &ids.nexthop, &ids.tunnel);
         },
     .remove =
         [] {
             // Builds the create's record anew, so the delete names the same incoming label, 100.
             const switch_mpls_ilm_info info = swapping_ilm();
             return hw_driver_mpls_ilm_del(0, &info);
         },
     .gone = SWITCH_MPLS_E_NO_ILM,
     .orphans = kMplsDelete},
    {.name = "Vpls",
     .create =
         [] {
             // In this row the instance is what is tested, so its id is cleared; the circuit and
             // pseudowire rows make it once in their prepare step instead.
             ids.fid = 0;
             return hw_driver_vpls_add(0, kVpls, &ids.fid);
         },
     .remove = [] { return hw_driver_vpls_del(0, kVpls); },
     .gone = SWITCH_MPLS_E_NO_VPLS,
     .orphans = kVplsDelete},
    {.name = "VplsCircuit",
     .prepare = [] { ASSERT_EQ(hw_driver_vpls_add(0, kVpls, &ids.fid), 0); },
     .create =
         [] {
             const switch_l2vpn_ac_info ac = vpls_circuit();
             ids.nexthop = 0;
             ids.logic_port = 0;
             return hw_driver_vpls_ac_entry_add(0, &ac, &ids.nexthop, &ids.logic_port);
         },
     .remove =
         [] {
             // The delete goes by the circuit's own description and needs neither of the two ids
             // that the create returned.
             const switch_l2vpn_ac_info ac = vpls_circuit();
             return hw_driver_vpls_ac_entry_del(0, &ac);
         },
     .gone = SWITCH_MPLS_E_NO_AC,
     .orphans = kL2vpnRemoval,
     .forgets = kL2vpnUndo},
    {.name = "VplsPseudowire",
     .prepare =
         [] {
             ASSERT_EQ(hw_driver_vpls_add(0, kVpls, &ids.fid), 0);
             // The pseudowire needs a tunnel besides its VPLS instance. Both are made before any
             // fault is set, so the numbered failures fall on the pseudowire's own calls.
             add_tunnel(1);
         },
     .create =
         [] {
             // Not const, unlike the record in the delete, because the create takes a pointer
             // through which it may change it. A new one for each call keeps such a change out of
             // the next round.
             switch_l2vpn_pw_info pw = vpls_pseudowire();
             ids.nexthop = 0;
             ids.logic_port = 0;
             return hw_driver_vpls_pw_entry_add(0, &pw, &ids.nexthop, &ids.logic_port);
         },
     .remove =
         [] {
             const switch_l2vpn_pw_info pw = vpls_pseudowire();
             return hw_driver_vpls_pw_entry_del(0, &pw);
         },
     .gone = SWITCH_MPLS_E_NO_PW,
     .orphans = kL2vpnRemoval,
     .forgets = kL2vpnUndo},
    {.name = "Vpws",
     .prepare = [] { add_tunnel(1); },
     .create = [] { return add_vpws(false); },
     .remove = delete_vpws,
     .gone = SWITCH_MPLS_E_NO_AC,
     .orphans = kL2vpnRemoval,
     .forgets = kL2vpnUndo},
    {.name = "ProtectedVpws",
     .prepare =
         [] {
             add_tunnel(1);
             // The protected form needs a second tunnel, which leaves by another gport than the
             // first.
             add_tunnel(2, 0x0011);
         },
     .create = [] { return add_vpws(true); },
     .remove = delete_vpws,
     .gone = SWITCH_MPLS_E_NO_AC,
     .orphans = kL2vpnRemoval,
     .forgets = kL2vpnUndo},
    // OAM
    {.name = "BfdLocalMep",
     .create =
         [] {
             // Made anew for each call, as the entry takes a pointer to a record that it may
             // change.
             switch_bfd_mep_t mep = ip_bfd_mep();
             return hw_driver_bfd_lmep_add(0, &mep);
         },
     .remove =
         [] {
             switch_bfd_mep_t mep = ip_bfd_mep();
             return hw_driver_bfd_lmep_del(0, &mep);
         },
     .gone = CTC_E_ENTRY_NOT_EXIST,
     .kept = {"next MEP index"},
     .kept_because = kMepIndex},
    {.name = "BfdRemoteMep",
     .prepare =
         [] {
             switch_bfd_mep_t mep = ip_bfd_mep();
             // The same record as in the create below, so the remote MEP finds the local one that
             // it belongs to. It stays in place while the remote one is added and removed.
             ASSERT_EQ(hw_driver_bfd_lmep_add(0, &mep), 0);
         },
     .create =
         [] {
             switch_bfd_mep_t mep = ip_bfd_mep();
             return hw_driver_bfd_rmep_add(0, &mep);
         },
     .remove =
         [] {
             switch_bfd_mep_t mep = ip_bfd_mep();
             return hw_driver_bfd_rmep_del(0, &mep);
         },
     .gone = CTC_E_ENTRY_NOT_EXIST,
     .kept = {"next MEP index"},
     .kept_because = kMepIndex},
    {.name = "CfmMaid",
     .create = [] { return hw_driver_cfm_set_maid(0, 0, cfm_meps().maid, cfm_meps().maid_len, 1); },
     .remove = [] { return hw_driver_cfm_set_maid(0, 0, cfm_meps().maid, cfm_meps().maid_len, 0); },
     .gone = SWITCH_E_INTERNAL},
    {.name = "CfmMeps",
     .prepare = [] { ASSERT_EQ(hw_driver_cfm_set_maid(0, 0, cfm_meps().maid, cfm_meps().maid_len, 1), 0); },
     .create =
         [] {
             // One record describes both ends, so one call adds a local and a remote MEP. A
             // failure between the two leaves the local one behind, which is what this row's
             // `leaves` permits.
             switch_cfm_mep_t record = cfm_meps();
             return hw_driver_set_cfm_oam_para(0, &record);
         },
     .remove =
         [] {
             switch_cfm_mep_t record = cfm_meps();
             return hw_driver_del_cfm_oam_para(0, &record);
         },
     .gone = SWITCH_E_INTERNAL,
     .leaves = "the local MEP stays when the remote one fails",
     .clean =
         [] {
             // A half-made pair is cleared through the local MEP's own delete and not through the
             // delete of the pair.
             switch_cfm_mep_t record = cfm_meps();
             return hw_driver_del_cfm_lmep(0, &record);
         },
     .kept = {"next MEP index"},
     .kept_because = kMepIndex},
    {.name = "CfmMip",
     .create = [] { return hw_driver_set_cfm_oam_mip(0, kUplink, 300, 5, 0, 1); },
     .remove = [] { return hw_driver_set_cfm_oam_mip(0, kUplink, 300, 5, 0, 0); },
     .gone = SWITCH_E_INTERNAL},
    // mirroring
    {.name = "PortMirror",
     .create = [] { return hw_driver_set_port_mirror(0, kSlot, 0, kUplink, 0, SWITCH_MIRROR_BOTH); },
     .remove = [] { return hw_driver_disable_mirror(0); },
     .goes_on = "a source that the chip refuses is reported and passed over",
     .leaves = "the sources stay enabled when the destination cannot be set"},
    {.name = "PonTagMirror",
     .create = mirror_slot_to_uplink,
     .remove = [] { return hw_driver_disable_pon_onu_mirror(0); },
     .goes_on = kRulePriority,
     .orphans = kMirrorRemoval},
    // VXLAN
    {.name = "VxlanVni",
     .create = create_vni,
     .remove = [] { return hw_driver_delete_vxlan_vni(0, kVxlanVni); },
     .gone = SWITCH_E_NOT_FOUND,
     .goes_on = kL3Properties,
     .leaves = "a failed tunnel end keeps the FID it bound for the VNI, until the VNI is deleted",
     .orphans = kInterfaceDelete,
     .kept = {"flushes"},
     .kept_because = "a failed create gives its FID back, which flushes its addresses; the chip counts every flush"},
    {.name = "VxlanTunnelMapping",
     .prepare = [] { ASSERT_EQ(create_vni(), 0); },
     .create = map_uplink_svlan,
     .remove = unmap_uplink_svlan,
     .goes_on = "a mapping's gport classes, S-VLAN membership, flooding and storm limits cannot fail it",
     .orphans = kInterfaceDelete,
     .forgets = "a failed mapping forgets the UNI entries that its undo could not remove, with their keys still taken"},
    {.name = "VxlanRemoteVtep",
     .prepare = configure_vtep_with_vni,
     .create =
         [] {
             // The delete leaves out the port and the MAC address and finds the remote end by VNI,
             // outer VLAN and remote address.
             return hw_driver_add_vxlan_tunnel_bum_entry(0, 0, kUplink, kVxlanVni, kOuterVlan, &kVtepRemote,
                                                         kMac.data());
         },
     .remove = [] { return hw_driver_delete_vxlan_tunnel_bum_entry(0, kVxlanVni, kOuterVlan, &kVtepRemote); },
     .goes_on = kL3Properties,
     .orphans = kInterfaceDelete},
    {.name = "VxlanQosRemap",
     .prepare = [] { ASSERT_EQ(create_vni(), 0); },
     .create = [] { return hw_driver_add_vxlan_qos_remap(0, kVxlanVni, 0, 1, 3, 46); },
     .remove = [] { return hw_driver_delete_vxlan_qos_remap(0, kVxlanVni, 0, 1, 3, 46); },
     .goes_on = "the two maps are written without testing their results"},
    {.name = "VxlanStaticMac",
     .create = add_vxlan_static_mac,
     .remove = [] { return hw_driver_delete_vxlan_nni_static_mac(0, kMac.data(), 70000); }},
};

// GoogleTest finds this overload by the argument's type and prints the row's name where it would
// otherwise dump the record's bytes.
void PrintTo(const Scenario& row, std::ostream* out)
{
    *out << row.name;
}

/// Runs a step of a row with what it prints kept off the test's output.
int quietly(const std::function<int()>& step)
{
    // console_of returns the printed text, so the step's status has to leave the lambda through
    // this variable.
    int status = 0;
    console_of([&] { status = step(); });
    return status;
}

/// The step, quiet and with a fresh journal of its calls.
std::function<int()> journaled(const std::function<int()>& step)
{
    // Captures the step by value, so that the returned function does not depend on how long its
    // argument lives.
    return [step] {
        // Started again for each run, so that the nth entry of the journal is the nth call of this
        // run and not of all the runs together.
        chip::start_journal();
        return quietly(step);
    };
}

/// Names what failed in the last journaled step: its nth allocation, or its nth call.
std::string failing(int nth, const Faults& faults)
{
    // For an allocation the number is all there is to report; the journal is read only for calls.
    if (faults.kind == Faults::Kind::nth_allocation) {
        return "allocation " + std::to_string(nth) + " failing";
    }
    const std::vector<std::string> calls = chip::journal();
    // Faults count from 1 and the vector from 0, so the third call is element 2. The checked
    // access throws if the journal is shorter than the fault's number, instead of reading past its
    // end.
    return "call " + std::to_string(nth) + " failing: " + calls.at(static_cast<size_t>(nth) - 1);
}

/// Each step runs with each of its calls failing alone, and with every call from it on failing, so that the undo
/// of a failed step fails too, each with a hardware failure and with the chip out of room; and with each of its
/// allocations failing, since running out of memory is a failure like any other.
constexpr Faults kSweepFaults[] = {
    kNthCallFails,
    {.name = "NthCallOutOfRoom", .kind = Faults::Kind::nth_call, .code = CTC_E_NO_RESOURCE},
    {.name = "FromNthCall", .kind = Faults::Kind::from_nth_call},
    {.name = "FromNthCallOutOfRoom", .kind = Faults::Kind::from_nth_call, .code = CTC_E_NO_RESOURCE},
    {.name = "NthAllocation", .kind = Faults::Kind::nth_allocation},
};

using SweepCase = std::tuple<Scenario, Faults>;

// Each test has one row and one kind of fault. SetUp brings the chip to a state that a create and
// its delete should restore, and records it; the two tests then sweep the create or the delete and
// use the helpers below to judge what each failure left. create, remove and clean run without a
// new journal, so they do not replace the one that names the failing call.
class FaultSweep : public FdbCard, public testing::WithParamInterface<SweepCase> {
protected:
    void SetUp() override
    {
        FdbCard::SetUp();
        // An empty std::function must not be called: it throws. Rows that stand on nothing leave
        // it out.
        if (row().prepare) {
            row().prepare();
        }
        // A first use may set what stays for every later one, as a chip-wide hash or a port's policer record.
        ASSERT_EQ(create(), row().created);
        // Fatal, because a row whose pair does not work without faults would make each later
        // comparison meaningless.
        ASSERT_EQ(remove(), row().removed);
        // Taken after a full round and not before it, so that lasting effects of the first use are
        // part of the reference and do not count as leftovers.
        before = chip::snapshot();
        // Compared separately from the snapshot, so an entry id that was taken and not given back
        // is noticed even when the chip's tables are as before.
        free_ids = free_scl_entry_ids();
    }

    static const Scenario& row() { return std::get<Scenario>(GetParam()); }
    static const Faults& faults() { return std::get<Faults>(GetParam()); }

    int create() const { return quietly(row().create); }
    int remove() const { return quietly(row().remove); }
    // Falls back to the row's delete, which is enough for the rows whose delete also clears a
    // partial create.
    int clean() const { return quietly(row().clean ? row().clean : row().remove); }

    /// What differs from `before`, but for the tables that the row keeps on purpose.
    std::vector<std::string> changed() const { return changed_but(before, row().kept); }

    /// Nothing is left of the row's object: not in the chip, not in the SCL entry ids.
    void expect_as_before(const char* when) const
    {
        // The tables in `kept` are passed over, so a counter that only grows, such as the flushes,
        // does not hide or fake a leftover elsewhere.
        EXPECT_THAT(changed(), IsEmpty()) << when;
        EXPECT_EQ(free_scl_entry_ids(), free_ids) << when;
    }

    /// After a failed create whose undo failed too, once the chip works again: the delete takes away what the
    /// create left, as far as its operation lets it, and a new create and its delete work. A failed undo may
    /// leave ids and entries behind, so the chip is not compared.
    void expect_delete_clears(int failed) const
    {
        // A create that answers `created` despite the fault has made its object, so the delete
        // must succeed outright and may not answer that nothing is there.
        if (failed == row().created) {
            EXPECT_EQ(remove(), row().removed) << "the delete of a create that went on";
        } else {
            // Either answer is right: the broken undo may have left the object, or there may be
            // nothing to find. For an ARP rule that is 0 or SWITCH_E_NOT_FOUND.
            EXPECT_THAT(remove(), testing::AnyOf(row().removed, row().gone)) << "the delete once the chip works";
        }
        // The status is ignored, as this is only cleaning up: there may be nothing left after the
        // delete above.
        if (row().leaves != nullptr) {
            clean();
        }
        // Where an entry may have been forgotten with its key still taken, a new create can
        // collide with it, so its result says nothing and it is not tried.
        if (row().forgets == nullptr) {
            EXPECT_EQ(create(), row().created) << "the create after the delete";
            EXPECT_EQ(remove(), row().removed) << "the delete after that create";
        }
    }

    /// After a failed create whose undo worked: the chip and the ids are as they were, and a retry works.
    void expect_undone(int failed) const
    {
        // The create went on past the failure, so its object is removed in the normal way before
        // the chip is compared.
        if (failed == row().created) {
            EXPECT_EQ(remove(), row().removed);
        } else if (row().leaves != nullptr) {
            // Only rows that are allowed to leave something are cleaned here. For the others the
            // comparison follows at once, so that a step the create failed to undo is seen and not
            // tidied away.
            clean();
        }
        expect_as_before("after the failed create");
        // A second full round shows that the failure left nothing that blocks the same object,
        // such as a key still taken or a record that counts it as present.
        EXPECT_EQ(create(), row().created) << "the create retried";
        EXPECT_EQ(remove(), row().removed) << "the delete after the retried create";
        expect_as_before("after the retry");
    }

    chip::Snapshot before;
    uint32_t free_ids = 0;
    // A member and not a local of one test, so it is in force from before SetUp until after
    // TearDown and covers the helpers' calls too.
    const PositionsNameDeclaredFunctions positions; ///< every failure reported in its operation's name
};

TEST_P(FaultSweep, EachFailedCallOfTheCreate)
{
    // Runs the create again and again, with the fault moved one place further each time, and hands
    // the fault's number and the status to the callback. The callback must leave the object
    // absent, or the next run would start from another state. The value returned is that of the
    // closing run, which no fault reached.
    const int status = with_each_failing(
        journaled(row().create),
        [&](int nth, int failed) {
            // Built before any other step runs, while the journal still describes the create that
            // has just failed.
            SCOPED_TRACE(failing(nth, faults()));
            // Comes first and is fatal, so no further entry is called in this round while a lock
            // is still held.
            ASSERT_EQ(locks_held(), 0);
            if (failed == row().created) {
                // A row without a goes_on reason promises to report each failure, so success under
                // a fault fails the test here.
                EXPECT_NE(row().goes_on, nullptr) << "a failure reported as success";
            } else {
                // Catches an answer that is neither the success value nor an error, such as 0 from
                // a create that should give a group id.
                EXPECT_LT(failed, 0);
            }
            // A lasting fault also hits the undo, so only a later delete and create can be asked
            // to work. A single fault spares the undo, and the chip can be compared exactly.
            if (faults().lasting()) {
                expect_delete_clears(failed);
            } else {
                expect_undone(failed);
            }
        },
        faults());
    // A forgotten entry may still hold the key, so the closing create can fail for such a row and
    // its status proves nothing.
    if (faults().lasting() && row().forgets != nullptr) {
        return;
    }
    EXPECT_EQ(status, row().created);
    // The closing run did create the object, so it is still there to be deleted.
    EXPECT_EQ(remove(), row().removed);
    if (!faults().lasting()) {
        // Left out for lasting faults, where a failed undo may have left ids and entries behind.
        EXPECT_THAT(changed(), IsEmpty());
    }
}

// A delete goes on past a refused removal where its operation says so, and keeps no undo: what the chip still
// holds is the chip's. What it must do is give every lock back and answer a retry.
TEST_P(FaultSweep, EachFailedCallOfTheDelete)
{
    // The first round needs an object to delete; each later round gets its object from the create
    // at the end of the callback.
    ASSERT_EQ(create(), row().created);
    const int status = with_each_failing(
        journaled(row().remove),
        [&](int nth, int) {
            SCOPED_TRACE(failing(nth, faults()));
            ASSERT_EQ(locks_held(), 0);
            // `removed` if the refused delete kept the object, `gone` if it had already forgotten
            // it. Any third answer means that the driver's own record is neither whole nor
            // cleared.
            EXPECT_THAT(remove(), testing::AnyOf(row().removed, row().gone)) << "the delete retried";
            // Clears what the retry does not reach, so that the next create starts clean; its
            // status is ignored, as often nothing is left.
            clean();
            // Tested again, since the retried delete and the cleaning take the paths for a missing
            // object, which must give their locks back too.
            ASSERT_EQ(locks_held(), 0);
            // Serves two purposes: it shows that the key is free again, and it makes the object
            // that the next round deletes.
            const int created = create();
            if (row().orphans == nullptr) {
                EXPECT_EQ(created, row().created) << "the create of the next round";
            }
        },
        faults());
    // With an orphan in the chip the last create may have collided, so the closing delete may have
    // had nothing to remove and its answer is left open.
    if (row().orphans == nullptr) {
        EXPECT_EQ(status, row().removed);
    }
}

// Pairs each row with each kind of fault, so a new row gets all of them without further work.
INSTANTIATE_TEST_SUITE_P(Proof, FaultSweep,
                         testing::Combine(testing::ValuesIn(kScenarios), testing::ValuesIn(kSweepFaults)),
                         [](const testing::TestParamInfo<SweepCase>& param) {
                             // Gives names such as Vlan_FromNthCall, by which one row and one
                             // fault can be picked with a test filter.
                             return std::string(std::get<Scenario>(param.param).name) + "_" +
                                    std::get<Faults>(param.param).name;
                         });

} // namespace
