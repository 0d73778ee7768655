#include "features/packet/port_send.h"

#include "base/check.h"
#include "base/gport.h"
#include "core/model/port_class.h"
#include "core/model/port_translation.h"
#include "core/model/volt_lock.h"
#include "core/model/volt_table.h"
#include "core/volt/flood.h"
#include "core/volt/membership.h"
#include "features/packet/transmit.h"
#include "features/port/trunk.h"
#include "features/vxlan/pon_onu_map.h"

#include <oltswitch/status.h>

namespace {

/// The VLAN with which a caller asks for one copy only.
constexpr uint32_t kOneCopyVlan = VLAN_4089;

/// The outcome of a fan-out: failed copies do not stop the others, but when every copy failed the caller learns.
class FanOut {
public:
    void add(int status)
    {
        tried_ = true;
        succeeded_ = succeeded_ || status >= 0;
        last_ = status;
    }
    int result() const { return tried_ && !succeeded_ ? last_ : SWITCH_E_NONE; }

private:
    bool tried_ = false;
    bool succeeded_ = false;
    int last_ = SWITCH_E_NONE;
};

struct Send {
    uint32_t unit;
    int32_t port;
    const uint8_t* data;
    int32_t length;
    uint32_t tag;
    uint32_t vlan;

    int to(Gport gport) const { return switch_ctc_send_pkt_to_gport_tag(unit, port, gport, data, length, tag, vlan); }
};

/// The vOLT's flood gports of a slot port; false when the port is no member or has none.
bool slot_gports_of(uint32_t volt, int32_t port, uint32_t* gports, uint32_t* count, Site site = Site::here())
{
    const Guard lock(g_switch_mutex_volt);
    if (switch_volt_tab_port_is_member(volt, static_cast<uint32_t>(port)) == 0) {
        TX_PARAMS(site, "logic port %d not belong to volt_id %d\n\r", port, static_cast<int>(volt));
        return false;
    }
    if (switch_volt_flood_gports_get(volt, port, gports, count) < 0) {
        TX_PARAMS(site, "volt_id %d logic port %d to flood internal port failed\n\r", static_cast<int>(volt), port);
        return false;
    }
    return true;
}

int send_to_slot_port(const Send& send, uint32_t flag, Site site = Site::here())
{
    FanOut fan_out;
    for (uint32_t volt = 0; volt < SWITCH_VOLT_CNT; ++volt) {
        uint32_t gports[kMaxPortGports];
        uint32_t count = 0;
        if (!slot_gports_of(volt, send.port, gports, &count, site)) {
            continue;
        }
        for (uint32_t i = flag == kSlotSendSkipFirst ? 1 : 0; i < count; ++i) {
            TX_PARAMS(site, "send packet to internal port 0x%x\n\r", gports[i]);
            const int status = send.to(gports[i]);
            if (status < 0) {
                TX_PARAMS(site, "send packet to internal port 0x%x failed\n\r", gports[i]);
            }
            if (send.vlan == kOneCopyVlan && flag == kSlotSendFirstOnly) {
                return status;
            }
            fan_out.add(status);
        }
    }
    return fan_out.result();
}

/// A slot in PON/ONU mapping takes one copy, on its first gport.
int send_to_mapped_slot(const Send& send, Site site = Site::here())
{
    uint32_t gports[kMaxPortGports];
    uint32_t count = 0;
    int status = SWITCH_E_NONE;
    {
        const Guard lock(g_switch_mutex_volt);
        status = switch_port_logical_to_physical(send.port, gports, &count);
    }
    if (status < 0) {
        TX_PARAMS(site, "vxlan logic port %d to phy port failed\n\r", send.port);
        return status;
    }
    TX_PARAMS(site, "vxlan send packet to gport 0x%x\n\r", gports[0]);
    status = send.to(gports[0]);
    if (status < 0) {
        TX_PARAMS(site, "vxlan send packet to internal port 0x%x failed\n\r", gports[0]);
    }
    return status;
}

int send_to_uplink(const Send& send, Site site = Site::here())
{
    uint32_t gports[kMaxPortGports];
    uint32_t count = 0;
    {
        const Guard lock(g_switch_mutex_volt);
        TRY(switch_port_logical_to_physical_in_use(send.port, gports, &count));
    }
    FanOut fan_out;
    for (uint32_t i = 0; i < count; ++i) {
        TX_PARAMS(site, "send packet to phy port 0x%x\n\r", gports[i]);
        const int status = send.to(gports[i]);
        if (status < 0) {
            TX_PARAMS(site, "send packet to phy  port 0x%x failed\n\r", gports[i]);
        }
        if (send.vlan == kOneCopyVlan) {
            return status;
        }
        fan_out.add(status);
    }
    return fan_out.result();
}

/// The port sends of the three flags.
int send_with_vlan(uint32_t unit, int32_t port, uint32_t vid, uint32_t priority, const uint8_t* data, int32_t length,
                   uint32_t flag, Site site = Site::here())
{
    TX_PARAMS(site, "unit=%d, port=%d, vid=%d, priority=%d, data=%p, length=%d\r\n", static_cast<int>(unit), port,
              static_cast<int>(vid), static_cast<int>(priority), static_cast<const void*>(data), length);
    TRY(check_not_null("data", data, site));
    if (port > kLastLogPort) {
        return SWITCH_E_NONE;
    }
    uint32_t tag = 1;
    if (vid != 0) {
        const int decision = port_vlan_tag_decision(port, vid, site);
        if (decision < 0) {
            return SWITCH_E_NONE;
        }
        tag = static_cast<uint32_t>(decision);
    }
    return switch_ctc_send_pkt_to_port_tag(unit, port, data, length, tag, vid, flag);
}

} // namespace

int port_vlan_tag_decision(LogPort port, uint32_t vid, Site site)
{
    const Guard lock(g_switch_mutex_volt);
    bool member = false;
    // A VID beyond the VLANs would index past the FID table: no port is in it.
    for (uint32_t volt = 0; volt < SWITCH_VOLT_CNT && vid <= kLastVlan && !member; ++volt) {
        member = switch_volt_is_port_in_vlan(volt, vid, port) == 1;
    }
    if (!member) {
        REPORT_AT(site, Report::tx, "Error: log_port_id %d is not in vid %d of all volts \r\n", port,
                  static_cast<int>(vid));
        return SWITCH_E_NOT_FOUND;
    }
    const int tag = switch_volt_port_vlan_tag_flag_get(port, static_cast<int32_t>(vid));
    if (tag < 0) {
        REPORT_AT(site, Report::tx, "Error: switch_volt_port_vlan_tag_flag_get() rv=%d vid=%d log_port_id=%d\r\n", tag,
                  static_cast<int>(vid), port);
        return tag;
    }
    REPORT_AT(site, Report::tx, "vid tag=%d\r\n", tag);
    return tag;
}

int switch_ctc_send_pkt_to_port_tag(uint32_t unit, int32_t port, const uint8_t* data, int32_t length, uint32_t tag,
                                    uint32_t vlan, uint32_t flag)
{
    TX_PARAMS(HERE, "unit=%d, port=%d, data=%p, length=%d, tag=%d flag=%d\r\n", static_cast<int>(unit), port,
              static_cast<const void*>(data), length, static_cast<int>(tag), static_cast<int>(flag));
    CHECK_NOT_NULL(data);
    const Send send{unit, port, data, length, tag, vlan};
    if (is_pon_onu_mapped_slot(port)) {
        return send_to_mapped_slot(send);
    }
    if (switch_log_port_is_slot(port) != 0) {
        return send_to_slot_port(send, flag);
    }
    if (switch_log_port_is_uplink(port) != 0 || switch_log_port_is_remote_uplink(port) != 0) {
        return send_to_uplink(send);
    }
    return SWITCH_E_PARAM;
}

int switch_ctc_send_pkt_to_port(uint32_t unit, int32_t port, uint32_t vid, uint32_t priority, const uint8_t* data,
                                int32_t length)
{
    return send_with_vlan(unit, port, vid, priority, data, length, kSlotSendFirstOnly);
}

int switch_ctc_send_pkt_to_port_universal(uint32_t unit, int32_t port, uint32_t vid, uint32_t priority,
                                          const uint8_t* data, int32_t length)
{
    return send_with_vlan(unit, port, vid, priority, data, length, kSlotSendAll);
}

int switch_ctc_send_pkt_to_port_slot_slave(uint32_t unit, int32_t port, uint32_t vid, uint32_t priority,
                                           const uint8_t* data, int32_t length)
{
    return send_with_vlan(unit, port, vid, priority, data, length, kSlotSendSkipFirst);
}

int switch_ctc_send_pkt_to_trunk(uint32_t unit, int32_t tid, uint32_t vid, uint32_t priority, const uint8_t* data,
                                 int32_t length)
{
    TX_PARAMS(HERE, "unit=%d, tid=%d, vid=%d, priority=%d, data=%p, length=%d\r\n", static_cast<int>(unit), tid,
              static_cast<int>(vid), static_cast<int>(priority), static_cast<const void*>(data), length);
    CHECK_NOT_NULL(data);
    uint32_t members[kTrunkMemberRoom];
    uint32_t count = 0;
    TRY(switch_ctc_get_trunk_ports(static_cast<int32_t>(unit), tid, members, &count));
    if (count == 0) {
        REPORT(warning, "trunk %d have no member port.\r\n", tid);
        return SWITCH_E_NONE;
    }
    uint32_t tag = 0;
    if (vid != 0) {
        const int decision = port_vlan_tag_decision(static_cast<LogPort>(members[0]), vid);
        if (decision < 0) {
            return SWITCH_E_NONE;
        }
        tag = static_cast<uint32_t>(decision);
    }
    TxFrame frame{.data = data, .length = length, .tagged = tag != 0, .subject = tid, .info = {}};
    frame.info.flags = CTC_PKT_FLAG_NHID_VALID | CTC_PKT_FLAG_MCAST;
    frame.info.dest_gport = trunk_gport(static_cast<uint32_t>(tid));
    frame.info.priority = kPortTxPriority;
    return transmit(kTrunkTxPath, frame);
}

int switch_ctc_send_pkt_to_ports(uint32_t unit, const uint32_t* ports, uint32_t count, uint32_t vid, uint32_t priority,
                                 const uint8_t* data, int32_t length)
{
    if (count > 0) {
        CHECK_NOT_NULL(ports);
    }
    for (uint32_t i = 0; i < count; ++i) {
        switch_ctc_send_pkt_to_port(unit, static_cast<int32_t>(ports[i]), vid, priority, data, length);
    }
    return SWITCH_E_NONE;
}
