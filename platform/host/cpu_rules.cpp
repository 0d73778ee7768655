/*
 * Writes each CPU rule call as one line of text, the function's name followed by its arguments,
 * and appends it to host::cpu_rule_calls through noted(), which supplies the result 0.
 */
#include "host/cpu_rule_log.h"

#include <host/cpu_rules.h>

#include <arpa/inet.h>
#include <cstdio>

namespace {

std::string mac_text(const uint8_t* mac)
{
    // The sizeof of the literal counts its closing zero: 12 hex digits and 1 make 13 bytes.
    char text[sizeof "001122334455"];
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x%02x%02x", mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
    return text;
}

std::string address_text(const hal_ip_address& address)
{
    const in_addr ipv4{.s_addr = htonl(address.ipv4)};
    char ipv4_text[INET_ADDRSTRLEN];
    char ipv6_text[INET6_ADDRSTRLEN];
    inet_ntop(AF_INET, &ipv4, ipv4_text, sizeof ipv4_text);
    inet_ntop(AF_INET6, address.ipv6, ipv6_text, sizeof ipv6_text);
    return std::string(ipv4_text) + " " + ipv6_text;
}

int noted(std::string call)
{
    host::cpu_rule_calls.push_back(std::move(call));
    return 0;
}

} // namespace

int hal_driver_add_arp_rule(const uint8_t* mac, uint16_t vid)
{
    return noted("hal_driver_add_arp_rule " + mac_text(mac) + " " + std::to_string(vid));
}

int hal_driver_add_ndp_rule(const uint8_t* mac, uint16_t vid)
{
    return noted("hal_driver_add_ndp_rule " + mac_text(mac) + " " + std::to_string(vid));
}

int hal_set_ip_mpls_to_cpu(uint32_t enable, const hal_ip_address* addresses, uint32_t count)
{
    std::string call = "hal_set_ip_mpls_to_cpu " + std::to_string(enable);
    // Each address adds its IPv4 and IPv6 text. A count of 0 never touches the pointer and leaves
    // just the two numbers, as in "hal_set_ip_mpls_to_cpu 0 0".
    for (uint32_t i = 0; i < count; ++i) {
        call += " " + address_text(addresses[i]);
    }
    return noted(call + " " + std::to_string(count));
}

int hal_set_ipv6_rs_rule(uint32_t enable, uint16_t vid)
{
    return noted("hal_set_ipv6_rs_rule " + std::to_string(enable) + " " + std::to_string(vid));
}

int hal_set_ipv6_ra_rule(uint32_t enable, uint16_t vid)
{
    return noted("hal_set_ipv6_ra_rule " + std::to_string(enable) + " " + std::to_string(vid));
}
