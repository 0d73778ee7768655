// Start-up with one of its chip calls failing. The driver starts once in a process, so each start runs in a child
// of a test process that has not started it.
#include "chip/gate.h"
#include "host/chassis.h"
#include "support/card.h"
#include "support/child.h"
#include "support/paths.h"

#include <oltswitch/startup.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>

namespace {

/// How a start went: what switch_init gave, what it printed, and how many locks the caller held after it.
struct Start {
    int status = 0;
    std::string console;
    int locks = 0;
};

Start start()
{
    host::chassis = {};
    std::filesystem::current_path(source_path("profiles"));
    Start started;
    started.console = console_of([&] { started.status = switch_init(); });
    started.locks = locks_held();
    return started;
}

std::string encode(const Start& started)
{
    return std::to_string(started.status) + " " + std::to_string(started.locks) + "\n" + started.console;
}

Start decode(const std::string& text)
{
    Start started;
    std::istringstream in(text);
    in >> started.status >> started.locks;
    in.ignore(1);
    started.console.assign(std::istreambuf_iterator<char>(in), {});
    return started;
}

/// The chip calls of a clean start, in order, and what it printed.
struct CleanStart {
    std::vector<std::string> calls;
    std::string console;
};

CleanStart clean_start()
{
    const ChildResult result = in_child([] {
        chip::start_journal();
        const Start started = start();
        std::string text = encode(started);
        for (const std::string& call : chip::journal()) {
            text += '\0' + call;
        }
        return text;
    });
    EXPECT_TRUE(result.exited_cleanly);
    CleanStart clean;
    std::istringstream in(result.text);
    std::string record;
    std::getline(in, record, '\0');
    const Start started = decode(record);
    EXPECT_EQ(started.status, 0);
    clean.console = started.console;
    while (std::getline(in, record, '\0')) {
        clean.calls.push_back(record);
    }
    return clean;
}

/// The start-up calls whose failure nothing reports, and why: the step that makes each tests no result of it.
/// Where such a function is also called by a step that reports it, that call is reported.
struct Unreported {
    const char* function;
    const char* because;
};

constexpr const char* kPools = "the id pools and hash tables are made without testing the SDK";
constexpr const char* kSerdes = "every lane's mode is set without testing the result";
constexpr const char* kLabelGroups = "the ports' label groups are made without testing the results";
constexpr const char* kPortDefaults = "the chip ports' defaults test no result";
constexpr const char* kLeds = "the LED set-up ignores every SDK result";
constexpr const char* kCpuQueues = "the CPU queues' rates and global setting are not tested";
constexpr const char* kStacking = "of the stacking set-up only the property is reported";
constexpr const char* kMirrorLoop = "the remote mirror's loop port settings are not tested";
constexpr const char* kIsolation = "the isolation start-up tests no result";

constexpr Unreported kUnreported[] = {
    {"ctc_opf_init_offset", kPools},
    {"ctc_hash_create", kPools},
    {"ctc_get_gchip_id", "the chip id is read by the sequence itself, which tests no result"},
    {"ctc_chip_set_serdes_mode", kSerdes},
    {"ctc_chip_set_property", kSerdes},
    {"ctc_acl_create_group", kLabelGroups},
    {"ctc_acl_install_group", kLabelGroups},
    {"ctc_get_max_frame_size", "a failed read of the default frame size records nothing and goes on"},
    {"ctc_hash_insert", kPortDefaults},
    {"ctc_port_set_mac_en", kPortDefaults},
    {"ctc_port_set_port_en", kPortDefaults},
    {"ctc_port_set_vlan_filter_en", kPortDefaults},
    {"ctc_port_set_default_vlan", kPortDefaults},
    {"ctc_port_set_direction_property", kPortDefaults},
    {"ctc_port_set_property", kPortDefaults},
    {"ctc_port_set_scl_property", kPortDefaults},
    {"ctc_vlan_add_port", kPortDefaults},
    {"ctc_vlan_set_tagged_port", kPortDefaults},
    {"ctc_ptp_set_device_type", "the 1588 set-up tests no result"},
    {"ctc_chip_set_mac_led_mapping", kLeds},
    {"ctc_chip_set_mac_led_mode", kLeds},
    {"ctc_qos_set_global_config", kCpuQueues},
    {"ctc_qos_set_shape", kCpuQueues},
    {"ctc_scl_set_default_action", "the port map's SCL defaults are not tested"},
    {"ctc_stacking_create_trunk", kStacking},
    {"ctc_stacking_add_trunk_port", kStacking},
    {"ctc_stacking_add_trunk_rchip", kStacking},
    {"ctc_port_set_learning_en", kMirrorLoop},
    {"ctc_port_set_cross_connect", kMirrorLoop},
    {"ctc_nh_add_iloop", "the MPLS loopback port's nexthop is not examined"},
    {"ctc_oam_add_lmep", "the BFD start-up's placeholder MEP is not tested"},
    {"ctc_interrupt_register_event_cb", "the OAM event registration gives its result to a sequence that tests none"},
    {"ctc_l2pdu_set_port_action", "a port's L2 PDU actions are not tested"},
    {"ctc_port_get_isolation", kIsolation},
    {"sys_goldengate_nh_set_reflective_brg_en", kIsolation},
};

/// Which calls to fail: every call of a function that start-up calls at most `kEveryCallUpTo` times, and the first
/// and the last of each function that it calls more often (the 4095 VLANs, the port defaults).
constexpr int kEveryCallUpTo = 12;

std::vector<int> sample(const std::vector<std::string>& calls)
{
    std::map<std::string, std::vector<int>> by_function;
    for (size_t i = 0; i < calls.size(); ++i) {
        by_function[calls[i]].push_back(static_cast<int>(i) + 1);
    }
    std::vector<int> chosen;
    for (const auto& [name, nths] : by_function) {
        if (nths.size() <= kEveryCallUpTo) {
            chosen.insert(chosen.end(), nths.begin(), nths.end());
        } else {
            chosen.push_back(nths.front());
            chosen.push_back(nths.back());
        }
    }
    std::sort(chosen.begin(), chosen.end());
    return chosen;
}

TEST(ProofStartUp, EachFailedCallIsReportedAndLeavesNoLockHeld)
{
    const CleanStart clean = clean_start();
    ASSERT_FALSE(clean.calls.empty());
    std::set<std::string> silent;
    for (const int nth : sample(clean.calls)) {
        const std::string& call = clean.calls.at(static_cast<size_t>(nth) - 1);
        SCOPED_TRACE("call " + std::to_string(nth) + " failing: " + call);
        const ChildResult result = in_child([nth] {
            chip::fail_any(nth);
            return encode(start());
        });
        ASSERT_TRUE(result.exited_cleanly) << "the start crashed";
        const Start started = decode(result.text);
        EXPECT_EQ(started.locks, 0);
        // A failure shows in the status, or in a line that the clean start does not print.
        if (started.status == 0 && started.console == clean.console) {
            silent.insert(call);
        }
    }
    std::set<std::string> unreported;
    for (const Unreported& row : kUnreported) {
        unreported.insert(row.function);
    }
    EXPECT_EQ(silent, unreported);
}

} // namespace
