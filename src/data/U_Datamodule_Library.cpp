/*
 * Sets up the library's database component and gives the rest of the library its queries. The
 * constructor fills Database1 with default parameters and installs two callbacks: one opens a
 * connection from the parameters, the other prepares the session once connected. It then selects
 * the language and loads the optional widget translations. Queries made by newQuery refer to the
 * database by name, not by pointer, so Database1 must exist under that name before they run.
 */
#include "data/U_Datamodule_Library.h"

#include "platform/Errors.h"
#include "platform/ui/ExceptionGuard.h"
#include "platform/ui/Language.h"
#include "server/Installation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>

namespace zelta::fin {

TDataModule_Library* DataModule_Library = nullptr;

namespace {

// Company number of the parameter "DEFAULT COMPANY", read with the library's
// number format (comma as decimal separator); anything else gives 1.
QVariant defaultCompany(const QString& text)
{
    // "2,5" becomes "2.5" and gives 2.5, "3,0" gives the integer 3, and an empty text or "abc"
    // gives 1. A text with both separators, such as "1.234,5", does not parse and also gives 1.
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok)
        return QVariant(qint64(1));
    if (v == double(qint64(v)))
        return QVariant(qint64(v));
    return QVariant(v);
}

} // namespace

TDataModule_Library::TDataModule_Library(QObject* owner) : QObject(owner)
{
    setObjectName(QStringLiteral("DataModule_Library"));
    Database1 = new Database(DATA_BASE, this);
    Database1->setObjectName(QStringLiteral("Database1"));
    Database1->setParams(defaultParams());
    // Works from the parameters handed to it when it runs, so values changed after construction
    // take effect. The settings at the location are read again, but user and password come from
    // the parameters.
    Database1->connector = [](const QStringList& params) {
        const QString location = Database::paramOf(params, QStringLiteral("SERVER NAME"));
        if (location.isEmpty())
            throw Error(QCoreApplication::translate("zelta::fin::Library", "O servidor do banco de dados não foi configurado (defina ZELTA_DB)."));
        server::InstallationSettings s = server::readSettings(location);
        s.user = Database::paramOf(params, QStringLiteral("USER NAME"));
        s.password = Database::paramOf(params, QStringLiteral("PASSWORD"));
        return server::openInstallation(s);
    };
    Database1->afterConnect = [this](Database& db) { Database1AfterConnect(db); };
    LanguageDispatcher::instance().setLanguage(LanguageDispatcher::Portuguese);
    DataModuleCreate();
}

TDataModule_Library::~TDataModule_Library()
{
    // The global is cleared only if it points to this object, so destroying another instance
    // leaves it valid.
    if (DataModule_Library == this)
        DataModule_Library = nullptr;
}

QStringList TDataModule_Library::defaultParams()
{
    const QString location = QProcessEnvironment::systemEnvironment().value(QStringLiteral("ZELTA_DB"));
    // Without ZELTA_DB no settings are read and the list is still complete; the missing server is
    // reported only when the connector runs.
    const server::InstallationSettings s =
        location.isEmpty() ? server::InstallationSettings{} : server::readSettings(location);
    return {
        QStringLiteral("SERVER NAME=") + location,
        QStringLiteral("NET PROTOCOL=TNS"),
        QStringLiteral("OPEN MODE=READ/WRITE"),
        QStringLiteral("SCHEMA CACHE SIZE=8"),
        QStringLiteral("LANGDRIVER=BLLT1PT0"),
        QStringLiteral("SQLQRYMODE=SERVER"),
        QStringLiteral("SQLPASSTHRU MODE=SHARED AUTOCOMMIT"),
        QStringLiteral("SCHEMA CACHE TIME=-1"),
        QStringLiteral("MAX ROWS=-1"),
        QStringLiteral("BATCH COUNT=200"),
        QStringLiteral("ENABLE SCHEMA CACHE=FALSE"),
        QStringLiteral("SCHEMA CACHE DIR="),
        QStringLiteral("ENABLE BCD=FALSE"),
        QStringLiteral("ENABLE INTEGERS=FALSE"),
        QStringLiteral("LIST SYNONYMS=NONE"),
        QStringLiteral("ROWSET SIZE=20"),
        QStringLiteral("BLOBS TO CACHE=6144"),
        QStringLiteral("BLOB SIZE=8192"),
        QStringLiteral("USER NAME=") + s.user,
        QStringLiteral("PASSWORD=") + s.password,
        QStringLiteral("DEFAULT COMPANY=1"),
    };
}

// A row named "*BDE*USER NAME" with value "ANA" becomes the line "USER NAME=ANA". Lines follow
// n_value, and the rows are deleted only after all have been read, so an error while reading
// leaves them in place.
QString TDataModule_Library::readSessionParameters()
{
    static const QString marker = QStringLiteral("*BDE*");
    auto select = newQuery({QStringLiteral("select * from zelta.zelta_session where name like '*BDE*%' order by n_value")});
    select->open();
    QString text;
    for (select->first(); !select->eof(); select->next()) {
        QString name = select->fieldByName(QStringLiteral("NAME")).asString();
        name.remove(marker, Qt::CaseSensitive);
        text += name + QLatin1Char('=') + select->fieldByName(QStringLiteral("C_VALUE")).asString()
                + QStringLiteral("\r\n");
    }
    select->close();
    auto remove = newQuery({QStringLiteral("delete from zelta.zelta_session where name like '*BDE*%'")});
    remove->execSql();
    return text;
}

// Runs after a connection is made: it enables the application role first, then sets the session's
// number and date conventions, then selects the current company. The company comes from the
// parameters, but the role password is read from the settings at the server location.
void TDataModule_Library::Database1AfterConnect(Database& db)
{
    QSqlDatabase connection = db.connection();
    const QString location = db.param(QStringLiteral("SERVER NAME"));
    server::enableApplicationRole(connection, server::readSettings(location).rolePassword);
    // The procedure is run by opening a query; its result is not read.
    auto nls = newQuery({db.dialect().callProcedure(QStringLiteral("zelta.set_nls_parameters"))});
    nls->open();
    nls->close();
    auto empresa = newQuery(
        {db.dialect().callProcedure(QStringLiteral("zelta.pkg_zelta.set_empresa"), QStringLiteral(":empresa"))});
    empresa->paramByName(QStringLiteral("empresa")).setValue(defaultCompany(db.param(QStringLiteral("DEFAULT COMPANY"))));
    empresa->open();
    empresa->close();
}

void TDataModule_Library::DataModuleCreate()
{
    localizerActive_ = false;
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("traducaodevexpress.ini"));
    // The translation file is optional: without it nothing is reported and localizerActive_ stays
    // false.
    if (!QFileInfo::exists(path))
        return;
    // A file that cannot be read is reported; the platform texts stay as they are.
    try {
        loadBuiltinTranslations(path, 1);
        localizerActive_ = true;
    } catch (const std::exception& e) {
        // Drops whatever was loaded before the failure, so the texts are not left half translated.
        clearBuiltinTranslations();
        handleException(this, e);
    }
}

// With an empty list the query has no statement yet, and the caller sets one before opening it.
std::unique_ptr<Dataset> newQuery(const QStringList& sql)
{
    auto q = std::make_unique<Dataset>();
    q->setDatabaseName(DATA_BASE);
    if (!sql.isEmpty())
        q->setSql(sql);
    return q;
}

// Looked up by name at each call, so it needs the database to be registered but not the
// DataModule_Library pointer.
const SqlDialect& dialect() { return Database::byName(DATA_BASE).dialect(); }

} // namespace zelta::fin
