/*
 * Supplies the SQL behind the lists of a write-off type: three restriction lists described by a
 * ListaRestricao, and the default accounts, which are edited as rows and saved through an
 * UpdateSql. In a ListaRestricao the parts depend on each other: the value in column resultField
 * of busca is the item that insercao takes under the name in parametroItem, and chave names the
 * list column that identifies the row for exclusao. Renaming a column or parameter in one part
 * therefore means changing the others. The functions only build texts and run nothing;
 * :codigo_tipo_baixa ties each list to one write-off type.
 */
#include "writeoff/U_Tipo_Baixa_Listas.h"

#include "data/U_Datamodule_Library.h"
#include "platform/dataset/Dataset.h"

#include <QCoreApplication>

namespace zelta::fin {

// The users list stores the user's name, not the numeric id, so the name is the item throughout.
// itemNumerico is not set here, unlike in the other two lists.
ListaRestricao ListaUsuarios()
{
    ListaRestricao l;
    // The star brings ID_TIPO_BAIXA_USUARIO along, which the delete needs; a narrower column list
    // would have to keep it.
    l.lista = {QStringLiteral("select * from zelta_fin.tipo_baixa_usuario"),
               QStringLiteral(" where codigo_tipo_baixa = :codigo_tipo_baixa")};
    // The database users that hold the application's role and are not in the
    // list yet.
    l.busca = {QStringLiteral("SELECT u.NAME \"Usuário\", u.USER_ID \"Código\""),
               QStringLiteral("  FROM ") + dialect().roleUsers(QStringLiteral("ZELTA_USER")) + QStringLiteral(" u"),
               QStringLiteral(" WHERE u.NAME NOT IN (SELECT tbu.usuario"),
               QStringLiteral("                        FROM zelta_fin.tipo_baixa_usuario tbu"),
               QStringLiteral("                       WHERE tbu.codigo_tipo_baixa = :codigo_tipo_baixa)"),
               QStringLiteral("   AND u.NAME LIKE :WordSearch")};
    // Column 1 is the name, which goes into USUARIO. Column 2, the id, is there for the user to
    // see and is not stored.
    l.resultField = 1;
    // The row's key comes from the sequence inside the statement, so only the user and the
    // write-off type are left to bind. The dialect writes the sequence call in the form the
    // database in use expects.
    l.insercao = {QStringLiteral("insert into zelta_fin.tipo_baixa_usuario "),
                  QStringLiteral("(ID_TIPO_BAIXA_USUARIO, USUARIO, CODIGO_TIPO_BAIXA)"), QStringLiteral("values "),
                  QLatin1Char('(') + dialect().nextValue(QStringLiteral("zelta_fin.sq_tipo_baixa_usuario"))
                      + QStringLiteral(", :USUARIO, :CODIGO_TIPO_BAIXA)")};
    l.parametroItem = QStringLiteral("USUARIO");
    // Deletes by the link's own key, so one row goes and the same user stays allowed in other
    // write-off types.
    l.exclusao = {QStringLiteral("DELETE FROM zelta_fin.tipo_baixa_usuario "),
                  QStringLiteral(" WHERE ID_TIPO_BAIXA_USUARIO = :ID_TIPO_BAIXA_USUARIO")};
    l.chave = QStringLiteral("ID_TIPO_BAIXA_USUARIO");
    l.pergunta = QCoreApplication::translate("zelta::fin::ListaRestricao", "Deseja excluir registro?");
    return l;
}

// The link table holds only the account's key; number, name, branch and bank are joined in for
// display. These are inner joins, so a link is listed only while its account, branch and bank all
// exist.
ListaRestricao ListaContasCorrentes()
{
    ListaRestricao l;
    l.lista = {QStringLiteral("select t.*,"),
               QStringLiteral("       cc.numero_conta, cc.nome nome_conta,"),
               QStringLiteral("       ag.codigo_agencia||' - '||ag.nome agencia,"),
               QStringLiteral("       bc.codigo_banco||' - '||bc.nome banco"),
               QStringLiteral("  from zelta_fin.tipo_baixa_conta_corrente t,"),
               QStringLiteral("       zelta_fin.conta_corrente cc,"),
               QStringLiteral("       zelta_fin.agencia ag,"),
               QStringLiteral("       zelta_fin.banco bc"),
               QStringLiteral(" where t.codigo_tipo_baixa = :codigo_tipo_baixa"),
               QStringLiteral("   AND t.sequencial_conta_corrente = cc.sequencial_conta_corrente"),
               QStringLiteral("   AND cc.sequencial_agencia = ag.sequencial_agencia"),
               QStringLiteral("   AND ag.codigo_banco = bc.codigo_banco")};
    // Accounts of the current company not in the list yet; the hidden key
    // travels in the fourth column.
    l.busca = {QStringLiteral("SELECT c.numero_conta \"Conta\", c.nome \"Nome\", a.nome \"Agência\","),
               QStringLiteral("       c.sequencial_conta_corrente \"ROWID\""),
               QStringLiteral("  FROM zelta_fin.conta_corrente c"),
               QStringLiteral("  JOIN zelta_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia"),
               QStringLiteral(" WHERE c.codigo_empresa = ") + dialect().routine(QStringLiteral("zelta.pkg_zelta.get_empresa")),
               QStringLiteral("   AND c.nome LIKE :WordSearch"),
               QStringLiteral("   AND c.sequencial_conta_corrente NOT IN (SELECT tbc.sequencial_conta_corrente"),
               QStringLiteral("                                             FROM zelta_fin.tipo_baixa_conta_corrente tbc"),
               QStringLiteral("                                            WHERE tbc.codigo_tipo_baixa = :codigo_tipo_baixa)")};
    // The number in column 1 is what the user recognises, but the link stores the key, so the
    // result is taken from column 4. Adding or moving a column in busca means changing this number
    // too.
    l.resultField = 4;
    l.insercao = {QStringLiteral("insert into zelta_fin.tipo_baixa_conta_corrente "),
                  QStringLiteral("(ID_TIPO_BAIXA_CONTA_CORRENTE, SEQUENCIAL_CONTA_CORRENTE, CODIGO_TIPO_BAIXA)"),
                  QStringLiteral("values "),
                  QLatin1Char('(') + dialect().nextValue(QStringLiteral("zelta_fin.sq_tipo_baixa_conta_corrente"))
                      + QStringLiteral(", :SEQUENCIAL_CONTA_CORRENTE, :CODIGO_TIPO_BAIXA)")};
    l.parametroItem = QStringLiteral("SEQUENCIAL_CONTA_CORRENTE");
    // The item is the account's numeric key and not a text, unlike the user name in ListaUsuarios.
    l.itemNumerico = true;
    // Removes the link only; the account itself is in another table and is not touched.
    l.exclusao = {QStringLiteral("DELETE FROM zelta_fin.tipo_baixa_conta_corrente "),
                  QStringLiteral(" WHERE ID_TIPO_BAIXA_CONTA_CORRENTE = :ID_TIPO_BAIXA_CONTA_CORRENTE")};
    l.chave = QStringLiteral("ID_TIPO_BAIXA_CONTA_CORRENTE");
    l.pergunta = QCoreApplication::translate("zelta::fin::ListaRestricao", "Deseja excluir registro?");
    return l;
}

// Differs from the other two lists in that its columns are chosen and titled in the statement
// itself. The link's key is selected as well, though it is no use to the reader, because chave has
// to find it in the list's current row.
ListaRestricao ListaEspeciesCobranca()
{
    ListaRestricao l;
    l.lista = {QStringLiteral("select t.id_especie_cobranca \"Código\","),
               QStringLiteral("       e.descricao \"Descrição\","),
               QStringLiteral("       t.id_tipo_baixa_especie_cobranca"),
               QStringLiteral("  from zelta_fin.especie_cobranca e,"),
               QStringLiteral("       zelta_fin.tipo_baixa_especie_cobranca t"),
               QStringLiteral(" where e.id_especie_cobranca = t.id_especie_cobranca"),
               QStringLiteral("   and t.codigo_tipo_baixa = :codigo_tipo_baixa"),
               QStringLiteral(" order by e.id_especie_cobranca")};
    // A species is listed once per write-off type it is linked to (once when
    // linked to none), and not at all when this write-off type has it.
    l.busca = {QStringLiteral("SELECT e.id_especie_cobranca \"Código\", e.descricao \"Descrição\""),
               QStringLiteral("  FROM zelta_fin.especie_cobranca e"),
               QStringLiteral("  LEFT JOIN zelta_fin.tipo_baixa_especie_cobranca t"),
               QStringLiteral("         ON COALESCE(e.id_especie_cobranca, 0) = COALESCE(t.id_especie_cobranca, 0)"),
               QStringLiteral("  LEFT JOIN zelta_fin.tipo_baixa tb"),
               QStringLiteral("         ON COALESCE(tb.codigo_tipo_baixa, 0) = COALESCE(t.codigo_tipo_baixa, 0)"),
               QStringLiteral(" WHERE e.descricao LIKE :wordsearch"),
               QStringLiteral("   AND e.id_especie_cobranca NOT IN (SELECT x.id_especie_cobranca"),
               QStringLiteral("                                       FROM zelta_fin.tipo_baixa_especie_cobranca x"),
               QStringLiteral("                                      WHERE x.codigo_tipo_baixa = :codigo_tipo_baixa)"),
               QStringLiteral(" ORDER BY e.id_especie_cobranca")};
    // Lines that repeat a species carry the same id in column 1, so whichever of them is picked
    // leads to the same insert.
    l.resultField = 1;
    // The order of columns differs from the other two inserts: the write-off type comes before the
    // item. The values follow the same order, so the two lists must be changed together.
    l.insercao = {QStringLiteral("INSERT INTO zelta_fin.tipo_baixa_especie_cobranca( ID_TIPO_BAIXA_ESPECIE_COBRANCA, "
                                 "CODIGO_TIPO_BAIXA, ID_ESPECIE_COBRANCA)"),
                  QStringLiteral(" VALUES (") + dialect().nextValue(QStringLiteral("zelta_fin.sq_tipo_baixa_especie_cobranca"))
                      + QStringLiteral(", :CODIGO_TIPO_BAIXA, :ID_ESPECIE_COBRANCA)")};
    l.parametroItem = QStringLiteral("ID_ESPECIE_COBRANCA");
    l.itemNumerico = true;
    l.exclusao = {QStringLiteral("DELETE FROM zelta_fin.tipo_baixa_especie_cobranca "),
                  QStringLiteral(" WHERE id_tipo_baixa_especie_cobranca = :id_tipo_baixa_especie_cobranca")};
    // Must name the link's key and not id_especie_cobranca: the species id alone would not say
    // which write-off type's link to delete.
    l.chave = QStringLiteral("ID_TIPO_BAIXA_ESPECIE_COBRANCA");
    l.pergunta = QCoreApplication::translate("zelta::fin::ListaRestricao", "Deseja excluir o registro?");
    return l;
}

// Loads the default accounts with the texts that the editor shows. Company is a LEFT JOIN because
// a default may have none: its row still appears, with an empty company name. History, account,
// branch and bank are inner joins, so a default needs all four to be listed. The aliases
// razao_social_empresa, descricao_historico_bancario, nome_conta, agencia and banco are the column
// names the editor binds to and fills, so they must change together.
QStringList sqlContaDefault()
{
    return {
        QStringLiteral("select t.*,"),
        QStringLiteral("       e.razao_social razao_social_empresa,"),
        QStringLiteral("       h.descricao descricao_historico_bancario,"),
        QStringLiteral("       cc.numero_conta, cc.nome nome_conta,"),
        QStringLiteral("       ag.codigo_agencia||' - '||ag.nome agencia,"),
        QStringLiteral("       bc.codigo_banco||' - '||bc.nome banco"),
        QStringLiteral("  from zelta_fin.tipo_baixa_conta_default t"),
        QStringLiteral("  LEFT JOIN zelta_fis.empresa e ON e.codigo_empresa = t.codigo_empresa"),
        QStringLiteral("  JOIN zelta_fin.historico_bancario h ON h.codigo_historico_bancario = t.codigo_historico_bancario"),
        QStringLiteral("  JOIN zelta_fin.conta_corrente cc ON t.sequencial_conta_corrente = cc.sequencial_conta_corrente"),
        QStringLiteral("  JOIN zelta_fin.agencia ag ON cc.sequencial_agencia = ag.sequencial_agencia"),
        QStringLiteral("  JOIN zelta_fin.banco bc ON ag.codigo_banco = bc.codigo_banco"),
        QStringLiteral(" where t.codigo_tipo_baixa = :codigo_tipo_baixa"),
    };
}

// Gives the statements that save a row of sqlContaDefault. That query joins several tables, so the
// statements name the one table to write and only its own columns; the joined texts are left out.
void preencheUpdateSQL1(UpdateSql& upd)
{
    // The key is a parameter here, not a sequence call as in the restriction lists, so the row
    // must already carry ID_TIPO_BAIXA_CONTA_DEFAULT and CODIGO_TIPO_BAIXA when it is inserted.
    upd.insertSql = {QStringLiteral("insert into zelta_fin.tipo_baixa_conta_default"),
                     QStringLiteral("  (ID_TIPO_BAIXA_CONTA_DEFAULT, CODIGO_TIPO_BAIXA, CODIGO_EMPRESA, "
                                    "SEQUENCIAL_CONTA_CORRENTE, CODIGO_HISTORICO_BANCARIO, PERMITE_ALTERAR_CONTA, "
                                    "PERMITE_ALTERAR_HISTORICO)"),
                     QStringLiteral("values"),
                     QStringLiteral("  (:ID_TIPO_BAIXA_CONTA_DEFAULT, :CODIGO_TIPO_BAIXA, :CODIGO_EMPRESA, "
                                    ":SEQUENCIAL_CONTA_CORRENTE, :CODIGO_HISTORICO_BANCARIO, :PERMITE_ALTERAR_CONTA, "
                                    ":PERMITE_ALTERAR_HISTORICO)")};
    // CODIGO_TIPO_BAIXA is not among the columns set, so an edit cannot move a default to another
    // write-off type. The OLD_ parameter stands for the key as it was before the edit, which is
    // how the stored row is found.
    upd.modifySql = {QStringLiteral("update zelta_fin.tipo_baixa_conta_default"),
                     QStringLiteral("set CODIGO_EMPRESA = :CODIGO_EMPRESA,"),
                     QStringLiteral("    SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE,"),
                     QStringLiteral("    CODIGO_HISTORICO_BANCARIO = :CODIGO_HISTORICO_BANCARIO,"),
                     QStringLiteral("    PERMITE_ALTERAR_CONTA = :PERMITE_ALTERAR_CONTA,"),
                     QStringLiteral("    PERMITE_ALTERAR_HISTORICO = :PERMITE_ALTERAR_HISTORICO"),
                     QStringLiteral("where ID_TIPO_BAIXA_CONTA_DEFAULT = :OLD_ID_TIPO_BAIXA_CONTA_DEFAULT")};
    // Finds the row by the same old key as the update, so deleting one default leaves the
    // write-off type's other defaults alone.
    upd.deleteSql = {QStringLiteral("delete from zelta_fin.tipo_baixa_conta_default"),
                     QStringLiteral("where ID_TIPO_BAIXA_CONTA_DEFAULT = :OLD_ID_TIPO_BAIXA_CONTA_DEFAULT")};
}

} // namespace zelta::fin
