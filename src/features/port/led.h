// The port LEDs, driven by the chip's MAC LED controller of each slice. Start-up tells the chip which MACs drive
// LEDs, by chassis; the link poller then shows each link on its LED, and a task can blink the LEDs of the local
// ports that are marked for it.
//
// No lock: each caller hands the SDK a record of its own.
#pragma once

#include "base/gport.h"

#include <atomic>
#include <cstdint>

/// What a port's LED shows.
enum switch_led_mode : uint8_t {
    SWITCH_LED_MODE_OFF = 0,
    SWITCH_LED_MODE_LINK = 1,
    SWITCH_LED_MODE_ON = 2,
};

/// By local port: 1 asks the blink task to blink the port's LED. Nothing in the driver sets one.
extern std::atomic<uint32_t> lport_led_blink_flags[kLportCount];
/// Milliseconds between two phases of the blink, 200 from start-up.
extern std::atomic<uint32_t> g_switch_soft_led_blink_interval;

/// The chassis's LED set-up: the 7-slot chassis's on device type 17, else the switching card's and the GT3K
/// uplink card's. Always 0; the SDK's answers are not tested.
int switch_ctc_led_init();

// One LED set-up each: a mode for every MAC, then each slice's mapping, then the controller on. Always 0.
int switch_ctc_pjrm_led_init();
int switch_ctc_gt3k_led_init();
int switch_ctc_zq4400_7_led_init();
int switch_ctc_dw5n_led_init();

/// Shows `mode` (a switch_led_mode; any other shows nothing) on the LED of the gport's MAC. Always 0.
int switch_ctc_set_gport_led_mode(uint32_t gport, uint8_t mode);

/// Starts the blink task; -1 when the SDK cannot.
int switch_ctc_soft_led_blink_init();
/// The blink task: one phase, then a sleep of the interval, for ever.
void switch_ctc_soft_led_blink_func(void* argument);

int switch_ctc_set_soft_led_blink_interval(uint32_t milliseconds);
uint32_t switch_ctc_get_soft_led_blink_interval();

/// The host's LED setter, which changes nothing: the LEDs follow the links. Always 0.
int switch_ctc_set_port_led_mode(uint32_t unit, uint32_t port, uint32_t mode);
