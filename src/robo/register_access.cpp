// The switch's SPI register interface: wait until it is idle, select the page, move the bytes.
//
// Every access is a run of separate transactions (status, page, request, status, data), so two threads must never
// access the switch at once.
#include "base/report.h"

#include <oltswitch/robo.h>

#include <array>
#include <cstring>
#include <unistd.h>

namespace {

constexpr uint8_t kSwitchBus = 1;
constexpr uint8_t kSpiMode = 1;
constexpr int32_t kSpiClockHz = 2000000;

// The interface's own registers, which every page holds.
constexpr uint8_t kDataRegister = 0xF0;
constexpr uint8_t kStatusRegister = 0xFE;
constexpr uint8_t kPageRegister = 0xFF;

constexpr uint8_t kStatusBusy = 0x80;      // SPIF: a transfer is under way
constexpr uint8_t kStatusReadReady = 0x20; // RACK: the data register holds the bytes asked for

constexpr uint8_t kReadCommand = 0x60;
constexpr uint8_t kWriteCommand = 0x61;
constexpr uint8_t kChipMask = 7;
constexpr int kChipShift = 1;

constexpr int kPollAttempts = 10;
constexpr useconds_t kPollPauseUs = 5000;
constexpr useconds_t kPageSettleUs = 5000;

constexpr size_t kHeaderSize = 2; // the command and the offset
constexpr size_t kLongestRegister = UINT8_MAX;

uint8_t read_command(uint8_t chip)
{
    return static_cast<uint8_t>(kReadCommand | (chip & kChipMask) << kChipShift);
}

uint8_t write_command(uint8_t chip)
{
    return static_cast<uint8_t>(kWriteCommand | (chip & kChipMask) << kChipShift);
}

/// Sends a read command for `offset` and receives `length` bytes.
int transfer(uint8_t chip, uint8_t offset, void* bytes, uint32_t length)
{
    uint8_t frame[kHeaderSize] = {read_command(chip), offset};
    return qx_spi_wr(frame, sizeof frame, bytes, length);
}

int read_status(uint8_t chip, uint8_t* status)
{
    return transfer(chip, kStatusRegister, status, sizeof *status);
}

/// The device and the interface, ready for an access: idle, with `page` selected. A failed step ends the access:
/// after a refused mode or clock the transfers would run with the wrong settings, and after a page that was not
/// selected they would reach another page's register, which no value read back could show.
int prepare(uint8_t chip, uint8_t page)
{
    TRY(robo_spi_init());
    if (robo_poll_for_spif(chip) < 0) {
        robo_select(chip, page);
        return SWITCH_E_INTERNAL;
    }
    return robo_select(chip, page);
}

} // namespace

// Stops at the first step that fails, so that a refused mode is not hidden by a clock that is then accepted.
int robo_spi_init()
{
    TRY(qx_bsp_spi_init(kSwitchBus));
    TRY(qx_bsp_spi_set_mode(kSpiMode));
    return qx_bsp_spi_set_speed(kSpiClockHz);
}

int robo_poll_for_spif(uint8_t chip)
{
    for (int attempt = 0; attempt < kPollAttempts; ++attempt) {
        uint8_t status = 0xFF;
        if (read_status(chip, &status) < 0) {
            REPORT(error, "%s %d qx_spi_wr: error\n", __func__, __LINE__);
            return SWITCH_E_INTERNAL;
        }
        if ((status & kStatusBusy) == 0) {
            return SWITCH_E_NONE;
        }
        usleep(kPollPauseUs);
    }
    std::printf("robo_poll_for_SPIF: timeout");
    return SWITCH_E_INTERNAL;
}

int robo_poll_for_rack(uint8_t chip)
{
    for (int attempt = 0; attempt < kPollAttempts; ++attempt) {
        uint8_t status = 0;
        if (read_status(chip, &status) == 0 && (status & kStatusReadReady) != 0) {
            return SWITCH_E_NONE;
        }
        usleep(kPollPauseUs);
    }
    REPORT(error, "robo_poll_for_rack: timeout");
    return SWITCH_E_INTERNAL;
}

int robo_select(uint8_t chip, uint8_t page)
{
    uint8_t frame[] = {write_command(chip), kPageRegister, page};
    TRY(qx_spi_write(frame, sizeof frame));
    usleep(kPageSettleUs);
    return SWITCH_E_NONE;
}

int robo_rreg(uint8_t chip, uint8_t page, uint8_t offset, void* buf, uint8_t len)
{
    if (buf == nullptr && len != 0) {
        return SWITCH_E_INTERNAL;
    }
    TRY(prepare(chip, page));
    // Asks for the register, whose bytes then come from the data register; a request that did not go out would
    // leave the data register with the bytes of an earlier read.
    uint8_t unused = 0;
    TRY(transfer(chip, offset, &unused, sizeof unused));
    TRY(robo_poll_for_rack(chip));
    return transfer(chip, kDataRegister, buf, len);
}

int robo_wreg(uint8_t chip, uint8_t page, uint8_t offset, void* buf, uint8_t len)
{
    if (buf == nullptr && len != 0) {
        return SWITCH_E_INTERNAL;
    }
    TRY(prepare(chip, page));
    std::array<uint8_t, kHeaderSize + kLongestRegister> frame{write_command(chip), offset};
    if (len != 0) {
        std::memcpy(frame.data() + kHeaderSize, buf, len);
    }
    return qx_spi_write(frame.data(), static_cast<uint32_t>(kHeaderSize + len));
}
