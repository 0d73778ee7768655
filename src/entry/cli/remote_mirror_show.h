// The listing of the remote-mirror destination. It reads the destination through the driver API, which takes the
// driver lock: the caller must not hold it.
#pragma once

#include "base/terminal.h"

/// Prints the tunnel header, the MACs and the loop port to `vty`, or the console when it is null. Always 0.
int switch_ctc_show_remote_mirror_global_config(Terminal* vty);
