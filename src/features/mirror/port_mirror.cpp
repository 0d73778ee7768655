#include "features/mirror/port_mirror.h"

#include "base/check.h"
#include "base/fixed_list.h"
#include "base/gport.h"
#include "base/id_pools.h"
#include "core/model/numbering.h"
#include "core/model/port_class.h"
#include "core/model/port_conversion.h"
#include "core/model/port_gports.h"
#include "core/model/port_translation.h"
#include "core/model/volt_table.h"
#include "features/port/trunk.h"

#include <ctc/mirror.h>
#include <ctc/port.h>
#include <oltswitch/status.h>

#include <new>

namespace {

constexpr uint8_t kPortSession = 3;
constexpr uint8_t kCpuSession = 2;
constexpr uint8_t kDisableSession = 0;
constexpr LogPort kCpuPort = 0;
constexpr uint32_t kFirstFlags = 0x01;
constexpr uint32_t kLastFlags = 0x03;
constexpr uint32_t kLastMirrorSession = 3;

constexpr const char* kLastLocalPortText =
    "(((15) == g_device_type) ? (g_switch_gchip_id == 2 ? (((15) == g_device_type) ? g_uplink_base + 24 : "
    "g_uplink_base + 8) : (((15) == g_device_type) ? g_uplink_base + 20 : g_uplink_base + 24)) : (((15) == "
    "g_device_type) ? g_uplink_base + 20 : g_uplink_base + 24))";

uint8_t direction_of(uint32_t flags)
{
    return static_cast<uint8_t>(flags - kFirstFlags); // 1 ingress, 2 egress, 3 both
}

/// The gports through which a port takes part: a slot port's internal gports, else physical ones.
struct Members {
    FixedList<Gport, SWITCH_VOLT_CNT * kMaxPortGports> gports;
    bool internal = false;
};

/// Each host vOLT's internal gports of a slot port; a vOLT that does not translate is passed over.
Members slot_members(LogPort port, bool disabling, Site site = Site::here())
{
    Members members{.gports = {}, .internal = true};
    for (uint32_t volt = 0; volt < SWITCH_VOLT_CNT; ++volt) {
        uint32_t gports[kMaxPortGports] = {};
        uint32_t count = 0;
        if (switch_volt_port_logical_to_gport(volt, port, gports, &count) < 0) {
            if (disabling) {
                REPORT_AT(site, Report::param, "volt_id %d logic port %d to internal gport failed\n\r", volt, port);
            } else {
                REPORT_AT(site, Report::param, "volt_id %d logic port %d to internal port failed\n\r", volt, port);
            }
            continue;
        }
        for (uint32_t i = 0; i < count; ++i) {
            members.gports.push_back(gports[i]);
        }
    }
    return members;
}

using Translation = int (*)(int32_t, uint32_t*, uint32_t*);

int uplink_members(LogPort port, Translation translate, Members* members)
{
    uint32_t gports[kMaxPortGports] = {};
    uint32_t count = 0;
    TRY(translate(port, gports, &count));
    for (uint32_t i = 0; i < count; ++i) {
        members->gports.push_back(gports[i]);
    }
    return SWITCH_E_NONE;
}

/// The source's gports: -4 for a port that is neither a slot port nor an uplink (nor the CPU, when accepted).
int source_members(LogPort srcport, bool cpu_accepted, Members* members, Site site = Site::here())
{
    if (switch_log_port_is_slot(srcport) != 0) {
        *members = slot_members(srcport, false, site);
        return SWITCH_E_NONE;
    }
    if (switch_log_port_is_uplink(srcport) != 0) {
        return uplink_members(srcport, switch_port_logical_to_physical, members);
    }
    if (cpu_accepted && srcport == kCpuPort) {
        members->gports.push_back(own_cpu_gport());
        return SWITCH_E_NONE;
    }
    return SWITCH_E_PARAM;
}

int destination_members(LogPort dstport, Members* members, Site site = Site::here())
{
    if (switch_log_port_is_slot(dstport) != 0) {
        *members = slot_members(dstport, false, site);
        return SWITCH_E_NONE;
    }
    if (switch_log_port_is_uplink(dstport) != 0 || switch_log_port_is_remote_uplink(dstport) != 0) {
        return uplink_members(dstport, switch_port_logical_to_physical_in_use, members);
    }
    return SWITCH_E_PARAM;
}

/// How a source gport is named in its trace and in its failure.
struct SourceTexts {
    const char* added;
    const char* failed;
};

constexpr SourceTexts kCpuSourceTexts = {"add src phy port 0x%x(cpu) to mirror session id %d\n\r",
                                         "add src phy port 0x%x(cpu) to mirror session id %d failed\n\r"};
constexpr SourceTexts kInternalSourceTexts = {"add src internal gport 0x%x to mirror session id %d\n\r",
                                              "add src internal gport 0x%x to mirror session id %d failed\n\r"};
constexpr SourceTexts kPhySourceTexts = {"add src phy port 0x%x to mirror session id %d\n\r",
                                         "add src phy port 0x%x to mirror session id %d failed\n\r"};

void enable_sources(const Members& sources, uint8_t direction, uint8_t session, Site site = Site::here())
{
    const bool cpu = sources.gports.size() == 1 && sources.gports.front() == own_cpu_gport();
    const SourceTexts& texts = cpu ? kCpuSourceTexts : sources.internal ? kInternalSourceTexts : kPhySourceTexts;
    for (const Gport gport : sources.gports) {
        REPORT_AT(site, Report::param, texts.added, gport, session);
        if (ctc_mirror_set_port_en(gport, direction, true, session) < 0) {
            REPORT_AT(site, Report::error, texts.failed, gport, session);
        }
    }
}

int add_session(Gport destination, uint8_t session, uint8_t direction, Site site = Site::here())
{
    ctc_mirror_dest_t mirror{};
    mirror.session_id = session;
    mirror.dest_gport = destination;
    mirror.type = session == kCpuSession ? CTC_MIRROR_CPU_SESSION : CTC_MIRROR_L2SPAN_SESSION;
    mirror.dir = direction;
    SDK_TRY_AT(site, ctc_mirror_add_session(&mirror));
    return SWITCH_E_NONE;
}

int check_flags(uint32_t flags, Site site = Site::here())
{
    return check_range("flags", flags, {kFirstFlags, "0x01"}, {kLastFlags, "0x03"}, site);
}

int check_trunk(const char* name, int32_t trunk, Site site = Site::here())
{
    return check_range(name, trunk, 0, {kLastTrunk, "31"}, site);
}

bool out_of_reach(LogPort port)
{
    return port > kLastLogPort || switch_log_port_is_remote(port) != 0;
}

/// The members of a trunk as logical ports. -1 for a member without one: then no member is given.
int trunk_members(int32_t tid, FixedList<uint32_t, kTrunkMemberRoom>* members)
{
    uint32_t ports[kTrunkMemberRoom] = {};
    uint32_t count = 0;
    if (switch_ctc_get_trunk_ports(0, tid, ports, &count) == SWITCH_E_INTERNAL) {
        return SWITCH_E_INTERNAL;
    }
    for (uint32_t i = 0; i < count && i < kTrunkMemberRoom; ++i) {
        members->push_back(ports[i]);
    }
    return SWITCH_E_NONE;
}

} // namespace

int switch_ctc_set_p2p_mirror(uint32_t unit, int32_t srcport, int32_t dstport, uint32_t flags)
{
    REPORT(param, "unit=%d, srcport=%d, dstport=%d, flags=%u\r\n", unit, srcport, dstport, flags);
    if (srcport > kLastLogPort || dstport > kLastLogPort || switch_log_port_is_remote(srcport) != 0) {
        return SWITCH_E_NONE;
    }
    TRY(check_flags(flags));
    TRY(check_range("srcport", srcport, {0, "0"}, {switch_last_own_log_port(), kLastLocalPortText}));
    TRY(check_range("dstport", dstport, {1, "1"}, {kLastLogPort, "41"}));

    const uint8_t direction = direction_of(flags);
    const uint8_t session = srcport == kCpuPort ? kCpuSession : kPortSession;
    Members sources;
    TRY(source_members(srcport, true, &sources));
    // The destination is resolved before any source is enabled, so that a refused one changes nothing.
    Members destinations;
    TRY(destination_members(dstport, &destinations));
    enable_sources(sources, direction, session);
    for (const Gport gport : destinations.gports) {
        if (destinations.internal) {
            REPORT(param, "add dst internal gport 0x%x to mirror session id %d\n\r", gport, session);
        } else {
            REPORT(param, "add dst phy port 0x%x to mirror session id %d\n\r", gport, session);
        }
        TRY(add_session(gport, session, direction));
    }
    return SWITCH_E_NONE;
}

int switch_ctc_set_p2t_mirror(uint32_t unit, int32_t srcport, int32_t dst_trunk_id, uint32_t flags)
{
    REPORT(param, "unit=%d, srcport=%d, dst_trunk_id=%d, flags=%u\r\n", unit, srcport, dst_trunk_id, flags);
    if (out_of_reach(srcport)) {
        return SWITCH_E_NONE;
    }
    // Bounded, since 0x1F00 | id names no trunk of its own past 31 (0x1F00 | 256 is trunk 0's gport).
    TRY(check_trunk("dst_trunk_id", dst_trunk_id));
    TRY(check_flags(flags));
    Members sources;
    TRY(source_members(srcport, false, &sources));
    const uint8_t direction = direction_of(flags);
    enable_sources(sources, direction, kPortSession);
    return add_session(trunk_gport(static_cast<uint32_t>(dst_trunk_id)), kPortSession, direction);
}

int switch_ctc_set_t2p_mirror(uint32_t unit, int32_t src_trunk_id, int32_t dstport, uint32_t flags)
{
    REPORT(param, "unit=%d, src_trunk_id=%d, dstport=%d, flags=%u\r\n", unit, src_trunk_id, dstport, flags);
    TRY(check_range("dstport", dstport, {1, "1"}, {kLastLogPort, "41"}));
    TRY(check_trunk("src_trunk_id", src_trunk_id));
    FixedList<uint32_t, kTrunkMemberRoom> members;
    TRY(trunk_members(src_trunk_id, &members));
    for (const uint32_t member : members) {
        SDK_TRY_AS("switch_ctc_set_p2p_mirror(unit, ports[idx], dstport, flags)",
                   switch_ctc_set_p2p_mirror(unit, static_cast<int32_t>(member), dstport, flags));
    }
    return SWITCH_E_NONE;
}

int switch_ctc_set_t2t_mirror(uint32_t unit, int32_t src_trunk_id, int32_t dst_trunk_id, uint32_t flags)
{
    REPORT(param, "unit=%d, src_trunk_id=%d, dst_trunk_id=%d, flags=%u\r\n", unit, src_trunk_id, dst_trunk_id, flags);
    TRY(check_flags(flags));
    // The trunk ids are left to the member read (a source it refuses has no members) and to each port-to-trunk set.
    FixedList<uint32_t, kTrunkMemberRoom> members;
    TRY(trunk_members(src_trunk_id, &members));
    for (const uint32_t member : members) {
        SDK_TRY_AS("switch_ctc_set_p2t_mirror(unit, ports[idx], dst_trunk_id, flags)",
                   switch_ctc_set_p2t_mirror(unit, static_cast<int32_t>(member), dst_trunk_id, flags));
    }
    return SWITCH_E_NONE;
}

int switch_ctc_disable_port_mirror(uint32_t unit, int32_t port)
{
    REPORT(param, "unit=%d, port=%d\r\n", unit, port);
    if (port > kLastLogPort) {
        return SWITCH_E_NONE;
    }
    Members members;
    if (switch_log_port_is_slot(port) != 0) {
        members = slot_members(port, true);
    } else if (switch_log_port_is_uplink(port) != 0) {
        TRY(uplink_members(port, switch_port_logical_to_physical, &members));
    } else if (port == kCpuPort) {
        members.gports.push_back(own_cpu_gport());
    } else {
        return SWITCH_E_PARAM;
    }
    for (const Gport gport : members.gports) {
        if (port == kCpuPort) {
            REPORT(param, "disable phy port 0x%x(cpu) mirror\n\r", gport);
        } else if (members.internal) {
            REPORT(param, "disable internal gport 0x%x mirror\n\r", gport);
        } else {
            REPORT(param, "disable phy port 0x%x mirror\n\r", gport);
        }
        ctc_mirror_set_port_en(gport, CTC_BOTH_DIRECTION, false, kDisableSession);
    }
    return SWITCH_E_NONE;
}

int switch_ctc_disable_mirror(uint32_t /*unit*/)
{
    for (LogPort port = SWITCH_LOG_PORT_SLOT_1; port <= switch_last_own_log_port(); ++port) {
        switch_ctc_disable_port_mirror(0, port);
    }
    switch_ctc_disable_port_mirror(0, kCpuPort);
    return SWITCH_E_NONE;
}

int switch_ctc_get_port_mirror_session_id(uint32_t key0, uint32_t key1, uint32_t* session_id)
{
    CHECK_NOT_NULL(session_id);
    const switch_db_mirror_entry key{.src_port = key0, .second_key = key1, .mirror_session_id = 0};
    const switch_db_mirror_entry* record = g_switch_ctc_db.mirror.lkup(&key);
    if (record == nullptr) {
        uint32_t id = kLastMirrorSession + 1;
        switch_ctc_db_index_get(SWITCH_CTC_DB_IDX_MIRROR_SESSION, &id);
        if (id > kLastMirrorSession) {
            REPORT(error, "get mirror session_id error!");
            return SWITCH_E_INTERNAL;
        }
        auto* added = new (std::nothrow) switch_db_mirror_entry{key0, key1, id};
        if (added == nullptr) {
            switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_MIRROR_SESSION, id);
            return SWITCH_E_MEMORY;
        }
        record = g_switch_ctc_db.mirror.add(added);
    }
    *session_id = record->mirror_session_id;
    return SWITCH_E_NONE;
}

int switch_ctc_del_mirror_session_id(switch_db_mirror_entry* record)
{
    CHECK_NOT_NULL(record);
    g_switch_ctc_db.mirror.del(record);
    switch_ctc_db_index_free(SWITCH_CTC_DB_IDX_MIRROR_SESSION, record->mirror_session_id);
    delete record;
    return SWITCH_E_NONE;
}

int switch_ctc_del_mirror_session_id_by_port(uint32_t key0, uint32_t key1)
{
    const switch_db_mirror_entry key{.src_port = key0, .second_key = key1, .mirror_session_id = 0};
    switch_db_mirror_entry* record = g_switch_ctc_db.mirror.lkup(&key);
    if (record == nullptr) {
        REPORT(error, "lkup mirror db error\r");
        return SWITCH_E_INTERNAL;
    }
    return switch_ctc_del_mirror_session_id(record);
}

int switch_ctc_dis_port_mirror_cb(switch_db_mirror_entry* record, uint32_t* port)
{
    if (record == nullptr || port == nullptr) {
        return SWITCH_E_PARAM;
    }
    if (record->src_port != *port) {
        return SWITCH_E_NONE;
    }
    const auto session = static_cast<uint8_t>(record->mirror_session_id);
    if (is_trunk_source(*port)) {
        FixedList<uint32_t, kTrunkMemberRoom> members;
        trunk_members(static_cast<int32_t>(*port & kPortInSliceMask), &members);
        for (const uint32_t member : members) {
            const uint32_t src_physical_port = switch_ctc_logic_to_gport_map(member);
            if (static_cast<int32_t>(src_physical_port) < 0) {
                REPORT(warning, "unit=%d,port=%d => phy_port=0x%x\r\n", 0, member, src_physical_port);
            }
            SDK_TRY_AS("ctc_mirror_set_port_en( src_physical_port, CTC_BOTH_DIRECTION, FALSE, "
                       "pst_ctc_mirror->mirror_session_id)",
                       ctc_mirror_set_port_en(src_physical_port, CTC_BOTH_DIRECTION, false, session));
        }
    } else {
        SDK_TRY_AS("ctc_mirror_set_port_en( *src_port, CTC_BOTH_DIRECTION, FALSE, pst_ctc_mirror->mirror_session_id)",
                   ctc_mirror_set_port_en(*port, CTC_BOTH_DIRECTION, false, session));
    }
    SDK_TRY_AS("switch_ctc_del_mirror_session_id(pst_ctc_mirror)", switch_ctc_del_mirror_session_id(record));
    return SWITCH_E_NONE;
}

int switch_ctc_dis_port_mirror(uint32_t port)
{
    return g_switch_ctc_db.mirror.traverse(
        [](void* record, void* user) {
            return switch_ctc_dis_port_mirror_cb(static_cast<switch_db_mirror_entry*>(record),
                                                 static_cast<uint32_t*>(user));
        },
        &port);
}
