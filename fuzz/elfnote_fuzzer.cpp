// libFuzzer target for the version-record reader: the input is the whole file, read piece by
// piece at the offsets its headers name, as the About window reads a program or library.
#include "platform/versionrecords/elfversionnote.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ReadAt readAt = [&](std::uint64_t offset, std::span<std::byte> out) {
        if (offset > size || out.size() > size - offset)
            return false;
        if (!out.empty())
            std::memcpy(out.data(), data + offset, out.size());
        return true;
    };
    findVersionNote(readAt);
    return 0;
}
