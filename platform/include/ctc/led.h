// The chip SDK's MAC LED controller: one per slice, driving the LEDs of the MACs it is given, in mapping order.
#pragma once

#include <layout.h>

#include <cstdint>

/// What an LED shows. The driver names the ones it uses.
using ctc_chip_led_mode_t = uint32_t;

constexpr ctc_chip_led_mode_t CTC_CHIP_LED_MODE_NONE = 0;
constexpr ctc_chip_led_mode_t CTC_CHIP_LED_MODE_LINK = 2;       ///< lit while the link is up
constexpr ctc_chip_led_mode_t CTC_CHIP_LED_MODE_LINK_BLINK = 6; ///< as LINK, blinking with traffic
constexpr ctc_chip_led_mode_t CTC_CHIP_LED_MODE_ON = 8;
constexpr ctc_chip_led_mode_t CTC_CHIP_LED_MODE_OFF = 9;

/// The fields of a ctc_chip_led_para_t that the call applies.
constexpr uint32_t CTC_CHIP_LED_MODE_SET_OP = 0x1;
constexpr uint32_t CTC_CHIP_LED_POLARITY_SET_OP = 0x2;

/// The LED of one MAC.
struct ctc_chip_led_para_t {
    uint32_t op_flag; ///< CTC_CHIP_LED_*_OP
    uint16_t reserved;
    uint16_t port_id; ///< the MAC id
    uint8_t lchip;
    uint8_t ctl_id; ///< the slice, 0 or 1
    uint8_t pad[2];
    uint32_t polarity;
    ctc_chip_led_mode_t first_mode;
    ctc_chip_led_mode_t sec_mode;
};
ASSERT_OFFSET(ctc_chip_led_para_t, port_id, 6);
ASSERT_OFFSET(ctc_chip_led_para_t, lchip, 8);
ASSERT_OFFSET(ctc_chip_led_para_t, ctl_id, 9);
ASSERT_OFFSET(ctc_chip_led_para_t, polarity, 12);
ASSERT_OFFSET(ctc_chip_led_para_t, first_mode, 16);

/// The only LED type that the driver uses.
constexpr uint32_t CTC_CHIP_MAC_LED = 0;

/// Which MACs a slice's controller serves, in the order that it scans them.
struct ctc_chip_mac_led_mapping_t {
    uint8_t* p_mac_id; ///< `mac_num` MAC ids
    uint8_t mac_num;
    uint8_t reserved[8];
    uint8_t lchip;
    uint8_t ctl_id; ///< the slice
    uint8_t pad;
};
ASSERT_OFFSET_32(ctc_chip_mac_led_mapping_t, mac_num, 4);
ASSERT_OFFSET_32(ctc_chip_mac_led_mapping_t, lchip, 13);
ASSERT_OFFSET_32(ctc_chip_mac_led_mapping_t, ctl_id, 14);
ASSERT_SIZE_32(ctc_chip_mac_led_mapping_t, 16);

extern "C" {
int ctc_chip_set_mac_led_mode(ctc_chip_led_para_t* led, uint32_t led_type);
int ctc_chip_set_mac_led_mapping(ctc_chip_mac_led_mapping_t* mapping);
}
