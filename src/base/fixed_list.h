// A short list that lives on the stack or inside a record and never allocates.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>

template <typename T, size_t Capacity>
class FixedList {
public:
    using value_type = T;
    using const_iterator = const T*;

    constexpr FixedList() = default;

    constexpr FixedList(std::initializer_list<T> items)
    {
        for (const T& item : items) {
            push_back(item);
        }
    }

    /// False, with nothing added, when the list is full.
    constexpr bool push_back(const T& item)
    {
        if (full()) {
            return false;
        }
        items_[size_++] = item;
        return true;
    }

    /// Takes out every item equal to `item`; the others keep their order.
    constexpr void remove(T item) { size_ = std::remove(begin(), end(), item) - begin(); }
    constexpr void clear() { size_ = 0; }

    constexpr bool contains(const T& item) const { return std::find(begin(), end(), item) != end(); }
    constexpr size_t size() const { return size_; }
    constexpr bool empty() const { return size_ == 0; }
    constexpr bool full() const { return size_ == Capacity; }
    static constexpr size_t capacity() { return Capacity; }

    constexpr T& operator[](size_t index) { return items_[index]; }
    constexpr const T& operator[](size_t index) const { return items_[index]; }
    constexpr const T& front() const { return items_.front(); }
    constexpr T* begin() { return items_.data(); }
    constexpr T* end() { return begin() + size_; }
    constexpr const T* begin() const { return items_.data(); }
    constexpr const T* end() const { return begin() + size_; }

private:
    std::array<T, Capacity> items_{};
    size_t size_ = 0;
};
