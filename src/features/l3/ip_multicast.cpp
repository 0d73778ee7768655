#include "features/l3/ip_multicast.h"

#include "base/check.h"
#include "base/gport.h"
#include "base/id_pools.h"
#include "core/model/port_class.h"
#include "core/model/port_conversion.h"
#include "core/model/port_gports.h"
#include "features/l3/interface.h"
#include "features/l3/route.h"

#include <ctc/ipmc.h>
#include <layout.h>
#include <oltswitch/l3.h>
#include <oltswitch/status.h>
#include <oltswitch/types.h>

ASSERT_SIZE(switch_ipmc_group_info, 60);
ASSERT_OFFSET(switch_ipmc_group_info, vrfid, 4);
ASSERT_OFFSET(switch_ipmc_group_info, src_ip, 8);
ASSERT_OFFSET(switch_ipmc_group_info, group_ip, 24);
ASSERT_OFFSET(switch_ipmc_group_info, ipmc_member, 40);
ASSERT_OFFSET(switch_ipmc_group_info, group_id, 52);
ASSERT_OFFSET(switch_ipmc_group_info, is_l2mc, 56);

namespace {

constexpr uint8_t kLongestMask = 128;
constexpr uint32_t kLastMemberPortType = SWITCH_PORT_TYPE_GPORT;

void trace_address(const char* name, uint8_t ip_type, const uint8_t* address)
{
    TRACE(param, "%s %s=%s\r\n", ip_type == SWITCH_IP_TYPE_V4 ? "IPV4" : "IPV6", name,
          address_text(ip_type == SWITCH_IP_TYPE_V4 ? SWITCH_IP_TYPE_V4 : SWITCH_IP_TYPE_V6, address).data());
}

void trace_group(const switch_ipmc_group_info& info)
{
    if (reporting(Report::param)) {
        trace_address("group ip", info.ip_type, info.group_ip);
        trace_address("src ip", info.ip_type, info.src_ip);
    }
}

/// The checks that the group and the member operations share, in their order.
int check_group(int unit, const switch_ipmc_group_info* info, bool of_member, Site site)
{
    TRY(check_range("unit", unit, 0, kLastUnit, site));
    TRY(check_not_null("p_group_info", info, site));
    if (of_member) {
        TRY(check_max("p_group_info->ipmc_member.vlan_id", info->ipmc_member.vlan_id, kLastVlan, site));
    }
    TRY(check_range("p_group_info->ip_type", info->ip_type, SWITCH_IP_TYPE_V4, SWITCH_IP_TYPE_V6, site));
    TRY(check_max("p_group_info->group_ip_mask_len", info->group_ip_mask_len, kLongestMask, site));
    TRY(check_max("p_group_info->src_ip_mask_len", info->src_ip_mask_len, kLongestMask, site));
    if (of_member) {
        TRY(check_max("p_group_info->ipmc_member.port_type", info->ipmc_member.port_type, kLastMemberPortType, site));
    }
    return check_max("p_group_info->vrfid", info->vrfid, SWITCH_LAST_VRF, site);
}

/// The chip's record of the group: its key, in host order, and its flags.
ctc_ipmc_group_info_t chip_group_of(const switch_ipmc_group_info& info)
{
    ctc_ipmc_group_info_t group{};
    group.ip_version = info.ip_type == SWITCH_IP_TYPE_V6 ? CTC_IP_VER_6 : CTC_IP_VER_4;
    group.src_ip_mask_len = info.src_ip_mask_len;
    group.group_ip_mask_len = info.group_ip_mask_len;
    group.address.vrfid = info.vrfid;
    address_words(info.ip_type, info.src_ip, group.address.src_addr);
    address_words(info.ip_type, info.group_ip, group.address.group_addr);
    if (info.is_l2mc != 0) {
        group.flag |= CTC_IPMC_FLAG_L2MC;
    }
    return group;
}

int add_group(switch_ipmc_group_info& info, ctc_ipmc_group_info_t& group, Site site)
{
    if (switch_ctc_db_index_alloc(SWITCH_CTC_DB_IDX_IPMC_GROUPID, &info.group_id) < 0) {
        REPORT_AT(site, Report::warning, "get multicast group id failed!\n\r");
        return SWITCH_E_FULL;
    }
    TRACE(param, "group_id=%d\r\n", static_cast<int32_t>(info.group_id));
    group.group_id = info.group_id;
    if (const int status = ctc_ipmc_add_group(&group); status < 0) {
        REPORT_AT(site, Report::error, "ctc_ipmc_add_group error!  group_id=%d, rv=%d \r\n",
                  static_cast<int32_t>(info.group_id), status);
        if (const int freed = switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_IPMC_GROUPID, info.group_id); freed < 0) {
            REPORT_AT(site, Report::error, "free group id error!  groupid=%d, rv=%d \r\n",
                      static_cast<int32_t>(info.group_id), freed);
        }
        return SWITCH_E_INTERNAL;
    }
    return SWITCH_E_NONE;
}

int remove_group(const switch_ipmc_group_info& info, const ctc_ipmc_group_info_t& ipmc_group_info, Site site)
{
    TRY(fatal_if_failed(ctc_ipmc_remove_group(&ipmc_group_info), "ctc_ipmc_remove_group(&ipmc_group_info)", site));
    if (const int status = switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_IPMC_GROUPID, info.group_id); status < 0) {
        REPORT_AT(site, Report::error, "free multicast group id error!  group_id=%d, rv=%d \r\n",
                  static_cast<int32_t>(info.group_id), status);
        return SWITCH_E_INTERNAL;
    }
    return SWITCH_E_NONE;
}

/// The sub-port of a line-card port's second member entry, counted from the first.
constexpr uint16_t kSecondEntrySubport = 2;

Gport traced_subport_gport(uint32_t log_port, uint16_t subport, Site site)
{
    const Gport gport = switch_ctc_logic_to_gport_map_with_subport(log_port, subport);
    REPORT_AT(site, Report::port, "unit=%d,port=%d subport=%d=> phy_port=0x%x\r\n", 0, static_cast<int32_t>(log_port),
              subport, gport);
    if (static_cast<int32_t>(gport) < 0) {
        REPORT_AT(site, Report::warning, "unit=%d,port=%d subport=%d=> phy_port=0x%x\r\n", 0,
                  static_cast<int32_t>(log_port), subport, gport);
    }
    return gport;
}

/// The member entries of a logical port. A line-card port also names the gport two sub-ports further on as the
/// port of a second entry, which the member count leaves out. An unknown port or sub-port resolves to the timing
/// FPGA's local port, which an add must not reach: SWITCH_E_PORT.
int add_logical_member(const switch_ipmc_member& member, bool adding, ctc_ipmc_group_info_t& group, Site site)
{
    const Gport gport = traced_subport_gport(member.port_tgid, member.subport, site);
    if (adding && lport_of(gport) == kFpgaLport) {
        REPORT_AT(site, Report::error, "port %d subport %d has no chip port\r\n",
                  static_cast<int32_t>(member.port_tgid), member.subport);
        return SWITCH_E_PORT;
    }
    group.member[0].global_port = gport;
    if (switch_log_port_is_slot(static_cast<LogPort>(member.port_tgid)) != 0) {
        const auto second = static_cast<uint16_t>(member.subport + kSecondEntrySubport);
        group.member[1].global_port = traced_subport_gport(member.port_tgid, second, site);
    }
    return SWITCH_E_NONE;
}

/// The group record with the one member of `info`.
int member_group_of(const switch_ipmc_group_info& info, bool adding, ctc_ipmc_group_info_t& group, Site site)
{
    const switch_ipmc_member& member = info.ipmc_member;
    group = chip_group_of(info);
    group.member_number = 1;
    group.member[0].l3_if_type = CTC_IPMC_MEMBER_L3IF;
    group.member[0].vlan_id = member.vlan_id;
    switch (member.port_type) {
    case SWITCH_PORT_TYPE_LOGIC:
        return add_logical_member(member, adding, group, site);
    case SWITCH_PORT_TYPE_TRUNK:
        group.member[0].global_port = member.port_tgid + kTrunkGportBase;
        return SWITCH_E_NONE;
    default:
        group.member[0].global_port = member.port_tgid;
        return SWITCH_E_NONE;
    }
}

} // namespace

int switch_ctc_ipmc_group_set(int unit, switch_ipmc_group_info* p_group_info, uint32_t op_type)
{
    REPORT(param, "unit=%d, p_group_info=%p, op_type=%d, is_l2mc=%d", unit, static_cast<void*>(p_group_info),
           static_cast<int32_t>(op_type), p_group_info != nullptr ? p_group_info->is_l2mc : 0);
    TRY(check_group(unit, p_group_info, false, Site::here()));
    TRACE(param, "vrf_id=%d, group_mask_len=%d, src_mask_len=%d, \r\n", static_cast<int32_t>(p_group_info->vrfid),
          p_group_info->group_ip_mask_len, p_group_info->src_ip_mask_len);
    trace_group(*p_group_info);

    ctc_ipmc_group_info_t group = chip_group_of(*p_group_info);
    const Site site = Site::here();
    return op_type == SWITCH_IPMC_OP_ADD ? add_group(*p_group_info, group, site)
                                         : remove_group(*p_group_info, group, site);
}

int switch_ctc_ipmc_member_set(int unit, switch_ipmc_group_info* p_group_info, uint32_t op_type)
{
    REPORT(param, "unit=%d, p_group_info=%p, op_type=%d, is_l2mc=%d", unit, static_cast<void*>(p_group_info),
           static_cast<int32_t>(op_type), p_group_info != nullptr ? p_group_info->is_l2mc : 0);
    TRY(check_group(unit, p_group_info, true, Site::here()));
    const switch_ipmc_member& member = p_group_info->ipmc_member;
    TRACE(param, "vrf_id=%d, group_mask_len=%d, src_mask_len=%d, port_type=%d, port_tgid=%d, subport=%d, vid=%d\r\n",
          static_cast<int32_t>(p_group_info->vrfid), p_group_info->group_ip_mask_len, p_group_info->src_ip_mask_len,
          static_cast<int32_t>(member.port_type), static_cast<int32_t>(member.port_tgid), member.subport,
          member.vlan_id);
    trace_group(*p_group_info);

    const bool adding = op_type == SWITCH_IPMC_OP_ADD;
    ctc_ipmc_group_info_t ipmc_group_info{};
    TRY(member_group_of(*p_group_info, adding, ipmc_group_info, Site::here()));
    if (adding) {
        SDK_TRY(ctc_ipmc_add_member(&ipmc_group_info));
    } else {
        SDK_TRY(ctc_ipmc_remove_member(&ipmc_group_info));
    }
    return SWITCH_E_NONE;
}
