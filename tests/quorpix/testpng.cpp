/*
 * Writes PNG files in memory with libpng from a fully described layout. The header fields,
 * optional palette, optional tRNS chunk and pre-packed rows are set on the info struct, then
 * written in one png_write_png call through a callback that appends to a byte vector.
 */
#include "tests/quorpix/testpng.h"

#include <stdexcept>

namespace {

void append(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// libpng's error callback must not return, so it throws with libpng's message.
void fail(png_structp, png_const_charp message) {
    throw std::runtime_error(message);
}

} // namespace

Bytes encodePng(const PngLayout& layout) {
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, append, nullptr);
    png_set_IHDR(png, info, layout.width, layout.height, layout.bitDepth, layout.colourType,
                 layout.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!layout.palette.empty())
        png_set_PLTE(png, info, layout.palette.data(), static_cast<int>(layout.palette.size()));
    png_color_16 grey{};
    grey.gray = static_cast<png_uint_16>(layout.transparentGrey);
    // tRNS takes the palette alphas, the transparent grey level, or both; with neither, no chunk
    // is written.
    if (!layout.alphas.empty() || layout.transparentGrey >= 0) {
        png_set_tRNS(png, info, layout.alphas.empty() ? nullptr : layout.alphas.data(),
                     static_cast<int>(layout.alphas.size()),
                     layout.transparentGrey >= 0 ? &grey : nullptr);
    }
    std::vector<png_bytep> rows;
    for (const Bytes& row : layout.rows)
        rows.push_back(const_cast<png_bytep>(row.data()));
    png_set_rows(png, info, rows.data());
    // PNG_TRANSFORM_IDENTITY writes the rows as given, so each must already match the bit depth
    // and colour type.
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}
