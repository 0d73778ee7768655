/*
 * Answers the SDK's OAM calls from in-memory tables. A call runs inside chip::call, turns the
 * caller's struct into a tuple key with the helpers at the top, and works on the table that the
 * MEP type selects. Local and remote MEPs draw their index from one shared counter, and a BFD
 * remote MEP can be added only once its local MEP is there. Updates need an existing MEP and are
 * recorded apart from its entry. The ctcs_ calls also note the addressed chip in oam_lchip before
 * they do the same work.
 */
#include "chip/oam.h"

#include "chip/gate.h"

#include <cstring>

namespace {

// The flags are part of the identity: two keys that differ in nothing else name two MEPs, so a
// remove or update must pass the flags used at the add.
chip::EthMepKey eth_key(const ctc_oam_key_t& key)
{
    return {key.mep_type, key.flags, key.gport, key.vlan_id, key.md_level};
}

chip::BfdMepKey bfd_key(const ctc_oam_key_t& key)
{
    return {key.mep_type, key.bfd_discr};
}

bool is_bfd(const ctc_oam_key_t& key)
{
    return key.mep_type == CTC_OAM_MEP_TYPE_IP_BFD || key.mep_type == CTC_OAM_MEP_TYPE_MPLS_BFD;
}

bool is_eth(const ctc_oam_key_t& key)
{
    return key.mep_type == CTC_OAM_MEP_TYPE_ETH_1AG || key.mep_type == CTC_OAM_MEP_TYPE_ETH_Y1731;
}

// The index that the next successful add hands out, shared by BFD and Ethernet, local and remote,
// so that an index names one MEP. If the first local add takes 1 and the next add is refused, the
// one after that still gets 2.
auto& next_index = chip::setting<uint32_t>("next MEP index", 1);

std::tuple<uint32_t, std::string> maid_key(const ctc_oam_maid_t& maid)
{
    // Caps the bytes read at CTC_OAM_MAID_LEN. add_maid refuses a longer length beforehand, but
    // the remove calls come here unchecked.
    const uint32_t length = maid.maid_len < CTC_OAM_MAID_LEN ? maid.maid_len : CTC_OAM_MAID_LEN;
    // The explicit length keeps zero bytes inside the MAID as part of the key.
    return {maid.mep_type, std::string(reinterpret_cast<const char*>(maid.maid), length)};
}

bool mep_exists(const ctc_oam_update_t& update)
{
    if (is_bfd(update.key)) {
        return update.is_local != 0 ? chip::bfd_lmeps.contains(bfd_key(update.key))
                                    : chip::bfd_rmeps.contains(bfd_key(update.key));
    }
    // An Ethernet key matches only as a local MEP; with is_local at 0 the result is false and
    // update_mep reports CTC_E_ENTRY_NOT_EXIST.
    return update.is_local != 0 && chip::eth_lmeps.contains(eth_key(update.key));
}

/// The fields of the value record that an update type carries, copied now; else the plain value.
std::vector<uint32_t> update_values(const ctc_oam_update_t& update)
{
    const bool bfd = is_bfd(update.key);
    const uint32_t type = update.update_type;
    const bool local = update.is_local != 0;
    // Without a record to read, even a timer update falls through to the plain update_value at the
    // end.
    if (bfd && update.p_update_value != nullptr) {
        // Local and remote updates number their types separately, so the direction has to be known
        // before the type says which record p_update_value points to.
        const bool timer =
            local ? type == CTC_OAM_BFD_LMEP_UPDATE_TX_TIMER
                  : type == CTC_OAM_BFD_RMEP_UPDATE_RX_TIMER || type == CTC_OAM_BFD_RMEP_UPDATE_LEARN_TIMER;
        if (timer) {
            const auto* value = static_cast<const ctc_oam_bfd_timer_t*>(update.p_update_value);
            // A min_interval of 100 with a detect_mult of 3 is kept as {100, 3}.
            return {value->min_interval, value->detect_mult};
        }
        if (type == CTC_OAM_BFD_LMEP_UPDATE_ACTUAL_TX) { // the remote twin has the same number
            return {*static_cast<const uint16_t*>(update.p_update_value)};
        }
        if (local && type == CTC_OAM_BFD_LMEP_UPDATE_TIMERS) {
            const auto* value = static_cast<const ctc_oam_bfd_timers_t*>(update.p_update_value);
            // Four values, transmit before receive; readers of mep_updates rely on this order.
            return {value->tx.min_interval, value->tx.detect_mult, value->rx.min_interval, value->rx.detect_mult};
        }
    }
    return {update.update_value};
}

int update_mep(const ctc_oam_update_t* update)
{
    if (!mep_exists(*update)) {
        return CTC_E_ENTRY_NOT_EXIST;
    }
    const ctc_oam_key_t& key = update->key;
    // The update type is in the key, so a later update of the same type replaces the earlier one,
    // while updates of other types to the same MEP stay side by side.
    return chip::mep_updates.set(
        {update->is_local, key.mep_type, key.gport, key.vlan_id, key.md_level, key.bfd_discr, update->update_type},
        update_values(*update));
}

int add_maid(const ctc_oam_maid_t* maid)
{
    return maid->maid_len > CTC_OAM_MAID_LEN ? CTC_E_INVALID_PARAM : chip::maids.add(maid_key(*maid), maid->maid_len);
}

int set_property(const ctc_oam_property_t* property)
{
    // This property arrives through p_value, which must point to at least as many bytes as
    // oam_bridge_mac holds; the others arrive in value and go to the table.
    if (property->oam_pro_type == CTC_OAM_PROPERTY_CLASS_Y1731 && property->type == CTC_OAM_Y1731_PRO_TYPE_BRIDGE_MAC) {
        if (property->p_value == nullptr) {
            return CTC_E_INVALID_PTR;
        }
        std::memcpy(chip::oam_bridge_mac.data(), property->p_value, chip::oam_bridge_mac.size());
        return CTC_E_NONE;
    }
    return chip::oam_properties.set({property->oam_pro_type, property->type, property->direction, property->gport},
                                    property->value);
}

} // namespace

int ctc_oam_add_maid(ctc_oam_maid_t* maid)
{
    return chip::call([&] { return add_maid(maid); });
}

int ctc_oam_remove_maid(ctc_oam_maid_t* maid)
{
    return chip::call([&] { return chip::maids.remove(maid_key(*maid)); });
}

int ctc_oam_add_lmep(ctc_oam_lmep_t* lmep)
{
    return chip::call([&] {
        // The stored entry is a copy that already carries its index; the caller's struct gets the
        // index only after the add succeeded.
        ctc_oam_lmep_t entry = *lmep;
        entry.lmep_index = next_index;
        const int status = is_bfd(lmep->key)   ? chip::bfd_lmeps.add(bfd_key(lmep->key), entry)
                           : is_eth(lmep->key) ? chip::eth_lmeps.add(eth_key(lmep->key), entry)
                                               : CTC_E_INVALID_PARAM;
        if (status == CTC_E_NONE) {
            // The counter moves on success only, so a refused add uses up no index.
            lmep->lmep_index = next_index++;
        }
        return status;
    });
}

int ctc_oam_remove_lmep(ctc_oam_lmep_t* lmep)
{
    return chip::call([&] {
        // Whatever is not BFD is looked for among the Ethernet MEPs; a type that is neither was
        // refused by the add and so has no entry there.
        return is_bfd(lmep->key) ? chip::bfd_lmeps.remove(bfd_key(lmep->key))
                                 : chip::eth_lmeps.remove(eth_key(lmep->key));
    });
}

int ctc_oam_add_rmep(ctc_oam_rmep_t* rmep)
{
    return chip::call([&] {
        ctc_oam_rmep_t entry = *rmep;
        entry.rmep_index = next_index;
        int status = CTC_E_INVALID_PARAM;
        if (is_bfd(rmep->key)) {
            // Both BFD tables use the same key, type and local discriminator, so the remote MEP is
            // tied to the local one by an equal key, and there is at most one remote for each
            // local.
            status = chip::bfd_lmeps.contains(bfd_key(rmep->key)) ? chip::bfd_rmeps.add(bfd_key(rmep->key), entry)
                                                                  : CTC_E_ENTRY_NOT_EXIST;
        } else if (is_eth(rmep->key)) {
            // rmep_id extends the Ethernet key, so one local key can have several remote MEPs. No
            // local MEP is required here.
            status = chip::eth_rmeps.add({eth_key(rmep->key), rmep->rmep_id}, entry);
        }
        if (status == CTC_E_NONE) {
            rmep->rmep_index = next_index++;
        }
        return status;
    });
}

int ctc_oam_remove_rmep(ctc_oam_rmep_t* rmep)
{
    return chip::call([&] {
        return is_bfd(rmep->key) ? chip::bfd_rmeps.remove(bfd_key(rmep->key))
                                 : chip::eth_rmeps.remove({eth_key(rmep->key), rmep->rmep_id});
    });
}

int ctc_oam_update_lmep(ctc_oam_update_t* update)
{
    return chip::call([&] { return update_mep(update); });
}

int ctc_oam_update_rmep(ctc_oam_update_t* update)
{
    return chip::call([&] { return update_mep(update); });
}

int ctc_oam_add_mip(ctc_oam_mip_t* mip)
{
    // The chip id is the stored value and not part of the key, so the remove call needs just
    // gport, VLAN and level.
    return chip::call([&] { return chip::mips.add({mip->gport, mip->vlan_id, mip->md_level}, mip->gchip); });
}

int ctc_oam_remove_mip(ctc_oam_mip_t* mip)
{
    return chip::call([&] { return chip::mips.remove({mip->gport, mip->vlan_id, mip->md_level}); });
}

int ctc_oam_set_property(ctc_oam_property_t* property)
{
    return chip::call([&] { return set_property(property); });
}

int ctc_oam_get_mep_info(uint8_t /*lchip*/, ctc_oam_mep_info_t* info)
{
    return chip::call([&] {
        if (info == nullptr) {
            return CTC_E_INVALID_PTR;
        }
        // The table is ordered by key and not by index, hence the walk. The index of a local or an
        // Ethernet MEP is not found here and gives CTC_E_ENTRY_NOT_EXIST.
        for (const auto& [key, rmep] : chip::bfd_rmeps) {
            if (rmep.rmep_index == info->mep_index) {
                *info = {.mep_index = rmep.rmep_index, .is_rmep = 1, .remote_discr = rmep.remote_discr, .state = {}};
                return CTC_E_NONE;
            }
        }
        return CTC_E_ENTRY_NOT_EXIST;
    });
}

int ctc_oam_get_mep_info_with_key(ctc_oam_mep_info_with_key_t* info)
{
    return chip::call([&] {
        return chip::bfd_rmeps.with(bfd_key(info->key), [&](const ctc_oam_rmep_t& rmep) {
            // Fills the nested result only; the key that the caller passed in stays as it was.
            info->info = {.mep_index = rmep.rmep_index, .is_rmep = 1, .remote_discr = rmep.remote_discr, .state = {}};
            return CTC_E_NONE;
        });
    });
}

int ctcs_oam_set_property(uint8_t lchip, ctc_oam_property_t* property)
{
    return chip::call([&] {
        // Noted before the work, so the chip is recorded even when the property is then refused.
        chip::oam_lchip = lchip;
        return set_property(property);
    });
}

int ctcs_oam_add_maid(uint8_t lchip, ctc_oam_maid_t* maid)
{
    return chip::call([&] {
        chip::oam_lchip = lchip;
        return add_maid(maid);
    });
}

int ctcs_oam_remove_maid(uint8_t lchip, ctc_oam_maid_t* maid)
{
    return chip::call([&] {
        chip::oam_lchip = lchip;
        return chip::maids.remove(maid_key(*maid));
    });
}

int ctcs_oam_update_lmep(uint8_t lchip, ctc_oam_update_t* update)
{
    return chip::call([&] {
        chip::oam_lchip = lchip;
        return update_mep(update);
    });
}

int ctc_sal_gettime(sal_systime_t* time)
{
    return chip::call([&] {
        if (time == nullptr) {
            return CTC_E_INVALID_PTR;
        }
        *time = chip::sal_clock;
        return CTC_E_NONE;
    });
}
