#include "grabwork.h"
#include "picturefile.h"
#include "quorpix.h"
#include "stopwatch.h"

#include <QFile>

double writeJpegGrab(const QImage& picture, const QString& folder, int quality) {
    static unsigned char block[QUORPIX_WORK_BLOCK_SIZE];
    const QString bmp = folder + "/grab_000.bmp";
    const QByteArray jpg = QFile::encodeName(folder + "/grab_000.jpg");
    const auto start = Clock::now();
    savePictureAsBmp(picture, bmp, BmpDepth::Bits32);
    _bmptoanys(QFile::encodeName(bmp).constData(), jpg.constData(), block, 2, quality);
    QFile::remove(bmp);
    return secondsSince(start);
}
