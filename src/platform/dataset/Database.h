#pragma once
// A named database component. Every dataset names the database it runs on
// ("Data_Base", matched without regard to case). The component either adopts
// a connection opened by someone else (it never closes it) or connects by
// itself from its parameter list and then runs its after-connect hook.
#include "platform/dataset/SqlDialect.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace zelta {

class Dataset;
class PreparedStatement;

class Database : public QObject {
    Q_OBJECT
public:
    enum class Mode { NotConnected, Adopted, Own };

    explicit Database(const QString& databaseName, QObject* parent = nullptr);
    ~Database() override;

    // The live component of that name (case-insensitive), or null.
    static Database* find(const QString& databaseName);
    // As find, but throws a clear error when there is none.
    static Database& byName(const QString& databaseName);

    QString databaseName() const { return name_; }
    Mode mode() const { return mode_; }
    bool connected() const { return mode_ != Mode::NotConnected; }

    // Parameter list, one "NAME=VALUE" line each. Can only change while the
    // component is not connected.
    QStringList params() const { return params_; }
    void setParams(const QStringList& params);
    // Value of a parameter, name compared without regard to case; empty if absent.
    QString param(const QString& name) const;
    static QString paramOf(const QStringList& params, const QString& name);

    // How the component connects by itself: builds and opens a connection from
    // the parameter list. Errors are thrown.
    std::function<QSqlDatabase(const QStringList& params)> connector;
    // Runs on a connection the component opened by itself.
    std::function<void(Database&)> afterConnect;

    // Attaches a connection opened elsewhere. The component keeps a copy of
    // the handle and never closes it.
    void adopt(const QSqlDatabase& connection);
    // Forgets an adopted connection or closes an own one.
    void disconnect();

    // The connection, connecting by itself first when not connected.
    QSqlDatabase connection();
    const SqlDialect& dialect();

    // Transactions of the connection. The state is the connection's, so two
    // components sharing one connection see the same transaction.
    void startTransaction();
    void commit();
    void rollback();
    bool inTransaction() const;

    // Datasets that ran on this component.
    void registerDataset(Dataset* dataset);
    void unregisterDataset(Dataset* dataset);
    // Closes every open dataset attached to this component.
    void closeDatasets();

    // Statements kept prepared after they ran, for the next run of the same
    // text on this connection (any dataset, any update object): a statement
    // is taken while it runs and kept again when it is done. They go with
    // the connection.
    std::unique_ptr<QSqlQuery> takeStatement(const QString& text, bool forwardOnly);
    void keepStatement(const QString& text, bool forwardOnly, std::unique_ptr<QSqlQuery> query);
    void releaseStatements();

    // Statements prepared for a job (PreparedStatement): finalised when the
    // connection goes.
    void registerStatement(PreparedStatement* statement);
    void unregisterStatement(PreparedStatement* statement);

private:
    static void finishReadsOf(const QSqlDatabase& db);

    QString name_;
    Mode mode_ = Mode::NotConnected;
    QStringList params_;
    QSqlDatabase connection_;
    QString ownConnectionName_;
    QList<QPointer<Dataset>> datasets_;
    struct KeptStatement {
        QString text;
        bool forwardOnly;
        std::unique_ptr<QSqlQuery> query;
    };
    std::vector<KeptStatement> kept_; // the most recent last
    std::vector<PreparedStatement*> prepared_;
};

// Raises a DatabaseError built from a failed query or connection.
[[noreturn]] void throwDatabaseError(const class QSqlError& error, const QString& sql);

} // namespace zelta
