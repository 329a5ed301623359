/*
 * Wraps an open dialog and a save dialog around a loaded picture library. OpenLibrary must succeed
 * before each library entry is looked up, and flushIfAsked may unload the library after the work
 * is done. BuildFilters fills both dialogs' filters from the library's format entries. LoadGraphic
 * has the library convert any picture to a temporary BMP and reads it back, while SaveGraphic
 * writes a temporary BMP and has the library convert it to the chosen format. ConvertFile converts
 * between two files directly and records a reason when it fails.
 */
#include "components/gfxdlg.h"
#include "components/bitmapfile.h"
#include "imagelib/quorpix.h"
#include "imagelib/quorpixpath.h"
#include "platform/classlib/apperror.h"
#include "platform/classlib/pathparts.h"
#include "platform/process/tempfolder.h"

#include <QFile>
#include <cstring>

namespace {
// Where the module may find the caller's block word in the work block.
constexpr std::size_t kBlockWordOffset = 892;
} // namespace

TGfxDialog::TGfxDialog(QObject* parent)
    : QObject(parent), SaveDialog(new TSaveDialog(this)), OpenDialog(new TOpenDialog(this)) {
    SaveDialog->DefaultExt = QStringLiteral("bmp");
    OpenDialog->DefaultExt = QStringLiteral("bmp");
    BuildFilters();
}

TGfxDialog::~TGfxDialog() {
    CloseLibrary();
}

bool TGfxDialog::OpenLibrary() {
    // The return value is inverted: true means the library could not be loaded. A library that is
    // already loaded is not loaded again.
    if (!m_library.isLoaded() && !m_library.load())
        return true;
    // The block word is copied into the work block on every open, before any entry receives the
    // block.
    std::memcpy(m_workBlock + kBlockWordOffset, &m_blockWord, sizeof m_blockWord);
    return false;
}

void TGfxDialog::CloseLibrary() {
    m_library.unload();
}

void TGfxDialog::flushIfAsked() {
    if (m_autoFlush)
        CloseLibrary();
}

void TGfxDialog::BuildFilters() {
    SaveDialog->HideReadOnly = true;
    OpenDialog->HideReadOnly = true;
    // When the library cannot be loaded, the filters keep whatever they held.
    if (OpenLibrary())
        return;
    const auto description = m_library.entry<PicTextFn>("_Pic_Description");
    const auto pattern = m_library.entry<PicTextFn>("_Pic_Pattern");
    const auto extension = m_library.entry<PicTextFn>("_Pic_Extension");
    const auto count = m_library.entry<PicCountFn>("_Pic_Count");
    // All four entries are needed to build the open filter. Entry 0 comes first, then formats 1 to
    // the count, each as "description (extension)|pattern|", so a count of 2 gives three pairs
    // before "All Files".
    if (description && pattern && extension && count) {
        m_formatCount = count();
        QString filter =
            QString::fromUtf8(description(0)) + u'|' + QString::fromUtf8(pattern(0)) + u'|';
        for (int i = 1; i <= m_formatCount; ++i)
            filter += QStringLiteral("%1 (%2)|%3|")
                          .arg(QString::fromUtf8(description(i)), QString::fromUtf8(extension(i)),
                               QString::fromUtf8(pattern(i)));
        OpenDialog->Filter = filter + QStringLiteral("All Files|*.*");
    }
    // The save filter is taken from the library as it stands, even when the open filter could not
    // be built.
    if (const auto saveFormats = m_library.entry<PicSaveFormatsFn>("_Pic_GetSaveFormats"))
        SaveDialog->Filter = QString::fromUtf8(saveFormats());
    // The strings have already been copied into QStrings, so unloading the library here leaves the
    // filters intact.
    flushIfAsked();
}

QString* TGfxDialog::pathField(int index) const {
    // Indices 1 and 2 name the save dialog and 3 and 4 the open dialog. Any other index yields
    // null, so GetPathText returns an empty string and SetPathText does nothing.
    switch (index) {
    case 1:
        return &SaveDialog->InitialDir;
    case 2:
        return &SaveDialog->FileName;
    case 3:
        return &OpenDialog->InitialDir;
    case 4:
        return &OpenDialog->FileName;
    default:
        return nullptr;
    }
}

QString TGfxDialog::GetPathText(int index) const {
    const QString* field = pathField(index);
    return field != nullptr ? *field : QString();
}

void TGfxDialog::SetPathText(int index, const QString& value) {
    if (QString* field = pathField(index))
        *field = value;
}

int TGfxDialog::GetFilterIndex(int which) const {
    // Any nonzero value selects the save dialog.
    return which != 0 ? SaveDialog->FilterIndex : OpenDialog->FilterIndex;
}

void TGfxDialog::SetFilterIndex(int which, int value) {
    (which != 0 ? SaveDialog : static_cast<TFileDialog*>(OpenDialog))->FilterIndex = value;
}

bool TGfxDialog::execute(TFileDialog& dialog) {
    if (!dialog.Execute())
        return false;
    // After a confirmed dialog, the next one opens in the folder of the chosen file.
    dialog.InitialDir = folderPart(dialog.FileName);
    return true;
}

bool TGfxDialog::ExecuteLoad() {
    return execute(*OpenDialog);
}

bool TGfxDialog::ExecuteSave() {
    return execute(*SaveDialog);
}

QString TGfxDialog::temporaryName() const {
    // A set TempFileName is reused; otherwise a fresh temporary .bmp file is made for each call.
    return TempFileName.isEmpty() ? makeTemporaryFile(QStringLiteral(".bmp")) : TempFileName;
}

bool TGfxDialog::LoadGraphic(QImage& graphic) {
    if (OpenLibrary())
        return false;
    bool result = false;
    if (const auto anyToBmp = m_library.entry<AnyToBmpFn>("_anytobmps")) {
        const QString temporary = temporaryName();
        const bool converted =
            quorpixNonzeroSucceeded(anyToBmp(QuorpixPath(LoadFileName()), QuorpixPath(temporary),
                                             m_workBlock, PhotoCDSize, JpegSize));
        // The temporary is removed only after a successful read. A converted BMP that cannot be
        // read throws, and the later steps do not run.
        if (converted) {
            graphic = readBitmapFile(temporary);
            if (graphic.isNull())
                throw AppError(QStringLiteral("Bitmap image is not valid"), temporary);
            QFile::remove(temporary);
            result = true;
        } else if (TempFileName.isEmpty()) {
            QFile::remove(temporary); // our own fresh file holds nothing anyone wants
        }
    }
    flushIfAsked();
    return result;
}

bool TGfxDialog::SaveGraphic(const QImage& graphic) {
    if (OpenLibrary())
        return false;
    bool result = false;
    if (const auto bmpToAny = m_library.entry<BmpToAnyFn>("_bmptoanys")) {
        const QString temporary = temporaryName();
        // A BMP that cannot be written throws before the library is called.
        if (!graphic.save(temporary, "BMP"))
            throw AppError(QStringLiteral("Cannot create file %1").arg(temporary));
        result =
            quorpixNonzeroSucceeded(bmpToAny(QuorpixPath(temporary), QuorpixPath(SaveFileName()),
                                             m_workBlock, SaveFilterIndex(), JpegQuality));
        // The temporary is removed whether or not the conversion succeeded.
        QFile::remove(temporary);
    }
    flushIfAsked();
    return result;
}

bool TGfxDialog::ConvertFile() {
    // Cleared first, so a reason from an earlier call does not outlive a later success.
    m_convertError.clear();
    if (OpenLibrary()) {
        m_convertError = QStringLiteral("The image library quorpix could not be loaded.");
        return false;
    }
    bool result = false;
    const auto convert = m_library.entry<PicConvertFn>("_Pic_Convert");
    if (convert == nullptr) {
        m_convertError =
            QStringLiteral("The image library %1 has no converter.").arg(m_library.fileName());
    } else {
        result = quorpixNonzeroSucceeded(
            convert(QuorpixPath(LoadFileName()), QuorpixPath(SaveFileName()), m_workBlock,
                    PhotoCDSize + 1, JpegSize, SaveFilterIndex(), JpegQuality));
        // The reason is fetched before flushIfAsked below.
        if (!result)
            m_convertError = conversionFailure();
    }
    flushIfAsked();
    return result;
}

QString TGfxDialog::conversionFailure() {
    // Read before the module may be released: the reason lives in it.
    const auto lastError = m_library.entry<PicLastErrorFn>("_Pic_LastError");
    // Without the error entry, a fixed reason is returned.
    return lastError != nullptr ? QString::fromUtf8(lastError())
                                : QStringLiteral("The image library gave no reason.");
}
