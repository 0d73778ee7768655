// The chip SDK's own command line, served on the console by a thread of its own.
#pragma once

/// Starts the thread. 0, or -1 when it cannot be started.
int switch_ctc_cli_init();

/// The thread's body: serves the SDK's command line until the operator leaves it.
void* switch_ctc_cli_process(void* argument);
