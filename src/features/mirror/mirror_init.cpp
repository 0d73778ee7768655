#include "features/mirror/mirror_init.h"

#include "base/status.h"
#include "features/mirror/ptag_mirror.h"
#include "features/mirror/remote_destination.h"

#include <oltswitch/status.h>

int switch_ctc_mirror_init()
{
    g_switch_ptag_mirror_list.init();
    switch_ctc_remote_mirror_init();
    return SWITCH_E_NONE;
}
