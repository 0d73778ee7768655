// The chip state of a vOLT VLAN's FID: the SCL entry that steers (vOLT class, VLAN) into it and its flood entry.
// Callers hold the vOLT lock.
#pragma once

#include <cstdint>

/// Adds and installs the SCL entry, records it and the FID in the vOLT table, and creates the flood entry with no
/// gports. -1 when any of it fails, with what was done undone.
int switch_ctc_fid_create(uint32_t volt_id, uint32_t vid, uint16_t fid);
/// Removes the SCL entry (the SDK's code when it refuses, with nothing changed), clears the vOLT table, removes
/// the flood entry and flushes the FID's addresses. The caller gives the FID number back.
int switch_ctc_fid_destory(uint32_t volt_id, uint32_t vid, uint16_t fid);
