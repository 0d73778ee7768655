// Profile files: the fuzzer's bytes, written as a file, read by each reader of the chip profiles.
#include "entry/startup/init_config.h"
#include "profile/chip_profile.h"
#include "profile/datapath_profile.h"
#include "profile/ftm_profile.h"
#include "profile/phy_map.h"
#include "profile/resrc_profile.h"

#include <ctc/sal.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

/// The file that each input is written to, made once for this process. It is unlinked at once, so that no run
/// leaves it behind, not even one that crashes; the readers open it by the name of its descriptor.
const std::string& profile_path()
{
    static const std::string path = [] {
        std::string name = (std::filesystem::temp_directory_path() / "oltswitch-fuzz-profile-XXXXXX").string();
        const int descriptor = mkstemp(name.data());
        if (descriptor < 0 || unlink(name.c_str()) != 0) {
            std::abort();
        }
        return "/proc/self/fd/" + std::to_string(descriptor);
    }();
    return path;
}

void write_profile(const uint8_t* data, size_t size)
{
    std::FILE* file = std::fopen(profile_path().c_str(), "wb");
    if (file == nullptr || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0) {
        std::abort();
    }
}

/// The PHY map is read only for a chip profile that was read whole, as start-up does.
void read_phy_map(const char* path, ctc_app_chip_profile profile)
{
    profile.port_phy_mapping_en = 1;
    PhyMaps maps{};
    ctc_app_set_phy_mapping(path, &maps, &profile);
    for (uint8_t* map : maps) {
        mem_mgr_free(map);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    write_profile(data, size);
    const char* path = profile_path().c_str();

    static InitParts parts{};
    parts = {};
    parts.link();
    ctc_app_chip_profile profile{};
    if (ctc_app_get_chip_profile(path, &parts.cfg, &profile) == 0) {
        read_phy_map(path, profile);
    }
    ctc_app_get_datapath_profile(path, &parts.datapath[0]);
    ctc_app_read_ftm_profile(path, &parts.cfg.ftm_info);
    ctc_app_get_resrc_profile(path, &parts.qos.resrc_pool);
    return 0;
}
