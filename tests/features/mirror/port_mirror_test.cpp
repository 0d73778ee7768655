#include "base/gport.h"
#include "chip/linkagg.h"
#include "chip/mirror.h"
#include "features/mirror/port_mirror.h"
#include "support/ported_card.h"

#include <ctc/mirror.h>

#include <map>
#include <utility>

namespace {

using Sources = std::map<std::pair<uint32_t, uint8_t>, uint8_t>; ///< (gport, direction) -> session

constexpr uint8_t kIngress = 0;
constexpr uint8_t kEgress = 1;
constexpr uint32_t kBoth = 3;
constexpr uint32_t kCpuGport = 0x10000000;

class PortMirror : public PortedCard {
protected:
    static Sources sources() { return {chip::mirror_sources.begin(), chip::mirror_sources.end()}; }

    static std::vector<uint32_t> internal_gports(uint32_t volt, uint32_t port)
    {
        uint32_t gports[12] = {};
        uint32_t count = 0;
        EXPECT_EQ(hw_driver_volt_port_logical_to_internal(0, volt, port, gports, &count), 0);
        return {gports, gports + count};
    }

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
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(sources(), expected); // nothing of vOLT 8
    const ctc_mirror_dest_t destination = session(CTC_MIRROR_L2SPAN_SESSION, 3);
    EXPECT_EQ(destination.dest_gport, gports_of(kUplink).front());
    EXPECT_EQ(destination.dir, 2);

    EXPECT_EQ(hw_driver_disable_mirror(0), 0);
    EXPECT_THAT(sources(), IsEmpty());
    EXPECT_TRUE(chip::mirror_sessions.contains({CTC_MIRROR_L2SPAN_SESSION, 3})); // sessions stay
}

TEST_F(PortMirror, TheCpuMirrorsThroughSessionTwoToAPortButNotToATrunk)
{
    ASSERT_EQ(hw_driver_set_port_mirror(0, 0, 0, kUplink, 0, 1), 0);
    EXPECT_EQ(sources(), (Sources{{{kCpuGport, kIngress}, 2}}));
    EXPECT_EQ(session(CTC_MIRROR_CPU_SESSION, 2).dest_gport, gports_of(kUplink).front());

    const chip::Snapshot before = chip::snapshot();
    EXPECT_EQ(hw_driver_set_port_mirror(0, 0, 0, 5, 1, 1), SWITCH_E_PARAM);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(PortMirror, APortMirrorsToATrunkGport)
{
    ASSERT_EQ(hw_driver_set_port_mirror(0, kUplink, 0, 5, 1, 2), 0);
    EXPECT_EQ(sources(), (Sources{{{gports_of(kUplink).front(), kEgress}, 3}}));
    EXPECT_EQ(session(CTC_MIRROR_L2SPAN_SESSION, 3).dest_gport, 0x1F05U);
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
        {32, 1, 3, 1, 1, SWITCH_E_PARAM},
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
    chip::trunks[kTid] = {gports_of(kUplink).front()};
    ASSERT_EQ(hw_driver_set_port_mirror(0, kTid, 1, 7, 1, 1), 0);
    EXPECT_EQ(sources(), (Sources{{{gports_of(kUplink).front(), kIngress}, 3}}));
    EXPECT_EQ(session(CTC_MIRROR_L2SPAN_SESSION, 3).dest_gport, 0x1F07U);
    ASSERT_EQ(hw_driver_disable_mirror(0), 0);

    chip::trunks[kTid].push_back(0x0050); // a chip port of no logical port
    const chip::Snapshot before = chip::snapshot();
    EXPECT_EQ(hw_driver_set_port_mirror(0, kTid, 1, kUplink, 0, 1), SWITCH_E_INTERNAL);
    EXPECT_EQ(hw_driver_set_port_mirror(0, kTid, 1, 7, 1, 1), SWITCH_E_INTERNAL);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
}

TEST_F(PortMirror, DisablingAPortOfTheOtherCardIsRefused)
{
    EXPECT_EQ(switch_ctc_disable_port_mirror(0, kRemote), SWITCH_E_PARAM);
    EXPECT_EQ(switch_ctc_disable_port_mirror(0, 42), 0);
}

} // namespace
