// The resource profile: the sizes and modes of the chip's packet buffer pools, and the drop profile of each egress
// pool.
#pragma once

#include <ctc/init.h>

/// Reads the file into `pools`. 0; CTC_E_INVALID_PTR for a null argument; the open's code when the file cannot be
/// opened. Keys, blocks and rows that the file lacks leave their fields as they were.
int ctc_app_get_resrc_profile(const char* name, ctc_qos_resrc_pool_cfg_t* pools);
