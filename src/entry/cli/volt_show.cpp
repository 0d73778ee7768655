// Commands that list the vOLT table: members and their internal ports, the SCL entry and FID of each vOLT VLAN,
// the FIDs in use, the VLANs that an uplink lends to vOLTs, and the S+C services.
#include "base/fid_pool.h"
#include "base/gport.h"
#include "core/model/gport_tables.h"
#include "core/model/log_port_table.h"
#include "core/model/port_class.h"
#include "core/model/port_conversion.h"
#include "core/model/port_translation.h"
#include "core/model/volt_table.h"
#include "core/volt/used_fids.h"
#include "entry/cli/command.h"
#include "entry/cli/model_locks.h"
#include "entry/cli/options.h"
#include "features/redirect/s_c_forward_table.h"

#include <oltswitch/commands.h>
#include <oltswitch/status.h>

#include <algorithm>

namespace {

/// The first lines of a vOLT in the vOLT table and in its SCL mapping.
void print_volt_head(Terminal* vty, uint32_t volt)
{
    print_to(vty, "--------- VOLT %d ---------\r\n", static_cast<int>(volt));
    print_to(vty, "  class id: %d\r\n", static_cast<int>(switch_volt_tab_class_id_get(volt)));
}

void show_member_port(Terminal* vty, uint32_t volt, LogPort port)
{
    print_to(vty, "    member port %d:\r\n", port);
    PortGports gports;
    switch_port_gports(port, &gports);
    for (const Gport gport : gports) {
        switch_volt_phy_gport_entry* entry = nullptr;
        if (switch_volt_phy_gport_tab_get(static_cast<int32_t>(gport), &entry) != SWITCH_E_NONE) {
            continue;
        }
        if (entry->int_port_enabled == 1) {
            print_to(vty, "      physical port: 0x%04x, internal port: 0x%04x\r\n", gport,
                     gport_of(g_switch_gchip_id, entry->int_port_id[volt]));
        } else {
            print_to(vty, "      physical port: 0x%04x, internal port: disable\r\n", gport);
        }
    }
}

void show_volt(Terminal* vty, uint32_t volt)
{
    uint32_t ports[kLogPortCount] = {};
    uint32_t count = 0;
    switch_volt_tab_member_get(volt, ports, &count);
    print_volt_head(vty, volt);
    print_to(vty, "  member port count: %d\r\n", static_cast<int>(count));
    for (uint32_t i = 0; i < count && i < std::size(ports); ++i) {
        show_member_port(vty, volt, static_cast<LogPort>(ports[i]));
    }
    print_to(vty, "\r\n");
    print_to(vty, "\r\n");
}

/// The line of one vOLT VLAN that has a FID; nothing for one that has none. Gives the lookup's status.
int show_vlan_fid(Terminal* vty, uint32_t volt, uint32_t vid)
{
    Fid fid = 0;
    const int status = switch_volt_tab_fid_get(volt, vid, &fid);
    if (status == SWITCH_E_NONE) {
        print_to(vty, "  vlan id: %d -> fid: %d, entry id: %d\r\n", static_cast<int>(vid), fid,
                 static_cast<int>(switch_volt_tab_scl_entry_id_get(volt, vid)));
    }
    return status;
}

void show_used_fid(Terminal* vty, Fid fid)
{
    print_to(vty, "fid %d: ", fid);
    switch_volt_used_fid_entry* entry = nullptr;
    if (switch_volt_used_fid_tab_get(fid, &entry) != SWITCH_E_NONE) {
        print_to(vty, "not used or invalid fid\r\n");
        return;
    }
    print_to(vty, "used, volt_id: %d, vlan: %d, vni: %d, sync_flag %d, type: %s\r\n", static_cast<int>(entry->volt_id),
             static_cast<int>(entry->vlan), static_cast<int>(entry->vni), static_cast<int>(entry->sync_flag),
             entry->type != SWITCH_FID_TYPE_VLAN ? "vxlan" : "volt");
    print_to(vty, "member ports:\r\n");
    for (LogPort port = kFirstLogPort; port <= kLastLogPort; ++port) {
        if (entry->member_port[port] == 1) {
            print_to(vty, "%d ", port);
        }
    }
    print_to(vty, " \r\n");
}

/// How many FIDs "show volt-fid" shows from `first`: `count`, none for a count below 1, and none past the pool's
/// last FID, since none above it is ever in use; so no count holds the locks longer than a walk of the whole pool.
/// A first FID above the pool is still shown alone.
uint32_t used_fids_to_show(Fid first, int32_t count)
{
    const uint32_t last = std::max<uint32_t>(first, kLastPoolFid);
    return std::min<uint32_t>(std::max(count, 0), last - first + 1);
}

/// What "show volt-share" was asked about a lent VLAN.
struct ShareQuery {
    uint32_t vid = 0;
    uint32_t volt = 0;
};

constexpr cli::Option<ShareQuery> kShareOptions[] = {
    {"vlan", 1,
     [](ShareQuery& query, const cli::Words& words, int at) {
         query.vid = words.number(at);
         return cli::kGoOn;
     }},
    {"volt", 1,
     [](ShareQuery& query, const cli::Words& words, int at) {
         query.volt = words.number(at);
         return cli::kGoOn;
     }},
};

bool in_vlan_range(uint32_t vid)
{
    return vid >= kFirstVlan && vid <= kLastVlan;
}

struct Lending {
    uint32_t volt = 0;
    uint32_t flag = 0;
    uint32_t entry_id = 0;
};

Lending lending_of(LogPort port, uint32_t vid)
{
    Lending lending;
    switch_log_port_tab_vlan_map_volt_get(port, vid, &lending.volt, &lending.flag);
    switch_log_port_tab_vlan_map_volt_scl_entry_id_get(port, vid, &lending.entry_id);
    return lending;
}

void show_lent_vlans(Terminal* vty, LogPort port)
{
    for (uint32_t vid = kFirstVlan; vid <= kLastVlan; ++vid) {
        if (const Lending lending = lending_of(port, vid); lending.flag != 0) {
            print_to(vty, "port %d vlan %d map to volt %d scl entry id %d\r\n", port, static_cast<int>(vid),
                     static_cast<int>(lending.volt), static_cast<int>(lending.entry_id));
        }
    }
}

void show_vlans_lent_to(Terminal* vty, LogPort port, uint32_t volt)
{
    for (uint32_t vid = kFirstVlan; vid <= kLastVlan; ++vid) {
        if (const Lending lending = lending_of(port, vid); lending.flag == 1 && lending.volt == volt) {
            print_to(vty, "port %d vlan %d map volt %d scl entry id %d\r\n", port, static_cast<int>(vid),
                     static_cast<int>(volt), static_cast<int>(lending.entry_id));
        }
    }
}

/// The line of one VLAN; false, with the refusal printed, for a VLAN outside 1 to 4095.
bool show_lent_vlan(Terminal* vty, LogPort port, uint32_t vid)
{
    if (!in_vlan_range(vid)) {
        print_to(vty, "vlan out of range\r\n");
        return false;
    }
    const Lending lending = lending_of(port, vid);
    print_to(vty, "port %d vlan %d enable %d volt %d scl entry id %d\r\n", port, static_cast<int>(vid),
             static_cast<int>(lending.flag), static_cast<int>(lending.volt), static_cast<int>(lending.entry_id));
    return true;
}

/// Whether the VLAN is lent to the vOLT; false when the VLAN was refused.
bool show_vlan_lent_to(Terminal* vty, LogPort port, const cli::Words& words)
{
    constexpr int kPairsStart = 1;
    constexpr int kTypedVlan = 2;
    if (!show_lent_vlan(vty, port, words.number(kTypedVlan))) {
        return false;
    }
    ShareQuery query;
    cli::walk(words, kPairsStart, kShareOptions, query, cli::Unknown::skip_pair);
    if (!in_vlan_range(query.vid)) {
        print_to(vty, "vlan out of range\r\n");
        return false;
    }
    if (switch_log_port_tab_is_vlan_map_volt(port, query.vid, query.volt) != 1) {
        print_to(vty, "port %d vlan %d is not map to volt %d!!!\r\n", port, static_cast<int>(query.vid),
                 static_cast<int>(query.volt));
    } else {
        print_to(vty, "port %d vlan %d map volt %d scl entry id %d\r\n", port, static_cast<int>(query.vid),
                 static_cast<int>(query.volt), static_cast<int>(lending_of(port, query.vid).entry_id));
    }
    return true;
}

void show_rule_ids(Terminal* vty, const switch_s_c_rule_table& rules)
{
    print_to(vty, "entry_id=");
    for (const switch_s_c_rule_pair& pair : rules) {
        if (pair.ipv4 != 0) {
            print_to(vty, "ipv4-%d ", static_cast<int>(pair.ipv4));
        }
        if (pair.ipv6 != 0) {
            print_to(vty, "ipv6-%d ", static_cast<int>(pair.ipv6));
        }
    }
    print_to(vty, "\n\r");
}

void show_s_c_entry(Terminal* vty, const switch_volt_s_c_entry& entry)
{
    print_to(vty, "volt_id=%d svid=%-4d cvid=%-4d : \r\n", entry.key.volt_id, entry.key.svid, entry.key.cvid);
    print_to(vty, "    phy_gport_1=0x%04x --> phy_gport_2=0x%04x\r\n", entry.phy_gport_1, entry.phy_gport_2);
    show_rule_ids(vty, entry.entry_id_1);
    print_to(vty, "    phy_gport_2=0x%04x --> phy_gport_1=0x%04x\r\n", entry.phy_gport_2, entry.phy_gport_1);
    show_rule_ids(vty, entry.entry_id_2);
}

void show_all_s_c_entries(Terminal* vty)
{
    switch_volt_s_c_entry* entry = nullptr;
    if (switch_volt_s_c_entry_tab_get_first(&entry) != SWITCH_E_NONE) {
        print_to(vty, "No s+c entry\r\n");
        return;
    }
    while (entry != nullptr) {
        show_s_c_entry(vty, *entry);
        const switch_volt_s_c_entry* shown = entry;
        switch_volt_s_c_entry_tab_get_next(shown, &entry);
    }
}

} // namespace

COMMAND(cl_switch_volt_show_cmd, cl_switch_volt_show_func, "show volt", "show config\r\nshow volt config\r\n")
{
    const cli::ModelLocks locks;
    print_to(vty, "\r\n");
    for (uint32_t volt = 0; volt < SWITCH_VOLT_CNT; ++volt) {
        show_volt(vty, volt);
    }
    return cli::kDone;
}

COMMAND(cl_switch_volt_scl_show_cmd, cl_switch_volt_scl_show_func, "show volt-scl volt-id <id> {vlan-id <vid>}*1",
        "show config\r\nshow volt scl config\r\nvolt id\r\n<id>\r\nvlan id\r\n<vid>\r\n")
{
    constexpr int kWithVlan = 2;
    const uint32_t volt = words.number(0);
    if (volt >= SWITCH_VOLT_CNT) {
        print_to(vty, "volt_id error!\r\n");
        return cli::kDone;
    }
    const cli::ModelLocks locks;
    print_to(vty, "\r\n");
    print_volt_head(vty, volt);
    if (words.count() == kWithVlan) {
        const uint32_t vid = words.number(1);
        if (show_vlan_fid(vty, volt, vid) == SWITCH_E_NOT_FOUND) {
            print_to(vty, "  vlan(%d) is not matched to any fid\r\n", static_cast<int>(vid));
        }
    } else {
        for (uint32_t vid = kFirstVlan; vid <= kLastVlan; ++vid) {
            show_vlan_fid(vty, volt, vid);
        }
    }
    return cli::end_line(vty);
}

COMMAND(cl_switch_volt_used_fid_show_cmd, cl_switch_volt_used_fid_show_func,
        "show volt-fid fid <fid> {count <count>}*1",
        "show config\r\nshow volt fid config\r\nfid\r\n<id>\r\ncount\r\n<count>\r\n")
{
    constexpr int kWithCount = 2;
    const int32_t count = words.count() == kWithCount ? static_cast<int32_t>(words.number(1)) : 1;
    const auto first = static_cast<Fid>(words.number(0));
    const cli::ModelLocks locks;
    print_to(vty, "\r\n");
    const uint32_t shown = used_fids_to_show(first, count);
    for (uint32_t fid = first; fid < first + shown; ++fid) {
        show_used_fid(vty, static_cast<Fid>(fid));
    }
    return cli::end_line(vty);
}

COMMAND(cl_switch_log_port_volt_share_show_cmd, cl_switch_log_port_volt_share_show_func,
        "show volt-share port-id <portid> {[vlan] <1-4095>}*1 {[volt] <volt-id>}*1",
        "show config\r\nshow port vlan map to volt\r\nspecify logical port id\r\nlogical port id\r\n"
        "specify vlan id\r\nvlan id\r\nspecify volt id\r\nvolt id\r\n")
{
    constexpr int kPortOnly = 1;
    constexpr int kOnePair = 3;
    constexpr int kTwoPairs = 5;
    const auto port = static_cast<LogPort>(words.number(0));
    const cli::ModelLocks locks;
    if (switch_log_port_is_uplink(port) != 1) {
        print_to(vty, "port is not uplink\r\n");
        return cli::kDone;
    }
    if (words.count() == kPortOnly) {
        show_lent_vlans(vty, port);
    } else if (words.count() == kOnePair && words.is(1, "vlan")) {
        if (!show_lent_vlan(vty, port, words.number(2))) {
            return cli::kDone;
        }
    } else if (words.count() == kOnePair && words.is(1, "volt")) {
        show_vlans_lent_to(vty, port, words.number(2));
    } else if (words.count() == kTwoPairs && !show_vlan_lent_to(vty, port, words)) {
        return cli::kDone;
    }
    return cli::end_line(vty);
}

COMMAND(cl_switch_s_c_entry_show_cmd, cl_switch_s_c_entry_show_func,
        "show s-c-entry {volt-id <id> svid <vid> cvid <vid>}*1",
        "show config\r\nshow s+c entry config\r\nvolt id\r\n<id>\r\nsvid\r\n<vid>\r\ncvid\r\n<vid>\r\n")
{
    constexpr int kWithKey = 3;
    const cli::ModelLocks locks;
    print_to(vty, "\r\n");
    if (words.count() == kWithKey) {
        const switch_volt_s_c_key key{.volt_id = static_cast<int32_t>(words.number(0)),
                                      .svid = static_cast<int32_t>(words.number(1)),
                                      .cvid = static_cast<int32_t>(words.number(2))};
        switch_volt_s_c_entry* entry = nullptr;
        if (switch_volt_s_c_entry_tab_get(key, &entry) != SWITCH_E_NONE) {
            print_to(vty, "No such s+c entry\r\n");
        } else {
            show_s_c_entry(vty, *entry);
        }
    } else {
        show_all_s_c_entries(vty);
    }
    return cli::end_line(vty);
}
