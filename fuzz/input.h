// The fuzzer's bytes, taken from the front as fields of a record; past the end every field reads as zero.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

class Input {
public:
    Input(const uint8_t* data, size_t size) : rest_(data, size) {}

    /// The next sizeof(T) bytes as a T, in the processor's byte order; zeros where the input has run out.
    template <typename T>
        requires std::is_trivially_copyable_v<T>
    T take()
    {
        T value{};
        const size_t count = std::min(sizeof value, rest_.size());
        std::memcpy(&value, rest_.data(), count);
        rest_ = rest_.subspan(count);
        return value;
    }

    /// The next `count` bytes, or fewer at the end.
    std::span<const uint8_t> take_bytes(size_t count)
    {
        const std::span<const uint8_t> taken = rest_.first(std::min(count, rest_.size()));
        rest_ = rest_.subspan(taken.size());
        return taken;
    }

    std::span<const uint8_t> rest() const { return rest_; }
    bool empty() const { return rest_.empty(); }

private:
    std::span<const uint8_t> rest_;
};
