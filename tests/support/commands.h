// The driver's command records, as a host finds them.
#pragma once

#include <oltswitch/commands.h>

#include <string>
#include <vector>

/// Every record of the driver: those that switch_cmd_init installed, in its order, then those that it leaves to the
/// host. The card must have been started.
std::vector<const cl_cmd_record*> command_records();

/// The names of the records that the public header declares, in its order.
std::vector<std::string> declared_command_records();
