#pragma once
// The installation on a PostgreSQL server, generated from the same schema
// data as every other backend: schemas, tables, sequences, indexes, the
// one-row table dual, the server routines as SQL/PLpgSQL functions, the
// demonstration trigger of the online accounting and the rights of the
// application role.
#include "server/Schema.h"

#include <QStringList>

namespace zelta::server {

// Schemas, tables with their keys, uniques and references, indexes, the
// sequences, the read-only view ZZ_SEQUENCIA of each schema (name and last
// value of its sequences) and dual.
QStringList postgresDdl();
// The DDL of one table: the table, its indexes and views.
QStringList postgresTableDdl(const Table& t);

// The server routines (see SqliteRoutines.h for the list; on PostgreSQL each
// lives in the schema of its package: zelta.pkg_zelta_get_empresa()), the
// role check and the demonstration trigger.
QStringList postgresServerObjects();

// Rights of the application role (the clerks') on the installation's objects.
QStringList postgresGrants(const QString& role);
// Rights of the auditors' role: it reads everything and writes nothing of
// the finance data.
QStringList postgresAuditorGrants(const QString& role);
// The function a session takes its role with (zelta.set_role).
QStringList postgresRoleObjects();

} // namespace zelta::server
