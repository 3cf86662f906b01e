#include "TestInstallation.h"

#include "host/Library.h"
#include "platform/Errors.h"
#include "server/Installation.h"

#include <QSqlError>
#include <QSqlQuery>

namespace zelta::test {

TestInstallation::TestInstallation(bool demo)
{
    server::createInstallation(dir_.path(), demo);
}

TestInstallation::~TestInstallation()
{
    if (own_.isValid())
        server::closeConnection(own_);
}

QSqlDatabase TestInstallation::connect(int company)
{
    const server::InstallationSettings s = server::readSettings(location());
    QSqlDatabase db = server::openInstallation(s);
    server::enableApplicationRole(db, s.rolePassword);
    QSqlQuery q(db);
    q.prepare(SqlDialect::forConnection(db).callProcedure(QStringLiteral("zelta.pkg_zelta.set_empresa"),
                                                          QStringLiteral("?")));
    q.addBindValue(company);
    if (!q.exec())
        throwDatabaseError(q.lastError(), q.lastQuery());
    return db;
}

void TestInstallation::exec(const QString& sql, const QVariantList& values)
{
    if (!own_.isValid())
        own_ = connect();
    QSqlQuery q(own_);
    if (!q.prepare(sql))
        throwDatabaseError(q.lastError(), sql);
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec())
        throwDatabaseError(q.lastError(), sql);
}

QVariant TestInstallation::scalar(const QString& sql, const QVariantList& values)
{
    if (!own_.isValid())
        own_ = connect();
    QSqlQuery q(own_);
    if (!q.prepare(sql))
        throwDatabaseError(q.lastError(), sql);
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec())
        throwDatabaseError(q.lastError(), sql);
    return q.next() ? q.value(0) : QVariant();
}

BoundLibrary::BoundLibrary(TestInstallation& installation, int language, int company)
    : installation_(installation), connection_(installation.connect(company))
{
    fin::libraryStartup();
    bind(language, company);
}

BoundLibrary::~BoundLibrary()
{
    if (fin::libraryState() == fin::LibraryState::Bound || fin::libraryState() == fin::LibraryState::Loaded)
        fin::libExit();
    fin::libraryUnload();
    server::closeConnection(connection_);
}

void BoundLibrary::bind(int language, int company)
{
    struct Row {
        const char* name;
        QString value;
    };
    const Row rows[] = {{"LANGUAGE", QString::number(language)}, {"DEFAULT COMPANY", QString::number(company)}};
    int order = 0;
    for (const Row& r : rows) {
        QSqlQuery q(connection_);
        q.prepare(QStringLiteral("INSERT INTO zelta.zelta_session (NAME, C_VALUE, N_VALUE) VALUES (?, ?, ?)"));
        q.addBindValue(QString(QStringLiteral("*BDE*") + QString::fromLatin1(r.name)));
        q.addBindValue(r.value);
        q.addBindValue(++order);
        if (!q.exec())
            throwDatabaseError(q.lastError(), q.lastQuery());
    }
    fin::dbSync(&connection_);
}

} // namespace zelta::test
