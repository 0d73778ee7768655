#include "features/security/isolation.h"

#include "base/bytes.h"
#include "base/check.h"
#include "base/gport.h"
#include "base/report.h"
#include "core/model/card_types.h"
#include "core/model/inject_ports.h"
#include "core/model/numbering.h"
#include "core/model/port_class.h"
#include "core/model/port_conversion.h"
#include "core/model/port_translation.h"
#include "core/model/two_chip.h"
#include "core/model/volt_table.h"

#include <ctc/port_isolation.h>
#include <oltswitch/status.h>

#include <iterator>

uint32_t g_switch_volt_slot_isolate_en[kVoltIdCount];

namespace {

constexpr uint32_t kLastVolt = kVoltIdCount - 1;
constexpr uint8_t kUseIsolationId = 1;
constexpr uint32_t kEnable = 1;
constexpr uint16_t kNoInjectPort = 0;

uint16_t own_phy_isolation_id()
{
    return g_switch_gchip_id == kChip0 ? kChip0PhyIsolationId : kChip2PhyIsolationId;
}

/// The id that a vOLT's internal gports of a slot port carry: the physical one on a slot used as an uplink card.
uint16_t slot_isolation_id(int32_t log_port, uint32_t volt)
{
    if (switch_card_type_get(switch_log_port_id_to_slot_id(log_port)) == SWITCH_CARD_TYPE_RVTE_UPLINK) {
        return own_phy_isolation_id();
    }
    return g_switch_gchip_id == kChip0 ? MASTER_SLOT_ISOLATION_ID(volt) : SLAVE_SLOT_ISOLATION_ID(volt);
}

/// What giving and taking the ids of a logical port differ in: the id and the texts.
struct IdChange {
    bool add;
    const char* internal_done;
    const char* internal_failed;
    const char* phy_done;
    const char* phy_failed;
};

constexpr IdChange kAddIds{
    true, "add internal gport 0x%x to isolation id %d\n\r", "internal gport 0x%x add to isolation id %d failed\n\r",
    "add phy port 0x%x to isolation id %d\n\r", "phy port 0x%x add to isolation id %d failed\n\r"};
constexpr IdChange kRemoveIds{
    false, "remove internal gport 0x%x isolation id\n\r", "internal gport 0x%x remove isolation id failed rv %d\n\r",
    "remove phy port 0x%x from isolation id\n\r", "remove phy port 0x%x from isolation id failed rv %d\n\r"};

/// Gives or takes one gport's id; a failure is reported with the id (adding) or the code (removing).
void change_id(const IdChange& change, const char* done, const char* failed, uint32_t gport, int id, Site site)
{
    const uint16_t wanted = change.add ? static_cast<uint16_t>(id) : 0;
    if (change.add) {
        TRACE(volt, done, gport, id);
    } else {
        TRACE(volt, done, gport);
    }
    const int status = switch_ctc_gport_add_isolation_id(gport, wanted);
    if (status < 0) {
        REPORT_AT(site, Report::error, failed, gport, change.add ? id : status);
    }
}

int change_slot_port_ids(const IdChange& change, int32_t log_port, Site site)
{
    for (uint32_t volt = 0; volt <= kLastVolt; ++volt) {
        uint32_t gports[kMaxPortGports] = {};
        uint32_t count = 0;
        if (const int status = switch_volt_port_logical_to_gport(volt, log_port, gports, &count); status < 0) {
            TRACE(volt, "volt %d to internal failed", volt);
            return status;
        }
        const uint16_t id = slot_isolation_id(log_port, volt);
        for (uint32_t i = 0; i < count; ++i) {
            change_id(change, change.internal_done, change.internal_failed, gports[i], id, site);
        }
    }
    return SWITCH_E_NONE;
}

int change_uplink_ids(const IdChange& change, int32_t log_port, Site site)
{
    PortGports gports;
    if (const int status = switch_port_gports(log_port, &gports); status < 0) {
        REPORT_AT(site, Report::warning, "logic_port %d to phy failed\n\r", log_port);
        return status;
    }
    for (const Gport gport : gports) {
        change_id(change, change.phy_done, change.phy_failed, gport, switch_ctc_gport_to_isolated_id(gport), site);
    }
    return SWITCH_E_NONE;
}

/// Reports in the name of `site`, the operation.
int change_log_port_ids(const IdChange& change, int32_t log_port, Site site = Site::here())
{
    TRACE(volt, "logic_port %d\n\r", log_port);
    if (switch_log_port_is_slot(log_port) != 0) {
        return change_slot_port_ids(change, log_port, site);
    }
    if (switch_log_port_is_uplink(log_port) != 0) {
        return change_uplink_ids(change, log_port, site);
    }
    return SWITCH_E_NONE;
}

/// Reads the bitmap of source `src` for `kinds`, sets or clears bit `dst` and writes it back.
int write_bit(uint16_t src, uint32_t dst, uint8_t kinds, uint8_t use_isolation_id, bool on, Site site = Site::here())
{
    ctc_port_isolation_t src_port_isolation{};
    src_port_isolation.use_isolation_id = use_isolation_id;
    src_port_isolation.isolation_pkt_type = kinds;
    src_port_isolation.gport = src;
    switch_ctc_get_isolation_pbm(0, &src_port_isolation);
    bitmap_set(src_port_isolation.isolated_bitmap, dst, on);
    SDK_TRY_AT(site, ctc_port_set_isolation(0, &src_port_isolation));
    return SWITCH_E_NONE;
}

/// The packet kinds of a host packet type 1 to 5; any other type leaves them 0, which is every kind.
uint8_t kinds_of_host_type(uint32_t pkt_type)
{
    constexpr uint8_t kKinds[] = {CTC_PORT_ISOLATION_ALL,           CTC_PORT_ISOLATION_KNOWN_UCAST,
                                  CTC_PORT_ISOLATION_UNKNOWN_UCAST, CTC_PORT_ISOLATION_UNKNOWN_MCAST,
                                  CTC_PORT_ISOLATION_BCAST,         CTC_PORT_ISOLATION_KNOWN_MCAST};
    return pkt_type < std::size(kKinds) ? kKinds[pkt_type] : CTC_PORT_ISOLATION_ALL;
}

/// One bit of the slot separation, with the call as a host request's report and start-up's name it.
struct SeparationBit {
    uint16_t src;
    uint16_t dst;
    const char* requested_call;
    const char* initial_call;
};

/// The four bits that keep a vOLT's slot ports of both chips apart.
void set_slot_bits(uint32_t volt, uint32_t enable, bool at_start_up, Site site = Site::here())
{
    const uint16_t master = MASTER_SLOT_ISOLATION_ID(volt);
    const uint16_t slave = SLAVE_SLOT_ISOLATION_ID(volt);
    const SeparationBit bits[] = {
        {master, master,
         "switch_ctc_set_isolation(MASTER_SLOT_ISOLATION_ID(volt), MASTER_SLOT_ISOLATION_ID(volt), type, 1, enable)",
         "switch_ctc_set_isolation(MASTER_SLOT_ISOLATION_ID(volt), MASTER_SLOT_ISOLATION_ID(volt), type, 1, 1)"},
        {slave, slave,
         "switch_ctc_set_isolation(SLAVE_SLOT_ISOLATION_ID(volt), SLAVE_SLOT_ISOLATION_ID(volt), type, 1, enable)",
         "switch_ctc_set_isolation(SLAVE_SLOT_ISOLATION_ID(volt), SLAVE_SLOT_ISOLATION_ID(volt), type, 1, 1)"},
        {master, slave,
         "switch_ctc_set_isolation(MASTER_SLOT_ISOLATION_ID(volt), SLAVE_SLOT_ISOLATION_ID(volt), type, 1, enable)",
         "switch_ctc_set_isolation(MASTER_SLOT_ISOLATION_ID(volt), SLAVE_SLOT_ISOLATION_ID(volt), type, 1, 1)"},
        {slave, master,
         "switch_ctc_set_isolation(SLAVE_SLOT_ISOLATION_ID(volt), MASTER_SLOT_ISOLATION_ID(volt), type, 1, enable)",
         "switch_ctc_set_isolation(SLAVE_SLOT_ISOLATION_ID(volt), MASTER_SLOT_ISOLATION_ID(volt), type, 1, 1)"},
    };
    for (const SeparationBit& bit : bits) {
        noted_if_failed(Report::error,
                        switch_ctc_set_isolation(bit.src, bit.dst, kSlotSeparationKinds, kUseIsolationId, enable),
                        at_start_up ? bit.initial_call : bit.requested_call, site);
    }
}

/// Separates the gports of two translated ports; -4 for a destination without an id, else the SDK's code.
int separate_gports(const PortGports& sources, const PortGports& destinations, uint32_t pkt_type, uint32_t enable,
                    Site site = Site::here())
{
    for (const Gport src : sources) {
        const int src_id = switch_ctc_gport_to_isolated_id(src);
        for (const Gport dst : destinations) {
            const int dst_id = switch_ctc_gport_to_isolated_id(dst);
            if (dst_id < 0) {
                REPORT_AT(site, Report::error, "dst_physical_port 0x%x to isolatioin id fail rv %d\n\r", dst, dst_id);
                return SWITCH_E_PARAM;
            }
            TRY(write_bit(static_cast<uint16_t>(src_id), static_cast<uint32_t>(dst_id), kinds_of_host_type(pkt_type),
                          kUseIsolationId, enable == kEnable, site));
        }
    }
    return SWITCH_E_NONE;
}

} // namespace

int switch_ctc_gport_to_isolated_id(uint32_t gport)
{
    if (switch_gport_is_phy_port(gport) == 0) {
        return 0;
    }
    switch (switch_ctc_is_gport_local(0, gport)) {
    case 1:
        return own_phy_isolation_id();
    case 0:
        return kChip2PhyIsolationId;
    default:
        return SWITCH_E_INTERNAL;
    }
}

int switch_ctc_gport_add_isolation_id(uint32_t gport, uint16_t isolation_id)
{
    const ctc_port_restriction_t port_restriction{.mode = CTC_PORT_RESTRICTION_PORT_ISOLATION,
                                                  .dir = CTC_BOTH_DIRECTION,
                                                  .isolated_id = isolation_id,
                                                  .reserved = 0};
    SDK_TRY(ctc_port_set_restriction(gport, &port_restriction));
    return SWITCH_E_NONE;
}

int switch_ctc_gport_remove_isolation_id(uint32_t gport)
{
    return switch_ctc_gport_add_isolation_id(gport, 0);
}

int switch_ctc_log_port_add_isolation_id(uint32_t /*unit*/, int32_t log_port)
{
    return change_log_port_ids(kAddIds, log_port);
}

int switch_ctc_log_port_remove_isolation_id(uint32_t /*unit*/, int32_t log_port)
{
    return change_log_port_ids(kRemoveIds, log_port);
}

int switch_ctc_get_isolation_pbm(uint8_t lchip, ctc_port_isolation_t* record)
{
    if (record->isolation_pkt_type != CTC_PORT_ISOLATION_ALL) {
        ctc_port_get_isolation(lchip, record);
        return SWITCH_E_NONE;
    }
    uint32_t shared = ~0U;
    for (const uint8_t kind :
         {CTC_PORT_ISOLATION_UNKNOWN_UCAST, CTC_PORT_ISOLATION_UNKNOWN_MCAST, CTC_PORT_ISOLATION_KNOWN_MCAST,
          CTC_PORT_ISOLATION_BCAST, CTC_PORT_ISOLATION_KNOWN_UCAST}) {
        record->isolation_pkt_type = kind;
        ctc_port_get_isolation(lchip, record);
        shared &= record->isolated_bitmap[0];
    }
    record->isolated_bitmap[0] = shared;
    record->isolation_pkt_type = CTC_PORT_ISOLATION_ALL;
    return SWITCH_E_NONE;
}

int switch_ctc_set_isolation(uint16_t src, uint16_t dst, uint8_t type, uint8_t use_isolation_id, uint32_t enable)
{
    TRACE(param, "src %d dst %d type 0x%x use_isolation id %d en %d\n\r", src, dst, type, use_isolation_id, enable);
    return write_bit(src, dst, type, use_isolation_id, enable == kEnable);
}

int switch_ctc_set_p2p_separate_by_pkt_type(uint32_t unit, int32_t srcport, int32_t dstport, uint32_t pkt_type,
                                            uint32_t enable)
{
    if (srcport > kLastLogPort || dstport > kLastLogPort) {
        return SWITCH_E_NONE;
    }
    TRACE(param, "unit=%d, srcport=%d, dstport=%d, pkt_type=%d, enable=%d\r\n", unit, srcport, dstport, pkt_type,
          enable);
    // Any other enable would reach the chip as a cleared record, with neither source nor bitmap, and wipe an
    // isolation that it does not name; it is refused instead.
    CHECK_RANGE(enable, 0, 1);
    PortGports sources;
    PortGports destinations;
    if (switch_port_gports(srcport, &sources) < 0 || switch_port_gports(dstport, &destinations) < 0) {
        return SWITCH_E_NONE;
    }
    return separate_gports(sources, destinations, pkt_type, enable);
}

int switch_ctc_set_p2p_separate(uint32_t unit, int32_t srcport, int32_t dstport, uint32_t enable)
{
    constexpr uint32_t kFirstHostType = 1;
    constexpr uint32_t kLastHostType = 5;
    if (srcport > kLastLogPort || dstport > kLastLogPort) {
        return SWITCH_E_NONE;
    }
    for (uint32_t pkt_type = kFirstHostType; pkt_type <= kLastHostType; ++pkt_type) {
        switch_ctc_set_p2p_separate_by_pkt_type(unit, srcport, dstport, pkt_type, enable);
    }
    return SWITCH_E_NONE;
}

int switch_set_volt_slot_separate(uint32_t unit, uint32_t volt, uint32_t enable)
{
    TRACE(param, "unit %d volt %d en %d\n\r", unit, volt, enable);
    CHECK_RANGE(volt, 0, kLastHostVolt);
    CHECK_RANGE(enable, 0, 1);
    if (g_switch_volt_slot_isolate_en[volt] == enable) {
        return SWITCH_E_NONE;
    }
    set_slot_bits(volt, enable, false);
    g_switch_volt_slot_isolate_en[volt] = enable;
    for (LogPort port = first_slot_log_port(); port <= switch_last_own_log_port(); ++port) {
        if (switch_log_port_is_slot(port) != 0) {
            switch_set_slot_port_reflect(volt, port);
        }
    }
    return SWITCH_E_NONE;
}

int switch_set_slot_port_reflect(uint32_t volt, int32_t log_port)
{
    if (switch_log_port_is_slot(log_port) == 0) {
        return SWITCH_E_NONE;
    }
    uint32_t gports[kMaxPortGports] = {};
    uint32_t count = 0;
    TRY(switch_volt_port_logical_to_gport(volt, log_port, gports, &count));
    const bool reflect = g_switch_volt_slot_isolate_en[volt] == 0;
    for (uint32_t i = 0; i < count; ++i) {
        ctc_port_set_reflective_bridge_en(gports[i], reflect);
    }
    return SWITCH_E_NONE;
}

int switch_ctc_separate_port_isolation_init()
{
    for (int index = kFirstFrontChipPort; index < kChipPortCount; ++index) {
        const Gport gport = own_chip_gport(static_cast<size_t>(index));
        TRY(switch_ctc_gport_add_isolation_id(gport, static_cast<uint16_t>(switch_ctc_gport_to_isolated_id(gport))));
    }
    const uint16_t inject_id = g_switch_gchip_id == kChip2 ? SLAVE_ETHER_TX_ISOLATION_ID : MASTER_ETHER_TX_ISOLATION_ID;
    for (const uint16_t gport : g_cpu_send_packet_inter_ports) {
        if (gport != kNoInjectPort) { // a vOLT whose loopback port could not be allocated has none
            switch_ctc_gport_add_isolation_id(gport, inject_id);
        }
    }
    return SWITCH_E_NONE;
}

int switch_ctc_set_default_p2p_separate()
{
    constexpr uint32_t kOn = 1;
    for (uint32_t volt = 0; volt <= kLastVolt; ++volt) {
        set_slot_bits(volt, kOn, true);
        SDK_NOTE_AS(error,
                    "switch_ctc_set_isolation(MASTER_ETHER_TX_ISOLATION_ID, SLAVE_SLOT_ISOLATION_ID(volt), type, 1, 1)",
                    switch_ctc_set_isolation(MASTER_ETHER_TX_ISOLATION_ID, SLAVE_SLOT_ISOLATION_ID(volt),
                                             kSlotSeparationKinds, kUseIsolationId, kOn));
        SDK_NOTE_AS(error,
                    "switch_ctc_set_isolation(SLAVE_ETHER_TX_ISOLATION_ID, MASTER_SLOT_ISOLATION_ID(volt), type, 1, 1)",
                    switch_ctc_set_isolation(SLAVE_ETHER_TX_ISOLATION_ID, MASTER_SLOT_ISOLATION_ID(volt),
                                             kSlotSeparationKinds, kUseIsolationId, kOn));
        g_switch_volt_slot_isolate_en[volt] = kOn;
    }
    return SWITCH_E_NONE;
}

int switch_ctc_p2p_separate_init()
{
    switch_ctc_separate_port_isolation_init();
    switch_ctc_set_default_p2p_separate();
    sys_goldengate_nh_set_reflective_brg_en(0, 1);
    return SWITCH_E_NONE;
}
