/*
 * Translates the host's BFD session records into the SDK's OAM structures and passes them to the
 * chip. An add checks and traces the record, looks up the nexthop for a local MPLS session, maps
 * the fields and calls the SDK; removes and updates need little more than the key built from MEP
 * type and local discriminator, which both ends of a session share. The unit number is not handed
 * to the SDK. Initialisation creates the handler mutex and list, a placeholder MEP and a global
 * property.
 */
#include "features/oam/bfd.h"

#include "base/bytes.h"
#include "base/check.h"
#include "base/report.h"
#include "core/model/port_conversion.h"
#include "features/l3/address.h"
#include "features/mpls/ftn_list.h"
#include "features/mpls/l2vpn_records.h"
#include "features/oam/handlers.h"

#include <ctc/error.h>
#include <layout.h>

#include <cstring>

// The host passes these records by pointer, so their layout is a contract: a field added, resized
// or moved in the host's header must stop the build here rather than shift what is read.
ASSERT_SIZE(switch_bfd_mep_t, 124);
ASSERT_OFFSET(switch_bfd_mep_t, out_vid, 26);
ASSERT_OFFSET(switch_bfd_mep_t, ip_type, 28);
ASSERT_OFFSET(switch_bfd_mep_t, ipsa, 32);
ASSERT_OFFSET(switch_bfd_mep_t, ipda, 48);
ASSERT_OFFSET(switch_bfd_mep_t, my_disc, 64);
ASSERT_OFFSET(switch_bfd_mep_t, detection_type, 80);
ASSERT_OFFSET(switch_bfd_mep_t, bfd_src_port, 84);
ASSERT_OFFSET(switch_bfd_mep_t, ttl, 86);
ASSERT_OFFSET(switch_bfd_mep_t, nhid, 88);
ASSERT_OFFSET(switch_bfd_mep_t, mep_index, 92);
ASSERT_OFFSET(switch_bfd_mep_t, ftn_ip_type, 96);
ASSERT_OFFSET(switch_bfd_mep_t, ftn_ip, 100);
ASSERT_OFFSET(switch_bfd_mep_t, mpls_in_label, 116);
ASSERT_OFFSET(switch_bfd_mep_t, tx_cos_exp, 120);
ASSERT_SIZE(switch_bfd_update_t, 32);

namespace {

constexpr uint32_t kBfdConfig = 0x3BFF;
constexpr uint32_t kPlaceholderNexthop = 1;
constexpr int32_t kLastPortType = 2;
constexpr uint32_t kNoUpdate = 0;
constexpr uint32_t kLowHalf = 0xFFFF;

// Read for MPLS sessions only. Any value but kLsp takes its nexthop from a pseudowire, while a
// value above 3 sets no pseudowire flag and still gets addresses.
enum BfdSubtype : uint32_t { kLsp = 0, kPwVccv = 1, kPwVccvIpv4 = 2, kPwVccvIpv6 = 3 };

bool is_bfd_type(uint32_t mep_type)
{
    return mep_type == CTC_OAM_MEP_TYPE_IP_BFD || mep_type == CTC_OAM_MEP_TYPE_MPLS_BFD;
}

int check_type(uint32_t mep_type)
{
    return is_bfd_type(mep_type) ? SWITCH_E_NONE : SWITCH_E_UNAVAIL;
}

uint32_t subtype_flags(uint32_t subtype)
{
    switch (subtype) {
    case kPwVccv:
        return CTC_OAM_BFD_LMEP_FLAG_PW_VCCV;
    case kPwVccvIpv4:
        return CTC_OAM_BFD_LMEP_FLAG_PW_VCCV_IPV4;
    case kPwVccvIpv6:
        return CTC_OAM_BFD_LMEP_FLAG_PW_VCCV_IPV6;
    default:
        return 0;
    }
}

/// The nexthop of an MPLS session into the host's record; -1 when its LSP or pseudowire is not there.
int resolve_mpls_nexthop(int32_t unit, switch_bfd_mep_t* record, Site site = Site::here())
{
    if (record->bfd_subtype != kLsp) {
        switch_l2vpn_pw_node* pw = nullptr;
        // Both lookups in this function report success as 1, so every other result counts as not
        // found, and nhid is written only after a hit.
        if (switch_find_pw_node_by_label(static_cast<uint32_t>(unit), record->mpls_in_label, &pw) != 1) {
            REPORT_AT(site, Report::param, "pw node not found!\r");
            return SWITCH_E_INTERNAL;
        }
        record->nhid = pw->nhid;
        return SWITCH_E_NONE;
    }
    switch_mpls_ftn_info key{};
    key.intf.tunnel_ip_type = record->ftn_ip_type;
    key.intf.tunnel_mask_len = record->ftn_mask_len;
    std::memcpy(key.intf.tunnel_ip, record->ftn_ip, sizeof key.intf.tunnel_ip);
    switch_mpls_ftn_node* node = nullptr;
    if (switch_find_ftn_list(static_cast<uint32_t>(unit), &key, &node, 0, nullptr) != 1) {
        REPORT_AT(site, Report::param, "ftn not found!\r");
        return SWITCH_E_INTERNAL;
    }
    record->nhid = node->nhid;
    return SWITCH_E_NONE;
}

// Add, remove, update and query build their key here, which keeps them on the same session; fields
// other than these two stay zero.
ctc_oam_key_t key_of(uint32_t mep_type, uint32_t my_disc)
{
    ctc_oam_key_t key{};
    key.mep_type = mep_type;
    key.bfd_discr = my_disc;
    return key;
}

int update_mep(int32_t unit, const switch_bfd_update_t* update, bool local, Site site = Site::here())
{
    // A null record gives type 0 for the moment; the null check below refuses it before that 0
    // could pass as an update with nothing to do.
    const uint32_t type = update != nullptr ? (local ? update->lmep_update_type : update->rmep_update_type) : 0;
    // The record is traced before the unit is checked; a missing one has nothing to show.
    if (update != nullptr) {
        REPORT_AT(site, Report::param, "mep_type=%d, my_disc=%d, %s_update_type=%d", update->mep_type, update->my_disc,
                  local ? "lmep" : "rmep", type);
        REPORT_AT(site, Report::param, "update_value1=%d, update_value2=%d, update_value3=%d, update_value4=%d\r\n",
                  update->update_value1, update->update_value2, update->update_value3, update->update_value4);
    }
    TRY(check_range("unit", unit, 0, kLastUnit, site));
    TRY(check_not_null("p_update_info", update, site));
    TRY(check_type(update->mep_type));
    // Placed after the checks, so a bad unit or MEP type fails even when there is nothing to
    // update.
    if (type == kNoUpdate) {
        return SWITCH_E_NONE;
    }
    ctc_oam_update_t sdk{};
    sdk.key = key_of(update->mep_type, update->my_disc);
    sdk.is_local = local ? 1 : 0;
    sdk.update_type = type;
    // Values are cut without an error: 70000 goes out as 4464 in 16 bits, and 300 as 44 in 8 bits.
    const auto u16 = [](uint32_t value) { return static_cast<uint16_t>(value & kLowHalf); };
    const auto u8 = [](uint32_t value) { return static_cast<uint8_t>(value); };
    ctc_oam_bfd_timers_t timers{.tx = {u16(update->update_value1), u8(update->update_value2)},
                                .rx = {u16(update->update_value3), u8(update->update_value4)}};
    uint16_t interval = u16(update->update_value1);
    // A single timer is read from the front of the pair, so a remote RX or learn timer also comes
    // from update_value1 and update_value2, although these sit in the member named tx.
    // update_value3 and update_value4 matter for the local type that sets both timers.
    const bool timer = local ? type == CTC_OAM_BFD_LMEP_UPDATE_TX_TIMER
                             : type == CTC_OAM_BFD_RMEP_UPDATE_RX_TIMER || type == CTC_OAM_BFD_RMEP_UPDATE_LEARN_TIMER;
    // The SDK gets pointers to locals in the first two branches, so the update call has to be made
    // inside this function.
    if (timer || (local && type == CTC_OAM_BFD_LMEP_UPDATE_TIMERS)) {
        sdk.p_update_value = &timers; // the first timer leads the record
    } else if (type == CTC_OAM_BFD_LMEP_UPDATE_ACTUAL_TX) {
        sdk.p_update_value = &interval;
    } else {
        sdk.update_value = update->update_value1; // only a type without a value record has the single value
    }
    return local ? ctc_oam_update_lmep(&sdk) : ctc_oam_update_rmep(&sdk);
}

} // namespace

int switch_ctc_bfd_init()
{
    // Without the mutex the function ends with 0 at once: the handler list, the placeholder and
    // the property are left out.
    if (!g_switch_ctc_bfd_mutex.create()) {
        const Site site = HERE;
        REPORT_AT(site, Report::error, "sal_mutex_create failed!\r");
        REPORT_AT(site, Report::error, "%s:%d \r\n", site.function, site.line);
        return SWITCH_E_NONE;
    }
    g_switch_ctc_bfd_handler_list.init();
    ctc_oam_lmep_t placeholder{};
    placeholder.key.mep_type = CTC_OAM_MEP_TYPE_IP_BFD;
    placeholder.bfd.flags = CTC_OAM_BFD_LMEP_FLAG_MEP_EN | CTC_OAM_BFD_LMEP_FLAG_PLACEHOLDER;
    placeholder.bfd.nhid = kPlaceholderNexthop;
    ctc_oam_add_lmep(&placeholder);

    ctc_oam_property_t property{};
    property.oam_pro_type = CTC_OAM_PROPERTY_CLASS_COMMON;
    property.type = CTC_OAM_COM_PRO_TYPE_BFD_CONFIG;
    property.value = kBfdConfig;
    const int status = ctc_oam_set_property(&property);
    if (status < 0) {
        REPORT(error, "ctc_oam_set_property failed!  ret=%s\n", ctc_get_error_desc(status));
    }
    return status < 0 ? status : SWITCH_E_NONE;
}

int switch_ctc_bfd_param_check(int32_t unit, const switch_bfd_mep_t* record, uint32_t is_remote)
{
    CHECK_UNIT(unit);
    TRY(check_not_null("p_bfd_lmep", record));
    // A remote record ends here, as its mapping uses neither the VLAN, the port type nor the IP
    // type. The MEP type is left to the mapping, which refuses an unknown one.
    if (is_remote != 0) {
        return SWITCH_E_NONE;
    }
    TRY(check_max("p_bfd_lmep->out_vid", record->out_vid, kLastVlan));
    TRY(check_range("p_bfd_lmep->port_type", record->port_type, 0, kLastPortType));
    return check_range("p_bfd_lmep->ip_type", record->ip_type, SWITCH_IP_TYPE_V4, SWITCH_IP_TYPE_V6);
}

int switch_ctc_bfd_lmep_map(const switch_bfd_mep_t* switch_lmep, ctc_oam_lmep_t* sdk_lmep)
{
    CHECK_NOT_NULL(switch_lmep);
    CHECK_NOT_NULL(sdk_lmep);
    // The type is refused before the output is cleared, so on failure the caller's structure keeps
    // its old content.
    TRY(check_type(switch_lmep->mep_type));
    const switch_bfd_mep_t& from = *switch_lmep;
    *sdk_lmep = {};
    sdk_lmep->key = key_of(from.mep_type, from.my_disc);
    ctc_oam_bfd_lmep_t& to = sdk_lmep->bfd;
    to.flags = CTC_OAM_BFD_LMEP_FLAG_MEP_EN;
    // Turned off for the plain pseudowire subtype alone: that session gets neither an IP version
    // flag nor addresses.
    bool addressed = true;
    if (from.mep_type == CTC_OAM_MEP_TYPE_IP_BFD) {
        to.flags |= from.detection_type == 0 ? CTC_OAM_BFD_LMEP_FLAG_SINGLE_HOP : 0;
    } else {
        to.flags |= subtype_flags(from.bfd_subtype);
        to.mpls_in_label = from.mpls_in_label;
        to.tx_cos_exp = from.tx_cos_exp;
        addressed = from.bfd_subtype != kPwVccv;
    }
    if (addressed) {
        // Whatever is not IPv6 is treated as IPv4; the add's parameter check has limited ip_type
        // to these two beforehand.
        const bool ipv6 = from.ip_type == SWITCH_IP_TYPE_V6;
        to.flags |= ipv6 ? CTC_OAM_BFD_LMEP_FLAG_IPV6 : CTC_OAM_BFD_LMEP_FLAG_IPV4;
        address_words(from.ip_type, from.ipsa, to.ip_sa);
        address_words(from.ip_type, from.ipda, to.ip_da);
    }
    to.local_discr = from.my_disc;
    // An MPLS session needs its nexthop resolved into the record by now, which is why the add
    // resolves before it maps.
    to.nhid = from.nhid;
    to.udp_src_port = from.bfd_src_port;
    to.gchip = g_switch_gchip_id;
    to.local_diag = from.local_diag;
    to.local_state = from.local_state;
    to.local_detect_mult = from.local_dm;
    to.ttl = from.ttl;
    // The host's interval loses what lies above 16 bits, so 65536 becomes 0.
    to.desired_min_tx_interval = static_cast<uint16_t>(from.dmti & kLowHalf);
    return SWITCH_E_NONE;
}

int switch_ctc_bfd_rmep_map(const switch_bfd_mep_t* switch_rmep, ctc_oam_rmep_t* sdk_rmep)
{
    CHECK_NOT_NULL(switch_rmep);
    CHECK_NOT_NULL(sdk_rmep);
    TRY(check_type(switch_rmep->mep_type));
    *sdk_rmep = {};
    // The key holds the local discriminator, as it does for the local end; the remote one goes
    // into remote_discr.
    sdk_rmep->key = key_of(switch_rmep->mep_type, switch_rmep->my_disc);
    sdk_rmep->flags = CTC_OAM_BFD_RMEP_FLAGS;
    sdk_rmep->remote_discr = switch_rmep->your_disc;
    // In a remote record the host's local_ fields describe the remote end, so they go to the
    // remote_ fields here.
    sdk_rmep->remote_diag = switch_rmep->local_diag;
    sdk_rmep->remote_state = switch_rmep->local_state;
    sdk_rmep->remote_detect_mult = switch_rmep->local_dm;
    sdk_rmep->required_min_rx_interval = static_cast<uint16_t>(switch_rmep->rmri & kLowHalf);
    return SWITCH_E_NONE;
}

void switch_ctc_bfd_param_print(int32_t unit, const switch_bfd_mep_t* record, uint32_t is_remote)
{
    if (record == nullptr) {
        return;
    }
    REPORT(param,
           "unit=%d, %s: mep_type=%u subtype=%u port_type=%d out_port=%u subport=%u out_vid=%u ip_type=%u "
           "my_disc=%u your_disc=%u dmti=%u rmri=%u state=%u diag=%u dm=%u nhid=%u label=%u\r\n",
           unit, is_remote != 0 ? "rmep" : "lmep", record->mep_type, record->bfd_subtype, record->port_type,
           record->out_port, record->subport, record->out_vid, record->ip_type, record->my_disc, record->your_disc,
           record->dmti, record->rmri, record->local_state, record->local_diag, record->local_dm, record->nhid,
           record->mpls_in_label);
}

int switch_ctc_bfd_lmep_add(int32_t unit, switch_bfd_mep_t* p_bfd_lmep)
{
    SDK_TRY_AS("switch_ctc_bfd_param_check(unit,p_bfd_lmep, 0)", switch_ctc_bfd_param_check(unit, p_bfd_lmep, 0));
    // Traced before the lookup, so nhid shows the host's value here and the resolved one in the
    // later trace.
    switch_ctc_bfd_param_print(unit, p_bfd_lmep, 0);
    REPORT(param, "lmep_index=%d", p_bfd_lmep->mep_index);
    // The nexthop is written into the host's record, where it stays even if the mapping or the SDK
    // refuses the session afterwards.
    if (p_bfd_lmep->mep_type == CTC_OAM_MEP_TYPE_MPLS_BFD) {
        TRY(resolve_mpls_nexthop(unit, p_bfd_lmep));
    }
    REPORT(param, "nhid=%d", p_bfd_lmep->nhid);
    ctc_oam_lmep_t lmep;
    if (const int status = switch_ctc_bfd_lmep_map(p_bfd_lmep, &lmep); status < 0) {
        REPORT(error, "switch_ctc_bfd_lmep_map error!  rv=%d \r\n", status);
        return status;
    }
    const int status = ctc_oam_add_lmep(&lmep);
    if (status < 0) {
        REPORT(error, "ctc_oam_add_lmep error!  rv=%d \r\n", status);
    }
    return status;
}

int switch_ctc_bfd_lmep_del(int32_t unit, const switch_bfd_mep_t* p_bfd_lmep)
{
    CHECK_UNIT(unit);
    CHECK_NOT_NULL(p_bfd_lmep);
    // VLAN, port type and IP type go unchecked, since a removal reads just the key fields of the
    // record.
    TRY(check_type(p_bfd_lmep->mep_type));
    ctc_oam_lmep_t lmep{};
    lmep.key = key_of(p_bfd_lmep->mep_type, p_bfd_lmep->my_disc);
    const int status = ctc_oam_remove_lmep(&lmep);
    if (status < 0) {
        REPORT(error, "ctc_oam_remove_lmep error! my_disc=%d, rv=%d \r\n", p_bfd_lmep->my_disc, status);
    }
    return status;
}

int switch_ctc_bfd_rmep_add(int32_t unit, const switch_bfd_mep_t* p_bfd_rmep)
{
    SDK_TRY_AS("switch_ctc_bfd_param_check(unit,p_bfd_rmep, 1)", switch_ctc_bfd_param_check(unit, p_bfd_rmep, 1));
    switch_ctc_bfd_param_print(unit, p_bfd_rmep, 1);
    ctc_oam_rmep_t rmep;
    SDK_TRY_AS("switch_ctc_bfd_rmep_map(p_bfd_rmep, &rmep)", switch_ctc_bfd_rmep_map(p_bfd_rmep, &rmep));
    REPORT(param, "rmep_index=%d", p_bfd_rmep->mep_index);
    SDK_TRY(ctc_oam_add_rmep(&rmep));
    return SWITCH_E_NONE;
}

int switch_ctc_bfd_rmep_del(int32_t unit, const switch_bfd_mep_t* p_bfd_rmep)
{
    CHECK_UNIT(unit);
    CHECK_NOT_NULL(p_bfd_rmep);
    TRY(check_type(p_bfd_rmep->mep_type));
    ctc_oam_rmep_t rmep{};
    rmep.key = key_of(p_bfd_rmep->mep_type, p_bfd_rmep->my_disc);
    SDK_TRY(ctc_oam_remove_rmep(&rmep));
    return SWITCH_E_NONE;
}

int switch_ctc_bfd_lmep_update(int32_t unit, const switch_bfd_update_t* p_update_info)
{
    return update_mep(unit, p_update_info, true);
}

int switch_ctc_bfd_rmep_update(int32_t unit, const switch_bfd_update_t* p_update_info)
{
    return update_mep(unit, p_update_info, false);
}

int switch_ctc_bfd_get_remote_disc(int32_t unit, uint32_t mep_type, uint32_t my_disc, uint32_t* your_disc)
{
    REPORT(param, "unit=%d, mep_type=%d, my_disc=%d, your_disc=%p", unit, mep_type, my_disc,
           static_cast<void*>(your_disc));
    CHECK_NOT_NULL(your_disc);
    ctc_oam_mep_info_with_key_t info{};
    // A type other than the two BFD ones is not refused here but looked up as type 0, which leaves
    // the result to the SDK.
    info.key = key_of(is_bfd_type(mep_type) ? mep_type : 0, my_disc);
    SDK_TRY_AS("ctc_oam_get_mep_info_with_key(&mep_info)", ctc_oam_get_mep_info_with_key(&info));
    *your_disc = info.info.remote_discr;
    REPORT(param, "*your_disc=%d", *your_disc);
    return SWITCH_E_NONE;
}
