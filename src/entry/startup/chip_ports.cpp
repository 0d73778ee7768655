#include "entry/startup/chip_ports.h"

#include "base/database.h"
#include "base/status.h"
#include "core/model/port_conversion.h"
#include "features/port/attributes.h"
#include "features/port/channel_agg.h"
#include "features/port/fpga_port.h"
#include "features/port/l2pdu.h"
#include "features/port/port_status.h"
#include "features/port/serdes_groups.h"
#include "features/timing/ptp.h"

#include <ctc/mac.h>
#include <ctc/port.h>
#include <ctc/vlan.h>
#include <oltswitch/status.h>

#include <new>

namespace {

constexpr uint32_t kUntagged = 0;

/// The chip port that stands for the CPU in the port map.
constexpr int kCpuChipPortIndex = 1;

// Protocol frames: the action indexes that every front port drops to action 0, and the kinds of frame that all take
// action index 1.
constexpr uint32_t kFrontPortL2pduIndexes[] = {0, 2, 3};
constexpr uint32_t kStartUpL2pduIndex = 1;
constexpr uint32_t kFirstL2pduKind = 1;
constexpr uint32_t kLastL2pduKind = 4;

// Port properties that every front port takes set to 1.
constexpr uint32_t kFrontPortProperties[] = {66, 75};

/// An untagged member of the reserved VLAN 4088, which is also its default VLAN.
void join_vlan_4088(Gport gport)
{
    ctc_vlan_add_port(VLAN_4088, gport);
    ctc_vlan_set_tagged_port(VLAN_4088, gport, kUntagged);
}

void default_vlan(Gport gport)
{
    ctc_port_set_property(gport, CTC_PORT_PROP_DEFAULT_VLAN_MODE, 0);
    ctc_port_set_default_vlan(gport, VLAN_4088);
}

/// A hash record for the port's ACL groups; false when there is no memory for one.
bool add_port_record(Gport gport)
{
    auto* record =
        new (std::nothrow) switch_db_port_entry{.gport = gport, .igs_acl_group_id = 0, .egs_acl_group_id = 0};
    if (record == nullptr) {
        return false;
    }
    g_switch_ctc_db.port.add(record);
    return true;
}

int set_up_front_port(Gport gport)
{
    ctc_port_set_port_en(gport, false);
    ctc_port_set_mac_en(gport, false);
    join_vlan_4088(gport);
    default_vlan(gport);
    if (!add_port_record(gport)) {
        return SWITCH_E_MEMORY;
    }
    ctc_port_set_vlan_filter_en(gport, CTC_BOTH_DIRECTION, true);
    for (const uint32_t property : kFrontPortProperties) {
        ctc_port_set_property(gport, property, 1);
    }
    for (const uint32_t index : kFrontPortL2pduIndexes) {
        switch_ctc_set_l2pdu_port_action(gport, index, 0);
    }
    ctc_port_set_direction_property(gport, SWITCH_PORT_DIR_PROP_SET_AT_START, CTC_INGRESS, 1);
    return SWITCH_E_NONE;
}

} // namespace

int switch_ctc_port_init(int /*unit*/)
{
    switch_ctc_serdes_mode_mark();
    switch_ctc_port_status_init();
    default_vlan(own_chip_gport(kCpuChipPortIndex));
    for (int index = kFirstFrontChipPort; index < kChipPortCount; ++index) {
        TRY(set_up_front_port(own_chip_gport(index)));
    }
    for (uint32_t kind = kFirstL2pduKind; kind <= kLastL2pduKind; ++kind) {
        switch_ctc_set_l2pdu_global_config(kind, kStartUpL2pduIndex, 1);
    }
    switch_ctc_fpga_port_setup();
    switch_ctc_1588_init();
    switch_ctc_channel_agg_init();
    g_switch_ctc_default_port_conversion = 1;
    return SWITCH_E_NONE;
}
