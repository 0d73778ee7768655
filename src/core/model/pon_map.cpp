#include "core/model/pon_map.h"

#include "base/check.h"
#include "base/report.h"
#include "core/model/card_types.h"
#include "core/model/numbering.h"
#include "core/model/port_map.h"
#include "core/model/port_translation.h"

#include <host/system.h>
#include <oltswitch/status.h>

#include <algorithm>
#include <array>
#include <span>

namespace {

constexpr int32_t kLastPonArgument = 24;
constexpr int32_t kLastPon = 16;
constexpr int kPonsPerQuad = 4;
constexpr int kPonsPerPair = 2;
constexpr int kLastQuadSeq = 3;

enum CardCode : int {
    kCode2007 = 2007,
    kCode2008 = 2008,
    kCode2009 = 2009,
    kCode2014 = 2014,
    kCode2024 = 2024,
};

bool is_paired_card(int code)
{
    return code == kCode2007 || code == kCode2008 || code == kCode2009;
}

/// The PONs of each lane of a paired card (codes 2007 to 2009), by lane count.
constexpr std::array<std::array<uint32_t, 2>, 4> kPairedFourLanes = {{{3, 4}, {1, 2}, {7, 8}, {5, 6}}};
constexpr std::array<uint32_t, 8> kPairedEightLanes = {4, 3, 2, 1, 8, 7, 6, 5};

/// The lane of a PON on a paired card, or -1.
int paired_seq(uint32_t lanes, int32_t pon, Site site)
{
    if (lanes == kFourLanes) {
        for (int seq = 0; seq < static_cast<int>(kPairedFourLanes.size()); ++seq) {
            if (std::ranges::find(kPairedFourLanes[seq], static_cast<uint32_t>(pon)) != kPairedFourLanes[seq].end()) {
                return seq;
            }
        }
        return -1;
    }
    if (lanes == kEightLanes) {
        const auto* found = std::ranges::find(kPairedEightLanes, static_cast<uint32_t>(pon));
        return found != kPairedEightLanes.end() ? static_cast<int>(found - kPairedEightLanes.begin()) : -1;
    }
    REPORT_AT(site, Report::error, "Error: serdes_cnt(%d) is invalid.\r\n", static_cast<int>(lanes));
    return -1;
}

/// Code 2014 deals the PONs out to four lanes from the fourth down.
int dealt_seq(int32_t pon)
{
    return within(pon, 1, kLastPon) ? kLastQuadSeq - (pon - 1) % kPonsPerQuad : -1;
}

int generic_seq(uint32_t lanes, int32_t pon)
{
    if (pon > kLastPon) {
        return SWITCH_E_PARAM;
    }
    if (lanes == kFourLanes) {
        return (pon - 1) / kPonsPerQuad;
    }
    return lanes == kEightLanes ? (pon - 1) / kPonsPerPair : 0;
}

} // namespace

int switch_pon_to_phy_gport_seq_id(uint32_t slot, int32_t pon)
{
    if (!within(pon, 0, kLastPonArgument)) {
        return SWITCH_E_PARAM;
    }
    const uint32_t lanes = switch_slot_serdes_cnt_get(slot);
    if (lanes == 0) {
        REPORT(error, "Error: switch_slot_serdes_cnt_get(slot_id=%d) failed.\r\n", static_cast<int>(slot));
        return -1;
    }
    const int code = get_config_card_type(static_cast<int16_t>(slot));
    if (code == 0) {
        REPORT(error, "Error: Slot(%d) is not authorized to any card type.\r\n", static_cast<int>(slot));
        return -1;
    }
    switch (g_switch_card_type[slot]) {
    case SWITCH_CARD_TYPE_MV2R_V402:
        REPORT(error, "Error: Not support V4.0.2.\r");
        return -1;
    case SWITCH_CARD_TYPE_RVTE_UPLINK:
        return 0;
    case SWITCH_CARD_TYPE_MV2R_V51:
        break;
    default:
        return -1;
    }
    if (is_paired_card(code)) {
        return paired_seq(lanes, pon, Site::here());
    }
    if (code == kCode2014) {
        return dealt_seq(pon);
    }
    return code == kCode2024 ? 0 : generic_seq(lanes, pon);
}

int switch_slot_pon_to_phy_gport_id(uint32_t slot, uint32_t pon)
{
    const int32_t log_port = switch_slot_id_to_log_port_id(static_cast<int32_t>(slot));
    if (log_port < 0) {
        REPORT(error, "Error: slot_id is invalid\r");
        return -1;
    }
    std::array<uint32_t, kMaxPortGports> gports{};
    uint32_t count = 0;
    if (switch_port_logical_to_physical(log_port, gports.data(), &count) < 0) {
        return -1;
    }
    const int seq = switch_pon_to_phy_gport_seq_id(slot, static_cast<int32_t>(pon));
    if (seq < 0) {
        REPORT(error, "Error: pon_to_phy_gport_seq_id failed. slot_id=%d pon_id=%d.\r\n", static_cast<int>(slot),
               static_cast<int>(pon));
        return -1;
    }
    return static_cast<int>(gports[seq]);
}

namespace {

constexpr uint32_t kPonsPerChannel = 8;
constexpr uint32_t kPairedPonsPerChannel = 4;

/// The port-extender channel of a PON, by the card code.
uint32_t channel_of_pon(int code, uint32_t pon)
{
    if (is_paired_card(code)) {
        return within(pon, kPairedPonsPerChannel + 1, 2 * kPairedPonsPerChannel) ? 1 : 0;
    }
    if (code == kCode2014) {
        return within(pon, 1, kLastPon) && (pon - 1) % kPonsPerQuad < kPonsPerPair ? 1 : 0;
    }
    return within(pon, kPonsPerChannel + 1, 2 * kPonsPerChannel) ? 1 : 0;
}

} // namespace

int switch_pon_to_int_gport_id(uint32_t /*unit*/, uint32_t volt, uint32_t slot, uint32_t pon)
{
    const int32_t log_port = switch_slot_id_to_log_port_id(static_cast<int32_t>(slot));
    if (log_port < 0) {
        return SWITCH_E_PARAM;
    }
    std::array<uint32_t, kMaxPortGports> gports{};
    uint32_t count = 0;
    TRY(switch_volt_port_logical_to_gport(volt, log_port, gports.data(), &count));
    const uint32_t channel = channel_of_pon(get_config_card_type(static_cast<int16_t>(slot)), pon);
    return static_cast<int>(count >= 2 ? gports[channel] : gports[0]);
}

namespace {

/// Writes the PONs of one lane.
int give_pons(std::span<const uint32_t> lane, uint32_t* pons, uint32_t* count)
{
    std::ranges::copy(lane, pons);
    *count = static_cast<uint32_t>(lane.size());
    return SWITCH_E_NONE;
}

/// A lane's PONs, where a table gives one PON per lane or several.
std::span<const uint32_t> pons_of(const uint32_t& pon)
{
    return {&pon, 1};
}

std::span<const uint32_t> pons_of(std::span<const uint32_t> lane)
{
    return lane;
}

/// Writes the PONs of lane `seq` of `table`. A lane that it does not have gets count 0: the layout's own count
/// would have the caller read as many PONs that were never written.
template <typename LaneTable>
int give_lane(const LaneTable& table, int32_t seq, uint32_t* pons, uint32_t* count)
{
    const auto lane = static_cast<size_t>(seq);
    return seq >= 0 && lane < table.size() ? give_pons(pons_of(table[lane]), pons, count) : give_pons({}, pons, count);
}

constexpr std::array<std::array<uint32_t, 4>, 4> kDealtLanes = {
    {{4, 8, 12, 16}, {3, 7, 11, 15}, {2, 6, 10, 14}, {1, 5, 9, 13}}};

} // namespace

int switch_phy_gport_seq_id_to_pon(int32_t slot, int32_t seq, uint32_t* pons, uint32_t* count)
{
    // A slot outside the chassis has no lanes, so its range is tested last, where it can no longer refuse it.
    const uint32_t lanes = switch_slot_serdes_cnt_get(static_cast<uint32_t>(slot));
    if (lanes == 0) {
        return -1;
    }
    const int code = get_config_card_type(static_cast<int16_t>(slot));
    if (code == 0) {
        REPORT(volt, "Slot(%d) is not authorized to any card type.\r\n", slot);
        return -1;
    }
    if (!within(slot, 1, kLastSlot)) {
        return SWITCH_E_PARAM;
    }
    if (g_switch_card_type[slot] != SWITCH_CARD_TYPE_MV2R_V51 || !(is_paired_card(code) || code == kCode2014)) {
        return SWITCH_E_NONE;
    }
    if (is_paired_card(code) && lanes != kFourLanes && lanes != kEightLanes) {
        return -1;
    }
    // The host's cells are refused only where they would be written, so that every other answer stays as it is.
    CHECK_NOT_NULL(pons);
    CHECK_NOT_NULL(count);
    if (code == kCode2014) {
        return give_lane(kDealtLanes, seq, pons, count);
    }
    return lanes == kFourLanes ? give_lane(kPairedFourLanes, seq, pons, count)
                               : give_lane(kPairedEightLanes, seq, pons, count);
}

int switch_get_phyport_subport_idx(uint32_t unit, int32_t slot_phy_gport, uint8_t* log_port_id, uint8_t* subport_idx)
{
    REPORT(param, "unit=%d, slot_phy_gport=%d\n", static_cast<int>(unit), slot_phy_gport);
    CHECK_NOT_NULL(log_port_id);
    CHECK_NOT_NULL(subport_idx);
    return -1;
}
