#pragma once
// Several programs (desks) share one SQLite database, one writer at a time.
// A desk that finds the write lock taken waits for it, up to a limit, and
// says on screen or on the command line that it waits and for whom; when the
// limit passes, the statement fails as busy and its error names the holder.
//
// Who holds the lock is known from a note beside the database file
// ("zelta_fin.db-mesa"): each desk writes its name there when it takes the
// write lock. The note is a courtesy for the person waiting; the lock itself
// is the database's.
#include <QSqlDatabase>
#include <QString>
#include <functional>

namespace zelta {

struct LockWaitSettings {
    // How long a desk waits for another's write lock.
    int limitMs = 30000;
    // How this desk is named in the note ("FINANCEIRO1 em estacao-3").
    QString desk;
    // Shows that the desk waits (the text) or that the wait is over (empty).
    std::function<void(const QString& text)> show;
};

// The settings of this program's desk.
LockWaitSettings& lockWaitSettings();

// Lets a SQLite connection wait for the write lock as above (in place of a
// plain busy timeout).
void installLockWait(QSqlDatabase& db);

// Called when the connection has taken the write lock: notes this desk as
// its holder and ends a wait that was shown.
void lockTaken(const QSqlDatabase& db);

// The holder of the write lock as its note says ("FINANCEIRO1 em estacao-3
// desde 14:32:05"), empty when there is no note.
QString lockHolder(const QSqlDatabase& db);

// The holder named when the last wait of this program ran out.
QString lastLockHolder();

} // namespace zelta
