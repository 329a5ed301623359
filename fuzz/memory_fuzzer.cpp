// The in-memory reader the capture path runs on clipboard bytes: any format, decoded where the
// bytes lie (libFuzzer fails a run that writes into its input), its header size read past the
// caps, and the rows made top-down four-byte ones.
#include "quorpix/memorypicture.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    int width = 0;
    int height = 0;
    quorpix::headerSize(bytes, width, height);
    quorpix::Picture picture;
    if (quorpix::decodeInMemory(bytes, picture, nullptr)) {
        // Touches every pixel, so rows left short show up.
        unsigned sum = 0;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width * 4; ++x)
                sum += picture.row(y)[x];
        volatile unsigned kept = sum;
        (void)kept;
    }
    return 0;
}
