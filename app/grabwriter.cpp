// The clipboard monitor: Start/Stop, the poll interval, and one grab per picture.
#include "NumEdit.h"
#include "Unit1.h"
#include "apperror.h"
#include "directorylistbox.h"
#include "filelistbox.h"
#include "grabnames.h"
#include "grabsound.h"
#include "pictureclipboard.h"
#include "picturefile.h"
#include "quorpix.h"
#include "timage.h"
#include "ttimer.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

namespace {
// The conversion's scratch block; the program never reads or writes it.
unsigned char WorkBlock[QUORPIX_WORK_BLOCK_SIZE];
constexpr int kJpegFormat = 2;
constexpr int kPngFormat = 3;
// PNG is lossless: quorpix ignores the quality, but still wants a valid one.
constexpr int kPngQuality = 100;
} // namespace

void TForm1::startClick() {
    StartMonitoring1->setEnabled(false);
    start->setEnabled(StartMonitoring1->isEnabled());
    StopMonitoring1->setEnabled(true);
    stop->setEnabled(StopMonitoring1->isEnabled());
    m_clipboard->refresh();
    Timer1->setEnabled(true);
    emit monitoringChanged(true);
}

void TForm1::stopClick() {
    StopMonitoring1->setEnabled(false);
    stop->setEnabled(StopMonitoring1->isEnabled());
    StartMonitoring1->setEnabled(true);
    start->setEnabled(StartMonitoring1->isEnabled());
    Timer1->setEnabled(false);
    emit monitoringChanged(false);
}

void TForm1::NumEdit1Change() {
    Timer1->setInterval(truncatedOption(NumEdit1->Number()));
}

void TForm1::Timer1Timer() {
    const QString folder = grabFolderText(DirBox->Directory());
    if (!m_clipboard->hasPicture())
        return;
    GrabCounter = wrapGrabCounter(GrabCounter, truncatedOption(NumEdit2->Number()));
    const GrabFormat format = grabFormat(CheckBox3->isChecked(), CheckBox4->isChecked());
    const QString bmpName =
        composeGrabName(folder, Edit2->text(), GrabCounter, grabExtension(GrabFormat::Bmp));
    const QString grabName =
        composeGrabName(folder, Edit2->text(), GrabCounter, grabExtension(format));
    const QImage picture = m_clipboard->takePicture();
    if (picture.isNull())
        return; // the owner offered no readable picture: nothing to grab
    Image1->setPicture(picture);
    const bool converted = format != GrabFormat::Bmp;
    try {
        savePictureAsBmp(picture, bmpName, converted ? BmpDepth::Bits32 : BmpDepth::Bits24);
    } catch (const AppError&) {
        // Pause first, so the error box is not shown again at every tick while it is open.
        stopClick();
        throw;
    }
    m_clipboard->empty();
    ++GrabCounter;
    if (converted) {
        const QByteArray bmp = QFile::encodeName(bmpName);
        const QByteArray target = QFile::encodeName(grabName);
        const bool jpeg = format == GrabFormat::Jpeg;
        const int quality = jpeg ? truncatedOption(NumEdit3->Number()) : kPngQuality;
        // Keep the BMP unless the converted grab really exists: a grab is never lost.
        if ((_bmptoanys(bmp.constData(), target.constData(), WorkBlock,
                        jpeg ? kJpegFormat : kPngFormat, quality) &
             0xff) &&
            QFile::exists(grabName))
            QFile::remove(bmpName);
    }
    FileBox->Update();
    m_grabSound->play();
    // Stored at once, so a run that ends abruptly never makes the next one reuse this number.
    saveGrabCounter();
    emit grabWritten(QFile::exists(grabName) ? grabName : bmpName);
}
