// What the host knows about the chassis and about this card.
#pragma once

#include <cstdint>

constexpr int YSN_SMU_STATE_MASTER = 4;

extern "C" {
int ysn_GetSmuState();
/// 1 on the master card.
int ysn_IsSmuMaster();
/// Negative on failure.
int ysn_get_device_mac(uint8_t mac[6]);

/// 15, 17 or 18.
int get_system_device_type();
/// The code of the card configured in a slot, 0 for none.
int get_config_card_type(int16_t slot);
/// The slot of this card.
int get_core_card_self_cardnumber();
/// Writes the board's revision text.
int get_core_card_hardware_version(char* text, int size);
/// 1 when the "mef3" profile files are to be used.
int cfm_version_check();
/// 0 when the card code is an uplink card's.
int caCheckCardTypeIsUplinkCard(int16_t card_type);
}
