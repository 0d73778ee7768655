#include "features/oam/cfm_send.h"

#include "base/check.h"
#include "core/model/volt_lock.h"
#include "features/oam/cfm_init.h"
#include "features/packet/transmit.h"

namespace {

constexpr uint32_t kDelayMeasurement = 47;
constexpr uint32_t kEthernetOam = 1;

void print_label(int32_t port, Gport gport, int32_t length)
{
    if (reporting(Report::param)) {
        print_tx_port_label(port, gport, length);
    }
}

constexpr TxPath kCfmPath{
    kShortestTxFrame,  kLongestTxFrame, kTxLengthMessage, {tx_pkts_port, tx_bytes_port}, true, false,
    kTxRefusalMessage, print_label};

} // namespace

int switch_ctc_send_cfm_pkt_to_port(uint32_t /*unit*/, uint32_t port_type, const uint8_t* data, int32_t length,
                                    uint32_t opcode, uint32_t port, uint32_t vlan, uint32_t dm_offset, uint8_t priority,
                                    uint32_t up_mep)
{
    CHECK_NOT_NULL(data);
    int gport = 0;
    {
        const Guard lock(g_switch_mutex_volt);
        gport = oam_port_gport(port_type, port);
    }
    if (oam_port_missing(port_type, gport)) {
        return gport;
    }
    TxFrame frame{.data = data, .length = length, .tagged = true, .subject = static_cast<int32_t>(port), .info = {}};
    frame.info.flags = CTC_PKT_FLAG_NHID_VALID;
    frame.info.dest_gport = static_cast<Gport>(gport);
    frame.info.oper_type = CTC_PKT_OPER_OAM;
    frame.info.priority = priority;
    frame.info.oam_type = kEthernetOam;
    if (up_mep == 1) {
        frame.info.oam_flags |= CTC_PKT_OAM_FLAG_LPORT_VALID;
        frame.info.oam_vid = static_cast<uint16_t>(vlan);
    }
    if (opcode == kDelayMeasurement) {
        frame.info.oam_flags |= CTC_PKT_OAM_FLAG_LINK_OAM;
        frame.info.oam_dm_ts_offset = dm_offset;
    }
    return transmit(kCfmPath, frame);
}
