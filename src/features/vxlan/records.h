// The VXLAN overlay's records: its interfaces (UNI mappings of user traffic into a VNI, NNI tunnels toward remote
// endpoints) and its VNI-to-FID bindings, each kept in creation order with indexes beside, and the module-wide
// settings. No lock of their own: every caller holds the vOLT lock, or the driver lock for the settings.
#pragma once

#include "base/host_list.h"
#include "base/types.h"

#include <cstdint>

constexpr uint32_t VXLAN_INTF_ID_MAX = 32000;
constexpr uint32_t VXLAN_INTF_MAX_GPORT = 12;

enum vxlan_intf_type : uint32_t {
    VXLAN_INTF_TYPE_UNI = 0,
    VXLAN_INTF_TYPE_NNI = 1,
};

enum vxlan_uni_type : uint32_t {
    VXLAN_UNI_TYPE_PORT_MAPPING = 1,       ///< the whole port
    VXLAN_UNI_TYPE_PORT_DVLAN_MAPPING = 2, ///< port + S-VLAN + C-VLAN
    VXLAN_UNI_TYPE_PORT_SVLAN_MAPPING = 3, ///< port + S-VLAN
};

// NNI type bits.
constexpr uint32_t VXLAN_NNI_TYPE_ENCAP = 1; ///< encapsulates toward the remote endpoint: an IP-tunnel nexthop
constexpr uint32_t VXLAN_NNI_TYPE_DECAP = 2; ///< ends tunnels from the remote endpoint: a termination entry

// What an NNI's port is, and what the FDB reads give the host as an address's port type.
constexpr uint32_t kVxlanPortTypeLogical = 0;
constexpr uint32_t kVxlanPortTypeTrunk = 1;

// The two directions of a VNI's traffic, as its storm limits and QoS remaps name them.
constexpr int32_t kVxlanUpstream = 0;   ///< from the users, at the UNIs
constexpr int32_t kVxlanDownstream = 1; ///< from the network, at the NNIs

// Interface flags.
constexpr uint32_t VXLAN_NNI_INTF_FLAG_ARP = 1;        ///< made by an ARP-trap rule
constexpr uint32_t VXLAN_NNI_INTF_FLAG_STATIC_MAC = 2; ///< made for, or carrying, static MACs

/// What a UNI maps; built by the caller, zero-filled, and copied whole into its interface.
struct vxlan_uni_interface {
    uint32_t type; ///< vxlan_uni_type
    uint32_t volt_id;
    uint32_t port; ///< logical port 1 to 41
    uint32_t svlan;
    uint32_t svlan_mask; ///< 0 and 0xFFF both match the S-VLAN exactly
    uint32_t cvlan;
    uint32_t scl_entry_id[VXLAN_INTF_MAX_GPORT]; ///< written by the UNI add
};

/// A tunnel toward a remote endpoint. Addresses in host order.
struct vxlan_nni_interface {
    uint32_t type;      ///< VXLAN_NNI_TYPE_* bits
    uint32_t port;      ///< a logical uplink port, or a trunk id
    uint32_t port_type; ///< kVxlanPortTypeLogical or kVxlanPortTypeTrunk
    uint32_t outer_vlan;
    uint8_t outer_dmac[kMacSize];
    uint32_t outer_local_ip;
    uint32_t outer_remote_ip;
    uint32_t strip_vlan; ///< 1: the inner tag is stripped on encapsulation
    uint32_t pkt_vni;    ///< the VNI on the wire
};

struct switch_vxlan_interface {
    uint32_t intf_id;
    uint32_t intf_type; ///< vxlan_intf_type
    union {
        vxlan_uni_interface uni_intf;
        vxlan_nni_interface nni_intf;
    } intf;
    uint16_t fid;
    uint32_t logic_port[VXLAN_INTF_MAX_GPORT];
    uint32_t nexthop_id[VXLAN_INTF_MAX_GPORT]; ///< an NNI's IP-tunnel nexthop in entry 0
    uint16_t l3_ifid;                          ///< an NNI's outer VLAN interface
    uint32_t gport_num;
    uint32_t gport[VXLAN_INTF_MAX_GPORT];
    uint32_t vni;
    uint32_t flags; ///< VXLAN_NNI_INTF_FLAG_*
    /// The interface is a member of its VNI's flood entry, so that moving the VNI to another FID moves exactly the
    /// members and a delete takes out exactly what went in.
    bool in_flood;
};

struct switch_vxlan_fid_info {
    uint16_t fid;
    uint32_t vni;
    uint32_t inner_vlan_tag; ///< 1 keeps the inner tag, 0 strips it
    uint32_t vni_type;       ///< 0 ELAN, 1 ELINE
    uint32_t ingress_stats_id;
    uint32_t egress_stats_id;
};

/// Logical ports 0 to 41.
constexpr size_t kVxlanSlotCount = 42;

// Module-wide settings.
extern uint32_t g_vxlan_use_logic_port;    ///< 1: interfaces made from now on use SDK logic ports
extern uint32_t g_vxlan_nni_scl_type;      ///< NNI tunnel key: 1 "ipda_vni", 2 "ipsa_ipda_vni"
extern uint32_t g_vxlan_vtep_ip;           ///< the local endpoint, host order
extern uint32_t g_vxlan_flood_learning_en; ///< only traced
extern uint32_t g_vxlan_specified_vni;     ///< with g_vxlan_specified_fid: the FID of that VNI's binding
extern uint16_t g_vxlan_specified_fid;
extern uint32_t g_vxlan_nni_nh_lp_flag;    ///< 1: NNI nexthops loop back, their MAC from a host route
extern uint32_t g_vxlan_slot_port_specify; ///< 0, or 1 to 8: UNI mappings use only that gport of a port
extern uint32_t g_vxlan_qos_remap_inner_pri_type;
/// 1 enable, 0 disable, 2 high, 3 higher: an operator's IPUC skip setting, which nothing in the driver reads.
extern uint32_t g_ipuc_skip_en;
/// Per logical port: the SCL entries of the slot's PON/ONU mapping.
extern uint32_t g_vxlan_slot_wqt_scl_ingress_eid[kVxlanSlotCount];
extern uint32_t g_vxlan_slot_wqt_scl_egress_eid[kVxlanSlotCount];

constexpr uint32_t kVxlanNniKeyIpdaVni = 1;
constexpr uint32_t kVxlanNniKeyIpsaIpdaVni = 2;

// The interfaces, in creation order, with lookups by id and by VNI that answer as a walk from the head would.

/// Starts both lists empty. Start-up only.
void switch_vxlan_records_init();

/// Every interface, oldest first. Changed only through the functions below, which keep the indexes.
extern const HostList<switch_vxlan_interface>& g_switch_vxlan_intf_list;
/// Appends a copy; null without memory. Its id and VNI are fixed from now on.
switch_vxlan_interface* switch_vxlan_interface_append(const switch_vxlan_interface& record);
void switch_vxlan_interface_erase(switch_vxlan_interface* record);
switch_vxlan_interface* switch_vxlan_interface_by_id(uint32_t intf_id);
/// The `sequence`-th (1-based) interface of the VNI in creation order that `matches`, or null.
template <typename Predicate>
switch_vxlan_interface* switch_vxlan_nth_interface_of_vni(Vni vni, int32_t sequence, Predicate matches);
/// Every interface of the VNI, oldest first; valid until an interface is added or removed.
template <typename Visit>
void switch_vxlan_for_each_interface_of_vni(Vni vni, Visit visit);
/// The oldest interface in FID `fid` that `matches`, or null: the first that a walk of the whole list would meet.
template <typename Predicate>
switch_vxlan_interface* switch_vxlan_first_interface_of_fid(Fid fid, Predicate matches);

/// Every binding, oldest first; changed only through the functions below.
extern const HostList<switch_vxlan_fid_info>& g_switch_vxlan_fid_list;
switch_vxlan_fid_info* switch_vxlan_fid_record_append(const switch_vxlan_fid_info& record);
void switch_vxlan_fid_record_erase(switch_vxlan_fid_info* record);
/// The first record of the VNI or of the FID, or null.
switch_vxlan_fid_info* switch_vxlan_fid_record_by_vni(Vni vni);
switch_vxlan_fid_info* switch_vxlan_fid_record_by_fid(Fid fid);
/// Moves a record to another FID, keeping its index right.
void switch_vxlan_fid_record_set_fid(switch_vxlan_fid_info* record, Fid fid);

#include "features/vxlan/records_walk.h"
