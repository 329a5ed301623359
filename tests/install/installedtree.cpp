/*
 * Runs the external tools the install tests need and reports what each printed and how it ended.
 * installBuild and buildPackage both go through runTool, using the cmake and cpack commands and
 * build folder fixed when the tests were built.
 */
#include "tests/install/installedtree.h"

#include <QDir>
#include <QProcess>

ToolRun runTool(const QString& program, const QStringList& arguments, int timeoutMs) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without the build's library path, the tool and anything ldd inspects must find their
    // libraries on their own, as on a user's machine.
    environment.remove(QStringLiteral("LD_LIBRARY_PATH"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    ToolRun run;
    // On timeout the process is killed and only Qt's error text is kept, so exitCode keeps its
    // default.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        run.output = process.errorString();
        return run;
    }
    run.output = QString::fromLocal8Bit(process.readAll());
    // A crash or kill also leaves exitCode at its default, whatever code the process reported.
    if (process.exitStatus() == QProcess::NormalExit)
        run.exitCode = process.exitCode();
    return run;
}

ToolRun installBuild(const QString& prefix) {
    return runTool(QStringLiteral(CLIPSTASH_CMAKE_COMMAND),
                   {"--install", QStringLiteral(CLIPSTASH_BUILD_DIR), "--prefix", prefix});
}

ToolRun buildPackage(const QString& folder, QString& debFile) {
    const ToolRun run = runTool(
        QStringLiteral(CLIPSTASH_CPACK_COMMAND),
        {"--config", QStringLiteral(CLIPSTASH_BUILD_DIR "/CPackConfig.cmake"), "-B", folder});
    const QStringList debs = QDir(folder).entryList({"clipstash_*.deb"}, QDir::Files);
    // Zero matches or more than one (such as a stale package from an earlier run) give an empty
    // debFile.
    debFile = debs.size() == 1 ? QDir(folder).filePath(debs.first()) : QString();
    return run;
}
