// The locks of a command that walks the port and vOLT model: its accessors take none of their own.
#pragma once

#include "base/lock.h"
#include "core/model/volt_lock.h"

namespace cli {

/// Holds the driver lock and, inside it, the vOLT lock to the end of the scope.
class [[nodiscard]] ModelLocks {
public:
    explicit ModelLocks(Site site = Site::here()) : sdk_(g_sdk_lock, site), model_(g_switch_mutex_volt, site) {}

private:
    Guard<HostMutex> sdk_;
    Guard<HostMutex> model_;
};

} // namespace cli
