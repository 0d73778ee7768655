// The two kinds of mutex, their guard, and the driver lock. No mutex is recursive and none is ever deleted.
//
// Outermost first: s_rx_mutex, g_sdk_lock, the multicast table lock, then g_switch_mutex_volt or g_switch_mutex_tx.
#pragma once

#include "base/site.h"

#include <ctc/sal.h>
#include <host/os.h>

#include <cstdint>

/// A mutex of the host, which is told where each call comes from.
class HostMutex {
public:
    /// False when the host refuses.
    bool create(Site site = Site::here())
    {
        handle_ = vor_semMCreateEx(VOR_MUTEX_OPTIONS, site.file, site.line);
        return exists();
    }

    bool exists() const { return handle_ != 0; }
    uint32_t handle() const { return handle_; }
    void take(Site site) const { vor_semTakeEx(handle_, VOR_WAIT_FOREVER, site.file, site.line); }
    void give(Site site) const { vor_semGiveEx(handle_, site.file, site.line); }

private:
    uint32_t handle_ = 0;
};

/// A mutex of the chip SDK. Start-up goes on when one cannot be created, so a missing one is passed over.
class SdkMutex {
public:
    /// False when the SDK refuses.
    bool create() { return ctc_sal_mutex_create(&mutex_) == 0; }

    bool exists() const { return mutex_ != nullptr; }

    void take(Site /*site*/) const
    {
        if (exists()) {
            ctc_sal_mutex_lock(mutex_);
        }
    }

    void give(Site /*site*/) const
    {
        if (exists()) {
            ctc_sal_mutex_unlock(mutex_);
        }
    }

private:
    ctc_sal_mutex_t* mutex_ = nullptr;
};

/// Holds a mutex to the end of the scope: `const Guard lock(g_sdk_lock);`.
template <typename Mutex>
class [[nodiscard]] Guard {
public:
    explicit Guard(const Mutex& mutex, Site site = Site::here()) : mutex_(mutex), site_(site) { mutex_.take(site_); }
    ~Guard() { mutex_.give(site_); }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

private:
    const Mutex& mutex_;
    Site site_;
};

/// The driver lock. It serialises the host's requests and the diagnostic commands.
inline constinit HostMutex g_sdk_lock;
