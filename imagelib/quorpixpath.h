// A file name as quorpix's entry points take it, for every caller of the module.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// The name in the file system's encoding, NUL-terminated. Meant as a call's argument: the
// bytes live to the end of the full expression that made it.
class QuorpixPath {
public:
    explicit QuorpixPath(const QString& fileName) : m_bytes(QFile::encodeName(fileName)) {}
    operator const char*() const { return m_bytes.constData(); }

private:
    QByteArray m_bytes;
};
