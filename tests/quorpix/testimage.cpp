/*
 * Generates fixed test pictures from per-pixel formulas and measures how far two pictures differ.
 * generate fills pixels row by row, top row first, calling the colour function for each (x, y).
 * byte keeps only the low eight bits, so the formulas wrap instead of saturating.
 */
#include "tests/quorpix/testimage.h"

#include <cstdlib>

namespace {

template <typename Colour> TestImage generate(int width, int height, Colour colour) {
    TestImage image{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.pixels.push_back(colour(x, y));
    return image;
}

std::uint8_t byte(int value) {
    return static_cast<std::uint8_t>(value & 0xFF);
}

} // namespace

std::ostream& operator<<(std::ostream& out, const Rgb& colour) {
    return out << '(' << int{colour.r} << ',' << int{colour.g} << ',' << int{colour.b} << ')';
}

std::ostream& operator<<(std::ostream& out, const TestImage& image) {
    out << image.width << 'x' << image.height << " picture";
    return out;
}

TestImage manyColours(int width, int height) {
    // At (0, 0) this gives (5, 40, 90); at (1, 0) it gives (42, 47, 91).
    return generate(width, height, [](int x, int y) {
        return Rgb{byte(x * 37 + y * 11 + 5), byte(x * 7 + y * 53 + 40), byte(x * x + 3 * y + 90)};
    });
}

TestImage eightColours(int width, int height) {
    return generate(width, height, [](int x, int y) {
        // Bits 0, 1 and 2 of index switch red, green and blue fully on, so index 5 gives (255, 0,
        // 255) and only the eight corner colours appear.
        const int index = (x + 3 * y) % 8;
        return Rgb{byte(index & 1 ? 255 : 0), byte(index & 2 ? 255 : 0), byte(index & 4 ? 255 : 0)};
    });
}

TestImage twoColours(int width, int height) {
    return generate(width, height, [](int x, int y) {
        // Three of the seven residues take the first colour. Since x * 5 runs through every
        // residue over seven columns, both colours appear in any row at least seven pixels wide.
        return (x * 5 + y * 3) % 7 < 3 ? Rgb{200, 30, 90} : Rgb{10, 220, 140};
    });
}

TestImage quadrants(int width, int height) {
    return generate(width, height, [width, height](int x, int y) {
        // For width 7, columns 4 to 6 count as right and 0 to 3 as left, so odd sizes give the
        // left and top halves the extra line.
        const bool right = 2 * x >= width;
        const bool bottom = 2 * y >= height;
        if (bottom)
            return right ? Rgb{230, 220, 40} : Rgb{30, 40, 210};
        return right ? Rgb{30, 200, 40} : Rgb{220, 30, 30};
    });
}

TestImage greyLevels(int width, int height) {
    return generate(width, height, [](int x, int y) {
        const std::uint8_t level = byte(x * 29 + y * 71);
        return Rgb{level, level, level};
    });
}

double meanDifference(const TestImage& a, const TestImage& b) {
    double total = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        // The channels promote to int, so the differences are signed before abs. b must hold at
        // least as many pixels as a.
        total += std::abs(a.pixels[i].r - b.pixels[i].r) + std::abs(a.pixels[i].g - b.pixels[i].g) +
                 std::abs(a.pixels[i].b - b.pixels[i].b);
    }
    // The result is the mean per channel: 0 for equal pictures, 255 for black against white.
    return total / (3.0 * static_cast<double>(a.pixels.size()));
}
