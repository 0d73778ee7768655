/*
 * Builds, checks and records the frames that the driver sends, and hands it frames to receive. On
 * the way out, ctc_packet_skb_init and ctc_packet_skb_put lay out the buffer and ctc_packet_tx
 * accepts it only if its pointers and length still agree. On the way in, deliver calls the
 * callback from the SDK configuration.
 */
#include "chip/packet.h"

#include "chip/gate.h"
#include "chip/init.h"

#include <cstdio>

namespace {

bool s_keep_sent = true;

bool is_whole(const ctc_pkt_skb_t& skb)
{
    // The pointers must lie in this skb's own array, so a struct copied after its init fails here:
    // its head still points into the original.
    const uint8_t* const first = skb.buf;
    const uint8_t* const last = skb.buf + sizeof skb.buf;
    return skb.head == first && skb.end == last && skb.data >= first && skb.data <= skb.tail && skb.tail <= last &&
           skb.len == static_cast<uint32_t>(skb.tail - skb.data);
}

} // namespace

int ctc_packet_skb_init(ctc_pkt_skb_t* skb)
{
    skb->head = skb->buf;
    skb->data = skb->head + CTC_PKT_HEADROOM;
    skb->tail = skb->data;
    skb->end = skb->buf + sizeof skb->buf;
    skb->len = 0;
    return CTC_E_NONE;
}

uint8_t* ctc_packet_skb_put(ctc_pkt_skb_t* skb, uint32_t len)
{
    // Checked before anything moves, so a refusal leaves the skb unchanged. With 10 bytes left, 10
    // fit and 11 give null.
    if (len > static_cast<uint32_t>(skb->end - skb->tail)) {
        return nullptr;
    }
    uint8_t* const place = skb->tail;
    skb->tail += len;
    skb->len += len;
    return place;
}

int ctc_packet_tx(ctc_pkt_tx_t* pkt_tx)
{
    return chip::call([&]() -> int {
        if (pkt_tx == nullptr) {
            return CTC_E_INVALID_PTR;
        }
        if (!is_whole(pkt_tx->skb) || pkt_tx->skb.len == 0) {
            return CTC_E_INVALID_PARAM;
        }
        ++chip::sent_packet_count;
        if (s_keep_sent) {
            // Copies the bytes from data up to tail, without the headroom, so the caller may reuse
            // its buffer.
            chip::sent_packets.push_back({pkt_tx->tx_info, {pkt_tx->skb.data, pkt_tx->skb.tail}});
        }
        return CTC_E_NONE;
    });
}

const char* sys_goldengate_reason_2Str(uint16_t reason)
{
    constexpr uint16_t kFirstCustomReason = 256;
    return reason >= kFirstCustomReason ? "CUSTOM" : "REASON";
}

void chip::keep_sent_packets(bool keep)
{
    const Lock lock;
    s_keep_sent = keep;
}

int chip::deliver(const ReceivedPacket& packet)
{
    ctc_pkt_rx_fn callback = nullptr;
    {
        // The lock ends with this block, before the callback runs.
        const Lock lock;
        callback = sdk_config().rx_cb;
    }
    if (callback == nullptr) {
        return CTC_E_ENTRY_NOT_EXIST;
    }
    std::vector<std::vector<uint8_t>> copies = packet.buffers; // the driver may not write into the test's bytes
    std::vector<ctc_pkt_buf_t> buffers;
    for (std::vector<uint8_t>& copy : copies) {
        buffers.push_back({copy.data(), static_cast<uint32_t>(copy.size())});
    }
    ctc_pkt_rx_t record{.pkt_len = packet.pkt_len,
                        .buf_count = static_cast<uint32_t>(buffers.size()),
                        .pkt_buf = buffers.data(),
                        .rx_info = packet.rx_info};
    return callback(&record);
}
