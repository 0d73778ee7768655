/*
 * Gives a port its first configuration. Under the vOLT lock, a line-card port's gports join their
 * channel groups and get internal ports, then the port gets its isolation id, reflection and
 * default vOLT. After the lock is released, a line-card port joins the reserved VLANs and, for one
 * card and mode, gets FEC. The gport-to-channel rule is a function of its own, resting on gport
 * count, card code and chassis.
 */
#include "features/port/first_setup.h"

#include "base/lock.h"
#include "core/model/internal_ports.h"
#include "core/model/log_port_table.h"
#include "core/model/numbering.h"
#include "core/model/volt_lock.h"
#include "core/volt/vlans.h"
#include "core/volt/volt_objects.h"
#include "features/port/attributes.h"
#include "features/port/channel_agg.h"
#include "features/port/port_reach.h"
#include "features/port/work_mode.h"
#include "features/security/isolation.h"

#include <host/system.h>
#include <oltswitch/port.h>

#include <array>

namespace {

/// The host card code of a line card whose 100G ports need FEC.
constexpr int kCardHundredGigFec = 2024;

/// The reserved VLANs that every line-card port carries tagged.
constexpr uint16_t kSlotPortVlans[] = {4089, 4090};
constexpr uint32_t kTagged = 1;
/// Reflective bridging is set per vOLT on a line-card port's internal gports.
constexpr uint32_t kLastReflectedVolt = 7;
/// Every port starts in the default vOLT.
constexpr uint32_t kDefaultVolt = 0;

constexpr uint32_t kGportsPerChannel = 2;
constexpr uint32_t kEightGports = 8;
constexpr uint32_t kGportsPerChannelOfEight = 4;
/// On the chassis whose eight-gport ports are wired across channels: the channel of each gport.
constexpr std::array<uint32_t, kEightGports> kCrossedChannels = {0, 0, 2, 2, 1, 1, 3, 3};

int card_code_of(LogPort port)
{
    return get_config_card_type(static_cast<int16_t>(switch_log_port_id_to_slot_id(port)));
}

void join_channels(LogPort port, int card_code)
{
    const PortGports gports = gports_of(port);
    uint32_t* aggs = nullptr;
    switch_log_port_tab_channel_agg_get(port, &aggs);
    uint32_t bases[kChannelCount] = {};
    // Fetched for vOLT 0, one base per channel, so gports of the same channel are given the same
    // internal ports below.
    switch_log_port_tab_internal_lport_get(port, 0, bases);
    for (uint32_t i = 0; i < gports.size(); ++i) {
        const uint32_t channel = switch_port_gport_channel(port, i, static_cast<uint32_t>(gports.size()), card_code);
        // The channel indexes aggs and bases, so a gport beyond the last channel is left out
        // rather than read past their ends.
        if (channel >= kChannelCount) {
            continue;
        }
        switch_log_port_tab_channel_agg_use_flag_set(port, channel, 1);
        switch_ctc_channel_agg_add_member(aggs[channel], gports[i]);
        switch_volt_phy_gport_int_port_set(gports[i], bases[channel], kInternalPortsPerGport);
    }
}

} // namespace

bool switch_port_has_crossed_channels(LogPort port)
{
    return (g_device_type == SWITCH_DEVICE_TYPE_17 && port != 1) ||
           (g_device_type == SWITCH_DEVICE_TYPE_18 && port == 3);
}

uint32_t switch_port_gport_channel(LogPort port, uint32_t index, uint32_t count, int card_code)
{
    if (count == kEightGports) {
        // With eight gports, index 2 falls in channel 2 on a crossed port but in 2 / 4 = 0 on a
        // straight one. The index must be below the count, or it runs past the table.
        return switch_port_has_crossed_channels(port) ? kCrossedChannels[index] : index / kGportsPerChannelOfEight;
    }
    // Tested before the pairing below, which would otherwise split a one-channel card's gports
    // over several channels.
    if ((count == kOneChannelCardGports && card_code == kCardOneChannel) || count == 1) {
        return 0;
    }
    // Gports pair up in order: 0 and 1 give channel 0, 2 and 3 give channel 1.
    return index / kGportsPerChannel;
}

void switch_port_first_setup(uint32_t unit, LogPort port, uint32_t mode)
{
    const bool slot = switch_log_port_is_slot(port) != 0;
    // Only a line-card port has its card looked up; others keep 0, and the later uses are guarded
    // by slot.
    const int card_code = slot ? card_code_of(port) : 0;
    {
        const Guard lock(g_switch_mutex_volt);
        if (slot) {
            join_channels(port, card_code);
        }
        switch_ctc_log_port_add_isolation_id(0, port);
        // The slot test sits in the loop condition, so other ports make no pass and line-card
        // ports make eight, vOLT 0 to 7.
        for (uint32_t volt = 0; slot && volt <= kLastReflectedVolt; ++volt) {
            switch_set_slot_port_reflect(volt, port);
        }
        switch_volt_port_set(kDefaultVolt, port);
    }
    if (slot) {
        for (const uint16_t vid : kSlotPortVlans) {
            switch_ctc_add_port_vlan(0, port, vid, kTagged);
        }
    }
    // Both must match: the same card in another mode is left without FEC by this setup.
    if (slot && card_code == kCardHundredGigFec && mode == SWITCH_WORK_MODE_100GKR4) {
        switch_ctc_set_port_fec(unit, port, 1);
    }
}
