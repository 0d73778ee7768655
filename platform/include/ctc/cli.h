// The chip SDK's own command line.
#pragma once

extern "C" {
/// Sets up the SDK's command line; 1 as the SDK's master.
int ctc_master_cli(int ctc_shell_mode);
/// `mode` 1: serves the SDK's command line on the console on a thread of its own. `mode` 0: readies it to be served
/// on the calling task by ctc_cli_start.
int ctc_cli_read(int mode);
/// With `mode` 0, serves the command line that ctc_cli_read readied, on the calling task, until the operator
/// leaves it.
int ctc_cli_start(int mode);
/// Prints on the console, as the SDK's own commands do.
[[gnu::format(printf, 1, 2)]] int ctc_cli_out(const char* format, ...);
}
