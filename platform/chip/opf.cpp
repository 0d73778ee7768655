/*
 * Serves the SDK's offset allocator from the id pools in chip/opf.h. ctc_opf_init sets the room
 * for pools, ctc_opf_init_offset adds one with its id range, and the calls that take, return or
 * print ids then find it by pool_index through with_pool. A pool must therefore be added before
 * ids are drawn from it.
 */
#include "chip/opf.h"

#include "chip/gate.h"

#include <ctc/opf.h>

#include <cstdio>

namespace {

/// Runs `action` on the pool that `opf` names. Only single ids are served.
template <typename Action>
int with_pool(const ctc_opf_t* opf, uint32_t block_size, Action action)
{
    chip::IdPool* pool = chip::id_pools.find(opf->pool_index);
    // The null test stands before the call, so `action` gets a real pool. An unknown pool, another
    // pool type and a block of 2 ids all give the same CTC_E_INVALID_PARAM.
    return opf->pool_type == 0 && block_size == 1 && pool != nullptr ? action(*pool) : CTC_E_INVALID_PARAM;
}

} // namespace

int ctc_opf_init(uint8_t pool_type, uint8_t pool_count)
{
    return chip::call([&] {
        if (pool_type != 0) {
            return CTC_E_INVALID_PARAM;
        }
        chip::id_pools.set_room(pool_count);
        return CTC_E_NONE;
    });
}

int ctc_opf_init_offset(const ctc_opf_t* opf, uint32_t first, uint32_t count)
{
    return chip::call([&] { return chip::id_pools.add(opf->pool_index, chip::IdPool(first, count)); });
}

int ctc_opf_alloc_offset(const ctc_opf_t* opf, uint32_t block_size, uint32_t* offset)
{
    return chip::call(
        [&] { return with_pool(opf, block_size, [&](chip::IdPool& pool) { return pool.take_lowest(offset); }); });
}

int ctc_opf_alloc_offset_from_position(const ctc_opf_t* opf, uint32_t block_size, uint32_t offset)
{
    return chip::call(
        [&] { return with_pool(opf, block_size, [&](chip::IdPool& pool) { return pool.take(offset); }); });
}

int ctc_opf_free_offset(const ctc_opf_t* opf, uint32_t block_size, uint32_t offset)
{
    return chip::call(
        [&] { return with_pool(opf, block_size, [&](chip::IdPool& pool) { return pool.give_back(offset); }); });
}

int ctc_opf_print_alloc_info(const ctc_opf_t* opf)
{
    const auto print = [&](const chip::IdPool& pool) -> int {
        // The upper bound is inclusive: first 10 and count 5 print as ids 10 to 14.
        std::printf("pool %u: ids %u to %u, %u in use\n", opf->pool_index, pool.first(),
                    pool.first() + pool.count() - 1, pool.in_use());
        return CTC_E_NONE;
    };
    return chip::call([&] { return with_pool(opf, 1, print); });
}
