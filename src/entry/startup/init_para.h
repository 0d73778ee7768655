// How the chip profile's values and the driver's fixed settings fill the parts of the SDK's init configuration.
#pragma once

#include "profile/chip_profile.h"

#include <ctc/init.h>

#include <array>
#include <cstdint>

/// The SDK's interrupt groups and interrupts, ordinary and MSI. The ordinary group takes the chip profile's IRQ.
extern ctc_intr_group_t ctc_app_intr_group_config[1];
extern const ctc_intr_group_t ctc_app_intr_group_config_msi[1];
using IntrTable = std::array<ctc_intr_mapping_t, 21>;
extern const IntrTable ctc_app_intr_config;
extern const IntrTable ctc_app_intr_config_msi;

/// Fills the linked parts of `cfg` from `profile` and the fixed settings. CTC_E_INVALID_PTR when a part is missing.
int _ctc_app_get_init_para(uint8_t lchip, ctc_init_cfg_t* cfg, const ctc_app_chip_profile* profile);
