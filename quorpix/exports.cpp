// The C entry points: the only symbols the module exports. Each turns null names into "" and
// keeps exceptions (an allocation failing) from crossing into the caller.
#include "imagelib/quorpix.h"

#include "quorpix/convert.h"
#include "quorpix/formats.h"
#include "quorpix/memorypicture.h"
#include "quorpix/viewerlink.h"

#include <memory>
#include <new>
#include <span>
#include <string>

namespace {

// Why this thread's last call failed; each entry point that can fail sets it.
thread_local std::string lastError;

std::string name(const char* text) {
    return text ? text : "";
}

// 1 when the operation succeeds, 0 when it fails or throws; the operation is given the place
// for its reason.
template <typename Operation> int result(Operation operation) {
    lastError.clear();
    try {
        if (operation(&lastError))
            return 1;
        if (lastError.empty())
            lastError = "failed";
    } catch (const std::bad_alloc&) {
        lastError = "out of memory";
    } catch (...) {
        lastError = "failed";
    }
    return 0;
}

std::span<const std::uint8_t> memory(const void* bytes, long long length) {
    return {static_cast<const std::uint8_t*>(bytes), static_cast<std::size_t>(length)};
}

int run(const char* source, const char* destination, const quorpix::Conversion& conversion) {
    return result([&](std::string* error) {
        return quorpix::convertPicture(name(source), name(destination), conversion, error);
    });
}

} // namespace

extern "C" {

int _Pic_Count(void) {
    return quorpix::formatCount();
}

const char* _Pic_Description(int index) {
    return quorpix::formatDescription(index);
}

const char* _Pic_Pattern(int index) {
    return quorpix::formatPattern(index);
}

const char* _Pic_Extension(int index) {
    return quorpix::formatExtension(index);
}

const char* _Pic_GetSaveFormats(void) {
    return quorpix::saveFilter();
}

int _Pic_Valid(const char* file) {
    return result([file](std::string* error) {
        if (quorpix::isValidPicture(name(file)))
            return true;
        *error = name(file) + ": not a picture we read";
        return false;
    });
}

// The work block and the Photo CD size belong to the calling convention only: there is no
// Photo CD reader and no state kept between calls.
int _anytobmps(const char* source, const char* bmp, void*, int, int jpegScale) {
    return run(source, bmp, {.jpegScale = jpegScale, .format = QUORPIX_FORMAT_BMP});
}

int _anytogrey(const char* source, const char* bmp, void*, int, int jpegScale) {
    return run(
        source, bmp,
        {.jpegScale = jpegScale, .format = QUORPIX_FORMAT_BMP, .colour = quorpix::Colour::Grey});
}

int _bmptoanys(const char* bmp, const char* destination, void*, int format, int quality) {
    return run(bmp, destination, {.format = format, .quality = quality, .bmpSourceOnly = true});
}

int _Pic_Convert(const char* source, const char* destination, void*, int, int jpegScale, int format,
                 int quality) {
    return run(source, destination, {.jpegScale = jpegScale, .format = format, .quality = quality});
}

// The flags are part of the calling convention only: there is one way to show a picture.
int _WinImageShow(const char* file, int) {
    return result([file](std::string*) { return quorpix::showFullScreen(name(file)); });
}

int _pixelstoanys(void* pixels, int width, int height, int stride, int pixelLayout,
                  const char* destination, int format, int quality) {
    return result([&](std::string* error) {
        quorpix::Picture picture;
        return quorpix::wrapPixels(pixels, width, height, stride, pixelLayout, picture, error) &&
               quorpix::savePicture(picture, name(destination), format, quality, error);
    });
}

int _Pic_MemorySize(const void* bytes, long long length, int* width, int* height) {
    return result([&](std::string* error) {
        int w = 0;
        int h = 0;
        if (bytes == nullptr || length < 0 || width == nullptr || height == nullptr ||
            !quorpix::headerSize(memory(bytes, length), w, h)) {
            *error = "no picture size in these bytes";
            return false;
        }
        *width = w;
        *height = h;
        return true;
    });
}

int _memtopixels(const void* bytes, long long length, QuorpixPixels* out) {
    return result([&](std::string* error) {
        if (bytes == nullptr || length < 0 || out == nullptr) {
            *error = "no bytes to decode";
            return false;
        }
        auto picture = std::make_unique<quorpix::Picture>();
        if (!quorpix::decodeInMemory(memory(bytes, length), *picture, error))
            return false;
        *out = {picture->firstRow,
                picture->width,
                picture->height,
                static_cast<int>(picture->pitch),
                picture->order == quorpix::PixelOrder::Rgbx ? QUORPIX_PIXELS_RGBX
                                                            : QUORPIX_PIXELS_BGRX,
                picture.release()};
        return true;
    });
}

void _Pic_FreePixels(QuorpixPixels* picture) {
    if (picture == nullptr)
        return;
    delete static_cast<quorpix::Picture*>(picture->owner);
    *picture = {};
}

const char* _Pic_LastError(void) {
    return lastError.c_str();
}

} // extern "C"
