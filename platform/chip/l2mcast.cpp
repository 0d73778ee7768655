/*
 * Answers the SDK's layer-2 multicast calls from one table of addresses. Each call builds its key
 * from the MAC and FID of the request, then adds or removes a whole address or edits the member
 * set of one already there. An address starts with its group id and no members, so ports join by
 * calls of their own afterwards.
 */
#include "chip/l2mcast.h"

#include "chip/gate.h"

#include <ctc/l2mcast.h>

#include <algorithm>

namespace {

chip::McastKey key_of(const ctc_l2_mcast_addr_t* address)
{
    chip::McastKey key{{}, address->fid};
    std::copy_n(address->mac, key.first.size(), key.first.begin());
    return key;
}

/// The body of a call on one existing address.
template <typename Action>
int on_address(const ctc_l2_mcast_addr_t* address, Action action, const char* function = __builtin_FUNCTION())
{
    // A default argument is evaluated where the call stands, so the gate gets the name of the SDK
    // function and not of this helper.
    return chip::call([&]() -> int { return chip::mcast_addresses.with(key_of(address), action); }, function);
}

} // namespace

int ctc_l2mcast_add_addr(const ctc_l2_mcast_addr_t* l2mc_addr)
{
    return chip::call(
        [&]() -> int { return chip::mcast_addresses.add(key_of(l2mc_addr), {l2mc_addr->l2mc_grp_id, {}}); });
}

int ctc_l2mcast_remove_addr(const ctc_l2_mcast_addr_t* l2mc_addr)
{
    return chip::call([&]() -> int { return chip::mcast_addresses.remove(key_of(l2mc_addr)); });
}

int ctc_l2mcast_add_member(const ctc_l2_mcast_addr_t* l2mc_addr)
{
    return on_address(l2mc_addr, [&](chip::McastAddress& address) {
        address.members.insert(l2mc_addr->member_port);
        return CTC_E_NONE;
    });
}

int ctc_l2mcast_remove_member(const ctc_l2_mcast_addr_t* l2mc_addr)
{
    return on_address(l2mc_addr, [&](chip::McastAddress& address) {
        // erase gives the number removed, so taking out a port that is no member is an error,
        // while adding a member twice succeeds and changes nothing.
        return address.members.erase(l2mc_addr->member_port) != 0 ? CTC_E_NONE : CTC_E_MEMBER_NOT_EXIST;
    });
}
