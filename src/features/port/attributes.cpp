/*
 * Setters turn a logical port into its gports and push one value to each through the SDK; getters
 * ask the first gport and convert its answer, and duplex is fixed without touching the chip. A
 * port out of reach leaves early with success. MAC enable and auto-negotiation go into the port's
 * record before the chip is programmed, and speed and auto-negotiation depend on the work mode
 * recorded there. Setters walk gports_of, where an empty list means no action, while the speed and
 * link getters use switch_port_gports and return its failure.
 */
#include "features/port/attributes.h"

#include "base/bytes.h"
#include "base/check.h"
#include "base/gport.h"
#include "base/report.h"
#include "core/model/log_port_table.h"
#include "features/port/port_reach.h"
#include "features/port/work_mode.h"

#include <ctc/mac.h>
#include <ctc/port.h>
#include <oltswitch/port.h>
#include <oltswitch/status.h>

namespace {

struct SpeedCode {
    ctc_port_speed_t code;
    uint32_t mbps;
};

/// The speeds that have a number; the first three are also the ones that a port can be set to.
constexpr SpeedCode kSpeeds[] = {
    {CTC_PORT_SPEED_1G, 1000},     {CTC_PORT_SPEED_100M, 100},  {CTC_PORT_SPEED_10M, 10},
    {CTC_PORT_SPEED_10G, 10000},   {CTC_PORT_SPEED_20G, 20000}, {CTC_PORT_SPEED_40G, 40000},
    {CTC_PORT_SPEED_100G, 100000},
};
// Counts entries from the front of kSpeeds, so reordering that table changes which speeds can be
// set.
constexpr size_t kSettableSpeeds = 3;
constexpr uint32_t kUnchangedMbps = 10000;
// Stands for "no speed" both ways: the setter hands it to the chip for an unsupported number, and
// mbps_of finds no entry for it and gives 0.
constexpr ctc_port_speed_t kNoSpeed = CTC_PORT_SPEED_MAX;
constexpr uint32_t kFullDuplex = 1;

ctc_port_speed_t speed_code_of(uint32_t mbps)
{
    // Stops after the settable entries: 100 gives the 100M code, but 40000 gives kNoSpeed although
    // the table lists it.
    for (size_t i = 0; i < kSettableSpeeds; ++i) {
        if (kSpeeds[i].mbps == mbps) {
            return kSpeeds[i].code;
        }
    }
    return kNoSpeed;
}

uint32_t mbps_of(uint32_t code)
{
    // Searches the whole table, unlike speed_code_of, because a port may run at a speed that
    // cannot be set here.
    for (const SpeedCode& speed : kSpeeds) {
        if (speed.code == code) {
            return speed.mbps;
        }
    }
    return 0;
}

uint32_t property_of(Gport gport, uint32_t property)
{
    // The call's status is not passed on; the value starts at 0, so it is defined even if the SDK
    // writes nothing.
    uint32_t value = 0;
    ctc_port_get_property(gport, property, &value);
    return value;
}

} // namespace

bool switch_gport_reads_sgmii_partner(Gport gport, uint32_t* speed_code)
{
    const uint32_t autoneg = property_of(gport, SWITCH_PORT_PROP_AUTONEG);
    *speed_code = property_of(gport, SWITCH_PORT_PROP_SPEED);
    const uint32_t interface = property_of(gport, SWITCH_PORT_PROP_SERDES_INTERFACE);
    // Compares SDK codes, not Mb/s: the codes for 1G, 100M and 10M are the lowest, so "at most the
    // 10M code" means 1 Gb/s or slower. The speed code is written for the caller even when the
    // answer is false.
    return *speed_code <= CTC_PORT_SPEED_10M && interface == kInterfaceSgmii && autoneg != 0;
}

int switch_ctc_set_port_enable(uint32_t unit, LogPort port, uint32_t enable)
{
    REPORT(param, "unit=%d, port=%d, enable=%d\r\n", unit, port, enable);
    // Reach comes before the lower bound, so a port out of reach gives 0 and not the range error.
    if (out_of_reach(port)) {
        return SWITCH_E_NONE;
    }
    CHECK_MIN(port, 1);
    // Stored ahead of the walk, so the record keeps the new flag even when a gport refuses it.
    switch_log_port_tab_mac_en_set(port, enable);
    for (const Gport gport : gports_of(port)) {
        TRACE(param, "gport = %d\r\n", gport);
        SDK_TRY_AS("ctc_port_set_mac_en(phy_gport_id_lst[i], enable)", ctc_port_set_mac_en(gport, enable != 0));
    }
    return SWITCH_E_NONE;
}

int switch_ctc_set_port_autoneg(uint32_t unit, LogPort port, uint32_t autoneg)
{
    REPORT(param, "\r\n unit=%d, port=%d, autoneg=%d\r\n", unit, port, autoneg);
    // The order matters: the record is read for the work mode only once the port number is known
    // to be at least 1 and within reach.
    if (port < 1 || out_of_reach(port) || !switch_work_mode_negotiates(switch_log_port_tab_work_mode_get(port))) {
        return SWITCH_E_NONE;
    }
    switch_log_port_tab_autoneg_en_set(port, autoneg);
    for (const Gport gport : gports_of(port)) {
        SDK_NOTE_AS(warning, "ctc_port_set_auto_neg(phy_gport_id_lst[i], autoneg)",
                    ctc_port_set_auto_neg(gport, autoneg));
    }
    return SWITCH_E_NONE;
}

int switch_ctc_set_port_speed(uint32_t /*unit*/, LogPort port, uint32_t speed)
{
    if (port < 1 || out_of_reach(port) || switch_log_port_tab_work_mode_get(port) != SWITCH_WORK_MODE_SGMII ||
        speed == kUnchangedMbps) {
        return SWITCH_E_NONE;
    }
    // A speed of 2500 becomes kNoSpeed here and is still sent, so the caller gets the chip's
    // refusal rather than a silent success.
    const ctc_port_speed_t speed_mode = speed_code_of(speed);
    for (const Gport gport : gports_of(port)) {
        SDK_TRY_AS("ctc_port_set_speed(phy_gport_id_lst[i], speed_mode)", ctc_port_set_speed(gport, speed_mode));
    }
    return SWITCH_E_NONE;
}

int switch_ctc_get_port_speed(uint32_t /*unit*/, LogPort port, uint32_t* speed)
{
    CHECK_NOT_NULL(speed);
    if (out_of_reach(port)) {
        return SWITCH_E_NONE;
    }
    PortGports gports;
    // Returning on failure here is what lets front() below rely on a first gport.
    TRY(switch_port_gports(port, &gports));
    ctc_port_speed_t speed_mode = kNoSpeed;
    SDK_TRY_AS("ctc_port_get_speed(phy_gport_id_lst[0], &speed_mode)", ctc_port_get_speed(gports.front(), &speed_mode));
    *speed = mbps_of(speed_mode);
    return SWITCH_E_NONE;
}

int switch_ctc_set_port_duplex(uint32_t /*unit*/, LogPort /*port*/, uint32_t /*duplex*/)
{
    return SWITCH_E_NONE;
}

int switch_ctc_get_port_duplex(uint32_t /*unit*/, LogPort /*port*/, uint32_t* duplex)
{
    CHECK_NOT_NULL(duplex);
    *duplex = kFullDuplex;
    return SWITCH_E_NONE;
}

int switch_ctc_set_port_flowcontrol(uint32_t /*unit*/, LogPort port, uint32_t enable)
{
    if (out_of_reach(port)) {
        return SWITCH_E_NONE;
    }
    for (const Gport gport : gports_of(port)) {
        // Built afresh and zeroed for each gport, so fields not set below are 0 and nothing
        // carries over from the previous one.
        ctc_port_fc_prop_t fc{};
        fc.gport = gport;
        fc.dir = CTC_BOTH_DIRECTION;
        fc.enable = low8(enable);
        SDK_TRY_AS("ctc_port_set_flow_ctl_en(&fc)", ctc_port_set_flow_ctl_en(&fc));
    }
    return SWITCH_E_NONE;
}

// The other main card's uplinks have gports of the peer chip, which this card must not program.
int switch_ctc_set_port_fec(uint32_t unit, LogPort port, uint32_t enable)
{
    REPORT(param, "unit %d port %d enable %d\n\r", unit, port, enable);
    if (switch_log_port_is_remote(port) != 0) {
        return SWITCH_E_NONE;
    }
    for (const Gport gport : gports_of(port)) {
        // The result is only reported, so one refusing gport does not keep the rest from being
        // set.
        if (const int rv = ctc_port_set_property(gport, SWITCH_PORT_PROP_FEC, enable); rv < 0) {
            REPORT(error, "set gport 0x%x fec-en value %d error rv %d\n\r", gport, enable, rv);
        }
    }
    return SWITCH_E_NONE;
}

int switch_ctc_get_port_fec(uint32_t unit, LogPort port, uint32_t* enable)
{
    REPORT(param, "unit %d port %d\n\r", unit, port);
    CHECK_NOT_NULL(enable);
    // A remote port is given an empty list, so it leaves by the same exit as a port without
    // gports, with the output unwritten.
    const PortGports gports = switch_log_port_is_remote(port) != 0 ? PortGports{} : gports_of(port);
    if (gports.empty()) {
        return SWITCH_E_NONE;
    }
    // A read that fails is the SDK's code, not FEC off.
    uint32_t value = 0;
    if (const int rv = ctc_port_get_property(gports.front(), SWITCH_PORT_PROP_FEC, &value); rv < 0) {
        REPORT(error, "get gport 0x%x fec-en value error rv %d\n\r", gports.front(), rv);
        return rv;
    }
    *enable = value;
    return SWITCH_E_NONE;
}

int switch_ctc_get_port_link_status(uint32_t unit, LogPort port, uint32_t* status)
{
    CHECK_NOT_NULL(status);
    if (reporting(Report::verbose)) {
        REPORT(param, "unit=%d, port=%d, status=%p\r\n", unit, port, static_cast<void*>(status));
    }
    if (out_of_reach(port)) {
        return SWITCH_E_NONE;
    }
    PortGports gports;
    TRY(switch_port_gports(port, &gports));
    const Gport gport = gports.front();
    // A MAC link that cannot be read is a failure, not a link down.
    uint32_t link = 0;
    SDK_TRY(ctc_port_get_mac_link_up(gport, &link));
    // Needed only as the output of the call below; the link result does not use it.
    uint32_t speed_code = 0;
    if (switch_gport_reads_sgmii_partner(gport, &speed_code)) {
        uint32_t word = 0;
        sys_goldengate_port_get_sgmii_remote_info(kLocalChip, low16(gport), &word);
        // The partner can only take the link away, never raise it: with link 1, a word of 0x8000
        // leaves 1, while 0x4001 has bit 15 clear and gives 0. The word starts at 0, which counts
        // as partner down.
        link &= (word & kSgmiiLinkBit) != 0 ? 1 : 0;
    }
    *status = link;
    return SWITCH_E_NONE;
}
