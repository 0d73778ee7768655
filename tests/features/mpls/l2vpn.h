// Services of L2VPN for the tests: circuits, pseudowires over a tunnel FTN, and where the card keeps their state.
#pragma once

#include "chip/aps.h"
#include "chip/fdb.h"
#include "chip/l2.h"
#include "chip/port.h"
#include "chip/vlan_mapping.h"
#include "features/mpls/l2vpn_records.h"
#include "mpls.h"
#include "support/faults.h"

#include <oltswitch/mpls.h>

#include <algorithm>
#include <string>
#include <vector>

constexpr uint32_t kLocalGport = 0x0005;  // a port of this card's chip 0
constexpr uint32_t kRemoteGport = 0x0205; // a port of the other card's chip 2
constexpr uint16_t kNone = 65535;

/// The operation that undoes a failed VPWS add or update, and names itself in the reports of its steps.
constexpr const char* kVpwsRelease = "switch_ctc_vpws_release_resouce";

/// A report of `operation` at `level` ("Error: ", "Params: "), as the console shows it.
inline std::string report_of(const char* level, const char* operation, const std::string& text)
{
    return std::string(level) + operation + " line,N\r\n" + text;
}

inline switch_l2vpn_ac_info circuit_on(uint32_t gport, uint16_t svid, uint16_t cvid, uint16_t vpls_id = 0)
{
    switch_l2vpn_ac_info ac{};
    ac.vpls_id = vpls_id;
    ac.l2Info = {.port_type = 2, .port = gport, .subport = 0, .cvid = cvid, .svid = svid, .is_leaf = 0};
    ac.vlan_edit = {.svlan_edit_type = 3, .cvlan_edit_type = 0, .out_svid = 300, .out_cvid = kNone};
    return ac;
}

/// A pseudowire over the tunnel FTN of tunnel_ftn(host).
inline switch_l2vpn_pw_info pseudowire(uint32_t pwid, uint32_t in_label, uint32_t out_label, uint8_t host = 1)
{
    switch_l2vpn_pw_info pw{};
    pw.pwid = pwid;
    pw.intf = tunnel_ftn(host).intf;
    pw.intf.port_type = 0; // the lookup writes the tunnel's
    pw.intf.out_port = 0;
    pw.in_vpn_label = label_of(in_label);
    pw.out_vpn_label = label_of(out_label);
    pw.vlan_edit = {.svlan_edit_type = 2, .cvlan_edit_type = 0, .out_svid = 400, .out_cvid = kNone};
    return pw;
}

/// Adds the tunnel FTN of `host`, leaving through `out_port` of `port_type` (2 a gport, 1 a trunk id).
inline uint32_t add_tunnel(uint8_t host, uint32_t out_port = kOutGport, uint32_t port_type = 2)
{
    switch_mpls_ftn_info tunnel = tunnel_ftn(host);
    tunnel.intf.port_type = port_type;
    tunnel.intf.out_port = out_port;
    uint32_t nhid = 0;
    uint32_t tunnel_id = 0;
    EXPECT_EQ(hw_driver_mpls_ftn_add(0, &tunnel, &nhid, &tunnel_id), 0);
    return tunnel_id;
}

inline uint16_t tunnel_ref(uint16_t tunnel_id)
{
    for (const switch_mpls_ftn_node& node : g_switch_ctc_ftn_tunnel_list) {
        if (node.tunnel_id == tunnel_id) {
            return node.tunnel_ref;
        }
    }
    ADD_FAILURE() << "no tunnel " << tunnel_id;
    return 0;
}

/// Whether `parts` occur in `text` one after another, in this order, with any text between them.
inline testing::AssertionResult occur_in_order(const std::string& text, const std::vector<std::string>& parts)
{
    size_t from = 0;
    for (const std::string& part : parts) {
        const size_t at = text.find(part, from);
        if (at == std::string::npos) {
            return testing::AssertionFailure() << "no \"" << part << "\" after the first " << from << " bytes of\n"
                                               << text;
        }
        from = at + part.size();
    }
    return testing::AssertionSuccess();
}

/// The calls of the journal after the last call of `function`.
inline std::vector<std::string> calls_after(const std::string& function)
{
    const std::vector<std::string> calls = chip::journal();
    const auto last = std::ranges::find(calls.rbegin(), calls.rend(), function);
    return {last.base(), calls.end()};
}

/// The chip's mapping of a circuit's key on `gport`.
inline const ctc_vlan_mapping_t* mapping_of(uint32_t gport, uint32_t key_flags, uint16_t cvid, uint16_t svid)
{
    return chip::vlan_mappings.find(chip::VlanMappingKey{gport, false, key_flags, cvid, svid});
}

/// Runs `add` with the first, second, ... SDK call failing until it passes, checking that each failure leaves the
/// chip as it was; then `undo` removes what the passing add made.
template <typename Add, typename Undo>
void each_failure_leaves_chip(Add add, Undo undo)
{
    expect_each_failure_undone("the add", add);
    undo();
}
