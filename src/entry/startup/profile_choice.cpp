#include "entry/startup/profile_choice.h"

#include "base/report.h"
#include "core/model/numbering.h"
#include "profile/datapath_profile.h"
#include "profile/ftm_profile.h"
#include "profile/resrc_profile.h"

#include <ctc/error.h>
#include <host/system.h>

#include <array>
#include <cstdio>
#include <cstring>

namespace {

/// The board without a PTP clock. The whole answer must be this text.
constexpr const char* kNoPtpBoard = "PLM7.414.526R2B";
constexpr int kHardwareVersionSize = 100;
constexpr int kMef3Answer = 1;

/// By [mef3][second main card][no PTP].
constexpr const char* kChipProfiles[2][2][2] = {
    {{"./chip_profile.cfg", "./chip_profile_no_ptp.cfg"},
     {"./chip_profile_slave.cfg", "./chip_profile_slave_no_ptp.cfg"}},
    {{"./chip_profile_mef3.cfg", "./chip_profile_mef3_no_ptp.cfg"},
     {"./chip_profile_slave_mef3.cfg", "./chip_profile_slave_mef3_no_ptp.cfg"}},
};

constexpr const char* kMemProfiles[2] = {"./mem_profile.cfg", "./mem_profile_mef3.cfg"};
constexpr const char* kFirstDatapathProfile = "./datapath_cfg.txt";
constexpr const char* kResrcProfile = "./resrc_profile.cfg";

struct Card {
    int slot;
    bool mef3;
    bool second_main_card;
    bool no_ptp;
};

Card card_facts()
{
    std::array<char, kHardwareVersionSize> version{};
    get_core_card_hardware_version(version.data(), kHardwareVersionSize);
    const int slot = get_core_card_self_cardnumber();
    return {.slot = slot,
            .mef3 = cfm_version_check() == kMef3Answer,
            .second_main_card = static_cast<uint32_t>(slot) == SWITCH_MAIN_SLOT_B,
            .no_ptp = std::strncmp(version.data(), kNoPtpBoard, kHardwareVersionSize) == 0};
}

int read_chip_profile(const Card& card, ctc_init_cfg_t* cfg, ctc_app_chip_profile* profile, Site site = Site::here())
{
    const char* name = kChipProfiles[card.mef3][card.second_main_card][card.no_ptp];
    std::printf("loadbalance mode,slot(%d) use %s\r\n", card.slot, name);
    const int status = ctc_app_get_chip_profile(name, cfg, profile);
    if (status < 0) {
        if (card.mef3) {
            REPORT_AT(site, Report::error, "Failed to get chip cfg \r\n");
        } else {
            std::puts("Failed to get chip cfg \r");
        }
    }
    return status;
}

/// A missing memory profile leaves the division of the memories to the SDK's profile that the chip profile names.
void read_mem_profile(const Card& card, ctc_init_cfg_t* cfg, const ctc_app_chip_profile& profile,
                      Site site = Site::here())
{
    if (ctc_app_read_ftm_profile(kMemProfiles[card.mef3], &cfg->ftm_info) == CTC_E_NONE) {
        cfg->ftm_info.profile_type = CTC_FTM_PROFILE_USER_DEFINE;
        std::puts("Use user-defined profile to initialize FTM ");
        return;
    }
    cfg->ftm_info.profile_type = profile.ftm_profile;
    if (card.mef3) {
        REPORT_AT(site, Report::error, "Use Profile :%d to initialize FTM \n", profile.ftm_profile);
    } else {
        std::printf("Use Profile :%d to initialize FTM \n", profile.ftm_profile);
    }
}

int read_datapath_profiles(ctc_init_cfg_t* cfg, const ctc_app_chip_profile& profile)
{
    for (int chip = 0; chip < profile.local_chip_num; ++chip) {
        char numbered[sizeof "./datapath_cfg-2147483648.txt"];
        std::snprintf(numbered, sizeof numbered, "./datapath_cfg%d.txt", chip);
        if (ctc_app_get_datapath_profile(chip == 0 ? kFirstDatapathProfile : numbered, &cfg->datapath_cfg[chip]) !=
            CTC_E_NONE) {
            std::puts("Cannot find datapath_cfg.txt, failed to init SDK! ");
            return CTC_E_ENTRY_NOT_EXIST;
        }
    }
    return CTC_E_NONE;
}

/// A missing resource profile leaves the pools zero, which the SDK takes as its own defaults.
void read_resrc_profile(ctc_init_cfg_t* cfg)
{
    if (ctc_app_get_resrc_profile(kResrcProfile, &cfg->qos_cfg->resrc_pool) != CTC_E_NONE) {
        cfg->qos_cfg->resrc_pool = {};
        std::puts("Use default resrc profile ");
    }
}

} // namespace

int _ctc_app_get_profile(uint8_t /*lchip*/, ctc_init_cfg_t* cfg, ctc_app_chip_profile* profile)
{
    const Card card = card_facts();
    TRY(read_chip_profile(card, cfg, profile));
    read_mem_profile(card, cfg, *profile);
    TRY(read_datapath_profiles(cfg, *profile));
    read_resrc_profile(cfg);
    return CTC_E_NONE;
}
