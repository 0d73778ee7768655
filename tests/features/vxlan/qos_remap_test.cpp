/*
 * Drives the QoS remap entry points and reads the outcome back from the fake chip's domain maps
 * and port directions. The helpers turn a missing record into an empty optional, so an unwritten
 * map fails a comparison instead of throwing. The tests check the two maps a remap type writes,
 * then which gports get the domain, then the calls that must leave the chip as it was.
 */
#include "base/lock.h"
#include "chip/port_direction.h"
#include "chip/qos.h"
#include "vxlan.h"

#include <oltswitch/status.h>
#include <oltswitch/vxlan.h>

#include <arpa/inet.h>

namespace {

using VxlanQosRemap = Vxlan;

constexpr uint32_t kDomainProperty = 2105;
// Direction 0 writes domain 3 and direction 1 writes domain 4, which the tests below spell as a
// literal.
constexpr uint8_t kUp = 3;
constexpr uint8_t kGreen = 3;

/// What the domain maps (domain, map type, first key byte, second key byte) to, or nothing.
std::optional<std::pair<uint8_t, uint8_t>> mapped(uint8_t domain, uint8_t type, uint8_t first, uint8_t second)
{
    const chip::DomainMapKey key{domain, type, first, second};
    return chip::domain_maps.contains(key) ? std::optional(chip::domain_maps.at(key)) : std::nullopt;
}

std::optional<uint32_t> domain_of(uint32_t gport)
{
    const chip::PortDirectionKey key{gport, kDomainProperty, CTC_INGRESS};
    return chip::port_directions.contains(key) ? std::optional(chip::port_directions.at(key)) : std::nullopt;
}

TEST_F(VxlanQosRemap, EachTypeWritesItsInwardAndOutwardMap)
{
    struct Case {
        uint32_t remap_type;
        uint32_t value1;
        uint32_t value2;
        chip::DomainMapKey inward;
        std::pair<uint8_t, uint8_t> priority_and_colour;
        chip::DomainMapKey outward;
        std::pair<uint8_t, uint8_t> header;
    };
    // The rows run on one VNI with no reset between them, so a later row may overwrite an earlier
    // one: rows 0 and 1 share the inward key {3, 0, 3, 0}, which holds 40 after the first and 46
    // after the second. Both maps must therefore be checked before the next add.
    const Case cases[] = {
        // CoS to CoS: the inner priority is the new CoS times 8; the outward map is the domain's record alone.
        {0, 3, 5, {kUp, 0, 3, 0}, {40, kGreen}, {kUp, 0, 0, 0}, {0, 0}},
        {1, 3, 46, {kUp, 0, 3, 0}, {46, kGreen}, {kUp, 5, 46, kGreen}, {46, 0}},
        {2, 46, 5, {kUp, 1, 46, 0}, {5, kGreen}, {kUp, 4, 5, kGreen}, {5, 0}},
        {3, 10, 46, {kUp, 1, 10, 0}, {46, kGreen}, {kUp, 5, 46, kGreen}, {46, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hw_driver_add_vxlan_qos_remap(0, kVni, 0, c.remap_type, c.value1, c.value2), 0);
        EXPECT_EQ(mapped(std::get<0>(c.inward), std::get<1>(c.inward), std::get<2>(c.inward), std::get<3>(c.inward)),
                  c.priority_and_colour)
            << c.remap_type;
        EXPECT_EQ(
            mapped(std::get<0>(c.outward), std::get<1>(c.outward), std::get<2>(c.outward), std::get<3>(c.outward)),
            c.header)
            << c.remap_type;
    }

    // With this setting at 0 the inner priority is value1, 46, instead of value2, 5. The outward
    // key has to follow it, so 46 with green leads back to header value 5.
    g_vxlan_qos_remap_inner_pri_type = 0;
    EXPECT_EQ(hw_driver_add_vxlan_qos_remap(0, kVni, 1, 2, 46, 5), 0);
    EXPECT_EQ(mapped(4, 1, 46, 0), (std::pair<uint8_t, uint8_t>{46, kGreen})) << "the priority is the old value";
    EXPECT_EQ(mapped(4, 4, 46, kGreen), (std::pair<uint8_t, uint8_t>{5, 0}));
}

TEST_F(VxlanQosRemap, TheDomainGoesToTheGportsOfTheVnisInterfacesOfItsDirection)
{
    ASSERT_GT(hw_driver_add_vxlan_tunnel_mapping(0, kVni, 2, kSlot, 0, 0, 0, VXLAN_UNI_TYPE_PORT_MAPPING), 0);
    const uint32_t remote = htonl(kRemoteIp);
    ASSERT_EQ(hw_driver_add_vxlan_tunnel_bum_entry(0, 0, kUplink, kVni, kOuterVlan, &remote, kNextHopMac), 0);
    // A second VNI on vOLT 0 shares the slot port, so a domain written by port alone would show up
    // on its gports.
    ASSERT_GT(hw_driver_add_vxlan_tunnel_mapping(0, kVni + 1, 0, kSlot, 0, 0, 0, VXLAN_UNI_TYPE_PORT_MAPPING), 0);

    EXPECT_EQ(hw_driver_add_vxlan_qos_remap(0, kVni, 0, 1, 3, 46), 0);
    EXPECT_EQ(domain_of(0x30 + 2), 3U) << "vOLT 2's own internal gports";
    EXPECT_EQ(domain_of(0x39 + 2), 3U);
    EXPECT_EQ(domain_of(0x30), std::nullopt) << "not vOLT 0's, which another VNI's mapping uses";
    EXPECT_EQ(domain_of(uplink_gport()), std::nullopt) << "the NNI is downstream";

    EXPECT_EQ(hw_driver_add_vxlan_qos_remap(0, kVni, 1, 1, 3, 46), 0);
    EXPECT_EQ(domain_of(uplink_gport()), 4U);
}

TEST_F(VxlanQosRemap, ABadDirectionOrTypeAndTheRemovalChangeNothing)
{
    // The mapping gives the VNI a gport, so a wrongly accepted remap would have something to
    // change.
    ASSERT_GT(hw_driver_add_vxlan_tunnel_mapping(0, kVni, 0, kSlot, 0, 0, 0, VXLAN_UNI_TYPE_PORT_MAPPING), 0);
    const chip::Snapshot before = chip::snapshot();
    // Direction 2 and, below, type 4 are the first values past the accepted ranges 0 to 1 and 0 to
    // 3.
    EXPECT_EQ(hw_driver_add_vxlan_qos_remap(0, kVni, 2, 1, 3, 46), SWITCH_E_PARAM);
    EXPECT_EQ(hw_driver_add_vxlan_qos_remap(0, kVni, 0, 4, 3, 46), SWITCH_E_PARAM);
    EXPECT_THAT(chip::changed_since(before), IsEmpty());
    ASSERT_EQ(hw_driver_add_vxlan_qos_remap(0, kVni, 0, 1, 3, 46), 0);
    // Taken after the add, so the comparison shows that the delete returns 0 and leaves the
    // written maps in place.
    const chip::Snapshot remapped = chip::snapshot();
    EXPECT_EQ(hw_driver_delete_vxlan_qos_remap(0, kVni, 0, 1, 3, 46), 0);
    EXPECT_THAT(chip::changed_since(remapped), IsEmpty());
}

} // namespace
