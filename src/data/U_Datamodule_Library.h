#pragma once
// The library's data module: the database component Database1 through which
// every query of the library runs ("Data_Base"), the language dispatcher of
// all screens, and the loader of the platform widgets' own translations.
#include "platform/dataset/Database.h"
#include "platform/dataset/Dataset.h"

#include <QObject>
#include <QString>
#include <memory>

namespace zelta::fin {

// The database name every query of the library names (a plain constant: the
// start-up runs while the library loads, before dynamic initialisers).
inline constexpr QLatin1StringView DATA_BASE("Data_Base");

class TDataModule_Library : public QObject {
    Q_OBJECT
public:
    explicit TDataModule_Library(QObject* owner);
    ~TDataModule_Library() override;

    Database* Database1;

    // The default parameter list of Database1, used only when it connects by
    // itself: the deployment's server, user and password come from its
    // configuration (location in ZELTA_DB), never from the code.
    static QStringList defaultParams();

    // Reads the session parameters the host left in ZELTA.ZELTA_SESSION over
    // the attached connection, deletes those rows, and returns them as lines
    // "NAME=VALUE", each ended by CR LF.
    QString readSessionParameters();

    void DataModuleCreate();
    void Database1AfterConnect(Database& db);

    // Whether the translation file was found and loaded at creation.
    bool localizerActive() const { return localizerActive_; }

private:
    bool localizerActive_ = false;
};

// The data module of the library (null before start-up and after LibExit).
extern TDataModule_Library* DataModule_Library;

// A query on "Data_Base" for one statement; the caller releases it.
std::unique_ptr<Dataset> newQuery(const QStringList& sql = {});
// The dialect of the library's database.
const SqlDialect& dialect();

} // namespace zelta::fin
