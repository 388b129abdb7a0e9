#pragma once
// Engine-internal: the 64-bit FNV-1a digest the baked navigation meshes are checked with.
#include <cstddef>
#include <cstdint>

namespace engine {

// A running FNV-1a digest of bytes and plain values.
class Fnv1a {
public:
    // Adds bytes.
    void Add(const void* data, std::size_t size)
    {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) value_ = (value_ ^ bytes[i]) * 1099511628211ull;
    }
    // Adds the bytes of a plain value.
    template <class T> void Add(T value) { Add(&value, sizeof(T)); }
    // The digest so far.
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 14695981039346656037ull;
};

} // namespace engine
