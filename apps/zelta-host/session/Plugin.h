#pragma once
// The plug-in as the host sees it: loaded with QLibrary, its exports resolved
// by name and called in the order the plug-in's header states.
#include "zelta/plugin.h"

#include <QLibrary>
#include <QString>

class QSqlDatabase;

namespace zelta::host {

class Plugin {
public:
    ~Plugin();
    // The plug-in beside the host: lib/zelta/ or lib/ next to its bin folder.
    static QString defaultPath();

    void load(const QString& path = defaultPath());
    bool loaded() const { return library_.isLoaded(); }
    // Whether the plug-in offers an export of that name.
    bool offers(const char* exportName);

    void dbSync(QSqlDatabase* connection);
    void libExit();
    void exTipoBaixa(bool modal);
    void exRemessaCustodia(void* screenReference);
    void exRetornoCustodia(void* screenReference);
    // Calls LibExit when still bound, then unloads.
    void unload();

private:
    QFunctionPointer resolve(const char* name);
    QLibrary library_;
    bool exited_ = false;
};

} // namespace zelta::host
