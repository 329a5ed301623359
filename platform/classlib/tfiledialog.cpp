#include "platform/classlib/tfiledialog.h"
#include "platform/classlib/dialogfilter.h"

#include <QApplication>

TFileDialog::TFileDialog(QFileDialog::AcceptMode mode, QObject* parent)
    : QObject(parent), m_mode(mode) {}

bool TFileDialog::Execute() {
    QFileDialog dialog(QApplication::activeWindow(), QString(), InitialDir);
    dialog.setAcceptMode(m_mode);
    dialog.setFileMode(m_mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                         : QFileDialog::AnyFile);
    const QStringList filters = qtNameFilters(Filter);
    dialog.setNameFilters(filters);
    if (FilterIndex >= 1 && FilterIndex <= filters.size())
        dialog.selectNameFilter(filters[FilterIndex - 1]);
    // A name typed without an extension takes the chosen format's, so it never lies about
    // its content.
    const auto followFilter = [&](int index) {
        dialog.setDefaultSuffix(m_mode == QFileDialog::AcceptSave
                                    ? filterSuffix(Filter, index, DefaultExt)
                                    : DefaultExt);
    };
    followFilter(FilterIndex);
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
        followFilter(static_cast<int>(filters.indexOf(filter)) + 1);
    });
    if (!FileName.isEmpty())
        dialog.selectFile(FileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    FileName = dialog.selectedFiles().first();
    const qsizetype chosen = filters.indexOf(dialog.selectedNameFilter());
    if (chosen >= 0)
        FilterIndex = static_cast<int>(chosen) + 1;
    return true;
}
