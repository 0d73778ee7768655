#include "base/lock.h"
#include "features/packet/cpu_path.h"
#include "features/packet/receive.h"
#include "host/mutexes.h"
#include "support/card.h"

#include <oltswitch/packet.h>
#include <oltswitch/types.h>

namespace {

std::string* s_calls;

template <char Name, int Result = 0>
int handler(uint32_t /*volt_id*/, uint32_t /*unit*/, switch_rx_port_info_t* /*port_info*/, uint8_t* /*frame*/,
            int /*length*/, int /*cosq*/, int /*tag_flag*/, int /*src_vlan*/, int /*port_type*/)
{
    *s_calls += Name;
    return Result;
}

/// The names of the handlers that a frame reaches, in order.
std::string walk()
{
    std::string calls;
    s_calls = &calls;
    g_rx_handler_list.notify(0U, 0U, nullptr, nullptr, 0, 0, 0, 0, 0);
    return calls;
}

using ReceiveHandlers = Card;

TEST_F(ReceiveHandlers, RunByPriorityAndKeepTheirFirstPlace)
{
    EXPECT_EQ(hw_driver_register_rx_handler(0, handler<'a'>, 5), 0);
    EXPECT_EQ(hw_driver_register_rx_handler(1, handler<'b'>, 0x109), 0); // priority 9: only the low byte counts
    EXPECT_EQ(hw_driver_register_rx_handler(0, handler<'c', SWITCH_HANDLED>, 5), 0);
    EXPECT_EQ(hw_driver_register_rx_handler(0, handler<'d'>, 1), 0);
    EXPECT_EQ(console_of([] { EXPECT_EQ(hw_driver_register_rx_handler(0, handler<'a'>, 200), 0); }),
              "Error: switch_ctc_register_rx_handler line,N\r\nthe handler already exists");
    EXPECT_EQ(walk(), "bac");

    // Start-up creates the lock and the list again at a later step; that must lose nothing.
    EXPECT_EQ(switch_ctc_rx_init(), 0);
    EXPECT_EQ(walk(), "bac");
}

TEST_F(ReceiveHandlers, RefuseABadUnitOrNoHandler)
{
    const struct {
        int unit;
        switch_rx_handler_fn func;
        const char* argument_line;
    } cases[] = {
        {-1, handler<'a'>, "unit(-1)<0(0)\r\n"},
        {2, handler<'a'>, "unit(2)>1(1)\r\n"},
        {0, nullptr, "func(0)==NULL(0)\r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(console_of([&] { EXPECT_EQ(hw_driver_register_rx_handler(c.unit, c.func, 0), -4); }),
                  std::string("Error: switch_ctc_register_rx_handler line,N\r\n") + c.argument_line +
                      "Error: hw_driver_register_rx_handler line,N\r\nrv=-4 Invalid parameter\r\n");
    }
    EXPECT_EQ(walk(), "");
}

// The transmit list, which no path walks, keeps the same rules under its own lock, from its zero-filled start.
TEST_F(ReceiveHandlers, TransmitHandlersAreListedByTheSameRules)
{
    EXPECT_EQ(switch_ctc_register_tx_handler(0, handler<'a'>, 1), 0);
    EXPECT_EQ(switch_ctc_register_tx_handler(0, handler<'b'>, 7), 0);
    EXPECT_EQ(console_of([] { EXPECT_EQ(switch_ctc_register_tx_handler(1, handler<'b'>, 9), 0); }),
              "Error: switch_ctc_register_tx_handler line,N\r\nthe handler already exists");
    EXPECT_EQ(switch_ctc_register_tx_handler(2, handler<'c'>, 0), -4);
    EXPECT_EQ(switch_ctc_register_tx_handler(0, nullptr, 0), -4);
    EXPECT_EQ(locks_held(), 0);

    std::string calls;
    s_calls = &calls;
    g_tx_handler_list.notify(0U, 0U, nullptr, nullptr, 0, 0, 0, 0, 0);
    EXPECT_EQ(calls, "ba");
    EXPECT_EQ(walk(), "") << "the receive list is another";
}

TEST_F(ReceiveHandlers, RegisterWithoutTheDriverLock)
{
    const unsigned driver_lock_takes = host::mutex_takes(g_sdk_lock.handle());
    EXPECT_EQ(hw_driver_register_rx_handler(0, handler<'a'>, 0), 0);
    EXPECT_EQ(host::mutex_takes(g_sdk_lock.handle()), driver_lock_takes);
    EXPECT_EQ(locks_held(), 0);
}

TEST(ReceiveLock, ThatTheHostRefusesIsReportedAndStartUpGoesOn)
{
    host::fail_mutex_creation(2); // the driver lock comes first
    EXPECT_THAT(console_of([] { boot(); }),
                HasSubstr("Error: switch_ctc_rx_init line,N\r\nError: s_rx_mutex=osal_semMCreate() failed!\r"));

    EXPECT_EQ(switch_ctc_rx_init(), 0);
    EXPECT_EQ(hw_driver_register_rx_handler(0, handler<'a'>, 0), 0);
    EXPECT_EQ(walk(), "a");
}

} // namespace
