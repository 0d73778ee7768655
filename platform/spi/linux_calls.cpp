// The Linux calls of the driver, as the link replaces them in tests: calls on the SPI devices reach the model,
// all others go on to the system. Sleeping only counts the time.
#include "common/failure_plans.h"
#include "spi/device.h"

#include <board/spi.h>
#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/types.h>
#include <unistd.h>

extern "C" {
// The linker's wrap option sends a call of open to __wrap_open, and __real_open names the system's
// own. usleep has no such way back, because it is never passed on.
int __real_open(const char* path, int flags, ...);
int __real_close(int fd);
ssize_t __real_read(int fd, void* buf, size_t count);
ssize_t __real_write(int fd, const void* buf, size_t count);
int __real_ioctl(int fd, unsigned long request, ...);

int __wrap_open(const char* path, int flags, ...);
int __wrap_close(int fd);
ssize_t __wrap_read(int fd, void* buf, size_t count);
ssize_t __wrap_write(int fd, const void* buf, size_t count);
int __wrap_ioctl(int fd, unsigned long request, ...);
int __wrap_usleep(useconds_t us);
}

namespace spi {

namespace {

FailurePlans& plans()
{
    // Never deleted, so calls made while static objects are destroyed at exit still find it.
    static auto* all = new FailurePlans;
    return *all;
}

/// Whether this call of `call` is planned to fail; a failure sets errno as the device would.
bool planned_failure(std::string_view call)
{
    const int error = plans().due(call);
    if (error != 0) {
        errno = error;
    }
    return error != 0;
}

bool on_device(int fd)
{
    // The descriptor is -1 while the device is closed, and the test of fd keeps an invalid -1 from
    // matching it.
    return fd >= 0 && fd == device().descriptor;
}

int open_device(const char* path)
{
    Device& model = device();
    // Comes before the path is looked at, so a planned failure also strikes an open of an absent
    // device.
    if (planned_failure("open")) {
        return -1;
    }
    if (!model.present || std::string_view(path) != kSwitchDevice) {
        errno = ENOENT;
        return -1;
    }
    if (model.descriptor >= 0) {
        model.chip.faults.push_back("opened twice");
    }
    // A real descriptor that nobody else can have.
    model.descriptor = __real_open("/dev/null", O_RDWR);
    ++model.opens;
    return model.descriptor;
}

int request(unsigned long number, unsigned long argument)
{
    Device& model = device();
    // The argument is the setting itself, not a pointer to it.
    switch (number) {
    case kSpiRequestMode:
        model.mode = argument;
        return 0;
    case kSpiRequestClock:
        model.clock_hz = argument;
        return 0;
    case kSpiRequestWriteCount:
        model.write_count = argument;
        return 0;
    default:
        model.chip.faults.push_back("unknown request " + std::to_string(number));
        errno = EINVAL;
        return -1;
    }
}

ssize_t transaction(uint8_t* bytes, size_t count)
{
    Device& model = device();
    // The buffer serves both ways: its first write_count bytes are sent and the reply lands behind
    // them. With a write count of 2, a read of 10 bytes sends 2 and receives 8, yet returns 10.
    // The limit keeps the sent part within the buffer.
    const size_t sent = std::min<size_t>(model.write_count, count);
    if (model.write_count > count) {
        model.chip.faults.push_back("a read shorter than its write count");
    }
    model.frames.push_back({{bytes, bytes + sent}, count - sent});
    model.chip.frame(bytes, sent, bytes + sent, count - sent);
    return static_cast<ssize_t>(count);
}

} // namespace

Device& device()
{
    // The object is made at the first call and stays in place, so a reset must assign to it.
    static auto* model = new Device;
    return *model;
}

void fail(const std::string& call, int nth)
{
    plans().add(call, nth, EIO);
}

void fail_always(const std::string& call)
{
    plans().add(call, 1, EIO, true);
}

bool cancel_failures()
{
    return plans().cancel();
}

} // namespace spi

int __wrap_open(const char* path, int flags, ...)
{
    mode_t mode = 0;
    if ((flags & (O_CREAT | O_TMPFILE)) != 0) {
        va_list arguments;
        va_start(arguments, flags);
        mode = va_arg(arguments, mode_t);
        va_end(arguments);
    }
    // The whole prefix belongs to the model, so another SPI device, such as /dev/spidev-2, gets
    // ENOENT instead of reaching the system.
    if (path != nullptr && std::string_view(path).starts_with("/dev/spidev")) {
        return spi::open_device(path);
    }
    return __real_open(path, flags, mode);
}

int __wrap_close(int fd)
{
    if (!spi::on_device(fd)) {
        return __real_close(fd);
    }
    spi::device().descriptor = -1;
    __real_close(fd);
    // Asked last, so a close that fails still leaves the device closed, and the system's close
    // cannot overwrite the planned errno.
    return spi::planned_failure("close") ? -1 : 0;
}

ssize_t __wrap_read(int fd, void* buf, size_t count)
{
    if (!spi::on_device(fd)) {
        return __real_read(fd, buf, count);
    }
    // A planned failure leaves no frame behind and does not touch the switch.
    return spi::planned_failure("read") ? -1 : spi::transaction(static_cast<uint8_t*>(buf), count);
}

ssize_t __wrap_write(int fd, const void* buf, size_t count)
{
    if (!spi::on_device(fd)) {
        return __real_write(fd, buf, count);
    }
    if (spi::planned_failure("write")) {
        return -1;
    }
    const auto* bytes = static_cast<const uint8_t*>(buf);
    // The write count plays no part here: the whole buffer is sent.
    spi::device().frames.push_back({{bytes, bytes + count}, 0});
    spi::device().chip.frame(bytes, count, nullptr, 0);
    return static_cast<ssize_t>(count);
}

int __wrap_ioctl(int fd, unsigned long request, ...)
{
    va_list arguments;
    va_start(arguments, request);
    void* argument = va_arg(arguments, void*);
    va_end(arguments);
    if (!spi::on_device(fd)) {
        return __real_ioctl(fd, request, argument);
    }
    return spi::planned_failure("ioctl") ? -1 : spi::request(request, reinterpret_cast<uintptr_t>(argument));
}

int __wrap_usleep(useconds_t us)
{
    // Counts the time whether or not the device is open.
    spi::device().slept_us += us;
    return 0;
}
