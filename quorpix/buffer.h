// Memory for whole files and decoded pictures.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace quorpix {

// Releases a Buffer's mapping; a borrowed Buffer has none.
struct Unmap {
    void* base = nullptr;
    std::size_t length = 0;
    void operator()(std::uint8_t*) const;
};

// Uninitialised bytes in a mapping of their own. Big buffers are aligned for transparent huge
// pages, so filling a 4K grab's 24 MB takes a dozen page faults instead of thousands.
class Buffer {
public:
    Buffer() = default;
    explicit Buffer(std::size_t size); // throws std::bad_alloc when no memory is left
    // Bytes the caller owns and keeps unchanged while the Buffer lives; never written through.
    static Buffer borrowed(std::span<const std::uint8_t> bytes);

    std::uint8_t* data() const { return m_data.get(); }
    std::size_t size() const { return m_size; }
    std::span<const std::uint8_t> bytes() const { return {data(), m_size}; }

    // Drops the bytes past size, when fewer arrived than expected.
    void shrink(std::size_t size);
    // Whether the bytes are the Buffer's own, to keep and to change.
    bool owned() const { return m_size == 0 || m_data.get_deleter().base != nullptr; }

private:
    std::unique_ptr<std::uint8_t, Unmap> m_data;
    std::size_t m_size = 0;
};

} // namespace quorpix
