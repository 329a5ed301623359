// Loading the settings into the window at start-up and saving them when it closes.
#include "app/Unit1.h"
#include "app/settingkeys.h"
#include "app/storagefolder.h"
#include "capture/grabmonitor.h"
#include "components/ExeButtn.h"
#include "components/NumEdit.h"
#include "components/gfxdlg.h"
#include "platform/classlib/apperror.h"
#include "platform/classlib/directorylistbox.h"
#include "platform/classlib/fitlabel.h"
#include "platform/classlib/pathparts.h"
#include "platform/classlib/tfiledialog.h"
#include "platform/classlib/tradiogroup.h"
#include "platform/classlib/tregini.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>

using namespace Settings;

namespace {
// Each read passes the setting's own fallback, so a missing key yields the value listed with its
// key, always under the one Section.
int read(TRegIniFile& ini, const IntSetting& setting) {
    return ini.ReadInteger(Section, setting.key, setting.fallback);
}
QString read(TRegIniFile& ini, const StringSetting& setting) {
    return ini.ReadString(Section, setting.key, setting.fallback);
}
void write(TRegIniFile& ini, const IntSetting& setting, int value) {
    ini.WriteInteger(Section, setting.key, value);
}
void write(TRegIniFile& ini, const StringSetting& setting, const QString& value) {
    ini.WriteString(Section, setting.key, value);
}
} // namespace

void TForm1::loadSettings() {
    m_settings = std::make_unique<TRegIniFile>(QStringLiteral("Velmor"));
    TRegIniFile& ini = *m_settings;
    // The program's path is written at every start and never read here.
    ini.WriteString(Section, Program, QCoreApplication::applicationFilePath());
    // Top is applied as the window's y and Left as its x, each move keeping the other coordinate;
    // FormClose stores them the same way round.
    move(x(), read(ini, Top));
    move(read(ini, Left), y());
    GfxDialog1->setSaveDirectory(ini.ReadString(Section, Save, QDir::homePath()));
    GfxDialog1->setSaveFilterIndex(read(ini, SaveType));
    editor->FileName = read(ini, Edit);
    NumEdit1->setNumber(read(ini, Delay));
    NumEdit2->setNumber(read(ini, Max));
    NumEdit3->setNumber(read(ini, Qual));
    Edit2->setText(read(ini, Name));
    CheckBox1->setChecked(read(ini, Clear) != 0);
    CheckBox2->setChecked(read(ini, Count) != 0);
    CheckBox3->setChecked(read(ini, Jpeg) != 0);
    CheckBox4->setChecked(read(ini, Png) != 0);
    RadioGroup1->setItemIndex(read(ini, Double));
    const int lastCount = read(ini, LastCount);
    // A stored count continues only when CheckBox2 is ticked; otherwise numbering restarts from 0.
    m_monitor->setGrabCounter(CheckBox2->isChecked() ? lastCount : 0);
    bool fingerprinted = false;
    // Parsed in base 16, the form saveGrabCount writes, so "ff" reads as 255; a value that does
    // not parse restores no last grab.
    const quint64 lastGrab = read(ini, LastGrabFingerprint).toULongLong(&fingerprinted, 16);
    if (fingerprinted)
        m_monitor->restoreLastGrab(lastGrab);
    enterStorageFolder();
    showEditor();
}

void TForm1::enterStorageFolder() {
    const QString fallback =
        defaultStorageFolder(QCoreApplication::applicationDirPath(),
                             QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    QDir().mkpath(fallback); // usually there already; a failure shows when entering it
    try {
        DirBox->setDirectory(m_settings->ReadString(Section, Store, fallback));
    } catch (const AppError&) {
        // A stored folder that is gone or unreadable: the browser stays where it was.
    }
}

void TForm1::showEditor() {
    ExeButton1->setFileName(editor->FileName);
    // The program's own "&" shows as itself; the label's marks the key that reaches the button.
    Label2->setText(QStringLiteral("Select &Editing Program - Currently ") +
                    fileNamePart(editor->FileName).replace(u'&', QStringLiteral("&&")));
    fitLabel(Label2);
}

void TForm1::FormClose(CloseKind kind) {
    // The clearing asks a question, so it runs only for a close by the user with CheckBox1 ticked,
    // and before the settings are written.
    if (CheckBox1->isChecked() && kind == CloseKind::ByUser)
        clearClick();
    TRegIniFile& ini = *m_settings;
    write(ini, Top, y());
    write(ini, Left, x());
    write(ini, SaveType, GfxDialog1->SaveFilterIndex());
    write(ini, Delay, truncatedOption(NumEdit1->Number()));
    write(ini, Max, truncatedOption(NumEdit2->Number()));
    write(ini, Qual, truncatedOption(NumEdit3->Number()));
    write(ini, Clear, CheckBox1->isChecked() ? 1 : 0);
    write(ini, Count, CheckBox2->isChecked() ? 1 : 0);
    write(ini, Jpeg, CheckBox3->isChecked() ? 1 : 0);
    write(ini, Png, CheckBox4->isChecked() ? 1 : 0);
    write(ini, Double, RadioGroup1->ItemIndex());
    write(ini, LastCount, m_monitor->grabCounter());
    ini.WriteString(Section, Store, DirBox->Directory());
    ini.WriteString(Section, Save, GfxDialog1->SaveDirectory());
    write(ini, Edit, editor->FileName);
    write(ini, Name, Edit2->text());
    // Releasing the settings makes saveBetweenGrabs return at once for any grab that finishes
    // after the close.
    m_settings.reset();
}

// Only the count is stored here; saveGrabCount also stores the fingerprint.
void TForm1::saveGrabCounter(int counter) {
    saveBetweenGrabs([&](TRegIniFile& ini) { write(ini, LastCount, counter); });
}

void TForm1::saveGrabCount(int counter, quint64 fingerprint) {
    saveBetweenGrabs([&](TRegIniFile& ini) {
        // Fingerprint and count are written inside one WriteTogether call; QString::number in base
        // 16 turns 255 into "ff", the form loadSettings parses back.
        ini.WriteTogether([&] {
            write(ini, LastGrabFingerprint, QString::number(fingerprint, 16));
            write(ini, LastCount, counter);
        });
    });
}

void TForm1::saveBetweenGrabs(const std::function<void(TRegIniFile&)>& write) {
    // Nothing is written before loadSettings or after FormClose, when m_settings is empty.
    if (!m_settings)
        return;
    try {
        write(*m_settings);
    } catch (const AppError&) {
        // Best effort between grabs; the close reports a settings file that cannot be written.
    }
}
