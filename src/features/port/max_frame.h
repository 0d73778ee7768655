// Frame-size limits. The chip keeps eight frame-size profiles and a port points at the one of its length; this
// table mirrors the profiles so that ports of one length share a profile. A profile, once given a length, keeps
// it for the life of the process. Called under the driver lock, and by start-up.
#pragma once

#include "base/terminal.h"
#include "base/types.h"

#include <cstdint>

constexpr int kMaxFrameProfiles = 8;
constexpr uint32_t kLongestFrame = 0xFFFF;

struct switch_max_frame_entry {
    uint8_t enabled; ///< 1 when the chip profile of this number holds max_frame_size
    uint32_t max_frame_size;
};

/// By chip profile number. Profile 0 holds the chip's default once start-up has read it.
extern switch_max_frame_entry g_max_frame_size[kMaxFrameProfiles];

/// Start-up, before the chip ports: records the size of profile 0, or leaves it free when it cannot be read.
/// Always 0.
int switch_ctc_max_frame_size_init();

/// Sets the longest frame of each gport of the port, claiming a free profile for a new length. -4 for a length
/// above 65535, -6 when all eight profiles hold other lengths, the SDK's code when a profile cannot be written
/// (nothing changed then). A gport that refuses is reported and the others are still set.
int switch_ctc_set_port_max_frame(uint32_t unit, LogPort port, uint32_t max_len);

/// The first gport's longest frame. -4 for a null output; the translation's or the SDK's code.
int switch_ctc_get_port_max_frame(uint32_t unit, LogPort port, uint32_t* max_len);

/// Lists the eight profiles.
void switch_ctc_max_frame_size_show(Terminal* vty);
