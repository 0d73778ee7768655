#include "features/l3/address.h"

#include "base/bytes.h"

#include <arpa/inet.h>

void address_words(uint32_t ip_type, const uint8_t* address, uint32_t* words)
{
    const size_t count = ip_type == SWITCH_IP_TYPE_V6 ? kIpv6Words : 1;
    for (size_t i = 0; i < count; ++i) {
        words[i] = load_be32(address + sizeof(uint32_t) * i);
    }
}

std::array<char, INET6_ADDRSTRLEN> address_text(uint32_t ip_type, const uint8_t* address)
{
    std::array<char, INET6_ADDRSTRLEN> text{};
    inet_ntop(ip_type == SWITCH_IP_TYPE_V6 ? AF_INET6 : AF_INET, address, text.data(), text.size());
    return text;
}
