#include "features/timing/ptp.h"

#include "base/report.h"
#include "core/model/port_translation.h"
#include "features/port/fpga_port.h"

#include <ctc/chip.h>
#include <ctc/port.h>
#include <ctc/ptp.h>
#include <host/system.h>

constinit switch_ptp_smac2port_t g_ptp_smac2port_map[kPtpMapRows + 1]{};
constinit switch_1588_entry_t g_switch_1588_table[kLogPortCount]{};

namespace {

constexpr ctc_port_property_t kPortPropPtpEnable = 18;
constexpr ctc_ptp_device_type_t kDeviceTypeOfMode0 = 3;
constexpr ctc_ptp_device_type_t kDeviceTypeOfMode1 = 4;
constexpr ctc_ptp_device_type_t kDeviceTypeOfOtherModes = 5;
constexpr uint8_t kChipWideProfile = 0;
constexpr int kMacLastByte = 5;

/// Where each group of four or eight rows starts, above g_uplink_base.
struct RowGroup {
    int first_row;
    int rows;
    int offset;    ///< device types 17 and 18
    int offset_15; ///< device type 15
};

constexpr RowGroup kRowGroups[] = {
    {0, kOwnRowsPerCard, 1, 1},                                       // master main ports
    {kOwnRowsPerCard, kOwnRowsPerCard, 5, 21},                        // slave main ports
    {kFirstUplinkCardRow, kUplinkCardRows, 9, 5},                     // uplink card A
    {kFirstUplinkCardRow + kUplinkCardRows, kUplinkCardRows, 17, 13}, // uplink card B
};

void fill_map()
{
    for (const RowGroup& group : kRowGroups) {
        const int offset = g_device_type == SWITCH_DEVICE_TYPE_15 ? group.offset_15 : group.offset;
        for (int i = 0; i < group.rows; ++i) {
            switch_ptp_smac2port_t& row = g_ptp_smac2port_map[group.first_row + i];
            row.mac[kMacLastByte] = static_cast<uint8_t>(group.first_row + i + 1);
            row.log_port = static_cast<uint32_t>(g_uplink_base + offset + i);
        }
    }
}

/// PTP on the first gport of each port of the rows that translates.
void ready_rows(int first, int count, Site site = Site::here())
{
    for (int row = first; row < first + count; ++row) {
        PortGports gports;
        if (switch_port_gports(static_cast<LogPort>(g_ptp_smac2port_map[row].log_port), &gports) == SWITCH_E_NONE &&
            !gports.empty()) {
            switch_ptp_ready_gport(gports.front(), "ctc_port_set_min_frame_size(used_phy_gport_id_lst[0], 40)", site);
        }
    }
}

} // namespace

PtpRows switch_ptp_own_rows(Site site)
{
    const auto slot = static_cast<uint32_t>(get_core_card_self_cardnumber());
    if (slot == SWITCH_MAIN_SLOT_A) {
        return {0, kOwnRowsPerCard};
    }
    if (slot == SWITCH_MAIN_SLOT_B) {
        return {kOwnRowsPerCard, kOwnRowsPerCard};
    }
    REPORT_AT(site, Report::error, "the slotid is ERR");
    return {0, 0};
}

void switch_ptp_ready_gport(Gport gport, const char* size_call, Site site)
{
    switch_ctc_set_ptp_cf(0, gport, 0);
    noted_if_failed(Report::error, ctc_port_set_min_frame_size(gport, kPtpMinFrameSize), size_call, site);
}

int switch_ctc_1588_init()
{
    SDK_TRY_AS("ctc_set_min_frame_size(0, 40)", ctc_set_min_frame_size(kChipWideProfile, kPtpMinFrameSize));
    fill_map();
    const PtpRows own = switch_ptp_own_rows();
    ready_rows(own.first, own.count);
    ready_rows(kFirstUplinkCardRow, kAllUplinkCardRows);
    const Gport fpga = switch_fpga_port_gport();
    SDK_NOTE_AS(error, "ctc_port_set_min_frame_size(PORT_FPGA_PHY, 40)",
                ctc_port_set_min_frame_size(fpga, kPtpMinFrameSize));
    switch_ctc_set_ptp_cf(0, fpga, 0);
    return SWITCH_E_NONE;
}

int switch_ctc_1588_enable(uint32_t enable)
{
    REPORT(param, "set 1588 config: enable = %d\n\r", enable);
    switch_ctc_1588_init();
    return SWITCH_E_NONE;
}

int switch_ctc_set_ptp_cf(uint32_t /*unit*/, uint32_t gport, uint32_t mode)
{
    ctc_port_set_property(gport, kPortPropPtpEnable, 1);
    const ctc_ptp_device_type_t type = mode == 0   ? kDeviceTypeOfMode0
                                       : mode == 1 ? kDeviceTypeOfMode1
                                                   : kDeviceTypeOfOtherModes;
    ctc_ptp_set_device_type(type);
    return SWITCH_E_NONE;
}
