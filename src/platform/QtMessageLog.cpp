/*
 * Routes Qt's messages to a size-limited log file, with standard error as the second outlet.
 * installQtMessageLog fills the one shared MessageLog and then installs handleMessage, which Qt
 * calls for messages from then on. The handler builds a dated line, appends it under the mutex and
 * decides afterwards whether standard error gets the text too.
 */
#include "platform/QtMessageLog.h"

#include "platform/PrivateFolder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace zelta {

namespace {

constexpr qint64 logLimit = 1024 * 1024;

struct MessageLog {
    QMutex mutex;
    QString path;
    bool toStandardError = false;
};

MessageLog& messageLog()
{
    static MessageLog log;
    return log;
}

const char* kindName(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return "depuração";
    case QtInfoMsg: return "informação";
    case QtWarningMsg: return "aviso";
    case QtCriticalMsg: return "erro";
    case QtFatalMsg: return "fatal";
    }
    return "?";
}

// Appends one line to the log; false when the log cannot be written. The
// file is opened for each message (they are rare) and never through a link.
bool appendToLog(const QString& path, const QByteArray& line)
{
    const QByteArray name = QFile::encodeName(path);
    // The size is tested before the append, so the file may pass the limit by one message before
    // it is moved aside. A missing file has size 0 and is not renamed.
    if (QFileInfo(path).size() > logLimit)
        ::rename(name.constData(), QFile::encodeName(path + QStringLiteral(".1")).constData());
    const int fd = ::open(name.constData(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // A short write counts as a failure too, which sends the message to standard error.
    const bool written = ::write(fd, line.constData(), size_t(line.size())) == line.size();
    ::close(fd);
    return written;
}

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QString text = message.trimmed(); // the drivers end theirs with a line break
    MessageLog& log = messageLog();
    const QByteArray plain = text.toLocal8Bit() + '\n';
    bool logged = false;
    {
        // The lock spans the size check, the rename and the write, so two threads of this process
        // cannot both rotate the file.
        QMutexLocker lock(&log.mutex);
        const QByteArray line = QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toUtf8() + ' '
                                + QByteArray::number(qint64(::getpid())) + ' ' + kindName(type) + ' '
                                + (context.category ? QByteArray(context.category) + ": " : QByteArray()) + text.toUtf8()
                                + '\n';
        logged = appendToLog(log.path, line);
    }
    if (!logged || log.toStandardError || type == QtCriticalMsg || type == QtFatalMsg) {
        std::fwrite(plain.constData(), 1, size_t(plain.size()), stderr);
        std::fflush(stderr);
    }
    if (type == QtFatalMsg)
        std::abort();
}

} // namespace

QString defaultLogFile(const QString& program)
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative XDG_STATE_HOME is ignored like an empty one.
    if (state.isEmpty() || !QDir::isAbsolutePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/zelta/") + program + QStringLiteral(".log");
}

void installQtMessageLog(const QString& logFile)
{
    MessageLog& log = messageLog();
    const QString debug = qEnvironmentVariable("ZELTA_DEPURAR");
    log.toStandardError = !debug.isEmpty() && debug != QLatin1String("0");
    log.path = logFile;
    makePrivatePath(QFileInfo(logFile).path());
    // Installed last, because the handler may run at once and needs the path and its folder.
    qInstallMessageHandler(handleMessage);
}

} // namespace zelta
