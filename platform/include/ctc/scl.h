// The chip SDK's SCL: what the ingress classification does with a port's traffic.
#pragma once

#include <layout.h>

#include <cstdint>

constexpr uint32_t CTC_SCL_IGS_ACTION_FLAG_DISCARD = 1U << 0;

/// What a port's traffic that matches no SCL entry gets.
struct ctc_scl_default_action_t {
    uint32_t gport;
    uint32_t ingress_action_flag; ///< CTC_SCL_IGS_ACTION_FLAG_*
};
ASSERT_SIZE(ctc_scl_default_action_t, 8);

extern "C" {
int ctc_scl_set_default_action(const ctc_scl_default_action_t* action);
}
