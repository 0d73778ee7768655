/*
 * Fills the SDK's datapath configuration for one chip from a profile file. Two small key tables
 * feed the security switches and the core clocks directly into the record. The lane table is read
 * column by column into local arrays and then turned round into one record per lane. Only opening
 * and closing the file decide the result; the codes of the three readers are not used.
 */
#include "profile/datapath_profile.h"

#include "base/status.h"
#include "profile/keys.h"

#include <ctc/error.h>

#include <array>

namespace {

using D = ctc_datapath_global_cfg_t;
using Column = std::array<uint32_t, CTC_DATAPATH_SERDES_NUM>;

constexpr const char* kSerdesTable = "SERDES_ITEM";

constexpr PlainKey<D> kSecurityKeys[] = {
    {"WLAN_ENABLE", keep_low_bits<&D::wlan_enable>},
    {"DOT1AE_ENABLE", keep_low_bits<&D::dot1ae_enable>},
};

constexpr PlainKey<D> kPllKeys[] = {
    {"CORE_PLLA", keep_low_bits<&D::core_frequency_a>},
    {"CORE_PLLB", keep_low_bits<&D::core_frequency_b>},
};

/// The lane table's columns, in the order in which they are read. Lanes are taken by position: row n is lane n.
enum SerdesColumn { kId, kMode, kRxPolarity, kTxPolarity, kDynamic, kGroup, kXpipe, kColumnCount };

// Has to keep the order of SerdesColumn, since the enum value picks both the heading and the array
// that it is read into.
constexpr const char* kColumnNames[kColumnCount] = {
    "SERDES_ID", "SERDES_MODE", "SERDES_RX_POLY", "SERDES_TX_POLY", "SERDES_SWITCH", "SERDES_GROUP", "SERDES_XPIPE",
};

int ctc_app_read_datapath_profile_security_status(ProfileFile& file, D* datapath)
{
    read_plain_keys<D>(file, *datapath, kSecurityKeys);
    return CTC_E_NONE;
}

int ctc_app_read_datapath_profile_pll_info(ProfileFile& file, D* datapath)
{
    read_plain_keys<D>(file, *datapath, kPllKeys);
    return CTC_E_NONE;
}

int ctc_app_read_datapath_profile_serdes_info(ProfileFile& file, D* datapath)
{
    // Zeroed, so lanes beyond the last row read come out with every field 0.
    std::array<Column, kColumnCount> columns{};
    // Carries the row limit from column to column. If SERDES_ID has 8 rows, later columns are read
    // for lanes 0 to 7 at most.
    uint8_t rows = CTC_DATAPATH_SERDES_NUM;
    int status = CTC_E_NONE;
    for (int column = 0; column < kColumnCount; ++column) {
        // No column is read further than the one before it: the lane ids cap them all.
        status = file.read_rows(kSerdesTable, kColumnNames[column], std::span(columns[column]).first(rows), &rows);
    }
    for (int lane = 0; lane < CTC_DATAPATH_SERDES_NUM; ++lane) {
        // The id column is never asked for here: an id of 5 in the first row still describes lane
        // 0.
        const auto row = [&](SerdesColumn column) { return static_cast<uint8_t>(columns[column][lane]); };
        datapath->serdes[lane] = {.serdes_mode = row(kMode),
                                  .is_dynamic = row(kDynamic),
                                  .rx_polarity = row(kRxPolarity),
                                  .tx_polarity = row(kTxPolarity),
                                  .serdes_group = row(kGroup),
                                  .is_xpipe = row(kXpipe)};
    }
    return status;
}

} // namespace

int ctc_app_get_datapath_profile(const char* name, ctc_datapath_global_cfg_t* datapath)
{
    if (name == nullptr || datapath == nullptr) {
        return CTC_E_INVALID_PTR;
    }
    ProfileFile file;
    // A failed open returns before the record is zeroed, so the caller's contents survive it.
    TRY(file.open(name));
    *datapath = {};
    ctc_app_read_datapath_profile_security_status(file, datapath);
    ctc_app_read_datapath_profile_pll_info(file, datapath);
    ctc_app_read_datapath_profile_serdes_info(file, datapath);
    return file.close();
}
