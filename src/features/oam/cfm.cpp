/*
 * Passes the host's CFM records on to the chip's OAM engine as local and remote MEPs, MIPs, MAIDs
 * and port properties. The MEP operations share one path: the record is checked and traced, its
 * port is turned into a gport, the SDK key is built, and a small step then adds, removes or
 * updates under that key. In adds and removes, a MEP id of 0 means that this end is not wanted,
 * and its step is passed over with 0. SDK refusals are logged with their text and mostly come back
 * as -1.
 */
#include "features/oam/cfm.h"

#include "base/check.h"
#include "core/model/port_conversion.h"
#include "features/oam/cfm_init.h"

#include <ctc/error.h>
#include <layout.h>

#include <algorithm>
#include <cstring>

// The record is packed into 103 bytes, so lmep_index at 94 and rmep_index at 98 are not aligned to
// four bytes. They are set by value and no pointer to them is handed out; a layout change must
// stop the build here.
ASSERT_SIZE(switch_cfm_mep_t, 103);
ASSERT_OFFSET(switch_cfm_mep_t, maid, 2);
ASSERT_OFFSET(switch_cfm_mep_t, maid_len, 50);
ASSERT_OFFSET(switch_cfm_mep_t, interval, 67);
ASSERT_OFFSET(switch_cfm_mep_t, mepID, 70);
ASSERT_OFFSET(switch_cfm_mep_t, rmepID, 72);
ASSERT_OFFSET(switch_cfm_mep_t, lport, 74);
ASSERT_OFFSET(switch_cfm_mep_t, port_type, 76);
ASSERT_OFFSET(switch_cfm_mep_t, vlan, 80);
ASSERT_OFFSET(switch_cfm_mep_t, mac_da, 82);
ASSERT_OFFSET(switch_cfm_mep_t, lmep_index, 94);
ASSERT_OFFSET(switch_cfm_mep_t, rmep_index, 98);
ASSERT_OFFSET(switch_cfm_mep_t, direction, 102);
ASSERT_SIZE(switch_cfm_update_t, 28);

// Nonzero sends the property, MAID and CCM switch calls to the ctcs_ functions, with g_api_lchip
// as their chip argument. MEP add and remove, the general local update and the MIP calls use the
// ctc_ functions regardless.
uint8_t g_ctcs_api_en = 0;
uint8_t g_api_lchip = 0;

namespace {

constexpr uint8_t kUpMep = 1;
constexpr uint32_t kLmepTxMode = 3;
constexpr uint16_t kLastPortDirection = 3;
constexpr uint32_t kLastUnsplitUpdate = 22;
constexpr uint32_t kLastUpdate = 24;
constexpr size_t kMegIdMaxChars = 13;
constexpr uint8_t kNoMdName = 1;
constexpr uint8_t kIccMegIdFormat = 32;
/// The MAID begins with its MD name format, MEG ID format and MEG ID length, one byte each.
constexpr size_t kMaidHeaderSize = 3;

// 0 selects Y.1731; every other value counts as 802.1ag.
uint32_t sdk_mep_type(uint8_t meptype)
{
    return meptype == 0 ? CTC_OAM_MEP_TYPE_ETH_Y1731 : CTC_OAM_MEP_TYPE_ETH_1AG;
}

// The key must come out the same for add, remove and update: if the VLAN, level, direction, type
// or port of a record changes between calls, the MEP added before is no longer the one addressed.
// A direction other than 1 sets no flag.
ctc_oam_key_t key_of(const switch_cfm_mep_t& mep, uint32_t gport)
{
    ctc_oam_key_t key{};
    key.mep_type = sdk_mep_type(mep.meptype);
    key.flags = mep.direction == kUpMep ? CTC_OAM_KEY_FLAG_UP_MEP : 0;
    key.vlan_id = mep.vlan;
    key.md_level = mep.md_level;
    key.gport = gport;
    return key;
}

/// The MEP key of a record: false with `*status` the lookup's result when its port has no gport here.
bool mep_key(const switch_cfm_mep_t& mep, ctc_oam_key_t* key, int* status, Site site)
{
    const int gport = oam_port_gport(mep.port_type, mep.lport, site);
    // The helper decides by port type whether the result means a missing port. That result then
    // becomes the result of the whole operation, and the key stays unwritten.
    if (oam_port_missing(mep.port_type, gport)) {
        *status = gport;
        return false;
    }
    REPORT_AT(site, Report::param, "gport = 0x%x \r\n", static_cast<uint32_t>(gport));
    REPORT_AT(site, Report::param, "md_level = %d \r\n", mep.md_level);
    *key = key_of(mep, static_cast<uint32_t>(gport));
    return true;
}

/// -1 after the message when the SDK refuses.
int refused(int status, const char* message, Site site = Site::here())
{
    // The message serves as a format and gets one argument, so it must hold exactly one %s. The
    // SDK's own code shows up in that text alone; the caller gets -1, and a positive status
    // becomes 0.
    if (status >= 0) {
        return SWITCH_E_NONE;
    }
    REPORT_AT(site, Report::error, message, ctc_get_error_desc(status));
    return SWITCH_E_INTERNAL;
}

int set_property(ctc_oam_property_t* property)
{
    return g_ctcs_api_en != 0 ? ctcs_oam_set_property(g_api_lchip, property) : ctc_oam_set_property(property);
}

/// The CCM switch's update, by the chip-addressed variant when that is chosen.
int update_lmep(ctc_oam_update_t* update)
{
    return g_ctcs_api_en != 0 ? ctcs_oam_update_lmep(g_api_lchip, update) : ctc_oam_update_lmep(update);
}

int port_property(uint16_t lport, uint8_t direction, uint32_t value, const char* message, Site site = Site::here())
{
    // A result below 1 is handed back as it is, so a gport of 0 ends the call with 0 and no
    // property set.
    const int gport = oam_logical_gport(lport, site);
    if (gport < 1) {
        return gport;
    }
    ctc_oam_property_t property{};
    property.oam_pro_type = CTC_OAM_PROPERTY_CLASS_Y1731;
    property.type = CTC_OAM_Y1731_PRO_TYPE_PORT_OAM_EN;
    property.direction = direction;
    property.gport = static_cast<uint32_t>(gport);
    property.value = value;
    return refused(set_property(&property), message, site);
}

/// Adds the record's local MEP and gives the SDK's index of it in `index`.
int add_lmep(const switch_cfm_mep_t& mep, const ctc_oam_key_t& key, uint32_t* index, Site site)
{
    ctc_oam_lmep_t lmep{};
    lmep.key = key;
    lmep.maid.mep_type = key.mep_type;
    // Copies the whole field whatever its filled length; maid_len tells the SDK how much of it
    // counts.
    std::memcpy(lmep.maid.maid, mep.maid, sizeof lmep.maid.maid);
    lmep.maid.maid_len = mep.maid_len;
    lmep.eth.flags = CTC_OAM_ETH_LMEP_FLAGS;
    lmep.eth.gchip = g_switch_gchip_id;
    lmep.eth.ccm_interval = mep.interval;
    lmep.eth.mep_id = mep.mepID;
    lmep.eth.tx_mode = kLmepTxMode;
    TRY(refused(ctc_oam_add_lmep(&lmep), "lmep add error! ret = %s \n", site));
    *index = lmep.lmep_index;
    return SWITCH_E_NONE;
}

int add_rmep(switch_cfm_mep_t& mep, const ctc_oam_key_t& key, Site site)
{
    ctc_oam_rmep_t rmep{};
    rmep.key = key;
    rmep.flags = CTC_OAM_ETH_RMEP_FLAGS;
    rmep.rmep_id = mep.rmepID;
    // The host's mac_da is the remote end's address, which is the source address of the frames
    // that arrive from it; hence mac_sa.
    std::memcpy(rmep.mac_sa, mep.mac_da, sizeof rmep.mac_sa);
    TRY(refused(ctc_oam_add_rmep(&rmep), "rmep add error! ret = %s \n", site));
    REPORT_AT(site, Report::param, "rmep index = %d \n", rmep.rmep_index);
    mep.rmep_index = rmep.rmep_index;
    return SWITCH_E_NONE;
}

int remove_lmep(const switch_cfm_mep_t& mep, const ctc_oam_key_t& key, Site site)
{
    // A removal names the MEP by key and id; the record's MAID and interval are not needed.
    ctc_oam_lmep_t lmep{};
    lmep.key = key;
    lmep.eth.gchip = g_switch_gchip_id;
    lmep.eth.mep_id = mep.mepID;
    return refused(ctc_oam_remove_lmep(&lmep), "lmep remove error! ret = %s \n", site);
}

int remove_rmep(const switch_cfm_mep_t& mep, const ctc_oam_key_t& key, Site site)
{
    ctc_oam_rmep_t rmep{};
    rmep.key = key;
    rmep.rmep_id = mep.rmepID;
    return refused(ctc_oam_remove_rmep(&rmep), "rmep remove error! ret = %s \n", site);
}

void trace_record(const switch_cfm_mep_t& mep, Site site)
{
    REPORT_AT(site, Report::param,
              "lport=%u direction=%u vlan=%u gchip=%u mepID=%u rmepID=%u port_type=%u meptype=%u level=%u "
              "interval=%u mac_da=%02x:%02x:%02x:%02x:%02x:%02x\r\n",
              mep.lport, mep.direction, mep.vlan, g_switch_gchip_id, mep.mepID, mep.rmepID, mep.port_type, mep.meptype,
              mep.md_level, mep.interval, MAC_BYTES(mep.mac_da));
}

/// Runs `step` on the record's key; the checks, the gport and the key are those of every MEP operation. `trace`
/// prints an operation's own line between the null check and the record's trace.
template <typename Trace, typename Step>
int with_traced_key(const switch_cfm_mep_t* cfm_oam, Trace trace, Step step, Site site)
{
    // The null check comes first since both traces read the record; the key lookup follows, so a
    // step runs only with a complete key.
    TRY(check_not_null("cfm_oam", cfm_oam, site));
    trace(*cfm_oam);
    trace_record(*cfm_oam, site);
    ctc_oam_key_t key;
    int status = SWITCH_E_NONE;
    if (!mep_key(*cfm_oam, &key, &status, site)) {
        return status;
    }
    return step(key);
}

template <typename Step>
int with_key(const switch_cfm_mep_t* cfm_oam, Step step, Site site = Site::here())
{
    return with_traced_key(cfm_oam, [](const switch_cfm_mep_t&) {}, step, site);
}

} // namespace

int switch_ctc_oam_cfm_port_enable(int32_t /*unit*/, uint16_t lport, uint16_t cfm_dir, uint8_t cfm_enable)
{
    REPORT(param, "lport = %d, port-direction = %d", lport, cfm_dir);
    // The range is checked before the subtraction below: host directions 1 to 3 become 0 to 2 for
    // the SDK, and an unchecked 0 would wrap to 255 in the uint8_t.
    CHECK_RANGE(cfm_dir, 1, kLastPortDirection);
    CHECK_MAX(cfm_enable, 1);
    return port_property(lport, static_cast<uint8_t>(cfm_dir - 1), cfm_enable, "port enable error! ret = %s \n");
}

int switch_ctc_oam_cfm_port_lm_enable(int32_t /*unit*/, uint16_t lport, uint8_t lm_enable)
{
    REPORT(param, "lport = %d, lm_enable = %d", lport, lm_enable);
    CHECK_MAX(lm_enable, 1);
    return port_property(lport, 0, lm_enable, "port lm enable error! ret = %s \n");
}

int switch_ctc_oam_cfm_set_bridge_mac(int32_t /*unit*/, const uint8_t* cfm_mac)
{
    CHECK_NOT_NULL(cfm_mac);
    // The property takes a pointer to mutable data, so it gets a local copy and not the host's
    // const bytes.
    Mac mac = mac_at(cfm_mac);
    REPORT(param, "bridge-mac = %2x-%2x-%2x-%2x-%2x-%2x \r\n", MAC_BYTES(mac));
    ctc_oam_property_t property{};
    property.oam_pro_type = CTC_OAM_PROPERTY_CLASS_Y1731;
    property.type = CTC_OAM_Y1731_PRO_TYPE_BRIDGE_MAC;
    property.p_value = mac.data();
    return refused(set_property(&property), "bridge_mac set error! ret = %s \n");
}

int switch_ctc_oam_cfm_set_maid(int32_t /*unit*/, uint8_t meptype, const uint8_t* cfm_megid, uint8_t megid_len,
                                int32_t addflag)
{
    CHECK_NOT_NULL(cfm_megid); // before the trace, which reads the bytes
    REPORT(param, "maid = %.*s, megid_len = %d, addflag = %d \r\n", megid_len, reinterpret_cast<const char*>(cfm_megid),
           megid_len, addflag);
    CHECK_RANGE(addflag, 0, 1);
    // Bounds the copy below, which would overrun the MAID array with a longer length.
    CHECK_MAX(megid_len, CTC_OAM_MAID_LEN);
    ctc_oam_maid_t maid{};
    maid.mep_type = sdk_mep_type(meptype);
    std::memcpy(maid.maid, cfm_megid, megid_len);
    maid.maid_len = megid_len;
    REPORT(param, "mep_type %d, maid_len %d, MEG ID info: %.*s \r\n", maid.mep_type, maid.maid_len, megid_len,
           reinterpret_cast<const char*>(maid.maid));
    int status = CTC_E_NONE;
    if (addflag == 1) {
        status = g_ctcs_api_en != 0 ? ctcs_oam_add_maid(g_api_lchip, &maid) : ctc_oam_add_maid(&maid);
    } else {
        status = g_ctcs_api_en != 0 ? ctcs_oam_remove_maid(g_api_lchip, &maid) : ctc_oam_remove_maid(&maid);
    }
    return refused(status, "maid set error! ret = %s \r\n");
}

int oam_cli_build_megid(ctc_oam_maid_t* maid, const char* meg_id)
{
    CHECK_NOT_NULL(maid);
    CHECK_NOT_NULL(meg_id);
    // Reading stops after 14 characters, which is enough to tell an overlong id from one of
    // exactly 13. A refusal leaves maid untouched.
    const size_t length = strnlen(meg_id, kMegIdMaxChars + 1);
    if (length > kMegIdMaxChars) {
        return SWITCH_E_INTERNAL;
    }
    maid->maid[0] = kNoMdName;
    maid->maid[1] = kIccMegIdFormat;
    maid->maid[2] = static_cast<uint8_t>(kMegIdMaxChars); // the field's room, whatever the MEG ID's own length
    std::memcpy(maid->maid + kMaidHeaderSize, meg_id, length);
    // The id "ABC" gives the bytes 1, 32, 13, A, B, C and a maid_len of 6; 13 characters give 16.
    // No terminator is added, and array bytes past maid_len keep what they held.
    maid->maid_len = static_cast<uint32_t>(length + kMaidHeaderSize);
    return SWITCH_E_NONE;
}

int switch_ctc_set_cfm_oam_para(int32_t /*unit*/, switch_cfm_mep_t* cfm_oam)
{
    return with_key(cfm_oam, [&](const ctc_oam_key_t& key) -> int {
        // The local MEP goes in before the remote one. If the remote is then refused, the call
        // returns -1 with the local one still in the chip.
        if (cfm_oam->mepID != 0) {
            uint32_t not_written_back = 0; // of the two indexes, this add gives the host the remote MEP's only
            TRY(add_lmep(*cfm_oam, key, &not_written_back, HERE));
        }
        return cfm_oam->rmepID != 0 ? add_rmep(*cfm_oam, key, HERE) : SWITCH_E_NONE;
    });
}

int switch_ctc_del_cfm_oam_para(int32_t /*unit*/, const switch_cfm_mep_t* cfm_oam)
{
    const Site site = HERE;
    const auto trace = [&](const switch_cfm_mep_t& mep) {
        REPORT_AT(site, Report::param, "lport = %d, direction = %d, vlan = %d, chipID = %d \r\n", mep.lport,
                  mep.direction, mep.vlan, mep.chipID);
    };
    return with_traced_key(
        cfm_oam, trace,
        [&](const ctc_oam_key_t& key) -> int {
            // The reverse order of the set: the remote MEP goes first, and when its removal is
            // refused the local one is left in place.
            if (cfm_oam->rmepID != 0) {
                TRY(remove_rmep(*cfm_oam, key, site));
            }
            return cfm_oam->mepID != 0 ? remove_lmep(*cfm_oam, key, site) : SWITCH_E_NONE;
        },
        site);
}

int switch_ctc_add_cfm_lmep(int32_t /*unit*/, switch_cfm_mep_t* cfm_oam)
{
    return with_key(cfm_oam, [&](const ctc_oam_key_t& key) -> int {
        // Checked inside the step, so even a record with mepID 0 needs a port that resolves.
        if (cfm_oam->mepID == 0) {
            return SWITCH_E_NONE;
        }
        // A local takes the index because lmep_index sits at offset 94, where a uint32_t pointer
        // would be misaligned.
        uint32_t index = 0;
        TRY(add_lmep(*cfm_oam, key, &index, HERE));
        cfm_oam->lmep_index = index;
        return SWITCH_E_NONE;
    });
}

int switch_ctc_del_cfm_lmep(int32_t /*unit*/, const switch_cfm_mep_t* cfm_oam)
{
    return with_key(cfm_oam, [&](const ctc_oam_key_t& key) -> int {
        return cfm_oam->mepID != 0 ? remove_lmep(*cfm_oam, key, HERE) : SWITCH_E_NONE;
    });
}

int switch_ctc_add_cfm_rmep(int32_t /*unit*/, switch_cfm_mep_t* cfm_oam)
{
    return with_key(cfm_oam, [&](const ctc_oam_key_t& key) -> int {
        return cfm_oam->rmepID != 0 ? add_rmep(*cfm_oam, key, HERE) : SWITCH_E_NONE;
    });
}

int switch_ctc_del_cfm_rmep(int32_t /*unit*/, const switch_cfm_mep_t* cfm_oam)
{
    return with_key(cfm_oam, [&](const ctc_oam_key_t& key) -> int {
        return cfm_oam->rmepID != 0 ? remove_rmep(*cfm_oam, key, HERE) : SWITCH_E_NONE;
    });
}

int switch_ctc_oam_cfm_local_mep_ccm_enable(int32_t /*unit*/, uint16_t cfm_enable, const switch_cfm_mep_t* cfm_oam)
{
    CHECK_NOT_NULL(cfm_oam); // before the trace, which reads the record
    REPORT(param, "enable = %d, md_level = %d \r\n", cfm_enable, cfm_oam->md_level);
    CHECK_MAX(cfm_enable, 1);
    return with_key(cfm_oam, [&](const ctc_oam_key_t& key) -> int {
        // This update goes through update_lmep and so follows g_ctcs_api_en, unlike the general
        // update below.
        ctc_oam_update_t update{};
        update.key = key;
        update.is_local = 1;
        update.update_type = CTC_OAM_ETH_LMEP_UPDATE_CCM_EN;
        update.update_value = cfm_enable;
        return refused(update_lmep(&update), "%% %s \n", HERE);
    });
}

int switch_ctc_oam_cfm_lmep_update(int32_t unit, const switch_cfm_mep_t* cfm_oam,
                                   const switch_cfm_update_t* update_info)
{
    CHECK_UNIT(unit);
    CHECK_NOT_NULL(cfm_oam);
    CHECK_NOT_NULL(update_info);
    REPORT(param, "port_type=%d, lport=%d, vlan_id=%d, md_level=%d, mep_direction=%d \r\n", cfm_oam->port_type,
           cfm_oam->lport, cfm_oam->vlan, cfm_oam->md_level, cfm_oam->direction);
    REPORT(param, "mep_type=%d, lmep_update_type=%d", cfm_oam->meptype, update_info->lmep_update_type);
    REPORT(param, "update_value1=%d, update_value2=%d, update_value3=%d, update_value4=%d\r\n",
           update_info->update_value1, update_info->update_value2, update_info->update_value3,
           update_info->update_value4);
    return with_key(cfm_oam, [&](const ctc_oam_key_t& key) -> int {
        const uint32_t type = update_info->lmep_update_type;
        // Accepts 1 to 22 and 24; 0, 23 and 25 upwards get the message. The call still returns 0
        // then, so the result does not show that nothing was sent. A port that does not resolve
        // ends the call earlier, before the type is looked at.
        if (type < 1 || type > kLastUpdate || (type > kLastUnsplitUpdate && type != kLastUpdate)) {
            REPORT(error, "unsupport lmep update type! \r");
            return SWITCH_E_NONE;
        }
        ctc_oam_update_t update{};
        update.key = key;
        update.is_local = 1;
        update.update_type = type;
        update.update_value = update_info->update_value1;
        return refused(ctc_oam_update_lmep(&update), "%% %s \n", HERE); // never the chip-addressed variant
    });
}

int switch_ctc_set_cfm_oam_mip(int32_t unit, uint16_t lport, uint16_t vid, uint8_t md_level, uint8_t gchip,
                               uint8_t addflag)
{
    CHECK_UNIT(unit);
    CHECK_MAX(addflag, 1);
    REPORT(param, "lport = %d, vid = %d, md_level = %d, gchip = %d\n\r", lport, vid, md_level, gchip);
    const int gport = oam_logical_gport(lport);
    if (gport < 1) {
        return gport;
    }
    // The chip number is the caller's, not g_switch_gchip_id as for the MEPs. Add and removal pass
    // the same four fields.
    ctc_oam_mip_t mip{.gport = static_cast<uint32_t>(gport), .vlan_id = vid, .md_level = md_level, .gchip = gchip};
    return refused(addflag == 1 ? ctc_oam_add_mip(&mip) : ctc_oam_remove_mip(&mip), "mip set error! %s \n");
}

int switch_ctc_oam_get_mep_info(uint8_t chip, ctc_oam_mep_info_t* info)
{
    // A failure is a warning in the log; the caller gets 0 either way and cannot tell from it
    // whether info was filled.
    if (const int status = ctc_oam_get_mep_info(chip, info); status != 0) {
        REPORT(warning, "OAM: get mep info failed error %d\r\n", status);
    }
    return SWITCH_E_NONE;
}

int switch_get_sys_time(int32_t /*unit*/, sal_systime_t* time)
{
    // Null is refused before the SDK would write the time through it.
    if (time == nullptr) {
        return SWITCH_E_INTERNAL;
    }
    ctc_sal_gettime(time);
    return SWITCH_E_NONE;
}
