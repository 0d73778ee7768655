/*
 * Turns a driver status into its text by using the negated status as an index.
 */
#include "base/status.h"

#include <oltswitch/status.h>

namespace {

/// By the negated status; the last one serves every other value.
constexpr const char* g_err_msg[] = {
    "Ok",
    "Internal error",
    "Out of memory",
    "Invalid unit",
    "Invalid parameter",
    "Table empty",
    "Table full",
    "Entry not found",
    "Entry exists",
    "Operation timed out",
    "Operation still running",
    "Operation failed",
    "Operation disabled",
    "Invalid identifier",
    "No resources for operation",
    "Invalid configuration",
    "Feature unavailable",
    "Feature not initialized",
    "Invalid port",
    "Unknown error",
};

// One below the last status that has a text of its own; its negation must stay the index of
// "Unknown error" when a status is added.
constexpr int kUnknownStatus = SWITCH_E_PORT - 1;

} // namespace

const char* status_text(int status)
{
    // Both bounds matter: a positive status would otherwise give a negative index.
    const bool known = status <= SWITCH_E_NONE && status > kUnknownStatus;
    return g_err_msg[-(known ? status : kUnknownStatus)];
}
