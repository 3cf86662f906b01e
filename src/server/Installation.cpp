#include "server/Installation.h"

#include "platform/Errors.h"
#include "platform/dataset/Database.h"
#include "server/DemoData.h"
#include "server/Passwords.h"
#include "server/PostgresInstallation.h"
#include "server/Schema.h"
#include "server/SqliteRoutines.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>

namespace zelta::server {

namespace {

const char* const loginUser = "ZELTA";

QString newConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("zelta_%1").arg(counter.fetchAndAddRelaxed(1));
}

QString schemaFile(const QString& dir, const QString& schema) { return QDir(dir).filePath(schema + QStringLiteral(".db")); }

// An in-memory main database with the three schema files attached.
QSqlDatabase openSqliteFiles(const QString& dir)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), newConnectionName());
    db.setDatabaseName(QStringLiteral(":memory:"));
    if (!db.open()) {
        const QString text = db.lastError().text();
        const QString name = db.connectionName();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        throw Error(QStringLiteral("Não foi possível abrir o banco de dados: ") + text);
    }
    try {
        for (const QString& schema : schemaNames())
            execSql(db, QStringLiteral("ATTACH DATABASE ? AS ") + schema, {schemaFile(dir, schema)});
        execSql(db, QStringLiteral("PRAGMA foreign_keys = ON"));
        execSql(db, QStringLiteral("PRAGMA case_sensitive_like = ON"));
        execSql(db, QStringLiteral("PRAGMA busy_timeout = 10000"));
        for (const QString& schema : schemaNames()) {
            execSql(db, QStringLiteral("PRAGMA %1.journal_mode = DELETE").arg(schema));
            execSql(db, QStringLiteral("PRAGMA %1.synchronous = FULL").arg(schema));
        }
        execSql(db, QStringLiteral("CREATE TABLE main.dual (DUMMY VARCHAR(1))"));
        execSql(db, QStringLiteral("INSERT INTO main.dual (DUMMY) VALUES ('X')"));
    } catch (...) {
        closeConnection(db);
        throw;
    }
    return db;
}

void requireDirectoryInstallation(const QString& dir)
{
    for (const QString& schema : schemaNames())
        if (!QFileInfo::exists(schemaFile(dir, schema)))
            throw Error(QStringLiteral("Instalação do banco de dados não encontrada em %1 (falta %2.db).")
                            .arg(QDir::toNativeSeparators(dir), schema));
}

void writeConfiguration(const QString& dir, const InstallationSettings& s)
{
    const QString path = configurationFile(dir);
    {
        QSettings ini(path, QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("banco"));
        ini.setValue(QStringLiteral("usuario"), s.user);
        ini.setValue(QStringLiteral("senha"), s.password);
        ini.setValue(QStringLiteral("senha_papel"), s.rolePassword);
        ini.endGroup();
        ini.sync();
        if (ini.status() != QSettings::NoError)
            throw Error(QStringLiteral("Não foi possível gravar a configuração em ") + path);
    }
    // The file holds secrets: only its owner reads it.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void createSqliteInstallation(const QString& dir, bool demo)
{
    if (!QDir().mkpath(dir))
        throw Error(QStringLiteral("Não foi possível criar a pasta ") + dir);
    for (const QString& schema : schemaNames())
        if (QFileInfo::exists(schemaFile(dir, schema)))
            throw Error(QStringLiteral("Já existe uma instalação em %1.").arg(QDir::toNativeSeparators(dir)));

    InstallationSettings settings;
    settings.location = dir;
    settings.user = QString::fromLatin1(loginUser);
    settings.password = randomPassword(20);
    settings.rolePassword = randomPassword(29);

    QSqlDatabase db;
    try {
        db = openSqliteFiles(dir);
        registerSqliteRoutines(db, settings.user);
        execSql(db, QStringLiteral("BEGIN"));
        execAll(db, sqliteDdl());
        execAll(db, sqliteServerObjects());
        const QByteArray roleSalt = newSalt();
        execSql(db, QStringLiteral("INSERT INTO zelta.PAPEL_BANCO (PAPEL, SENHA_HASH, SAL) VALUES (?, ?, ?)"),
             {QString::fromLatin1(applicationRole), hashPassword(settings.rolePassword, roleSalt),
              QString::fromLatin1(roleSalt.toHex())});
        addDatabaseUser(db, settings.user, settings.password, true);
        execSql(db, QStringLiteral("INSERT INTO zelta.CONFIG_ZELTA (ID_CONFIG, UTILIZA_COOPERADO, NOME_INSTALACAO) "
                                "VALUES (1, 0, 'ZELTA Financeiro')"));
        if (demo)
            insertDemoData(db);
        execSql(db, QStringLiteral("COMMIT"));
        writeConfiguration(dir, settings);
        closeConnection(db);
    } catch (...) {
        if (db.isValid())
            closeConnection(db);
        // Nothing half-written is left behind.
        for (const QString& schema : schemaNames()) {
            QFile::remove(schemaFile(dir, schema));
            QFile::remove(schemaFile(dir, schema) + QStringLiteral("-journal"));
        }
        QFile::remove(configurationFile(dir));
        throw;
    }
}

void checkLogin(QSqlDatabase& db, const QString& user, const QString& password)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT SAL, SENHA_HASH FROM zelta.USUARIO_BANCO WHERE UPPER(NOME) = UPPER(?)"));
    q.addBindValue(user);
    if (!q.exec())
        throwDatabaseError(q.lastError(), q.lastQuery());
    if (!q.next() || !passwordMatches(password, q.value(0).toString(), q.value(1).toString()))
        throw Error(QStringLiteral("Usuário ou senha inválidos para o banco de dados (usuário %1).").arg(user));
}

} // namespace

bool isPostgresLocation(const QString& location)
{
    return location.startsWith(QLatin1String("postgresql://")) || location.startsWith(QLatin1String("postgres://"));
}

QString configurationFile(const QString& location)
{
    if (isPostgresLocation(location))
        return postgresConfigurationFile(location);
    return QDir(location).filePath(QStringLiteral("zelta.conf"));
}

InstallationSettings readSettings(const QString& location)
{
    InstallationSettings s;
    s.location = location;
    {
        // A server installation's user is the one its address names, else the configured one.
        const QString file = configurationFile(location);
        QSettings ini(file, QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("banco"));
        s.user = ini.value(QStringLiteral("usuario")).toString();
        s.password = ini.value(QStringLiteral("senha")).toString();
        s.rolePassword = ini.value(QStringLiteral("senha_papel")).toString();
        if (isPostgresLocation(location) && !parsePostgresLocation(location).user.isEmpty())
            s.user = parsePostgresLocation(location).user;
    }
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (env.contains(QStringLiteral("ZELTA_DB_USER")))
        s.user = env.value(QStringLiteral("ZELTA_DB_USER"));
    if (env.contains(QStringLiteral("ZELTA_DB_PASSWORD")))
        s.password = env.value(QStringLiteral("ZELTA_DB_PASSWORD"));
    if (env.contains(QStringLiteral("ZELTA_ROLE_PASSWORD")))
        s.rolePassword = env.value(QStringLiteral("ZELTA_ROLE_PASSWORD"));
    return s;
}

void createInstallation(const QString& location, bool demo)
{
    if (isPostgresLocation(location))
        return createPostgresInstallation(location, demo);
    createSqliteInstallation(location, demo);
}

QSqlDatabase openInstallation(const InstallationSettings& settings)
{
    if (isPostgresLocation(settings.location))
        return openPostgres(settings);
    requireDirectoryInstallation(settings.location);
    QSqlDatabase db = openSqliteFiles(settings.location);
    try {
        checkLogin(db, settings.user, settings.password);
        registerSqliteRoutines(db, settings.user);
    } catch (...) {
        closeConnection(db);
        throw;
    }
    return db;
}

void enableApplicationRole(QSqlDatabase& db, const QString& rolePassword)
{
    const SqlDialect& dialect = SqlDialect::forConnection(db);
    if (db.driverName() == QLatin1String("QPSQL"))
        return enablePostgresRole(db, QString::fromLatin1(applicationRole), rolePassword);
    QSqlQuery q(db);
    const QString sql = dialect.enableRoleSql();
    q.prepare(sql);
    q.addBindValue(QString::fromLatin1(applicationRole));
    q.addBindValue(rolePassword);
    if (!q.exec())
        throwDatabaseError(q.lastError(), sql);
}

void closeConnection(QSqlDatabase& db)
{
    const QString name = db.connectionName();
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
}

void execAll(QSqlDatabase& db, const QStringList& statements)
{
    for (const QString& sql : statements)
        execSql(db, sql);
}

namespace {

QSqlQuery run(QSqlDatabase& db, const QString& sql, const QVariantList& values)
{
    QSqlQuery q(db);
    const bool ok = values.isEmpty() ? q.exec(sql) : q.prepare(sql) && [&] {
        for (const QVariant& v : values)
            q.addBindValue(v);
        return q.exec();
    }();
    if (!ok)
        throwDatabaseError(q.lastError(), sql);
    return q;
}

} // namespace

void execSql(QSqlDatabase& db, const QString& sql, const QVariantList& values) { run(db, sql, values); }

QVariant scalarSql(QSqlDatabase& db, const QString& sql, const QVariantList& values)
{
    QSqlQuery q = run(db, sql, values);
    return q.next() ? q.value(0) : QVariant();
}

} // namespace zelta::server
