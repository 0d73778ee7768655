/*
 * Checks how the forwarding addresses of VPLS instances are read back from the chip. The test puts
 * three addresses behind one logic port, two in the FID of VPLS 4 and one in that of VPLS 0, and
 * expects only the first two, each traced back to the gport and subport of the circuit. A refused
 * chip call and null pointers follow, on the same count and buffer.
 */
#include "features/mpls/l2vpn.h"

#include <ctc/fdb.h>
#include <oltswitch/fdb.h>
#include <oltswitch/mpls.h>
#include <oltswitch/status.h>

#include <vector>

namespace {

using VplsEntries = Card;

ctc_l2_addr_t address_in(uint32_t fid, uint32_t logic_port, uint8_t last, uint32_t flag)
{
    ctc_l2_addr_t address{};
    address.mac[0] = 0x02;
    address.mac[5] = last;
    address.fid = static_cast<uint16_t>(fid);
    address.gport = logic_port;
    address.flag = flag;
    return address;
}

TEST_F(VplsEntries, OnlyAddressesOfVplsInstancesAreReadWithTheCircuitBehindThem)
{
    // A start value that no case here expects from a good read, so the 0 below must have been
    // written by the call.
    uint32_t count = 99;
    // Room for four, so a wrongly included third address would show in the count and not overrun
    // the buffer.
    std::vector<switch_vpls_fdb_entry> entries(4);
    ASSERT_EQ(hw_driver_get_vpls_fdb_entry(0, &count, entries.data()), 0);
    EXPECT_EQ(count, 0U);

    uint32_t zero_fid = 0;
    uint32_t fid = 0;
    ASSERT_EQ(hw_driver_vpls_add(0, 0, &zero_fid), 0);
    ASSERT_EQ(hw_driver_vpls_add(0, 4, &fid), 0);
    switch_l2vpn_ac_info ac = circuit_on(kLocalGport, 100, kNone, 4);
    ac.l2Info.subport = 3;
    uint32_t nhid = 0;
    uint32_t logic_port = 0;
    ASSERT_EQ(hw_driver_vpls_ac_entry_add(0, &ac, &nhid, &logic_port), 0);
    const ctc_l2_addr_t learned = address_in(fid, logic_port, 1, 0);
    const ctc_l2_addr_t fixed = address_in(fid, logic_port, 2, 1);
    const ctc_l2_addr_t of_instance_0 = address_in(zero_fid, logic_port, 3, 0);
    for (const ctc_l2_addr_t* address : {&learned, &fixed, &of_instance_0}) {
        ASSERT_EQ(ctc_l2_add_fdb(address), 0);
    }
    entries[0].port_type = 0xBEEF;
    ASSERT_EQ(hw_driver_get_vpls_fdb_entry(0, &count, entries.data()), 0);
    ASSERT_EQ(count, 2U) << "the addresses of VPLS id 0 read as no VPLS";
    EXPECT_EQ(entries[0].vplsid, 4);
    EXPECT_EQ(entries[0].port, kLocalGport);
    EXPECT_EQ(entries[0].subport, 3);
    EXPECT_EQ(entries[0].port_type, 0xBEEF) << "the host's value stays";
    // The two entries may come in either order, so the sum is checked: 0 for the learned address
    // plus 1 for the fixed one.
    EXPECT_EQ(entries[0].static_flag + entries[1].static_flag, 1);

    count = 99;
    chip::fail("ctc_l2_get_fdb_entry");
    EXPECT_EQ(hw_driver_get_vpls_fdb_entry(0, &count, entries.data()), SWITCH_E_INTERNAL);
    EXPECT_EQ(count, 99U) << "a failed snapshot is no empty one";

    EXPECT_EQ(hw_driver_get_vpls_fdb_entry(0, nullptr, entries.data()), SWITCH_E_PARAM);
    EXPECT_EQ(hw_driver_get_vpls_fdb_entry(0, &count, nullptr), SWITCH_E_PARAM);
}

} // namespace
