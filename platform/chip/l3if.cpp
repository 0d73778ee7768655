/*
 * Keeps L3 interfaces under ids that the caller picks, and finds them by id or by the VLAN or
 * gport they stand on. Creation lets a VLAN or gport have one interface only, so the reverse
 * lookup can stop at its first match. Properties and an interface's router MACs are part of its
 * record and go when it is removed, while the chip's own router MAC is a setting apart.
 */
#include "chip/l3if.h"

#include "chip/gate.h"

#include <cstring>

namespace {

// Only the field that the type gives meaning to is compared: two VLAN interfaces match on vlan_id
// whatever their gports hold. Interfaces of different types never match, even where the numbers
// are equal.
bool names_same(const ctc_l3if_t& a, const ctc_l3if_t& b)
{
    if (a.l3if_type != b.l3if_type) {
        return false;
    }
    return a.l3if_type == CTC_L3IF_TYPE_VLAN_IF ? a.vlan_id == b.vlan_id : a.gport == b.gport;
}

// Creation lets in these two types alone, so a stored interface that is not a VLAN one is a
// physical one, and names_same is right to compare its gport.
bool is_known_type(const ctc_l3if_t& l3if)
{
    return l3if.l3if_type == CTC_L3IF_TYPE_VLAN_IF || l3if.l3if_type == CTC_L3IF_TYPE_PHY_IF;
}

/// The id of the interface that `l3if` names, or null.
const uint16_t* id_of(const ctc_l3if_t& l3if)
{
    // The table is ordered for lookup by id, so a search by VLAN or gport walks it. The result
    // points at the key inside the table and must be used before that entry is removed.
    for (const auto& [id, interface] : chip::l3_interfaces) {
        if (names_same(interface.l3if, l3if)) {
            return &id;
        }
    }
    return nullptr;
}

} // namespace

int ctc_l3if_create(uint16_t l3if_id, const ctc_l3if_t* l3if)
{
    return chip::call([&]() -> int {
        if (l3if == nullptr) {
            return CTC_E_INVALID_PTR;
        }
        if (l3if_id > chip::kLastL3ifId || !is_known_type(*l3if)) {
            return CTC_E_INVALID_PARAM;
        }
        // With id 5 standing on VLAN 10, a request for id 6 on VLAN 10 ends here although id 6 is
        // free.
        if (id_of(*l3if) != nullptr) {
            return CTC_E_ENTRY_EXIST;
        }
        return chip::l3_interfaces.add(l3if_id, {.l3if = *l3if, .properties = {}, .router_mac = {}});
    });
}

int ctc_l3if_destory(uint16_t l3if_id, const ctc_l3if_t* l3if)
{
    return chip::call([&]() -> int {
        if (l3if == nullptr) {
            return CTC_E_INVALID_PTR;
        }
        const chip::L3Interface* interface = chip::l3_interfaces.find(l3if_id);
        if (interface == nullptr) {
            return CTC_E_ENTRY_NOT_EXIST;
        }
        // The caller must describe the interface as well as give its id. If the id stands on
        // another VLAN or gport, the call is refused and the interface stays.
        return names_same(interface->l3if, *l3if) ? chip::l3_interfaces.remove(l3if_id) : CTC_E_INVALID_PARAM;
    });
}

int ctc_l3if_get_l3if_id(const ctc_l3if_t* l3if, uint16_t* l3if_id)
{
    return chip::call([&]() -> int {
        if (l3if == nullptr || l3if_id == nullptr) {
            return CTC_E_INVALID_PTR;
        }
        const uint16_t* id = id_of(*l3if);
        // The caller's id is left unwritten when nothing matches.
        if (id == nullptr) {
            return CTC_E_ENTRY_NOT_EXIST;
        }
        *l3if_id = *id;
        return CTC_E_NONE;
    });
}

int ctc_l3if_set_property(uint16_t l3if_id, ctc_l3if_property_t property, uint32_t value)
{
    return chip::call([&]() -> int {
        return chip::l3_interfaces.with(l3if_id, [&](chip::L3Interface& interface) {
            // A second set of the same property overwrites the first. A property never set has no
            // entry here and reads as 0 through property().
            interface.properties[property] = value;
            return CTC_E_NONE;
        });
    });
}

int ctc_l3if_set_interface_router_mac(uint16_t l3if_id, ctc_l3if_router_mac_t router_mac)
{
    return chip::call([&]() -> int {
        if (router_mac.num == 0 || router_mac.num > CTC_L3IF_MAX_ROUTER_MAC) {
            return CTC_E_INVALID_PARAM;
        }
        return chip::l3_interfaces.with(l3if_id, [&](chip::L3Interface& interface) {
            interface.router_mac = router_mac;
            return CTC_E_NONE;
        });
    });
}

int ctc_l3if_get_interface_router_mac(uint16_t l3if_id, ctc_l3if_router_mac_t* router_mac)
{
    return chip::call([&]() -> int {
        // Before the first set this gives the zeroed record from creation, whose num is 0, a count
        // that the setter refuses.
        return chip::l3_interfaces.with(l3if_id, [&](const chip::L3Interface& interface) {
            *router_mac = interface.router_mac;
            return CTC_E_NONE;
        });
    });
}

int ctc_l3if_set_router_mac(const uint8_t* mac)
{
    return chip::call([&]() -> int {
        if (mac == nullptr) {
            return CTC_E_INVALID_PTR;
        }
        // The array's size sets the length, so mac must point at six readable bytes.
        std::memcpy(chip::router_mac.data(), mac, chip::router_mac.size());
        return CTC_E_NONE;
    });
}

int ctc_l3if_get_router_mac(uint8_t* mac)
{
    return chip::call([&]() -> int {
        if (mac == nullptr) {
            return CTC_E_INVALID_PTR;
        }
        std::memcpy(mac, chip::router_mac.data(), chip::router_mac.size());
        return CTC_E_NONE;
    });
}
