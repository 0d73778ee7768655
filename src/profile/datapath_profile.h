// The datapath profile of one local chip: its core clocks and the mode, polarity and grouping of its SERDES lanes.
#pragma once

#include <ctc/init.h>

/// Reads the file into `datapath`, which it zeroes once the file is open. 0; CTC_E_INVALID_PTR for a null argument; the
/// open's code when the file cannot be opened. Keys and a lane table that the file lacks leave their fields 0.
int ctc_app_get_datapath_profile(const char* name, ctc_datapath_global_cfg_t* datapath);
