// The start-up sequence: the one place that knows in which order the driver comes up.
#pragma once

/// Runs the whole sequence on the caller's thread. Fails only when the driver lock cannot be created or the SDK
/// does not come up; any later step reports its own failure, and the sequence goes on.
int switch_ctc_system_init();
