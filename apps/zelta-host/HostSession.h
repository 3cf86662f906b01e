#pragma once
// The host's session: its connection to the installation (role enabled,
// company set), its own database component for its screens, the plug-in, and
// the session rows it writes before binding the plug-in.
#include "Plugin.h"

#include "platform/dataset/Database.h"

#include <QSqlDatabase>
#include <QString>
#include <memory>

namespace zelta::host {

// Database name of the host's own datasets.
inline constexpr QLatin1StringView HOST_BASE("Host_Base");

class HostSession {
public:
    // Opens the installation at location (a directory or a postgresql:// URI)
    // with its configured user; company is the session's company.
    explicit HostSession(const QString& location, int company = 1);
    ~HostSession();

    QString location() const { return location_; }
    QString user() const { return user_; }
    int company() const { return company_; }
    int language() const { return language_; }
    QSqlDatabase& connection() { return connection_; }
    Database& database() { return *database_; }
    Plugin& plugin() { return plugin_; }

    // Loads the plug-in and binds it: writes the session rows (LANGUAGE,
    // DEFAULT COMPANY, SERVER NAME, USER NAME) and calls DBSync in one
    // transaction.
    void loadPlugin(const QString& path = Plugin::defaultPath());
    void bind(int language);
    // LibExit and unload.
    void unloadPlugin();

private:
    QString location_;
    QString user_;
    int company_;
    int language_ = 1;
    QSqlDatabase connection_;
    std::unique_ptr<Database> database_;
    Plugin plugin_;
};

} // namespace zelta::host
