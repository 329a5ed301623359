#include "app/Unit1.h"
#include "about/aboutbox.h"
#include "capture/grabmonitor.h"
#include "components/ExeButtn.h"
#include "components/NumEdit.h"
#include "components/thumb.h"
#include "platform/classlib/apperror.h"
#include "platform/classlib/directorylistbox.h"
#include "platform/classlib/filelistbox.h"
#include "platform/classlib/focushandover.h"
#include "platform/classlib/tapplication.h"
#include "platform/classlib/timage.h"
#include "platform/classlib/tregini.h"
#include "platform/classlib/ttimer.h"
#include "platform/clipboard/pictureclipboard.h"
#include "platform/clipboard/windowstep.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <cstdio>

TForm1* Form1 = nullptr;
TAboutForm* AboutForm = nullptr;

TForm1::TForm1(QWidget* parent) : TForm1(PictureClipboard::forThisPlatform(), parent) {}

TForm1::TForm1(std::unique_ptr<PictureClipboard> clipboard, QWidget* parent) : QWidget(parent) {
    buildForm();
    bindEvents();
    m_monitor = std::make_unique<GrabMonitor>(std::move(clipboard), Timer1,
                                              [this] { return shownGrabSettings(); });
    connectMonitor();
    loadSettings();
}

TForm1::~TForm1() = default;

void TForm1::connectMonitor() {
    connect(m_monitor.get(), &GrabMonitor::monitoringChanged, this, &TForm1::showMonitoring);
    connect(m_monitor.get(), &GrabMonitor::grabWritten, this, &TForm1::showNewGrab);
    connect(m_monitor.get(), &GrabMonitor::counterChanged, this, &TForm1::saveGrabCounter);
    connect(m_monitor.get(), &GrabMonitor::grabCounted, this, &TForm1::saveGrabCount);
    connect(m_monitor.get(), &GrabMonitor::storeCleared, FileBox, &TFileListBox::Update);
    connect(m_monitor.get(), &GrabMonitor::grabFailed, this, &TForm1::report);
    connect(m_monitor.get(), &GrabMonitor::closeDue, this, &TForm1::close);
}

GrabStore TForm1::shownStore() const {
    return {grabFolderText(DirBox->Directory()), Edit2->text()};
}

GrabSettings TForm1::shownGrabSettings() const {
    return {shownStore(), truncatedOption(NumEdit2->Number()),
            grabFormat(CheckBox3->isChecked(), CheckBox4->isChecked()),
            truncatedOption(NumEdit3->Number())};
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Stay open unless the close handler finishes: a settings file that cannot be written is
    // reported and the window waits for another close.
    event->ignore();
    // The grab in flight comes first, so its number is stored with the settings and no grab is
    // written after them; the monitor calls again once it is finished.
    if (!m_monitor->beginClosing())
        return;
    bool closes = true;
    try {
        FormClose(m_closeKind);
    } catch (const AppError& error) {
        report(error);
        // A person can mend it and close again; a signal or the session ending closes anyway.
        closes = m_closeKind == CloseKind::Unattended;
    }
    m_monitor->endClosing(closes);
    if (!closes)
        return;
    event->accept();
    emit closed();
}

void TForm1::closeUnattended() {
    m_closeKind = CloseKind::Unattended;
    close();
}

void TForm1::report(const AppError& error) {
    if (m_closeKind == CloseKind::Unattended) {
        // Nobody is there to read a box; the process ends regardless.
        std::fprintf(stderr, "%s: %s\n", qPrintable(error.message()), qPrintable(error.reason()));
        return;
    }
    TApplication::ShowException(error);
}

void TForm1::bindEvents() {
    connect(start, &QPushButton::clicked, this, &TForm1::startClick);
    connect(StartMonitoring1, &QAction::triggered, this, &TForm1::startClick);
    connect(stop, &QPushButton::clicked, this, &TForm1::stopClick);
    connect(StopMonitoring1, &QAction::triggered, this, &TForm1::stopClick);
    connect(NumEdit1, &TNumEdit::changed, this, &TForm1::NumEdit1Change);
    connect(FileBox, &TFileListBox::OnChange, this, &TForm1::FileBoxChange);
    connect(FileBox, &TFileListBox::OnDblClick, this, &TForm1::FileBoxDblClick);
    connect(save, &QPushButton::clicked, this, &TForm1::Thumbnail1Click);
    connect(Save1, &QAction::triggered, this, &TForm1::Thumbnail1Click);
    connect(doedit, &QPushButton::clicked, this, &TForm1::doeditClick);
    connect(Edit1, &QAction::triggered, this, &TForm1::doeditClick);
    connect(crop, &QPushButton::clicked, this, &TForm1::cropClick);
    connect(View1, &QAction::triggered, this, &TForm1::cropClick);
    connect(del, &QPushButton::clicked, this, &TForm1::delClick);
    connect(Delete1, &QAction::triggered, this, &TForm1::delClick);
    connect(ExeButton1, &TExeButton::OnClick, this, &TForm1::ExeButton1Click);
    connect(clear, &QPushButton::clicked, this, &TForm1::clearClick);
    connect(ClearGrabs1, &QAction::triggered, this, &TForm1::clearClick);
    connect(RestoreWindowSize1, &QAction::triggered, this, &TForm1::RestoreWindowSize1Click);
    connect(about, &QPushButton::clicked, this, &TForm1::aboutClick);
}

void TForm1::startClick() {
    // Shown here, as nothing may travel through Qt's signal delivery: where this desktop lets
    // nothing watch the clipboard, the box says why and monitoring stays off.
    try {
        m_monitor->start();
    } catch (const AppError& error) {
        report(error);
    }
}

void TForm1::stopClick() {
    m_monitor->stop();
}

void TForm1::showMonitoring(bool monitoring) {
    StartMonitoring1->setEnabled(!monitoring);
    StopMonitoring1->setEnabled(monitoring);
    switchEnabled(monitoring ? stop : start, monitoring ? start : stop);
}

void TForm1::NumEdit1Change() {
    Timer1->setInterval(truncatedOption(NumEdit1->Number()));
}

void TForm1::showNewGrab(const QString& fileName, const QImage& picture) {
    {
        const WindowStep step("preview");
        Image1->setPicture(picture);
    }
    const WindowStep step("list");
    // The selection stays where the user left it.
    FileBox->Update();
    // A grab written over the shown one, after the numbering started again, shows anew.
    if (fileName == Thumbnail1->FileName())
        FileBoxChange();
}

void TForm1::RestoreWindowSize1Click() {
    const QSize frame = frameGeometry().size() - size();
    setFixedSize(QSize(570, 349) - frame);
}

void TForm1::aboutClick() {
    // No grabs while the window is open; Start and Stop meanwhile (from a later start) stand.
    const GrabMonitor::Pause pause(*m_monitor);
    AboutForm->Description =
        QStringLiteral("Program to allow multiple images to be copied to the clipboard using the "
                       "PrintScreen key\n\nSet the folder to store the grabs in and click Start "
                       "Monitoring then each time a graphical image is found it will be saved as a "
                       "bmp and the Clipboard cleared");
    AboutForm->exec();
}
