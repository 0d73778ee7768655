#include "features/mirror/ptag_mirror.h"

#include "base/bytes.h"
#include "base/check.h"
#include "base/gport.h"
#include "base/id_pools.h"
#include "base/rollback.h"
#include "core/classify/rule_install.h"
#include "core/classify/scl_entry_ids.h"
#include "core/classify/scl_groups.h"
#include "core/classify/volt_acl_groups.h"
#include "core/classify/vxlan_uni_scl.h"
#include "core/model/chip_tables.h"
#include "core/model/port_class.h"
#include "core/model/port_conversion.h"
#include "core/model/port_translation.h"
#include "core/model/volt_table.h"
#include "core/volt/fid_get.h"
#include "features/mirror/internal_loops.h"
#include "features/mirror/remote_destination.h"

#include <ctc/nexthop.h>
#include <ctc/port.h>
#include <ctc/scl.h>
#include <ctc/vlan.h>
#include <host/system.h>
#include <oltswitch/status.h>

#include <algorithm>
#include <cstring>

constinit HostList<switch_ptag_mirror_entry> g_switch_ptag_mirror_list{};

namespace {

constexpr int32_t kLastPtag = 0xFFF;
constexpr uint32_t kNoCrossConnect = 0xFFFFFFFF;
constexpr uint32_t kLastDir = 2;
constexpr uint32_t kTypePlain = 0;
constexpr uint8_t kCollectorDscp = 63;
constexpr int32_t kPonsPerRange = 8;
constexpr int32_t kFirstRangeTop = 8;   ///< PONs 1 to 8 are indexes 7 to 0
constexpr int32_t kSecondRangeTop = 24; ///< PONs 9 to 16 are indexes 15 to 8
constexpr int32_t kLastPon = 16;
constexpr uint32_t kPonShift = 8;
constexpr uint32_t kOnuMask = 0xFF;
constexpr uint32_t kPonTagMask = 0xF00;
constexpr uint32_t kOnuTagMask = 0xFFF;
constexpr uint8_t kIngressLookup = 1; ///< the second ingress SCL lookup carries the PON-tag entries
constexpr uint32_t kMuxVlanOff = 0;   ///< a PON-tag source's internal port keeps its frames' tags on egress
constexpr uint32_t kMuxVlanOn = 1;

bool is_pon_tag(int32_t ptag)
{
    return ptag >= 0 && ptag <= kLastPtag;
}

int32_t pon_index(int32_t pon)
{
    if (pon >= 1 && pon <= kPonsPerRange) {
        return kFirstRangeTop - pon;
    }
    if (pon > kPonsPerRange && pon <= kLastPon) {
        return kSecondRangeTop - pon;
    }
    return 0;
}

int check_ports(int32_t srcport, int32_t ptag, int32_t dstport)
{
    const bool slot = switch_log_port_is_slot(srcport) != 0;
    if (!slot && is_pon_tag(ptag)) {
        return SWITCH_E_PARAM;
    }
    if (!slot && switch_log_port_is_uplink(srcport) == 0 && srcport != kAllPorts) {
        return SWITCH_E_PARAM;
    }
    if (switch_log_port_is_uplink(dstport) == 0 && switch_log_port_is_remote_uplink(dstport) == 0) {
        return SWITCH_E_PARAM;
    }
    return SWITCH_E_NONE;
}

void free_scl_entry(uint32_t entry_id)
{
    if (entry_id == 0) {
        return;
    }
    switch_scl_entry_discard(entry_id);
}

/// An entry made by switch_ctc_set_vxlan_uni_scl; a TCAM entry also gives back its own group.
void free_uni_scl_entry(uint32_t entry_id)
{
    if (entry_id != 0) {
        switch_ctc_delete_vxlan_uni_scl(0, entry_id);
    }
}

/// What the rules of one mirror match and where they mirror to.
struct MirrorRules {
    uint32_t volt_id;
    int32_t srcport;
    int32_t ptag;
    uint32_t ptag_mask;
    int32_t vlan;
    const uint8_t* smac;
    uint32_t dir;
    uint32_t dst_gport;
    uint32_t dst_nexthop;

    bool mac_counts() const
    {
        return smac != nullptr && std::any_of(smac, smac + kMacSize, [](uint8_t byte) { return byte != 0; });
    }
    bool pon_tag() const { return switch_log_port_is_slot(srcport) != 0 && ptag >= 0; }
    bool both() const { return dir == FP_STAGE_BOTH && !pon_tag(); }

    fp_rule rule(int32_t stage) const
    {
        fp_rule rule;
        switch_ctc_init_fp_rule(&rule);
        rule.entry_list.flag = srcport == kAllPorts ? PORT_GLOBAL : PORT_ONE;
        rule.stage = stage;
        if (srcport != kAllPorts) {
            on_port(&rule);
        }
        if (pon_tag()) {
            rule.volt_id = SWITCH_VOLT_EXTEND_VOLT_ID;
            rule.qulify.bitmap |= FP_QUALIFY_VID;
            rule.qulify.vid = low16(static_cast<uint32_t>(ptag));
            rule.mask.vid = low16(ptag_mask);
            if (vlan >= 0) {
                rule.qulify.bitmap |= FP_QUALIFY_IVID;
                rule.qulify.ivid = low16(static_cast<uint32_t>(vlan));
            }
        } else {
            rule.volt_id = volt_id;
            if (vlan >= 0) {
                rule.qulify.bitmap |= FP_QUALIFY_VID;
                rule.qulify.vid = low16(static_cast<uint32_t>(vlan));
            }
        }
        rule.action.flags |= FP_ACTION_MIRROR;
        rule.action.mirror_port = dst_gport;
        rule.action.mirror_nexthop = dst_nexthop;
        rule.action.mirror_sessionid = kMirrorRuleSession;
        rule.action.mirror_session_given = 1;
        return rule;
    }

    void on_port(fp_rule* rule) const
    {
        const bool ingress = rule->stage == FP_STAGE_INGRESS;
        if (ingress) {
            rule->qulify.in_port = static_cast<uint32_t>(srcport);
        } else {
            rule->qulify.out_port = static_cast<uint32_t>(srcport);
        }
        if (mac_counts()) {
            rule->qulify.bitmap |= ingress ? FP_QUALIFY_SRCMAC : FP_QUALIFY_DSTMAC;
            std::memcpy(ingress ? rule->qulify.srcmac : rule->qulify.dstmac, smac, kMacSize);
        }
    }

    int32_t first_stage() const { return !pon_tag() && dir == FP_STAGE_EGRESS ? FP_STAGE_EGRESS : FP_STAGE_INGRESS; }

    static constexpr int32_t kMirrorRuleSession = 3;
};

int check_rule_source(int32_t srcport)
{
    const bool known =
        srcport == kAllPorts || switch_log_port_is_slot(srcport) != 0 || switch_log_port_is_uplink(srcport) != 0;
    return known ? SWITCH_E_NONE : SWITCH_E_PARAM;
}

void trace_rules(const MirrorRules& rules, Site site = Site::here())
{
    REPORT_AT(site, Report::param,
              "src_port=%d volt%d ptag=%d ptag_mask=0x%x vlan=%d dir=%d dst_gport=0x%x dst_nexthop=%d\r\n",
              rules.srcport, rules.volt_id, rules.ptag, rules.ptag_mask, rules.vlan, rules.dir, rules.dst_gport,
              rules.dst_nexthop);
    if (rules.smac != nullptr) {
        trace_mac(Report::param, "ingress_smac:", rules.smac, "\r\n");
    }
}

int add_rules(uint32_t unit, const MirrorRules& rules, Site site = Site::here())
{
    trace_rules(rules, site);
    TRY(check_rule_source(rules.srcport));
    fp_rule first = rules.rule(rules.first_stage());
    TRY(switch_ctc_create_fp_rule(unit, &first));
    if (rules.both()) {
        fp_rule second = rules.rule(FP_STAGE_EGRESS);
        if (const int status = switch_ctc_create_fp_rule(unit, &second); status < 0) {
            switch_ctc_delete_fp_rule(unit, &first);
            return status;
        }
    }
    return SWITCH_E_NONE;
}

int delete_rules(uint32_t unit, const MirrorRules& rules, Site site = Site::here())
{
    trace_rules(rules, site);
    TRY(check_rule_source(rules.srcport));
    const fp_rule first = rules.rule(rules.first_stage());
    int status = switch_ctc_delete_fp_rule(unit, &first);
    if (rules.both()) {
        const fp_rule second = rules.rule(FP_STAGE_EGRESS);
        const int second_status = switch_ctc_delete_fp_rule(unit, &second);
        status = status < 0 ? status : second_status;
    }
    return status;
}

/// The nexthop that the loop port is cross-connected to, and its undo.
int destination_nexthop(uint32_t unit, uint32_t type, Gport dst_gport, uint32_t outer_vlan, const uint8_t* outer_dmac,
                        uint32_t outer_sip, uint32_t outer_dip, uint32_t l4srcport, uint32_t l4dstport,
                        uint32_t* nexthop, Rollback* rollback, Site site = Site::here())
{
    if (type == kTypePlain) {
        SDK_TRY_AT(site, ctc_nh_get_l2uc(dst_gport, CTC_NH_PARAM_BRGUC_SUB_TYPE_BASIC, nexthop));
        return SWITCH_E_NONE;
    }
    uint8_t device_mac[kMacSize] = {};
    ysn_get_device_mac(device_mac);
    TRY(switch_ctc_add_udp_ip_tunnel_nexthop(unit, low16(dst_gport), low16(outer_vlan), device_mac, outer_dmac,
                                             outer_sip, outer_dip, kCollectorDscp, low16(l4srcport), low16(l4dstport),
                                             nexthop));
    rollback->add([nexthop, site] { switch_ctc_remove_udp_ip_tunnel_nexthop(*nexthop, site); });
    return SWITCH_E_NONE;
}

int add_port_scl(uint16_t gport, uint16_t svlan_add, uint32_t* entry_id, Site site = Site::here())
{
    TRY(check_not_null("entry_id", entry_id, site));
    REPORT_AT(site, Report::param, "unit=%d, gport=0x%x, svlan_add=%d\r\n", 0, gport, svlan_add);
    uint32_t scl_entry_id = 0;
    TRY(fatal_if_failed(switch_scl_entry_id_alloc(&scl_entry_id), "switch_scl_entry_id_alloc(&scl_entry_id)", site));
    REPORT_AT(site, Report::param, "allocate scl_entry_id %d\n\r", scl_entry_id);

    ctc_scl_entry_t entry{};
    entry.key_type = CTC_SCL_KEY_HASH_PORT;
    entry.key.hash_port = {.gport = gport, .gport_type = 0, .dir = 1};
    entry.action.type = CTC_SCL_ACTION_EGRESS;
    entry.action.flag = CTC_SCL_EGS_ACTION_FLAG_VLAN_EDIT;
    entry.action.egs_tag.stag_op = CTC_VLAN_TAG_OP_ADD;
    entry.action.egs_tag.svid_sl = CTC_VLAN_TAG_SL_NEW;
    entry.action.svid = svlan_add;
    entry.entry_id = scl_entry_id;
    if (const int status = ctc_scl_add_entry(CTC_SCL_GROUP_ID_HASH_PORT, &entry); status < 0) {
        REPORT_AT(site, Report::error, "ctc_scl_add_entry fail rv %d\n\r", status);
        switch_scl_entry_id_free(scl_entry_id);
        return status;
    }
    if (const int status = ctc_scl_install_entry(scl_entry_id); status < 0) {
        REPORT_AT(site, Report::error, "ctc_scl_install_entry fail rv %d\n\r", status);
        switch_scl_entry_remove_and_free(scl_entry_id);
        return status;
    }
    *entry_id = scl_entry_id;
    return SWITCH_E_NONE;
}

/// The VLAN of a PON-tag entry: "any" is the entry's outer-VLAN-only form.
int32_t entry_vlan(int32_t vlan)
{
    return vlan < 0 ? 0 : vlan;
}

/// Gives back what classify_pon_tag_source made for the record's source gports.
void release_pon_tag_source(uint32_t unit, switch_ptag_mirror_entry* record)
{
    const bool pon_tag = switch_log_port_is_slot(record->srcport) != 0 && is_pon_tag(record->ptag);
    for (int i = 0; i < kMaxPortGports; ++i) {
        if (pon_tag && record->src_gports[i] != 0) {
            switch_ctc_set_int_lport_egress_add_mux_vlan_en(unit, lport_of(record->src_gports[i]), kMuxVlanOn);
        }
        free_uni_scl_entry(record->src_port_ingress_scl_id[i]);
        record->src_port_ingress_scl_id[i] = 0;
        free_scl_entry(record->src_port_egress_scl_id[i]);
        record->src_port_egress_scl_id[i] = 0;
    }
}

/// Classifies a PON-tag source's frames, by tag under the mask and inner VLAN, into the FID on the second ingress
/// lookup of each of its gports, has them leave with their tag, and binds vOLT 8's label groups to the port. A
/// failure is reported and the walk goes on; the entries made go into the record.
void classify_pon_tag_source(uint32_t unit, uint32_t volt_id, uint32_t count, uint16_t fid,
                             switch_ptag_mirror_entry* record, Site site = Site::here())
{
    const int32_t vlan = entry_vlan(record->vlan);
    for (uint32_t i = 0; i < count && i < kMaxPortGports; ++i) {
        const uint32_t gport = record->src_gports[i];
        noted_if_failed(
            Report::error, switch_ctc_set_int_lport_egress_add_mux_vlan_en(unit, lport_of(gport), kMuxVlanOff),
            "switch_ctc_set_int_lport_egress_add_mux_vlan_en( unit, CTC_MAP_GPORT_TO_LPORT(gport), 0)", site);
        noted_if_failed(Report::error,
                        switch_ctc_gport_scl_key_type_set(gport, kIngressLookup, 0,
                                                          CTC_PORT_IGS_SCL_HASH_TYPE_PORT_2VLAN,
                                                          CTC_PORT_IGS_SCL_TCAM_TYPE_DISABLE),
                        "switch_ctc_gport_scl_key_type_set( gport, 1, 0, CTC_PORT_IGS_SCL_HASH_TYPE_PORT_2VLAN, "
                        "CTC_PORT_IGS_SCL_TCAM_TYPE_DISABLE)",
                        site);
        noted_if_failed(Report::error,
                        switch_ctc_gport_egress_scl_key_type_set(gport, kIngressLookup, 0,
                                                                 CTC_PORT_EGS_SCL_HASH_TYPE_PORT,
                                                                 CTC_PORT_IGS_SCL_TCAM_TYPE_DISABLE),
                        "switch_ctc_gport_egress_scl_key_type_set( gport, 1, 0, CTC_PORT_EGS_SCL_HASH_TYPE_PORT, "
                        "CTC_PORT_IGS_SCL_TCAM_TYPE_DISABLE)",
                        site);
        noted_if_failed(
            Report::error,
            switch_ctc_add_ptag_port_egress_scl(unit, low16(gport), low16(volt_id), &record->src_port_egress_scl_id[i]),
            "switch_ctc_add_ptag_port_egress_scl( unit, gport, volt_id, &(src_port_egress_scl_id[i]))", site);
        noted_if_failed(Report::error,
                        switch_ctc_set_vxlan_uni_scl(static_cast<int32_t>(unit), low16(gport), record->ptag,
                                                     record->ptag_mask, vlan, fid, 0, kUniSclPort2Vlan, 0, 0,
                                                     low16(static_cast<uint32_t>(vlan)),
                                                     &record->src_port_ingress_scl_id[i]),
                        "switch_ctc_set_vxlan_uni_scl( unit, gport, ptag, ptag_mask, vlan, fid, 0, 2, 0, 0, vlan, "
                        "&(src_port_ingress_scl_id[i]))",
                        site);
        REPORT_AT(site, Report::param, "src gport 0x%x scl ingress-%d egress-%d\n\r", gport,
                  record->src_port_ingress_scl_id[i], record->src_port_egress_scl_id[i]);
    }
    noted_if_failed(Report::error, switch_volt_slot_acl_label_group_set(SWITCH_VOLT_EXTEND_VOLT_ID, record->srcport),
                    "switch_volt_slot_acl_label_group_set(SWITCH_VOLT_EXTEND_VOLT_ID, srcport)", site);
}

/// The loop port classifies the mirrored copies by the same tag, and the destination joins the tag's VLAN, so that
/// the copies leave with their tag. Failures are reported only.
void classify_loop_port(uint32_t unit, Gport loop_gport, switch_ptag_mirror_entry* record, Site site = Site::here())
{
    switch_ctc_gport_scl_key_type_set(loop_gport, kIngressLookup, 0, CTC_PORT_IGS_SCL_HASH_TYPE_PORT_2VLAN,
                                      CTC_PORT_IGS_SCL_TCAM_TYPE_DISABLE);
    noted_if_failed(Report::error,
                    switch_ctc_set_vxlan_uni_scl(static_cast<int32_t>(unit), low16(loop_gport), record->ptag,
                                                 record->ptag_mask, entry_vlan(record->vlan), 0, 0, kUniSclPort2Vlan, 0,
                                                 0, 0, &record->iloop_port_ingress_scl_id),
                    "switch_ctc_set_vxlan_uni_scl( unit, gport, ptag, ptag_mask, vlan, 0, 0, 2, 0, 0, 0, "
                    "&iloop_port_ingress_scl_id)",
                    site);
    ctc_vlan_add_port(low16(static_cast<uint32_t>(record->ptag)), record->dst_gport);
}

void trace_set(uint32_t unit, uint32_t volt_id, int32_t srcport, int32_t ptag, uint32_t ptag_mask, int32_t vlan,
               const uint8_t* ingress_smac, int32_t dstport, uint32_t type, uint32_t outer_vlan,
               Site site = Site::here())
{
    REPORT_AT(site, Report::param,
              "unit=%d, volt%d srcport=%d, ptag=0x%x, ptag_mask=0x%x, vlan=%d, dstport=%d, type=%d\r\n", unit, volt_id,
              srcport, ptag, ptag_mask, vlan, dstport, type);
    REPORT_AT(site, Report::param, "volt %d outer vlan=%d\n\r", volt_id, outer_vlan);
    if (ingress_smac != nullptr) {
        trace_mac(Report::param, "ingress_smac:", ingress_smac, "\r\n");
    }
}

/// What the set learns of its source before it changes anything.
struct Source {
    uint16_t fid = 0;
    uint32_t count = 0; ///< gports written into the record
};

/// The translations before anything changes: the source's gports in vOLT 8 and the destination gport go into the
/// record.
int resolve(uint32_t unit, uint32_t volt_id, int32_t srcport, int32_t vlan, int32_t dstport,
            switch_ptag_mirror_entry* record, Source* source, Site site = Site::here())
{
    if (vlan >= 1) {
        uint32_t fid = 0;
        if (const int status = switch_ctc_get_fid(unit, 0, volt_id, static_cast<uint32_t>(vlan), 0, &fid);
            status != SWITCH_E_NONE) {
            REPORT_AT(site, Report::error, "volt %d vlan %d not created yet\n\r", volt_id, vlan);
            return status;
        }
        source->fid = low16(fid);
    }
    if (srcport >= 1) {
        if (const int status = switch_volt_port_logical_to_gport(SWITCH_VOLT_EXTEND_VOLT_ID, srcport,
                                                                 record->src_gports, &source->count);
            status != SWITCH_E_NONE) {
            REPORT_AT(site, Report::error, "srcport %d to internal port err rv %d\n\r", srcport, status);
            return status;
        }
    }
    uint32_t dst_gports[kMaxPortGports] = {};
    uint32_t dst_count = 0;
    if (const int status = switch_port_logical_to_physical_in_use(dstport, dst_gports, &dst_count);
        status != SWITCH_E_NONE) {
        REPORT_AT(site, Report::error, "dstport %d to phy port err rv %d\n\r", dstport, status);
        return status;
    }
    record->dst_gport = dst_gports[0];
    return SWITCH_E_NONE;
}

void fill_record(uint32_t type, uint32_t volt_id, int32_t ptag, uint32_t ptag_mask, int32_t vlan,
                 const uint8_t* ingress_smac, int32_t srcport, uint32_t dir, switch_ptag_mirror_entry* record)
{
    record->exist = 1;
    record->type = type;
    record->volt_id = volt_id;
    record->ptag = ptag;
    record->ptag_mask = ptag_mask;
    record->vlan = vlan;
    if (ingress_smac != nullptr) {
        std::memcpy(record->ingress_smac, ingress_smac, kMacSize);
    }
    record->srcport = srcport;
    record->dir = dir;
}

} // namespace

int switch_ctc_set_pon_onu_mirror(uint32_t unit, uint32_t volt_id, int32_t srcport, int32_t pon, int32_t onu,
                                  int32_t vlan, const uint8_t* ingress_smac, int32_t dstport, uint32_t dir,
                                  uint32_t type, uint32_t outer_vlan, const uint8_t* outer_dmac, uint32_t outer_sip,
                                  uint32_t outer_dip, uint32_t l4srcport, uint32_t l4dstport)
{
    REPORT(param, "pon %d onu %d\n\r", pon, onu);
    const auto index = static_cast<uint32_t>(pon_index(pon));
    int32_t ptag = kNoPtag;
    uint32_t ptag_mask = 0;
    if (onu >= 1) {
        ptag = static_cast<int32_t>((index << kPonShift) + (static_cast<uint32_t>(onu) & kOnuMask));
        ptag_mask = kOnuTagMask;
    } else if (pon >= 1) {
        ptag = static_cast<int32_t>(index << kPonShift);
        ptag_mask = kPonTagMask;
    }
    return switch_ctc_set_ptag_mirror(unit, volt_id, srcport, ptag, ptag_mask, vlan, ingress_smac, dstport, dir, type,
                                      outer_vlan, outer_dmac, outer_sip, outer_dip, l4srcport, l4dstport);
}

int switch_ctc_set_ptag_mirror(uint32_t unit, uint32_t volt_id, int32_t srcport, int32_t ptag, uint32_t ptag_mask,
                               int32_t vlan, const uint8_t* ingress_smac, int32_t dstport, uint32_t dir, uint32_t type,
                               uint32_t outer_vlan, const uint8_t* outer_dmac, uint32_t outer_sip, uint32_t outer_dip,
                               uint32_t l4srcport, uint32_t l4dstport)
{
    trace_set(unit, volt_id, srcport, ptag, ptag_mask, vlan, ingress_smac, dstport, type, outer_vlan);
    if (switch_log_port_is_remote(srcport) != 0) {
        return SWITCH_E_NONE;
    }
    TRY(check_ports(srcport, ptag, dstport));
    // Beyond the port checks: a vOLT past the table, a direction that no rule has, and a collector without its MAC.
    CHECK_RANGE(volt_id, 0, SWITCH_VOLT_EXTEND_VOLT_ID);
    CHECK_RANGE(dir, 0, kLastDir);
    if (type != kTypePlain) {
        CHECK_NOT_NULL(outer_dmac);
    }
    switch_ptag_mirror_entry record{};
    Source source;
    TRY(resolve(unit, volt_id, srcport, vlan, dstport, &record, &source));
    fill_record(type, volt_id, ptag, ptag_mask, vlan, ingress_smac, srcport, dir, &record);
    const bool pon_tag = switch_log_port_is_slot(srcport) != 0 && is_pon_tag(ptag);

    Rollback rollback;
    TRY(destination_nexthop(unit, type, record.dst_gport, outer_vlan, outer_dmac, outer_sip, outer_dip, l4srcport,
                            l4dstport, &record.dst_nexthop, &rollback));
    if (pon_tag) {
        classify_pon_tag_source(unit, volt_id, source.count, source.fid, &record);
        rollback.add([&] { release_pon_tag_source(unit, &record); });
    }
    SDK_TRY_AS("switch_ctc_alloc_int_loopback_lport(g_switch_gchip_id, &iloop_lport, &iloop_nexthop)",
               switch_ctc_alloc_int_iloop_lport(g_switch_gchip_id, &record.iloop_lport, &record.iloop_nexthop));
    rollback.add([&] { switch_ctc_free_int_iloop_lport(g_switch_gchip_id, record.iloop_lport, record.iloop_nexthop); });
    const Gport loop_gport = gport_of(g_switch_gchip_id, record.iloop_lport);

    SDK_TRY_AS("switch_add_ptag_mirror_acl(unit, volt_id, srcport, ptag, ptag_mask, vlan, ingress_smac, dir, "
               "iloop_gport, iloop_nexthop)",
               switch_add_ptag_mirror_acl(unit, volt_id, srcport, ptag, ptag_mask, vlan, ingress_smac, dir, loop_gport,
                                          record.iloop_nexthop));
    rollback.add([&, loop_gport] { // a copy: the gport dies before the rollback runs
        switch_del_ptag_mirror_acl(unit, volt_id, srcport, ptag, ptag_mask, vlan, ingress_smac, dir, loop_gport,
                                   record.iloop_nexthop);
    });
    if (pon_tag) {
        classify_loop_port(unit, loop_gport, &record);
        rollback.add([&] { free_uni_scl_entry(record.iloop_port_ingress_scl_id); });
    }

    if (g_switch_ptag_mirror_list.append(record) == nullptr) {
        return SWITCH_E_MEMORY;
    }
    rollback.commit();
    ctc_port_set_cross_connect(loop_gport, record.dst_nexthop);
    REPORT(param, "iloop gport 0x%x dst_nexthop %d scl %d\n\r", loop_gport, record.dst_nexthop,
           record.iloop_port_ingress_scl_id);
    return SWITCH_E_NONE;
}

int switch_ctc_delete_ptag_mirror(uint32_t unit, switch_ptag_mirror_entry* record)
{
    TRY(check_not_null("p_ptag_mirror", record));
    const Gport loop_gport = gport_of(g_switch_gchip_id, record->iloop_lport);
    if (record->exist == 1) {
        switch_del_ptag_mirror_acl(unit, record->volt_id, record->srcport, record->ptag, record->ptag_mask,
                                   record->vlan, record->ingress_smac, record->dir, loop_gport, record->iloop_nexthop);
    }
    if (record->type != kTypePlain && record->dst_nexthop != 0) {
        // The id goes back first, and neither result is looked at: the delete undoes what it can.
        switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_NHID, record->dst_nexthop);
        ctc_nh_remove_ip_tunnel(record->dst_nexthop);
        record->dst_nexthop = 0;
    }
    release_pon_tag_source(unit, record);
    if (record->iloop_lport != 0) {
        // A freed loop port must not keep forwarding into a nexthop whose id goes back to the pool.
        ctc_port_set_cross_connect(loop_gport, kNoCrossConnect);
        switch_ctc_free_int_iloop_lport(g_switch_gchip_id, record->iloop_lport, record->iloop_nexthop);
    }
    free_uni_scl_entry(record->iloop_port_ingress_scl_id);
    return SWITCH_E_NONE;
}

int switch_ctc_disable_ptag_mirror(uint32_t unit)
{
    for (switch_ptag_mirror_entry& record : g_switch_ptag_mirror_list) {
        switch_ctc_delete_ptag_mirror(unit, &record);
        g_switch_ptag_mirror_list.erase(&record);
    }
    return SWITCH_E_NONE;
}

int switch_add_ptag_mirror_acl(uint32_t unit, uint32_t volt_id, int32_t srcport, int32_t ptag, uint32_t ptag_mask,
                               int32_t vlan, const uint8_t* ingress_smac, uint32_t dir, uint32_t dst_gport,
                               uint32_t dst_nexthop)
{
    return add_rules(unit, {volt_id, srcport, ptag, ptag_mask, vlan, ingress_smac, dir, dst_gport, dst_nexthop});
}

int switch_del_ptag_mirror_acl(uint32_t unit, uint32_t volt_id, int32_t srcport, int32_t ptag, uint32_t ptag_mask,
                               int32_t vlan, const uint8_t* ingress_smac, uint32_t dir, uint32_t dst_gport,
                               uint32_t dst_nexthop)
{
    return delete_rules(unit, {volt_id, srcport, ptag, ptag_mask, vlan, ingress_smac, dir, dst_gport, dst_nexthop});
}

int switch_ctc_add_ptag_port_egress_scl(uint32_t unit, uint16_t gport, uint16_t svlan_add, uint32_t* entry_id)
{
    CHECK_UNIT(unit);
    return add_port_scl(gport, svlan_add, entry_id);
}

int switch_ctc_add_ptag_port_ingress_scl(uint32_t unit, uint16_t gport, uint32_t /*unused1*/, uint32_t /*unused2*/,
                                         uint16_t svlan_add, uint32_t* entry_id)
{
    CHECK_UNIT(unit);
    return add_port_scl(gport, svlan_add, entry_id);
}
