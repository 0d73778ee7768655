#include "features/port/port_status.h"

#include <array>

switch_port_status_entry g_switch_port_status[kLogPortCount];

namespace {

/// The names of the interface types, which the port-status table prints.
constexpr std::array<const char*, SWITCH_INTF_COUNT> intf_str = {
    "SERDES", "SGMII", "XAUI", "DXAUI", "KR", "KR4", "XFI", "XLG",
};

} // namespace

const char* switch_intf_type_name(uint32_t type)
{
    return type < intf_str.size() ? intf_str[type] : "UNKNOWN";
}

void switch_ctc_port_status_init()
{
    for (switch_port_status_entry& entry : g_switch_port_status) {
        entry = {};
    }
}
