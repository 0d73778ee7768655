// Controls of the stand-in host's mutexes.
#pragma once

#include <cstdint>

namespace host {

/// Makes the `nth` creation of a mutex from now on fail.
void fail_mutex_creation(int nth = 1);

/// How often the mutex with this handle has been taken.
unsigned mutex_takes(uint32_t handle);

/// How often any mutex has been taken.
unsigned mutex_takes();

/// How many mutexes the calling thread holds.
int mutexes_held();

/// The mutexes that the calling thread holds: bit n for the mutex with handle n.
uint32_t mutexes_held_by_caller();

} // namespace host
