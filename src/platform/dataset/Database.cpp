/*
 * Runs named database components over Qt SQL connections, either lent by a host or opened on first
 * use by connector. Two process-wide tables tie the components together: registry lists the live
 * ones for lookup by name, and openTransactions marks connections by name, so components sharing a
 * connection agree on its transaction. Prepared statements are let go before the connection
 * handle; open datasets are closed by closeDatasets or the destructor, not by disconnect. Failed
 * queries and transaction steps go through throwDatabaseError, which classifies them and words
 * them for the user.
 */
#include "platform/dataset/Database.h"

#include "platform/dataset/PreparedStatement.h"

#include "platform/dataset/LockWait.h"

#include "platform/Errors.h"
#include "platform/dataset/Dataset.h"
#include "platform/dataset/PostgresDialect.h"

#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <sqlite3.h>
#include <QCoreApplication>

namespace zelta {

namespace {

QList<Database*>& registry()
{
    static QList<Database*> list;
    return list;
}

// Connections (by Qt connection name) with a transaction open.
QSet<QString>& openTransactions()
{
    static QSet<QString> set;
    return set;
}

} // namespace

namespace {

// What a failure means for the caller, from the database's own code: the
// state of a server (SQLSTATE), the result code of SQLite.
DatabaseError::Kind kindOf(const QSqlError& error, bool server, const QString& text)
{
    using Kind = DatabaseError::Kind;
    const QString code = error.nativeErrorCode();
    if (server) {
        if (code == QLatin1String("23505"))
            return Kind::Duplicate;
        if (code == QLatin1String("42501"))
            return Kind::NoPermission;
        if (code == QLatin1String("55P03")) // lock_timeout ran out
            return Kind::Busy;
        return Kind::Other;
    }
    // SQLite's extended codes keep the primary code in the low byte: 2067 & 0xff gives 19,
    // SQLITE_CONSTRAINT, and 517 gives 5, SQLITE_BUSY.
    const int result = code.toInt() & 0xff;
    if (result == SQLITE_BUSY || result == SQLITE_LOCKED)
        return Kind::Busy;
    // Other constraints, such as NOT NULL, share this result code, so only the message tells a
    // duplicate.
    if (result == SQLITE_CONSTRAINT && text.contains(QLatin1String("UNIQUE constraint failed")))
        return Kind::Duplicate;
    return Kind::Other;
}

} // namespace

void throwDatabaseError(const QSqlError& error, const QString& sql)
{
    const bool server = error.driverText().startsWith(QLatin1String("QPSQL"));
    QString text = error.databaseText().trimmed();
    if (server)
        text = PostgresDialect::serverMessage(text);
    if (text.isEmpty())
        text = error.driverText().trimmed();
    if (text.isEmpty())
        text = error.text().trimmed();
    // Classified while text still holds the database's words, since the Busy and NoPermission
    // branches replace or wrap them.
    const DatabaseError::Kind kind = kindOf(error, server, text);
    if (kind == DatabaseError::Kind::Busy) {
        // The desk waited for another as long as it may: the person at it
        // needs to know who holds the work up, not the database's words.
        const QString holder = server ? QString() : lastLockHolder();
        text = QCoreApplication::translate("zelta::Database", "Outra mesa está gravando nesta instalação%1 e não terminou a tempo; nada foi gravado. "
                              "Tente de novo em instantes.")
                   .arg(holder.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(holder));
    }
    if (kind == DatabaseError::Kind::NoPermission)
        text = QCoreApplication::translate("zelta::Database", "O seu usuário não tem permissão para isto no banco de dados (%1). Quem só consulta a "
                              "instalação não grava nela; se for preciso, peça ao administrador da instalação.")
                   .arg(text);
    throw DatabaseError(text, sql, kind);
}

Database::Database(const QString& databaseName, QObject* parent) : QObject(parent), name_(databaseName)
{
    registry().append(this);
}

Database::~Database()
{
    closeDatasets();
    disconnect();
    registry().removeAll(this);
}

Database* Database::find(const QString& databaseName)
{
    const QList<Database*>& list = registry();
    // Searched from the newest back: when two live components share a name, the one created last
    // is found.
    for (auto it = list.crbegin(); it != list.crend(); ++it)
        if ((*it)->name_.compare(databaseName, Qt::CaseInsensitive) == 0)
            return *it;
    return nullptr;
}

Database& Database::byName(const QString& databaseName)
{
    Database* db = find(databaseName);
    if (!db)
        throw Error(QCoreApplication::translate("zelta::Database", "Banco de dados não encontrado: ") + databaseName);
    return *db;
}

void Database::setParams(const QStringList& params)
{
    if (connected())
        throw Error(QCoreApplication::translate("zelta::Database", "Não é possível alterar os parâmetros de um banco de dados conectado."));
    params_ = params;
}

QString Database::param(const QString& name) const { return paramOf(params_, name); }

QString Database::paramOf(const QStringList& params, const QString& name)
{
    for (const QString& line : params) {
        // Only the first '=' separates: "A=b=c" gives the key A and the value b=c. A line without
        // one is a key with an empty value, and the first matching line wins.
        const int eq = line.indexOf(QLatin1Char('='));
        const QString key = eq < 0 ? line : line.left(eq);
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return eq < 0 ? QString() : line.mid(eq + 1);
    }
    return {};
}

void Database::adopt(const QSqlDatabase& connection)
{
    disconnect();
    connection_ = connection;
    mode_ = Mode::Adopted;
}

void Database::disconnect()
{
    // Queries hold on to the connection, so they go before the handle is dropped or removed.
    releaseStatements();
    if (mode_ == Mode::Own) {
        const QString name = ownConnectionName_;
        // Only an own connection loses its mark here; the transaction of an adopted one goes on
        // without this component.
        openTransactions().remove(name);
        connection_.close();
        // The handle is emptied first, because removeDatabase expects that no QSqlDatabase still
        // refers to the name.
        connection_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    } else {
        connection_ = QSqlDatabase();
    }
    ownConnectionName_.clear();
    mode_ = Mode::NotConnected;
}

QSqlDatabase Database::connection()
{
    if (mode_ != Mode::NotConnected)
        return connection_;
    if (!connector)
        throw Error(QCoreApplication::translate("zelta::Database", "O banco de dados %1 não está conectado.").arg(name_));
    connection_ = connector(params_);
    ownConnectionName_ = connection_.connectionName();
    // Set before the hook runs, so that a call to connection() from afterConnect returns this
    // handle instead of connecting again.
    mode_ = Mode::Own;
    if (afterConnect)
        afterConnect(*this);
    return connection_;
}

const SqlDialect& Database::dialect() { return SqlDialect::forConnection(connection()); }

// A result still being read keeps the database as it was when it was
// opened; a write must start from what other desks have written since, so
// the results read on this connection are read to their end first (a
// front-to-back reading cannot go back, and is left as it is).
void Database::finishReadsOf(const QSqlDatabase& db)
{
    for (Database* component : registry()) {
        if (!component->connected() || component->connection_.connectionName() != db.connectionName())
            continue;
        const auto datasets = component->datasets_;
        for (const auto& d : datasets)
            if (d && d->active() && !d->allFetched() && !d->uniDirectional())
                d->fetchAll();
    }
}

void Database::startTransaction()
{
    QSqlDatabase db = connection();
    if (inTransaction())
        throw Error(QCoreApplication::translate("zelta::Database", "Já existe uma transação ativa no banco de dados %1.").arg(name_));
    const QString begin = dialect().beginTransactionSql();
    if (begin.isEmpty()) {
        if (!db.transaction())
            throwDatabaseError(db.lastError(), QStringLiteral("BEGIN"));
    } else {
        finishReadsOf(db);
        QSqlQuery q(db);
        if (!q.exec(begin))
            throwDatabaseError(q.lastError(), begin);
        lockTaken(db);
    }
    // Marked only once the database has accepted the start, so a failed start leaves no mark
    // behind.
    openTransactions().insert(db.connectionName());
}

void Database::commit()
{
    QSqlDatabase db = connection();
    if (!db.commit())
        throwDatabaseError(db.lastError(), QStringLiteral("COMMIT"));
    // Reached only after success: a refused commit keeps the mark, and the caller can still roll
    // back.
    openTransactions().remove(db.connectionName());
}

void Database::rollback()
{
    QSqlDatabase db = connection();
    // The mark goes first, so that it is gone even if the rollback below throws.
    openTransactions().remove(db.connectionName());
    // A transaction the database ended itself after an error has nothing left
    // to undo; that error, not a failed rollback, is the one to report.
    if (dialect().transactionEnded(db))
        return;
    if (!db.rollback())
        throwDatabaseError(db.lastError(), QStringLiteral("ROLLBACK"));
}

bool Database::inTransaction() const
{
    // The mark alone is not enough: after an error the database may have ended the transaction
    // itself while the connection's name is still in the table.
    return mode_ != Mode::NotConnected && openTransactions().contains(connection_.connectionName())
           && !SqlDialect::forConnection(connection_).transactionEnded(connection_);
}

void Database::registerDataset(Dataset* dataset)
{
    for (const auto& p : datasets_)
        if (p == dataset)
            return;
    datasets_.append(dataset);
}

void Database::unregisterDataset(Dataset* dataset)
{
    // Also sweeps out entries whose dataset was destroyed, which QPointer has turned null.
    datasets_.removeIf([dataset](const QPointer<Dataset>& p) { return p.isNull() || p == dataset; });
}

void Database::closeDatasets()
{
    const auto copy = datasets_;
    for (const auto& p : copy)
        if (p && p->active())
            p->close();
}

std::unique_ptr<QSqlQuery> Database::takeStatement(const QString& text, bool forwardOnly)
{
    for (auto it = kept_.rbegin(); it != kept_.rend(); ++it)
        if (it->forwardOnly == forwardOnly && it->text == text) {
            // Taken out of the list, so two runs of the same text never share one query.
            std::unique_ptr<QSqlQuery> query = std::move(it->query);
            // A reverse iterator's base() lies one place further on, hence std::next: with three
            // entries and it on the last, std::next(it).base() is index 2, that same entry.
            kept_.erase(std::next(it).base());
            return query;
        }
    return nullptr;
}

void Database::keepStatement(const QString& text, bool forwardOnly, std::unique_ptr<QSqlQuery> query)
{
    constexpr size_t maximo = 64;
    // Only a statement of the present connection is worth keeping.
    if (!query || mode_ == Mode::NotConnected || query->driver() != connection_.driver())
        return;
    // Ends the result but leaves the statement prepared for its next run.
    query->finish();
    kept_.push_back(KeptStatement{text, forwardOnly, std::move(query)});
    // The 65th entry pushes out the oldest, which stands at the front.
    if (kept_.size() > maximo)
        kept_.erase(kept_.begin());
}

void Database::releaseStatements()
{
    kept_.clear();
    // The member list is emptied before the loop, so a release() that unregisters its statement
    // cannot disturb the iteration.
    const std::vector<PreparedStatement*> prepared = std::move(prepared_);
    prepared_.clear();
    for (PreparedStatement* s : prepared)
        s->release();
}

// The pointer is not owned: a statement must be unregistered before it is destroyed, or
// releaseStatements would call release() on a dead object.
void Database::registerStatement(PreparedStatement* statement) { prepared_.push_back(statement); }

void Database::unregisterStatement(PreparedStatement* statement)
{
    prepared_.erase(std::remove(prepared_.begin(), prepared_.end(), statement), prepared_.end());
}

} // namespace zelta
