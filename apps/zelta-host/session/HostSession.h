#pragma once
// The host's session: who signed in, for which company, its connection to the
// installation (role enabled, company set), its own database component for
// its screens, the plug-in, and the session rows it writes before binding the
// plug-in.
#include "Plugin.h"

#include "platform/dataset/Database.h"
#include "server/Installation.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <memory>
#include <optional>

namespace zelta::host {

// Database name of the host's own datasets.
inline constexpr QLatin1StringView HOST_BASE("Host_Base");

// Who signs in. An empty user is the installation's own user. A password left
// out comes from the environment (ZELTA_DB_PASSWORD) or, for the
// installation's own user, from its configuration; on a PostgreSQL server
// also from the server's password file.
struct Login {
    QString user;
    std::optional<QString> password;
};

// A company of the installation.
struct Company {
    int code = 0;
    QString name;
    // "2 - Cooperativa Agroindustrial Vale Verde"
    QString caption() const;
};

// What a session is asked for: the installation (a directory or a
// postgresql:// URI), who signs in, the company (0: the installation's
// default company) and the language.
struct SessionRequest {
    QString location;
    Login login;
    int company = 0;
    // The language asked for (1 Portuguese, 2 Spanish, 3 English); 0: the
    // one the user chose last, else the host's.
    int language = 0;
};

class HostSession {
public:
    // Signs in: the password is checked as the installation checks it and
    // the user must hold the application role. Throws with a clear text when
    // refused; nothing stays open then.
    explicit HostSession(const SessionRequest& request);
    // The installation's own user, for a company.
    explicit HostSession(const QString& location, int company = 1);
    ~HostSession();

    QString location() const { return location_; }
    QString user() const { return user_; }
    int company() const { return company_; }
    QString companyName() const { return companyName_; }
    int language() const { return language_; }
    QSqlDatabase& connection() { return connection_; }
    Database& database() { return *database_; }
    Plugin& plugin() { return plugin_; }

    // The installation's companies, by code.
    QList<Company> companies();

    // Loads the plug-in and binds it: writes the session rows (LANGUAGE,
    // DEFAULT COMPANY, SERVER NAME, USER NAME) and calls DBSync in one
    // transaction. The language bound becomes the host's.
    void loadPlugin(const QString& path = Plugin::defaultPath());
    void bind(int language);
    // Makes another company the session's: sets it on the connection and
    // binds the plug-in again with new session rows. On failure the session
    // keeps its company.
    void changeCompany(int company);
    // LibExit and unload.
    void unloadPlugin();

    // The settings a login resolves to: user and password as the login gives
    // them, else from the environment or the configuration.
    static server::InstallationSettings settingsFor(const QString& location, const Login& login);
    // The user the installation's configuration names (its own user).
    static QString installationUser(const QString& location);

private:
    void open(const SessionRequest& request);
    void setCompanyOnConnection(int company);
    int defaultCompany();
    // Refuses a code that is not one of the installation's companies (an
    // installation without companies takes any); returns its name.
    QString checkCompany(int company);

    QString location_;
    QString user_;
    int company_ = 0;
    QString companyName_;
    int language_ = 1;
    QSqlDatabase connection_;
    std::unique_ptr<Database> database_;
    Plugin plugin_;
};

} // namespace zelta::host
