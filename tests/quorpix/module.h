// The real quorpix module, loaded by name from the test program's folder as the program
// loads it, with its entry points looked up by name.
#pragma once

#include "imagelib/quorpix.h"

struct QuorpixModule {
    PicCountFn count;
    PicTextFn description;
    PicTextFn pattern;
    PicTextFn extension;
    PicSaveFormatsFn saveFormats;
    PicValidFn valid;
    AnyToBmpFn anyToBmp;
    AnyToBmpFn anyToGrey;
    BmpToAnyFn bmpToAny;
    PicConvertFn convert;
    WinImageShowFn show;
    PixelsToAnyFn pixelsToAny;
    PicLastErrorFn lastError;
    PicMemorySizeFn memorySize;
    MemToPixelsFn memToPixels;
    PicFreePixelsFn freePixels;
};

// Loads the module on first use; throws std::runtime_error when it or an entry point is
// missing.
const QuorpixModule& quorpix();
