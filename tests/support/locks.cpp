#include "support/locks.h"

#include "chip/sal.h"
#include "host/mutexes.h"

int locks_held()
{
    return host::mutexes_held() + chip::mutexes_held();
}
