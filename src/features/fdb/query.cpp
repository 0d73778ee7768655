#include "features/fdb/query.h"

#include <ctc/sal.h>

#include <cstring>

namespace {

/// The SDK memory manager's number for the forwarding database's memory.
constexpr int kFdbMemoryModule = 21;

} // namespace

SdkRecords::SdkRecords(size_t count, Site site)
    : records_(static_cast<ctc_l2_addr_t*>(
          mem_mgr_malloc(count * sizeof(ctc_l2_addr_t), kFdbMemoryModule, site.file, site.line))),
      count_(records_ != nullptr ? count : 0)
{
    if (records_ != nullptr) {
        std::memset(records_, 0, count_ * sizeof(ctc_l2_addr_t));
    }
}

SdkRecords::~SdkRecords()
{
    if (records_ != nullptr) {
        mem_mgr_free(records_);
    }
}

ctc_l2_fdb_query_t fdb_query(uint8_t type, uint8_t flag, uint8_t option)
{
    return {.query_type = type, .query_flag = flag, .use_logic_port = option};
}

int fdb_query_page(ctc_l2_fdb_query_t& query, const SdkRecords& page, uint32_t start, uint32_t* next, bool* end)
{
    ctc_l2_fdb_query_rst_t result{.buffer = page.data(),
                                  .start_index = start,
                                  .buffer_len = static_cast<uint32_t>(page.size() * sizeof(ctc_l2_addr_t))};
    query.count = 0;
    const int status = ctc_l2_get_fdb_entry(&query, &result);
    *next = result.next_query_index;
    *end = status < 0 || result.is_end != 0;
    return status;
}
