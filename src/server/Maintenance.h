#pragma once
// Looking after an installation: checking that what it holds on the disk is
// whole, and a copy of a folder installation taken while desks work, from
// which init restores it.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace zelta::server {

// Every problem found, one text each; empty when none. On SQLite: the
// integrity check of each schema file (every page, every index) and its
// foreign keys. On a server: every row of every table of the installation
// read whole, the B-tree indexes checked when the server has amcheck, and
// any foreign key the server has not validated.
QStringList verifyInstallation(QSqlDatabase& db);

// Writes a copy of a folder installation to arquivo, which must not exist:
// one file (its owner's only) that holds the three schema files as they
// were at one moment, taken while other desks go on working. The
// configuration (its passwords) is not in it. Throws Error on a server.
void copyInstallation(QSqlDatabase& db, const QString& arquivo);

// The schema files a copy holds (name, content); throws Error when the file
// is not a copy or lacks one of them.
QList<QPair<QString, QByteArray>> readInstallationCopy(const QString& arquivo);

} // namespace zelta::server
