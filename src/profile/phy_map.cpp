#include "profile/phy_map.h"

#include "base/gport.h"
#include "base/status.h"
#include "profile/parser.h"

#include <ctc/error.h>
#include <ctc/sal.h>

#include <algorithm>

namespace {

constexpr const char* kPhyTable = "PHY_MAPPING_ITEM";
constexpr uint8_t kUnmapped = 0xFF;
constexpr int kNoModule = 0;

void free_maps(PhyMaps* maps)
{
    for (uint8_t*& map : *maps) {
        mem_mgr_free(map);
        map = nullptr;
    }
}

int allocate_maps(PhyMaps* maps, int chips)
{
    for (int chip = 0; chip < chips; ++chip) {
        auto* map = static_cast<uint8_t*>(mem_mgr_malloc(kPhyMapSize, kNoModule, __FILE__, __LINE__));
        if (map == nullptr) {
            free_maps(maps);
            return CTC_E_NO_MEMORY;
        }
        std::fill_n(map, kPhyMapSize, kUnmapped);
        (*maps)[chip] = map;
    }
    return CTC_E_NONE;
}

} // namespace

int _ctc_app_get_phy_map(const char* name, int column, uint32_t values[kPhyMapRows])
{
    if (name == nullptr) {
        return CTC_E_INVALID_PTR;
    }
    const char* subkey = column == CTC_APP_PHY_ADDR ? "PHY_ADDR" : column == CTC_APP_MDIO_BUS ? "MDIO_BUS" : "API_PORT";
    ProfileFile file;
    TRY(file.open(name));
    uint8_t rows = kPhyMapRows;
    file.read_rows(kPhyTable, subkey, std::span(values, kPhyMapRows), &rows);
    return file.close();
}

int ctc_app_set_phy_mapping(const char* name, PhyMaps* maps, const ctc_app_chip_profile* profile)
{
    *maps = {};
    TRY(allocate_maps(maps, profile->local_chip_num));
    if (profile->port_phy_mapping_en == 0) {
        return CTC_E_NONE;
    }
    // A row that a column lacks keeps the marker, and is skipped.
    constexpr uint32_t kNoValue = UINT32_MAX;
    uint32_t columns[kPhyMapColumns][kPhyMapRows];
    for (int column = CTC_APP_PHY_ADDR; column <= CTC_APP_API_PORT; ++column) {
        std::fill_n(columns[column], kPhyMapRows, kNoValue);
        TRY(_ctc_app_get_phy_map(name, column, columns[column]));
    }
    for (int row = 0; row < kPhyMapRows; ++row) {
        const uint32_t gport = columns[CTC_APP_API_PORT][row];
        for (int chip = 0; chip < profile->local_chip_num; ++chip) {
            if (gport == kNoValue || chip_of(gport) != profile->gchip[chip] || lport_of(gport) >= kPhyMapPorts) {
                continue;
            }
            (*maps)[chip][lport_of(gport)] = static_cast<uint8_t>(columns[CTC_APP_MDIO_BUS][row]);
            (*maps)[chip][kPhyMapAddressBase + lport_of(gport)] = static_cast<uint8_t>(columns[CTC_APP_PHY_ADDR][row]);
        }
    }
    return CTC_E_NONE;
}
