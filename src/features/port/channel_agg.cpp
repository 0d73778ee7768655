/*
 * Wraps the SDK's channel aggregation calls so that repeating one does no harm: each operation
 * passes its result through done_unless together with the one refusal that means the wanted state
 * already holds. Start-up walks the chassis's port map and creates the groups; members are then
 * added to and removed from them by id.
 */
#include "features/port/channel_agg.h"

#include "base/bytes.h"
#include "base/gport.h"
#include "base/report.h"
#include "core/model/numbering.h"
#include "core/model/volt_port_maps.h"

#include <ctc/error.h>
#include <ctc/linkagg.h>
#include <oltswitch/status.h>

namespace {

/// An SDK result, with the one refusal that means the work is done already taken as success.
int done_unless(int rv, int already_done, const char* call, Site site = Site::here())
{
    // Creating a group twice gives CTC_E_CHANNEL_EXISTS the second time and returns success
    // without a report; the same code from the add call would still be an error.
    if (rv >= 0 || rv == already_done) {
        return SWITCH_E_NONE;
    }
    return noted_if_failed(Report::error, rv, call, site);
}

} // namespace

int switch_ctc_channel_agg_create(uint32_t channel_agg_id)
{
    ctc_linkagg_group_t linkagg_grp{};
    linkagg_grp.tid = low8(channel_agg_id);
    return done_unless(sys_goldengate_linkagg_create_channel_agg(kLocalChip, &linkagg_grp), CTC_E_CHANNEL_EXISTS,
                       "sys_goldengate_linkagg_create_channel_agg(0, &linkagg_grp)");
}

int switch_ctc_channel_agg_add_member(uint32_t channel_agg_id, Gport gport)
{
    REPORT(param, "channel agg %d gport 0x%x\n\r", channel_agg_id, gport);
    return done_unless(sys_goldengate_linkagg_add_channel(kLocalChip, low8(channel_agg_id), low16(gport)),
                       CTC_E_CHANNEL_MEMBER_EXISTS, "sys_goldengate_linkagg_add_channel(0, id, gport)");
}

int switch_ctc_channel_agg_remove_member(uint32_t channel_agg_id, Gport gport)
{
    REPORT(param, "channel agg %d gport 0x%x\n\r", channel_agg_id, gport);
    return done_unless(sys_goldengate_linkagg_remove_channel(kLocalChip, low8(channel_agg_id), low16(gport)),
                       CTC_E_CHANNEL_MEMBER_ABSENT, "sys_goldengate_linkagg_remove_channel(0, id, gport)");
}

int switch_ctc_channel_agg_init()
{
    const switch_volt_port_map* map = switch_volt_port_map_of(g_device_type);
    // Without a map for this device type there are no ids to create, so start-up stops here.
    if (map == nullptr) {
        REPORT(error, "device_type is %d. Not 07/15/17 \r\n", g_device_type);
        return SWITCH_E_INTERNAL;
    }
    for (const switch_volt_port_map_entry& row : *map) {
        // Rows with logical port 0 are skipped, as are ids of 0 below: neither names a group to
        // create.
        if (row.log_port == 0) {
            continue;
        }
        for (const uint32_t channel_agg_id : row.channel_agg) {
            if (channel_agg_id != 0) {
                // The result is noted but not returned, so a refused group does not stop the
                // others.
                SDK_NOTE(error, switch_ctc_channel_agg_create(channel_agg_id));
            }
        }
    }
    return SWITCH_E_NONE;
}
