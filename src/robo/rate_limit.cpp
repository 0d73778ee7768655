// Rate limits of the switch's ports: three ingress buckets that count chosen packet types, and an egress bucket.
//
// The rate table holds the buckets of one port and direction at a time in a window: a change reads them all,
// alters one, and writes them all back.
#include "base/report.h"
#include "robo/access.h"
#include "robo/port_map.h"

#include <oltswitch/robo.h>
#include <oltswitch/status.h>

namespace {

using namespace robo;

constexpr uint32_t kBucketEnabled = 1U << 31;
constexpr uint32_t kRateInMbits = 1U << 14; // the count is in Mbit/s, else in units of 62.5 kbit/s
constexpr uint64_t kRateCountLimit = 1U << 14;
constexpr uint64_t kFineUnitsPerKbit = 2;
constexpr uint64_t kFineUnitDivisor = 125;
constexpr uint32_t kKbitsPerMbit = 1000;

constexpr uint32_t kLargestBurst = 8128;
constexpr uint32_t kBurstUnit = 64;
constexpr int kBurstShift = 15;
constexpr uint32_t kPacketTypeMask = 0x7F;
constexpr int kPacketTypeShift = 22;

constexpr int kRateTableAttempts = 30;

constexpr uint32_t kLimitBucket = 1; // shared by the DLF, broadcast and multicast limits
constexpr uint32_t kRateBucket = 0;

/// What differs between the two directions of the rate table.
struct Direction {
    uint8_t read;
    uint8_t write;
    bool always_enabled;
    const char* read_timeout;
    const char* write_timeout;
    const char* over_range;
};

constexpr Direction kIngress{
    kCommandStart | kCommandRead,
    kCommandStart,
    false,
    "switch_set_port_ingress_rate_bucket read time out \r",
    "switch_set_port_ingress_rate_bucket write time out \r",
    "ingress rate limit over range \r",
};

constexpr Direction kEgress{
    kCommandStart | kRateEgress | kCommandRead,
    kCommandStart | kRateEgress,
    true,
    "switch_set_port_egress_rate read time out \r",
    "switch_set_port_egress_rate write time out \r",
    "egress rate limit over range \r",
};

constexpr Command command(uint8_t start)
{
    return {kRateControl, start, static_cast<uint8_t>(start & ~kCommandStart), kRateTableAttempts};
}

/// The rate field of a bucket: the count and its unit. -1 when the rate does not fit.
int rate_field(uint32_t rate, const char* over_range, uint32_t* field, Site site)
{
    uint64_t count = rate * kFineUnitsPerKbit / kFineUnitDivisor;
    uint32_t unit = 0;
    if (count >= kRateCountLimit) {
        count = rate / kKbitsPerMbit;
        unit = kRateInMbits;
    }
    if (count >= kRateCountLimit) {
        REPORT_AT(site, Report::error, "%s", over_range);
        return SWITCH_E_INTERNAL;
    }
    *field = static_cast<uint32_t>(count) | unit;
    return SWITCH_E_NONE;
}

int bucket_value(const Direction& direction, uint32_t types, uint32_t rate, uint32_t burst, uint32_t* value, Site site)
{
    *value = direction.always_enabled || rate != 0 ? kBucketEnabled : 0;
    *value |= (types & kPacketTypeMask) << kPacketTypeShift;
    if (burst > kLargestBurst) {
        REPORT_AT(site, Report::error, "burst over range\r");
        return SWITCH_E_INTERNAL;
    }
    *value |= burst / kBurstUnit << kBurstShift;
    uint32_t field = 0;
    TRY(rate_field(rate, direction.over_range, &field, site));
    *value |= field;
    return SWITCH_E_NONE;
}

void log_bucket(const char* label, uint32_t value, Site site)
{
    const Bytes b = bytes_of(value);
    REPORT_AT(site, Report::param, "%s0x%02x%02x%02x%02x\r\n", label, b[3], b[2], b[1], b[0]);
}

/// Loads the buckets of `port` in `direction` into the window, and logs them.
int load_buckets(const Direction& direction, PhyPort port, Site site)
{
    TRY(write(kRatePort, table_port(port)));
    TRY(run(command(direction.read), direction.read_timeout, site));
    constexpr const char* kLabels[] = {"bucket0:", "bucket1:", "bucket2:"};
    for (size_t bucket = 0; bucket < std::size(kRateBuckets); ++bucket) {
        uint64_t value = 0;
        TRY(read(kRateBuckets[bucket], &value));
        log_bucket(kLabels[bucket], static_cast<uint32_t>(value), site);
    }
    return SWITCH_E_NONE;
}

/// Programs one bucket of `port` in `direction`, and keeps the others.
int program(const Direction& direction, PhyPort port, uint32_t bucket, uint32_t types, uint32_t rate, uint32_t burst,
            Site site)
{
    TRY(load_buckets(direction, port, site));
    if (bucket >= std::size(kRateBuckets)) {
        REPORT_AT(site, Report::error, "switch_set_port_ingress_rate_bucket type error\r");
        return SWITCH_E_INTERNAL;
    }
    uint32_t value = 0;
    TRY(bucket_value(direction, types, rate, burst, &value, site));
    log_bucket("write ", value, site);
    TRY(write(kRateBuckets[bucket], value));
    return run(command(direction.write), direction.write_timeout, site);
}

/// Programs an ingress bucket of logical `port` through the bucket operation, which reports in its own name.
int limit_ingress(int32_t port, uint32_t bucket, uint32_t types, uint32_t rate, int32_t burst, Site site)
{
    PhyPort phy = 0;
    TRY(physical_port(port, &phy, site));
    return switch_set_port_ingress_rate_bucket(0, static_cast<uint32_t>(phy), bucket, types, rate, burst);
}

int limit_by_speed(int32_t port, uint32_t types, int32_t limit_value, Site site)
{
    return limit_ingress(port, kLimitBucket, types, static_cast<uint32_t>(limit_value), limit_value, site);
}

} // namespace

int switch_set_port_ingress_rate_bucket(uint32_t /*unit*/, uint32_t phy_port, uint32_t bucket, uint32_t type_mask,
                                        uint32_t rate, int32_t burst)
{
    if (phy_port > static_cast<uint32_t>(kLastGigabitPort)) {
        REPORT(error, "phy port %u over range", phy_port);
        return SWITCH_E_INTERNAL;
    }
    return program(kIngress, static_cast<PhyPort>(phy_port), bucket, type_mask, rate, static_cast<uint32_t>(burst),
                   Site::here());
}

int switch_set_port_dlf_limit_by_speed(uint32_t /*unit*/, int32_t port, int32_t limit)
{
    return limit_by_speed(port, SWITCH_ROBO_PACKET_DLF, limit, Site::here());
}

int switch_set_port_bcast_limit_by_speed(uint32_t /*unit*/, int32_t port, int32_t limit)
{
    return limit_by_speed(port, SWITCH_ROBO_PACKET_BCAST, limit, Site::here());
}

int switch_set_port_mcast_limit_by_speed(uint32_t /*unit*/, int32_t port, int32_t limit)
{
    return limit_by_speed(port, SWITCH_ROBO_PACKET_MCAST, limit, Site::here());
}

int switch_set_port_ingress_rate(uint32_t /*unit*/, int32_t port, uint32_t rate, int32_t burst)
{
    return limit_ingress(port, kRateBucket, SWITCH_ROBO_PACKET_ALL, rate, burst, Site::here());
}

int switch_set_port_egress_rate(uint32_t /*unit*/, int32_t port, uint32_t rate, uint32_t burst)
{
    PhyPort phy = 0;
    TRY(physical_port(port, &phy));
    return program(kEgress, phy, kRateBucket, 0, rate, burst, Site::here());
}
