// One comparable picture of everything that the chip keeps, so that "nothing leaked" is one line in a test.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

namespace chip {

/// A running hash over values: plain records, containers, pairs and tuples of them, and records that list their
/// members in `auto fields() const { return std::tie(...); }`.
class Digest {
public:
    template <typename T>
    void add(const T& value)
    {
        if constexpr (requires { value.fields(); }) {
            add(value.fields());
        } else if constexpr (requires { std::size(value); }) {
            add(std::size(value));
            for (const auto& element : value) {
                add(element);
            }
        } else if constexpr (requires { std::tuple_size<T>::value; }) {
            std::apply([this](const auto&... members) { (this->add(members), ...); }, value);
        } else {
            static_assert(std::is_trivially_copyable_v<T>, "give this record a fields() function");
            T copy = value;
#if __has_builtin(__builtin_clear_padding)
            __builtin_clear_padding(&copy);
#endif
            add_bytes(&copy, sizeof copy);
        }
    }

    uint64_t value() const { return value_; }

private:
    void add_bytes(const void* bytes, size_t size);

    uint64_t value_ = 0;
};

/// A piece of the chip's state with a share in the snapshot. Such pieces are never destroyed.
class State {
public:
    explicit State(const char* name);
    virtual ~State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    virtual void add_to(Digest& digest) const = 0;
};

using Snapshot = std::map<std::string, uint64_t>;

Snapshot snapshot();

/// The names of the tables and settings that differ from `before`, in alphabetical order.
std::vector<std::string> changed_since(const Snapshot& before);

} // namespace chip
