/*
 * Starts the host as a child process in a controlled environment, feeds it its input, waits for it
 * to end and hands back its exit status and both output streams.
 */
#include "HostProcess.h"

#include <QProcess>
#include <QtGlobal>

namespace zelta::test {

QProcessEnvironment plainEnvironment()
{
    // LC_ALL and LC_MESSAGES outrank LANG, so one left over from the caller would defeat the LANG
    // a test sets.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR", "LC_ALL", "LC_MESSAGES"})
        env.remove(QString::fromLatin1(name));
    // A locale that names no language: the host speaks Portuguese.
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    return env;
}

HostRun runHost(const QStringList& args, const QProcessEnvironment& environment, const QByteArray& input,
                const QString& program)
{
    QProcess p;
    p.setProcessEnvironment(environment);
    p.start(program.isEmpty() ? qEnvironmentVariable("ZELTA_BUILD_DIR") + QStringLiteral("/bin/zelta-host") : program, args);
    if (!p.waitForStarted())
        qFatal("zelta-host não iniciou");
    p.write(input);
    // Ends the child's input, so a read to the end of it returns.
    p.closeWriteChannel();
    if (!p.waitForFinished(180000))
        qFatal("zelta-host não terminou");
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAllStandardOutput()),
            QString::fromLocal8Bit(p.readAllStandardError())};
}

} // namespace zelta::test
