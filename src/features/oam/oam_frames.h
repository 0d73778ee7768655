// OAM frames sent to the CPU, for the host's OAM-frame handlers. The driver hands the dispatcher to no packet
// service: the chip's frames reach the host through the receive path, so these handlers are kept but not called.
#pragma once

#include <ctc/packet.h>

#include <cstdint>

/// Used only by the dispatcher, under the OAM-frame handlers' mutex.
constexpr uint32_t kOamRxBufferSize = 9640;
extern uint8_t g_switch_oam_rx_buf[kOamRxBufferSize];

/// Assembles the packet and gives the frame after its CPU header, with its OAM information, to the OAM-frame
/// handlers. -32000 for a null record; -1 for a source that the port model does not know; else 1, also for a
/// packet that does not fit the buffer or is shorter than the header and 16 bytes, which no handler sees. The
/// record's length is bounded by what was assembled. Takes the handlers' mutex, then the vOLT lock for the lookup.
int switch_ctc_oam_pk_to_cpu_handler(ctc_pkt_rx_t* pkt_rx);
