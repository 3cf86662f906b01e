#pragma once
#include <QSqlDatabase>
#include <QString>

namespace zelta::server {

// Registers the server routines of the installation as SQL functions of a
// SQLite connection, with the session state they keep (user, company,
// enabled role, pending accounting inconsistencies):
//   zelta_set_nls_parameters()
//   zelta_pkg_zelta_set_empresa(n), zelta_pkg_zelta_get_empresa()
//   zelta_pkg_zelta_get_no_insert(), ..._get_no_update(), ..._get_no_delete()
//   zelta_pkg_erro_mensagem_erro(text)
//   zelta_fis_pkg_inconsistencia_contabil_grava_inconsistencia()
//   zelta_fis_pkg_inconsistencia_contabil_zera_inconsistencia()
//   zelta_fis_pkg_inconsistencia_contabil_registra(empresa, data, chave, especie, documento, descricao)
//   nextval(sequence), zelta_sysdate(), zelta_set_role(role, password), zelta_sessao(item)
void registerSqliteRoutines(QSqlDatabase& db, const QString& sessionUser);

// Message shown to the user for a raw database error text.
QString translateDatabaseError(const QString& error);

} // namespace zelta::server
