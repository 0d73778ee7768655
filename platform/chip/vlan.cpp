/*
 * Maintains each VLAN's member and tagged port bitmaps and its ARP exception type. Apart from
 * creation and destruction, calls go through with_vlan, which refuses an id out of range and then
 * needs the VLAN to exist. Gports are reduced to local ports before they index a bitmap.
 */
#include "chip/vlan.h"

#include "chip/gate.h"
#include "chip/gport.h"

#include <ctc/vlan.h>

#include <algorithm>

namespace {

// Does not enter chip::call itself, so callers wrap it in their own.
template <typename Action>
int with_vlan(uint16_t vlan_id, Action action)
{
    return vlan_id > chip::kLastVlan ? CTC_E_INVALID_PARAM : chip::vlans.with(vlan_id, action);
}

void bitmap_of(const chip::VlanPorts& ports_of_vlan, uint32_t* bitmap)
{
    // Copies all 16 words, so the destination must hold at least that many.
    std::copy(ports_of_vlan.begin(), ports_of_vlan.end(), bitmap);
}

void set_port(chip::VlanPorts& bitmap, size_t lport, bool on)
{
    // Local port 37, for example, is bit 5 of word 1, a mask of 0x20. The bitmap covers ports 0 to
    // 511; for a larger one at() throws.
    const uint32_t bit = 1U << (lport % chip::kPortsPerWord);
    uint32_t& word = bitmap.at(lport / chip::kPortsPerWord);
    word = on ? word | bit : word & ~bit;
}

} // namespace

int ctc_vlan_create_vlan(uint16_t vlan_id)
{
    return chip::call(
        [&] { return vlan_id > chip::kLastVlan ? CTC_E_INVALID_PARAM : chip::vlans.add(vlan_id, chip::Vlan{}); });
}

int ctc_vlan_destroy_vlan(uint16_t vlan_id)
{
    // Needs no range check: creation refuses ids above kLastVlan, so such an id is simply absent.
    return chip::call([&] { return chip::vlans.remove(vlan_id); });
}

int ctc_vlan_get_fid(uint16_t vlan_id, uint16_t* fid)
{
    // A VLAN's fid is its own id. The comma expression assigns it and then gives 0 as the status.
    return chip::call([&] { return with_vlan(vlan_id, [&](const chip::Vlan&) { return (*fid = vlan_id, 0); }); });
}

int ctc_vlan_add_port(uint16_t vlan_id, uint32_t gport)
{
    return chip::call([&] {
        return with_vlan(vlan_id,
                         [&](chip::Vlan& vlan) { return (set_port(vlan.members, chip::lport_of(gport), true), 0); });
    });
}

int ctc_vlan_remove_port(uint16_t vlan_id, uint32_t gport)
{
    return chip::call([&] {
        return with_vlan(vlan_id, [&](chip::Vlan& vlan) -> int {
            if (!chip::has_port(vlan.members, chip::lport_of(gport))) {
                return CTC_E_MEMBER_NOT_EXIST;
            }
            set_port(vlan.members, chip::lport_of(gport), false);
            // The tag goes with the membership; otherwise a port added again later would still be
            // tagged.
            set_port(vlan.tagged, chip::lport_of(gport), false);
            return CTC_E_NONE;
        });
    });
}

int ctc_vlan_set_tagged_port(uint16_t vlan_id, uint32_t gport, uint32_t tagged)
{
    return chip::call([&] {
        // Membership is not required, so a port may be marked as tagged before it is added.
        return with_vlan(
            vlan_id, [&](chip::Vlan& vlan) { return (set_port(vlan.tagged, chip::lport_of(gport), tagged != 0), 0); });
    });
}

int ctc_vlan_get_ports(uint16_t vlan_id, uint8_t /*gchip*/, uint32_t port_bitmap[CTC_PORT_BITMAP_WORDS])
{
    return chip::call([&] {
        return with_vlan(vlan_id, [&](const chip::Vlan& vlan) { return (bitmap_of(vlan.members, port_bitmap), 0); });
    });
}

int ctc_vlan_get_tagged_ports(uint16_t vlan_id, uint8_t /*gchip*/, uint32_t port_bitmap[CTC_PORT_BITMAP_WORDS])
{
    return chip::call([&] {
        return with_vlan(vlan_id, [&](const chip::Vlan& vlan) { return (bitmap_of(vlan.tagged, port_bitmap), 0); });
    });
}

int ctc_vlan_set_arp_excp_type(uint16_t vlan_id, uint32_t type)
{
    return chip::call(
        [&] { return with_vlan(vlan_id, [&](chip::Vlan& vlan) { return (vlan.arp_exception = type, 0); }); });
}
