/*
 * Helpers shared by the thumbnail tests. TempFolderScope points TEMP at its own temporary
 * directory for its lifetime and puts the saved value back on destruction, so a test can list what
 * the code under test left there. savePicture and solidPicture make picture files.
 * expectGrabNotShown combines them to check that a thumbnail rejects a picture and leaves no
 * temporary file.
 */
#include "tests/thumbnail/testfolder.h"
#include "components/thumb.h"
#include "tests/support/folderentries.h"

#include <gtest/gtest.h>

TempFolderScope::TempFolderScope() : m_savedTemp(qgetenv("TEMP")) {
    qputenv("TEMP", m_dir.path().toLocal8Bit());
}

TempFolderScope::~TempFolderScope() {
    qputenv("TEMP", m_savedTemp);
}

QStringList TempFolderScope::entries() const {
    return folderEntries(m_dir.path());
}

QString savePicture(const QTemporaryDir& folder, const QString& name, const QImage& picture) {
    const QString path = folder.filePath(name);
    picture.save(path);
    return path;
}

QImage solidPicture(int width, int height, QRgb colour) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

void expectGrabNotShown(TThumbnail& thumb) {
    TempFolderScope temp;
    QTemporaryDir pictures;
    thumb.setFileName(savePicture(pictures, "grab.bmp", solidPicture(20, 20, qRgb(5, 5, 5))));
    EXPECT_FALSE(thumb.hasPicture());
    EXPECT_TRUE(temp.entries().isEmpty());
}
