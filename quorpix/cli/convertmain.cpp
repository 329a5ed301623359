// quorpix-convert: converts one picture file through the quorpix codecs.
#include "quorpix/cli/cliarguments.h"
#include "quorpix/convert.h"
#include "quorpix/formats.h"

#include <cstdio>

namespace {

// Exit statuses: 0 when the picture is converted or help is shown, 1 when reading or writing
// fails, 2 when the command line itself is wrong.
constexpr int kConverted = 0;
constexpr int kFailed = 1;
constexpr int kBadCommandLine = 2;

int fail(const std::string& message, int status) {
    std::fprintf(stderr, "quorpix-convert: %s\n", message.c_str());
    return status;
}

} // namespace

int main(int argc, char** argv) {
    CliArguments arguments;
    std::string error;
    // argv[0], the program's own name, is skipped by starting at argv + 1.
    if (!parseCliArguments({argv + 1, argv + argc}, arguments, error))
        return fail(error + " (see --help)", kBadCommandLine);
    if (arguments.help) {
        std::fputs(kCliUsage, stdout);
        return kConverted;
    }
    // An explicit --format wins; otherwise the destination's name chooses the format. 0 means
    // neither gave one, so "--format 0" falls back to the name. A code that no writer has is
    // rejected later by convertPicture's argument check.
    const int format = arguments.format != 0
                           ? arguments.format
                           : quorpix::writableFormatForName(arguments.destination);
    if (format == 0) {
        return fail(arguments.destination + ": no format to write for this name; use --format",
                    kBadCommandLine);
    }
    const quorpix::Conversion conversion{
        arguments.scale, format, arguments.quality,
        arguments.grey ? quorpix::Colour::Grey : quorpix::Colour::Keep, false};
    if (!quorpix::convertPicture(arguments.source, arguments.destination, conversion, &error))
        return fail(error, kFailed);
    return kConverted;
}
