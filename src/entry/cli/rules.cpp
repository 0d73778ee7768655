// Commands that build a classification rule word by word and install it, or remove the equal rule.
#include "base/bytes.h"
#include "base/ethertype.h"
#include "base/gport.h"
#include "base/id_pools.h"
#include "base/report.h"
#include "core/classify/rule_install.h"
#include "core/classify/rule_list.h"
#include "core/model/port_class.h"
#include "core/model/port_conversion.h"
#include "core/model/port_translation.h"
#include "core/model/volt_table.h"
#include "entry/cli/command.h"
#include "entry/cli/options.h"

#include <oltswitch/commands.h>
#include <oltswitch/status.h>

#include <arpa/inet.h>

namespace {

/// What an option gives when it has told the operator why the command ends: the handler then returns 0.
constexpr int kRefused = 1;

/// The vOLT comes first; the keywords with their values follow.
constexpr int kVoltWord = 0;
constexpr int kFirstKeyword = 1;

/// The rule under construction, and what its words have said so far.
struct RuleWords {
    fp_rule rule;
    uint32_t volt_id = 0;
    uint32_t action = 0; ///< the bit of the last action word, whose parameter "param" gives
    bool removing = false;
    Terminal* vty = nullptr;
};

/// Traces a word in the texts of the twin that runs: `added` for the addition, `removed` for the removal.
#define TRACE_RULE(target, added, removed, ...)                                                                        \
    ((target).removing ? TRACE(fp, removed, __VA_ARGS__) : TRACE(fp, added, __VA_ARGS__))

/// Marks the qualifier that a word has filled in.
int qualified(RuleWords& target, uint32_t bit)
{
    target.rule.qulify.bitmap |= bit;
    return cli::kGoOn;
}

/// A MAC word into `mac`, with `bit` in the qualifiers.
int read_mac(RuleWords& target, const cli::Words& words, int at, uint8_t* mac, uint32_t bit, const char* label)
{
    const std::optional<Mac> address = words.mac(at);
    if (!address) {
        cli::refuse_mac_loudly(target.vty);
        return kRefused;
    }
    std::copy(address->begin(), address->end(), mac);
    target.rule.qulify.bitmap |= bit;
    trace_mac(Report::fp, label, mac, "\r\n");
    return cli::kGoOn;
}

/// An IPv4 word into `ip`, in host byte order.
int read_ip(RuleWords& target, const cli::Words& words, int at, uint32_t& ip, uint32_t bit)
{
    const std::optional<uint32_t> address = words.ipv4(at);
    if (!address) {
        cli::refuse_address(target.vty);
        return kRefused;
    }
    ip = ntohl(*address);
    target.rule.qulify.bitmap |= bit;
    return cli::kGoOn;
}

int log_port(RuleWords& target, const cli::Words& words, int at)
{
    target.rule.qulify.in_port = words.number(at);
    target.rule.qulify.bitmap |= FP_QUALIFY_INPORT;
    target.rule.entry_list.flag = PORT_ONE;
    TRACE_RULE(target, "1 in_port=%d\r\n", "in_port = %d\r\n", static_cast<int>(target.rule.qulify.in_port));
    return cli::kGoOn;
}

int port_group(RuleWords& target, const cli::Words& words, int at)
{
    constexpr cli::Choice<uint32_t> kGroups[] = {
        {"uplink", PORT_UPLINK}, {"slot", PORT_SLOT}, {"all", PORT_GLOBAL}, {"random", PORT_RANDOM}};
    if (const auto group = words.choice(at, kGroups)) {
        target.rule.entry_list.flag = *group;
    }
    TRACE(fp, "fp_rule.entry_list.flag = %d\r\n", static_cast<int>(target.rule.entry_list.flag));
    return cli::kGoOn;
}

int dstmac(RuleWords& target, const cli::Words& words, int at)
{
    return read_mac(target, words, at, target.rule.qulify.dstmac, FP_QUALIFY_DSTMAC, "qualify:dstmac=");
}

int srcmac(RuleWords& target, const cli::Words& words, int at)
{
    return read_mac(target, words, at, target.rule.qulify.srcmac, FP_QUALIFY_SRCMAC, "qualify:srcmac=");
}

int svlan(RuleWords& target, const cli::Words& words, int at)
{
    target.rule.qulify.vid = low16(words.number(at));
    TRACE_RULE(target, "qualify:svid = %d \r\n", "svid = %d \r\n", target.rule.qulify.vid);
    return qualified(target, FP_QUALIFY_VID);
}

int pri(RuleWords& target, const cli::Words& words, int at)
{
    target.rule.qulify.vlan_pri = low8(words.number(at));
    TRACE_RULE(target, "qualify:pri = %d \r\n", "pri = %d \r\n", target.rule.qulify.vlan_pri);
    return qualified(target, FP_QUALIFY_VLAN_PRI);
}

int cvlan(RuleWords& target, const cli::Words& words, int at)
{
    target.rule.qulify.ivid = low16(words.number(at));
    TRACE_RULE(target, "qualify:cvid = %d \r\n", "cvid = %d \r\n", target.rule.qulify.ivid);
    return qualified(target, FP_QUALIFY_IVID);
}

int tos(RuleWords& target, const cli::Words& words, int at)
{
    target.rule.qulify.dscp = low8(words.number(at));
    TRACE_RULE(target, "qualify:tos = %d \r\n", "tos = %d \r\n", target.rule.qulify.dscp);
    return qualified(target, FP_QUALIFY_DSCP);
}

int ethtype(RuleWords& target, const cli::Words& words, int at)
{
    target.rule.qulify.ethertype = low16(words.number(at));
    target.rule.qulify.bitmap |=
        target.rule.qulify.ethertype == kEthertypeIpv6 ? FP_QUALIFY_IPV6 : uint32_t{FP_QUALIFY_ETHERTYPE};
    TRACE_RULE(target, "qualify:ethertype = 0x%04x \r\n", "ethertype = 0x%04x \r\n", target.rule.qulify.ethertype);
    return cli::kGoOn;
}

int ipprotype(RuleWords& target, const cli::Words& words, int at)
{
    target.rule.qulify.protocol = low8(words.number(at));
    TRACE_RULE(target, "qualify:protocol = %d \r\n", "protocol = %d \r\n", target.rule.qulify.protocol);
    return qualified(target, FP_QUALIFY_PROTOCOL);
}

int sip(RuleWords& target, const cli::Words& words, int at)
{
    if (const int status = read_ip(target, words, at, target.rule.qulify.srcip, FP_QUALIFY_SRCIP);
        status != cli::kGoOn) {
        return status;
    }
    TRACE_RULE(target, "qualify:srcip=0x%08x\r\n", "qualify:srcip=0x%08x", target.rule.qulify.srcip);
    return cli::kGoOn;
}

int dip(RuleWords& target, const cli::Words& words, int at)
{
    if (const int status = read_ip(target, words, at, target.rule.qulify.dstip, FP_QUALIFY_DSTIP);
        status != cli::kGoOn) {
        return status;
    }
    TRACE_RULE(target, "qualify:dstip=0x%08x\r\n", "qualify:dstip=0x%08x", target.rule.qulify.dstip);
    return cli::kGoOn;
}

int l4srcport(RuleWords& target, const cli::Words& words, int at)
{
    target.rule.qulify.l4srcport = low16(words.number(at));
    TRACE_RULE(target, "qualify:l4srcport = %d \r\n", "l4srcport = %d \r\n", target.rule.qulify.l4srcport);
    return qualified(target, FP_QUALIFY_L4SRCPORT);
}

int l4dstport(RuleWords& target, const cli::Words& words, int at)
{
    target.rule.qulify.l4dstport = low16(words.number(at));
    TRACE_RULE(target, "qualify:l4dstport = %d \r\n", "l4dstport = %d \r\n", target.rule.qulify.l4dstport);
    return qualified(target, FP_QUALIFY_L4DSTPORT);
}

int label0(RuleWords& target, const cli::Words& words, int at)
{
    target.rule.qulify.label0 = words.number(at);
    target.rule.mask.label0 = words.number(at + 1);
    target.rule.qulify.bitmap |= FP_QUALIFY_LABEL0;
    TRACE(fp, "qualify:lable0_value = 0x%08x, label0_mask=0x%08x\r\n", target.rule.qulify.label0,
          target.rule.mask.label0);
    return cli::kGoOn;
}

int label1(RuleWords& target, const cli::Words& words, int at)
{
    target.rule.qulify.label1 = words.number(at);
    target.rule.mask.label1 = words.number(at + 1);
    target.rule.qulify.bitmap |= FP_QUALIFY_LABEL1;
    TRACE(fp, "qualify:lable1_value = 0x%08x, label1_mask=0x%08x\r\n", target.rule.qulify.label1,
          target.rule.mask.label1);
    return cli::kGoOn;
}

int action(RuleWords& target, const cli::Words& words, int at)
{
    constexpr cli::Choice<uint32_t> kActions[] = {
        {"drop", FP_ACTION_DROP},
        {"copytocpu", FP_ACTION_COPYTOCPU},
        {"redirect", FP_ACTION_REDIRECT},
        {"meter", FP_ACTION_METER},
        {"prinew", FP_ACTION_PRINEW},
        {"dscpnew", FP_ACTION_DSCPNEW},
        {"outvlannew", FP_ACTION_OVLANNEW},
        {"outvlanadd", FP_ACTION_OVLANADD},
        {"stat", FP_ACTION_STAT},
        {"mirror", FP_ACTION_MIRROR},
        {"remote-mirror", FP_ACTION_REMOTE_MIRROR},
        {"redirectcpu", FP_ACTION_REDIRECT_TO_CPU},
    };
    const std::optional<uint32_t> bit = words.choice(at, kActions);
    if (!bit) {
        return cli::kGoOn;
    }
    target.rule.action.flags |= *bit;
    target.action = *bit;
    if (*bit == FP_ACTION_MIRROR) {
        TRACE(fp, "action: mirror\n\r");
    } else if (*bit == FP_ACTION_REMOTE_MIRROR) {
        TRACE(fp, "action: remote-mirror\n\r");
    } else if (*bit == FP_ACTION_REDIRECT_TO_CPU) {
        TRACE(fp, "action: redirectcpu\n\r");
    } else {
        TRACE(fp, "action_flag = %d\n\r", static_cast<int>(target.rule.action.flags));
    }
    return cli::kGoOn;
}

/// The gport that a mirror or redirect to logical port `port` leaves by: a slot port's internal port of the
/// rule's vOLT. The port model's code otherwise; the internal-port lookup is what judges the vOLT.
int destination_of(const RuleWords& target, uint32_t port, Gport* destination)
{
    uint32_t gports[kMaxPortGports] = {};
    uint32_t count = 0;
    TRY(switch_port_logical_to_physical(static_cast<int32_t>(port), gports, &count));
    *destination = gports[0];
    if (switch_log_port_is_slot(static_cast<LogPort>(port)) != 1) {
        return SWITCH_E_NONE;
    }
    uint32_t lport = 0;
    TRY(switch_volt_port_physical_to_internal(target.volt_id, gports[0], &lport));
    *destination = gport_of(g_switch_gchip_id, lport);
    return SWITCH_E_NONE;
}

int param(RuleWords& target, const cli::Words& words, int at)
{
    const uint32_t value = words.number(at);
    fp_action_block& actions = target.rule.action;
    switch (target.action) {
    case FP_ACTION_METER:
        actions.flow_meter_commit = value;
        actions.flow_meter_burst = value;
        TRACE(fp, "flow_meter_commit = %d \r\n", static_cast<int>(value));
        break;
    case FP_ACTION_PRINEW:
        actions.vlan_pri = value;
        TRACE(fp, "vlan_pri = %d \r\n", static_cast<int>(value));
        break;
    case FP_ACTION_DSCPNEW:
        actions.new_dscp = value;
        TRACE(fp, "vlan_pri = %d \r\n", static_cast<int>(value));
        break;
    case FP_ACTION_OVLANNEW:
    case FP_ACTION_OVLANADD:
        actions.new_ovid = low16(value);
        TRACE(fp, "new_ovid = %d \r\n", actions.new_ovid);
        break;
    case FP_ACTION_STAT:
        target.rule.stat.stat_id = value;
        TRACE(fp, "stat_id = %d \r\n", static_cast<int>(value));
        break;
    case FP_ACTION_MIRROR:
        TRY(destination_of(target, value, &actions.mirror_port));
        TRACE(fp, "mirror_port = 0x%04x \r\n", actions.mirror_port);
        break;
    case FP_ACTION_REDIRECT:
        TRY(destination_of(target, value, &actions.redirect_port));
        TRACE(fp, "redirect_port = 0x%04x \r\n", actions.redirect_port);
        break;
    default:
        break;
    }
    return cli::kGoOn;
}

constexpr cli::Option<RuleWords> kRuleWords[] = {
    {"log-port", 1, log_port},
    {"port-group", 1, port_group},
    {"dstmac", 1, dstmac},
    {"srcmac", 1, srcmac},
    {"svlan", 1, svlan},
    {"pri", 1, pri},
    {"cvlan", 1, cvlan},
    {"tos", 1, tos},
    {"ethtype", 1, ethtype},
    {"ipprotype", 1, ipprotype},
    {"sip", 1, sip},
    {"dip", 1, dip},
    {"l4srcport", 1, l4srcport},
    {"l4dstport", 1, l4dstport},
    {"mpls-label0", 2, label0},
    {"mpls-label1", 2, label1},
    {"action", 1, action},
    {"param", 1, param},
};

/// Builds the rule that the words describe, the same for both twins. kRefused after a word that it could not
/// read, or the port model's code for a destination that it could not find.
int build(RuleWords& target, const cli::Words& words)
{
    switch_ctc_init_fp_rule(&target.rule);
    target.rule.stage = FP_STAGE_INGRESS;
    target.volt_id = words.number(kVoltWord);
    return cli::walk(words, kFirstKeyword, kRuleWords, target, cli::Unknown::skip_pair);
}

/// Takes the statistics id that the rule names, which the rule engine gives back when the rule ends. None is
/// taken when an equal installed rule holds that id already.
int take_stat_id(const fp_rule& rule)
{
    if (!has_action(rule, FP_ACTION_STAT)) {
        return SWITCH_E_NONE;
    }
    fp_rule* installed = nullptr;
    if (switch_find_fp_rule(cli::kUnit, &rule, &installed) == kFpRuleFound &&
        installed->stat.stat_id == rule.stat.stat_id) {
        return SWITCH_E_NONE;
    }
    return switch_ctc_db_index_occupy(SWITCH_CTC_DB_IDX_STATSID, rule.stat.stat_id);
}

int install(Terminal* vty, fp_rule& rule)
{
    int status = take_stat_id(rule);
    if (status == SWITCH_E_NONE) {
        status = switch_ctc_create_fp_rule(cli::kUnit, &rule);
    }
    if (status != SWITCH_E_NONE) {
        print_to(vty, "Error! switch_ctc_create_fp_rule() rv=%d\r\n", status);
        return SWITCH_E_INTERNAL;
    }
    print_to(vty, "OK! entry=%d\r\n", static_cast<int>(rule.entry));
    return cli::end_line(vty);
}

int remove(Terminal* vty, const fp_rule& rule)
{
    if (const int status = switch_ctc_delete_fp_rule(cli::kUnit, &rule); status != SWITCH_E_NONE) {
        print_to(vty, "Error! switch_ctc_delete_fp_rule() rv=%d\r\n", status);
        return SWITCH_E_INTERNAL;
    }
    print_to(vty, "OK!\r\n");
    return cli::end_line(vty);
}

/// Both twins: builds the rule under the driver lock, then installs or removes it.
int apply(Terminal* vty, const cli::Words& words, bool removing)
{
    print_to(vty, "\r\n");
    return cli::locked([&] {
        RuleWords target{.removing = removing, .vty = vty};
        if (const int status = build(target, words); status != cli::kGoOn) {
            return status == kRefused ? cli::kDone : status;
        }
        return removing ? remove(vty, target.rule) : install(vty, target.rule);
    });
}

} // namespace

// The words and the help that the two twins share after their first two words.
#define QOS_RULE_WORDS                                                                                                   \
    "volt-id <id> {[log-port] <id>}*1 {[port-group] [uplink|slot|all|random]}*1     {[srcmac] "                          \
    "<mac>}*1 {[dstmac] <mac>}*1     {[svlan] [<1-4095>]}*1 {[pri] [<0-7>]}*1     {[cvlan] "                             \
    "[<1-4095>]}*1 {[tos] [<0-7>]}*1    {[ethtype] [<ethtype>]}*1 {[ipprotype] [<1-255>]}*1     "                        \
    "{[sip] [<A.B.C.D>]}*1 {[dip] [<A.B.C.D>]}*1     {[l4srcport] [<0-65535>]}*1 {[l4dstport] "                          \
    "[<0-65535>]}*1     {[mpls-label0] <val0> <mask0>}*1     {[mpls-label1] <val1> <mask1>}*1     "                      \
    "{[action]     "                                                                                                     \
    "[drop|copytocpu|redirect|meter|prinew|dscpnew|outvlannew|outvlanadd|stat|mirror|remote-mirror|redirectcpu]}*1     " \
    "{[param] [<val>]}*1"
#define QOS_RULE_HELP                                                                                                  \
    "volt id\r\n<id>\r\nlogical port.\n\r<1-37>\n\rport group.\n\ruplink\r\nslot\r\nall\n\rrandom\r\n"                 \
    "set source mac address.\n\r<mac>, Eg: 02c4d1ff8321.\n\rset destination mac address.\n\r"                          \
    "<mac>, Eg: 02c4d1ff8321.\n\rset outer vlan id.\n\r<1-4095>\n\rset outer cos.\n\r<0-7>\n\r"                        \
    "set inner vlan id\r\n<1-4095>\r\nset tos\r\n<tos>\r\nset ethernet type.\n\r"                                      \
    "choose ethernet type from <0-65534>, Eg:0x806.\n\rset protocol type.\n\r"                                         \
    "choose protocol type from <1-255>.\n\rset source ip.\n\rsource ip address, Eg:10.20.30.8.\n\r"                    \
    "set destination ip address.\n\rdestination ip address, Eg:10.20.30.1.\n\rset source L4 port.\n\r"                 \
    "choose source L4 port from <0-65535>.\n\rset destination L4 port.\n\r"                                            \
    "choose destination L4 port from <0-65535>.\n\rset mpls label0.\r\n"                                               \
    "please input mpls label0 value.\r\nplease input mpls label0 mask.\r\nset mpls label1.\r\n"                        \
    "please input mpls label1 value.\r\nplease input mpls label1 mask.\r\nset action.\n\r[drop]\n\r"                   \
    "[copytocpu]\n\r[redirect]\n\r[meter]\n\r[prinew]\n\r[dscpnew]\n\r[outvlannew]\n\r"                                \
    "[outvlanadd]\n\r[stat]\n\r[mirror]\n\r[remote-mirror]\n\r[redirectcpu]\n\raction parameter.\n\r"                  \
    "<val>\r\n"

COMMAND(cl_add_qos_cmd, cl_add_qos_func, "set qos " QOS_RULE_WORDS, "set config\r\nset qos config.\n\r" QOS_RULE_HELP)
{
    return apply(vty, words, false);
}

COMMAND(cl_del_qos_cmd, cl_del_qos_func, "no qos " QOS_RULE_WORDS,
        "delete config\r\ndelete qos config.\n\r" QOS_RULE_HELP)
{
    return apply(vty, words, true);
}
