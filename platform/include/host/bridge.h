// The hooks through which the host's bridge hears of forwarding instances. They must not call the driver.
#pragma once

#include <cstdint>

extern "C" {
int br_add_volt_vlan_fid_relation_in(uint32_t fid_type, uint8_t volt_id, uint16_t vid, uint32_t vni, uint16_t fid);
int br_delete_volt_vlan_fid_relation_in(uint32_t fid_type, uint8_t volt_id, uint16_t vid, uint32_t vni);
}
