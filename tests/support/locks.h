// What the calling thread holds, for tests and fuzzers that check that a call gave back every lock it took.
#pragma once

/// How many mutexes, the host's and the SDK's, the calling thread holds.
int locks_held();
