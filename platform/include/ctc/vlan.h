// The chip SDK's VLAN settings that the driver makes. A FID below 4096 is addressed by the same number.
#pragma once

#include <cstdint>

extern "C" {
int ctc_vlan_set_learning_en(uint16_t vlan_id, bool enable);
}
