// The start-up of MPLS: the list locks, the lists and the loopback port.
#pragma once

#include "base/lock.h"

inline constinit SdkMutex g_switch_ctc_ac_list_mutex;
inline constinit SdkMutex g_switch_ctc_pw_list_mutex;
inline constinit SdkMutex g_switch_vpls_map_mutex;

/// Creates the list mutexes, stopping at the first that the SDK refuses; then empties the lists and builds the
/// loopback port, whose failure is only reported. Always 0.
int switch_ctc_mpls_module_init();
