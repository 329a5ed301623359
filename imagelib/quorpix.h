// Entry points of the quorpix image conversion module, shared by the module and its callers.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

#if defined(QUORPIX_BUILDING)
#define QUORPIX_API __attribute__((visibility("default")))
#else
#define QUORPIX_API
#endif

// Size of the scratch block every conversion call receives; the caller owns it.
#define QUORPIX_WORK_BLOCK_SIZE 1024

// Format codes: a format's 1-based place in the save list (_Pic_GetSaveFormats). Codes never
// change; new formats are appended. GIF is read only, after the formats that are written.
#define QUORPIX_FORMAT_BMP 1
#define QUORPIX_FORMAT_JPEG 2
#define QUORPIX_FORMAT_PNG 3
#define QUORPIX_FORMAT_TIFF 4
#define QUORPIX_FORMAT_WEBP 5
#define QUORPIX_FORMAT_PNM 6
#define QUORPIX_FORMAT_TGA 7
#define QUORPIX_FORMAT_GIF 8

// Pixel layouts of a picture handed over in memory: the bytes of one pixel in memory order.
#define QUORPIX_PIXELS_BGRX 1 // blue, green, red, unused: QImage's RGB32 on little-endian machines
#define QUORPIX_PIXELS_RGBX 2 // red, green, blue, unused
#define QUORPIX_PIXELS_BGR 3  // blue, green, red

// Photo CD size codes (_Pic_Convert takes the code plus one). Part of the calling convention
// only: quorpix reads no Photo CD files.
#define QUORPIX_PHOTO_CD_192X128 0
#define QUORPIX_PHOTO_CD_384X256 1
#define QUORPIX_PHOTO_CD_768X512 2

// JPEG scale codes: a JPEG is decoded at 1 / 2^code of its size.
#define QUORPIX_JPEG_SCALE_FULL 0
#define QUORPIX_JPEG_SCALE_HALF 1
#define QUORPIX_JPEG_SCALE_QUARTER 2
#define QUORPIX_JPEG_SCALE_EIGHTH 3

// Results: 0 is failure. Two readings are in use, each its callers' own contract: the
// thumbnail and the grab writer take a result as a boolean byte and read its low byte; the
// graphics dialog takes any nonzero value as success. quorpix returns exactly 0 or 1, on which
// both agree; they part only for a module that sets upper bytes (256 fails the first).
static inline int quorpixLowByteSucceeded(int result) {
    return (result & 0xff) != 0;
}
static inline int quorpixNonzeroSucceeded(int result) {
    return result != 0;
}

// File names are NUL-terminated UTF-8; "" for none.
QUORPIX_API int _Pic_Count(void);
QUORPIX_API const char* _Pic_Description(int index);
QUORPIX_API const char* _Pic_Pattern(int index);
QUORPIX_API const char* _Pic_Extension(int index);
QUORPIX_API const char* _Pic_GetSaveFormats(void);
QUORPIX_API int _Pic_Valid(const char* file);
QUORPIX_API int _anytobmps(const char* source, const char* bmp, void* block, int photoCdSize,
                           int jpegScale);
QUORPIX_API int _anytogrey(const char* source, const char* bmp, void* block, int photoCdSize,
                           int jpegScale);
QUORPIX_API int _bmptoanys(const char* bmp, const char* destination, void* block, int format,
                           int quality);
QUORPIX_API int _Pic_Convert(const char* source, const char* destination, void* block,
                             int photoCdSizePlusOne, int jpegScale, int format, int quality);
QUORPIX_API int _WinImageShow(const char* file, int flags);
// Writes a picture held in memory, its rows top first and `stride` bytes apart, as
// `destination` in the format, atomically. The pixels may be rearranged in place, except for
// JPEG, which only reads them.
QUORPIX_API int _pixelstoanys(void* pixels, int width, int height, int stride, int pixelLayout,
                              const char* destination, int format, int quality);
// A picture decoded from memory: top-down rows of four-byte pixels (QUORPIX_PIXELS_BGRX or
// QUORPIX_PIXELS_RGBX) whose fourth byte is 255, held by the module until _Pic_FreePixels.
typedef struct QuorpixPixels {
    void* pixels;
    int width;
    int height;
    int stride;
    int pixelLayout;
    void* owner; // the module's; null when nothing is held
} QuorpixPixels;
// The size a picture held in memory gives in its header, past the caps too, so a caller can
// name a picture too large to decode; 0 for a format whose header does not tell it.
QUORPIX_API int _Pic_MemorySize(const void* bytes, long long length, int* width, int* height);
// Decodes a picture held in memory, in any format the module reads, within its caps.
QUORPIX_API int _memtopixels(const void* bytes, long long length, QuorpixPixels* picture);
// Releases what _memtopixels gave and clears the picture; one that holds nothing is left alone.
QUORPIX_API void _Pic_FreePixels(QuorpixPixels* picture);
// Why this thread's last call failed, in English; "" after one that succeeded. The text stays
// valid until this thread's next call.
QUORPIX_API const char* _Pic_LastError(void);

#ifdef __cplusplus
}
#endif

// Function pointer types for callers that look the entry points up by name.
typedef int (*PicCountFn)(void);
typedef const char* (*PicTextFn)(int);
typedef const char* (*PicSaveFormatsFn)(void);
typedef int (*PicValidFn)(const char*);
typedef int (*AnyToBmpFn)(const char*, const char*, void*, int, int);
typedef int (*BmpToAnyFn)(const char*, const char*, void*, int, int);
typedef int (*PicConvertFn)(const char*, const char*, void*, int, int, int, int);
typedef int (*WinImageShowFn)(const char*, int);
typedef int (*PixelsToAnyFn)(void*, int, int, int, int, const char*, int, int);
typedef const char* (*PicLastErrorFn)(void);
typedef int (*PicMemorySizeFn)(const void*, long long, int*, int*);
typedef int (*MemToPixelsFn)(const void*, long long, QuorpixPixels*);
typedef void (*PicFreePixelsFn)(QuorpixPixels*);
