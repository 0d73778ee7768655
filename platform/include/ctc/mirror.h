// The chip SDK's mirror sessions: where mirrored frames go.
#pragma once

#include <layout.h>

#include <cstdint>

enum ctc_mirror_session_type : uint8_t {
    CTC_MIRROR_L2SPAN_SESSION = 0,
    CTC_MIRROR_ACLLOG_SESSION = 2,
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
}
