// What a port's first work mode adds: a line-card port's gports join their channels and get their internal ports.
#pragma once

#include "base/types.h"

#include <cstdint>

/// The host card code of a line card whose four gports share one channel.
constexpr int kCardOneChannel = 2014;
constexpr uint32_t kOneChannelCardGports = 4;

/// Whether the port's eight gports are wired across its channels (in pairs: 0, 2, 1, 3), as on some chassis.
bool switch_port_has_crossed_channels(LogPort port);

/// The channel of the `index`th of `count` gports of the port; kChannelCount or more for none.
uint32_t switch_port_gport_channel(LogPort port, uint32_t index, uint32_t count, int card_code);

/// Runs once when the port leaves no mode for `mode`: a line-card port's gports join their channels and get their
/// internal ports; the port gets its isolation ids and joins the default vOLT; a line-card port takes reflective
/// bridging per vOLT and joins the reserved VLANs 4089 and 4090 tagged. Results are not looked at. Takes the vOLT lock;
/// caller holds the driver lock.
void switch_port_first_setup(uint32_t unit, LogPort port, uint32_t mode);
