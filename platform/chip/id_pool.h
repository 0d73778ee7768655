// A range of ids that hands out the lowest free one and refuses a double free.
#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

namespace chip {

class IdPool {
public:
    IdPool(uint32_t first, uint32_t count);

    /// Leaves `*id` alone when the pool is exhausted.
    int take_lowest(uint32_t* id);
    int take(uint32_t id);
    int give_back(uint32_t id);

    bool is_taken(uint32_t id) const;
    uint32_t first() const { return first_; }
    uint32_t count() const { return count_; }
    uint32_t in_use() const { return in_use_; }
    auto fields() const { return std::tie(first_, count_, taken_); }

private:
    using Word = uint64_t;
    static constexpr uint32_t kWordBits = 64;

    bool holds(uint32_t id) const { return id - first_ < count_; }
    uint32_t word_of(uint32_t id) const { return (id - first_) / kWordBits; }
    Word bit_of(uint32_t id) const { return Word{1} << ((id - first_) % kWordBits); }

    uint32_t first_;
    uint32_t count_;
    uint32_t in_use_ = 0;
    uint32_t full_words_ = 0; ///< this many leading words are known to have no free id
    std::vector<Word> taken_;
};

} // namespace chip
