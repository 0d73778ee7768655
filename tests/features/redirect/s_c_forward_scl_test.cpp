#include "chip/nexthop.h"
#include "chip/port.h"
#include "chip/scl.h"
#include "features/redirect/s_c_forward_scl.h"
#include "support/card.h"

namespace {

class SCForwardScl : public Card {};

constexpr uint32_t kGport = 0x8000;

TEST_F(SCForwardScl, AnEntrySendsTheServiceOfAPortToItsNexthop)
{
    const int nhid = switch_ctc_nexthop_get(kGport);
    EXPECT_EQ(nhid, static_cast<int>(chip::l2uc_nexthop(kGport)));
    EXPECT_EQ(switch_ctc_scl_nexthop_set(CTC_SCL_GROUP_ID_HASH_PORT_2VLAN, 700, 100, 200, kGport,
                                         static_cast<uint32_t>(nhid)),
              0);
    const chip::SclEntry& added = chip::scl_entries.at(700);
    EXPECT_EQ(added.group_id, CTC_SCL_GROUP_ID_HASH_PORT_2VLAN);
    EXPECT_FALSE(added.installed);
    EXPECT_EQ(added.entry.key_type, CTC_SCL_KEY_HASH_PORT_2VLAN);
    EXPECT_EQ(added.entry.key.hash_port_2vlan.gport, kGport);
    EXPECT_EQ(added.entry.key.hash_port_2vlan.svlan, 100);
    EXPECT_EQ(added.entry.key.hash_port_2vlan.cvlan, 200);
    EXPECT_EQ(added.entry.action.flag, CTC_SCL_IGS_ACTION_FLAG_REDIRECT);
    EXPECT_EQ(added.entry.action.nh_id, static_cast<uint32_t>(nhid));

    // The same key again is refused, and said so.
    EXPECT_THAT(console_of([&] {
                    EXPECT_EQ(switch_ctc_scl_nexthop_set(CTC_SCL_GROUP_ID_HASH_PORT_2VLAN, 701, 100, 200, kGport, 1),
                              CTC_E_ENTRY_EXIST);
                }),
                HasSubstr("Failed! ctc_scl_add_entry rv=-31994 entry_id=701 svid=100 cvid=200\r\n"));
    chip::fail("ctc_nh_get_l2uc", -29000);
    EXPECT_THAT(console_of([] { EXPECT_EQ(switch_ctc_nexthop_get(kGport), -29000); }),
                HasSubstr("Failed! ctc_nh_get_l2uc(gport_id=0x8000) rv=-29000\r\n"));
}

TEST_F(SCForwardScl, ThePortsFirstLookupKeysOnBothVlansAndBackOnNothing)
{
    EXPECT_EQ(switch_ctc_port_2vlan_scl_key_set(kGport), 0);
    const ctc_port_scl_property_t set = chip::ports.at(kGport).scl[CTC_INGRESS][0].value();
    EXPECT_EQ(set.hash_type, CTC_PORT_IGS_SCL_HASH_TYPE_PORT_2VLAN);
    EXPECT_EQ(set.class_id_en, 0);
    EXPECT_EQ(switch_ctc_port_2vlan_scl_key_del(kGport), 0);
    EXPECT_EQ(chip::ports.at(kGport).scl[CTC_INGRESS][0]->hash_type, CTC_PORT_IGS_SCL_HASH_TYPE_DISABLE);
    chip::fail("ctc_port_set_scl_property", -29000);
    EXPECT_THAT(console_of([] { EXPECT_EQ(switch_ctc_port_2vlan_scl_key_set(kGport), -29000); }),
                HasSubstr("Error: ctc_port_set_scl_property() failed. rv=-29000 gport_id=0x8000\r\n"));
}

} // namespace
