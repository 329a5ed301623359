/*
 * Turns version records and library names into the lines the About window shows.
 */
#include "about/versiontext.h"

QString versionText(const FixedFileInfo& info) {
    // Unsigned: a third part of 32768 or more must not turn the number negative.
    return QStringLiteral("%1.00.%2").arg(info.productVersionMS >> 16).arg(info.productVersionLS);
}

QString applicationTitle(const QString& programPath) {
    // The last section after a slash drops the folder; section 0 at a dot keeps what precedes the
    // first dot, so a name without a dot stays whole.
    const QString name = programPath.section(u'/', -1).section(u'.', 0, 0);
    // left(1) and mid(1) are both empty for an empty name, so an empty path gives an empty title.
    return name.left(1) + name.mid(1).toLower();
}

QString programVersionLabel(const QString& title, const std::optional<FixedFileInfo>& info) {
    if (!info)
        return title + QStringLiteral(" - No Version Number found");
    return QStringLiteral("Version ") + versionText(*info);
}

QString dllLinePrefix(const QString& name) {
    constexpr int kNameColumns = 12;
    // leftJustified pads but never cuts, so a name of more than 12 characters pushes its separator
    // past the column.
    return name.leftJustified(kNameColumns, u' ') + QStringLiteral(" -   ");
}

QString dllLine(const QString& name, const std::optional<FixedFileInfo>& info) {
    return dllLinePrefix(name) + (info ? versionText(*info) : QStringLiteral("Not found"));
}
