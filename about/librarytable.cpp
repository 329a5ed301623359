/*
 * Lists the graphics libraries the About window shows, each as a file name and a description that
 * starts with that name. The About window walks the table in order, so row i of its version list
 * and row i of its hidden description list belong to the same library.
 */
#include "about/librarytable.h"

namespace {
// The description repeats the file name, so the text shown under the list names the library it
// describes: "velgif.so" gives that name, two line breaks, then its sentence.
LibraryRow row(const char* fileName, const char* whatItDoes) {
    const QString name = QString::fromLatin1(fileName);
    return {name, name + QStringLiteral("\n\n") + QString::fromLatin1(whatItDoes)};
}
} // namespace

// Built once, on the first call, and kept for the life of the program, so the returned reference
// stays valid; the array size must equal the number of rows listed.
const std::array<LibraryRow, 9>& libraryTable() {
    static const std::array<LibraryRow, 9> table{
        row("quorpix.so", "Main graphics conversion and processing module. Some functions "
                          "utilise other dlls."),
        row("velgif.so", "Reads and writes GIF pictures, including animated ones."),
        row("veltiff.so", "Reads and writes TIFF pictures with all common compressions."),
        row("velpng.so", "Reads and writes PNG pictures, keeping their transparency."),
        row("velscan.so", "Acquires pictures from scanners and cameras."),
        row("velprint.so", "Prints pictures and contact sheets of thumbnails."),
        row("veleffect.so", "Filters and effects: sharpen, blur, emboss and more."),
        row("velfonts.so", "Draws smoothed text onto pictures."),
        row("velcolor.so", "Colour reduction, palettes and colour-space conversion."),
    };
    return table;
}
