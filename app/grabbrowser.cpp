// What the user does with the listed grabs, and the choice of the editor program.
#include "app/Unit1.h"
#include "components/ExeButtn.h"
#include "components/gfxdlg.h"
#include "components/thumb.h"
#include "imagelib/quorpix.h"
#include "imagelib/quorpixlibrary.h"
#include "imagelib/quorpixpath.h"
#include "platform/classlib/apperror.h"
#include "platform/classlib/filelistbox.h"
#include "platform/classlib/pathparts.h"
#include "platform/classlib/tfiledialog.h"
#include "platform/classlib/tradiogroup.h"
#include "platform/process/desktoplauncher.h"

#include <QFile>
#include <QProcess>

void TForm1::FileBoxChange() {
    // Emptied first, so selecting the grab already shown loads it afresh: the file may have
    // been rewritten under the same name after the numbering restarted.
    Thumbnail1->setFileName(QString());
    Thumbnail1->setFileName(FileBox->FileName());
}

void TForm1::Thumbnail1Click() {
    // The grab selected now: grabs that finish while the dialog is open change nothing.
    const QString grab = FileBox->FileName();
    if (grab.isEmpty()) {
        report(AppError(QStringLiteral("No grab to save"),
                        QStringLiteral("Select a grab in the list, then press Save.")));
        return;
    }
    if (!GfxDialog1->ExecuteSave())
        return;
    GfxDialog1->setLoadFileName(grab);
    GfxDialog1->setSaveFileName(GfxDialog1->SaveDialog->FileName);
    if (!GfxDialog1->ConvertFile())
        report(AppError(QStringLiteral("Cannot save %1").arg(GfxDialog1->SaveFileName()),
                        GfxDialog1->ConvertError()));
}

void TForm1::doeditClick() {
    const QString grab = Thumbnail1->FileName();
    // The grab travels as one argument, never through a shell, so no file name can inject
    // a command; with no current grab the editor still gets its (empty) argument.
    if (isLauncherFile(editor->FileName))
        launchDesktopFile(editor->FileName, grab.isEmpty() ? QStringList() : QStringList{grab});
    else
        QProcess::startDetached(editor->FileName, {grab});
}

void TForm1::cropClick() {
    QString whyNot;
    const ResidentQuorpix* quorpix = residentQuorpix(&whyNot);
    if (quorpix == nullptr) {
        report(AppError(QStringLiteral("Cannot show %1").arg(Thumbnail1->FileName()), whyNot));
        return;
    }
    quorpix->show(QuorpixPath(Thumbnail1->FileName()), 0);
}

void TForm1::delClick() {
    QFile grab(Thumbnail1->FileName());
    if (grab.fileName().isEmpty())
        return;
    const bool deleted = grab.remove();
    // A deleted grab leaves the list, and with its selection the thumbnail empties.
    FileBox->Update();
    if (!deleted && grab.exists())
        report(
            AppError(QStringLiteral("Cannot delete %1").arg(grab.fileName()), grab.errorString()));
}

void TForm1::FileBoxDblClick() {
    switch (RadioGroup1->ItemIndex()) {
    case DoubleClickView:
        cropClick();
        break;
    case DoubleClickEdit:
        doeditClick();
        break;
    default:
        break; // DoubleClickNothing, or nothing selected
    }
}

void TForm1::ExeButton1Click() {
    editor->InitialDir = folderPart(editor->FileName);
    editor->Execute(); // a cancel keeps the editor; the button and label are refreshed anyway
    showEditor();
}
