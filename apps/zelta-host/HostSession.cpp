/*
 * Opens an installation and ties together the connection, the database component built on it and
 * the plug-in. Construction leaves a usable connection with the company set, or throws with
 * everything released. Binding then writes the session rows and synchronises the plug-in within
 * one transaction, and may be repeated to change the language. Teardown goes in the opposite
 * direction: plug-in, datasets, database component, connection.
 */
#include "HostSession.h"

#include "platform/Errors.h"
#include "platform/dataset/Dataset.h"
#include "server/Installation.h"

#include <QSqlQuery>

namespace zelta::host {

HostSession::HostSession(const QString& location, int company) : location_(location), company_(company)
{
    const server::InstallationSettings settings = server::readSettings(location);
    user_ = settings.user;
    connection_ = server::openInstallation(settings);
    // A constructor that throws gets no destructor call, so what was opened must be released here.
    // The component goes before the connection it adopted.
    try {
        server::enableApplicationRole(connection_, settings.rolePassword);
        database_ = std::make_unique<Database>(HOST_BASE);
        database_->adopt(connection_);
        Dataset setCompany;
        setCompany.setDatabaseName(HOST_BASE);
        setCompany.setSql({database_->dialect().callProcedure(QStringLiteral("zelta.pkg_zelta.set_empresa"),
                                                              QStringLiteral(":empresa"))});
        setCompany.paramByName(QStringLiteral("empresa")).setAsInteger(company_);
        setCompany.open();
    } catch (...) {
        database_.reset();
        server::closeConnection(connection_);
        throw;
    }
}

HostSession::~HostSession()
{
    try {
        // The plug-in was handed the address of connection_, so it is unloaded while the
        // connection is still open. An exception must not leave a destructor, hence the empty
        // handler.
        unloadPlugin();
    } catch (...) {
    }
    if (database_) {
        database_->closeDatasets();
        database_.reset();
    }
    if (connection_.isValid())
        server::closeConnection(connection_);
}

void HostSession::loadPlugin(const QString& path) { plugin_.load(path); }

void HostSession::bind(int language)
{
    language_ = language;
    struct Row {
        const char* name;
        QString value;
    };
    const Row rows[] = {{"LANGUAGE", QString::number(language)},
                        {"DEFAULT COMPANY", QString::number(company_)},
                        {"SERVER NAME", location_},
                        {"USER NAME", user_}};
    // Rows and DBSync share a transaction, so a failed synchronisation leaves no session rows
    // behind.
    database_->startTransaction();
    try {
        Dataset insert;
        insert.setDatabaseName(HOST_BASE);
        insert.setSql({QStringLiteral("INSERT INTO zelta.zelta_session (NAME, C_VALUE, N_VALUE) VALUES (:NAME, :VALOR, :ORDEM)")});
        int order = 0;
        for (const Row& r : rows) {
            // The first row becomes NAME "*BDE*LANGUAGE" with C_VALUE "1" for language 1 and
            // N_VALUE 1; the others are numbered 2 to 4 in array order.
            insert.paramByName(QStringLiteral("NAME")).setAsString(QStringLiteral("*BDE*") + QString::fromLatin1(r.name));
            insert.paramByName(QStringLiteral("VALOR")).setAsString(r.value);
            insert.paramByName(QStringLiteral("ORDEM")).setAsInteger(++order);
            insert.execSql();
        }
        plugin_.dbSync(&connection_);
        database_->commit();
    } catch (...) {
        try {
            database_->rollback();
        } catch (...) {
            // The first failure is the one to report.
        }
        throw;
    }
}

void HostSession::unloadPlugin() { plugin_.unload(); }

} // namespace zelta::host
