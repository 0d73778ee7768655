// The chip SDK's MPLS table: what is done with a packet whose incoming label is found.
#pragma once

#include <layout.h>

#include <cstdint>

enum ctc_mpls_ilm_flag_t : uint8_t {
    CTC_MPLS_ILM_ROUTES_IN_VRF = 0x2, ///< the entry routes its payload in `vrf_id`
};

/// One incoming label. The label alone is the key.
struct ctc_mpls_ilm_t {
    uint32_t label;
    uint8_t reserved0[4];
    uint32_t nh_id;
    uint8_t reserved1[8];
    uint16_t logic_port; ///< the logic port that the payload enters with
    uint16_t vrf_id;
    uint8_t flags; ///< ctc_mpls_ilm_flag_t
    uint8_t reserved2;
    uint8_t label_type;   ///< the label's type, as the host gives it, or CTC_MPLS_LABEL_TYPE_VP*
    uint8_t ttl_mode;     ///< the tunnel mode: 0 uniform, 1 short pipe, 2 pipe
    uint8_t control_word; ///< 1: a pseudowire's payload carries a control word
    uint8_t loop_tunnel;  ///< 1: a tunnel label whose payload goes round the loop to be looked up again
    uint8_t lookup;       ///< 1: the payload is looked up again; the entry has no nexthop
    uint8_t reserved4;
    uint8_t vpls_learning; ///< 1 on a VPLS pseudowire's label
    uint8_t reserved5[8];
    uint8_t pw_raw; ///< 1: a raw pseudowire, whose payload carries no service tag
    uint16_t fid;   ///< of a VPLS pseudowire
    uint8_t reserved6[8];
};
ASSERT_SIZE(ctc_mpls_ilm_t, 52);
ASSERT_OFFSET(ctc_mpls_ilm_t, nh_id, 8);
ASSERT_OFFSET(ctc_mpls_ilm_t, logic_port, 20);
ASSERT_OFFSET(ctc_mpls_ilm_t, vrf_id, 22);
ASSERT_OFFSET(ctc_mpls_ilm_t, flags, 24);
ASSERT_OFFSET(ctc_mpls_ilm_t, label_type, 26);
ASSERT_OFFSET(ctc_mpls_ilm_t, ttl_mode, 27);
ASSERT_OFFSET(ctc_mpls_ilm_t, control_word, 28);
ASSERT_OFFSET(ctc_mpls_ilm_t, loop_tunnel, 29);
ASSERT_OFFSET(ctc_mpls_ilm_t, vpls_learning, 32);
ASSERT_OFFSET(ctc_mpls_ilm_t, pw_raw, 41);
ASSERT_OFFSET(ctc_mpls_ilm_t, fid, 42);
ASSERT_OFFSET(ctc_mpls_ilm_t, lookup, 30);

constexpr uint8_t CTC_MPLS_LABEL_TYPE_VPWS = 2;
constexpr uint8_t CTC_MPLS_LABEL_TYPE_VPLS = 3;

constexpr int CTC_MPLS_MAX_ILM_NEXTHOPS = 64;

extern "C" {
int ctc_mpls_add_ilm(const ctc_mpls_ilm_t* ilm);
/// Rewrites the entry of the label of `ilm`, which must exist.
int ctc_mpls_update_ilm(const ctc_mpls_ilm_t* ilm);
/// Only the label of `ilm` is read.
int ctc_mpls_del_ilm(const ctc_mpls_ilm_t* ilm);
/// Fills `ilm` from the entry of its label; `nh_ids` has room for CTC_MPLS_MAX_ILM_NEXTHOPS ids.
int ctc_mpls_get_ilm(uint32_t* nh_ids, ctc_mpls_ilm_t* ilm);
}
