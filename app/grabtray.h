// The tray icon: shows from any program whether Clipstash is monitoring, where the grabs go and
// which grab came last; its menu starts and stops monitoring, shows the window or quits.
#pragma once

#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QSystemTrayIcon;
class QWidget;

class GrabTray final : public QObject {
    Q_OBJECT
public:
    // The window's own Start and Stop actions go into the menu, so both menus share one state.
    GrabTray(QWidget* window, QAction* startMonitoring, QAction* stopMonitoring);
    ~GrabTray() override;

    // False where the desktop has no tray: then nothing of this is shown.
    static bool available();

    void setMonitoring(bool monitoring);
    void setStorageFolder(const QString& folder);
    void setLastGrab(const QString& fileName);

    QSystemTrayIcon* icon() const { return m_icon; }

signals:
    // The menu's Quit: the window closes as its close box closes it, and the program ends.
    void quitRequested();

private:
    void showWindow();
    void updateToolTip();

    QWidget* m_window;
    QMenu* m_menu;
    QSystemTrayIcon* m_icon;
    bool m_monitoring = false;
    QString m_storageFolder;
    QString m_lastGrab;
};

// The tooltip's text, apart so that its wording is checked without a tray.
QString trayToolTip(bool monitoring, const QString& storageFolder, const QString& lastGrab);
