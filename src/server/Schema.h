#pragma once
// The database of the installation described once, as data: tables of typed
// columns, keys, references, indexes and sequences. The DDL of each backend is
// generated from it.
#include <QString>
#include <QStringList>
#include <vector>

namespace zelta::server {

enum class ColumnKind {
    Key,      // whole number used as a key or code
    Integer,  // whole number
    Flag,     // 1 on, 0 off
    Number,   // decimal number
    Money,    // decimal number with two places
    Text,     // text of at most size characters
    LongText, // large text
    Date,     // calendar date
    DateTime, // date and time
    Blob,     // binary large object
};

struct Column {
    QString name;
    ColumnKind kind;
    int size = 0;
    bool notNull = false;
    QString defaultValue; // SQL literal, empty for none
};

struct ForeignKey {
    QString column;
    QString table; // same schema
    QString refColumn;
};

struct Table {
    QString schema;
    QString name;
    std::vector<Column> columns;
    QStringList primaryKey;
    std::vector<ForeignKey> foreignKeys;
    std::vector<QStringList> uniques;
    std::vector<QStringList> indexes;
    // Rows that belong to the session that wrote them: they are stored in
    // NAME_SESSOES with the session in the column SESSAO, and NAME is a view
    // of the current session's own rows, through which they are read,
    // written and deleted.
    bool rowsPerSession = false;
    // A table that came after the first installations: one without it is
    // brought up to date (created when missing), not refused as incomplete.
    bool addedByUpgrade = false;

    QString qualifiedName() const { return schema + QLatin1Char('.') + name; }
    QString storageName() const { return rowsPerSession ? name + QStringLiteral("_SESSOES") : name; }
};

struct Sequence {
    QString schema;
    QString name;
    QString qualifiedName() const { return schema + QLatin1Char('.') + name; }
};

// The name of an index of a table: IX_, the table and its columns, cut to
// the 63 characters PostgreSQL keeps of a name (so that both databases
// name it alike and an upgrade finds it by that name).
QString indexName(const Table& t, const QStringList& columns);

// The columns of a table, comma-separated, each with the prefix (e.g. "NEW.").
QString columnList(const Table& t, const QString& prefix = {});

const std::vector<Table>& schemaTables();
const std::vector<Sequence>& schemaSequences();
const QStringList& schemaNames(); // zelta, zelta_fin, zelta_fis

// DDL for SQLite: tables (with keys and references), indexes, the sequence
// table of each schema and its rows.
QStringList sqliteDdl();
// The DDL of one table for SQLite: the table, its indexes and views.
QStringList sqliteTableDdl(const Table& t);

} // namespace zelta::server
