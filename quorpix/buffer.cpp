#include "quorpix/buffer.h"

#include <algorithm>
#include <new>
#include <sys/mman.h>

namespace quorpix {

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

} // namespace

Buffer::Buffer(std::size_t size) : m_size(size) {
    if (size == 0)
        return;
    // Room to slide the start up to a huge-page boundary.
    const bool huge = size >= kHugePage;
    const std::size_t length = huge ? size + kHugePage : size;
    void* base =
        ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (base == MAP_FAILED)
        throw std::bad_alloc();
    auto start = reinterpret_cast<std::uintptr_t>(base);
    if (huge) {
        start = (start + kHugePage - 1) & ~(kHugePage - 1);
        // Only a hint: without huge pages the buffer works the same, just slower to fill.
        ::madvise(reinterpret_cast<void*>(start), size, MADV_HUGEPAGE);
    }
    m_data = {reinterpret_cast<std::uint8_t*>(start), Unmap{base, length}};
}

Buffer Buffer::borrowed(std::span<const std::uint8_t> bytes) {
    Buffer buffer;
    buffer.m_size = bytes.size();
    buffer.m_data = {const_cast<std::uint8_t*>(bytes.data()), Unmap{}};
    return buffer;
}

void Buffer::shrink(std::size_t size) {
    m_size = std::min(m_size, size);
}

void Unmap::operator()(std::uint8_t*) const {
    if (base != nullptr)
        ::munmap(base, length);
}

} // namespace quorpix
