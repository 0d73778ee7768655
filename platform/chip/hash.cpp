#include "chip/gate.h"
#include "chip/table.h"

#include <ctc/hash.h>

#include <algorithm>
#include <list>

struct ctc_hash_t {
    using Bucket = std::vector<void*>;

    Bucket& bucket_of(const void* key) { return buckets[make(key) % buckets.size()]; }

    void* find(const void* key)
    {
        Bucket& bucket = bucket_of(key);
        const auto record = std::ranges::find_if(bucket, [&](const void* stored) { return cmp(stored, key) == 1; });
        return record != bucket.end() ? *record : nullptr;
    }

    auto fields() const { return std::tie(buckets); }

    ctc_hash_make_fn make;
    ctc_hash_cmp_fn cmp;
    std::vector<Bucket> buckets;
};

namespace {

auto& s_hashes = chip::setting<std::list<ctc_hash_t>>("hash tables");

} // namespace

ctc_hash_t* ctc_hash_create(uint32_t blocks, uint32_t block_size, ctc_hash_make_fn make, ctc_hash_cmp_fn cmp)
{
    return chip::call([&] {
        s_hashes.push_back({.make = make, .cmp = cmp, .buckets = std::vector<ctc_hash_t::Bucket>(blocks * block_size)});
        return &s_hashes.back();
    });
}

void* ctc_hash_insert(ctc_hash_t* hash, void* record)
{
    return chip::call([&]() -> void* {
        if (hash == nullptr || hash->find(record) != nullptr) {
            return nullptr;
        }
        return hash->bucket_of(record).emplace_back(record);
    });
}

void* ctc_hash_remove(ctc_hash_t* hash, const void* key)
{
    return chip::call([&] {
        void* record = hash != nullptr ? hash->find(key) : nullptr;
        if (record != nullptr) {
            std::erase(hash->bucket_of(key), record);
        }
        return record;
    });
}

void* ctc_hash_lookup(ctc_hash_t* hash, const void* key)
{
    return chip::call([&] { return hash != nullptr ? hash->find(key) : nullptr; });
}

int ctc_hash_traverse(ctc_hash_t* hash, ctc_hash_visit_fn visit, void* user)
{
    // The visitor may call the SDK, so it runs outside the gate, over a copy.
    std::vector<ctc_hash_t::Bucket> buckets;
    const int status = chip::call([&] {
        if (hash == nullptr) {
            return CTC_E_INVALID_PTR;
        }
        buckets = hash->buckets;
        return CTC_E_NONE;
    });
    for (const ctc_hash_t::Bucket& bucket : buckets) {
        for (void* record : bucket) {
            visit(record, user);
        }
    }
    return status;
}
