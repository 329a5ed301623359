/*
 * Holds one table of formats and answers lookups from it: by code, by file-name extension, by a
 * file's first bytes, and the texts file dialogs need. A code is a table position plus one, and
 * compile-time checks tie each named code to its loader and saver. Probing walks the table in
 * order and takes the first match. Dialog texts that join several formats are built once into
 * function-local statics, and the returned pointers keep using their buffers.
 */
#include "quorpix/formats.h"

#include "quorpix/bmpread.h"
#include "quorpix/bmpsave.h"
#include "quorpix/gifread.h"
#include "quorpix/jpegread.h"
#include "quorpix/jpegwrite.h"
#include "quorpix/pngread.h"
#include "quorpix/pngwrite.h"
#include "quorpix/pnmread.h"
#include "quorpix/pnmwrite.h"
#include "quorpix/tgaread.h"
#include "quorpix/tgawrite.h"
#include "quorpix/tiffread.h"
#include "quorpix/tiffwrite.h"
#include "quorpix/webpread.h"
#include "quorpix/webpwrite.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace quorpix {

namespace {

// Append only: a format's code is its position here. Probes run in this order; TGA, which has
// no signature, checks its header strictly enough that no other format's file passes.
constexpr Format kFormats[] = {
    {"Windows Bitmap", "*.bmp", ".bmp", probeBmp, loadBmp, saveBmp},
    {"JPEG", "*.jpg;*.jpeg", ".jpg", probeJpeg, loadJpeg, saveJpeg},
    {"Portable Network Graphics", "*.png", ".png", probePng, loadPng, savePng},
    {"TIFF", "*.tif;*.tiff", ".tif", probeTiff, loadTiff, saveTiff},
    {"WebP", "*.webp", ".webp", probeWebp, loadWebp, saveWebp},
    {"Portable Anymap", "*.pnm;*.pbm;*.pgm;*.ppm", ".ppm", probePnm, loadPnm, savePnm},
    {"Truevision Targa", "*.tga", ".tga", probeTga, loadTga, saveTga},
    {"Graphics Interchange Format", "*.gif", ".gif", probeGif, loadGif, nullptr},
};

// Equals the highest code, since codes run 1..count with no gaps.
constexpr int kFormatCount = static_cast<int>(std::size(kFormats));

// The codes the callers use are the table's places.
constexpr bool codeNames(int code, LoadFn load, SaveFn save) {
    // Comparing function pointers in a constant expression makes a reordered table fail the build
    // instead of remapping codes.
    return kFormats[code - 1].load == load && kFormats[code - 1].save == save;
}
static_assert(codeNames(QUORPIX_FORMAT_BMP, loadBmp, saveBmp));
static_assert(codeNames(QUORPIX_FORMAT_JPEG, loadJpeg, saveJpeg));
static_assert(codeNames(QUORPIX_FORMAT_PNG, loadPng, savePng));
static_assert(codeNames(QUORPIX_FORMAT_TIFF, loadTiff, saveTiff));
static_assert(codeNames(QUORPIX_FORMAT_WEBP, loadWebp, saveWebp));
static_assert(codeNames(QUORPIX_FORMAT_PNM, loadPnm, savePnm));
static_assert(codeNames(QUORPIX_FORMAT_TGA, loadTga, saveTga));
static_assert(codeNames(QUORPIX_FORMAT_GIF, loadGif, nullptr));
static_assert(kFormatCount == QUORPIX_FORMAT_GIF);

// Joins the non-empty texts in table order, with the separator only between pieces; the save
// filter's lambda yields an empty string for GIF, so GIF is skipped.
template <typename Text> std::string joinFormats(const char* separator, Text text) {
    std::string joined;
    for (const Format& format : kFormats) {
        const std::string piece = text(format);
        if (!piece.empty())
            joined += (joined.empty() ? "" : separator) + piece;
    }
    return joined;
}

} // namespace

int formatCount() {
    return kFormatCount;
}

const Format* formatByCode(int code) {
    // Codes outside 1..count, 0 included, give nullptr.
    return code >= 1 && code <= kFormatCount ? &kFormats[code - 1] : nullptr;
}

const Format* writableFormat(int code) {
    const Format* format = formatByCode(code);
    return format && format->save ? format : nullptr;
}

int writableFormatForName(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    // A '/' after the last dot means the dot belongs to a directory, as in "a.d/file", so there is
    // no extension.
    if (dot == std::string::npos || name.find('/', dot) != std::string::npos)
        return 0;
    // The extension becomes a lower-cased dialog pattern: "photo.JPEG" gives "*.jpeg".
    std::string wanted = "*" + name.substr(dot);
    std::transform(wanted.begin(), wanted.end(), wanted.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Stops at the first format with no saver, so only the writable formats ahead of it are
    // searched.
    for (int code = 1; writableFormat(code); ++code) {
        // Wrapping both sides in ';' matches whole patterns only: ";*.jpg;*.jpeg;" contains
        // ";*.jpeg;", giving code 2.
        const std::string patterns = std::string(";") + kFormats[code - 1].pattern + ";";
        if (patterns.find(";" + wanted + ";") != std::string::npos)
            return code;
    }
    return 0;
}

// Where two probes would both accept, table order decides.
const Format* formatOf(std::span<const std::uint8_t> head, std::uint64_t fileSize) {
    for (const Format& format : kFormats)
        if (format.probe(head, fileSize))
            return &format;
    return nullptr;
}

const char* formatDescription(int index) {
    if (index == 0)
        return "All supported pictures";
    const Format* format = formatByCode(index);
    return format ? format->description : "";
}

const char* formatPattern(int index) {
    if (index == 0) {
        // Built on the first call and kept for the program's life, so the returned pointer stays
        // valid.
        static const std::string all =
            joinFormats(";", [](const Format& format) { return std::string(format.pattern); });
        return all.c_str();
    }
    const Format* format = formatByCode(index);
    return format ? format->pattern : "";
}

const char* formatExtension(int code) {
    const Format* format = formatByCode(code);
    return format ? format->extension : "";
}

const char* saveFilter() {
    static const std::string filter = joinFormats("|", [](const Format& format) {
        return format.save ? std::string(format.description) + "|" + format.pattern : std::string();
    });
    return filter.c_str();
}

} // namespace quorpix
