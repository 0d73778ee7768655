/*
 * Answers the driver's questions about card and chassis from the shared host::chassis and
 * host::is_master, which are read afresh on each call. The meaning of the result differs between
 * functions, so check each one before using it as a truth value.
 */
#include "host/chassis.h"

#include <host/system.h>

#include <algorithm>
#include <cstdio>

int ysn_GetSmuState()
{
    constexpr int kStandby = 3;
    return host::is_master ? YSN_SMU_STATE_MASTER : kStandby;
}

int ysn_IsSmuMaster()
{
    return host::is_master ? 1 : 0;
}

int ysn_get_device_mac(uint8_t mac[6])
{
    const auto& device_mac = host::chassis.device_mac;
    if (!device_mac) {
        // The caller's buffer stays unwritten here.
        return -1;
    }
    std::ranges::copy(*device_mac, mac);
    return 0;
}

int get_system_device_type()
{
    return host::chassis.device_type;
}

int get_config_card_type(int16_t slot)
{
    // A find, unlike operator[], adds no entry for an unknown slot.
    const auto card = host::chassis.card_codes.find(slot);
    return card != host::chassis.card_codes.end() ? card->second : 0;
}

int get_core_card_self_cardnumber()
{
    // The card of chip 2 sits in the slot after the first main slot.
    constexpr int kDeviceType15 = 15;
    constexpr int kFirstMainSlotOfType15 = 9;
    constexpr int kFirstMainSlot = 8;
    const int first_main_slot = host::chassis.device_type == kDeviceType15 ? kFirstMainSlotOfType15 : kFirstMainSlot;
    // Type 15 with chip 2 gives 9 + 1 = 10; type 17 with chip 0 gives 8.
    return host::chassis.chip == 0 ? first_main_slot : first_main_slot + 1;
}

int get_core_card_hardware_version(char* text, int size)
{
    std::snprintf(text, size, "%s", host::chassis.hardware_version.c_str());
    return 0;
}

int cfm_version_check()
{
    return host::chassis.mef3 ? 1 : 0;
}

int caCheckCardTypeIsUplinkCard(int16_t card_type)
{
    // Here 0 means yes and -1 means no.
    return host::chassis.uplink_card_codes.contains(card_type) ? 0 : -1;
}
