/*
 * Gives a port its longest frame by sharing a small set of chip profiles, one per length. A set
 * request tests the port, looks the length up in g_max_frame_size, claims the lowest free profile
 * if none holds it, and then binds the port's gports to the length. An entry is written only after
 * the chip has accepted or reported the size, so the table does not run ahead of the chip. Until
 * start-up has recorded profile 0 it counts as free, and the first new length would claim it.
 */
#include "features/port/max_frame.h"

#include "base/bytes.h"
#include "base/check.h"
#include "base/report.h"
#include "features/port/port_reach.h"

#include <ctc/error.h>
#include <ctc/mac.h>
#include <oltswitch/status.h>

switch_max_frame_entry g_max_frame_size[kMaxFrameProfiles];

namespace {

constexpr uint32_t kDefaultProfile = 0;
constexpr int kNoProfile = -1;

struct ProfileChoice {
    int holding = kNoProfile; ///< the profile that holds the length
    int free = kNoProfile;    ///< else the first free one
};

ProfileChoice choose_profile(uint32_t max_len)
{
    ProfileChoice choice;
    // A holder ends the search, a free profile does not, since a holder may still follow. With
    // 1518 in profile 0, 9600 in profile 1 and the rest free, a request for 9600 gives holding 1,
    // and one for 2000 gives free 2.
    for (int index = 0; index < kMaxFrameProfiles; ++index) {
        const switch_max_frame_entry& entry = g_max_frame_size[index];
        if (entry.enabled == 0) {
            if (choice.free == kNoProfile) {
                choice.free = index;
            }
        } else if (entry.max_frame_size == max_len) {
            choice.holding = index;
            break;
        }
    }
    return choice;
}

int claim_profile(int index, uint32_t max_len, Site site = Site::here())
{
    // The chip is written first: a refusal leaves the entry free, so a later request can try it
    // again.
    if (const int rv = ctc_set_max_frame_size(static_cast<uint32_t>(index), low16(max_len)); rv < 0) {
        REPORT_AT(site, Report::error, "Error! ctc_set_max_frame_size() rv=%d idx=%d maxlen=%d\r\n", rv, index,
                  max_len);
        return rv;
    }
    g_max_frame_size[index] = {.enabled = 1, .max_frame_size = max_len};
    return SWITCH_E_NONE;
}

void bind_gports(const PortGports& gports, uint32_t max_len, Site site = Site::here())
{
    for (const Gport gport : gports) {
        // Takes the length, not a profile number, so a profile must hold that length before this
        // runs.
        if (const int rv = ctc_port_set_max_frame(gport, max_len); rv < 0) {
            REPORT_AT(site, Report::warning, "Error! ctc_port_set_max_frame() rv=%d gport=0x%04x maxlen=%d\r\n", rv,
                      gport, max_len);
        }
    }
}

} // namespace

int switch_ctc_max_frame_size_init()
{
    uint16_t size = 0;
    if (ctc_get_max_frame_size(kDefaultProfile, &size) == CTC_E_NONE) {
        g_max_frame_size[kDefaultProfile] = {.enabled = 1, .max_frame_size = size};
    }
    return SWITCH_E_NONE;
}

int switch_ctc_set_port_max_frame(uint32_t /*unit*/, LogPort port, uint32_t max_len)
{
    REPORT(param, "port=%d max_len=%d\r\n", port, max_len);
    // Comes before the length test, so port 42 with length 70000 answers 0, not -4.
    if (out_of_reach(port)) {
        return SWITCH_E_NONE;
    }
    const PortGports gports = gports_of(port);
    // Leaving here keeps a port without gports from using up a profile.
    if (gports.empty()) {
        return SWITCH_E_NONE;
    }
    // A profile holds 16 bits: a longer length would be cut, and the cut length kept for good.
    CHECK_MAX(max_len, kLongestFrame);
    const ProfileChoice choice = choose_profile(max_len);
    if (choice.holding == kNoProfile) {
        if (choice.free == kNoProfile) {
            // The port keeps its old length, which success would deny.
            REPORT(warning, "Error! Max frame size is full\r\n");
            return SWITCH_E_FULL;
        }
        TRY(claim_profile(choice.free, max_len));
    }
    bind_gports(gports, max_len);
    return SWITCH_E_NONE;
}

int switch_ctc_get_port_max_frame(uint32_t /*unit*/, LogPort port, uint32_t* max_len)
{
    CHECK_NOT_NULL(max_len);
    // On this path *max_len is not written.
    if (out_of_reach(port)) {
        return SWITCH_E_NONE;
    }
    PortGports gports;
    TRY(switch_port_gports(port, &gports));
    SDK_TRY_AS("ctc_port_get_max_frame(phy_gport_id_lst[0], max_len)", ctc_port_get_max_frame(gports.front(), max_len));
    return SWITCH_E_NONE;
}
