// The memory profile: how the chip's shared table memories are divided among the lookup keys and the forwarding
// tables, with a few global sizes and the entry count of each feature.
#pragma once

#include <ctc/init.h>

/// Reads the file into `info`, whose key and table arrays must hold CTC_FTM_KEY_INFO_NUM and CTC_FTM_TBL_INFO_NUM
/// records. 0; CTC_E_INVALID_PTR for a null argument; the open's code when the file cannot be opened. Keys and
/// blocks that the file lacks leave their fields and records out; blocks beyond the room for tables are ignored.
int ctc_app_read_ftm_profile(const char* name, ctc_ftm_profile_info_t* info);
