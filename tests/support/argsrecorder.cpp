/*
 * Writes a shell script that stands in for a program. When run, it records its argument count and
 * then each argument, one per line, in args.txt beside it. waitForArguments waits for that record
 * and returns the arguments.
 */
#include "tests/support/argsrecorder.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

ArgsRecorder::ArgsRecorder(const QString& folder, const QString& name)
    : m_program(folder + u'/' + name), m_record(folder + QStringLiteral("/args.txt")) {
    QFile script(m_program);
    EXPECT_TRUE(script.open(QIODevice::WriteOnly)) << qPrintable(m_program);
    // Written to a temporary name and renamed, so a reader never sees half a record.
    script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '%1.part'\n"
                                "mv '%1.part' '%1'\n")
                     .arg(m_record)
                     .toUtf8());
    script.close();
    // Owner-only read, write and execute, so the script can be run as a program.
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

std::optional<QStringList> ArgsRecorder::waitForArguments(int timeoutMs) const {
    const QDeadlineTimer deadline(timeoutMs);
    // Polls every 20 ms, running the event loop through qWait, until the record appears or the
    // deadline passes.
    while (!QFile::exists(m_record)) {
        if (deadline.hasExpired())
            return std::nullopt;
        QTest::qWait(20);
    }
    QFile record(m_record);
    if (!record.open(QIODevice::ReadOnly))
        return std::nullopt;
    QStringList lines = QString::fromUtf8(record.readAll()).split(u'\n');
    // Splitting on the trailing newline leaves one empty last element.
    lines.removeLast(); // after the final newline
    // The first line is $#: lines "2", "a", "b" give count 2 and the list {"a", "b"}.
    const int count = lines.value(0).toInt();
    return lines.mid(1, count);
}
