/*
 * Checks that an installation is whole and packs a folder installation into one file that can be
 * unpacked again. The connection's driver decides which check runs, and both checks gather their
 * findings as text instead of stopping at the first. A copy passes through three stages: the
 * schema files are taken into memory inside one read transaction, written as rows of a private
 * SQLite file, then flushed and linked to the requested name. Reading a copy goes the other way
 * and hands back the same pairs of name and content, matched by the file name derived from each
 * schema.
 */
#include "server/Maintenance.h"

#include "server/InstallationText.h"

#include "platform/Errors.h"
#include "platform/dataset/Database.h"
#include "server/ClosingConnection.h"
#include "server/Installation.h"
#include "server/Schema.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zelta::server {

namespace {

// The table of a copy: one row per schema file.
const QString copyTable = QStringLiteral("COPIA_INSTALACAO_ZELTA");

QString fileOfSchema(const QString& schema) { return schema + QStringLiteral(".db"); }

bool onServer(const QSqlDatabase& db) { return db.driverName() == QLatin1String("QPSQL"); }

sqlite3* sqliteHandle(QSqlDatabase& db)
{
    // Qt hands out the driver's own pointer inside a QVariant, so its type name is compared before
    // the cast: another driver's handle read as sqlite3* would be undefined behaviour. The handle
    // still belongs to the connection and must not be closed here.
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        throw Error(InstallationText::tr("A conexão não é de um banco SQLite."));
    return *static_cast<sqlite3* const*>(handle.constData());
}

// The rows of a query, each as its columns joined by " | ".
QStringList rowsOf(QSqlDatabase& db, const QString& sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql))
        throwDatabaseError(q.lastError(), sql);
    QStringList rows;
    while (q.next()) {
        QStringList columns;
        for (int i = 0; i < q.record().count(); ++i)
            columns << q.value(i).toString();
        rows << columns.join(QStringLiteral(" | "));
    }
    return rows;
}

QStringList verifySqlite(QSqlDatabase& db)
{
    QStringList problems;
    for (const QString& schema : schemaNames()) {
        const QString file = fileOfSchema(schema);
        try {
            const QStringList integrity = rowsOf(db, QStringLiteral("PRAGMA %1.integrity_check").arg(schema));
            // SQLite answers a sound schema with the single row "ok"; with any other answer each
            // row describes one defect and becomes a problem of its own.
            if (integrity != QStringList{QStringLiteral("ok")})
                for (const QString& row : integrity)
                    problems << QStringLiteral("%1: %2").arg(file, row);
            QSqlQuery q(db);
            const QString sql = QStringLiteral("PRAGMA %1.foreign_key_check").arg(schema);
            if (!q.exec(sql))
                throwDatabaseError(q.lastError(), sql);
            // Each row is one broken reference: column 0 is the table, 1 its rowid, 2 the table
            // referred to. The rowid is NULL for a WITHOUT ROWID table, which leaves that part of
            // the text empty.
            while (q.next())
                problems << InstallationText::tr("%1: a linha %2 da tabela %3 aponta para uma linha de %4 que não existe.")
                                .arg(file, q.value(1).toString(), q.value(0).toString(), q.value(2).toString());
        } catch (const std::exception& e) {
            // A schema too damaged to be queried becomes a finding too, and the loop goes on to
            // the next file.
            problems << QStringLiteral("%1: %2").arg(file, errorText(e));
        }
    }
    return problems;
}

// Needs a connection with no transaction open: PostgreSQL aborts a transaction at its first failed
// statement, so one damaged table would make the checks after it fail as well.
QStringList verifyServer(QSqlDatabase& db)
{
    QStringList problems;
    for (const Table& t : schemaTables()) {
        const QString table = t.schema + QLatin1Char('.') + t.storageName();
        try {
            // Every column of every row read: a damaged page or value fails.
            scalarSql(db, QStringLiteral("SELECT COUNT(*) FROM %1 t WHERE CAST(t AS TEXT) IS NULL").arg(table));
        } catch (const std::exception& e) {
            problems << QStringLiteral("%1: %2").arg(table, errorText(e));
        }
    }
    // PostgreSQL folds unquoted names to lower case and its catalogue keeps them so; the schema
    // names are lowered and quoted here to fit the IN lists below.
    QStringList schemas;
    for (const QString& schema : schemaNames())
        schemas << QLatin1Char('\'') + schema.toLower() + QLatin1Char('\'');
    const QString ours = schemas.join(QLatin1Char(','));
    try {
        // convalidated is false for a key added as NOT VALID: the server enforces it for new rows
        // but has not confirmed the rows that were already there.
        for (const QString& row :
             rowsOf(db, QStringLiteral("SELECT n.nspname || '.' || c.relname || ': ' || k.conname FROM pg_catalog.pg_constraint k "
                                       "JOIN pg_catalog.pg_class c ON c.oid = k.conrelid JOIN pg_catalog.pg_namespace n ON "
                                       "n.oid = c.relnamespace WHERE k.contype = 'f' AND NOT k.convalidated AND n.nspname IN (%1)")
                            .arg(ours)))
            problems << InstallationText::tr("%1 (chave estrangeira não validada pelo servidor)").arg(row);
        // bt_index_check exists only where the amcheck extension is installed in this database;
        // without it the index check is skipped and is not reported as a problem.
        if (scalarSql(db, QStringLiteral("SELECT COUNT(*) FROM pg_catalog.pg_extension WHERE extname = 'amcheck'")).toInt() > 0)
            for (const QString& index :
                 rowsOf(db, QStringLiteral("SELECT n.nspname || '.' || c.relname FROM pg_catalog.pg_index i JOIN "
                                           "pg_catalog.pg_class c ON c.oid = i.indexrelid JOIN pg_catalog.pg_namespace n ON "
                                           "n.oid = c.relnamespace JOIN pg_catalog.pg_am a ON a.oid = c.relam "
                                           "WHERE a.amname = 'btree' AND n.nspname IN (%1)")
                                .arg(ours)))
                try {
                    // The function returns nothing useful and raises an error on a damaged index,
                    // so the catch is where a finding comes from. A try for each index lets the
                    // rest still be checked.
                    scalarSql(db, QStringLiteral("SELECT bt_index_check(CAST(? AS regclass))"), {index});
                } catch (const std::exception& e) {
                    problems << QStringLiteral("%1: %2").arg(index, errorText(e));
                }
    } catch (const std::exception& e) {
        // Reached when a catalogue query itself fails, so that an incomplete check is not mistaken
        // for an empty list of problems.
        problems << errorText(e);
    }
    return problems;
}

QString newConnectionName()
{
    // Connection names are shared by the whole process, and adding one under a name in use
    // replaces the earlier connection. The atomic counter gives zelta_copia_0, zelta_copia_1 and
    // so on, from any thread.
    static QAtomicInt counter;
    return QStringLiteral("zelta_copia_%1").arg(counter.fetchAndAddRelaxed(1));
}

// Flushes a file or a folder to the disk; the error, or 0.
int syncPath(const QString& path)
{
    // Read-only access is enough for fsync on Linux, and a folder cannot be opened for writing at
    // all.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    // EINVAL means that this kind of file does not support fsync, which counts as success. The
    // error is kept before close, which may change errno.
    const int error = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
    ::close(fd);
    return error;
}

} // namespace

QStringList verifyInstallation(QSqlDatabase& db) { return onServer(db) ? verifyServer(db) : verifySqlite(db); }

void copyInstallation(QSqlDatabase& db, const QString& arquivo)
{
    if (onServer(db))
        throw Error(InstallationText::tr("A cópia de uma instalação num servidor PostgreSQL é feita com as ferramentas do servidor "
                                   "(pg_dump): veja o README."));
    const QString target = QFileInfo(arquivo).absoluteFilePath();
    // Throws on every call, so the code after a fail(...) can rely on the checked condition
    // holding.
    const auto fail = [&](const QString& reason) {
        throw Error(InstallationText::tr("Não foi possível fazer a cópia em %1: %2").arg(QDir::toNativeSeparators(target), reason));
    };
    // lstat does not follow links, so even a symbolic link that leads nowhere counts as an
    // existing file. This early look only spares the work; the link call further down decides.
    struct stat st {};
    if (::lstat(QFile::encodeName(target).constData(), &st) == 0)
        fail(InstallationText::tr("o arquivo já existe."));

    // The three schema files as they are at one moment: one read
    // transaction holds them while each is taken whole.
    QList<QPair<QString, QByteArray>> files;
    // Stands outside the try on purpose: SQLite refuses a BEGIN inside an open transaction, and
    // the ROLLBACK below would then end the caller's own.
    execSql(db, QStringLiteral("BEGIN"));
    try {
        // A plain BEGIN takes no lock until something is read. Reading each schema's sqlite_master
        // first starts the read on all of them before the first is serialized; otherwise a later
        // file could include commits that an earlier one lacks.
        for (const QString& schema : schemaNames())
            scalarSql(db, QStringLiteral("SELECT COUNT(*) FROM %1.sqlite_master").arg(schema));
        sqlite3* handle = sqliteHandle(db);
        for (const QString& schema : schemaNames()) {
            sqlite3_int64 size = 0;
            // With flags 0 SQLite returns a buffer of its own holding the whole schema file, or
            // null on failure. All the files are in memory together until written, so the copy
            // needs about the sum of their sizes.
            unsigned char* bytes = sqlite3_serialize(handle, schema.toUtf8().constData(), &size, 0);
            if (!bytes)
                fail(InstallationText::tr("%1 não pôde ser lido (%2).").arg(fileOfSchema(schema), QString::fromUtf8(sqlite3_errmsg(handle))));
            // QByteArray makes its own copy of the bytes, so SQLite's buffer can be freed straight
            // after.
            files.append({fileOfSchema(schema), QByteArray(reinterpret_cast<const char*>(bytes), qsizetype(size))});
            sqlite3_free(bytes);
        }
        execSql(db, QStringLiteral("COMMIT"));
    } catch (...) {
        // The result is ignored so that the error which led here is the one the caller sees.
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        throw;
    }

    // Written beside the target under a name of its own, its owner's only,
    // and given the target's name only when whole (never over a file).
    const QString written = QFileInfo(target).dir().filePath(
        QStringLiteral(".%1.%2").arg(QFileInfo(target).fileName()).arg(QRandomGenerator::system()->generate64(), 0, 16));
    // The empty file is made here and not by SQLite, so that mode 0600 holds from the start;
    // SQLite takes an empty file as a new database. O_EXCL refuses a name already present.
    const int fd = ::open(QFile::encodeName(written).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        fail(QString::fromLocal8Bit(std::strerror(errno)) + QLatin1Char('.'));
    ::fchmod(fd, 0600);
    ::close(fd);
    // Tells the catch block whether the target is ours to delete: until the link succeeds, a file
    // of that name belongs to someone else.
    bool placed = false;
    try {
        {
            QSqlDatabase copy = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), newConnectionName());
            copy.setDatabaseName(written);
            ClosingConnection connection(copy);
            if (!copy.open())
                fail(copy.lastError().text());
            // No rollback journal is needed, since a failure discards the whole file.
            execSql(copy, QStringLiteral("PRAGMA journal_mode = OFF"));
            execSql(copy, QStringLiteral("CREATE TABLE %1 (NOME TEXT PRIMARY KEY, CONTEUDO BLOB NOT NULL)").arg(copyTable));
            for (const auto& [name, content] : files)
                execSql(copy, QStringLiteral("INSERT INTO %1 (NOME, CONTEUDO) VALUES (?, ?)").arg(copyTable), {name, content});
            // Closed before the flush, so that SQLite has finished with the file when it is synced
            // and given its final name.
            connection.close();
        }
        // The content must reach the disk before the name does; otherwise a power cut could leave
        // the target naming an incomplete copy.
        if (const int error = syncPath(written))
            fail(QString::fromLocal8Bit(std::strerror(error)) + QLatin1Char('.'));
        // link fails with EEXIST when the target appeared meanwhile, where rename would silently
        // replace it. Both names are in one folder because a hard link cannot cross file systems.
        if (::link(QFile::encodeName(written).constData(), QFile::encodeName(target).constData()) != 0)
            fail(errno == EEXIST ? InstallationText::tr("o arquivo já existe.") : QString::fromLocal8Bit(std::strerror(errno)) + QLatin1Char('.'));
        placed = true;
        ::unlink(QFile::encodeName(written).constData());
        // The new name lives in the folder, which needs a flush of its own. If that fails the
        // target is removed again, so an error does not leave a copy that looks finished.
        if (const int error = syncPath(QFileInfo(target).absolutePath()))
            fail(QString::fromLocal8Bit(std::strerror(error)) + QLatin1Char('.'));
    } catch (...) {
        ::unlink(QFile::encodeName(written).constData());
        if (placed)
            ::unlink(QFile::encodeName(target).constData());
        throw;
    }
}

QList<QPair<QString, QByteArray>> readInstallationCopy(const QString& arquivo)
{
    const auto notACopy = [&](const QString& reason) {
        throw Error(InstallationText::tr("%1 não é uma cópia de instalação do ZELTA Financeiro (zelta-host copia): %2")
                        .arg(QDir::toNativeSeparators(arquivo), reason));
    };
    if (!QFileInfo(arquivo).isFile())
        notACopy(InstallationText::tr("o arquivo não existe ou não é um arquivo comum."));
    QList<QPair<QString, QByteArray>> files;
    {
        QSqlDatabase copy = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), newConnectionName());
        copy.setDatabaseName(arquivo);
        // Keeps SQLite from changing the copy or creating a file at that path.
        copy.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        ClosingConnection connection(copy);
        if (!copy.open())
            notACopy(copy.lastError().text());
        QSqlQuery q(copy);
        // SQLite reads the file lazily, so one that is not a database usually passes open() and is
        // refused here, as is a database without the table.
        if (!q.exec(QStringLiteral("SELECT NOME, CONTEUDO FROM %1").arg(copyTable)))
            notACopy(q.lastError().text());
        QHash<QString, QByteArray> found;
        while (q.next())
            found.insert(q.value(0).toString(), q.value(1).toByteArray());
        // Releases the statement before the connection closes; Qt expects no query to be alive on
        // a connection being removed.
        q = QSqlQuery();
        connection.close();
        // The result follows the order of schemaNames(), whatever the order of the rows. Extra
        // rows are ignored, and the content is returned as stored.
        for (const QString& schema : schemaNames()) {
            const QString name = fileOfSchema(schema);
            if (!found.contains(name))
                notACopy(InstallationText::tr("falta %1.").arg(name));
            files.append({name, found.value(name)});
        }
    }
    return files;
}

} // namespace zelta::server
