// What the stand-in host's CPU rules have been asked, in order, each call as one line of text.
#pragma once

#include <string>
#include <vector>

namespace host {

/// "hal_driver_add_arp_rule 0000000000aa 100", "hal_set_ip_mpls_to_cpu 1 10.0.0.1 2001:db8::1 1", ...
inline auto& cpu_rule_calls = *new std::vector<std::string>;

} // namespace host
