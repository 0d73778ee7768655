#include "chip/global_ctl.h"

#include "chip/gate.h"

#include <cstring>

int ctc_global_ctl_set(ctc_global_control_type_t type, void* value)
{
    return chip::call([&] {
        uint32_t word = 0;
        std::memcpy(&word, value, sizeof word);
        return chip::global_controls.set(type, word);
    });
}
