/*
 * Programs the MAC LED controllers and changes single LEDs afterwards. Constant tables give each
 * chassis its slices, their MACs in mapping order and a first mode for each MAC; one common
 * routine walks them and then enables the controller. Later changes, from callers or from the
 * blink task, go through the gport LED setter, which finds slice and MAC and writes the same kind
 * of record as the set-up. The blink flags and the interval are atomics, so other threads can
 * change them while the task runs.
 */
#include "features/port/led.h"

#include "base/gport.h"
#include "base/report.h"
#include "core/model/numbering.h"
#include "core/model/port_conversion.h"
#include "features/port/task.h"

#include <ctc/led.h>
#include <ctc/serdes.h>
#include <oltswitch/status.h>

#include <algorithm>
#include <array>
#include <span>

std::atomic<uint32_t> lport_led_blink_flags[kLportCount];
std::atomic<uint32_t> g_switch_soft_led_blink_interval{200};

namespace {

/// One slice of a set-up: its MACs in mapping order, each with the mode that its LED starts in.
struct LedSlice {
    uint8_t slice;
    std::span<const uint8_t> macs;
    std::span<const ctc_chip_led_mode_t> first_modes; ///< one per MAC
};

// Upper bound for every MAC list below: map_leds copies a list into an array of this size, so a
// longer list needs a larger value here.
constexpr size_t kMostLedMacs = 16;

/// `count` LEDs that start in `mode`, then `then_count` that start in `then`.
template <size_t count, size_t then_count = 0>
constexpr std::array<ctc_chip_led_mode_t, count + then_count> modes(ctc_chip_led_mode_t mode,
                                                                    ctc_chip_led_mode_t then = 0)
{
    // The mode list is built at compile time: modes<12, 4>(OFF, LINK) gives OFF at positions 0 to
    // 11 and LINK at 12 to 15. It must have as many entries as its MAC list, because set_up reads
    // both with one index.
    std::array<ctc_chip_led_mode_t, count + then_count> all{};
    std::fill_n(all.begin(), count, mode);
    std::fill_n(all.begin() + count, then_count, then);
    return all;
}

constexpr uint8_t kSwitchingCardMacs[] = {0, 1, 2, 3};
constexpr auto kSwitchingCardModes = modes<4>(CTC_CHIP_LED_MODE_LINK);

constexpr uint8_t kGt3kMacs[] = {39, 38, 37, 36, 31, 30, 29, 28, 52, 53, 54, 55, 11, 10, 9, 8};
constexpr auto kGt3kModes = modes<16>(CTC_CHIP_LED_MODE_LINK_BLINK);

constexpr uint8_t kSevenSlotMacs0[] = {44, 45, 46, 47, 39, 38, 37, 36, 16, 17, 18, 19, 20, 21, 22, 23};
constexpr auto kSevenSlotModes0 = modes<16>(CTC_CHIP_LED_MODE_OFF);
/// The last four are the switching card's own uplinks.
constexpr uint8_t kSevenSlotMacs1[] = {12, 13, 14, 15, 4, 5, 6, 7, 24, 25, 26, 27, 0, 1, 2, 3};
constexpr auto kSevenSlotModes1 = modes<12, 4>(CTC_CHIP_LED_MODE_OFF, CTC_CHIP_LED_MODE_LINK);

constexpr uint8_t kDw5nMacs[] = {36, 31, 30, 29, 28, 52, 11, 10, 9, 8};
constexpr auto kDw5nModes = modes<10>(CTC_CHIP_LED_MODE_LINK);

constexpr LedSlice kSwitchingCard[] = {{1, kSwitchingCardMacs, kSwitchingCardModes}};
constexpr LedSlice kGt3k[] = {{0, kGt3kMacs, kGt3kModes}};
constexpr LedSlice kSevenSlot[] = {{0, kSevenSlotMacs0, kSevenSlotModes0}, {1, kSevenSlotMacs1, kSevenSlotModes1}};
constexpr LedSlice kDw5n[] = {{0, kDw5nMacs, kDw5nModes}};

constexpr uint32_t kLedPolarity = 1;
constexpr uint32_t kSliceOneBit = 1U << kGportSliceShift;
// All bits below the slice bit. If the shift were 8, the slice bit would be 0x100 and this mask
// 0xFF.
constexpr uint32_t kPortWithoutSlice = kSliceOneBit - 1;

void set_led(uint8_t slice, uint16_t mac, ctc_chip_led_mode_t first_mode)
{
    ctc_chip_led_para_t led{};
    // The flags make one call set both the mode and the polarity.
    led.op_flag = CTC_CHIP_LED_MODE_SET_OP | CTC_CHIP_LED_POLARITY_SET_OP;
    led.port_id = mac;
    led.ctl_id = slice;
    led.polarity = kLedPolarity;
    led.first_mode = first_mode;
    ctc_chip_set_mac_led_mode(&led, CTC_CHIP_MAC_LED);
}

void map_leds(const LedSlice& slice)
{
    // The SDK record takes the list by pointer, so the constant table is copied to a local array
    // that outlives the call.
    std::array<uint8_t, kMostLedMacs> macs{};
    std::ranges::copy(slice.macs, macs.begin());
    ctc_chip_mac_led_mapping_t mapping{};
    mapping.p_mac_id = macs.data();
    mapping.mac_num = static_cast<uint8_t>(slice.macs.size());
    mapping.ctl_id = slice.slice;
    ctc_chip_set_mac_led_mapping(&mapping);
}

int set_up(std::span<const LedSlice> slices)
{
    // Modes are written for all slices before any mapping, and the controller is enabled last, so
    // it does not start on LEDs that have no mode yet.
    for (const LedSlice& slice : slices) {
        for (size_t index = 0; index < slice.macs.size(); ++index) {
            TRACE(link, "port_count = %d, mac_id = %d slice_id =%d\r\n", static_cast<int>(index), slice.macs[index],
                  slice.slice);
            set_led(slice.slice, slice.macs[index], slice.first_modes[index]);
        }
    }
    for (const LedSlice& slice : slices) {
        map_leds(slice);
    }
    uint32_t running = 1;
    ctc_chip_set_property(kLocalChip, CTC_CHIP_PROP_MAC_LED_EN, &running);
    return SWITCH_E_NONE;
}

ctc_chip_led_mode_t chip_mode_of(uint8_t mode)
{
    switch (mode) {
    case SWITCH_LED_MODE_OFF:
        return CTC_CHIP_LED_MODE_OFF;
    case SWITCH_LED_MODE_LINK:
        return CTC_CHIP_LED_MODE_LINK;
    case SWITCH_LED_MODE_ON:
        return CTC_CHIP_LED_MODE_ON;
    default:
        return CTC_CHIP_LED_MODE_NONE;
    }
}

ctc_sal_task_t* qx_soft_led_blink_task = nullptr;

/// OFF and ON in turn.
uint8_t s_blink_phase = SWITCH_LED_MODE_OFF;

void blink_once()
{
    // The phase is common to all ports, so marked LEDs blink in step. Clearing a port's flag only
    // stops the writes: its LED keeps the last phase until something else sets it.
    for (uint32_t lport = 0; lport < kLportCount; ++lport) {
        if (lport_led_blink_flags[lport].load(std::memory_order_relaxed) == 1) {
            switch_ctc_set_gport_led_mode(gport_of(g_switch_gchip_id, lport), s_blink_phase);
        }
    }
    // Flips once per pass, even when no port is marked. It is a plain variable because the blink
    // task's loop is its only user.
    s_blink_phase = s_blink_phase == SWITCH_LED_MODE_OFF ? SWITCH_LED_MODE_ON : SWITCH_LED_MODE_OFF;
}

} // namespace

int switch_ctc_led_init()
{
    if (g_device_type == SWITCH_DEVICE_TYPE_17) {
        return switch_ctc_zq4400_7_led_init();
    }
    // These two set-ups can follow each other because they use different slices: the switching
    // card's LEDs are on slice 1, the GT3K card's on slice 0.
    switch_ctc_pjrm_led_init();
    return switch_ctc_gt3k_led_init();
}

int switch_ctc_pjrm_led_init()
{
    return set_up(kSwitchingCard);
}

int switch_ctc_gt3k_led_init()
{
    return set_up(kGt3k);
}

int switch_ctc_zq4400_7_led_init()
{
    return set_up(kSevenSlot);
}

int switch_ctc_dw5n_led_init()
{
    return set_up(kDw5n);
}

int switch_ctc_set_gport_led_mode(uint32_t gport, uint8_t mode)
{
    uint8_t slice = 0;
    // The slice comes from one bit of the gport, whereas the MAC lookup below gets the whole
    // gport.
    if ((gport & kSliceOneBit) != 0) {
        slice = 1;
        REPORT(port, "@@@@@@@@@@phy_port = 0x%x\r\n", gport & kPortWithoutSlice);
    }
    const int32_t mac = switch_gport_id_to_mac_id(static_cast<int32_t>(gport));
    TRACE(link, "phy_port = %d mac_id = %d slice_id =%d\r\n", gport, mac, slice);
    set_led(slice, static_cast<uint16_t>(mac), chip_mode_of(mode));
    return SWITCH_E_NONE;
}

int switch_ctc_soft_led_blink_init()
{
    return start_task(&qx_soft_led_blink_task, "qxSoftLedBlink", switch_ctc_soft_led_blink_func,
                      "switch_ctc_soft_led_blink_init");
}

void switch_ctc_soft_led_blink_func(void* /*argument*/)
{
    for (;;) {
        blink_once();
        // The interval is read again on every pass, so a new value counts from the next sleep. At
        // 200 ms a phase, a full off and on cycle takes about 400 ms.
        sleep_between_passes(g_switch_soft_led_blink_interval.load(std::memory_order_relaxed));
    }
}

int switch_ctc_set_soft_led_blink_interval(uint32_t milliseconds)
{
    g_switch_soft_led_blink_interval.store(milliseconds, std::memory_order_relaxed);
    return SWITCH_E_NONE;
}

uint32_t switch_ctc_get_soft_led_blink_interval()
{
    return g_switch_soft_led_blink_interval.load(std::memory_order_relaxed);
}

int switch_ctc_set_port_led_mode(uint32_t /*unit*/, uint32_t /*port*/, uint32_t /*mode*/)
{
    return SWITCH_E_NONE;
}
