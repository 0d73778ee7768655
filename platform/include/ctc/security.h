// The chip SDK's MAC security: limits on how many addresses are learned.
#pragma once

#include <layout.h>

#include <cstdint>

// What a limit applies to.
constexpr uint32_t CTC_SECURITY_LEARN_LIMIT_TYPE_PORT = 0;
constexpr uint32_t CTC_SECURITY_LEARN_LIMIT_TYPE_VLAN = 1;

/// A limit of this many addresses means none.
constexpr uint32_t CTC_SECURITY_LEARN_LIMIT_NONE = 0xFFFFFFFF;

struct ctc_security_learn_limit_t {
    uint32_t limit_type; ///< CTC_SECURITY_LEARN_LIMIT_TYPE_*
    uint32_t gport;
    uint16_t vlan;
    uint8_t reserved[6];
    uint32_t limit_num;
    uint32_t limit_action;
};
ASSERT_SIZE(ctc_security_learn_limit_t, 24);
ASSERT_OFFSET(ctc_security_learn_limit_t, vlan, 8);
ASSERT_OFFSET(ctc_security_learn_limit_t, limit_num, 16);
ASSERT_OFFSET(ctc_security_learn_limit_t, limit_action, 20);

extern "C" {
int ctc_mac_security_set_learn_limit(const ctc_security_learn_limit_t* learn_limit);
}
