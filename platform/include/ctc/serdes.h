// The chip SDK's SERDES lanes: the interface mode of each lane and its transmit equaliser.
#pragma once

#include <layout.h>

#include <cstdint>

/// The SDK's lane modes.
enum ctc_chip_serdes_mode : uint32_t {
    CTC_CHIP_SERDES_NONE_MODE = 0,
    CTC_CHIP_SERDES_XFI_MODE = 1,
    CTC_CHIP_SERDES_SGMII_MODE = 2,
    CTC_CHIP_SERDES_XSGMII_MODE = 3,
    CTC_CHIP_SERDES_QSGMII_MODE = 4,
    CTC_CHIP_SERDES_XAUI_MODE = 5,
    CTC_CHIP_SERDES_DXAUI_MODE = 6,
    CTC_CHIP_SERDES_XLG_MODE = 7,
    CTC_CHIP_SERDES_CG_MODE = 8,
    CTC_CHIP_SERDES_2DOT5G_MODE = 9,
    CTC_CHIP_SERDES_MODE_COUNT,
};

struct ctc_chip_serdes_info_t {
    uint8_t serdes_id;
    uint8_t reserved[3];
    uint32_t serdes_mode; ///< a ctc_chip_serdes_mode
    uint32_t overclocking;
};
ASSERT_SIZE(ctc_chip_serdes_info_t, 12);
ASSERT_OFFSET(ctc_chip_serdes_info_t, serdes_mode, 4);

constexpr int kFfeCoefficients = 4;

/// A lane's transmit equaliser, given as its four coefficients.
struct ctc_chip_serdes_ffe_t {
    uint8_t mode; ///< 0: the coefficients are given by the caller
    uint8_t serdes_id;
    uint8_t enable;
    uint8_t reserved[5];
    uint16_t coefficient[kFfeCoefficients];
    uint16_t status;
};
ASSERT_SIZE(ctc_chip_serdes_ffe_t, 18);
ASSERT_OFFSET(ctc_chip_serdes_ffe_t, serdes_id, 1);
ASSERT_OFFSET(ctc_chip_serdes_ffe_t, enable, 2);
ASSERT_OFFSET(ctc_chip_serdes_ffe_t, coefficient, 8);

constexpr uint8_t kPrbsPolynomialCount = 8;
/// The sides of a lane in a PRBS test's `direction`.
constexpr uint8_t kPrbsReceive = 0;
constexpr uint8_t kPrbsTransmit = 1;

/// A PRBS test on one lane: its transmit side sends the pattern, its receive side checks what arrives.
struct ctc_chip_serdes_prbs_t {
    uint8_t serdes_id;
    uint8_t polynomial; ///< 0 PRBS7+, 1 PRBS7-, 2 PRBS15+, 3 PRBS15-, 4 PRBS23+, 5 PRBS23-, 6 PRBS31+, 7 PRBS31-
    uint8_t direction;  ///< kPrbsTransmit or kPrbsReceive
    uint8_t value;      ///< transmit: 1 on, 0 off; receive: written by the SDK, 1 the pattern checks, 0 it does not
};
ASSERT_SIZE(ctc_chip_serdes_prbs_t, 4);
ASSERT_OFFSET(ctc_chip_serdes_prbs_t, value, 3);

/// The chip-wide properties that the driver sets; the value's record depends on the property.
enum ctc_chip_property_t : uint32_t {
    CTC_CHIP_PROP_SERDES_FFE = 0,  ///< a ctc_chip_serdes_ffe_t
    CTC_CHIP_PROP_SERDES_PRBS = 2, ///< a ctc_chip_serdes_prbs_t
    CTC_CHIP_PROP_MAC_LED_EN = 14, ///< a uint32_t: 1 runs the MAC LED controllers
};

extern "C" {
int ctc_chip_set_serdes_mode(uint8_t lchip, ctc_chip_serdes_info_t* serdes_info);
int ctc_chip_set_property(uint8_t lchip, ctc_chip_property_t property, void* value);
}
