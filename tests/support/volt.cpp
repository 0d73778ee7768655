#include "support/volt.h"

#include "core/model/log_port_table.h"

#include <oltswitch/volt.h>

void give_work_mode(int32_t log_port, uint32_t used)
{
    switch_log_port_tab_used_phy_ports_cnt_set(log_port, used);
}

int fid_of(uint32_t volt, uint32_t vid)
{
    uint32_t fid = 0;
    const int status = hw_driver_get_fid(0, 0, volt, vid, 0, &fid);
    return status != 0 ? status : static_cast<int>(fid);
}

std::optional<std::set<uint32_t>> flood_of(uint16_t fid)
{
    const chip::FloodEntry* entry = chip::flood_entries.find(fid);
    if (entry == nullptr) {
        return std::nullopt;
    }
    return entry->gports;
}

const chip::SclEntry* volt_scl_entry(uint32_t class_id, uint16_t vid)
{
    return chip::scl_hash_entry(CTC_SCL_GROUP_ID_HASH_PORT_SVLAN, class_id, vid);
}

int flushes_of(uint16_t fid)
{
    return chip::flushes.value_or({CTC_L2_FDB_FLUSH_BY_FID, fid, 0, CTC_L2_FDB_ENTRY_ALL});
}
