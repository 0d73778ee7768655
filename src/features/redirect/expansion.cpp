/*
 * Gives ports a role in an external FDB expansion chain and wires the chain with cross-connects.
 * Roles come first: switch_ctc_set_port_expansion_type takes a card's lanes out of their
 * aggregations, or stops learning on an end port, and then records the role in
 * port_expansion_table. The enable call reads the ends and cards back from that table and wires
 * the cards in port order, each to the one before it. Each chip sets only its own share of the
 * links, so the chain is whole once both chip 0 and chip 2 have run it. Enabling with 0 gives the
 * roles up again, and their cross-connects with them.
 */
#include "features/redirect/expansion.h"

#include "base/check.h"
#include "base/gport.h"
#include "base/report.h"
#include "core/classify/scl_groups.h"
#include "core/model/card_types.h"
#include "core/model/internal_ports.h"
#include "core/model/log_port_table.h"
#include "core/model/loop_ports.h"
#include "core/model/numbering.h"
#include "core/model/port_class.h"
#include "core/model/port_conversion.h"
#include "core/model/port_translation.h"
#include "core/model/volt_table.h"
#include "features/port/card_slots.h"
#include "features/port/channel_agg.h"
#include "features/port/first_setup.h"
#include "features/port/work_mode.h"

#include <ctc/mac.h>
#include <host/system.h>
#include <oltswitch/port.h>
#include <oltswitch/status.h>

#include <algorithm>

// Role of each logical port, indexed by port number. It says what a port is meant for, not whether
// the chain is wired: building the chain only reads it.
uint32_t port_expansion_table[kLogPortCount];

namespace {

// The largest role accepted. A role numbered above it would be refused until this is raised.
constexpr uint32_t kLastRole = SWITCH_EXPANSION_PON_LINECARD;
constexpr int32_t kChainOn = 1;
// Also sets the closing links of the last card, through flag 1.
constexpr int32_t kChainOnWithEnds = 2;
constexpr uint32_t kNoCrossConnect = 0;
constexpr uint32_t kCardWorkMode = SWITCH_WORK_MODE_10GKR;

/// What a port's role change works on: its chip gports in use and its vOLT-0 gports.
struct Lanes {
    uint32_t phy[kMaxPortGports] = {};
    uint32_t phy_count = 0;
    // Indexed by channel, whereas phy is indexed by chip port. The count can be 0, so test it
    // before using volt[0].
    uint32_t volt[kMaxPortGports] = {};
    uint32_t volt_count = 0;
};

int lanes_of(LogPort port, Lanes* lanes, Site site = Site::here())
{
    TRY(fatal_if_failed(switch_port_logical_to_physical_in_use(port, lanes->phy, &lanes->phy_count),
                        "switch_port_logical_to_physical_in_use(port, phy_gport_id_lst, &phy_gport_cnt)", site));
    TRY(fatal_if_failed(switch_volt_port_logical_to_gport(0, port, lanes->volt, &lanes->volt_count),
                        "switch_volt_port_logical_to_gport(0, port, gport_id_lst, &gport_cnt)", site));
    return SWITCH_E_NONE;
}

/// Where chip port `index` of the port belongs: its channel's aggregation, port-extender base and VLAN base. The
/// channel is the one the port's first set-up put the chip port in, the one-channel card's included, so that a
/// role leaves and rejoins the aggregation that holds it.
struct Channel {
    bool exists = false;
    uint32_t aggregation = 0;
    uint32_t base = 0;
    uint32_t vid = 0;
};

Channel channel_of(LogPort port, const Lanes& lanes, uint32_t index)
{
    const int card_code = get_config_card_type(static_cast<int16_t>(switch_log_port_id_to_slot_id(port)));
    const uint32_t channel = switch_port_gport_channel(port, index, lanes.phy_count, card_code);
    uint32_t* aggregations = nullptr;
    // These tests guard the two array reads below. A chip port without a usable channel comes back
    // with exists false, and callers then skip its aggregation and port-extender steps but still
    // do the rest.
    if (channel >= kChannelCount || channel >= lanes.volt_count ||
        switch_log_port_tab_channel_agg_get(port, &aggregations) != SWITCH_E_NONE) {
        return {};
    }
    // The base belongs to the channel's vOLT-0 gport, the VLAN to the chip port itself.
    return {.exists = true,
            .aggregation = aggregations[channel],
            .base = lport_of(lanes.volt[channel]),
            .vid = static_cast<uint32_t>(switch_volt_vid_get(0, lanes.phy[index]))};
}

void set_learning(Gport gport, bool on)
{
    ctc_port_set_learning_en(gport, on);
}

int take_card_role(LogPort port, const Lanes& lanes, Site site = Site::here())
{
    // Both refusals come before the first chip call, so a refused port is left unchanged. The
    // chain uses lanes 0 to 3 of a card, hence the minimum.
    if (lanes.phy_count < kExpansionCardGports) {
        REPORT_AT(site, Report::error, "work mode port %d incorrect\n\r", port);
        return SWITCH_E_CONFIG;
    }
    if (switch_log_port_is_slot(port) != 1) {
        REPORT_AT(site, Report::error, "port %d is not slot\n\r", port);
        return SWITCH_E_PARAM;
    }
    for (uint32_t i = 0; i < lanes.phy_count; ++i) {
        const Channel channel = channel_of(port, lanes, i);
        if (channel.exists) {
            // Mirrors leave_card_role in reverse: the port-extender entry goes before the
            // aggregation membership, and on the way back the membership comes first.
            switch_ctc_bpe_mux_demux_del(lanes.phy[i], channel.vid, channel.base, kInternalPortsPerGport);
            switch_ctc_channel_agg_remove_member(channel.aggregation, lanes.phy[i]);
        }
        set_learning(lanes.phy[i], false);
        switch_ctc_gport_scl_key_type_set(lanes.phy[i], 0, 0, 0, 0);
        switch_ctc_gport_scl_key_type_set(lanes.phy[i], 1, 0, 0, 0);
    }
    // On chip 0, lane 0 is no part of the cross-connects, because chain_gports_of places the
    // card's lane 0 on chip 2. Here it gets a port-extender entry and learning instead. With four
    // lanes the entry takes the VLAN of lane 3 and the base of lane 0's channel. This must follow
    // the loop, which would otherwise remove the entry and switch learning off again.
    if (g_switch_gchip_id == kChip0) {
        const Channel first = channel_of(port, lanes, 0);
        const Channel last = channel_of(port, lanes, lanes.phy_count - 1);
        switch_ctc_bpe_mux_demux_set(lanes.phy[0], last.vid, first.base, kInternalPortsPerGport);
        set_learning(lanes.phy[0], true);
    }
    return SWITCH_E_NONE;
}

void leave_card_role(LogPort port, const Lanes& lanes)
{
    for (uint32_t i = 0; i < lanes.phy_count; ++i) {
        const Channel channel = channel_of(port, lanes, i);
        if (channel.exists) {
            switch_ctc_channel_agg_add_member(channel.aggregation, lanes.phy[i]);
            switch_ctc_bpe_mux_demux_set(lanes.phy[i], channel.vid, channel.base, kInternalPortsPerGport);
        }
        // Done for every lane, also one without a channel, since the wiring picks lanes by index
        // and not by channel.
        switch_ctc_set_gport_cross_connect_to_gport(lanes.phy[i], kNoCrossConnect);
    }
}

/// Learning on the first chip port and the first vOLT-0 gport of an end, or of a card leaving its role.
void set_end_learning(const Lanes& lanes, bool on)
{
    set_learning(lanes.phy[0], on);
    if (lanes.volt_count > 0) {
        set_learning(lanes.volt[0], on);
    }
}

/// Clearing a port that no longer translates: the cross-connects go from every chip port bound to it.
int clear_untranslated(LogPort port)
{
    uint32_t* bound = nullptr;
    uint32_t count = 0;
    // The bound list is used because the usual translation has just failed. Without a bound chip
    // port there is nothing to unwire, and the role is cleared all the same.
    if (switch_log_port_tab_phy_ports_get(port, &bound, &count) == SWITCH_E_NONE) {
        for (uint32_t i = 0; i < count; ++i) {
            switch_ctc_set_gport_cross_connect_to_gport(bound[i], kNoCrossConnect);
        }
    }
    port_expansion_table[port] = SWITCH_EXPANSION_NONE;
    return SWITCH_E_NONE;
}

// Stands for ports that must exist. The previous card has its own check, because 0 is a valid
// value there.
int check_in_range(const char* name, int32_t port, Site site = Site::here())
{
    return check_range(name, port, expansion_first_port(), expansion_last_port(), site);
}

// Indexes the table without a test, so the port must have been range-checked before.
bool has_role(LogPort port)
{
    return port_expansion_table[port] != SWITCH_EXPANSION_NONE;
}

Gport on_chip(Gport gport, uint8_t chip)
{
    return with_chip(gport, chip);
}

/// Every cross-connect of the chain reports its call's text in the name of `site` and ends the card's wiring.
#define CROSS_CONNECT(site, src, dst)                                                                                  \
    TRY(fatal_if_failed(switch_ctc_set_gport_cross_connect_to_gport(src, dst),                                         \
                        "switch_ctc_set_gport_cross_connect_to_gport(" #src ", " #dst ")", site))

} // namespace

LogPort expansion_first_port()
{
    return SWITCH_LOG_PORT_SLOT_1;
}

LogPort expansion_last_port()
{
    // The smaller bound keeps the loops and checks built on it inside port_expansion_table.
    return std::min(switch_last_own_log_port(), kLastLogPort);
}

LogPort expansion_last_with_role(uint32_t role)
{
    LogPort found = 0;
    for (LogPort port = expansion_first_port(); port <= expansion_last_port(); ++port) {
        // The search goes on after a hit, so of several ports with the role the highest is
        // returned; 0 means none has it.
        found = port_expansion_table[port] == role ? port : found;
    }
    return found;
}

int switch_ctc_set_port_expansion_type(int32_t port, int32_t type)
{
    TRACE(param, "port %d type %d\n\r", port, type);
    CHECK_RANGE(type, 0, static_cast<int64_t>(kLastRole));
    TRY(check_in_range("port", port));
    Lanes lanes;
    if (const int status = lanes_of(port, &lanes); status != SWITCH_E_NONE) {
        // A role must be clearable while its port's card is away, or the port would keep it for good.
        return type == SWITCH_EXPANSION_NONE && has_role(port) ? clear_untranslated(port) : status;
    }
    const auto role = static_cast<uint32_t>(type);
    const uint32_t old = port_expansion_table[port];
    // Repeating a role must not touch the chip: a second card set-up would try to take lanes out
    // of aggregations they have already left.
    if (old == role) {
        return SWITCH_E_NONE;
    }
    // Each role is undone in its own way, so a port has to pass through no role before it takes
    // another.
    if (old != SWITCH_EXPANSION_NONE && role != SWITCH_EXPANSION_NONE) {
        REPORT(error, "must disable fdb expansion of port %d first\n\r", port);
        return SWITCH_E_EXISTS;
    }
    // Only this branch can fail, and it returns before the table is written, so a refused port
    // keeps its old role.
    if (role == SWITCH_EXPANSION_CARD) {
        TRY(take_card_role(port, lanes));
    } else if (role != SWITCH_EXPANSION_NONE) {
        set_end_learning(lanes, false);
    } else if (old == SWITCH_EXPANSION_CARD) {
        // Leaving comes first, so the lanes are back in their aggregations and free of
        // cross-connects before learning starts again.
        leave_card_role(port, lanes);
        set_end_learning(lanes, true);
    } else {
        // An end is wired only by its first chip port or its first vOLT-0 gport, so these two are
        // all there is to undo.
        set_end_learning(lanes, true);
        switch_ctc_set_gport_cross_connect_to_gport(lanes.phy[0], kNoCrossConnect);
        if (lanes.volt_count > 0) {
            switch_ctc_set_gport_cross_connect_to_gport(lanes.volt[0], kNoCrossConnect);
        }
    }
    port_expansion_table[port] = role;
    return SWITCH_E_NONE;
}

// The role is cleared first, while the port still has the lanes it was set up with; changing the
// card type or work mode earlier could leave the clearing with other lanes. The port ends without
// a role, which has to be given afterwards by switch_ctc_set_port_expansion_type.
int switch_ctc_prepare_expansion_card_port(int32_t port)
{
    if (switch_log_port_is_slot(port) != 1) {
        return SWITCH_E_PARAM;
    }
    const int32_t slot = switch_log_port_id_to_slot_id(port);
    // A port that has no chip ports yet has no role either: its clear's refusal is no failure of the preparation.
    switch_ctc_set_port_expansion_type(port, SWITCH_EXPANSION_NONE);
    // All three steps run even if one fails, and the first failure is what the caller sees. The
    // work mode asks for as many gports as take_card_role and card_gports require.
    FirstFailure failure;
    failure.note(switch_card_type_del(slot));
    failure.note(switch_card_type_set(slot, SWITCH_CARD_TYPE_MV2R_V51));
    failure.note(switch_ctc_set_port_work_mode(0, port, kCardWorkMode, kExpansionCardGports));
    return failure.status();
}

namespace {

/// The chip gports of an expansion-card port; -15 for fewer than four.
int card_gports(LogPort port, uint32_t* gports, const char* call, Site site)
{
    // The count is tested because the caller goes on to read indexes 0 to 3.
    uint32_t count = 0;
    TRY(fatal_if_failed(switch_port_logical_to_physical(port, gports, &count), call, site));
    return count < kExpansionCardGports ? SWITCH_E_CONFIG : SWITCH_E_NONE;
}

// The uplink end is taken by its chip port in use, the PON end by its vOLT-0 gport; volt_zero
// chooses between them.
int first_gport(LogPort port, bool volt_zero, Gport* gport, const char* call, Site site)
{
    uint32_t gports[kMaxPortGports] = {};
    uint32_t count = 0;
    TRY(fatal_if_failed(volt_zero ? switch_volt_port_logical_to_gport(0, port, gports, &count)
                                  : switch_port_logical_to_physical_in_use(port, gports, &count),
                        call, site));
    *gport = gports[0];
    return SWITCH_E_NONE;
}

/// The gports that wire one expansion-card port into the chain.
struct ChainGports {
    // Lanes 1, 2 and 3 of the card on chip 0 are a, b and c; d is lane 0 on chip 2.
    Gport cur_gport_a = 0;
    Gport cur_gport_b = 0;
    Gport cur_gport_c = 0;
    Gport cur_gport_d = 0;
    // Lanes 3 and 0 of the previous card. For the first card they hold the PON end and the uplink
    // instead, and the wiring recognises the first card by that equality.
    Gport pre_gport_c = 0;
    Gport pre_gport_d = 0;
    Gport uplink_gport = 0;
    Gport pon_linecard_gport = 0;
};

int chain_gports_of(int32_t uplink_port, int32_t pon_linecard_port, int32_t pre_port, int32_t cur_port, ChainGports* g,
                    Site site = Site::here())
{
    TRY(first_gport(uplink_port, false, &g->uplink_gport,
                    "switch_port_logical_to_physical_in_use(uplink_port, phy_gport_id_lst, &phy_gport_cnt)", site));
    uint32_t cur[kMaxPortGports] = {};
    TRY(card_gports(cur_port, cur, "switch_port_logical_to_physical(cur_port, phy_gport_id_lst, &phy_gport_cnt)",
                    site));
    // The chip is fixed here whatever chip this runs on, so both chips use the same names for the
    // same lanes.
    g->cur_gport_a = on_chip(cur[1], kChip0);
    g->cur_gport_b = on_chip(cur[2], kChip0);
    g->cur_gport_c = on_chip(cur[3], kChip0);
    g->cur_gport_d = on_chip(cur[0], kChip2);
    TRY(first_gport(pon_linecard_port, true, &g->pon_linecard_gport,
                    "switch_volt_port_logical_to_gport(0, pon_linecard_port, gport_id_lst, &gport_cnt)", site));
    // Named on chip 0 for both sides; wire_on_chip2 derives the chip 2 form itself where it needs
    // it.
    g->pon_linecard_gport = on_chip(g->pon_linecard_gport, kChip0);
    g->pre_gport_c = g->pon_linecard_gport;
    g->pre_gport_d = g->uplink_gport;
    if (pre_port == 0) {
        TRACE(param, "cur_port is the 1st\n\r");
        return SWITCH_E_NONE;
    }
    uint32_t pre[kMaxPortGports] = {};
    TRY(card_gports(pre_port, pre, "switch_port_logical_to_physical(pre_port, phy_gport_id_lst, &phy_gport_cnt)",
                    site));
    g->pre_gport_c = on_chip(pre[3], kChip0);
    g->pre_gport_d = on_chip(pre[0], kChip2);
    return SWITCH_E_NONE;
}

int wire_on_chip0(const ChainGports& g, bool uplink_is_remote, int32_t flag, Site site = Site::here())
{
    // The binding goes by position, so its names must follow the member order of ChainGports.
    // Plain local names also keep the call text that CROSS_CONNECT reports readable.
    const auto [cur_gport_a, cur_gport_b, cur_gport_c, cur_gport_d, pre_gport_c, pre_gport_d, uplink_gport,
                pon_linecard_gport] = g;
    static_cast<void>(cur_gport_d);
    // For the first card the previous c is the PON end, so this call and the third link PON end
    // and lane 1 in both directions. For a later card the traffic enters from lane 3 of the card
    // before, while lane 1 still sends to the PON end.
    CROSS_CONNECT(site, pre_gport_c, cur_gport_a);
    CROSS_CONNECT(site, cur_gport_b, uplink_gport);
    CROSS_CONNECT(site, cur_gport_a, pon_linecard_gport);
    // True for the first card alone: the uplink sends into lane 2 only where the chain starts, and
    // only if the uplink port is not remote.
    if (pre_gport_d == uplink_gport && !uplink_is_remote) {
        CROSS_CONNECT(site, pre_gport_d, cur_gport_b);
    }
    if (flag == 1) {
        CROSS_CONNECT(site, cur_gport_c, uplink_gport);
    }
    return SWITCH_E_NONE;
}

// With three cards, chip 2 links uplink to b of card 1, d of card 1 to b of card 2, and d of card
// 2 to b of card 3; flag 1 then closes the path from d of card 3 to the PON end.
int wire_on_chip2(const ChainGports& g, int32_t flag, Site site = Site::here())
{
    Gport pre_gport_c = g.pre_gport_c;
    const Gport cur_gport_a = g.cur_gport_a;
    const Gport cur_gport_d = g.cur_gport_d;
    const Gport pon_linecard_gport = g.pon_linecard_gport;
    // First card only: the PON end is moved to chip 2 and sends to lane 1, which is on chip 0.
    if (pre_gport_c == pon_linecard_gport) {
        pre_gport_c = on_chip(pon_linecard_gport, kChip2);
        CROSS_CONNECT(site, pre_gport_c, cur_gport_a);
    }
    switch_ctc_set_gport_cross_connect_to_gport(g.pre_gport_d, g.cur_gport_b);
    if (flag == 1) {
        CROSS_CONNECT(site, cur_gport_d, pon_linecard_gport);
    }
    return SWITCH_E_NONE;
}

} // namespace

int switch_ctc_set_port_external_fdb_expansion(int32_t uplink_port, int32_t pon_linecard_port, int32_t pre_port,
                                               int32_t cur_port, int32_t flag)
{
    TRACE(param, "uplink_port %d pon_linecard_port %d pre_port %d cur_port %d flag %d", uplink_port, pon_linecard_port,
          pre_port, cur_port, flag);
    TRY(check_range("pre_port", pre_port, 0, expansion_last_port()));
    TRY(check_in_range("uplink_port", uplink_port));
    TRY(check_in_range("pon_linecard_port", pon_linecard_port));
    TRY(check_in_range("cur_port", cur_port));
    // The range checks above must come first, since has_role indexes the table. A previous port of
    // 0 means the first card and needs no role.
    if (!has_role(uplink_port) || !has_role(pon_linecard_port) || !has_role(cur_port) ||
        (pre_port != 0 && !has_role(pre_port))) {
        REPORT(error, "port not configured yet\n\r");
        return SWITCH_E_PARAM;
    }
    ChainGports g;
    // All gports are gathered before the first cross-connect, so a port that does not translate
    // leaves the chip's wiring untouched.
    TRY(chain_gports_of(uplink_port, pon_linecard_port, pre_port, cur_port, &g));
    TRACE(param, "cur_gport_a 0x%x b 0x%x pre_gport c 0x%x d 0x%x uplink_gport 0x%x pon_linecard_gport 0x%x\n\r",
          g.cur_gport_a, g.cur_gport_b, g.pre_gport_c, g.pre_gport_d, g.uplink_gport, g.pon_linecard_gport);
    if (g_switch_gchip_id == kChip0) {
        return wire_on_chip0(g, switch_log_port_is_remote(uplink_port) == 1, flag);
    }
    if (g_switch_gchip_id == kChip2) {
        return wire_on_chip2(g, flag);
    }
    return SWITCH_E_BADID;
}

int switch_ctc_enable_external_fdb_expansion(int32_t en)
{
    TRACE(param, "en %d\n\r", en);
    const LogPort first = expansion_first_port();
    const LogPort last = expansion_last_port();
    // Each port drops its role on its own and the results are not tested, so one refusal does not
    // keep the others in the chain.
    if (en == 0) {
        for (LogPort port = first; port <= last; ++port) {
            if (has_role(port)) {
                switch_ctc_set_port_expansion_type(port, SWITCH_EXPANSION_NONE);
            }
        }
        return SWITCH_E_NONE;
    }
    if (en != kChainOn && en != kChainOnWithEnds) {
        return SWITCH_E_NONE;
    }
    const LogPort uplink = expansion_last_with_role(SWITCH_EXPANSION_UPLINK);
    const LogPort pon = expansion_last_with_role(SWITCH_EXPANSION_PON_LINECARD);
    // Both ends are needed before any card is wired. Having no card is no error: the loop below
    // then finds nothing to do.
    if (uplink == 0 || pon == 0) {
        return SWITCH_E_NOT_FOUND;
    }
    const LogPort last_card = expansion_last_with_role(SWITCH_EXPANSION_CARD);
    // A card that cannot be wired does not stop the others, but the chain is then broken at it: the first such
    // failure is returned rather than a 0 that would call the chain whole.
    FirstFailure failure;
    LogPort pre = 0;
    for (LogPort port = first; port <= last; ++port) {
        if (port_expansion_table[port] != SWITCH_EXPANSION_CARD) {
            continue;
        }
        // With cards on ports 5, 6 and 9 and `en` 2, the flags are 0, 0 and 1 and the previous
        // ports 0, 5 and 6.
        const int32_t flag = en == kChainOnWithEnds && port == last_card ? 1 : 0;
        failure.note(switch_ctc_set_port_external_fdb_expansion(uplink, pon, pre, port, flag));
        // Moves on even when this card failed, so the next card is still wired to its real
        // neighbour.
        pre = port;
    }
    return failure.status();
}
