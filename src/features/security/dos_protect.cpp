#include "features/security/dos_protect.h"

#include "base/report.h"

#include <ctc/global_ctl.h>
#include <oltswitch/status.h>

int switch_ctc_set_dos_attack_protect(uint32_t unit, uint32_t enable)
{
    TRACE(param, "unit=%d, enable=%d\r\n", unit, enable);
    SDK_TRY(ctc_global_ctl_set(CTC_GLOBAL_DISCARD_SAME_IPDASA_PKT, &enable));
    SDK_TRY(ctc_global_ctl_set(CTC_GLOBAL_DISCARD_SAME_MACDASA_PKT, &enable));
    SDK_TRY(ctc_global_ctl_set(CTC_GLOBAL_DISCARD_TCP_XMAS_PKT, &enable));
    SDK_TRY(ctc_global_ctl_set(CTC_GLOBAL_DISCARD_ICMP_FRAG_PKT, &enable));
    SDK_TRY(ctc_global_ctl_set(CTC_GLOBAL_DISCARD_TCP_NULL_PKT, &enable));
    SDK_TRY(ctc_global_ctl_set(CTC_GLOBAL_DISCARD_TCP_SYN_FIN_PKT, &enable));
    return SWITCH_E_NONE;
}
