// IP addresses as the host passes them: network order, an IPv4 address in the first 4 bytes, an IPv6 one in 16.
#pragma once

#include "base/types.h"

#include <array>
#include <cstdint>
#include <netinet/in.h>

/// The address's words as the chip takes them: each in host order, in address order; one for IPv4.
void address_words(uint32_t ip_type, const uint8_t* address, uint32_t* words);

/// The address in its usual text form.
std::array<char, INET6_ADDRSTRLEN> address_text(uint32_t ip_type, const uint8_t* address);
