// Commands that add, remove and update BFD local and remote MEPs. They print no result: the entries report a
// failure on the console.
#include "entry/cli/mpls_words.h"

#include <oltswitch/commands.h>
#include <oltswitch/oam.h>

namespace {

constexpr uint32_t kIpBfd = 3;
constexpr uint32_t kMplsBfd = 4;

/// The MEP type word: IP BFD for `ip_word`, MPLS BFD for any other.
uint32_t mep_type_of(const cli::Words& words, std::string_view ip_word)
{
    return words.is(0, ip_word) ? kIpBfd : kMplsBfd;
}

/// An MPLS BFD session's subtype word: "lsp" 0, "vccv" 1, "vccv-ipv4" 2, any other VCCV over IPv6.
uint32_t subtype_of(const cli::Words& words, int index)
{
    constexpr cli::Choice<uint32_t> kSubtypes[] = {{"lsp", 0}, {"vccv", 1}, {"vccv-ipv4", 2}};
    constexpr uint32_t kVccvIpv6 = 3;
    return words.choice(index, kSubtypes).value_or(kVccvIpv6);
}

/// The session's source and destination addresses, of the family that word `family` names.
int set_session_addresses(switch_bfd_mep_t& mep, const cli::Words& words, int family)
{
    uint8_t type = 0;
    TRY(cli::set_address(words, family, family + 1, type, mep.ipsa));
    TRY(cli::set_address(words, family, family + 2, type, mep.ipda));
    mep.ip_type = type;
    return cli::kGoOn;
}

/// An update keyword: the SDK's update type and how many values follow it.
struct UpdateKind {
    uint32_t type;
    int values;
};

constexpr cli::Choice<UpdateKind> kLocalUpdates[] = {
    {"mep-en", {1, 1}}, {"cc", {2, 1}},   {"tx-timer", {13, 2}}, {"state", {16, 1}},
    {"diag", {15, 1}},  {"ttl", {21, 1}}, {"my-discr", {17, 1}},
};

constexpr cli::Choice<UpdateKind> kRemoteUpdates[] = {
    {"mep-en", {1, 1}}, {"learn-en", {8, 1}}, {"rx-timer", {3, 2}},
    {"state", {6, 1}},  {"diag", {5, 1}},     {"your-discr", {7, 1}},
};

/// The update of words 1 to 4: the discriminator, the one keyword applied and its values. A second group is
/// ignored. Nothing for a keyword that is none of `kinds`, or none at all.
template <size_t Count>
std::optional<switch_bfd_update_t> update_words(const cli::Words& words, const cli::Choice<UpdateKind> (&kinds)[Count],
                                                uint32_t switch_bfd_update_t::* type_field)
{
    enum UpdateWord : int { kType, kDiscriminator, kKeyword, kFirstValue, kSecondValue };
    const std::optional<UpdateKind> kind = words.choice(kKeyword, kinds);
    if (!kind) {
        return std::nullopt;
    }
    switch_bfd_update_t update{};
    update.mep_type = mep_type_of(words, "ip-bfd");
    update.my_disc = words.number(kDiscriminator);
    update.*type_field = kind->type;
    update.update_value1 = words.number(kFirstValue);
    if (kind->values > 1) {
        update.update_value2 = words.number(kSecondValue);
    }
    return update;
}

template <size_t Count>
int update_mep(Terminal* vty, const cli::Words& words, const cli::Choice<UpdateKind> (&kinds)[Count],
               uint32_t switch_bfd_update_t::* type_field, int (*entry)(int, switch_bfd_update_t*))
{
    std::optional<switch_bfd_update_t> update = update_words(words, kinds, type_field);
    if (!update) {
        return cli::refuse_words(vty, cli::kUnknownWord);
    }
    entry(cli::kUnit, &*update);
    return cli::end_line(vty);
}

} // namespace

COMMAND(cl_ip_bfd_lmep_add_cmd, cl_ip_bfd_lmep_add_func,
        "bfd local-mep add ip-bfd my-discr <MY_DISCR> [single-hop | multi-hop] desired-tx-interval "
        "<DESIRED_TX_INTERVAL>     state <STATE> diag <DIAG> detect-mult <DETECT_MULT> ttl <TTL> "
        "src-udp-port <SRC_PORT> [ipv4 | ipv6]     <ipsastr> <ipdastr> nhid <nexthop-id> mep-idx <mep_index>",
        "bfd command.\n\rbfd local-mep command.\n\radd bfd local-mep command.\n\rIP BFD.\r\n"
        "My Discriminator.\n\rMy Discriminator value, <0-4294967295>.\n\rsingle hop IP BFD.\r\n"
        "mutlti hop IP BFD.\r\nBFD desired min tx interval.\r\nuint: ms.\r\nBFD local state.\r\n"
        "Admin down :0 ; Down: 1; Init : 2; Up :3.\r\nBFD local diag.\r\n<0-31>.\r\n"
        "BFD local detect mult.\r\n<1-15>.\r\nIP TTL.\r\nTTL, <0-255>.\r\nUDP source port.\r\n"
        "<49152-65535>.\r\nip type is ipv4.\n\rip type is ipv6.\n\r"
        "please input ipv4 source address value <A.B.C.D> oripv6 address value<X:X:X::X>. \n\r"
        "please input ipv4 dest address value <A.B.C.D> oripv6 address value<X:X:X::X>. \n\rnhid.\n\r"
        "please input nexthop index.\n\rmep index.\n\rplease input  mep index (>1).\n\r")
{
    enum IpLmepWord : int {
        kDiscriminator,
        kHops,
        kTxInterval,
        kState,
        kDiag,
        kMultiplier,
        kTtl,
        kSourcePort,
        kFamily,
        kNexthop = kFamily + 3,
        kMepIndex,
    };
    switch_bfd_mep_t mep{};
    mep.mep_type = kIpBfd;
    if (const int status = set_session_addresses(mep, words, kFamily); status != cli::kGoOn) {
        return cli::refuse_words(vty, status);
    }
    mep.my_disc = words.number(kDiscriminator);
    mep.detection_type = words.is(kHops, "multi-hop") ? 1 : 0;
    mep.dmti = words.number(kTxInterval);
    mep.local_state = low8(words.number(kState));
    mep.local_diag = low8(words.number(kDiag));
    mep.local_dm = low8(words.number(kMultiplier));
    mep.ttl = low8(words.number(kTtl));
    mep.bfd_src_port = low16(words.number(kSourcePort));
    mep.nhid = words.number(kNexthop);
    mep.mep_index = words.number(kMepIndex);
    hw_driver_bfd_lmep_add(cli::kUnit, &mep);
    return cli::end_line(vty);
}

COMMAND(cl_mpls_bfd_lmep_add_cmd, cl_mpls_bfd_lmep_add_func,
        "bfd local-mep add mpls-bfd my-discr <MY_DISCR> desired-tx-interval <DESIRED_TX_INTERVAL>     state "
        "<STATE> diag <DIAG> detect-mult <DETECT_MULT> ttl <TTL> exp <EXP> src-udp-port <SRC_PORT>     "
        "ftn-info [ipv4 |ipv6] <ipstr> masklen <0-128> [lsp | vccv | vccv-ipv4 | vccv-ipv6] mpls-in-label "
        "<label>"
        "     {[ipv4 | ipv6] <ipsastr> <ipdastr>}*1 ",
        "bfd command.\n\rbfd local-mep command.\n\radd bfd local-mep command.\n\rMPLS BFD.\r\n"
        "My Discriminator.\n\rMy Discriminator value, <0-4294967295>.\n\rBFD desired min tx interval.\r\n"
        "uint: ms.\r\nBFD local state.\r\nAdmin down :0 ; Down: 1; Init : 2; Up :3.\r\nBFD local diag.\r\n"
        "<0-31>.\r\nBFD local detect mult.\r\n<1-15>.\r\nMPLS TTL.\r\nTTL, <0-255>.\r\nTX MPLS EXP.\r\n"
        "please input exp value<0-7>.\n\rUDP source port.\r\n<49152-65535>.\r\nftn ip address is ipv4.\n\r"
        "ftn ip address is ipv6.\n\r"
        "please input  ipv4 address value <A.B.C.D> oripv6 address value<X:X:X::X>. \n\r"
        "ip address mask length.\n\rplease input  ip address mask length.\n\rmpls lsp bfd.\r\n"
        "mpls pw vccv bfd.\r\nmpls pw vccv ipv4 bfd.\r\nmpls pw vccv ipv6 bfd.\r\nmpls in label.\r\n"
        "please input label value.\n\rip type is ipv4.\n\rip type is ipv6.\n\r"
        "please input ipv4 source address value <A.B.C.D> oripv6 address value<X:X:X::X>. \n\r"
        "please input ipv4 dest address value <A.B.C.D> oripv6 address value<X:X:X::X>. \n\rftn info.\r\n")
{
    enum MplsLmepWord : int {
        kDiscriminator,
        kTxInterval,
        kState,
        kDiag,
        kMultiplier,
        kTtl,
        kExp,
        kSourcePort,
        kFtnFamily,
        kFtnAddress,
        kFtnMaskLength,
        kSubtype,
        kInLabel,
        kSessionFamily,
    };
    switch_bfd_mep_t mep{};
    mep.mep_type = kMplsBfd;
    mep.ip_type = cli::kIpv4Type;
    if (const int status = cli::set_address(words, kFtnFamily, kFtnAddress, mep.ftn_ip_type, mep.ftn_ip);
        status != cli::kGoOn) {
        return cli::refuse_words(vty, status);
    }
    if (words.count() > kSessionFamily) {
        if (const int status = set_session_addresses(mep, words, kSessionFamily); status != cli::kGoOn) {
            return cli::refuse_words(vty, status);
        }
    }
    mep.my_disc = words.number(kDiscriminator);
    mep.dmti = words.number(kTxInterval);
    mep.local_state = low8(words.number(kState));
    mep.local_diag = low8(words.number(kDiag));
    mep.local_dm = low8(words.number(kMultiplier));
    mep.ttl = low8(words.number(kTtl));
    mep.tx_cos_exp = low8(words.number(kExp));
    mep.bfd_src_port = low16(words.number(kSourcePort));
    mep.ftn_mask_len = low8(words.number(kFtnMaskLength));
    mep.bfd_subtype = subtype_of(words, kSubtype);
    mep.mpls_in_label = words.number(kInLabel);
    hw_driver_bfd_lmep_add(cli::kUnit, &mep);
    return cli::end_line(vty);
}

COMMAND(cl_bfd_lmep_del_cmd, cl_bfd_lmep_del_func,
        "bfd local-mep del [ip | lsp | vccv | vccv-ipv4 | vccv-ipv6] my-discr <MY_DISCR> nhid <nexthop-id>",
        "bfd command.\n\rbfd local-mep command.\n\rdel bfd local-mep command.\n\rIP BFD.\r\nmpls lsp bfd.\r\n"
        "mpls pw vccv bfd.\r\nmpls pw vccv ipv4 bfd.\r\nmpls pw vccv ipv6 bfd.\r\nMy Discriminator.\n\r"
        "please input My Discriminator value, <0-4294967295>.\n\rnexthop id.\n\rplease input nexthop id.\n\r")
{
    switch_bfd_mep_t mep{};
    mep.mep_type = mep_type_of(words, "ip");
    if (mep.mep_type == kMplsBfd) {
        mep.bfd_subtype = subtype_of(words, 0);
    }
    mep.my_disc = words.number(1);
    mep.nhid = words.number(2);
    hw_driver_bfd_lmep_del(cli::kUnit, &mep);
    return cli::end_line(vty);
}

COMMAND(cl_bfd_lmep_update_cmd, cl_bfd_lmep_update_func,
        "bfd local-mep update [ip-bfd| mpls-bfd] my-discr <MY_DISCR>     {[mep-en] <value>}*1"
        "    {[cc] <value>}*1     {[tx-timer] <DESIRED_TX_INTERVAL> <DETECT_MULT>}*1    {[state] <STATE>}*1"
        "    {[diag] <DIAG>}*1    {[ttl] <TTL>}*1     {[my-discr] <MY_DISCR>}*1",
        "bfd command.\n\rbfd local-mep command.\n\rupdate bfd local-mep command.\n\rIP BFD.\r\nMPLS BFD.\r\n"
        "My Discriminator.\n\rMy Discriminator value, <0-4294967295>.\n\rMEP is active or not.\r\n"
        "input value, 0:disable,1:enable.\r\nBFD CC Enable.\r\ninput value, 0:disable,1:enable.\r\n"
        "Tx timer.\r\nDesired min tx interval.\r\nLocal detection interval multiplier.\r\n"
        "BFD local state.\r\nAdmin down :0 ; Down: 1; Init : 2; Up :3.\r\nBFD local diag.\r\n<0-31>.\r\n"
        "IP TTL.\r\nTTL, <0-255>.\r\nMy Discriminator.\n\rMy Discriminator value, <0-4294967295>.\n\r")
{
    return update_mep(vty, words, kLocalUpdates, &switch_bfd_update_t::lmep_update_type, hw_driver_bfd_lmep_update);
}

COMMAND(cl_bfd_rmep_add_cmd, cl_bfd_rmep_add_func,
        "bfd remote-mep add [ip-bfd | mpls-bfd] my-discr <MY_DISCR> your-discr <YOUR_DISCR> "
        "required-rx-interval     <REQUIRED_RX_INTERVAL> state <STATE> diag <DIAG> detect-mult <DETECT_MULT> "
        "mep-idx <mep_index>",
        "bfd command.\n\rbfd remote-mep command.\n\radd bfd remote-mep command.\n\rIP BFD.\r\nMPLS BFD.\r\n"
        "My Discriminator.\n\rMy Discriminator value, <0-4294967295>.\n\rYour Discriminator.\r\n"
        "Your Discriminator value, <0-4294967295>.\r\nBFD required min rx interval.\r\nuint: ms.\r\n"
        "BFD remote state.\r\nAdmin down :0 ; Down: 1; Init : 2; Up :3.\r\nBFD remote diag.\r\n<0-31>.\r\n"
        "BFD remote detect mult.\r\n<1-15>.\r\nmep index.\n\rplease input  mep index (>1).\n\r")
{
    enum RmepWord : int { kType, kDiscriminator, kYourDiscriminator, kRxInterval, kState, kDiag, kMultiplier, kIndex };
    switch_bfd_mep_t mep{};
    mep.mep_type = mep_type_of(words, "ip-bfd");
    mep.my_disc = words.number(kDiscriminator);
    mep.your_disc = words.number(kYourDiscriminator);
    mep.rmri = words.number(kRxInterval);
    mep.local_state = low8(words.number(kState));
    mep.local_diag = low8(words.number(kDiag));
    mep.local_dm = low8(words.number(kMultiplier));
    mep.mep_index = words.number(kIndex);
    hw_driver_bfd_rmep_add(cli::kUnit, &mep);
    return cli::end_line(vty);
}

COMMAND(cl_bfd_rmep_del_cmd, cl_bfd_rmep_del_func, "bfd remote-mep del [ip-bfd | mpls-bfd] my-discr <MY_DISCR>",
        "bfd command.\n\rbfd remote-mep command.\n\rdel bfd remote-mep command.\n\rIP BFD.\r\nMPLS BFD.\r\n"
        "My Discriminator.\n\rMy Discriminator value, <0-4294967295>.\n\r")
{
    switch_bfd_mep_t mep{};
    mep.mep_type = mep_type_of(words, "ip-bfd");
    mep.my_disc = words.number(1);
    hw_driver_bfd_rmep_del(cli::kUnit, &mep);
    return cli::end_line(vty);
}

COMMAND(cl_bfd_rmep_update_cmd, cl_bfd_rmep_update_func,
        "bfd remote-mep update [ip-bfd | mpls-bfd] my-discr <MY_DISCR>     {[mep-en] <value> }*1"
        "    {[learn-en] <value>}*1     {[rx-timer] <MIN_INTERVAL> <DETECT_MULT>}*1    {[state] <STATE> }*1"
        "    {[diag] <DIAG>}*1    {[ttl] <TTL>}*1     {[your-discr] <YOUR_DISCR>}*1",
        "bfd command.\n\rbfd remote-mep command.\n\rupdate bfd remote-mep command.\n\rIP BFD.\r\n"
        "MPLS BFD.\r\nMy Discriminator.\n\rMy Discriminator value, <0-4294967295>.\n\r"
        "MEP is active or not.\r\ninput value, 0:disable,1:enable.\r\nMep learning is enable.\r\n"
        "input value, 0:disable,1:enable.\r\nRx timer.\r\nRequired min rx interval.\r\n"
        "Remote detection interval multiplier.\r\nBFD remote state.\r\n"
        "Admin down :0 ; Down: 1; Init : 2; Up :3.\r\nBFD remote diag.\r\n<0-31>.\r\nIP TTL.\r\n"
        "TTL, <0-255>.\r\nYour Discriminator.\n\rYour Discriminator value, <0-4294967295>.\n\r")
{
    return update_mep(vty, words, kRemoteUpdates, &switch_bfd_update_t::rmep_update_type, hw_driver_bfd_rmep_update);
}
