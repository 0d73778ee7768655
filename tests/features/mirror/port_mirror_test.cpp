/*
 * Sets and clears mirrors between ports, trunks and the CPU, and checks them in the chip's two
 * tables: the sources, keyed by gport and direction, and the sessions, which hold the destination.
 * A source number is first turned into gports, many for a slot port and the members for a trunk,
 * and these are then enabled under a session. The CPU uses session 2 and the other sources session
 * 3. Later tests cover the trace lines, the range checks on two card types, and a separate set of
 * calls that hands out session ids by source.
 */
#include "base/debug.h"
#include "base/gport.h"
#include "chip/linkagg.h"
#include "chip/mirror.h"
#include "core/model/card_types.h"
#include "features/mirror/port_mirror.h"
#include "support/ported_card.h"
#include "support/volt.h"

#include <ctc/mirror.h>
#include <ctc/port.h>
#include <oltswitch/card.h>
#include <oltswitch/debug.h>
#include <oltswitch/mirror.h>
#include <oltswitch/port_identity.h>
#include <oltswitch/status.h>

#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace {

using Sources = std::map<std::pair<uint32_t, uint8_t>, uint8_t>; ///< (gport, direction) -> session

constexpr uint8_t kIngress = 0;
constexpr uint8_t kEgress = 1;
// Unlike the two directions above, this is a set of flags: 1 asks for ingress, 2 for egress and 3
// for both. A request with 0 or 4 is refused.
constexpr uint32_t kBoth = 3;
constexpr uint32_t kCpuGport = 0x10000000;

class PortMirror : public PortedCard {
protected:
    // The copy is sorted and detached from the chip, so a test can compare the whole table at
    // once, or keep the state from before a disable.
    static Sources sources() { return {chip::mirror_sources.begin(), chip::mirror_sources.end()}; }

    static std::vector<uint32_t> internal_gports(uint32_t volt, uint32_t port)
    {
        // The driver fills the array and tells the count through the last argument. EXPECT is used
        // because ASSERT cannot stand in a function that returns a value.
        uint32_t gports[12] = {};
        uint32_t count = 0;
        EXPECT_EQ(hw_driver_volt_port_logical_to_internal(0, volt, port, gports, &count), 0);
        return {gports, gports + count};
    }

    // Sessions are kept by type and id together, and at() throws when the pair is absent, which
    // fails the test.
    static ctc_mirror_dest_t session(uint8_t type, uint8_t id) { return chip::mirror_sessions.at({type, id}); }
};

TEST_F(PortMirror, ASlotPortMirrorsThroughTheInternalGportsOfEveryHostVolt)
{
    ASSERT_EQ(hw_driver_set_port_mirror(0, kSlot, 0, kUplink, 0, kBoth), 0);

    Sources expected;
    for (uint32_t volt = 0; volt < 8; ++volt) {
        for (const uint32_t gport : internal_gports(volt, kSlot)) {
            expected[{gport, kIngress}] = 3;
            expected[{gport, kEgress}] = 3;
        }
    }
    // Without this check, two empty maps would be equal and the test would pass with nothing
    // mirrored.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(sources(), expected); // nothing of vOLT 8
    const ctc_mirror_dest_t destination = session(CTC_MIRROR_L2SPAN_SESSION, 3);
    EXPECT_EQ(destination.dest_gport, gports_of(kUplink).front());
    EXPECT_EQ(destination.dir, 2);

    // One call clears the sources in both directions on the gports of all eight vOLTs, but the
    // session and its destination remain.
    EXPECT_EQ(hw_driver_disable_mirror(0), 0);
    EXPECT_THAT(sources(), IsEmpty());
    EXPECT_TRUE(chip::mirror_sessions.contains({CTC_MIRROR_L2SPAN_SESSION, 3})); // sessions stay
}

TEST_F(PortMirror, TheCpuMirrorsThroughSessionTwoToAPortButNotToATrunk)
{
    // Source 0 of the port type stands for the CPU, which has no logical port. As a destination, 0
    // is refused.
    ASSERT_EQ(hw_driver_set_port_mirror(0, 0, 0, kUplink, 0, 1), 0);
    EXPECT_EQ(sources(), (Sources{{{kCpuGport, kIngress}, 2}}));
    EXPECT_EQ(session(CTC_MIRROR_CPU_SESSION, 2).dest_gport, gports_of(kUplink).front());

    const chip::Snapshot before = chip::snapshot();
    // The same source with trunk 5 as its destination. The refusal must come before the session is
    // written, or the snapshot would differ.
    EXPECT_EQ(hw_driver_set_port_mirror(0, 0, 0, 5, 1, 1), SWITCH_E_PARAM);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(PortMirror, EachSourceIsTracedAsWhatItIsAndAFailedOneIsReportedOnly)
{
    g_switch_debug_flags |= debug_mask(Report::param) | debug_mask(Report::error);
    // Each line in the name of the mirror set, with the level's prefix.
    const auto line = [](const char* format, uint32_t gport, int session) {
        char text[96] = {};
        std::snprintf(text, sizeof text, format, gport, session);
        // The level is read off the format: a text with "failed" in it is an error, and the rest
        // are parameter traces. For the CPU row the result is "Params: switch_ctc_set_p2p_mirror
        // line,N", then "add src phy port 0x10000000(cpu) to mirror session id 2".
        const bool failed = std::string_view(format).find("failed") != std::string_view::npos;
        return std::string(failed ? "Error: " : "Params: ") + "switch_ctc_set_p2p_mirror line,N\r\n" + text;
    };
    const struct {
        int32_t srcport;
        uint32_t gport;
        int session;
        const char* added;
    } cases[] = {
        {0, kCpuGport, 2, "add src phy port 0x%x(cpu) to mirror session id %d\n\r"},
        {kSlot, internal_gports(0, kSlot).front(), 3, "add src internal gport 0x%x to mirror session id %d\n\r"},
        {kUplink, gports_of(kUplink).front(), 3, "add src phy port 0x%x to mirror session id %d\n\r"},
    };
    // A destination of its own, so that no source reads as it.
    constexpr int32_t kDestination = 19;
    // An uplink has no gport to mirror to until it has a work mode; without one the set would
    // return -7 and trace nothing of use here.
    give_work_mode(kDestination, 1);
    for (const auto& c : cases) {
        const std::string text =
            console_of([&] { EXPECT_EQ(hw_driver_set_port_mirror(0, c.srcport, 0, kDestination, 0, 1), 0); });
        EXPECT_THAT(text, HasSubstr(line(c.added, c.gport, c.session))) << c.srcport;
        EXPECT_THAT(text, Not(HasSubstr("failed"))) << c.srcport;
    }
    EXPECT_EQ(session(CTC_MIRROR_L2SPAN_SESSION, 3).dest_gport, gports_of(kDestination).front());

    // When the chip refuses to enable the source, the set still returns 0, so the error line is
    // the one sign that the caller gets.
    chip::fail("ctc_mirror_set_port_en");
    const std::string text =
        console_of([] { EXPECT_EQ(hw_driver_set_port_mirror(0, kUplink, 0, kDestination, 0, 1), 0); });
    EXPECT_THAT(text, HasSubstr(line("add src phy port 0x%x to mirror session id %d failed\n\r",
                                     gports_of(kUplink).front(), 3)));
}

TEST_F(PortMirror, RefusalsNameTheMirrorSetThatMetThem)
{
    const struct {
        std::function<int()> set;
        int status;
        const char* report;
    } cases[] = {
        {[] { return switch_ctc_set_p2t_mirror(0, kUplink, 5, 4); }, SWITCH_E_PARAM,
         "Error: switch_ctc_set_p2t_mirror line,N\r\nflags(4)>0x03(3)\r\n"},
        {[] { return switch_ctc_set_p2t_mirror(0, kUplink, 32, 1); }, SWITCH_E_PARAM,
         "Error: switch_ctc_set_p2t_mirror line,N\r\ndst_trunk_id(32)>31(31)\r\n"},
        // The trunk is judged where its gport is made, before the flags.
        {[] { return switch_ctc_set_p2t_mirror(0, kUplink, 32, 4); }, SWITCH_E_PARAM,
         "Error: switch_ctc_set_p2t_mirror line,N\r\ndst_trunk_id(32)>31(31)\r\n"},
        {[] { return switch_ctc_set_t2t_mirror(0, 5, 5, 0); }, SWITCH_E_PARAM,
         "Error: switch_ctc_set_t2t_mirror line,N\r\nflags(0)<0x01(1)\r\n"},
        {[] { return switch_ctc_set_t2p_mirror(0, -1, kUplink, 1); }, SWITCH_E_PARAM,
         "Error: switch_ctc_set_t2p_mirror line,N\r\nsrc_trunk_id(-1)<0(0)\r\n"},
        {[] { return switch_ctc_set_p2p_mirror(0, kUplink, kUplink, 0); }, SWITCH_E_PARAM,
         "Error: switch_ctc_set_p2p_mirror line,N\r\nflags(0)<0x01(1)\r\n"},
    };
    // The check reports under the name of the function that was called, so the three kinds of set
    // need their own rows even where the wrong value is the same.
    for (const auto& c : cases) {
        EXPECT_THAT(console_of([&] { EXPECT_EQ(c.set(), c.status); }), HasSubstr(c.report));
    }
    // A session that cannot be made is handed back as the chip's own error, -29000, unlike a
    // source that cannot be enabled, which is merely reported.
    chip::fail("ctc_mirror_add_session");
    EXPECT_THAT(
        console_of([] { EXPECT_EQ(switch_ctc_set_p2t_mirror(0, kUplink, 5, 1), CTC_E_HW_FAIL); }),
        HasSubstr("Error: switch_ctc_set_p2t_mirror line,N\r\n[switch_ctc_set_p2t_mirror:N]ctc_mirror_add_session("
                  "&mirror) ret=-29000"));
}

TEST_F(PortMirror, APortMirrorsToATrunkGport)
{
    // The two ends of the trunk range and one value within it. The mirrors are set one after the
    // other with no disable between them: the source entry stays the same and the session's
    // destination is replaced.
    for (const int32_t trunk : {0, 5, 31}) {
        ASSERT_EQ(hw_driver_set_port_mirror(0, kUplink, 0, trunk, 1, 2), 0) << trunk;
        EXPECT_EQ(sources(), (Sources{{{gports_of(kUplink).front(), kEgress}, 3}}));
        // A trunk's gport is 0x1F00 with the trunk number in the low byte, so trunk 31 gives
        // 0x1F1F.
        EXPECT_EQ(session(CTC_MIRROR_L2SPAN_SESSION, 3).dest_gport, 0x1F00U | static_cast<uint32_t>(trunk));
    }
}

TEST_F(PortMirror, RefusedOrOutOfReachRequestsChangeNothing)
{
    struct Case {
        int32_t src;
        uint32_t src_type;
        int32_t dst;
        uint32_t dst_type;
        uint32_t flags;
        int status;
    };
    // Several rows expect 0 although nothing is mirrored, so the status alone cannot tell a mirror
    // from a request that was passed over; the snapshot below does that.
    const Case cases[] = {
        {42, 0, kUplink, 0, 1, 0},           // above the last port
        {kSlot, 0, 42, 0, 1, 0},             //
        {kRemote, 0, kUplink, 0, 1, 0},      // the other card's source
        {kSlot, 0, 0, 0, 1, SWITCH_E_PARAM}, // no port 0 destination
        {-1, 0, kUplink, 0, 1, SWITCH_E_PARAM},
        {kSlot, 0, kUplink, 0, 0, SWITCH_E_PARAM},
        {kSlot, 0, kUplink, 0, 4, SWITCH_E_PARAM},
        {kSlot, 0, 32, 1, 1, SWITCH_E_PARAM}, // trunk 32 does not become trunk 0
        {32, 1, kUplink, 0, 1, SWITCH_E_PARAM},
        {32, 1, 3, 1, 1, 0}, // from trunk to trunk the member read refuses the source: no members, nothing to do
        {3, 1, 32, 1, 1, 0}, // and a source without members leaves the destination unjudged
        {kSlot, 0, kUplink, 2, 1, SWITCH_E_UNAVAIL},
        // An uplink without a work mode does not translate: the source is not left enabled.
        {kSlot, 0, 19, 0, 1, -7},
    };
    for (const Case& c : cases) {
        const chip::Snapshot before = chip::snapshot();
        EXPECT_EQ(hw_driver_set_port_mirror(0, c.src, c.src_type, c.dst, c.dst_type, c.flags), c.status)
            << c.src << " " << c.dst << " " << c.flags;
        EXPECT_THAT(chip::changed_since(before), IsEmpty()) << c.src << " " << c.dst;
    }
}

TEST_F(PortMirror, ATrunkMirrorsEachMemberOrNothingWhenAMemberHasNoPort)
{
    constexpr uint8_t kTid = 4;
    // The member is written straight into the chip's table, as the mirror calls read a trunk's
    // members from there.
    chip::trunks[kTid] = {gports_of(kUplink).front()};
    ASSERT_EQ(hw_driver_set_port_mirror(0, kTid, 1, 7, 1, 1), 0);
    // The source entry is the member's gport and not that of trunk 4, while the destination stays
    // a trunk: 0x1F00 with 7 gives 0x1F07.
    EXPECT_EQ(sources(), (Sources{{{gports_of(kUplink).front(), kIngress}, 3}}));
    EXPECT_EQ(session(CTC_MIRROR_L2SPAN_SESSION, 3).dest_gport, 0x1F07U);
    ASSERT_EQ(hw_driver_disable_mirror(0), 0);

    // A destination trunk beyond 31 is refused by the first member's port-to-trunk set.
    const chip::Snapshot mirrored = chip::snapshot();
    // Two reports are expected for one refusal: the port-to-trunk set names the bad value, and the
    // trunk-to-trunk set that called it adds the call and its result.
    EXPECT_THAT(console_of([] { EXPECT_EQ(hw_driver_set_port_mirror(0, kTid, 1, 32, 1, 1), SWITCH_E_PARAM); }),
                testing::AllOf(HasSubstr("Error: switch_ctc_set_p2t_mirror line,N\r\ndst_trunk_id(32)>31(31)\r\n"),
                               HasSubstr("[switch_ctc_set_t2t_mirror:N]switch_ctc_set_p2t_mirror(unit, ports[idx], "
                                         "dst_trunk_id, flags) ret=-4")));
    EXPECT_THAT(chip::changed_since(mirrored), IsEmpty());

    chip::trunks[kTid].push_back(0x0050); // a chip port of no logical port
    const chip::Snapshot before = chip::snapshot();
    // The unknown member comes second, so an unchanged chip shows that the good member before it
    // is not left mirrored. The next call asks the same of a trunk destination.
    EXPECT_EQ(hw_driver_set_port_mirror(0, kTid, 1, kUplink, 0, 1), SWITCH_E_INTERNAL);
    EXPECT_EQ(hw_driver_set_port_mirror(0, kTid, 1, 7, 1, 1), SWITCH_E_INTERNAL);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(PortMirror, DisablingAllWalksFromTheFirstSlotToTheLastPortOfThisChipAndTheCpu)
{
    constexpr int32_t kFirstSlot = 1;
    constexpr int32_t kLastOwn = 37; // type 15, chip 0: the other card's main ports 38 to 41 lie above it
    give_work_mode(kFirstSlot, 1);
    ASSERT_EQ(hw_driver_card_type_set(19, SWITCH_CARD_TYPE_GT3K), 0); // uplink slot B, whose last port is 37
    // These sources are the two ends of the walk, a slot port in between, and the CPU, which lies
    // outside the port range and has to be cleared separately.
    for (const int32_t source : {kFirstSlot, static_cast<int32_t>(kSlot), kLastOwn, 0}) {
        ASSERT_EQ(hw_driver_set_port_mirror(0, source, 0, kUplink, 0, kBoth), 0) << source;
    }
    const Sources mirrored = sources();
    // Samples from the lowest and the highest gports prove that the ends were mirrored at all;
    // otherwise an empty table after the disable would say nothing.
    for (const uint32_t gport : {internal_gports(0, kFirstSlot).front(), internal_gports(7, kSlot).back(),
                                 gports_of(kLastOwn).back(), kCpuGport}) {
        EXPECT_TRUE(mirrored.contains({gport, kEgress})) << gport;
    }

    EXPECT_EQ(hw_driver_disable_mirror(0), 0);
    EXPECT_THAT(sources(), IsEmpty());
}

TEST_F(PortMirror, TheFirstSlotIsTheLowestDestination)
{
    constexpr int32_t kFirstSlot = 1;
    give_work_mode(kFirstSlot, 1);
    ASSERT_EQ(hw_driver_set_port_mirror(0, kUplink, 0, kFirstSlot, 0, 1), 0);
    std::set<uint32_t> slot_gports;
    for (uint32_t volt = 0; volt < 8; ++volt) {
        for (const uint32_t gport : internal_gports(volt, kFirstSlot)) {
            slot_gports.insert(gport);
        }
    }
    // A slot has gports in eight vOLTs, and the test asks that the destination be one of them
    // without fixing which.
    EXPECT_TRUE(slot_gports.contains(session(CTC_MIRROR_L2SPAN_SESSION, 3).dest_gport));
}

TEST_F(PortMirror, DisablingTracesEachGportAsWhatItIs)
{
    g_switch_debug_flags |= debug_mask(Report::param);
    const auto line = [](const char* format, uint32_t gport) {
        char text[64] = {};
        std::snprintf(text, sizeof text, format, gport);
        return std::string("Params: switch_ctc_disable_port_mirror line,N\r\n") + text;
    };
    const struct {
        int32_t port;
        uint32_t gport;
        const char* format;
    } cases[] = {
        {kSlot, internal_gports(0, kSlot).front(), "disable internal gport 0x%x mirror\n\r"},
        {kUplink, gports_of(kUplink).front(), "disable phy port 0x%x mirror\n\r"},
        {0, kCpuGport, "disable phy port 0x%x(cpu) mirror\n\r"},
    };
    // No mirror is set beforehand: disabling a port that has none returns 0 and still traces the
    // gport.
    for (const auto& c : cases) {
        EXPECT_THAT(console_of([&] { EXPECT_EQ(switch_ctc_disable_port_mirror(0, c.port), 0); }),
                    HasSubstr(line(c.format, c.gport)))
            << c.port;
    }
}

TEST(PortMirrorOnType17, TheSourceEndsAtTheLastPortOfThisChip)
{
    // A plain TEST is used because this case boots its own device type, where the uplinks and the
    // last port have other numbers than on the fixture's card.
    boot({.device_type = 17, .chip = 0});
    constexpr int32_t kLastOwn = 31;
    constexpr int32_t kDestination = 8;
    ASSERT_EQ(hw_driver_card_type_set(7, SWITCH_CARD_TYPE_GT3K), 0); // uplink slot B, whose last port is 31
    give_work_mode(kDestination, 1);
    EXPECT_EQ(hw_driver_set_port_mirror(0, kLastOwn, 0, kDestination, 0, 1), 0);
    EXPECT_EQ(chip::mirror_sources.size(), 1U);

    const chip::Snapshot before = chip::snapshot();
    // Port 32 is one above the limit. The report prints the limit as its source text and then its
    // value, 31, so a change to how that expression is written changes this output too. The whole
    // console is compared, so an extra line also fails.
    EXPECT_EQ(console_of([] { EXPECT_EQ(hw_driver_set_port_mirror(0, kLastOwn + 1, 0, kDestination, 0, 1), -4); }),
              std::string("Error: switch_ctc_set_p2p_mirror line,N\r\nsrcport(32)>") +
                  "(((15) == g_device_type) ? (g_switch_gchip_id == 2 ? (((15) == g_device_type) ? g_uplink_base + 24 "
                  ": g_uplink_base + 8) : (((15) == g_device_type) ? g_uplink_base + 20 : g_uplink_base + 24)) : "
                  "(((15) == g_device_type) ? g_uplink_base + 20 : g_uplink_base + 24))(31)\r\n"
                  "Error: hw_driver_set_port_mirror line,N\r\nrv=-4 Invalid parameter\r\n");
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(PortMirror, DisablingAPortOfTheOtherCardIsRefused)
{
    // A set with this port as its source returns 0 and does nothing, but the direct disable
    // refuses it. Port 42, above the last port, is passed over with 0.
    EXPECT_EQ(switch_ctc_disable_port_mirror(0, kRemote), SWITCH_E_PARAM);
    EXPECT_EQ(switch_ctc_disable_port_mirror(0, 42), 0);
}

TEST_F(PortMirror, SessionBookkeepingHandsOutFourIdsAndDisablesByRecord)
{
    uint32_t first = 9;
    uint32_t again = 9;
    ASSERT_EQ(switch_ctc_get_port_mirror_session_id(0x1F04, 0, &first), 0);
    ASSERT_EQ(switch_ctc_get_port_mirror_session_id(0x1F04, 0, &again), 0);
    EXPECT_EQ(again, first) << "a known source keeps its session";
    uint32_t ids[3] = {};
    // Narrows an id to the width that the chip call takes. Within this test the name hides the
    // fixture's session().
    const auto session = [](uint32_t id) { return static_cast<uint8_t>(id); };
    for (uint32_t i = 0; i < 3; ++i) {
        ASSERT_EQ(switch_ctc_get_port_mirror_session_id(100 + i, 0, &ids[i]), 0);
        EXPECT_NE(ids[i], first);
    }
    uint32_t none = 9;
    EXPECT_EQ(switch_ctc_get_port_mirror_session_id(200, 0, &none), SWITCH_E_INTERNAL) << "the pool holds four";
    EXPECT_EQ(switch_ctc_del_mirror_session_id_by_port(200, 0), SWITCH_E_INTERNAL);
    // Source 101 was the second of the three, so the id that comes free is ids[1], and source 200
    // must receive that one.
    EXPECT_EQ(switch_ctc_del_mirror_session_id_by_port(101, 0), 0);
    EXPECT_EQ(switch_ctc_get_port_mirror_session_id(200, 0, &none), 0) << "a deleted record gives its id back";
    EXPECT_EQ(none, ids[1]);

    // A trunk source is disabled on its members, under the record's session; other records stay.
    constexpr uint8_t kTid = 4;
    const Gport member = gports_of(kUplink).front();
    chip::trunks[kTid] = {member};
    // The bookkeeping calls hand out ids and enable nothing, so the sources are enabled on the
    // chip by hand.
    ASSERT_EQ(ctc_mirror_set_port_en(member, CTC_BOTH_DIRECTION, true, session(first)), 0);
    // A source under another record's session, here that of 100, which must survive the disable of
    // trunk 4.
    ASSERT_EQ(ctc_mirror_set_port_en(0x1234, CTC_INGRESS, true, session(ids[0])), 0);
    EXPECT_EQ(switch_ctc_dis_port_mirror(0x1F04), 0);
    EXPECT_EQ(sources(), (Sources{{{0x1234, kIngress}, session(ids[0])}}));
    EXPECT_EQ(switch_ctc_del_mirror_session_id_by_port(0x1F04, 0), SWITCH_E_INTERNAL) << "its record is gone";

    // Bits 8 to 15 alone tell a trunk source: 0x11F04 is trunk 4 too.
    EXPECT_EQ(switch_ctc_get_port_mirror_session_id(0x11F04, 0, &again), 0);
    ASSERT_EQ(ctc_mirror_set_port_en(member, CTC_EGRESS, true, session(again)), 0);
    EXPECT_EQ(switch_ctc_dis_port_mirror(0x11F04), 0);
    EXPECT_EQ(sources(), (Sources{{{0x1234, kIngress}, session(ids[0])}}));

    // Any other source is disabled on its own gport.
    EXPECT_EQ(switch_ctc_get_port_mirror_session_id(0x1234, 0, &again), 0);
    EXPECT_EQ(switch_ctc_dis_port_mirror(0x1234), 0);
    EXPECT_THAT(sources(), IsEmpty());
    // Removes the records that are left. A status of 0 for each also proves that the disables
    // above did not touch them.
    for (const uint32_t left : {100U, 102U, 200U}) {
        EXPECT_EQ(switch_ctc_del_mirror_session_id_by_port(left, 0), 0);
    }
}

} // namespace
