/*
 * Builds the tray icon and its menu and keeps both in step with the window. The constructor puts
 * the window's Start and Stop actions into the menu, adds Show and Quit, and shows the greyed
 * icon. Each setter stores one of three pieces of state and rebuilds the whole tooltip from all
 * three through trayToolTip; setMonitoring also redraws the icon.
 */
#include "app/grabtray.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QPainter>
#include <QSystemTrayIcon>
#include <QWidget>

namespace {

constexpr int kIconSize = 64;

// Monitoring: the program's icon in colour with a red recording dot; not monitoring: greyed.
QIcon trayLook(bool monitoring) {
    const QIcon base = QApplication::windowIcon();
    if (!monitoring)
        return QIcon(base.pixmap(kIconSize, QIcon::Disabled));
    QPixmap pixmap = base.pixmap(kIconSize);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 3));
    painter.setBrush(QColor(220, 30, 30));
    // With 64 pixels the dot is 64*7/16 = 28 across and starts at 64-28-2 = 34. This puts it in
    // the bottom-right corner, 2 pixels from the edges, ringed by the 3-pixel white pen.
    const int dot = kIconSize * 7 / 16;
    painter.drawEllipse(kIconSize - dot - 2, kIconSize - dot - 2, dot, dot);
    painter.end();
    return QIcon(pixmap);
}

} // namespace

QString trayToolTip(bool monitoring, const QString& storageFolder, const QString& lastGrab) {
    // Monitoring, with the last grab /x/grab_7.jpg, gives three lines ending in "Last grab:
    // grab_7.jpg"; with no last grab the third line is left out.
    QString text = monitoring ? QStringLiteral("Clipstash: monitoring")
                              : QStringLiteral("Clipstash: not monitoring");
    text += QStringLiteral("\nGrabs go to ") + storageFolder;
    if (!lastGrab.isEmpty())
        text += QStringLiteral("\nLast grab: ") + QFileInfo(lastGrab).fileName();
    return text;
}

GrabTray::GrabTray(QWidget* window, QAction* startMonitoring, QAction* stopMonitoring)
    : QObject(window), m_window(window), m_menu(new QMenu(window)),
      m_icon(new QSystemTrayIcon(this)) {
    m_menu->addAction(startMonitoring);
    m_menu->addAction(stopMonitoring);
    m_menu->addSeparator();
    connect(m_menu->addAction(QStringLiteral("Show Clipstash")), &QAction::triggered, this,
            &GrabTray::showWindow);
    connect(m_menu->addAction(QStringLiteral("Quit")), &QAction::triggered, this,
            &GrabTray::quitRequested);
    m_icon->setContextMenu(m_menu);
    connect(m_icon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason why) {
                // Only a click or a double-click brings up the window; the menu comes from
                // setContextMenu.
                if (why == QSystemTrayIcon::Trigger || why == QSystemTrayIcon::DoubleClick)
                    showWindow();
            });
    m_icon->setIcon(trayLook(false));
    updateToolTip();
    m_icon->show();
}

GrabTray::~GrabTray() = default;

bool GrabTray::available() {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void GrabTray::setMonitoring(bool monitoring) {
    // An unchanged state returns early, so the icon is not redrawn. Because m_monitoring starts
    // false, matching the constructor's look, a first setMonitoring(false) does nothing.
    if (monitoring == m_monitoring)
        return;
    m_monitoring = monitoring;
    m_icon->setIcon(trayLook(monitoring));
    updateToolTip();
}

void GrabTray::setStorageFolder(const QString& folder) {
    m_storageFolder = folder;
    updateToolTip();
}

void GrabTray::setLastGrab(const QString& fileName) {
    m_lastGrab = fileName;
    updateToolTip();
}

void GrabTray::showWindow() {
    if (m_window->isMinimized())
        m_window->showNormal();
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void GrabTray::updateToolTip() {
    m_icon->setToolTip(trayToolTip(m_monitoring, m_storageFolder, m_lastGrab));
}
