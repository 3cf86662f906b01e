#pragma once
// PostgreSQL: the installation's three schemas on a database server shared by
// many desks. Server routines are SQL/PLpgSQL functions in the schema of
// their package ("zelta.pkg_zelta.get_empresa" is zelta.pkg_zelta_get_empresa()),
// sequences are real sequences, the clock and the role are server functions.
#include "platform/dataset/SqlDialect.h"

namespace zelta {

class PostgresDialect : public SqlDialect {
public:
    QString name() const override { return QStringLiteral("postgresql"); }
    QString nextValueQuery() const override;
    QString inList(const QString& expression, const QString& parameter, const QString& type) const override;
    QString serverClock() const override;
    QString routine(const QString& qualifiedName, const QString& arguments) const override;
    QString roleUsers(const QString& role) const override;
    QString enableRoleSql() const override;
    QString dateValue(const QDate& date) const override;
    QVariant toDatabase(const QVariant& value) const override;
    QString columnName(const QString& serverName) const override;
    QString foldedText(const QString& expression) const override;
    // The driver streams a forward-only result only while no other statement
    // runs on the connection; datasets keep their whole result instead.
    bool streamsRows() const override { return false; }
    QString pageQuery(const QString& query) const override;

    // The server's own message of an error text as the driver reports it
    // ("ERROR:  text\nDETAIL:  ...\nLINE 1: ...\n(23505)"): the text and its
    // detail, without the statement excerpt (it may show bound values), the
    // routine context and the state code.
    static QString serverMessage(const QString& driverText);
};

} // namespace zelta
