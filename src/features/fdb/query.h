// The paged query over the chip's forwarding database, and the SDK memory that its pages land in.
#pragma once

#include "base/site.h"

#include <ctc/fdb.h>

#include <cstddef>
#include <cstdint>

/// Records of one query page.
constexpr uint32_t kQueryPageRecords = 100;

/// Address records in memory of the SDK's memory manager, given back at the end of the scope. May be empty when
/// the memory manager refuses.
class SdkRecords {
public:
    explicit SdkRecords(size_t count, Site site = Site::here());
    ~SdkRecords();
    SdkRecords(const SdkRecords&) = delete;
    SdkRecords& operator=(const SdkRecords&) = delete;

    explicit operator bool() const { return records_ != nullptr; }
    ctc_l2_addr_t* data() const { return records_; }
    size_t size() const { return count_; }
    ctc_l2_addr_t& operator[](size_t index) const { return records_[index]; }

private:
    ctc_l2_addr_t* records_;
    size_t count_;
};

/// The host's static flag of an entry: 1 for an entry the chip keeps static.
constexpr uint8_t static_flag_of(const ctc_l2_addr_t& entry)
{
    return (entry.flag & CTC_L2_FLAG_IS_STATIC) != 0 ? 1 : 0;
}

/// The logic-port option of a query, set; 0 leaves it off.
constexpr uint8_t kQueryLogicPort = 1;

/// A query of `type` over entries of `flag` (CTC_L2_FDB_ENTRY_*), with the logic-port option `option`.
ctc_l2_fdb_query_t fdb_query(uint8_t type, uint8_t flag, uint8_t option = 0);

/// One page from `start` on into `page`. The SDK's result; the query's count and `*next` say what it found.
int fdb_query_page(ctc_l2_fdb_query_t& query, const SdkRecords& page, uint32_t start, uint32_t* next, bool* end);

/// Runs the query to its end, handing each page's records to `visit(records, count)`, which answers false to stop
/// early. A negative SDK result ends it; else the last result.
template <typename Visit>
int run_fdb_query(ctc_l2_fdb_query_t& query, const SdkRecords& page, Visit visit)
{
    uint32_t start = 0;
    bool end = false;
    int status = 0;
    while (!end) {
        status = fdb_query_page(query, page, start, &start, &end);
        if (status < 0 || !visit(page.data(), query.count)) {
            return status;
        }
    }
    return status;
}
