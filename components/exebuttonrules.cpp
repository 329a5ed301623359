/*
 * Splits a program's file name into caption, folder and upper-cased extension, and sizes an
 * auto-sized button.
 */
#include "components/exebuttonrules.h"
#include "platform/classlib/pathparts.h"

namespace {
constexpr int kLabelWidth = 64;
} // namespace

ProgramParts programParts(const QString& fileName) {
    const QString ext = extensionPart(fileName).toUpper();
    const QString name = fileNamePart(fileName);
    return {name.left(name.size() - ext.size()), folderPart(fileName), ext};
}

QSize exeButtonSize(int iconSize, bool showLabel, bool showIcon) {
    const int height = iconSize + 8;
    int width = height;
    if (showLabel) {
        width += kLabelWidth;
        // For example, a 16 icon with a label but no icon shown gives 24 + 64 - 16 = 72 wide and
        // 24 high.
        if (!showIcon)
            width -= iconSize;
    }
    return {width, height};
}
