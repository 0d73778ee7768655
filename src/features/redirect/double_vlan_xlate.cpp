#include "features/redirect/double_vlan_xlate.h"

#include "base/check.h"
#include "base/report.h"
#include "core/classify/rule.h"
#include "core/classify/rule_install.h"
#include "core/model/port_class.h"
#include "core/model/volt_table.h"

#include <oltswitch/status.h>

namespace {

constexpr int32_t kInstall = 1;

/// The VLANs of one service: the tags it arrives with and the tags it leaves with.
struct Tags {
    int32_t svlan;
    int32_t cvlan;
};

/// The rule that retags the frames of `in_port` carrying `from` with `to`.
fp_rule retag_rule(VoltId volt_id, LogPort in_port, Tags from, Tags to)
{
    fp_rule rule;
    switch_ctc_init_fp_rule(&rule);
    rule.volt_id = static_cast<uint32_t>(volt_id);
    rule.qulify.bitmap = FP_QUALIFY_VID | FP_QUALIFY_IVID;
    rule.qulify.vid = static_cast<VlanId>(from.svlan);
    rule.qulify.ivid = static_cast<VlanId>(from.cvlan);
    rule.action.flags = FP_ACTION_OVLANNEW | FP_ACTION_IVLANNEW;
    rule.action.new_ovid = static_cast<VlanId>(to.svlan);
    rule.action.new_ivid = static_cast<VlanId>(to.cvlan);
    rule.entry_list.flag = PORT_ONE;
    rule.qulify.in_port = static_cast<uint32_t>(in_port);
    return rule;
}

/// Installs the rule, or removes the one equal to it, whose absence is no failure.
int apply(fp_rule rule, int32_t en, Site site = Site::here())
{
    if (en != kInstall) {
        switch_ctc_delete_fp_rule(0, &rule);
        return SWITCH_E_NONE;
    }
    TRY(fatal_if_failed(switch_ctc_create_fp_rule(0, &rule), "switch_ctc_create_fp_rule(0, &fp_rule)", site));
    return SWITCH_E_NONE;
}

} // namespace

int switch_2vlan_xlate_acl_test(VoltId volt_id, LogPort uni_port, LogPort nni_port, int32_t uni_svlan,
                                int32_t uni_cvlan, int32_t nni_svlan, int32_t nni_cvlan, int32_t en)
{
    TRACE(param, "volt %d uni port %d svlan %d cvlan %d, nni port %d svlan %d cvlan %d\n\r", volt_id, uni_port,
          uni_svlan, uni_cvlan, nni_port, nni_svlan, nni_cvlan);
    CHECK_RANGE(volt_id, 0, kLastHostVolt);
    const bool nni_remote = switch_log_port_is_remote_uplink(nni_port) == 1;
    if (switch_log_port_is_slot(uni_port) != 1 || (switch_log_port_is_uplink(nni_port) != 1 && !nni_remote)) {
        return SWITCH_E_PARAM;
    }
    // An NNI S-VLAN beyond the vOLT table has no FID there.
    Fid fid = 0;
    TRY(switch_volt_tab_fid_get(static_cast<uint32_t>(volt_id), static_cast<uint32_t>(nni_svlan), &fid));
    // The other tags come from free command words and go into the rules as VLAN ids, cut to 16 bits: one beyond
    // 4095 would match or write no VLAN, or another VLAN than the one asked for.
    CHECK_RANGE(uni_svlan, 0, kLastVlan);
    CHECK_RANGE(uni_cvlan, 0, kLastVlan);
    CHECK_RANGE(nni_cvlan, 0, kLastVlan);

    const Tags uni{uni_svlan, uni_cvlan};
    const Tags nni{nni_svlan, nni_cvlan};
    fp_rule upstream = retag_rule(volt_id, uni_port, uni, nni);
    upstream.action.flags |= FP_ACTION_FID;
    upstream.action.fid = fid;
    TRY(apply(upstream, en));
    if (nni_remote) {
        return SWITCH_E_NONE;
    }
    return apply(retag_rule(volt_id, nni_port, nni, uni), en);
}
