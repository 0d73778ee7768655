/*
 * Prints one line per profile from g_max_frame_size, free ones included, without asking the chip.
 */
#include "features/port/max_frame.h"

void switch_ctc_max_frame_size_show(Terminal* vty)
{
    for (int index = 0; index < kMaxFrameProfiles; ++index) {
        print_to(vty, "index%d max_frame_size=%6d enabled=%d\r\n", index,
                 static_cast<int>(g_max_frame_size[index].max_frame_size), g_max_frame_size[index].enabled);
    }
}
