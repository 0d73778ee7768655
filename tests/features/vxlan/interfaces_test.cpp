/*
 * Exercises the VXLAN interface records from creation to deletion, together with the chip entries,
 * ids and flood membership that belong to them. Adds run under the vOLT lock and return a positive
 * id or a status, and the helpers turn that id into the record or delete it again. Two tests fail
 * the chip calls of an add one after another and compare snapshots or ids, which covers the undo
 * at each point. The rest check the listing and the searches by port, VNI and detail, whose
 * results depend on the order in which interfaces were created.
 */
#include "base/id_pools.h"
#include "chip/fdb.h"
#include "chip/l2.h"
#include "chip/nexthop.h"
#include "chip/opf.h"
#include "chip/overlay_tunnel.h"
#include "features/vxlan/chip_entries.h"
#include "features/vxlan/fids.h"
#include "features/vxlan/flood.h"
#include "features/vxlan/interface_ids.h"
#include "features/vxlan/interface_search.h"
#include "features/vxlan/interfaces.h"
#include "features/vxlan/module.h"
#include "features/vxlan/uni_interface.h"
#include "support/allocation.h"
#include "vxlan.h"

#include <oltswitch/status.h>

namespace {

using VxlanInterfaces = Vxlan;

// The kinds are bits, 1 for encapsulating and 2 for decapsulating, so one interface can be both.
constexpr uint32_t kBoth = VXLAN_NNI_TYPE_ENCAP | VXLAN_NNI_TYPE_DECAP;

constexpr uint32_t kOtherVni = kVni + 9;

int add_nni(const vxlan_nni_interface& nni, uint32_t flags = 0, uint32_t vni = kVni)
{
    return under_volt_lock([&] { return switch_add_vxlan_nni_interface(0, vni, &nni, flags); });
}

const switch_vxlan_interface& record_of(int id)
{
    // The lookup's result is dereferenced at once, so pass only the id of an interface that
    // exists.
    return *switch_vxlan_interface_by_id(static_cast<uint32_t>(id));
}

std::string listing(uint32_t vni, uint32_t type)
{
    return console_of([&] { switch_show_vxlan_interface(0, vni, type, nullptr); });
}

int remove(uint32_t id)
{
    // Takes the vOLT lock itself, so it must not be called from within under_volt_lock.
    return under_volt_lock([&] { return switch_delete_vxlan_interface(0, id); });
}

TEST_F(VxlanInterfaces, AnNniOfBothKindsEndsAndStartsTunnelsAndGivesItsId)
{
    // With logic ports off the records hold 0 for them, as the listing test shows; this test needs
    // real ones.
    ASSERT_EQ(switch_ctc_vxlan_use_logic_port(1), 0);
    const int id = add_nni(nni_of(kBoth), VXLAN_NNI_INTF_FLAG_STATIC_MAC);
    ASSERT_EQ(id, 1);
    switch_vxlan_interface* intf = nullptr;
    ASSERT_EQ(switch_get_vxlan_interface(1, &intf), 0);
    EXPECT_EQ(intf->gport[0], uplink_gport());
    EXPECT_EQ(intf->gport_num, 1U);
    EXPECT_NE(intf->logic_port[0], 0U);
    EXPECT_EQ(intf->flags, VXLAN_NNI_INTF_FLAG_STATIC_MAC);
    EXPECT_EQ(intf->intf.nni_intf.strip_vlan, 0U) << "the VNI keeps its inner tag";
    EXPECT_EQ(intf->fid, kFirstFid);

    // nni_of gives the packet VNI as kVni + 1, which keys the tunnel; the packet then lands in
    // kVni. The remote address is 0 in the key, as key type 1 leaves it out.
    const ctc_overlay_tunnel_t& tunnel = chip::overlay_tunnels.at({kVni + 1, kLocalIp, 0, false});
    EXPECT_EQ(tunnel.dst_vn_id, kVni);
    EXPECT_EQ(tunnel.logic_src_port, intf->logic_port[0]);
    const auto nexthop = chip::nexthops.at(intf->nexthop_id[0]).as<ctc_ip_tunnel_nh_param_t>();
    EXPECT_EQ(nexthop.gport, uplink_gport());
    EXPECT_EQ(nexthop.vid, kOuterVlan);
    EXPECT_EQ(nexthop.ip_sa[0], kLocalIp);
    EXPECT_EQ(nexthop.ip_da[0], kRemoteIp);
    EXPECT_EQ(nexthop.tunnel_type, CTC_TUNNEL_TYPE_VXLAN_IN4);
    EXPECT_EQ(nexthop.flag, 0U);
    // The logic port leads back to the tunnel's nexthop, so a MAC learned on it is reached through
    // the tunnel.
    EXPECT_EQ(chip::logic_port_nexthops.at(static_cast<uint16_t>(intf->logic_port[0])), intf->nexthop_id[0]);
}

TEST_F(VxlanInterfaces, AnEncapsulatingNniNeedsAnUplinkOrATrunk)
{
    const chip::Snapshot before = chip::snapshot();
    EXPECT_EQ(console_of([] { EXPECT_EQ(add_nni(nni_of(VXLAN_NNI_TYPE_ENCAP, kSlot)), SWITCH_E_PARAM); }),
              "Error: switch_add_vxlan_nni_interface line,N\r\nport 1 is not uplink port\n\r");
    // The port type 2 is neither the logical nor the trunk type, so the add is refused whatever
    // the port number is.
    EXPECT_EQ(add_nni(nni_of(VXLAN_NNI_TYPE_ENCAP, 3, 2)), SWITCH_E_PARAM);
    EXPECT_EQ(under_volt_lock([] { return switch_add_vxlan_nni_interface(0, kVni, nullptr, 0); }), SWITCH_E_PARAM);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());

    const int trunk = add_nni(nni_of(VXLAN_NNI_TYPE_ENCAP, 3, kVxlanPortTypeTrunk));
    ASSERT_GT(trunk, 0);
    // A trunk's gport is 0x1F00 plus its number, so trunk 3 gives 0x1F03.
    EXPECT_EQ(switch_vxlan_interface_by_id(static_cast<uint32_t>(trunk))->gport[0], 0x1F03U);
    EXPECT_GT(add_nni(nni_of(VXLAN_NNI_TYPE_DECAP, kSlot)), 0) << "a decapsulating NNI has no port to test";
}

TEST_F(VxlanInterfaces, AFailedNniAddUndoesWhatItMadeButTheBindingAndTheVlanInterface)
{
    ASSERT_EQ(switch_ctc_vxlan_use_logic_port(1), 0);
    uint16_t fid = 0;
    uint16_t l3if = 0;
    // An add that fails leaves the VNI's binding and the VLAN interface in place. Making both
    // beforehand puts them in each snapshot, so that they do not show up as leftovers.
    ASSERT_EQ(under_volt_lock([&] { return switch_vxlan_get_fid(kVni, &fid); }), 0);
    ASSERT_EQ(switch_ctc_config_l3_vlanif(kOuterVlan, &l3if), 0);
    // Round nth lets the nth chip call of the add fail. The loop has no fixed end: it stops in the
    // first round where the add makes fewer calls than that.
    for (int nth = 1;; ++nth) {
        // Taken anew in each round, so a leftover is pinned to the call that caused it.
        const chip::Snapshot before = chip::snapshot();
        chip::fail_any(nth);
        const int status = add_nni(nni_of(kBoth));
        // True means the armed failure was not used, so the add ran to its end without an error
        // and must have succeeded.
        if (chip::cancel_failures()) {
            ASSERT_GT(status, 0);
            break;
        }
        if (status > 0) { // a step whose result does not count
            ASSERT_EQ(remove(static_cast<uint32_t>(status)), 0);
            continue;
        }
        std::vector<std::string> changed = chip::changed_since(before);
        std::erase(changed, "L3 interfaces"); // its routing switches are set again
        std::erase(changed, "ports");         // the termination lookup of the gport stays
        EXPECT_THAT(changed, IsEmpty()) << "call " << nth;
    }
    // The interface of the last round is kept on purpose; a second record would mean that a failed
    // round left its own behind.
    EXPECT_TRUE(g_switch_vxlan_intf_list.size() == 1);
}

TEST_F(VxlanInterfaces, ATunnelNexthopThatTheChipKeepsThroughAnUndoKeepsItsId)
{
    ASSERT_EQ(switch_ctc_vxlan_use_logic_port(1), 0);
    uint16_t fid = 0;
    uint16_t l3if = 0;
    ASSERT_EQ(under_volt_lock([&] { return switch_vxlan_get_fid(kVni, &fid); }), 0);
    ASSERT_EQ(switch_ctc_config_l3_vlanif(kOuterVlan, &l3if), 0);
    // One undisturbed add is journaled to learn how many chip calls it makes, and that number
    // bounds the loop below.
    chip::start_journal();
    const int made = add_nni(nni_of(kBoth));
    const size_t calls = chip::journal().size();
    ASSERT_GT(made, 0);
    // The trial interface has to go before the loop, so that its nexthop is not taken for one that
    // a failed undo left.
    ASSERT_EQ(remove(static_cast<uint32_t>(made)), 0);
    bool kept_one = false;
    for (int nth = 1; nth <= static_cast<int>(calls); ++nth) {
        chip::fail_any(nth);
        // Armed along with the nth failure, so when the add undoes its work, the removal of the
        // tunnel nexthop fails as well.
        chip::fail("ctc_nh_remove_ip_tunnel");
        const int status = add_nni(nni_of(kBoth));
        // The removal failure is still armed if the add succeeded or stopped before making a
        // nexthop. Left in place, it would hit the remove below or the next round.
        chip::cancel_failures();
        if (status > 0) { // a step whose result does not count
            ASSERT_EQ(remove(static_cast<uint32_t>(status)), 0);
            continue;
        }
        // Whatever step failed, a tunnel nexthop that its undo could not remove keeps its id taken.
        std::vector<uint32_t> kept;
        for (const auto& [nhid, nexthop] : chip::nexthops) {
            if (nexthop.kind == chip::NexthopKind::ip_tunnel) {
                EXPECT_TRUE(chip::id_pools.at(SWITCH_CTC_DB_IDX_NHID).is_taken(nhid)) << "call " << nth;
                // Collected first and removed in a second loop, because erasing from the table
                // while walking it would invalidate the iterator.
                kept.push_back(nhid);
            }
        }
        kept_one = kept_one || !kept.empty();
        for (const uint32_t nhid : kept) {
            // Only the chip's entry is dropped here; the id stays taken, so the next round's
            // nexthop gets another one.
            chip::nexthops.remove(nhid); // the next attempt starts without it
        }
    }
    // Without this the test would also pass if no round ever left a nexthop to check.
    EXPECT_TRUE(kept_one) << "some failure came after the nexthop was made";
}

/// Every free interface id, taken.
std::vector<uint32_t> take_every_interface_id()
{
    std::vector<uint32_t> taken;
    // The allocation in the condition both advances and ends the loop: it writes the next id and
    // returns something other than 0 once the pool is empty.
    for (uint32_t id = 0; switch_alloc_vxlan_interface_id(&id) == 0;) {
        taken.push_back(id);
    }
    return taken;
}

// Both kinds of add record their interface alike, each refusal of the id pool reported by the add's own line.
TEST_F(VxlanInterfaces, AnAddThatCannotRecordItsInterfaceUndoesItsPartsAndKeepsNoId)
{
    // The binding and the VLAN interface survive a failed add, so they are made ahead of the
    // snapshots.
    uint16_t fid = 0;
    ASSERT_EQ(under_volt_lock([&] { return switch_vxlan_get_fid(kVni, &fid); }), 0);
    uint16_t l3if = 0;
    ASSERT_EQ(switch_ctc_config_l3_vlanif(kOuterVlan, &l3if), 0);
    // Each row pairs a kind of add with the console text expected when the pool has no id left;
    // the rv -14 in it goes with the SWITCH_E_RESOURCE that the add returns.
    const struct {
        const char* kind;
        std::function<int()> add;
        const char* no_id_line;
    } rows[] = {
        {"NNI", [] { return add_nni(nni_of(kBoth)); }, "switch_alloc_vxlan_interface_id rv -14\n\r"},
        {"UNI",
         [] {
             const vxlan_uni_interface uni = uni_of(VXLAN_UNI_TYPE_PORT_DVLAN_MAPPING, 0, kUplink, 200, 30);
             return under_volt_lock([&] { return switch_add_vxlan_uni_interface(0, kVni, &uni, 0); });
         },
         "allocate vxlan interface id failed, rv -14"},
    };
    for (const auto& row : rows) {
        const chip::Snapshot before = chip::snapshot();
        // Makes the add fail for want of memory, which must not cost it an interface id.
        fail_next_allocation();
        EXPECT_EQ(row.add(), SWITCH_E_MEMORY) << row.kind;
        const std::vector<uint32_t> taken = take_every_interface_id();
        // An id lost by the failed add would make this count one short of the full pool.
        EXPECT_EQ(taken.size(), VXLAN_INTF_ID_MAX) << row.kind << ": the id went back";
        EXPECT_THAT(console_of([&] { EXPECT_EQ(row.add(), SWITCH_E_RESOURCE) << row.kind; }),
                    HasSubstr(row.no_id_line));
        // The ids go back before the snapshot is compared and before the next row, which again
        // expects a full pool.
        for (const uint32_t id : taken) {
            ASSERT_EQ(switch_free_vxlan_interface_id(id), 0);
        }

        std::vector<std::string> changed = chip::changed_since(before);
        std::erase(changed, "L3 interfaces"); // its routing switches are set again
        std::erase(changed, "ports");         // the lookups of the gports stay
        EXPECT_THAT(changed, IsEmpty()) << row.kind;
    }
    // Neither kind of failure may leave a record in the driver's list, which the chip snapshot
    // would not reveal.
    EXPECT_TRUE(g_switch_vxlan_intf_list.empty());
}

TEST_F(VxlanInterfaces, ADeleteTakesEveryPartAndTheIdOnce)
{
    uint16_t fid = 0;
    ASSERT_EQ(under_volt_lock([&] { return switch_vxlan_get_fid(kVni, &fid); }), 0);
    ASSERT_EQ(switch_ctc_vxlan_use_logic_port(1), 0);
    uint16_t l3if = 0;
    ASSERT_EQ(switch_ctc_config_l3_vlanif(kOuterVlan, &l3if), 0);
    // Taken after the binding and the VLAN interface exist, since the delete takes away what the
    // add made for the interface and leaves those two.
    const chip::Snapshot before = chip::snapshot();
    const int id = add_nni(nni_of(kBoth));
    ASSERT_GT(id, 0);
    // The flood membership is added by a separate call after the interface exists, yet the delete
    // has to end it too.
    ASSERT_EQ(under_volt_lock([&] { return switch_vxlan_tunnel_add_bum_entry(0, kVni, static_cast<uint32_t>(id)); }),
              0);
    EXPECT_EQ(chip::flood_entries.at(fid).nexthops.size(), 1U);

    EXPECT_EQ(remove(static_cast<uint32_t>(id)), 0);
    std::vector<std::string> changed = chip::changed_since(before);
    std::erase(changed, "L3 interfaces");
    std::erase(changed, "ports");
    std::erase(changed, "logic port nexthops"); // a freed logic port's destination is only overwritten
    EXPECT_THAT(changed, IsEmpty()) << "a flooding NNI leaves the flood entry too";
    // The first delete released the id, so a repeat finds no interface and cannot free the id
    // twice.
    EXPECT_EQ(remove(static_cast<uint32_t>(id)), SWITCH_E_NOT_FOUND);
}

TEST_F(VxlanInterfaces, TheListShowsEveryInterfaceOrThoseOfOneVniInCreationOrder)
{
    const int decap = add_nni(nni_of(VXLAN_NNI_TYPE_DECAP));
    // This interface lies in another VNI and carries the ARP flag, so that the listing has
    // something to filter out and a nonzero flags value to print.
    const int trunk = add_nni(nni_of(VXLAN_NNI_TYPE_ENCAP, 3, kVxlanPortTypeTrunk), VXLAN_NNI_INTF_FLAG_ARP, kOtherVni);
    const vxlan_uni_interface uni = uni_of(VXLAN_UNI_TYPE_PORT_SVLAN_MAPPING, 0, kSlot, 100);
    const int mapping = under_volt_lock([&] { return switch_add_vxlan_uni_interface(0, kVni, &uni, 0); });
    ASSERT_EQ(decap, 1);
    ASSERT_EQ(trunk, 2);
    ASSERT_EQ(mapping, 3);

    // The interface id is handed out at run time, so it is read from the record. Both NNI texts
    // use the same one because their outer VLAN, 300, is the same.
    const uint16_t l3if = record_of(decap).l3_ifid;
    // A decapsulating interface sends nothing, so its gport, logic port and nexthop are printed as
    // 0 although it names port 8.
    const std::string decap_lines =
        "intf 1 type nni, map type 2, port 8, port_type 0, outer_vlan 300, strip_vlan 0 pkt_vni 70001\n\r"
        "outer_remote_mac=00-11-22-33-44-55\r\n"
        "outer_local_ip 0x0a000001, outer_remote_ip 0x0a000002\n\r"
        "fid 1025, l3_ifid " +
        std::to_string(l3if) +
        ", gport_num 1, vni 70000, flags 0\n\r"
        "gport[0] 0x0, logic_port[0] 0, nexthop_id[0] 0\n\r"
        "\n\r";
    // The second VNI, 70009, has the next FID, 1026. The nexthop id comes from the record, as it
    // is not fixed either.
    const std::string trunk_lines =
        "intf 2 type nni, map type 1, port 3, port_type 1, outer_vlan 300, strip_vlan 0 pkt_vni 70001\n\r"
        "outer_remote_mac=00-11-22-33-44-55\r\n"
        "outer_local_ip 0x0a000001, outer_remote_ip 0x0a000002\n\r"
        "fid 1026, l3_ifid " +
        std::to_string(l3if) +
        ", gport_num 1, vni 70009, flags 1\n\r"
        "gport[0] 0x1f03, logic_port[0] 0, nexthop_id[0] " +
        std::to_string(record_of(trunk).nexthop_id[0]) + "\n\r\n\r";
    const switch_vxlan_interface& uni_record = record_of(mapping);
    // The slot port has two gports, so the text below needs two classification entry ids and two
    // gport lines.
    ASSERT_EQ(uni_record.gport_num, 2U);
    const std::string uni_lines = "intf 3 type uni, map type 3, volt 0, port 1, svlan 100, svlan_mask 0x0, cvlan 0\n\r"
                                  "scl_entry_id[0] " +
                                  std::to_string(uni_record.intf.uni_intf.scl_entry_id[0]) +
                                  ", "
                                  "scl_entry_id[1] " +
                                  std::to_string(uni_record.intf.uni_intf.scl_entry_id[1]) +
                                  ", \n\r"
                                  "fid 1025, l3_ifid 0, gport_num 2, vni 70000, flags 0\n\r"
                                  "gport[0] 0x30, logic_port[0] 0, nexthop_id[0] 0\n\r"
                                  "gport[1] 0x39, logic_port[1] 0, nexthop_id[1] 0\n\r"
                                  "\n\r";
    // Type 1 filters by VNI: interface 2 belongs to 70009 and is left out of the list for 70000.
    EXPECT_EQ(listing(kVni, 1), decap_lines + uni_lines);
    // With type 0 the VNI argument is ignored, so 12345, which has no interface, still lists all
    // three.
    EXPECT_EQ(listing(12345, 0), decap_lines + trunk_lines + uni_lines) << "type 0 lists every VNI";
}

TEST_F(VxlanInterfaces, ATwinSitsOnTheSamePortWithTheSameGports)
{
    const int first = add_nni(nni_of(VXLAN_NNI_TYPE_ENCAP));
    // The answer is 1 if another interface shares the port, 0 if none does, and negative if the id
    // is unknown.
    EXPECT_EQ(switch_get_same_port_intf_exist(0, kVni, static_cast<uint32_t>(first)), 0) << "alone in its VNI";
    vxlan_nni_interface elsewhere = nni_of(VXLAN_NNI_TYPE_ENCAP);
    // The remote address differs, so the interfaces made from this copy lead to another endpoint
    // while port and gports stay the same.
    elsewhere.outer_remote_ip = kRemoteIp + 1;
    const int other_vni = add_nni(elsewhere, 0, kOtherVni);
    EXPECT_EQ(switch_get_same_port_intf_exist(0, kVni, static_cast<uint32_t>(first)), 0) << "another VNI's";
    const int trunk = add_nni(nni_of(VXLAN_NNI_TYPE_ENCAP, 3, kVxlanPortTypeTrunk));
    EXPECT_EQ(switch_get_same_port_intf_exist(0, kVni, static_cast<uint32_t>(first)), 0) << "another port";
    const int twin = add_nni(elsewhere);
    ASSERT_GT(other_vni, 0);
    ASSERT_GT(trunk, 0);
    ASSERT_GT(twin, 0);
    // Asked from either side, the pair gives the same answer.
    EXPECT_EQ(switch_get_same_port_intf_exist(0, kVni, static_cast<uint32_t>(first)), 1);
    EXPECT_EQ(switch_get_same_port_intf_exist(0, kVni, static_cast<uint32_t>(twin)), 1);
    EXPECT_EQ(switch_get_same_port_intf_exist(0, kVni, static_cast<uint32_t>(trunk)), 0);
    EXPECT_EQ(switch_get_same_port_intf_exist(0, kVni, 99), SWITCH_E_NOT_FOUND);
}

TEST_F(VxlanInterfaces, TheWalksCountTheVniOrPortsInterfacesWithTheFlagsAsked)
{
    const int decap = add_nni(nni_of(VXLAN_NNI_TYPE_DECAP));
    // The trunk has the same number as the uplink port but lies in another VNI, so the search by
    // VNI skips it and the search by port counts it.
    const int trunk = add_nni(nni_of(VXLAN_NNI_TYPE_ENCAP, kUplink, kVxlanPortTypeTrunk), 0, kOtherVni);
    const int marked = add_nni(nni_of(VXLAN_NNI_TYPE_ENCAP), VXLAN_NNI_INTF_FLAG_STATIC_MAC);
    // Folds status and id into one number, so each check can name either the interface or the
    // error it expects.
    const auto nth_of_vni = [](int32_t sequence, uint32_t flags) {
        switch_vxlan_interface* out = nullptr;
        const int status = switch_vxlan_find_interface_by_vni(0, kVni, sequence, flags, &out);
        return status == 0 ? static_cast<int>(out->intf_id) : status;
    };
    // Sequence numbers start at 1, and 0 is refused as a bad argument instead of being reported as
    // not found.
    EXPECT_EQ(nth_of_vni(0, 0), SWITCH_E_PARAM);
    EXPECT_EQ(nth_of_vni(1, 0), decap);
    EXPECT_EQ(nth_of_vni(2, 0), marked);
    EXPECT_EQ(nth_of_vni(3, 0), SWITCH_E_NOT_FOUND);
    // One matching flag is enough: this interface has the static MAC flag but not the ARP flag.
    // The flags also change the counting, as it was second without them and is first here.
    EXPECT_EQ(nth_of_vni(1, VXLAN_NNI_INTF_FLAG_STATIC_MAC | VXLAN_NNI_INTF_FLAG_ARP), marked);
    EXPECT_EQ(nth_of_vni(2, VXLAN_NNI_INTF_FLAG_STATIC_MAC), SWITCH_E_NOT_FOUND);

    const auto nth_on_port = [](int32_t sequence) {
        switch_vxlan_interface* out = nullptr;
        const int status = switch_vxlan_find_nni_by_port(0, kUplink, sequence, 0, &out);
        return status == 0 ? static_cast<int>(out->intf_id) : status;
    };
    EXPECT_EQ(nth_on_port(0), SWITCH_E_PARAM);
    // The order is that of creation: decap, trunk, marked. The port therefore has three
    // interfaces, and the fourth is not found.
    EXPECT_EQ(nth_on_port(2), trunk) << "a trunk of the same number counts";
    EXPECT_EQ(nth_on_port(4), SWITCH_E_NOT_FOUND);
}

TEST_F(VxlanInterfaces, ASearchByDetailComparesWhatItsModeNames)
{
    const int decap = add_nni(nni_of(VXLAN_NNI_TYPE_DECAP));
    ASSERT_GT(decap, 0);
    // Each row changes one field of a template that otherwise equals the stored interface, and
    // says whether the search still finds it in the given mode. The same change can matter in one
    // mode and not in the other: port and packet VNI count for a detail search but not for a
    // tunnel search, which does compare the outer VLAN.
    const struct {
        const char* change;
        void (*apply)(vxlan_nni_interface&);
        uint32_t mode;
        int found;
    } cases[] = {
        {"none", [](vxlan_nni_interface&) {}, VXLAN_FIND_INTF_FLAG_DETAIL, decap},
        {"port", [](vxlan_nni_interface& n) { n.port = 9; }, VXLAN_FIND_INTF_FLAG_DETAIL, SWITCH_E_NOT_FOUND},
        {"port", [](vxlan_nni_interface& n) { n.port = 9; }, VXLAN_FIND_INTF_FLAG_TUNNEL, decap},
        {"packet VNI", [](vxlan_nni_interface& n) { n.pkt_vni = 1; }, VXLAN_FIND_INTF_FLAG_DETAIL, SWITCH_E_NOT_FOUND},
        {"packet VNI", [](vxlan_nni_interface& n) { n.pkt_vni = 1; }, VXLAN_FIND_INTF_FLAG_TUNNEL, decap},
        // Key type 1 keys a decapsulating tunnel by its local address alone.
        {"remote", [](vxlan_nni_interface& n) { n.outer_remote_ip = 1; }, VXLAN_FIND_INTF_FLAG_DETAIL, decap},
        {"outer VLAN", [](vxlan_nni_interface& n) { n.outer_vlan = 5; }, VXLAN_FIND_INTF_FLAG_TUNNEL,
         SWITCH_E_NOT_FOUND},
        {"type", [](vxlan_nni_interface& n) { n.type = VXLAN_NNI_TYPE_ENCAP; }, 7, decap},
    };
    for (const auto& c : cases) {
        // Built anew for each row, so that a change from one row does not carry over to the next.
        switch_vxlan_interface tmpl{};
        tmpl.intf_type = VXLAN_INTF_TYPE_NNI;
        tmpl.vni = kVni;
        tmpl.intf.nni_intf = nni_of(VXLAN_NNI_TYPE_DECAP);
        c.apply(tmpl.intf.nni_intf);
        uint32_t id = 0;
        const int status = switch_vxlan_find_interface_by_detail(0, &tmpl, &id, c.mode);
        // Compares the id on success and the status otherwise, which lets one column of the table
        // hold both outcomes.
        EXPECT_EQ(status == 0 ? static_cast<int>(id) : status, c.found) << c.change << " mode " << c.mode;
    }
}

} // namespace
