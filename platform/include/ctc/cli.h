// The chip SDK's own command line.
#pragma once

extern "C" {
/// Sets up the SDK's command line; 1 as the SDK's master.
int ctc_master_cli(int ctc_shell_mode);
/// Serves the SDK's command line on the console until the operator leaves it. `mode` 1: the interactive reader.
int ctc_cli_read(int mode);
/// Prints on the console, as the SDK's own commands do.
[[gnu::format(printf, 1, 2)]] int ctc_cli_out(const char* format, ...);
}
