#include "platform/dataset/LockWait.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDriver>
#include <QVariant>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>

namespace zelta {

namespace {

// A wait shorter than this is not worth telling anyone about.
constexpr qint64 silentWaitMs = 250;

struct Wait {
    QElapsedTimer clock;
    bool shown = false;
};

// A desk works its database from one thread; each thread waits on its own.
thread_local Wait wait;
thread_local QString lastHolder;

sqlite3* handleOf(const QSqlDatabase& db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

// The note beside the first database file of the connection (an in-memory
// main database has none; the attached files do).
QByteArray notePath(sqlite3* h)
{
    for (int i = 0;; ++i) {
        const char* name = sqlite3_db_name(h, i);
        if (!name)
            return {};
        const char* file = sqlite3_db_filename(h, name);
        if (file && *file)
            return QByteArray(file) + "-mesa";
    }
}

QString holderOf(sqlite3* h)
{
    const QByteArray path = notePath(h);
    if (path.isEmpty())
        return {};
    QFile note(QFile::decodeName(path));
    if (!note.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(note.read(512)).trimmed();
    // Another desk wrote it: nothing in it may act on a terminal.
    for (QChar& c : text)
        if (c.unicode() < 0x20 && c != u'\t')
            c = u'?';
    const QStringList parts = text.split(QLatin1Char('\t'));
    if (parts.size() < 2 || parts[0].isEmpty())
        return {};
    const QDateTime since = QDateTime::fromString(parts[1], Qt::ISODate);
    if (!since.isValid())
        return parts[0];
    return QStringLiteral("%1 desde %2").arg(parts[0], since.toString(QStringLiteral("HH:mm:ss")));
}

void endShownWait()
{
    if (!wait.shown)
        return;
    wait.shown = false;
    if (lockWaitSettings().show)
        lockWaitSettings().show(QString());
}

// SQLite's busy handler: called again and again while another connection
// holds the lock (tries counts from 0 for each new wait); 0 gives up.
int waitForLock(void* context, int tries)
{
    auto* h = static_cast<sqlite3*>(context);
    if (tries == 0)
        wait.clock.start();
    const LockWaitSettings& settings = lockWaitSettings();
    const qint64 waited = wait.clock.elapsed();
    if (waited >= settings.limitMs) {
        lastHolder = holderOf(h);
        endShownWait();
        return 0;
    }
    if (!wait.shown && waited >= silentWaitMs && settings.show) {
        wait.shown = true;
        const QString holder = holderOf(h);
        settings.show(holder.isEmpty() ? QCoreApplication::translate("zelta::Database", "Aguardando outra mesa terminar de gravar…")
                                       : QCoreApplication::translate("zelta::Database", "Aguardando outra mesa terminar de gravar (%1)…").arg(holder));
    }
    sqlite3_sleep(tries < 20 ? 5 : 20);
    return 1;
}

} // namespace

LockWaitSettings& lockWaitSettings()
{
    static LockWaitSettings settings;
    return settings;
}

void installLockWait(QSqlDatabase& db)
{
    if (sqlite3* h = handleOf(db))
        sqlite3_busy_handler(h, waitForLock, h);
}

void lockTaken(const QSqlDatabase& db)
{
    endShownWait();
    sqlite3* h = handleOf(db);
    if (!h)
        return;
    const QByteArray path = notePath(h);
    if (path.isEmpty())
        return;
    // Whoever may write the database may write the note: it takes the
    // database file's mode. A note that cannot be written only leaves the
    // next desk that waits without a name.
    struct stat database {};
    const QByteArray file = path.left(path.size() - 5);
    const mode_t mode = ::stat(file.constData(), &database) == 0 ? (database.st_mode & 0666) : 0600;
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0)
        return;
    const QString desk = lockWaitSettings().desk.isEmpty() ? QStringLiteral("?") : lockWaitSettings().desk;
    const QByteArray text = (desk + QLatin1Char('\t') + QDateTime::currentDateTime().toString(Qt::ISODate) +
                             QLatin1Char('\t') + QString::number(::getpid()) + QLatin1Char('\n'))
                                .toUtf8();
    [[maybe_unused]] const ssize_t written = ::write(fd, text.constData(), size_t(text.size()));
    ::close(fd);
}

QString lockHolder(const QSqlDatabase& db)
{
    sqlite3* h = handleOf(db);
    return h ? holderOf(h) : QString();
}

QString lastLockHolder()
{
    return lastHolder;
}

} // namespace zelta
