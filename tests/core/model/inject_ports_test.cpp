/*
 * Checks the internal ports that start-up allocates for sending CPU packets into a vOLT, and what
 * happens when one allocation is refused. The gports are kept in g_cpu_send_packet_inter_ports,
 * indexed by vOLT, where 0 means that the vOLT has no port. Sending looks up that array, so a
 * refused allocation at start-up shows later as a failed send.
 */
#include "base/gport.h"
#include "chip/mac.h"
#include "chip/port.h"
#include "core/model/inject_ports.h"
#include "support/card.h"

#include <ctc/port.h>
#include <ctc/scl.h>
#include <oltswitch/packet.h>
#include <oltswitch/status.h>

namespace {

TEST(InjectPorts, EachVoltGetsALoopbackPortInItsClassThatDropsWhatNoEntryTakes)
{
    boot();
    for (uint32_t volt = 0; volt < kInjectPortCount; ++volt) {
        SCOPED_TRACE(volt);
        const uint32_t gport = g_cpu_send_packet_inter_ports[volt];
        EXPECT_EQ(gport, gport_of(0, 174 + volt)); // the stand-in's internal ports start at 174
        EXPECT_TRUE(chip::macs.at(gport).port_enabled);
        const chip::Port& port = chip::ports.at(gport);
        ASSERT_TRUE(port.scl[CTC_INGRESS][1].has_value());
        EXPECT_EQ(port.scl[CTC_INGRESS][1]->class_id, 10 + volt);
        EXPECT_TRUE(port.scl_default_discard);
        EXPECT_EQ(port.properties.at(CTC_PORT_PROP_QOS_POLICY), CTC_QOS_TRUST_PORT);
        EXPECT_EQ(port.properties.at(CTC_PORT_PROP_DEFAULT_PCP), 7U);
    }
}

TEST(InjectPorts, AVoltWhosePortIsRefusedGetsNoneAndLocalPortZeroStaysUntouched)
{
    // The third allocation is the one for vOLT 2. It uses up no port, so vOLT 3 gets 176, the
    // third number from 174.
    chip::fail("ctc_alloc_internal_port", CTC_E_NO_RESOURCE, 3);
    EXPECT_THAT(console_of([] { boot(); }), HasSubstr("Error: switch_cpu_send_packet_inter_port_alloc line,N\r\n"
                                                      "ctc_alloc_internal_port(&port_assign)=-30000 "));
    EXPECT_EQ(g_cpu_send_packet_inter_ports[2], 0U);
    EXPECT_EQ(g_cpu_send_packet_inter_ports[3], gport_of(0, 176));
    // Gport 0 is also a real port, so start-up must skip a vOLT whose entry is 0 or it would put
    // the inject settings on that port.
    const chip::Port fpga_port = chip::ports.value_or(gport_of(0, 0));
    EXPECT_FALSE(fpga_port.properties.contains(CTC_PORT_PROP_DEFAULT_PCP));
    EXPECT_NE(fpga_port.scl[CTC_INGRESS][1].value_or(ctc_port_scl_property_t{}).class_id, 10 + 2);

    const uint8_t frame[64] = {};
    EXPECT_EQ(hw_driver_send_ether_pkt_on_volt(0, 0, 2, 0, frame, sizeof frame), SWITCH_E_INTERNAL);
    EXPECT_EQ(hw_driver_send_ether_pkt_on_volt(0, 0, 3, 0, frame, sizeof frame), 0);
}

} // namespace
