// Everything that runs the driver at once: host threads calling entries and typing commands, the link poller,
// received frames whose handler transmits, and the chip's learning, aging and OAM events. Each thread runs a
// bounded number of rounds; under ThreadSanitizer a race or a lock-order inversion fails the run, and a deadlock
// never ends it.
#include "chip/event.h"
#include "chip/mac.h"
#include "chip/packet.h"
#include "chip/sal.h"
#include "features/packet/rx_fixture.h"
#include "host/command_set.h"
#include "host/shell.h"
#include "support/entry_forms.h"
#include "support/fdb.h"

#include <ctc/event.h>
#include <ctc/oam.h>
#include <oltswitch/fdb.h>
#include <oltswitch/link.h>
#include <oltswitch/oam.h>
#include <oltswitch/packet.h>
#include <oltswitch/status.h>
#include <oltswitch/types.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <latch>
#include <memory>
#include <ranges>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kRounds = 200;
constexpr uint16_t kVlan = 100;
constexpr uint32_t kLearned = 4; ///< addresses in each learning and aging event

std::atomic<int> s_transmits{0};
std::atomic<int> s_address_reports{0};
std::atomic<int> s_link_reports{0};
std::atomic<int> s_oam_reports{0};

/// A receive handler that answers every frame on the port it came from.
int echo(uint32_t /*volt_id*/, uint32_t unit, switch_rx_port_info_t* port_info, uint8_t* frame, int length,
         int /*cosq*/, int /*tag_flag*/, int /*src_vlan*/, int /*port_type*/)
{
    if (hw_driver_send_pkt_to_port(static_cast<int>(unit), port_info->log_port, SWITCH_PORT_TYPE_LOGIC, kVlan, 0, frame,
                                   length) == SWITCH_E_NONE) {
        ++s_transmits;
    }
    return 0;
}

int on_addresses(int /*unit*/, switch_mac_info* /*records*/, int /*count*/)
{
    ++s_address_reports;
    return 0;
}

int on_link(int /*unit*/, int /*port*/, int /*link*/)
{
    ++s_link_reports;
    return 0;
}

int on_ccm(switch_ccm_event_t* /*report*/, int /*is_trunk*/)
{
    ++s_oam_reports;
    return 0;
}

int on_bfd(uint32_t /*my_disc*/, uint8_t /*state*/, uint8_t /*diag*/)
{
    ++s_oam_reports;
    return 0;
}

/// The FdbCard, its uplink's link reported up and down by the poller, and a handler of each kind registered.
class Threads : public FdbCard {
protected:
    void SetUp() override
    {
        FdbCard::SetUp();
        ASSERT_EQ(hw_driver_register_rx_handler(0, echo, 0), 0);
        ASSERT_EQ(hw_driver_register_l2_handler(0, on_addresses, 0, 1), 0);
        ASSERT_EQ(hw_driver_register_link_handler(0, on_link, 0), 0);
        ASSERT_EQ(hw_driver_register_ccm_handler(0, on_ccm), 0);
        ASSERT_EQ(hw_driver_register_bfd_handler(0, on_bfd), 0);
        const chip::Lock lock;
        chip::macs[uplink_gport].mac_enabled = true;
    }

    /// Runs every body on a thread of its own, `kRounds` times, and waits for them all. Each round must end with
    /// the thread holding no lock.
    static void run_together(const std::vector<std::function<void(int round)>>& bodies)
    {
        std::atomic<int> rounds_holding_locks{0};
        std::latch start(static_cast<ptrdiff_t>(bodies.size()));
        std::vector<std::thread> threads;
        for (const auto& body : bodies) {
            threads.emplace_back([&body, &rounds_holding_locks, &start] {
                start.arrive_and_wait();
                for (int round = 0; round < kRounds; ++round) {
                    body(round);
                    rounds_holding_locks += locks_held() != 0 ? 1 : 0;
                }
            });
        }
        for (std::thread& thread : threads) {
            thread.join();
        }
        EXPECT_EQ(rounds_holding_locks, 0);
    }

    void plug(bool cable) const
    {
        const chip::Lock lock;
        chip::macs[uplink_gport].cable = cable;
    }

    ctc_learning_cache_t learning(int round) const
    {
        ctc_learning_cache_t event{.entry_num = kLearned, .sync_mode = 1};
        for (uint32_t i = 0; i < kLearned; ++i) {
            ctc_learning_cache_entry_t& entry = event.learning_entry[i];
            const chip::FdbMac mac = mac_ending(static_cast<uint8_t>(round * kLearned + i));
            std::ranges::copy(mac, entry.mac);
            entry.fid = fid;
            entry.global_src_port = uplink_gport;
        }
        return event;
    }

    ctc_aging_fifo_info_t aging(int round) const
    {
        ctc_aging_fifo_info_t event{};
        event.fifo_idx_num = kLearned;
        for (uint32_t i = 0; i < kLearned; ++i) {
            const chip::FdbMac mac = mac_ending(static_cast<uint8_t>(round * kLearned + i));
            std::ranges::copy(mac, event.aging_entry[i].mac);
            event.aging_entry[i].fid = fid;
        }
        return event;
    }

    std::unique_ptr<ctc_oam_event_t> oam_event() const
    {
        constexpr uint32_t kCcmMep = 1;
        constexpr uint32_t kBfdMep = 3;
        constexpr uint32_t kLossOfContinuity = 0x500;
        auto event = std::make_unique<ctc_oam_event_t>();
        event->valid_entry_num = 2;
        event->oam_event_entry[0] = {.mep_type = kCcmMep, .gport = uplink_gport, .event_bmp = kLossOfContinuity};
        event->oam_event_entry[1] = {.mep_type = kBfdMep, .local_discr = 77, .local_state = 3};
        return event;
    }
};

/// The lines an operator might type while the card works: shows, tests and the switches of what is printed.
const std::vector<std::string> kCommandLines = {
    "show fdb_count",
    "show linkscan",
    "show log-port port-id 8",
    "show volt-share port-id 8 vlan 100",
    "test get_port_link_status port 8",
    "show port-by-mac volt 0 mac 00:11:22:33:44:01 vlan 100",
    "show volt-fid fid 1025 count 3",
    "show s-c-entry",
    "show port_status",
    "show volt",
    "show port-statistic port-id 8",
    "show mac depth test",
    "set mac depth test mac_number 10",
    "set mac depth test disable",
    "set mac-limit 100",
    "set linkscan 20",
    "show mcast_all",
    "show port_map",
    "show phy-port gport-id 0x7fff",
    "show volt-int-port-used",
    "show stats-mac port-id 8",
    "show debug",
    "set pkt_count rx vlan 100",
    "set pkt_count tx",
    "show pkt_count all",
    "set pkt_print rx vlan 100 count 3",
    "start pkt_print",
    "disable pkt_print",
    "disable pkt_count all",
    "clear pkt_count",
    "set debug param on",
    "set debug param off",
    "set pkt-print rx enable",
    "set pkt-print rx disable",
};

/// The entries that a walk over them all calls in `round`.
std::span<const entries::EntryForm> share_of(std::span<const entries::EntryForm> forms, int round)
{
    const size_t share = (forms.size() + kRounds - 1) / kRounds;
    const size_t first = std::min(forms.size(), share * static_cast<size_t>(round));
    return forms.subspan(first, std::min(share, forms.size() - first));
}

void type(const host::CommandSet& commands, const std::string& line)
{
    host::Terminal terminal;
    host::Shell(commands, terminal).run(line); // what a command answers does not matter here
}

TEST_F(Threads, EveryThreadAtOnceEndsWithNoRaceAndNoLockHeld)
{
    const std::vector<entries::EntryForm>& forms = entries::entry_forms();
    const host::CommandSet commands(host::installed_commands);
    const std::vector<uint8_t> frame = ethernet_frame(64, kVlan);
    const chip::ReceivedPacket packet = packet_of(frame, uplink_gport);
    const uint64_t sent_before = [] {
        const chip::Lock lock;
        return chip::sent_packet_count;
    }();
    chip::keep_sent_packets(false);

    run_together({
        // Two host threads that walk all the entries in opposite orders, calling each with ordinary arguments.
        [&](int round) {
            for (const entries::EntryForm& entry : share_of(forms, round)) {
                entry.call_with({});
            }
        },
        [&](int round) {
            for (const entries::EntryForm& entry : share_of(forms, kRounds - 1 - round) | std::views::reverse) {
                entry.call_with({});
            }
        },
        // A host thread that adds, reads and removes the addresses that learning and aging report.
        [&](int round) {
            const chip::FdbMac mac = mac_ending(static_cast<uint8_t>(round));
            uint32_t count = 0;
            hw_driver_add_mac(0, 0, mac.data(), kVlan, 0, kUplink, SWITCH_PORT_TYPE_LOGIC, 0, 0, 0, 0);
            hw_driver_begin_get_fdb_entry(0, &count);
            switch_fdb_entry entry{};
            hw_driver_get_fdb_entry(0, 0, &entry);
            hw_driver_end_get_fdb_entry(0);
            hw_driver_delete_mac(0, 0, mac.data(), kVlan, 0, 0);
        },
        [&](int round) { type(commands, kCommandLines[round % kCommandLines.size()]); },
        // The poller sees the uplink's cable come and go.
        [&](int round) {
            plug(round % 2 == 0);
            chip::step_task("qxPortPolling");
            chip::step_task("qxSoftLedBlink");
        },
        [&](int) { chip::deliver(packet); },
        [&](int round) {
            ctc_learning_cache_t learned = learning(round);
            chip::raise_event(CTC_EVENT_L2_SW_LEARNING, &learned);
            ctc_aging_fifo_info_t aged = aging(round);
            chip::raise_event(CTC_EVENT_L2_SW_AGING, &aged);
            chip::raise_event(CTC_EVENT_OAM_STATUS_UPDATE, oam_event().get());
        },
    });

    // Each kind of work was done, so the rounds did meet.
    EXPECT_GT(s_transmits, 0);
    EXPECT_GT(s_address_reports, 0);
    EXPECT_GT(s_link_reports, 0);
    EXPECT_GT(s_oam_reports, 0);
    const chip::Lock lock;
    EXPECT_GT(chip::sent_packet_count, sent_before);
}

} // namespace
