/*
 * Reads still WebP pictures with libwebp. probeWebp and loadWebp share readFeatures, which refuses
 * animations and sizes outside the caps. loadWebp then checks the memory budget against the file
 * size and decodes straight into the picture's rows, as B,G,R,x when there is alpha and B,G,R
 * otherwise. Pictures with alpha are then laid onto white.
 */
#include "quorpix/webpread.h"

#include "quorpix/caps.h"
#include "quorpix/pixelops.h"

#include <webp/decode.h>

namespace quorpix {

namespace {

bool readFeatures(std::span<const std::uint8_t> data, WebPBitstreamFeatures& features) {
    return WebPGetFeatures(data.data(), data.size(), &features) == VP8_STATUS_OK &&
           !features.has_animation && withinCaps(features.width, features.height, 4);
}

} // namespace

bool probeWebp(std::span<const std::uint8_t> head, std::uint64_t) {
    WebPBitstreamFeatures features;
    return readFeatures(head, features);
}

bool loadWebp(Buffer file, const LoadOptions&, Picture& picture) {
    WebPBitstreamFeatures features;
    if (!readFeatures(file.bytes(), features) ||
        !withinBudget(features.width, features.height, features.has_alpha ? 4 : 3, file.size(),
                      kWebpExpansion))
        return false;
    picture.width = features.width;
    picture.height = features.height;
    picture.allocate(features.has_alpha ? PixelOrder::Bgrx : PixelOrder::Bgr);
    const std::size_t size = static_cast<std::size_t>(picture.pitch) * picture.height;
    const int pitch = static_cast<int>(picture.pitch);
    // The buffer size given is pitch times height, so libwebp writes each row at the picture's own
    // pitch and returns null rather than write past the end.
    const std::uint8_t* decoded =
        features.has_alpha
            ? WebPDecodeBGRAInto(file.data(), file.size(), picture.firstRow, size, pitch)
            : WebPDecodeBGRInto(file.data(), file.size(), picture.firstRow, size, pitch);
    if (!decoded)
        return false;
    if (features.has_alpha)
        flattenOntoWhite(picture);
    return true;
}

} // namespace quorpix
