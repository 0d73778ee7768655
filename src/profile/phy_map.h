// The PHY map of the chip profile: which MDIO bus and PHY address serve each local port of each local chip.
#pragma once

#include "profile/chip_profile.h"

#include <array>
#include <cstdint>

/// A map of one local chip: the MDIO bus of local port n in byte n, its PHY address in byte kPhyMapAddressBase + n;
/// 0xFF where the profile names none.
constexpr int kPhyMapPorts = 512;
constexpr int kPhyMapAddressBase = kPhyMapPorts;
constexpr int kPhyMapSize = 2 * kPhyMapPorts;
using PhyMaps = std::array<uint8_t*, CTC_MAX_LOCAL_CHIPS>;

/// The columns of the table block "PHY_MAPPING_ITEM".
enum ctc_app_phy_map_column { CTC_APP_PHY_ADDR = 0, CTC_APP_MDIO_BUS = 1, CTC_APP_API_PORT = 2 };
constexpr int kPhyMapColumns = CTC_APP_API_PORT + 1;

constexpr int kPhyMapRows = 96;

/// Reads one column of the file's PHY table into `values`. 0; CTC_E_INVALID_PTR for a null name; the open's code.
int _ctc_app_get_phy_map(const char* name, int column, uint32_t values[kPhyMapRows]);

/// Allocates a map for each local chip of `profile` into `maps`, to be freed with mem_mgr_free, and fills it from
/// the file when the profile asks for PHY mapping. 0; CTC_E_NO_MEMORY, with nothing allocated; or the code of a
/// failed read, with the maps allocated.
int ctc_app_set_phy_mapping(const char* name, PhyMaps* maps, const ctc_app_chip_profile* profile);
