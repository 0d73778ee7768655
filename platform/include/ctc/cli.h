// The chip SDK's own interactive command line.
#pragma once

extern "C" {
/// Serves the SDK's command line on the console until the operator leaves it. `mode` 1: the interactive reader.
int ctc_cli_read(int mode);
}
