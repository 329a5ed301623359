// List of the files of one folder that match a mask, the grab list of the main window.
#pragma once

#include "platform/classlib/chooserlist.h"

#include <QStringList>

class TFileListBox final : public TChooserList {
    Q_OBJECT
public:
    explicit TFileListBox(QWidget* parent = nullptr);

    // Masks separated by ';', matched without regard to letter case.
    void setMask(const QString& mask);
    QString Directory() const { return m_directory; }
    // Lists `folder` with nothing selected.
    void setDirectory(const QString& folder);
    // Re-reads the folder, keeping the selected file selected while it is there, and the list
    // scrolled where it was.
    // Whenever the selection is lost (the file is gone, another folder), OnChange says so.
    void Update();
    // The folder and the selected file's name joined; empty when nothing is selected.
    QString FileName() const;

signals:
    void OnChange();
    // A double-click on a file, or Return on the current one.
    void OnDblClick();

private:
    // Lists the folder anew and selects `selectedName` if it is there.
    void reread(const QString& selectedName);

    QString m_directory;
    QStringList m_masks;
};
