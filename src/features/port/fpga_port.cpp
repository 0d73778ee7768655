/*
 * Brings up the port that links to the FPGA in two stages. The first turns on the port and its
 * MAC, sets up ingress ACL classification and puts the port untagged in VLAN_4088, which also
 * becomes its default VLAN. It then runs the second stage, which depends on vOLT 0: the class for
 * the SCL key and the FID of VLAN_4088. The second stage is callable alone and repeats no step of
 * the first.
 */
#include "features/port/fpga_port.h"

#include "base/gport.h"
#include "base/report.h"
#include "core/classify/acl_groups.h"
#include "core/model/board.h"
#include "core/model/chip_tables.h"
#include "core/model/port_conversion.h"
#include "core/model/port_scl.h"
#include "core/model/volt_table.h"
#include "core/volt/flood.h"
#include "features/port/attributes.h"

#include <ctc/mac.h>
#include <ctc/port.h>
#include <ctc/vlan.h>
#include <oltswitch/status.h>

namespace {

constexpr uint32_t kFpgaVolt = 0;
/// The board revision whose FPGA link runs without auto-negotiation.
constexpr uint32_t kFixedLinkBoard = 3;

// The ingress ACL lookups of the FPGA port, which classify it by a label group of its own.
constexpr uint32_t kFpgaAclLookups = 5;
constexpr uint32_t kLabelGroupPriority = 0;

// A failed create returns before any property is written, so the lookups are not switched on with
// the initial class id 0 as label. The global group id is stored only on success and otherwise
// keeps its earlier value.
void give_label_group(Gport gport)
{
    uint32_t group_id = 0;
    uint32_t class_id = 0;
    if (switch_ctc_acl_create_label_groupid(CTC_INGRESS, &group_id, &class_id, kLabelGroupPriority) < 0) {
        return;
    }
    ctc_port_set_direction_property(gport, kAclEnable, CTC_INGRESS, kFpgaAclLookups);
    ctc_port_set_direction_property(gport, kAclUseClassId, CTC_INGRESS, 1);
    ctc_port_set_direction_property(gport, kAclLabel, CTC_INGRESS, class_id);
    g_switch_fpga_port_group_id = group_id;
}

} // namespace

void switch_ctc_fpga_port_setup(Site site)
{
    // Named as the failure reports name the calls' gport.
    const Gport PORT_FPGA_PHY = switch_fpga_port_gport();
    SDK_NOTE_AT(site, error, ctc_port_set_port_en(PORT_FPGA_PHY, 1));
    SDK_NOTE_AT(site, error, ctc_port_set_mac_en(PORT_FPGA_PHY, 1));
    if (g_olt_ex_hardver == kFixedLinkBoard) {
        ctc_port_set_auto_neg(PORT_FPGA_PHY, 0);
    }
    give_label_group(PORT_FPGA_PHY);
    ctc_port_set_direction_property(PORT_FPGA_PHY, SWITCH_PORT_DIR_PROP_SET_AT_START, CTC_INGRESS, 1);
    noted_if_failed(Report::error, ctc_vlan_add_port(VLAN_4088, PORT_FPGA_PHY),
                    "ctc_vlan_add_port(VLAN_4088, PORT_FPGA_PHY)", site);
    noted_if_failed(Report::error, ctc_vlan_set_tagged_port(VLAN_4088, PORT_FPGA_PHY, 0),
                    "ctc_vlan_set_tagged_port(VLAN_4088, PORT_FPGA_PHY, 0)", site);
    ctc_port_set_property(PORT_FPGA_PHY, CTC_PORT_PROP_DEFAULT_VLAN_MODE, 0);
    ctc_port_set_default_vlan(PORT_FPGA_PHY, VLAN_4088);
    // The result is dropped: a FID that does not exist yet does not fail the start-up, and a later
    // call can finish the work.
    switch_ctc_fpga_port_init();
}

int switch_ctc_fpga_port_init()
{
    const Gport gport = switch_fpga_port_gport();
    switch_ctc_volt_port_scl_key_set(gport, switch_volt_tab_class_id_get(kFpgaVolt));
    uint16_t fid = 0;
    // The SCL key is already set when this returns early; the default entry, learning and S-tag
    // steps wait for a call that finds the FID.
    TRY(switch_volt_tab_fid_get(kFpgaVolt, VLAN_4088, &fid));
    switch_ctc_volt_l2_vlan_default_entry_port_set(fid, gport);
    ctc_port_set_learning_en(gport, false);
    switch_ctc_set_lport_stag_operation_dis(0, kFpgaLport, 1);
    return SWITCH_E_NONE;
}
