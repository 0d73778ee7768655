// Ethernet CFM and Y.1731 in the chip's OAM engine: MAIDs, local and remote MEPs, MIPs, CCM transmission, loss
// measurement, port enables and the bridge MAC. The engine holds them all; the host keeps its records and the
// indexes written back into them.
//
// Every operation runs under the driver lock. A port without an OAM gport on this card gives its lookup's result
// (0 for another card's port) after a warning, and changes nothing; an SDK refusal gives -1.
#pragma once

#include <ctc/oam.h>
#include <oltswitch/oam.h>

#include <cstdint>

/// `cfm_dir` 1 to 3, `cfm_enable` 0 or 1, else -4.
int switch_ctc_oam_cfm_port_enable(int32_t unit, uint16_t lport, uint16_t cfm_dir, uint8_t cfm_enable);
/// `lm_enable` 0 or 1, else -4.
int switch_ctc_oam_cfm_port_lm_enable(int32_t unit, uint16_t lport, uint8_t lm_enable);
/// -4 for a null `cfm_mac`.
int switch_ctc_oam_cfm_set_bridge_mac(int32_t unit, const uint8_t* cfm_mac);
/// -4 for a null `cfm_megid`, `addflag` outside 0 to 1 or `megid_len` above 48, in that order.
int switch_ctc_oam_cfm_set_maid(int32_t unit, uint8_t meptype, const uint8_t* cfm_megid, uint8_t megid_len,
                                int32_t addflag);
/// An ICC-based MEG id of at most 13 characters into `maid` (-1 above). -4 for a null argument.
int oam_cli_build_megid(ctc_oam_maid_t* maid, const char* meg_id);

int switch_ctc_set_cfm_oam_para(int32_t unit, switch_cfm_mep_t* cfm_oam);
int switch_ctc_del_cfm_oam_para(int32_t unit, const switch_cfm_mep_t* cfm_oam);
int switch_ctc_add_cfm_lmep(int32_t unit, switch_cfm_mep_t* cfm_oam);
int switch_ctc_del_cfm_lmep(int32_t unit, const switch_cfm_mep_t* cfm_oam);
int switch_ctc_add_cfm_rmep(int32_t unit, switch_cfm_mep_t* cfm_oam);
int switch_ctc_del_cfm_rmep(int32_t unit, const switch_cfm_mep_t* cfm_oam);
/// -4 for a null record or `cfm_enable` above 1.
int switch_ctc_oam_cfm_local_mep_ccm_enable(int32_t unit, uint16_t cfm_enable, const switch_cfm_mep_t* cfm_oam);
/// -4 for a unit outside 0 to 1 or a null argument; an unsupported type sends nothing and gives 0.
int switch_ctc_oam_cfm_lmep_update(int32_t unit, const switch_cfm_mep_t* cfm_oam,
                                   const switch_cfm_update_t* update_info);
/// -4 for a unit outside 0 to 1 or `addflag` above 1.
int switch_ctc_set_cfm_oam_mip(int32_t unit, uint16_t lport, uint16_t vid, uint8_t md_level, uint8_t gchip,
                               uint8_t addflag);
/// Always 0; the SDK's refusal is traced.
int switch_ctc_oam_get_mep_info(uint8_t chip, ctc_oam_mep_info_t* info);
/// 0, or -1 for a null `time`.
int switch_get_sys_time(int32_t unit, sal_systime_t* time);
