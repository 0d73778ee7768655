// The board's SPI character device: one descriptor, opened on first use, and whole-frame transfers on it.
#include "base/report.h"

#include <oltswitch/robo.h>
#include <oltswitch/status.h>

#include <board/spi.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <new>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

constexpr const char* kBusDevices[] = {"/dev/spidev-0", "/dev/spidev-1", "/dev/spidev-2", "/dev/spidev-3"};
constexpr int kClosed = -1;

// The single-byte frames: a command, the register, and one byte either way.
constexpr uint8_t kByteCommand = 0x60;
constexpr size_t kByteFrameSize = 3;
constexpr uint32_t kByteFrameHeader = 2;

int s_qx_bsp_dev_fd = kClosed;
const char* s_qx_bsp_device = kBusDevices[1];
uint8_t s_qx_spi_mode = 1;

int request(unsigned long number, unsigned long argument)
{
    return ioctl(s_qx_bsp_dev_fd, number, argument);
}

/// Sets how many leading bytes of the next read go out; a refusal closes the device.
int set_write_count(uint32_t count, const char* caller, Site site = Site::here())
{
    if (request(kSpiRequestWriteCount, count) < 0) {
        REPORT_AT(site, Report::error, "%s:Can not unlocked_ioctl SPI %s, unlocked_ioctl errno: %d\n", caller,
                  s_qx_bsp_device, errno);
        qx_bsp_dev_close();
        return SWITCH_E_INTERNAL;
    }
    return SWITCH_E_NONE;
}

/// Whether a buffer may be used: a null one only when nothing is to be moved.
bool usable(const void* buffer, uint32_t length)
{
    return buffer != nullptr || length == 0;
}

} // namespace

int qx_bsp_dev_open()
{
    if (s_qx_bsp_dev_fd >= 0) {
        return SWITCH_E_NONE;
    }
    s_qx_bsp_dev_fd = open(s_qx_bsp_device, O_RDWR);
    if (s_qx_bsp_dev_fd < 0) {
        REPORT(error, "\nOpen  %s fail.\n", s_qx_bsp_device);
        perror("\n");
        s_qx_bsp_dev_fd = kClosed;
        return SWITCH_E_INTERNAL;
    }
    return SWITCH_E_NONE;
}

int qx_bsp_dev_close()
{
    const int status = close(s_qx_bsp_dev_fd);
    s_qx_bsp_dev_fd = kClosed;
    return status;
}

int qx_bsp_spi_set_mode(uint8_t mode)
{
    TRY(qx_bsp_dev_open());
    if (request(kSpiRequestMode, mode) < 0) {
        qx_bsp_dev_close();
        return SWITCH_E_INTERNAL;
    }
    s_qx_spi_mode = mode;
    return SWITCH_E_NONE;
}

int qx_bsp_spi_set_speed(int32_t hz)
{
    TRY(qx_bsp_dev_open());
    if (request(kSpiRequestClock, static_cast<unsigned long>(hz)) < 0) {
        REPORT(error, "qx_bsp_spi_set_speed:Can not unlocked_ioctl SPI %s, unlocked_ioctl errno: %d\n", s_qx_bsp_device,
               errno);
        qx_bsp_dev_close();
        return SWITCH_E_INTERNAL;
    }
    return SWITCH_E_NONE;
}

int qx_bsp_spi_init(uint8_t bus)
{
    qx_bsp_dev_close();
    if (bus < std::size(kBusDevices)) {
        s_qx_bsp_device = kBusDevices[bus];
    }
    return qx_bsp_dev_open();
}

int qx_bsp_spi_read_byte(uint8_t reg, uint8_t* pVal)
{
    if (pVal == nullptr) {
        std::fputs("qx_bsp_spi_read_byte, invalid input, pVal is NULL.\n", stderr);
        return SWITCH_E_PARAM;
    }
    TRY(qx_bsp_dev_open());
    uint8_t frame[kByteFrameSize] = {kByteCommand, reg, 0};
    TRY(set_write_count(kByteFrameHeader, "qx_bsp_spi_read_byte"));
    if (read(s_qx_bsp_dev_fd, frame, sizeof frame) < 0) {
        REPORT(error, "\r\nqx_bsp_spi_read_byte read errno: %d", errno);
        return SWITCH_E_INTERNAL;
    }
    *pVal = frame[kByteFrameHeader];
    return SWITCH_E_NONE;
}

int qx_bsp_spi_write_byte(uint8_t reg, uint8_t ucVal)
{
    TRY(qx_bsp_dev_open());
    const uint8_t frame[kByteFrameSize] = {kByteCommand, reg, ucVal};
    if (write(s_qx_bsp_dev_fd, frame, sizeof frame) < 0) {
        perror("qx_bsp_spi_write_byte unlocked_ioctl: QX_BSP_DEV_SPI_WRITE");
        std::fprintf(stderr, "qx_bsp_spi_write_byte write: QX_BSP_DEV_SPI_WRITE,            ucVal: 0x%x\n", ucVal);
        return SWITCH_E_INTERNAL;
    }
    return SWITCH_E_NONE;
}

int qx_spi_read(void* buf, uint32_t len)
{
    if (!usable(buf, len)) {
        return SWITCH_E_INTERNAL;
    }
    TRY(qx_bsp_dev_open());
    TRY(set_write_count(0, "qx_spi_read"));
    if (read(s_qx_bsp_dev_fd, buf, len) < 0) {
        REPORT(error, "\r\nqx_spi_read read errno: %d", errno);
        return SWITCH_E_INTERNAL;
    }
    return SWITCH_E_NONE;
}

int qx_spi_write(uint8_t* buf, uint32_t len)
{
    if (!usable(buf, len)) {
        return SWITCH_E_INTERNAL;
    }
    TRY(qx_bsp_dev_open());
    if (write(s_qx_bsp_dev_fd, buf, len) < 0) {
        perror("qx_spi_write");
        std::fprintf(stderr, "qx_spi_write write: QX_BSP_DEV_SPI_WRITE,        len: 0x%x\n", len);
        return SWITCH_E_INTERNAL;
    }
    return SWITCH_E_NONE;
}

int qx_spi_wr(void* wbuf, uint32_t wlen, void* rbuf, uint32_t rlen)
{
    const uint32_t total = wlen + rlen;
    if (!usable(wbuf, wlen) || !usable(rbuf, rlen) || total < wlen) {
        return SWITCH_E_INTERNAL;
    }
    TRY(qx_bsp_dev_open());
    TRY(set_write_count(wlen, "qx_spi_wr"));

    const std::unique_ptr<uint8_t[]> transaction(new (std::nothrow) uint8_t[total]);
    if (transaction == nullptr) {
        REPORT(error, "qx_spi_wr malloc fail");
        return SWITCH_E_INTERNAL;
    }
    if (wlen != 0) {
        std::memcpy(transaction.get(), wbuf, wlen);
    }
    if (read(s_qx_bsp_dev_fd, transaction.get(), total) < 0) {
        REPORT(error, "\r\nqx_spi_wr read errno: %d", errno);
        return SWITCH_E_INTERNAL;
    }
    if (rlen != 0) {
        std::memcpy(rbuf, transaction.get() + wlen, rlen);
    }
    return SWITCH_E_NONE;
}
