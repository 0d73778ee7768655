/*
 * Keeps mirror sessions by type and id, and for each mirrored port and direction the session it
 * feeds. Both directions of a port are two entries, so either can be stopped while the other goes
 * on.
 */
#include "chip/mirror.h"

#include "chip/gate.h"

#include <ctc/port.h>

int ctc_mirror_add_session(ctc_mirror_dest_t* mirror)
{
    return chip::call([&] { return chip::mirror_sessions.set({mirror->type, mirror->session_id}, *mirror); });
}

int ctc_mirror_remove_session(ctc_mirror_dest_t* mirror)
{
    return chip::call([&] { return chip::mirror_sessions.remove({mirror->type, mirror->session_id}); });
}

int ctc_mirror_set_port_en(uint32_t gport, uint8_t dir, bool enable, uint8_t session_id)
{
    return chip::call([&]() -> int {
        if (dir > CTC_BOTH_DIRECTION) {
            return CTC_E_INVALID_PARAM;
        }
        // CTC_BOTH_DIRECTION runs the body for ingress and then egress; otherwise one of the two
        // turns is skipped.
        for (const uint8_t one : {CTC_INGRESS, CTC_EGRESS}) {
            if (dir != CTC_BOTH_DIRECTION && dir != one) {
                continue;
            }
            if (enable) {
                if (const int status = chip::mirror_sources.set({gport, one}, session_id); status != CTC_E_NONE) {
                    return status;
                }
            } else {
                // session_id plays no part in stopping. The result is dropped, so stopping a
                // direction that was not mirrored succeeds.
                chip::mirror_sources.remove({gport, one});
            }
        }
        return CTC_E_NONE;
    });
}
