/*
 * Reads and writes the program's settings file directly. The path comes from TRegIniFile named
 * "Velmor"; a write replaces the file with one [CStash] section of raw key=value lines, and a read
 * collects only that section's pairs. waitForStoredValue polls a file until a key holds a value.
 */
#include "tests/support/settingsfile.h"
#include "platform/classlib/tregini.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTextStream>
#include <gtest/gtest.h>

QString settingsFilePath() {
    return TRegIniFile(QStringLiteral("Velmor")).fileName();
}

void writeSettingsFile(const QMap<QString, QString>& rawValues) {
    QFile file(settingsFilePath());
    // Creates the parent folder so the first write can succeed.
    QDir().mkpath(QFileInfo(file).path());
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        << qPrintable(file.fileName());
    QTextStream out(&file);
    out << "[CStash]\n";
    // Keys and values are written as given, with no escaping.
    for (auto it = rawValues.begin(); it != rawValues.end(); ++it)
        out << it.key() << '=' << it.value() << '\n';
}

QMap<QString, QString> readSettingsFile() {
    return readSettingsFileAt(settingsFilePath());
}

QMap<QString, QString> readSettingsFileAt(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QMap<QString, QString> values;
    bool inSection = false;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n'))
        if (line.startsWith(u'['))
            inSection = line == QLatin1String("[CStash]");
        else if (inSection && line.contains(u'='))
            values.insert(line.section(u'=', 0, 0), line.section(u'=', 1));
    return values;
}

bool waitForStoredValue(const QString& path, const QString& key, const QString& value,
                        int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    // A missing file or key reads as an empty string, so waiting for "" succeeds at once then.
    while (readSettingsFileAt(path).value(key) != value) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(20);
    }
    return true;
}

void removeSettingsFile() {
    QFile::remove(settingsFilePath());
}
