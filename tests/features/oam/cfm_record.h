// The host's record of a pair of CFM MEPs, as the tests of CFM give it.
#pragma once

#include <oltswitch/oam.h>

#include <cstring>

/// A Y.1731 local MEP 11 and remote MEP 7 at level 5 in VLAN 300, up, on `lport` of `port_type`.
inline switch_cfm_mep_t cfm_mep(uint32_t port_type, uint16_t lport)
{
    switch_cfm_mep_t record{};
    record.meptype = 0;
    record.md_level = 5;
    std::memcpy(record.maid, "\x01\x20\x0dMEG-ONE", 10);
    record.maid_len = 10;
    record.interval = 4;
    record.mepID = 11;
    record.rmepID = 7;
    record.lport = lport;
    record.port_type = port_type;
    record.vlan = 300;
    record.direction = 1;
    return record;
}
