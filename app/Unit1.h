// The main window: pages, context menu, and the handlers of the grab writer.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QGroupBox;
class QImage;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class GrabSound;
class GrabWorker;
struct GrabOutcome;
struct GrabResult;
class PictureClipboard;
class TDirectoryListBox;
class TDriveComboBox;
class TExeButton;
class TFileListBox;
class TGfxDialog;
class TImage;
class TNumEdit;
class TOpenDialog;
class TRadioGroup;
class TRegIniFile;
class TSaveDialog;
class TThumbnail;
class TTimer;
class TUpDown;

class TForm1 final : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Components without a page.
    TImage* Image1;
    QTabWidget* PageControl1;
    TGfxDialog* GfxDialog1;
    TSaveDialog* SaveDialog1;
    TTimer* Timer1;
    TOpenDialog* editor;
    QMenu* PopupMenu1;

    // Page "CStash".
    QWidget* TabSheet1;
    TDriveComboBox* DriveComboBox1;
    TDirectoryListBox* DirBox;
    QPushButton* stop;
    QPushButton* start;
    QPushButton* clear;
    TFileListBox* FileBox;
    TThumbnail* Thumbnail1;
    QPushButton* doedit;
    QPushButton* crop; // the View button
    QPushButton* del;
    QPushButton* save;

    // Page "Setup".
    QWidget* TabSheet3;
    TExeButton* ExeButton1;
    QLabel* Label2;
    QLineEdit* Edit2;
    QLabel* Label5;
    TNumEdit* NumEdit1;
    TUpDown* UpDown1;
    QLabel* Label3;
    TNumEdit* NumEdit2;
    TUpDown* UpDown2;
    QLabel* Label4;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QCheckBox* CheckBox3;
    QCheckBox* CheckBox4;     // "Lossless PNG instead of BMP"
    TRadioGroup* RadioGroup1; // "Double Click": what a double-click on a grab does
    TNumEdit* NumEdit3;
    TUpDown* UpDown3;
    QLabel* Label1;

    // Page "Info".
    QWidget* TabSheet2;
    QPlainTextEdit* Memo1;
    QPushButton* about;

    // Context menu items.
    QAction* StartMonitoring1;
    QAction* StopMonitoring1;
    QAction* ClearGrabs1;
    QAction* Edit1;
    QAction* View1;
    QAction* Delete1;
    QAction* Save1;
    QAction* RestoreWindowSize1;

    // The "Double Click" choices, the radio group's item indices.
    enum DoubleClickAction { DoubleClickView = 0, DoubleClickEdit = 1, DoubleClickNothing = 2 };

    // The number the next grab file will carry.
    int GrabCounter = 0;

    // Who closes the window: a person, who can answer the clearing question, or a signal or
    // the session ending, when nobody is there to answer it.
    enum class CloseKind { ByUser, Unattended };

    void startClick();
    void stopClick();
    void NumEdit1Change();
    void Timer1Timer();
    void clearClick();
    void FileBoxChange();
    void FileBoxDblClick();
    void Thumbnail1Click(); // the Save button and menu item
    void doeditClick();
    void cropClick();
    void delClick();
    void ExeButton1Click();
    void RestoreWindowSize1Click();
    void aboutClick();
    // The exit-time clearing offer (people only), then every setting is written.
    void FormClose(CloseKind kind);
    // Closes the window as its close box does, without asking anything.
    void closeUnattended();
    // A grab handed to the grab worker, or a tick or a grab's completion running.
    bool grabInProgress() const;

signals:
    void monitoringChanged(bool monitoring);
    // The file a grab was just written to.
    void grabWritten(const QString& fileName);
    // The close handler has finished and the window is closed for good.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildForm();
    void buildCStashPage();
    void buildSetupPage();
    void buildInfoPage();
    void buildPopupMenu();
    void bindEvents();
    void loadSettings();
    void enterStorageFolder();
    void showEditor();
    void saveGrabCounter();
    void runTimerTick();
    // A tick or a grab's completion; an error is shown once it is over. Then comes what
    // waited for it (a clearing, a close), then the next grab.
    void runMonitorStep(const std::function<void()>& step);
    void actWhenIdle();
    // The first picture in line goes to the grab worker, numbered, when nothing is in progress.
    void handOverNextGrab();
    void grabFinished(const GrabResult& result);
    // Throws AppError when the picture is too large or its grab could not be written.
    void finishGrab(const GrabResult& result);
    // The grab file is on disk: the clipboard is emptied, the counter advanced and stored, the
    // list refreshed, the sound played.
    void completeGrab(const QImage& picture, const GrabOutcome& outcome);
    // Deletes every grab of the current prefix and numbers from 000 again.
    void clearGrabStore();

    std::unique_ptr<TRegIniFile> m_settings;
    std::unique_ptr<PictureClipboard> m_clipboard;
    std::unique_ptr<GrabSound> m_grabSound;
    std::unique_ptr<GrabWorker> m_grabWorker;
    CloseKind m_closeKind = CloseKind::ByUser;
    bool m_grabHandedOver = false;
    bool m_stepRunning = false;
    bool m_closing = false;       // the close handler is running
    bool m_closeWhenIdle = false; // a close waits for the grab in progress
    bool m_clearWhenIdle = false; // so does a clearing the user confirmed
};

// The two windows of the process, set by the process entry.
extern TForm1* Form1;
class TAboutForm;
extern TAboutForm* AboutForm;
