#include "chip/id_pool.h"

#include <ctc/error.h>

#include <algorithm>
#include <bit>

namespace chip {

IdPool::IdPool(uint32_t first, uint32_t count) : first_(first), count_(count), taken_(count / kWordBits + 1) {}

int IdPool::take_lowest(uint32_t* id)
{
    if (in_use_ == count_) {
        return CTC_E_NO_RESOURCE;
    }
    while (taken_[full_words_] == ~Word{0}) {
        ++full_words_;
    }
    *id = first_ + full_words_ * kWordBits + std::countr_one(taken_[full_words_]);
    return take(*id);
}

int IdPool::take(uint32_t id)
{
    if (!holds(id)) {
        return CTC_E_INVALID_PARAM;
    }
    if (is_taken(id)) {
        return CTC_E_IN_USE;
    }
    taken_[word_of(id)] |= bit_of(id);
    ++in_use_;
    return CTC_E_NONE;
}

int IdPool::give_back(uint32_t id)
{
    if (!is_taken(id)) {
        return holds(id) ? CTC_E_ENTRY_NOT_EXIST : CTC_E_INVALID_PARAM;
    }
    taken_[word_of(id)] &= ~bit_of(id);
    --in_use_;
    full_words_ = std::min(full_words_, word_of(id));
    return CTC_E_NONE;
}

bool IdPool::is_taken(uint32_t id) const
{
    return holds(id) && (taken_[word_of(id)] & bit_of(id)) != 0;
}

} // namespace chip
