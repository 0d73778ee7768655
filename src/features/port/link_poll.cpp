/*
 * Finds link changes by polling and passes them to the host's handlers. Each pass picks the local
 * ports that are due, reads their MAC link, corrects it by the SGMII partner's word and compares
 * it with the last polled state. A change sets the port enable and the LED, then goes to the link
 * handler, which finds the logical port and compares again with that port's last report before it
 * counts and notifies. Two states are therefore kept, one by local port and one by logical port,
 * and manual calls can alter either one alone.
 */
#include "features/port/link_poll.h"

#include "base/check.h"
#include "base/gport.h"
#include "core/model/port_conversion.h"
#include "core/model/port_translation.h"
#include "core/model/volt_lock.h"
#include "features/port/attributes.h"
#include "features/port/led.h"
#include "features/port/port_status.h"
#include "features/port/task.h"

#include <ctc/chip.h>
#include <ctc/mac.h>
#include <oltswitch/link.h>
#include <oltswitch/status.h>

#include <cstdio>
#include <optional>

HandlerList<switch_link_handler_fn> g_switch_ctc_link_handler_list;
std::atomic<uint32_t> g_old_link_status[kLportCount];
uint32_t g_logport_old_link_status[kLogPortCount];
std::atomic<uint32_t> g_switch_port_polling_interval{10};
std::atomic<uint32_t> g_switch_slow_port_polling_multiple{50};
std::atomic<uint32_t> g_switch_slow_port_polling_cnt{0};

namespace {

constexpr uint32_t kLinkDown = 0;
constexpr uint32_t kLinkUp = 1;

// The link partner's speed in bits 11 and 10 of its SGMII configuration word.
constexpr uint32_t kPartnerSpeedShift = 10;
constexpr uint32_t kPartnerSpeedMask = 0x3;
constexpr uint32_t kPartnerSpeed1000 = 2;
constexpr uint32_t kPartnerSpeed100 = 1;
constexpr uint32_t kPartnerSpeed10 = 0;

ctc_sal_task_t* qx_port_polling = nullptr;

// Relaxed order is enough: each of these words is used by itself and no other data is published
// through it.
uint32_t relaxed(const std::atomic<uint32_t>& word)
{
    return word.load(std::memory_order_relaxed);
}

/// The speed code that the partner's word announces; none for the reserved value.
std::optional<ctc_port_speed_t> partner_speed(uint32_t word)
{
    // Example: word 0x0800 shifted right by 10 gives 2, so 1G; 0x0C00 gives 3, the reserved value,
    // and the speed is left alone.
    switch ((word >> kPartnerSpeedShift) & kPartnerSpeedMask) {
    case kPartnerSpeed1000:
        return CTC_PORT_SPEED_1G;
    case kPartnerSpeed100:
        return CTC_PORT_SPEED_100M;
    case kPartnerSpeed10:
        return CTC_PORT_SPEED_10M;
    default:
        return std::nullopt;
    }
}

/// On an auto-negotiating SGMII port the link needs the partner's too, and the port takes the partner's speed.
uint32_t follow_sgmii_partner(uint8_t lchip, uint16_t gport, uint32_t link)
{
    uint32_t speed_code = 0;
    // False means that the partner's word does not matter for this gport, so the MAC's link
    // stands. Otherwise speed_code holds the speed to compare with the partner's.
    if (!switch_gport_reads_sgmii_partner(gport, &speed_code)) {
        return link;
    }
    uint32_t word = 0;
    sys_goldengate_port_get_sgmii_remote_info(lchip, gport, &word);
    // Both ends must agree: a MAC link of 1 with the partner's link bit clear becomes 0.
    link &= (word & kSgmiiLinkBit) != 0 ? kLinkUp : kLinkDown;
    const std::optional<ctc_port_speed_t> speed = partner_speed(word);
    // Written only on a difference, so a steady link costs no write. This runs before the caller
    // compares link states, so a partner that changes speed while the link stays up is followed
    // too.
    if (speed && *speed != speed_code && link == kLinkUp) {
        ctc_port_set_speed(gport, *speed);
        TRACE(link, "switch_ctc_polling_port_maclink:set port %#x speed %d\n", gport, *speed);
    }
    return link;
}

bool due(uint32_t lport, bool slow_pass)
{
    // The role table is a plain array read here without a lock; atomic_ref makes the read of the
    // word atomic.
    const uint32_t role = std::atomic_ref(g_switch_lport_type[lport]).load(std::memory_order_relaxed);
    return role == SWITCH_LPORT_TYPE_UPLINK || (role == SWITCH_LPORT_TYPE_SLOT && slow_pass);
}

void poll(uint8_t lchip, uint8_t gchip, uint32_t lport)
{
    uint16_t gport = static_cast<uint16_t>(gport_of(gchip, lport));
    bool enabled = false;
    uint32_t link = kLinkDown;
    // The enable is read only to know that the port answers; a port that does not is tried on the next pass.
    if (ctc_port_get_mac_en(gport, &enabled) < 0 || ctc_port_get_mac_link_up(gport, &link) < 0) {
        return;
    }
    link = follow_sgmii_partner(lchip, gport, link);
    if (link == relaxed(g_old_link_status[lport])) {
        return;
    }
    TRACE(link, "port %#x link status: %d\n", gport, link);
    ctc_port_set_port_en(gport, link == kLinkUp);
    switch_ctc_set_gport_led_mode(gport, link == kLinkUp ? SWITCH_LED_MODE_LINK : SWITCH_LED_MODE_OFF);
    switch_ctc_link_handler(gchip, &gport, &link);
    // Stored whatever the calls above returned, so a change is acted on once and not tried again
    // on the next pass.
    g_old_link_status[lport].store(link, std::memory_order_relaxed);
}

/// True on the passes that poll the line-card ports too.
bool count_pass()
{
    uint32_t passes = relaxed(g_switch_slow_port_polling_cnt) + 1;
    // With a multiple of 50, the count runs 1 to 49 and the 50th pass resets it to 0 and is slow;
    // with 10 ms sleeps that is roughly every 500 ms. Because the test is >=, lowering the
    // multiple below the current count makes the very next pass slow.
    if (passes >= relaxed(g_switch_slow_port_polling_multiple)) {
        passes = 0;
    }
    g_switch_slow_port_polling_cnt.store(passes, std::memory_order_relaxed);
    return passes == 0;
}

/// The logical port of a polled gport, or none. Logical port 0 is the CPU's: a gport bound to no port has it.
std::optional<LogPort> log_port_of(uint16_t gport)
{
    // The guard ends with this function, so the vOLT lock is released before the caller takes the
    // link mutex.
    const Guard lock(g_switch_mutex_volt);
    const int log_port = switch_port_physical_to_logical(gport);
    return log_port > 0 ? std::optional<LogPort>(log_port) : std::nullopt;
}

/// Records a change of the port's link, counts it and tells the handlers. Caller holds the link mutex and has seen
/// that the link differs from the port's last report.
void report(LogPort port, uint32_t link)
{
    // Stored before the handlers run, so the record already matches what they are told.
    g_logport_old_link_status[port] = link;
    switch_port_status_count(port, link == kLinkUp);
    g_switch_ctc_link_handler_list.notify(0, static_cast<int>(port), static_cast<int>(link));
}

const char* link_text(uint32_t link)
{
    return link == kLinkUp ? "up" : "down";
}

} // namespace

int switch_ctc_led_module_init(int32_t /*unit*/)
{
    if (!g_switch_ctc_link_mutex.create()) {
        std::printf("sal_mutex_create failed!\r\n");
        std::printf("%s:%d \r\n", __func__, __LINE__);
        return SWITCH_E_NONE;
    }
    g_switch_ctc_link_handler_list.init();
    return SWITCH_E_NONE;
}

int switch_ctc_register_link_handler(int32_t unit, switch_link_handler_fn handler, uint8_t priority)
{
    REPORT(param, "unit=%d, func=%p, priority=%d\r\n", unit, reinterpret_cast<void*>(handler), priority);
    CHECK_UNIT(unit);
    TRY(check_not_null("func", handler));
    // The same mutex is held while handlers are called, so the list cannot change in the middle of
    // a notification.
    const Guard lock(g_switch_ctc_link_mutex);
    return g_switch_ctc_link_handler_list.add(handler, priority);
}

int switch_ctc_link_start(int32_t /*unit*/)
{
    // Neither result is tested: if the polling task cannot start, the blink task is still
    // attempted.
    switch_ctc_port_pooling_init();
    switch_ctc_soft_led_blink_init();
    return SWITCH_E_NONE;
}

int switch_ctc_port_pooling_init()
{
    return start_task(&qx_port_polling, "qxPortPolling", switch_ctc_port_pooling_func, "switch_ctc_port_pooling_init");
}

void switch_ctc_port_pooling_func(void* /*argument*/)
{
    for (;;) {
        switch_ctc_polling_port_maclink(kLocalChip);
        sleep_between_passes(relaxed(g_switch_port_polling_interval));
    }
}

int switch_ctc_polling_port_maclink(uint8_t lchip)
{
    uint8_t gchip = 0;
    ctc_get_gchip_id(lchip, &gchip);
    // Counted once per pass, before the loop, so all line-card ports are polled on the same
    // passes.
    const bool slow_pass = count_pass();
    for (uint32_t lport = 0; lport < kLportCount; ++lport) {
        if (due(lport, slow_pass)) {
            poll(lchip, gchip, lport);
        }
    }
    return SWITCH_E_NONE;
}

int switch_ctc_link_handler(uint8_t /*gchip*/, const uint16_t* gport, const uint32_t* link)
{
    TRY(check_not_null("p_data", gport));
    const std::optional<LogPort> port = log_port_of(*gport);
    if (!port) {
        return SWITCH_E_NONE;
    }
    const Guard lock(g_switch_ctc_link_mutex);
    // Comes before the comparison on purpose of order: a port already reported up by a manual call
    // still gets enabled when its real link arrives, though the handlers are not called a second
    // time.
    if (*link == kLinkUp) {
        ctc_port_set_port_en(*gport, true);
    }
    if (g_logport_old_link_status[*port] == *link) {
        return SWITCH_E_NONE;
    }
    TRACE(link, "CTC8096 Link: port=%d, gport=0x%x, link=%d, link_status=%s\r\n", *port, *gport, *link,
          link_text(*link));
    report(*port, *link);
    return SWITCH_E_NONE;
}

int switch_ctc_link_handle_manually(int32_t /*unit*/, LogPort port, uint32_t link)
{
    // Keeps the array subscript valid and shuts out port 0, the CPU's.
    TRY(check_range("log_port", port, 1, kLastLogPort));
    const Guard lock(g_switch_ctc_link_mutex);
    if (g_logport_old_link_status[port] == link) {
        return SWITCH_E_NONE;
    }
    TRACE(link, "manually Link: port=%d, link=%d, link_status=%s\r\n", port, link, link_text(link));
    report(port, link);
    return SWITCH_E_NONE;
}

int switch_ctc_set_lport_link_status_manually(int32_t /*unit*/, uint32_t lport, uint32_t link)
{
    TRACE(link, "lport 0x%x manually status %d\n\r", lport, link);
    if (lport < kLportCount) {
        // Example: storing 0 for a port whose link is up makes its next poll see a change and redo
        // the enable and the LED. The handlers stay quiet if the logical port's last report was
        // already up.
        g_old_link_status[lport].store(link, std::memory_order_relaxed);
    }
    return SWITCH_E_NONE;
}

int switch_ctc_set_link_scan_interval(uint32_t milliseconds)
{
    g_switch_port_polling_interval.store(milliseconds, std::memory_order_relaxed);
    return SWITCH_E_NONE;
}

uint32_t switch_ctc_get_link_scan_interval()
{
    return relaxed(g_switch_port_polling_interval);
}

int switch_set_slow_port_polling_multiple(uint32_t count)
{
    // Takes effect at the next pass, which compares the running count with the new value; the
    // count itself is not reset.
    g_switch_slow_port_polling_multiple.store(count, std::memory_order_relaxed);
    return SWITCH_E_NONE;
}
