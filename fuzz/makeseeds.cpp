// Writes the fuzz targets' starting files: small pictures of each format in the layouts the
// tests make, and small ELF files carrying a version record, one folder per target.
#include "quorpix/formats.h"
#include "tests/about/elfimage.h"
#include "tests/quorpix/testbmp.h"
#include "tests/quorpix/testgif.h"
#include "tests/quorpix/testjpeg.h"
#include "tests/quorpix/testpng.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <turbojpeg.h>

namespace {

namespace fs = std::filesystem;

// The folder is created on each call, so no seed writer has to create it first.
void save(const fs::path& folder, const std::string& name, const Bytes& bytes) {
    fs::create_directories(folder);
    writeBytes((folder / name).string(), bytes);
}

// The module's own writers give the seeds of the formats the tests make with them.
void saveWithModule(const fs::path& folder, int format, int quality, const std::string& name) {
    fs::create_directories(folder);
    // One 9x7 many-coloured 24-bit BMP is read by the module's BMP reader, then written by the
    // target format's writer at the given quality.
    const Bytes bmp = encodeBmp(manyColours(9, 7), kBgr24, false);
    quorpix::Buffer file(bmp.size());
    std::copy(bmp.begin(), bmp.end(), file.data());
    quorpix::Picture picture;
    quorpix::formatByCode(QUORPIX_FORMAT_BMP)->load(std::move(file), {}, picture);
    quorpix::formatByCode(format)->save(picture, (folder / name).string(), quality, nullptr);
}

void bmpSeeds(const fs::path& folder) {
    const BmpLayout layouts[] = {
        kBgr24,
        {"32-bit masks", 32, 3, {0xFF0000, 0xFF00, 0xFF}, 40, false},
        {"16-bit masks", 16, 3, {0xF800, 0x07E0, 0x1F}, 124, true},
        {"8-bit", 8, 0, {}, 40, false},
        {"4-bit", 4, 0, {}, 40, true},
        {"1-bit", 1, 0, {}, 40, true},
    };
    // Files are named 0.bmp to 5.bmp in layout order, from 24 bits per pixel down to 1.
    int index = 0;
    for (const BmpLayout& layout : layouts) {
        // The 1-bit layout gets a two-colour picture; every other layout gets eight colours.
        const TestImage image = layout.bitsPerPixel == 1 ? twoColours(5, 3) : eightColours(5, 3);
        // The third argument alternates: true for the even-numbered files, false for the odd ones.
        save(folder, std::to_string(index) + ".bmp", encodeBmp(image, layout, index % 2 == 0));
        ++index;
    }
}

void jpegSeeds(const fs::path& folder) {
    // One 24x16 picture covers 4:2:0, greyscale, progressive, CMYK, and 4:4:4 carrying EXIF
    // orientation 6.
    const TestImage image = quadrants(24, 16);
    save(folder, "420.jpg", encodeJpeg(image, TJSAMP_420));
    save(folder, "grey.jpg", encodeJpeg(image, TJSAMP_GRAY));
    save(folder, "progressive.jpg", encodeProgressiveJpeg(image));
    save(folder, "cmyk.jpg", encodeCmykJpeg(image));
    save(folder, "exif.jpg", withExifOrientation(encodeJpeg(image, TJSAMP_444), 6, true));
}

void pngSeeds(const fs::path& folder) {
    PngLayout palette{4, 2, PNG_COLOR_TYPE_PALETTE, 2, false, {{0x1B}, {0xE4}}, {}, {0, 128}, -1};
    palette.palette = {{1, 2, 3}, {200, 100, 0}, {0, 0, 255}, {9, 9, 9}};
    save(folder, "palette.png", encodePng(palette));
    PngLayout rgba{2,  2, PNG_COLOR_TYPE_RGBA, 16, true, {Bytes(16, 0x40), Bytes(16, 0xC0)}, {},
                   {}, -1};
    save(folder, "rgba16.png", encodePng(rgba));
    PngLayout grey{9, 2, PNG_COLOR_TYPE_GRAY, 1, false, {{0xA5, 0x80}, {0x5A, 0x00}}, {}, {}, -1};
    save(folder, "grey1.png", encodePng(grey));
}

void gifSeeds(const fs::path& folder) {
    const std::vector<Rgb> colours = {{1, 2, 3}, {200, 100, 0}, {0, 0, 255}};
    GifFrame frame{1, 1, 4, 3, true, {}, 2, {0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2}};
    // Two identical frames in one 6x5 GIF with three colours.
    save(folder, "frame.gif", encodeGif(6, 5, colours, {frame, frame}));
}

void textSeeds(const fs::path& folder, const std::vector<std::string>& texts) {
    int index = 0;
    // The text files share the pnm folder with the module's raw.ppm and are numbered from 0.
    for (const std::string& content : texts)
        save(folder, std::to_string(index++) + ".pnm", Bytes(content.begin(), content.end()));
}

void elfSeeds(const fs::path& folder) {
    // Four ELF files, 32 and 64 bit in each byte order, named for example "32le.elf" or
    // "64be.elf".
    for (const bool is64 : {false, true}) {
        for (const bool bigEndian : {false, true}) {
            ElfImageLayout layout = recordSpec();
            layout.is64 = is64;
            layout.bigEndian = bigEndian;
            const std::vector<std::byte> bytes = buildElf(layout).bytes;
            Bytes file(bytes.size());
            std::memcpy(file.data(), bytes.data(), bytes.size());
            save(folder, std::string(is64 ? "64" : "32") + (bigEndian ? "be" : "le") + ".elf",
                 file);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    // Exactly one argument, the root folder. Anything else prints usage and exits with 2.
    if (argc != 2) {
        std::fprintf(stderr, "usage: quorpix_fuzz_seeds FOLDER\n");
        return 2;
    }
    const fs::path root = argv[1];
    bmpSeeds(root / "bmp");
    jpegSeeds(root / "jpeg");
    pngSeeds(root / "png");
    gifSeeds(root / "gif");
    saveWithModule(root / "tiff", QUORPIX_FORMAT_TIFF, 80, "rgb.tif");
    saveWithModule(root / "webp", QUORPIX_FORMAT_WEBP, 100, "lossless.webp");
    saveWithModule(root / "webp", QUORPIX_FORMAT_WEBP, 80, "lossy.webp");
    saveWithModule(root / "pnm", QUORPIX_FORMAT_PNM, 80, "raw.ppm");
    // P1 to P3 are plain-text PNM and P4 and P5 binary. P5 with maximum 65535 takes two bytes per
    // sample, so its 2x1 picture needs four bytes after the newline.
    textSeeds(root / "pnm", {"P1 3 2 010 110", "P2 2 2 15 0 3 7 15", "P3 1 1 255 1 2 3",
                             "P4 9 1\n\xA5\x80", "P5 2 1 65535\n\x01\x02\x03\x04"});
    saveWithModule(root / "tga", QUORPIX_FORMAT_TGA, 80, "plain.tga");
    // A run-length TGA written by hand, beside the plain one from the module's writer.
    save(root / "tga", "rle.tga", {0, 1, 9, 0,    0, 2, 0, 24, 0, 0, 0,    0, 3,    0,
                                   2, 0, 8, 0x20, 1, 2, 3, 4,  5, 6, 0x82, 0, 0x82, 1});
    elfSeeds(root / "elfnote");
    return 0;
}
