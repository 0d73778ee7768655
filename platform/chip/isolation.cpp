#include "chip/isolation.h"

#include "chip/gate.h"
#include "chip/gport.h"

#include <algorithm>
#include <iterator>

namespace {

/// The single kinds that `kinds` names: each of them for 0.
template <typename Action>
void for_each_kind(uint8_t kinds, Action action)
{
    for (const uint8_t kind : chip::kIsolationKinds) {
        if (kinds == CTC_PORT_ISOLATION_ALL || (kinds & kind) != 0) {
            action(kind);
        }
    }
}

bool is_valid(const ctc_port_isolation_t& isolation)
{
    constexpr uint8_t kEveryKind = 0x1F;
    const uint32_t limit = isolation.use_isolation_id != 0 ? kIsolationIdCount : chip::kGportLimit;
    return isolation.gport < limit && (isolation.isolation_pkt_type & ~kEveryKind) == 0;
}

chip::IsolationKey key_of(const ctc_port_isolation_t& isolation, uint8_t kind)
{
    return {isolation.use_isolation_id != 0, isolation.gport, kind};
}

} // namespace

int ctc_port_set_restriction(uint32_t gport, const ctc_port_restriction_t* restriction)
{
    return chip::call([&]() -> int {
        if (restriction->mode != CTC_PORT_RESTRICTION_PORT_ISOLATION || restriction->dir != CTC_BOTH_DIRECTION ||
            gport >= chip::kGportLimit) {
            return CTC_E_INVALID_PARAM;
        }
        return chip::restrictions.set(gport, *restriction);
    });
}

int ctc_port_set_isolation(uint8_t /*lchip*/, const ctc_port_isolation_t* isolation)
{
    return chip::call([&]() -> int {
        if (!is_valid(*isolation)) {
            return CTC_E_INVALID_PARAM;
        }
        for_each_kind(isolation->isolation_pkt_type, [&](uint8_t kind) {
            chip::IsolationBitmap& bitmap = chip::isolations[key_of(*isolation, kind)];
            std::copy(std::begin(isolation->isolated_bitmap), std::end(isolation->isolated_bitmap), bitmap.begin());
        });
        return CTC_E_NONE;
    });
}

int ctc_port_get_isolation(uint8_t /*lchip*/, ctc_port_isolation_t* isolation)
{
    return chip::call([&]() -> int {
        if (!is_valid(*isolation)) {
            return CTC_E_INVALID_PARAM;
        }
        // Several kinds read what they share: the bits that all of them hold.
        std::fill(std::begin(isolation->isolated_bitmap), std::end(isolation->isolated_bitmap), 0xFFFFFFFFU);
        for_each_kind(isolation->isolation_pkt_type, [&](uint8_t kind) {
            const chip::IsolationBitmap bitmap = chip::isolations.value_or(key_of(*isolation, kind));
            for (size_t word = 0; word < bitmap.size(); ++word) {
                isolation->isolated_bitmap[word] &= bitmap[word];
            }
        });
        return CTC_E_NONE;
    });
}

int ctc_port_set_reflective_bridge_en(uint32_t gport, bool enable)
{
    return chip::call(
        [&] { return gport < chip::kGportLimit ? chip::reflective_ports.set(gport, enable) : CTC_E_INVALID_PARAM; });
}

int sys_goldengate_nh_set_reflective_brg_en(uint8_t /*lchip*/, uint8_t enable)
{
    return chip::call([&] {
        chip::reflective_nexthops = enable != 0;
        return CTC_E_NONE;
    });
}
