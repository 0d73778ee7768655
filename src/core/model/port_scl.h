// The two SCL settings that every chip port of the model starts with: the default action drop (traffic that
// matches no SCL entry is dropped) and the vOLT class, which tells ingress classification which vOLT a packet
// entering the port belongs to. No lock of their own.
#pragma once

#include <cstdint>

/// Class 0 names no vOLT; a vOLT's class is its id + 10.
constexpr uint16_t kNoVoltClass = 0;

/// Drops what matches no SCL entry on the gport. The SDK's result.
int switch_ctc_scl_default_action_drop_set(uint32_t gport);
/// Gives the gport the vOLT class `class_id` in SCL lookup 1. The SDK's result.
int switch_ctc_volt_port_scl_key_set(uint32_t gport, uint32_t class_id);
/// Takes the vOLT class away. The SDK's result.
int switch_ctc_volt_port_scl_key_del(uint32_t gport);
