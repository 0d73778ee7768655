// Bringing up the chip SDK, once, before any other SDK call.
#pragma once

#include <cstdint>

/// What the bring-up leaves behind: how many local chips there are, their chip ids, and whether the SDK is started
/// one chip at a time.
struct ctc_app_master_t {
    uint8_t reserved0;
    uint8_t ctcs_api_en; ///< 0: ctc_sdk_init starts every chip
    uint8_t local_chip_num;
    uint8_t reserved1[2];
    uint8_t gchip_id[2];
};
static_assert(sizeof(ctc_app_master_t) == 7);

extern ctc_app_master_t g_ctc_app_master;

/// Starts the SDK's services, builds the init configuration from the profile files of the working directory for
/// local chip 0, starts the SDK with it and then the SDK's command line. 0; CTC_E_NO_MEMORY when the configuration
/// cannot be allocated; else the code of the first step that failed, which is printed.
int switch_ctc_app_sdk_init();
