#include "profile/resrc_profile.h"

#include "base/status.h"
#include "profile/keys.h"

#include <ctc/error.h>

#include <array>

namespace {

using Pools = ctc_qos_resrc_pool_cfg_t;

struct PoolName {
    const char* name;
    uint8_t pool;
};

constexpr PoolName g_igs_pool_index[] = {
    {"IGS_DEFAULT_POOL", 0}, {"IGS_NON_DROP_POOL", 1},   {"IGS_MIN_POOL", 2},
    {"IGS_C2C_POOL", 3},     {"IGS_ROUND_TRIP_POOL", 4}, {"IGS_CONTROL_POOL", 5},
};

/// Egress pool 4 has no name: it keeps no size and no drop profile.
constexpr PoolName g_egs_pool_index[] = {
    {"EGS_DEFAULT_POOL", 0}, {"EGS_NON_DROP_POOL", 1}, {"EGS_SPAN_POOL", 2},
    {"EGS_CONTROL_POOL", 3}, {"EGS_C2C_POOL", 5},
};

constexpr PlainKey<Pools> kGlobalKeys[] = {
    {"IGS_POOL_MODE", keep_low_bits<&Pools::igs_pool_mode>},
    {"EGS_POOL_MODE", keep_low_bits<&Pools::egs_pool_mode>},
};

/// The threshold columns of a drop profile, in the order in which they are read.
enum ThresholdColumn { kCongest, kGreen, kYellow, kRed, kCritical, kColumnCount };

constexpr const char* kThresholdNames[kColumnCount] = {"CONGEST_THRD", "G_THRD", "Y_THRD", "R_THRD", "C_THRD"};

/// The first "POOL_SIZE" row of the pool's block into `*size`, which keeps its value when there is none.
int read_pool_size(ProfileFile& file, const char* pool, uint32_t* size)
{
    uint8_t rows = 1;
    return file.read_rows(pool, "POOL_SIZE", std::span(size, 1), &rows);
}

/// One congestion level for each "C_THRD" row; none leaves the profile as it was.
int read_drop_profile(ProfileFile& file, const char* pool, ctc_qos_drop_profile_t* profile)
{
    std::array<std::array<uint32_t, CTC_QOS_CONGEST_LEVEL_NUM>, kColumnCount> columns{};
    uint8_t rows = CTC_QOS_CONGEST_LEVEL_NUM;
    int status = CTC_E_NONE;
    for (int column = 0; column < kColumnCount; ++column) {
        status = file.read_rows(pool, kThresholdNames[column], std::span(columns[column]).first(rows), &rows);
    }
    for (uint8_t level = 0; level < rows; ++level) {
        const auto row = [&](ThresholdColumn column) { return static_cast<uint16_t>(columns[column][level]); };
        profile->congest_level_num = rows;
        profile->congest_threshold[level] = row(kCongest);
        profile->thresholds_of(level) = {
            .red = row(kRed), .yellow = row(kYellow), .green = row(kGreen), .critical = row(kCritical)};
    }
    return status;
}

int ctc_app_get_resrc_profile_global_info(ProfileFile& file, Pools* pools)
{
    read_plain_keys<Pools>(file, *pools, kGlobalKeys);
    return CTC_E_NONE;
}

int ctc_app_get_igs_resrc_pool(ProfileFile& file, Pools* pools)
{
    int status = CTC_E_NONE;
    for (const PoolName& pool : g_igs_pool_index) {
        status = read_pool_size(file, pool.name, &pools->igs_pool_size[pool.pool]);
    }
    return status;
}

int ctc_app_get_egs_resrc_pool(ProfileFile& file, Pools* pools)
{
    int status = CTC_E_NONE;
    for (const PoolName& pool : g_egs_pool_index) {
        read_pool_size(file, pool.name, &pools->egs_pool_size[pool.pool]);
        status = read_drop_profile(file, pool.name, &pools->drop_profile[pool.pool]);
    }
    return status;
}

} // namespace

int ctc_app_get_resrc_profile(const char* name, ctc_qos_resrc_pool_cfg_t* pools)
{
    if (name == nullptr || pools == nullptr) {
        return CTC_E_INVALID_PTR;
    }
    ProfileFile file;
    TRY(file.open(name));
    ctc_app_get_resrc_profile_global_info(file, pools);
    ctc_app_get_igs_resrc_pool(file, pools);
    ctc_app_get_egs_resrc_pool(file, pools);
    return file.close();
}
