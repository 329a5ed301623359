/*
 * Runs each test's programs as child processes that share one environment, copied from the system
 * without its display variables. Each program gets its working folder and its log in the runtime
 * folder, which is XDG_RUNTIME_DIR. start keeps each process until the Desktop is destroyed, and
 * the destructor ends them newest first. run waits for a short-lived program instead. Clipstash
 * gets its own store and settings folders, and grabs reads the store. runnable copies any program
 * whose file capabilities exec would refuse.
 */
#include "tests/desktops/desktop.h"
#include "tests/support/testpictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/xattr.h>

namespace {
// Whether `file` carries file capabilities outside this machine's bounding set, which make exec
// fail with EPERM (a container may withhold cap_sys_resource, which Debian 12's KWin carries).
bool capabilitiesOutsideBoundingSet(const QString& file) {
    // Zero-initialised, so a 32-bit version-1 attribute leaves the second word of permitted bits
    // at zero.
    vfs_cap_data capabilities{};
    const ssize_t size = getxattr(QFile::encodeName(file).constData(), "security.capability",
                                  &capabilities, sizeof capabilities);
    // getxattr gives -1 when there is no attribute; that, or anything shorter than the version-1
    // layout, means no capabilities to check.
    if (size < static_cast<ssize_t>(XATTR_CAPS_SZ_1))
        return false;
    // A 20-byte attribute gives 2 words and bits 0 to 63; bit 40 is then bit 8 of data[1].
    const int words = size >= static_cast<ssize_t>(XATTR_CAPS_SZ_2) ? 2 : 1;
    for (int bit = 0; bit < 32 * words; ++bit)
        if ((capabilities.data[bit / 32].permitted >> (bit % 32) & 1) &&
            prctl(PR_CAPBSET_READ, bit) == 0)
            return true;
    return false;
}
} // namespace

Desktop::Desktop() : m_environment(QProcessEnvironment::systemEnvironment()) {
    // Removed so that programs reach only the displays this desktop sets later.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "QT_QPA_PLATFORM"})
        m_environment.remove(variable);
}

Desktop::~Desktop() {
    // Later programs, which may be clients of earlier ones, are ended before the programs they
    // use.
    for (auto it = m_processes.rbegin(); it != m_processes.rend(); ++it) {
        (*it)->terminate();
        // A program that ignores SIGTERM for 3 s is killed, then waited for again.
        if (!(*it)->waitForFinished(3000)) {
            (*it)->kill();
            (*it)->waitForFinished();
        }
    }
}

QString Desktop::runnable(const QString& program) {
    const QString path = installed(program);
    if (!capabilitiesOutsideBoundingSet(path))
        return path;
    // A copy has no file capabilities; the programs run here need none of them.
    const QString copy = runtimeFolder() + "/" + QFileInfo(path).fileName();
    // A copy already there is reused, so a second call does not copy again.
    if (!QFileInfo::exists(copy))
        QFile::copy(path, copy);
    return copy;
}

QString Desktop::runtimeFolder() const {
    return m_environment.value("XDG_RUNTIME_DIR");
}

QProcess& Desktop::start(const QString& program, const QStringList& arguments, const QString& name,
                         const QProcessEnvironment& extra) {
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = m_environment;
    // The extra variables win over the desktop's where both set the same name.
    environment.insert(extra);
    process->setProcessEnvironment(environment);
    process->setWorkingDirectory(runtimeFolder());
    process->setProcessChannelMode(QProcess::MergedChannels);
    // The same name used twice truncates the log, so log(name) shows only the latest process's
    // output.
    process->setStandardOutputFile(runtimeFolder() + "/" + name + ".log");
    process->start(program, arguments);
    process->waitForStarted();
    m_processes.push_back(std::move(process));
    return *m_processes.back();
}

QByteArray Desktop::run(const QString& program, const QStringList& arguments,
                        const QByteArray& input) {
    QProcess process;
    process.setProcessEnvironment(m_environment);
    process.start(program, arguments);
    process.write(input);
    // Closing stdin gives end-of-file, so programs that read input can finish.
    process.closeWriteChannel();
    // On timeout the program is killed and whatever it printed so far is returned.
    if (!process.waitForFinished(10000))
        process.kill();
    return process.readAllStandardOutput();
}

QString Desktop::log(const QString& name) const {
    QFile file(runtimeFolder() + "/" + name + ".log");
    // A log that was never written reads as an empty string.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void Desktop::tellTheSessionBus() {
    QStringList assignments;
    for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY", "XAUTHORITY", "XDG_RUNTIME_DIR"})
        if (m_environment.contains(variable))
            assignments << QString(variable) + "=" + m_environment.value(variable);
    run("dbus-update-activation-environment", assignments);
}

QProcess& Desktop::copyThroughDataControl(const QString& file, const QStringList& types) {
    return start(QCoreApplication::applicationDirPath() + "/wayland_copysource",
                 QStringList{file} + types, "copy");
}

QProcess& Desktop::startClipstash(const QProcessEnvironment& extra) {
    QProcessEnvironment environment = extra;
    // This is set after `extra`, so a caller cannot move Clipstash's settings elsewhere.
    environment.insert("XDG_CONFIG_HOME", m_config.path());
    return start(QCoreApplication::applicationDirPath() + "/clipstash",
                 {"--start", "--store", m_store.path()}, "clipstash", environment);
}

QStringList Desktop::grabs() const {
    // Finished grabs only, not the hidden file one is written to before its rename.
    return QDir(m_store.path()).entryList({"grab_*"}, QDir::Files, QDir::Name);
}

QString installed(const QString& program) {
    return QStandardPaths::findExecutable(program);
}

QString pngFile(const QString& folder, int seed) {
    const QString file = QStringLiteral("%1/picture%2.png").arg(folder).arg(seed);
    patternPicture(64, 48, seed).save(file);
    return file;
}
