// The main window: pages, context menu, and the handlers that forward what the user does to
// the clipboard monitor and the grab browser.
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
class AppError;
class GrabMonitor;
struct GrabSettings;
struct GrabStore;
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
    // Watches the clipboard that fits this session.
    explicit TForm1(QWidget* parent = nullptr);
    // Watches `clipboard`.
    explicit TForm1(std::unique_ptr<PictureClipboard> clipboard, QWidget* parent = nullptr);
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

    // Who closes the window: a person, who can answer the clearing question, or a signal or
    // the session ending, when nobody is there to answer it.
    enum class CloseKind { ByUser, Unattended };

    void startClick();
    void stopClick();
    void NumEdit1Change();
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

    // The clipboard monitor, with the grab counter and the grab in flight.
    GrabMonitor& monitor() const { return *m_monitor; }

signals:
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
    // Stored at once after a grab or a clearing, so a run that ends abruptly loses neither.
    void saveGrabCounter(int counter);
    void saveGrabCount(int counter, quint64 fingerprint);
    void saveBetweenGrabs(const std::function<void(TRegIniFile&)>& write);
    void connectMonitor();
    // The store and options the window shows now, for the next grab or a clearing.
    GrabStore shownStore() const;
    GrabSettings shownGrabSettings() const;
    void showMonitoring(bool monitoring);
    void showNewGrab(const QString& fileName, const QImage& picture);
    // A box, or standard error when nobody is there to read one (an unattended close).
    void report(const AppError& error);

    std::unique_ptr<TRegIniFile> m_settings;
    std::unique_ptr<GrabMonitor> m_monitor;
    CloseKind m_closeKind = CloseKind::ByUser;
};

// The two windows of the process, set by the process entry.
extern TForm1* Form1;
class TAboutForm;
extern TAboutForm* AboutForm;
