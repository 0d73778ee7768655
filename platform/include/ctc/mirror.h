// The chip SDK's mirror sessions: where mirrored frames go.
#pragma once

#include <layout.h>

#include <cstdint>

enum ctc_mirror_session_type : uint8_t {
    CTC_MIRROR_L2SPAN_SESSION = 0,
    CTC_MIRROR_ACLLOG_SESSION = 2,
    CTC_MIRROR_CPU_SESSION = 3,
};

struct ctc_mirror_rspan_t {
    uint32_t nh_id;
};

struct ctc_mirror_dest_t {
    uint8_t session_id;
    uint8_t dir;  ///< 0 ingress, 1 egress, 2 both
    uint8_t type; ///< ctc_mirror_session_type
    uint8_t is_rspan;
    uint32_t dest_gport;
    ctc_mirror_rspan_t rspan;
};
ASSERT_SIZE(ctc_mirror_dest_t, 12);

extern "C" {
/// A session that exists is replaced.
int ctc_mirror_add_session(ctc_mirror_dest_t* mirror);
int ctc_mirror_remove_session(ctc_mirror_dest_t* mirror);
/// Mirrors what the gport receives (direction 0), sends (1) or both (2) into a session, or stops it; stopping a
/// port that mirrors nothing is harmless.
int ctc_mirror_set_port_en(uint32_t gport, uint8_t dir, bool enable, uint8_t session_id);
}
