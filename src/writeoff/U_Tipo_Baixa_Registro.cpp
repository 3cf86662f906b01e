/*
 * Builds the SQL that lists, inserts, updates and deletes write-off types, and holds the row rules
 * applied when such a row is inserted or posted. The table of kinds near the top feeds both the
 * CASE expression of the list statement and the two label functions, so a kind added there reaches
 * all three. On insert the row gets its key and defaults; on post it is completed and checked in a
 * fixed order. A check that fails goes through one helper that shows the message, may name a
 * field, and leaves by aborting, so nothing after it runs.
 */
#include "writeoff/U_Tipo_Baixa_Registro.h"

#include "data/U_Datamodule_Library.h"
#include "data/U_ZELTA.h"
#include "platform/Errors.h"
#include "platform/RefusedField.h"
#include "platform/dataset/Dataset.h"
#include "platform/ui/Dialogs.h"
#include <QCoreApplication>

namespace zelta::fin {

namespace {

// The code is one letter except for CD, and descricaoTipoNaGravacao relies on that length to tell
// the two apart. Labels hold accented UTF-8 text and must be read with fromUtf8, while the codes
// are plain ASCII.
struct Kind {
    const char* code;
    const char* listLabel;
};

// The eleven kinds in the order of the type choice.
const Kind kinds[] = {
    {"C", "Cheque Pré-Datado"},
    {"B", "Banco"},
    {"N", "Cancelamento"},
    {"D", "A Vista"},
    {"F", "Desconto Folha"},
    {"V", "Conversão"},
    {"P", "Nota Promissória"},
    {"A", "Compensação de Adiantamentos"},
    {"R", "Compensação com Comprovante de Retenção"},
    {"T", "Compensação de Cheque de Terceiro"},
    {"CD", "Compensação Financeira (Encontro de Contas)"},
};

qint64 flag(Dataset& q, const char* name) { return q.fieldByName(QString::fromLatin1(name)).asInteger(); }
QString text(Dataset& q, const char* name) { return q.fieldByName(QString::fromLatin1(name)).asString(); }

// The refusal names the field to fill, when there is one.
[[noreturn]] void refuse(const QString& message, MsgType type, const QString& campo = {})
{
    // The order matters: abortSilently does not come back, so the message and the field name must
    // be delivered before it. Callers rely on this and carry on after a refuse call as if the
    // condition had been ruled out.
    messageDlg(message, type, mbOK);
    if (!campo.isEmpty())
        refuseField(campo);
    abortSilently();
}

} // namespace

// The joins are LEFT joins, so a type without account, history or debit species is still listed,
// with those columns null. Agency and bank are reached through the account, so without an account
// they are null too.
QStringList sqlListaTipoBaixa()
{
    QString labels = QStringLiteral("       CASE t.tipo");
    // Each kind adds a branch such as WHEN 'B' THEN 'Banco'. The labels go into the statement as
    // literals, so one with an apostrophe would have to be doubled first. There is no ELSE, so a
    // code outside the table gives a null label.
    for (const Kind& k : kinds)
        labels += QStringLiteral(" WHEN '%1' THEN '%2'").arg(QString::fromLatin1(k.code), QString::fromUtf8(k.listLabel));
    labels += QStringLiteral(" END descricao_tipo,");
    return {
        QStringLiteral("SELECT t.*,"),
        labels,
        QStringLiteral("       cc.numero_conta, cc.nome nome_conta,"),
        QStringLiteral("       ag.codigo_agencia||' - '||ag.nome agencia,"),
        QStringLiteral("       bc.codigo_banco||' - '||bc.nome banco,"),
        QStringLiteral("       h.descricao descricao_historico_bancario,"),
        QStringLiteral("       esp_comissao.codigo_especie codigo_especie_debito,"),
        QStringLiteral("       esp_comissao.nome nome_especie_debito"),
        QStringLiteral("  FROM zelta_fin.tipo_baixa t"),
        QStringLiteral("  LEFT JOIN zelta_fin.conta_corrente cc ON t.sequencial_conta_corrente = cc.sequencial_conta_corrente"),
        QStringLiteral("  LEFT JOIN zelta_fin.agencia ag ON cc.sequencial_agencia = ag.sequencial_agencia"),
        QStringLiteral("  LEFT JOIN zelta_fin.banco bc ON ag.codigo_banco = bc.codigo_banco"),
        QStringLiteral("  LEFT JOIN zelta_fin.historico_bancario h ON t.codigo_historico_bancario = h.codigo_historico_bancario"),
        QStringLiteral("  LEFT JOIN zelta_fin.especie_comissao esp_comissao"),
        QStringLiteral("         ON t.especie_comissao_debito = esp_comissao.sequencial_especie_comissao"),
        QStringLiteral("ORDER BY T.CODIGO_TIPO_BAIXA"),
    };
}

// One column list drives the insert and the update, so a stored column is added in one place.
// Display columns such as DESCRICAO_TIPO or CODIGO_ESPECIE_DEBITO come from the list statement's
// CASE and joins and must stay out of it.
void preencheUpd_Tipo_Baixa(UpdateSql& upd)
{
    static const char* const columns[] = {
        "CODIGO_TIPO_BAIXA", "DESCRICAO", "TIPO", "IMPRIME_CHEQUE_AVULSO", "UTILIZA_PERMISSAO_USUARIO",
        "UTILIZA_RESTRICAO_CONTA", "SEQUENCIAL_CONTA_CORRENTE", "CODIGO_HISTORICO_BANCARIO", "PERMITE_ALTERAR_CONTA",
        "PERMITE_ALTERAR_HISTORICO", "PAGAR", "RECEBER", "CALCULAR_JURO", "GERAR_CONTA_CORRENTE_COOPERADO",
        "ALTERA_EMPRESA_CHEQUE", "RECEBIMENTO_GRAOS", "EXIBIR_ALERTA_ADIANTAMENTO", "INFORMAR_NUMERO_RECIBO",
        "GERAR_ESTORNO_COMISSAO", "DEPOSITO_CHEQUE", "GERA_CONTA_CORRENTE_ENTIDADE", "ESPECIE_COMISSAO_DEBITO"};
    // An empty "Altera Empresa Cheque" is stored as 0.
    auto value = [](const QString& c) {
        return c == QLatin1String("ALTERA_EMPRESA_CHEQUE") ? QStringLiteral("COALESCE(:ALTERA_EMPRESA_CHEQUE, 0)")
                                                           : QLatin1Char(':') + c;
    };
    QStringList names, values, sets;
    for (const char* c : columns) {
        const QString col = QString::fromLatin1(c);
        names << col;
        values << value(col);
        // Gives pairs such as DESCRICAO = :DESCRICAO. Going through value() again keeps the
        // COALESCE in the update as well as in the insert.
        sets << col + QStringLiteral(" = ") + value(col);
    }
    upd.insertSql = {QStringLiteral("INSERT INTO zelta_fin.tipo_baixa"), QLatin1Char('(') + names.join(QStringLiteral(", ")) + QLatin1Char(')'),
                     QStringLiteral("VALUES"), QLatin1Char('(') + values.join(QStringLiteral(", ")) + QLatin1Char(')')};
    // The key is itself among the columns set, so the row is found by its OLD_ value; with the new
    // value a changed code would match no row or another one.
    upd.modifySql = {QStringLiteral("UPDATE zelta_fin.tipo_baixa SET"), sets.join(QStringLiteral(",\n")),
                     QStringLiteral(" WHERE CODIGO_TIPO_BAIXA = :OLD_CODIGO_TIPO_BAIXA")};
    upd.deleteSql = {QStringLiteral("DELETE FROM zelta_fin.tipo_baixa"),
                     QStringLiteral(" WHERE CODIGO_TIPO_BAIXA = :OLD_CODIGO_TIPO_BAIXA")};
}

// Compares the whole code, case included, so CD gets its own label here. An unknown or empty code
// gives a null string, as the CASE without ELSE does in the list.
QString descricaoTipoNaLista(const QString& tipo)
{
    for (const Kind& k : kinds)
        if (tipo == QLatin1String(k.code))
            return QString::fromUtf8(k.listLabel);
    return {};
}

// CD has to be tested before the first letter is taken, or it would be cut to C and labelled
// "Cheque Pré-Datado". For other codes only the first letter counts: a value "BX" would give
// "Banco" here but nothing in descricaoTipoNaLista.
QString descricaoTipoNaGravacao(const QString& tipo)
{
    if (tipo == QLatin1String("CD"))
        return QStringLiteral("Compensação de Devolução");
    if (tipo.isEmpty())
        return {};
    const QString first = tipo.left(1);
    for (const Kind& k : kinds)
        if (qstrlen(k.code) == 1 && first == QLatin1String(k.code))
            return QString::fromUtf8(k.listLabel);
    return {};
}

// PAGAR and RECEBER both start at 1, which suits the default kind C. If the user then picks A, R
// or CD, tipoBaixaBeforePost refuses the row until the operation that kind does not allow is
// switched off; for T it switches RECEBER off by itself.
void tipoBaixaAfterInsert(Dataset& q)
{
    q.fieldByName(QStringLiteral("CODIGO_TIPO_BAIXA")).setAsFloat(ProximoSequencial(QStringLiteral("zelta_fin.sq_tipo_baixa")));
    q.fieldByName(QStringLiteral("TIPO")).setAsString(QStringLiteral("C"));
    for (const char* c : {"IMPRIME_CHEQUE_AVULSO", "UTILIZA_PERMISSAO_USUARIO", "UTILIZA_RESTRICAO_CONTA"})
        q.fieldByName(QString::fromLatin1(c)).setAsInteger(0);
    for (const char* c : {"PERMITE_ALTERAR_CONTA", "PERMITE_ALTERAR_HISTORICO", "PAGAR", "RECEBER", "CALCULAR_JURO"})
        q.fieldByName(QString::fromLatin1(c)).setAsInteger(1);
    for (const char* c : {"GERAR_CONTA_CORRENTE_COOPERADO", "ALTERA_EMPRESA_CHEQUE", "RECEBIMENTO_GRAOS",
                          "EXIBIR_ALERTA_ADIANTAMENTO", "INFORMAR_NUMERO_RECIBO", "GERAR_ESTORNO_COMISSAO",
                          "DEPOSITO_CHEQUE", "GERA_CONTA_CORRENTE_ENTIDADE"})
        q.fieldByName(QString::fromLatin1(c)).setAsInteger(0);
}

// The first rule that fails decides the message, so reordering the steps changes what the user
// sees. Values set before a refusal, such as the label of step 2, stay in the row being edited.
void tipoBaixaBeforePost(Dataset& q)
{
    const QString tipo = text(q, "TIPO");

    // 1. Description.
    if (text(q, "DESCRICAO").trimmed().isEmpty())
        refuse(QCoreApplication::translate("zelta::fin::TipoBaixaRegistro", "A Descrição não pode estar vazia, por favor preencha o campo!"), MsgType::Warning,
               QStringLiteral("DESCRICAO"));

    // 2. Label of the kind.
    q.fieldByName(QStringLiteral("DESCRICAO_TIPO")).setAsString(descricaoTipoNaGravacao(tipo));

    // 3. The account link is written back as it was read: re-deriving it
    //    from the account number could link another company's account.

    // 4. The full-return write-off type cannot be saved from here.
    auto parametros = newQuery({QStringLiteral("Select * From zelta_fin.parametros"),
                                QStringLiteral(" Where codigo_baixa_dev_integral = :codigo")});
    // One parameter row pointing at this code is enough to refuse the post. No field name is
    // passed with this refusal, because the code itself is the reason and no entry in the row
    // would lift it.
    parametros->paramByName(QStringLiteral("codigo")).setAsFloat(q.fieldByName(QStringLiteral("CODIGO_TIPO_BAIXA")).asFloat());
    parametros->open();
    if (!parametros->isEmpty())
        refuse(QCoreApplication::translate("zelta::fin::TipoBaixaRegistro", "Este Código de Baixa não pode ser alterado porque refere-se ao tipo de baixa de "
                              "devolução integral! "),
               MsgType::Error);

    // 5 and 6. Offsetting kinds serve one operation only.
    if (tipo == QLatin1String("A") && flag(q, "RECEBER") == 1)
        refuse(QCoreApplication::translate("zelta::fin::TipoBaixaRegistro", "ATENÇÃO! O Tipo de Baixa \"Compensação de Adiantamentos\" deve ser \r\n"
                              "configurado somente para Operação de Contas a Pagar. Por favor verifique."),
               MsgType::Warning, QStringLiteral("RECEBER"));
    if (tipo == QLatin1String("R") && flag(q, "PAGAR") == 1)
        refuse(QCoreApplication::translate("zelta::fin::TipoBaixaRegistro", "ATENÇÃO! O Tipo de Baixa \"Compensação com Comprovante de Retenção\" deve ser \r\n"
                              "configurado somente para Operação de Contas a Receber. Por favor verifique."),
               MsgType::Warning, QStringLiteral("PAGAR"));

    // 7. Third-party cheques never serve receivables.
    if (tipo == QLatin1String("T") && flag(q, "RECEBER") == 1)
        q.fieldByName(QStringLiteral("RECEBER")).setAsInteger(0);

    // 8 and 9. A debit species is stored only while the entity debit is on,
    //          and only the kind Banco may debit the entity.
    const qint64 debito = flag(q, "GERA_CONTA_CORRENTE_ENTIDADE");
    // Only ESPECIE_COMISSAO_DEBITO is stored; the code and name are display columns, cleared with
    // it so that the screen does not go on showing a species the row no longer has.
    if (debito == 0) {
        for (const char* c : {"CODIGO_ESPECIE_DEBITO", "ESPECIE_COMISSAO_DEBITO", "NOME_ESPECIE_DEBITO"})
            q.fieldByName(QString::fromLatin1(c)).clear();
    } else if (debito == 1) {
        // The kind is checked before the species, so a type other than B is told about the kind
        // first and is not asked for a species it could not use.
        if (tipo != QLatin1String("B"))
            refuse(QCoreApplication::translate("zelta::fin::TipoBaixaRegistro", "Está marcado para Gerar Débito Conta Corrente(Entidade) mas o tipo de baixa é "
                                  "diferente do permitido Banco "),
                   MsgType::Warning, QStringLiteral("GERA_CONTA_CORRENTE_ENTIDADE"));
        if (q.fieldByName(QStringLiteral("CODIGO_ESPECIE_DEBITO")).isNull())
            refuse(QCoreApplication::translate("zelta::fin::TipoBaixaRegistro", "Informe a Espécie de Débito na aba \"Configurações\" em \"Títulos a Pagar\""),
                   MsgType::Warning, QStringLiteral("CODIGO_ESPECIE_DEBITO"));
    }

    // 10. A financial offset serves payables or receivables, not both.
    if (tipo == QLatin1String("CD") && flag(q, "PAGAR") == 1 && flag(q, "RECEBER") == 1)
        refuse(QCoreApplication::translate("zelta::fin::TipoBaixaRegistro", "Por favor selecione apenas uma Operação \"Pagar ou Receber\" na aba \"Configurações\"."),
               MsgType::Warning, QStringLiteral("RECEBER"));
}

} // namespace zelta::fin
