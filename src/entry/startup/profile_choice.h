// Which profile files a card reads: by the main slot that it sits in, the host's CFM version and the board.
#pragma once

#include "profile/chip_profile.h"

#include <ctc/init.h>

#include <cstdint>

/// Reads the chip profile into `profile`, and the memory, datapath and resource profiles into the linked parts of
/// `cfg`. A missing memory or resource profile falls back to the SDK's own; a missing datapath profile of a local
/// chip is CTC_E_ENTRY_NOT_EXIST, and a bad chip profile its reader's code.
int _ctc_app_get_profile(uint8_t lchip, ctc_init_cfg_t* cfg, ctc_app_chip_profile* profile);
