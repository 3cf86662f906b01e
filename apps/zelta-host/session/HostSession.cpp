/*
 * Signs in to an installation and keeps its connection, company and plug-in in step. open()
 * resolves the settings, connects, enables the role, hands the connection to the database
 * component and only then sets the company, because the queries here reach the connection through
 * that component's name, HOST_BASE. bind() writes the session rows and calls the plug-in in one
 * transaction, using the company held in company_. changeCompany() repeats that for another
 * company and puts the former one back when it fails.
 */
#include "HostSession.h"

#include "HostLanguage.h"

#include "platform/Errors.h"
#include "platform/dataset/Dataset.h"
#include "platform/dataset/LockWait.h"
#include "server/Installation.h"

#include <QCoreApplication>
#include <QProcessEnvironment>

namespace zelta::host {

namespace {
// Texts of this file: why a sign-in is refused, in the session's language.
class TextosSessao {
    Q_DECLARE_TR_FUNCTIONS(TextosSessao)
};
} // namespace

namespace {

// A statement on the host's database component, its parameters set by name.
std::unique_ptr<Dataset> hostQuery(const QString& sql, const QList<QPair<QString, QVariant>>& params = {})
{
    auto q = std::make_unique<Dataset>();
    q->setDatabaseName(HOST_BASE);
    q->setSql({sql});
    for (const auto& [name, value] : params)
        q->paramByName(name).setValue(value);
    q->open();
    return q;
}

} // namespace

QString Company::caption() const
{
    return name.isEmpty() ? QString::number(code) : QStringLiteral("%1 - %2").arg(code).arg(name);
}

server::InstallationSettings HostSession::settingsFor(const QString& location, const Login& login)
{
    server::InstallationSettings s = server::readSettings(location);
    const QString user = login.user.trimmed();
    // Case does not make another user: "ana" against a configured "ANA" keeps the configured
    // password.
    const bool anotherUser = !user.isEmpty() && user.compare(s.user, Qt::CaseInsensitive) != 0;
    if (anotherUser) {
        // Another user than the installation's own: its password is never
        // the configured one. A server keeps the product's login roles in
        // lower case.
        s.user = server::isPostgresLocation(location) ? user.toLower() : user;
        s.password = QProcessEnvironment::systemEnvironment().value(QStringLiteral("ZELTA_DB_PASSWORD"));
    }
    // A password given in the login wins over both the environment and the configuration, even
    // when it is empty.
    if (login.password)
        s.password = *login.password;
    // A server may find the password in its password file; a folder cannot.
    if (anotherUser && s.password.isEmpty() && !server::isPostgresLocation(location))
        throw Error(TextosSessao::tr("Falta a senha do usuário %1 (informe-a ou defina ZELTA_DB_PASSWORD).").arg(s.user.toUpper()));
    return s;
}

QString HostSession::installationUser(const QString& location) { return server::readSettings(location).user.toUpper(); }

HostSession::HostSession(const SessionRequest& request) { open(request); }

HostSession::HostSession(const QString& location, int company) { open(SessionRequest{location, Login{}, company}); }

void HostSession::open(const SessionRequest& request)
{
    location_ = request.location;
    const server::InstallationSettings settings = settingsFor(request.location, request.login);
    // Upper case is for messages and the session rows; the connection is opened with the user as
    // settings holds it.
    user_ = settings.user.toUpper();
    // How this desk is named to another that waits for it.
    lockWaitSettings().desk = server::deskName(user_);
    try {
        connection_ = server::openInstallation(settings);
    } catch (const Error& e) {
        if (user_.isEmpty())
            throw; // no configuration: nothing of an installation there
        throw Error(TextosSessao::tr("Não foi possível entrar como %1: %2").arg(user_, e.text()));
    }
    // The destructor does not run when a constructor throws, so this block must release what was
    // opened. The inner try only rewords a refused role; its error still passes through the outer
    // catch, which closes the connection.
    try {
        try {
            server::enableApplicationRole(connection_, settings.rolePassword);
        } catch (const Error& e) {
            throw Error(TextosSessao::tr("O usuário %1 não tem acesso ao ZELTA Financeiro (%2).").arg(user_, e.text()));
        }
        database_ = std::make_unique<Database>(HOST_BASE);
        database_->adopt(connection_);
        const int company = request.company > 0 ? request.company : defaultCompany();
        // Checked before it is set, so an unknown code never reaches the connection.
        companyName_ = checkCompany(company);
        setCompanyOnConnection(company);
        company_ = company;
    } catch (...) {
        if (database_) {
            // Datasets are closed first, then the component goes, then the connection they all
            // use.
            database_->closeDatasets();
            database_.reset();
        }
        server::closeConnection(connection_);
        throw;
    }
}

HostSession::~HostSession()
{
    // The plug-in goes first, while the connection whose address bind() gave it is still open. Its
    // errors are swallowed because an exception leaving a destructor would end the program.
    try {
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

int HostSession::defaultCompany()
{
    // The installation's default company is the server setting EMPRESA_PADRAO,
    // else its first company, else 1.
    auto setting = hostQuery(QStringLiteral("SELECT VALOR FROM zelta.CONFIGURACAO_SERVIDOR WHERE CHAVE = 'EMPRESA_PADRAO'"));
    if (!setting->isEmpty()) {
        // A value such as "abc" or "0" is passed over and the first company is taken. A positive
        // code is returned as it stands; open() then has checkCompany() confirm it.
        bool ok = false;
        const int code = setting->fieldByName(QStringLiteral("VALOR")).asString().trimmed().toInt(&ok);
        if (ok && code > 0)
            return code;
    }
    auto first = hostQuery(QStringLiteral("SELECT MIN(CODIGO_EMPRESA) PRIMEIRA FROM zelta_fis.EMPRESA"));
    // MIN over an empty table still returns one row, holding null, so the test is on the field and
    // not on isEmpty().
    const Field& primeira = first->fieldByName(QStringLiteral("PRIMEIRA"));
    return primeira.isNull() ? 1 : int(primeira.asInteger());
}

QString HostSession::checkCompany(int company)
{
    auto found = hostQuery(QStringLiteral("SELECT RAZAO_SOCIAL FROM zelta_fis.EMPRESA WHERE CODIGO_EMPRESA = :empresa"),
                           {{QStringLiteral("empresa"), company}});
    if (!found->isEmpty())
        return found->fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString();
    // Tells a wrong code from a table without rows; in the second case the code is accepted and
    // the name comes back empty.
    auto any = hostQuery(QStringLiteral("SELECT COUNT(*) EMPRESAS FROM zelta_fis.EMPRESA"));
    if (any->fieldByName(QStringLiteral("EMPRESAS")).asInteger() > 0)
        throw Error(TextosSessao::tr("A empresa %1 não existe nesta instalação.").arg(company));
    return {};
}

void HostSession::setCompanyOnConnection(int company)
{
    Dataset setCompany;
    setCompany.setDatabaseName(HOST_BASE);
    // The dialect words the procedure call for the database in use, so database_ must exist before
    // this is called.
    setCompany.setSql({database_->dialect().callProcedure(QStringLiteral("zelta.pkg_zelta.set_empresa"),
                                                          QStringLiteral(":empresa"))});
    setCompany.paramByName(QStringLiteral("empresa")).setAsInteger(company);
    setCompany.open();
}

QList<Company> HostSession::companies()
{
    QList<Company> list;
    auto q = hostQuery(QStringLiteral("SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM zelta_fis.EMPRESA ORDER BY CODIGO_EMPRESA"));
    for (q->first(); !q->eof(); q->next())
        list.append(Company{int(q->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asInteger()),
                            q->fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString()});
    return list;
}

// The session rows are not written here; bind() has to follow.
void HostSession::loadPlugin(const QString& path) { plugin_.load(path); }

void HostSession::bind(int language)
{
    struct Row {
        const char* name;
        QString value;
    };
    const Row rows[] = {{"LANGUAGE", QString::number(language)},
                        {"DEFAULT COMPANY", QString::number(company_)},
                        {"SERVER NAME", location_},
                        {"USER NAME", user_}};
    database_->startTransaction();
    try {
        Dataset insert;
        insert.setDatabaseName(HOST_BASE);
        insert.setSql({QStringLiteral("INSERT INTO zelta.zelta_session (NAME, C_VALUE, N_VALUE) VALUES (:NAME, :VALOR, :ORDEM)")});
        int order = 0;
        for (const Row& r : rows) {
            // The stored name carries the prefix, as in "*BDE*USER NAME", and ORDEM numbers the
            // rows from 1 to 4 in the order of the array.
            insert.paramByName(QStringLiteral("NAME")).setAsString(QStringLiteral("*BDE*") + QString::fromLatin1(r.name));
            insert.paramByName(QStringLiteral("VALOR")).setAsString(r.value);
            insert.paramByName(QStringLiteral("ORDEM")).setAsInteger(++order);
            insert.execSql();
        }
        // Called before the commit and on the same connection, so the rows just inserted can
        // already be read there, and a failure here rolls them back too.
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
    // Reached only after the commit, so a failed binding leaves the session's language as it was.
    language_ = language;
    setHostLanguage(language);
}

void HostSession::changeCompany(int company)
{
    const QString name = checkCompany(company);
    const int previous = company_;
    setCompanyOnConnection(company);
    // Must change before bind(), which writes company_ into the DEFAULT COMPANY row. If setting
    // the connection fails above, nothing has changed here yet.
    company_ = company;
    try {
        // Without a plug-in loaded there is nothing to bind, and only the connection's company
        // changes.
        if (plugin_.loaded())
            bind(language_);
    } catch (...) {
        company_ = previous;
        // A failure while going back is dropped, so that the caller gets the error that stopped
        // the change.
        try {
            setCompanyOnConnection(previous);
        } catch (...) {
        }
        throw;
    }
    // The name follows last, once nothing more can fail, so it stays with the former company after
    // an error.
    companyName_ = name;
}

void HostSession::unloadPlugin() { plugin_.unload(); }

} // namespace zelta::host
