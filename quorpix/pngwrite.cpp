#include "quorpix/pngwrite.h"

#include "quorpix/bmp/atomicfile.h"
#include "quorpix/pixelops.h"
#include "quorpix/spngctx.h"

#include <vector>

namespace quorpix {

namespace {

// Measured on a 4K screen picture: the fastest zlib level was three to four times faster than
// libpng's defaults and no larger, since screen content gains little from the costlier levels.
// The Sub filter alone, rather than choosing between Sub and Up row by row, takes another
// quarter off the time (libspng's choice is costly) for a file 2 % larger, still smaller than
// ImageMagick's default PNG.
constexpr int kCompressionLevel = 1;
constexpr int kFilters = SPNG_FILTER_CHOICE_SUB;

bool configure(spng_ctx* context, const Picture& picture, std::FILE* file) {
    spng_ihdr header{};
    header.width = static_cast<std::uint32_t>(picture.width);
    header.height = static_cast<std::uint32_t>(picture.height);
    header.bit_depth = 8;
    header.color_type = SPNG_COLOR_TYPE_TRUECOLOR;
    return spng_set_png_file(context, file) == 0 && spng_set_ihdr(context, &header) == 0 &&
           spng_set_option(context, SPNG_IMG_COMPRESSION_LEVEL, kCompressionLevel) == 0 &&
           spng_set_option(context, SPNG_FILTER_CHOICE, kFilters) == 0;
}

// Rows go to the encoder one at a time, so only one row is ever converted to R,G,B.
bool encodeRows(spng_ctx* context, Picture& picture) {
    if (spng_encode_image(context, nullptr, 0, SPNG_FMT_PNG,
                          SPNG_ENCODE_PROGRESSIVE | SPNG_ENCODE_FINALIZE) != 0)
        return false;
    std::vector<std::uint8_t> rgb(3 * static_cast<std::size_t>(picture.width));
    int status = 0;
    for (int y = 0; y < picture.height; ++y) {
        bgrToRgb(picture.shownRow(y), rgb.data(), picture.width);
        status = spng_encode_row(context, rgb.data(), rgb.size());
        if (status != 0 && status != SPNG_EOI)
            return false;
    }
    return status == SPNG_EOI;
}

} // namespace

bool savePng(Picture& picture, const std::string& path, int, std::string* error) {
    makeBgr(picture);
    return writeFileAtomically(
        path,
        [&](std::FILE* file) {
            const SpngContext context(spng_ctx_new(SPNG_CTX_ENCODER));
            return context && configure(context.get(), picture, file) &&
                   encodeRows(context.get(), picture);
        },
        error);
}

} // namespace quorpix
