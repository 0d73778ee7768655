#include "features/packet/inject.h"

#include "base/check.h"
#include "core/model/inject_ports.h"
#include "features/packet/transmit.h"

#include <oltswitch/status.h>

#include <cstdio>

namespace {

void print_label(int32_t /*volt*/, Gport /*gport*/, int32_t length)
{
    std::printf("\r\n[TX ETHER] length=%d\r\n", length);
}

void print_volt_label(int32_t volt, Gport /*gport*/, int32_t length)
{
    std::printf("\r\n[TX ETHER on VOLT%d] length=%d\r\n", volt, length);
}

// Only the buffer's room bounds an injected frame, which keeps its tag. The two injections differ in their label.
constexpr TxPath ether_path(void (*label)(int32_t, Gport, int32_t))
{
    return {0,
            static_cast<int32_t>(CTC_PKT_MTU),
            kTxLengthMessage,
            {tx_pkts_ether, tx_bytes_ether},
            true,
            true,
            kTxRefusalMessage,
            label};
}
constexpr TxPath kEtherPath = ether_path(print_label);
constexpr TxPath kEtherOnVoltPath = ether_path(print_volt_label);

int inject(const TxPath& path, uint32_t volt_id, const uint8_t* data, int32_t length, Site site = Site::here())
{
    const Gport gport = g_cpu_send_packet_inter_ports[volt_id];
    if (gport == 0) {
        REPORT_AT(site, Report::tx, "volt %u has no ILOOP port\r\n", volt_id);
        return SWITCH_E_INTERNAL;
    }
    TxFrame frame{.data = data, .length = length, .tagged = true, .subject = static_cast<int32_t>(volt_id), .info = {}};
    frame.info.flags = CTC_PKT_FLAG_NHID_VALID | CTC_PKT_FLAG_INGRESS_MODE;
    frame.info.dest_gport = gport;
    return transmit(path, frame, site);
}

} // namespace

int switch_ctc_send_ether_pkt(int32_t unit, uint32_t vid, uint32_t priority, const uint8_t* data, int32_t length)
{
    TX_PARAMS(HERE, "unit=%d, vid=%d, priority=%d, data=%p, length=%d\r\n", unit, static_cast<int>(vid),
              static_cast<int>(priority), static_cast<const void*>(data), length);
    CHECK_UNIT(unit);
    CHECK_NOT_NULL(data);
    return inject(kEtherPath, 0, data, length);
}

int switch_ctc_send_ether_pkt_on_volt(int32_t unit, uint32_t vid, uint32_t volt_id, uint32_t priority,
                                      const uint8_t* data, int32_t length)
{
    TX_PARAMS(HERE, "unit=%d, vid=%d, priority=%d, data=%p, length=%d\r\n", unit, static_cast<int>(vid),
              static_cast<int>(priority), static_cast<const void*>(data), length);
    CHECK_UNIT(unit);
    CHECK_NOT_NULL(data);
    CHECK_RANGE(volt_id, 0, kInjectPortCount - 1);
    return inject(kEtherOnVoltPath, volt_id, data, length);
}
