/*
 * Hands BFD session records to the driver and checks what reaches the chip: the session's key,
 * flags, addresses, nexthop and update values. ip_mep supplies a valid IP session, and a test
 * changes just the fields it is about. A session is keyed by its type and local discriminator, so
 * tests that add several give each its own number. Sessions over MPLS take their nexthop from a
 * forwarding entry that must exist first, which is why the pseudowire test builds a VPLS, a tunnel
 * and a pseudowire before it adds one.
 */
#include "base/debug.h"
#include "chip/oam.h"
#include "features/mpls/l2vpn.h"
#include "features/oam/bfd.h"
#include "support/card.h"

#include <arpa/inet.h>

namespace {

using Bfd = Card;

// The address bytes all differ, 00 to 0F for the source and F0 to FF for the destination, so a
// swapped byte or word shows up.
switch_bfd_mep_t ip_mep(uint32_t my_disc)
{
    switch_bfd_mep_t mep{};
    mep.mep_type = CTC_OAM_MEP_TYPE_IP_BFD;
    mep.ip_type = 2;
    mep.my_disc = my_disc;
    mep.your_disc = 900;
    // Only the low 16 bits reach the chip's transmit interval, so 65586 arrives as 50.
    mep.dmti = 0x10000 + 50;
    mep.nhid = 12;
    for (uint8_t i = 0; i < 16; ++i) {
        mep.ipsa[i] = i;
        mep.ipda[i] = static_cast<uint8_t>(0xF0 + i);
    }
    return mep;
}

TEST_F(Bfd, AnIpSessionIsAddedReadAndRemoved)
{
    EXPECT_TRUE(chip::bfd_lmeps.contains({CTC_OAM_MEP_TYPE_IP_BFD, 0})) << "start-up's placeholder";
    EXPECT_EQ(chip::oam_properties.at({0, CTC_OAM_COM_PRO_TYPE_BFD_CONFIG, 0, 0}), 0x3BFFU);

    switch_bfd_mep_t mep = ip_mep(7);
    ASSERT_EQ(hw_driver_bfd_lmep_add(0, &mep), 0);
    const ctc_oam_bfd_lmep_t& lmep = chip::bfd_lmeps.at({CTC_OAM_MEP_TYPE_IP_BFD, 7}).bfd;
    EXPECT_EQ(lmep.flags, 0x01U | 0x40U | 0x800U);
    // Four bytes make one word with the first byte highest: 00 01 02 03 becomes 0x00010203, and
    // the last four destination bytes, FC to FF, fill word 3.
    EXPECT_EQ(lmep.ip_sa[0], 0x00010203U);
    EXPECT_EQ(lmep.ip_da[3], 0xFCFDFEFFU);
    EXPECT_EQ(lmep.desired_min_tx_interval, 50);
    EXPECT_EQ(lmep.nhid, 12U);

    ASSERT_EQ(hw_driver_bfd_rmep_add(0, &mep), 0);
    uint32_t your_disc = 0;
    // The remote discriminator is looked up under the local one, 7, and not under its own value.
    EXPECT_EQ(hw_driver_bfd_get_remote_disc(0, CTC_OAM_MEP_TYPE_IP_BFD, 7, &your_disc), 0);
    EXPECT_EQ(your_disc, 900U);
    EXPECT_EQ(hw_driver_bfd_get_remote_disc(0, CTC_OAM_MEP_TYPE_IP_BFD, 7, nullptr), -4);

    EXPECT_EQ(hw_driver_bfd_rmep_del(0, &mep), 0);
    EXPECT_EQ(hw_driver_bfd_lmep_del(0, &mep), 0);
    EXPECT_FALSE(chip::bfd_lmeps.contains({CTC_OAM_MEP_TYPE_IP_BFD, 7}));
    // The second delete shows that the chip's own status is passed on unchanged.
    EXPECT_EQ(hw_driver_bfd_lmep_del(0, &mep), CTC_E_ENTRY_NOT_EXIST);
}

TEST_F(Bfd, BadRecordsAreRefusedBeforeTheChip)
{
    const chip::Snapshot before = chip::snapshot();
    switch_bfd_mep_t mep = ip_mep(8);
    // An unknown type has a status of its own, -16, while a null record or a field out of range
    // gives -4.
    mep.mep_type = 5;
    switch_bfd_update_t update{.mep_type = 5, .my_disc = 8, .lmep_update_type = 13, .rmep_update_type = 3};
    EXPECT_EQ(hw_driver_bfd_lmep_add(0, &mep), -16);
    EXPECT_EQ(hw_driver_bfd_lmep_del(0, &mep), -16);
    EXPECT_EQ(hw_driver_bfd_rmep_add(0, &mep), -16);
    EXPECT_EQ(hw_driver_bfd_lmep_update(0, &update), -16);
    EXPECT_EQ(hw_driver_bfd_rmep_update(0, &update), -16);
    EXPECT_EQ(hw_driver_bfd_lmep_update(0, nullptr), -4);
    EXPECT_EQ(hw_driver_bfd_lmep_add(0, nullptr), -4);
    // Each row holds one bad value among good ones, so the refusal belongs to that field. VLAN
    // 4096 is one past the last, port types -1 and 3 lie on either side of the accepted ones, and
    // address families 0 and 3 do the same.
    const struct {
        uint32_t unit;
        uint16_t out_vid;
        int32_t port_type;
        uint32_t ip_type;
    } refused[] = {
        {2, 0, 0, 2}, {0, 4096, 0, 2}, {0, 0, -1, 2}, {0, 0, 3, 2}, {0, 0, 0, 0}, {0, 0, 0, 3},
    };
    for (const auto& r : refused) {
        // The record is built anew so that a bad value does not carry over into the next row.
        mep = ip_mep(8);
        mep.out_vid = r.out_vid;
        mep.port_type = r.port_type;
        mep.ip_type = r.ip_type;
        EXPECT_EQ(hw_driver_bfd_lmep_add(r.unit, &mep), -4)
            << r.unit << " " << r.out_vid << " " << r.port_type << " " << r.ip_type;
    }
    EXPECT_EQ(chip::snapshot(), before);
}

TEST_F(Bfd, TheLastUnitVlanPortTypeAndEachAddressFamilyAreTaken)
{
    // These rows sit just inside the limits that the previous test crosses: unit 1, VLAN 4095 and
    // port type 2 at the top, zeros at the bottom.
    const struct {
        uint32_t unit;
        uint16_t out_vid;
        int32_t port_type;
        uint32_t ip_type;
    } accepted[] = {{1, 4095, 2, 1}, {0, 0, 0, 2}};
    uint32_t my_disc = 30;
    for (const auto& a : accepted) {
        // The discriminator is raised before use, so the two sessions are 31 and 32 and do not
        // collide.
        switch_bfd_mep_t mep = ip_mep(++my_disc);
        mep.out_vid = a.out_vid;
        mep.port_type = a.port_type;
        mep.ip_type = a.ip_type;
        EXPECT_EQ(hw_driver_bfd_lmep_add(a.unit, &mep), 0) << my_disc;
        const uint32_t flags = chip::bfd_lmeps.at({CTC_OAM_MEP_TYPE_IP_BFD, my_disc}).bfd.flags;
        EXPECT_EQ((flags & CTC_OAM_BFD_LMEP_FLAG_IPV4) != 0, a.ip_type == 1) << my_disc;
        EXPECT_EQ((flags & CTC_OAM_BFD_LMEP_FLAG_IPV6) != 0, a.ip_type == 2) << my_disc;
    }
}

TEST_F(Bfd, UpdatesCarryTheirValueRecords)
{
    switch_bfd_mep_t mep = ip_mep(9);
    ASSERT_EQ(hw_driver_bfd_lmep_add(0, &mep), 0);
    switch_bfd_update_t update{.mep_type = CTC_OAM_MEP_TYPE_IP_BFD,
                               .my_disc = 9,
                               .lmep_update_type = 22,
                               .rmep_update_type = 0,
                               .update_value1 = 100,
                               .update_value2 = 3,
                               .update_value3 = 200,
                               .update_value4 = 4};
    EXPECT_EQ(hw_driver_bfd_lmep_update(0, &update), 0);
    // Type 22 sends all four values in their order, while type 5 below sends the first alone. The
    // update type is part of the key, so the second update does not replace this one.
    EXPECT_EQ(chip::mep_updates.at({1, CTC_OAM_MEP_TYPE_IP_BFD, 0, 0, 0, 9, 22}),
              (std::vector<uint32_t>{100, 3, 200, 4}));
    update.lmep_update_type = 5;
    EXPECT_EQ(hw_driver_bfd_lmep_update(0, &update), 0);
    EXPECT_EQ(chip::mep_updates.at({1, CTC_OAM_MEP_TYPE_IP_BFD, 0, 0, 0, 9, 5}), (std::vector<uint32_t>{100}));
    // Success alone would not show that nothing was sent, so the number of recorded updates is
    // compared as well.
    const size_t updates = chip::mep_updates.size();
    EXPECT_EQ(hw_driver_bfd_rmep_update(0, &update), 0) << "type 0 sends nothing";
    EXPECT_EQ(chip::mep_updates.size(), updates);
}

// An update shows its record before it checks the unit.
TEST_F(Bfd, AnUpdateTracesItsRecordBeforeTheUnitIsRefused)
{
    // Both kinds of report are needed: one prints the record, the other the refusal whose place in
    // the text is compared.
    g_switch_debug_flags |= debug_mask(Report::param) | debug_mask(Report::error);
    const switch_bfd_update_t update{
        .mep_type = CTC_OAM_MEP_TYPE_IP_BFD, .my_disc = 8, .lmep_update_type = 13, .rmep_update_type = 3};
    // Both updates take the same record, but each traces its own update type, 13 for the local end
    // and 3 for the remote end.
    const struct {
        int (*update)(int32_t, const switch_bfd_update_t*);
        const char* trace;
    } twins[] = {
        {switch_ctc_bfd_lmep_update, "mep_type=3, my_disc=8, lmep_update_type=13"},
        {switch_ctc_bfd_rmep_update, "mep_type=3, my_disc=8, rmep_update_type=3"},
    };
    for (const auto& twin : twins) {
        const std::string text = console_of([&] { EXPECT_EQ(twin.update(2, &update), -4); });
        const size_t trace = text.find(twin.trace);
        ASSERT_NE(trace, std::string::npos) << text;
        EXPECT_LT(trace, text.find("unit(2)>1(1)\r\n")) << text;
    }
    // Without a record there is nothing to trace, so the null check has to come before the trace.
    EXPECT_THAT(console_of([] { EXPECT_EQ(switch_ctc_bfd_lmep_update(0, nullptr), -4); }), Not(HasSubstr("mep_type=")));
}

TEST_F(Bfd, AnLspSessionWithoutItsFtnLeavesTheNexthopAlone)
{
    switch_bfd_mep_t mep = ip_mep(10);
    // The subtype stays 0, so the nexthop is looked up through the FTN. None has been made, and
    // the record must keep its own nexthop when the lookup fails.
    mep.mep_type = CTC_OAM_MEP_TYPE_MPLS_BFD;
    mep.ftn_ip_type = 1;
    mep.ftn_mask_len = 32;
    EXPECT_EQ(hw_driver_bfd_lmep_add(0, &mep), -1);
    EXPECT_EQ(mep.nhid, 12U);
    EXPECT_FALSE(chip::bfd_lmeps.contains({CTC_OAM_MEP_TYPE_MPLS_BFD, 10}));
}

TEST_F(Bfd, APseudowireSessionTakesThePseudowiresNexthopByItsIncomingLabel)
{
    uint32_t fid = 0;
    // The pseudowire names VPLS 5 and runs over the tunnel, so both are made before it.
    ASSERT_EQ(hw_driver_vpls_add(0, 5, &fid), 0);
    add_tunnel(1);
    // 500 is the incoming label, the one by which a session finds this pseudowire.
    switch_l2vpn_pw_info pw = pseudowire(11, 500, 600);
    pw.vplsid = 5;
    uint32_t pw_nhid = 0;
    uint32_t logic_port = 0;
    ASSERT_EQ(hw_driver_vpls_pw_entry_add(0, &pw, &pw_nhid, &logic_port), 0);

    switch_bfd_mep_t mep = ip_mep(20);
    mep.mep_type = CTC_OAM_MEP_TYPE_MPLS_BFD;
    mep.bfd_subtype = 1;
    mep.mpls_in_label = 501; // another pseudowire's label
    EXPECT_EQ(hw_driver_bfd_lmep_add(0, &mep), -1);
    EXPECT_EQ(mep.nhid, 12U);
    EXPECT_FALSE(chip::bfd_lmeps.contains({CTC_OAM_MEP_TYPE_MPLS_BFD, 20}));

    mep.mpls_in_label = 500;
    ASSERT_EQ(hw_driver_bfd_lmep_add(0, &mep), 0);
    // On success the pseudowire's nexthop replaces the 12 in the caller's record, and the chip
    // gets the same value.
    EXPECT_EQ(mep.nhid, pw_nhid);
    // If the pseudowire's nexthop happened to be 12, the check above would pass without anything
    // being written.
    EXPECT_NE(pw_nhid, 12U);
    EXPECT_EQ(chip::bfd_lmeps.at({CTC_OAM_MEP_TYPE_MPLS_BFD, 20}).bfd.nhid, pw_nhid);

    // Each pseudowire subtype has its flag; all but the first carry the addresses of their family.
    const struct {
        uint32_t subtype;
        uint32_t ip_type;
        uint32_t flags;
        uint32_t last_sa_word; ///< of the source address, 0 for none
    } subtypes[] = {
        {1, 2, 0x01 | 0x200, 0},
        {2, 1, 0x01 | 0x1000 | 0x400, 0x00010203},
        {3, 2, 0x01 | 0x2000 | 0x800, 0x0C0D0E0F},
    };
    for (const auto& row : subtypes) {
        // The discriminators are 31 to 33, apart from session 20, which is still on the chip.
        switch_bfd_mep_t pw_mep = ip_mep(30 + row.subtype);
        pw_mep.mep_type = CTC_OAM_MEP_TYPE_MPLS_BFD;
        pw_mep.bfd_subtype = row.subtype;
        pw_mep.ip_type = row.ip_type;
        pw_mep.mpls_in_label = 500;
        ASSERT_EQ(hw_driver_bfd_lmep_add(0, &pw_mep), 0) << row.subtype;
        const ctc_oam_bfd_lmep_t& sent = chip::bfd_lmeps.at({CTC_OAM_MEP_TYPE_MPLS_BFD, 30 + row.subtype}).bfd;
        EXPECT_EQ(sent.flags, row.flags) << row.subtype;
        EXPECT_EQ(sent.nhid, pw_nhid) << row.subtype;
        EXPECT_EQ(sent.mpls_in_label, 500U) << row.subtype;
        // Family 1 uses a single address word, at index 0; family 2 uses four, and the last is at
        // index 3.
        const size_t last = row.ip_type == 1 ? 0 : 3;
        EXPECT_EQ(sent.ip_sa[last], row.last_sa_word) << row.subtype;
        // A destination byte is its source byte plus 0xF0 with no carry between bytes, so
        // 0x00010203 becomes 0xF0F1F2F3. A row without addresses expects 0.
        EXPECT_EQ(sent.ip_da[last], row.last_sa_word == 0 ? 0 : row.last_sa_word + 0xF0F0F0F0) << row.subtype;
    }
}

} // namespace
