/*
 * Finds quorpix.so beside the running test program through /proc/self/exe, opens it with dlopen,
 * and resolves each entry point by its exported name into a QuorpixModule. The first call of
 * quorpix() does the loading, and the result is kept for the rest of the run. A missing library or
 * symbol throws std::runtime_error naming it.
 */
#include "tests/quorpix/module.h"

#include <dlfcn.h>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

// The caller's Fn must match the symbol's real signature, since the address is cast without any
// check. A null from dlsym means the symbol is absent.
template <typename Fn> Fn entry(void* module, const char* name) {
    void* address = dlsym(module, name);
    if (!address)
        throw std::runtime_error(std::string("quorpix.so lacks ") + name);
    return reinterpret_cast<Fn>(address);
}

QuorpixModule load() {
    const auto path = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "quorpix.so";
    // RTLD_NOW resolves every symbol of the library at load time, so an unresolved dependency
    // fails here rather than midway through a test.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module)
        throw std::runtime_error(std::string("cannot load ") + path.string() + ": " + dlerror());
    // The pointers fill QuorpixModule by aggregate initialisation, so this list must follow the
    // struct's member order.
    return {entry<PicCountFn>(module, "_Pic_Count"),
            entry<PicTextFn>(module, "_Pic_Description"),
            entry<PicTextFn>(module, "_Pic_Pattern"),
            entry<PicTextFn>(module, "_Pic_Extension"),
            entry<PicSaveFormatsFn>(module, "_Pic_GetSaveFormats"),
            entry<PicValidFn>(module, "_Pic_Valid"),
            entry<AnyToBmpFn>(module, "_anytobmps"),
            entry<AnyToBmpFn>(module, "_anytogrey"),
            entry<BmpToAnyFn>(module, "_bmptoanys"),
            entry<PicConvertFn>(module, "_Pic_Convert"),
            entry<WinImageShowFn>(module, "_WinImageShow"),
            entry<PixelsToAnyFn>(module, "_pixelstoanys"),
            entry<PicLastErrorFn>(module, "_Pic_LastError"),
            entry<PicMemorySizeFn>(module, "_Pic_MemorySize"),
            entry<MemToPixelsFn>(module, "_memtopixels"),
            entry<PicFreePixelsFn>(module, "_Pic_FreePixels")};
}

} // namespace

const QuorpixModule& quorpix() {
    // A function-local static is initialised once even across threads. If load throws, the static
    // stays uninitialised, and the next call tries again.
    static const QuorpixModule module = load();
    return module;
}
