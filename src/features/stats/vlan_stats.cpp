/*
 * Counts traffic per VLAN, either where it enters from the slots and the uplinks, or on one
 * logical port in one direction. Enabling takes a statistics id and installs a counting rule with
 * it, reading finds that rule again and asks for the figures of its id, and disabling deletes the
 * rule. All three rebuild the rule through vlan_rule or port_vlan_rule, so a change to either
 * builder affects them together. Which VLANs are enabled is not recorded here; the installed rules
 * are the only state.
 */
#include "features/stats/vlan_stats.h"

#include "base/bytes.h"
#include "base/check.h"
#include "base/id_pools.h"
#include "base/report.h"
#include "base/types.h"
#include "core/classify/rule_install.h"
#include "core/model/numbering.h"
#include "core/model/volt_table.h"
#include "features/stats/counting_rules.h"

namespace {

// The port-VLAN functions take no unit from their callers and install and delete their rules on
// this one.
constexpr uint32_t kUnit = 0;

/// The counting rule of a VLAN on the ports of `binding`: for a VLAN's own counters, where its traffic enters, from
/// the slots (upstream) or the uplinks (downstream).
fp_rule vlan_rule(uint32_t vid, fp_binding binding)
{
    fp_rule rule;
    switch_ctc_init_fp_rule(&rule);
    rule.entry_list.flag = binding;
    rule.qulify.bitmap = FP_QUALIFY_VID;
    rule.qulify.vid = low16(vid);
    rule.action.flags = FP_ACTION_STAT;
    return rule;
}

int check_vlan_args(uint32_t unit, uint32_t vid, Site site = Site::here())
{
    TRY(check_range("unit", unit, 0, kLastUnit, site));
    // VLAN 0 is accepted here, unlike in the multicast counters, whose range starts at 1.
    return check_range("vid", vid, 0, kLastVlan, site);
}

int enable_vlan(uint32_t unit, fp_rule& up, fp_rule& down, Site site = Site::here())
{
    // Both ids are taken before either rule is installed, so running out of ids leaves the rule
    // engine untouched.
    TRY(take_stat_id(up, "switch_ctc_db_index_get(SWITCH_CTC_DB_IDX_STATSID, &stats_id1)", site));
    if (const int status = take_stat_id(down, "switch_ctc_db_index_get(SWITCH_CTC_DB_IDX_STATSID, &stats_id2)", site);
        status < 0) {
        // No rule has been created yet, so the first id still belongs to this function and would
        // be lost without the free.
        switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_STATSID, up.stat.stat_id);
        return status;
    }
    // From each creation on, the rule engine owns that rule's id; the other is still ours.
    if (const int status =
            fatal_if_failed(switch_ctc_create_fp_rule(unit, &up), "switch_ctc_create_fp_rule(unit, &fp_rule1)", site);
        status < 0) {
        // Only the downstream id is returned. The upstream one went to the rule engine with the
        // failed creation, and freeing it here as well would release it twice.
        switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_STATSID, down.stat.stat_id);
        return status;
    }
    TRY(fatal_if_failed(switch_ctc_create_fp_rule(unit, &down), "switch_ctc_create_fp_rule(unit, &fp_rule2)", site));
    return SWITCH_E_NONE;
}

/// Packets and bytes of an installed counting rule. -7 when it is not installed.
int read_rule(const fp_rule& rule, ctc_stats_basic_t* stats, const char* call, Site site = Site::here())
{
    // The rule passed in is only a key; the statistics id has to come from the installed rule, as
    // the rebuilt one was never given any.
    const fp_rule* found = find_counting_rule(rule, site);
    if (found == nullptr) {
        return SWITCH_E_NOT_FOUND;
    }
    return read_stat_id(found->stat.stat_id, stats, call, site);
}

// The port-VLAN twins: the receive rule matches the in-port at ingress, the transmit rule the out-port at egress.
enum class Direction { rx, tx };

fp_rule port_vlan_rule(Direction direction, uint32_t log_port, uint32_t vid)
{
    // Takes the VLAN match and the counting action from the plain VLAN rule and changes only the
    // binding and the port fields.
    fp_rule rule = vlan_rule(vid, PORT_ONE);
    if (direction == Direction::rx) {
        rule.qulify.in_port = log_port;
    } else {
        // Transmit alone sets the stage; receive keeps the one that switch_ctc_init_fp_rule left.
        rule.stage = FP_STAGE_EGRESS;
        rule.qulify.out_port = log_port;
    }
    return rule;
}

int check_counted_port(uint32_t log_port, Site site = Site::here())
{
    // Both limits are themselves valid ports. They are asked for at each call and not kept as
    // constants in this file.
    if (log_port < static_cast<uint32_t>(first_slot_log_port()) ||
        log_port > static_cast<uint32_t>(switch_last_own_log_port())) {
        REPORT_AT(site, Report::error, "error! logical port id(%d) is invalid.\r\n", static_cast<int>(log_port));
        return SWITCH_E_PORT;
    }
    return SWITCH_E_NONE;
}

int enable_port_vlan(Direction direction, uint32_t log_port, uint32_t vid, Site site = Site::here())
{
    TRY(check_counted_port(log_port, site));
    fp_rule fp_rule = port_vlan_rule(direction, log_port, vid);
    TRY(take_stat_id(fp_rule, "switch_ctc_db_index_get(SWITCH_CTC_DB_IDX_STATSID, &stats_id)", site));
    // A failure needs no free here: as in enable_vlan, the id belongs to the rule engine from the
    // creation on.
    TRY(fatal_if_failed(switch_ctc_create_fp_rule(kUnit, &fp_rule), "switch_ctc_create_fp_rule(unit, &fp_rule)", site));
    return SWITCH_E_NONE;
}

int disable_port_vlan(Direction direction, uint32_t log_port, uint32_t vid, Site site = Site::here())
{
    TRY(check_counted_port(log_port, site));
    // Direction, port and VLAN are enough to rebuild the rule, so the caller need not keep
    // anything from the enabling. They must be the same three values, though.
    const fp_rule fp_rule = port_vlan_rule(direction, log_port, vid);
    TRY(fatal_if_failed(switch_ctc_delete_fp_rule(kUnit, &fp_rule), "switch_ctc_delete_fp_rule(unit, &fp_rule)", site));
    return SWITCH_E_NONE;
}

int get_port_vlan(Direction direction, uint32_t log_port, uint32_t vid, switch_stat_counter_t* stat,
                  Site site = Site::here())
{
    TRY(check_counted_port(log_port, site));
    TRY(check_not_null("stat", stat, site));
    ctc_stats_basic_t stats{};
    // The caller's counter is written only after this succeeds, so a port and VLAN that are not
    // counted leave it unchanged.
    TRY(read_rule(port_vlan_rule(direction, log_port, vid), &stats,
                  "ctc_stats_get_stats(fp_rule_find->stat.stat_id, p_stats)", site));
    stat->bytes = stats.byte_count;
    stat->packets = stats.packet_count;
    return SWITCH_E_NONE;
}

} // namespace

int switch_set_vlan_statis(uint32_t unit, uint32_t vid, uint32_t enable)
{
    TRY(check_vlan_args(unit, vid));
    fp_rule fp_rule1 = vlan_rule(vid, PORT_SLOT);
    fp_rule fp_rule2 = vlan_rule(vid, PORT_UPLINK);
    // Any value but 0 enables.
    if (enable != 0) {
        return enable_vlan(unit, fp_rule1, fp_rule2);
    }
    // Both removals are tried and neither result is tested, so one missing rule does not keep the
    // other installed, and disabling a VLAN that is not counted gives 0.
    switch_ctc_delete_fp_rule(unit, &fp_rule1);
    switch_ctc_delete_fp_rule(unit, &fp_rule2);
    return SWITCH_E_NONE;
}

int switch_get_vlan_statis(uint32_t unit, uint32_t vid, uint64_t* upPkts, uint64_t* upBytes, uint64_t* downPkts,
                           uint64_t* downBytes)
{
    TRY(check_vlan_args(unit, vid));
    // All four pointers are tested before the first read, so a null one cannot leave the results
    // half written.
    CHECK_NOT_NULL(upPkts);
    CHECK_NOT_NULL(upBytes);
    CHECK_NOT_NULL(downPkts);
    CHECK_NOT_NULL(downBytes);
    constexpr const char* kRead = "ctc_stats_get_stats(fp_find->stat.stat_id, p_stats)";
    ctc_stats_basic_t stats{};
    TRY(read_rule(vlan_rule(vid, PORT_SLOT), &stats, kRead));
    *upPkts = stats.packet_count;
    *upBytes = stats.byte_count;
    // The upstream results are already stored at this point; when the downstream rule is not
    // found, they stay set while the downstream ones keep their old values.
    TRY(read_rule(vlan_rule(vid, PORT_UPLINK), &stats, kRead));
    *downPkts = stats.packet_count;
    *downBytes = stats.byte_count;
    return SWITCH_E_NONE;
}

// This and the five calls after it only fix the direction; the port check, the rule and the error
// codes come from the shared helpers.
int switch_rx_stat_on_port_vlan_enable(uint32_t log_port, uint32_t vid)
{
    return enable_port_vlan(Direction::rx, log_port, vid);
}

int switch_rx_stat_on_port_vlan_disable(uint32_t log_port, uint32_t vid)
{
    return disable_port_vlan(Direction::rx, log_port, vid);
}

int switch_rx_stat_on_port_vlan_get(uint32_t log_port, uint32_t vid, switch_stat_counter_t* stat)
{
    return get_port_vlan(Direction::rx, log_port, vid, stat);
}

int switch_tx_stat_on_port_vlan_enable(uint32_t log_port, uint32_t vid)
{
    return enable_port_vlan(Direction::tx, log_port, vid);
}

int switch_tx_stat_on_port_vlan_disable(uint32_t log_port, uint32_t vid)
{
    return disable_port_vlan(Direction::tx, log_port, vid);
}

int switch_tx_stat_on_port_vlan_get(uint32_t log_port, uint32_t vid, switch_stat_counter_t* stat)
{
    return get_port_vlan(Direction::tx, log_port, vid, stat);
}

// Goes straight to the id without looking for a rule, so it also suits an id bound in another way,
// such as one bound to a FID. The caller has to know the id.
int switch_ctc_get_stat_by_stat_id(uint32_t stat_id, switch_stat_counter_t* stat)
{
    CHECK_NOT_NULL(stat);
    ctc_stats_basic_t stats{};
    TRY(read_stat_id(stat_id, &stats, "ctc_stats_get_stats(stat_id, p_stats)"));
    stat->bytes = stats.byte_count;
    stat->packets = stats.packet_count;
    return SWITCH_E_NONE;
}
