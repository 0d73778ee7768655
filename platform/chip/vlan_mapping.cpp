/*
 * Stores VLAN mappings under a key derived from the port and the mapping's own key fields. All
 * four calls build that key with vlan_mapping_key, so an entry is found again only with the same
 * port, port kind, key flags and selected VLAN ids.
 */
#include "chip/vlan_mapping.h"

#include "chip/gate.h"

namespace chip {

VlanMappingKey vlan_mapping_key(uint32_t port, const ctc_vlan_mapping_t& mapping)
{
    // An id whose flag is unset is zeroed in the key, so leftovers cannot split one entry into
    // two: without the CVID flag, cvid 100 and cvid 200 both become 0. As key_flags is part of the
    // key, matching on cvid 0 stays distinct from not matching on it.
    const bool with_cvid = (mapping.key_flags & CTC_VLAN_MAPPING_KEY_CVID) != 0;
    const bool with_svid = (mapping.key_flags & CTC_VLAN_MAPPING_KEY_SVID) != 0;
    return {.port = port,
            .on_logic_port = (mapping.port_flags & CTC_VLAN_MAPPING_ON_LOGIC_PORT) != 0,
            .key_flags = mapping.key_flags,
            .cvid = with_cvid ? mapping.cvid : uint16_t{0},
            .svid = with_svid ? mapping.svid : uint16_t{0}};
}

} // namespace chip

int ctc_vlan_add_vlan_mapping(uint32_t port, const ctc_vlan_mapping_t* mapping)
{
    return chip::call([&]() -> int {
        if (mapping == nullptr) {
            return CTC_E_INVALID_PTR;
        }
        return chip::vlan_mappings.add(chip::vlan_mapping_key(port, *mapping), *mapping);
    });
}

int ctc_vlan_update_vlan_mapping(uint32_t port, const ctc_vlan_mapping_t* mapping)
{
    return chip::call([&]() -> int {
        if (mapping == nullptr) {
            return CTC_E_INVALID_PTR;
        }
        // Replaces the whole stored mapping, and fails when the key is absent.
        return chip::vlan_mappings.update(chip::vlan_mapping_key(port, *mapping), *mapping);
    });
}

int ctc_vlan_remove_vlan_mapping(uint32_t port, const ctc_vlan_mapping_t* mapping)
{
    return chip::call([&]() -> int {
        if (mapping == nullptr) {
            return CTC_E_INVALID_PTR;
        }
        return chip::vlan_mappings.remove(chip::vlan_mapping_key(port, *mapping));
    });
}

int ctc_vlan_get_vlan_mapping(uint32_t port, ctc_vlan_mapping_t* mapping)
{
    return chip::call([&]() -> int {
        if (mapping == nullptr) {
            return CTC_E_INVALID_PTR;
        }
        // `mapping` is both input and output: its key fields select the entry, then only the
        // action flags and target are overwritten. When no entry matches, it is left untouched.
        return chip::vlan_mappings.with(chip::vlan_mapping_key(port, *mapping), [&](const ctc_vlan_mapping_t& entry) {
            mapping->action_flags = entry.action_flags;
            mapping->target = entry.target;
            return CTC_E_NONE;
        });
    });
}
