#pragma once
// A connection that closes itself: closed and forgotten (closeConnection)
// when the guard leaves its scope, by a return or by an exception, unless it
// was handed on (keep) or closed before (close).
#include "server/Installation.h"

#include <QSqlDatabase>

namespace zelta::server {

class ClosingConnection {
public:
    explicit ClosingConnection(QSqlDatabase& db) : db_(&db) {}
    ~ClosingConnection() { close(); }
    ClosingConnection(const ClosingConnection&) = delete;
    ClosingConnection& operator=(const ClosingConnection&) = delete;

    // Closes the connection now.
    void close()
    {
        if (QSqlDatabase* db = db_) {
            db_ = nullptr;
            closeConnection(*db);
        }
    }
    // Leaves the connection open: whoever called hands it on.
    void keep() { db_ = nullptr; }

private:
    QSqlDatabase* db_;
};

} // namespace zelta::server
