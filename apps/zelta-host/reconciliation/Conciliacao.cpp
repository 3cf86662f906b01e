/*
 * Builds and runs the queries that compare the cheques sent to the bank in custody batches with
 * the returns that confirm them, and words the results for the screens. One batch statement serves
 * three uses: the list with null totals, the later reading of those totals for the rows read, and
 * the company's summary, which wraps it in a subquery. The reference of server clock and alert
 * days is read first and gives all of them the same date limit. Situations travel as fixed codes
 * from the SQL and are translated only when shown.
 */
#include "Conciliacao.h"

#include "zelta-host/custody/ConsultasCheque.h"

#include "platform/dataset/Database.h"
#include "platform/dataset/Dataset.h"
#include "platform/ui/Format.h"
#include "platform/widgets/DeferredFields.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace zelta::host {

namespace {
// Texts of this file: the reconciliation's words, in the session's language.
class TextosConciliacao {
    // Gives the free functions below a tr() of their own. The class name is the translation
    // context, so renaming it detaches the existing translations.
    Q_DECLARE_TR_FUNCTIONS(TextosConciliacao)
};
} // namespace

namespace {

// Whether the batch CH was sent, and the amount of the cheque CP in cents.
const QString ENVIADO = sqlLoteEnviado(QStringLiteral("CH"));
// Both fragments name their table aliases, so a statement that uses them must call the batch CH
// and the cheque CP.
const QString CENTAVOS = sqlCentavos(QStringLiteral("CP.VALOR"));

} // namespace

// Midnight at the start of the day diasAlerta days ago. With the clock on the 10th at 15:30 and 3
// days, the limit is the 7th at 00:00: a batch sent on the 7th is not yet late, one sent on the
// 6th at 23:59 is.
QDateTime ReferenciaConciliacao::limite() const
{
    return QDateTime(agora.date().addDays(-diasAlerta), QTime(0, 0));
}

// Counts calendar days, not spans of 24 hours: from the 9th at 23:50 to the 10th at 00:10 is 1
// day. Returns -1 when either time is missing, which textoDias turns into an empty text.
int ReferenciaConciliacao::diasDesde(const QDateTime& envio) const
{
    if (!envio.isValid() || !agora.isValid())
        return -1;
    // A sending recorded by a clock ahead of the server's is of today.
    return int(qMax<qint64>(0, envio.date().daysTo(agora.date())));
}

// Takes the time from the database server, so that workstations with different clocks judge a
// batch alike. The setting is a subquery in the select list: without its row the value is null,
// but the clock still comes back.
ReferenciaConciliacao lerReferencia(const QString& base)
{
    Dataset q;
    q.setDatabaseName(base);
    q.setSql({QStringLiteral("SELECT ") + Database::byName(base).dialect().serverClock() + QStringLiteral(" AGORA,"),
              QStringLiteral("       (SELECT VALOR FROM zelta.CONFIGURACAO_SERVIDOR WHERE CHAVE = :CHAVE) DIAS_ALERTA"),
              QStringLiteral("  FROM dual")});
    q.paramByName(QStringLiteral("CHAVE")).setAsString(QString(CHAVE_DIAS_ALERTA));
    q.open();
    ReferenciaConciliacao r;
    r.agora = q.fieldByName(QStringLiteral("AGORA")).asDateTime();
    // A value that is not a whole number of days (0 or more) counts as absent.
    bool ok = false;
    // " 5 " gives 5, while "2,5", "-1" and an empty text leave the default of the structure in
    // place.
    const int dias = q.fieldByName(QStringLiteral("DIAS_ALERTA")).asString().trimmed().toInt(&ok);
    if (ok && dias >= 0)
        r.diasAlerta = dias;
    return r;
}

// Yields one row per batch of the company, without an ORDER BY, so that it can also stand as a
// subquery. The caller sets CODIGO_EMPRESA, LIMITE when the totals are summed, and whatever
// parameters its filter brings.
QStringList sqlLotesConciliacao(const QString& filtro, Totais totais)
{
    QStringList sql{
        // The batch's account and branch are one row each: MAX gives their
        // value, so that the rows group by the batch's key alone.
        QStringLiteral("SELECT CH.ID_CUSTODIA_CHEQUE,"),
        QStringLiteral("       MAX(CAST(AG.CODIGO_BANCO AS VARCHAR(10)) || ' - Ag. ' || CAST(AG.CODIGO_AGENCIA AS VARCHAR(10))"),
        QStringLiteral("           || ' - C/C ' || CC.NUMERO_CONTA || COALESCE('-' || CC.DIGITO, '')) CONTA,"),
        QStringLiteral("       MAX(CC.NOME) NOME_CONTA,"),
        QStringLiteral("       CH.SEQUENCIAL_CONTA_CORRENTE,"),
        QStringLiteral("       CASE WHEN %1 THEN 1 ELSE 0 END ENVIADO,").arg(ENVIADO),
        QStringLiteral("       CASE WHEN %1 THEN 'Enviado' ELSE 'Aberto' END SITUACAO,").arg(ENVIADO),
        QStringLiteral("       CH.DATA_ENVIO,"),
        QStringLiteral("       CH.USUARIO_ENVIO,"),
    };
    // The totals keep their column names here, as typed nulls, so that the dataset has the fields
    // that are filled in later. This form has no LIMITE parameter.
    if (totais == Totais::Depois) {
        QStringList nulos;
        for (const QString& coluna : TOTAIS_DO_LOTE)
            nulos << QStringLiteral("CAST(NULL AS BIGINT) ") + coluna;
        sql << QStringLiteral("       ") + nulos.join(QStringLiteral(", "));
    } else {
        // COUNT of a column skips nulls, so a batch without cheques counts 0 despite the row its
        // left join yields. A sent batch with 5 cheques and 3 confirmed gives PENDENTES 2, and
        // ATENCAO 1 if it was sent before the limit or has no send date. The sums hold because a
        // cheque has at most one return item; a second one would count it twice.
        sql << QStringLiteral("       COUNT(CI.ID_CUSTODIA_CHEQUE_ITEM) CHEQUES,")
            << QStringLiteral("       CAST(COALESCE(SUM(%1), 0) AS BIGINT) VALOR_CENTAVOS,").arg(CENTAVOS)
            << QStringLiteral("       COUNT(RI.ID_CUSTODIA_RETORNO_ITEM) CONFIRMADOS,")
            // Nothing is pending in a batch not sent: null, not zero.
            << QStringLiteral("       CASE WHEN %1 THEN COUNT(CI.ID_CUSTODIA_CHEQUE_ITEM) - COUNT(RI.ID_CUSTODIA_RETORNO_ITEM)")
                   .arg(ENVIADO)
            << QStringLiteral("            END PENDENTES,")
            << QStringLiteral("       CASE WHEN %1").arg(ENVIADO)
            << QStringLiteral("            THEN CAST(COALESCE(SUM(CASE WHEN RI.ID_CUSTODIA_RETORNO_ITEM IS NULL THEN %1 END), 0) AS BIGINT)")
                   .arg(CENTAVOS)
            << QStringLiteral("            END PENDENTE_CENTAVOS,")
            << QStringLiteral("       CASE WHEN %1").arg(ENVIADO)
            << QStringLiteral("             AND COUNT(CI.ID_CUSTODIA_CHEQUE_ITEM) > COUNT(RI.ID_CUSTODIA_RETORNO_ITEM)")
            << QStringLiteral("             AND (CH.DATA_ENVIO IS NULL OR CH.DATA_ENVIO < :LIMITE) THEN 1 ELSE 0 END ATENCAO");
    }
    sql << QStringLiteral("  FROM ZELTA_FIN.CUSTODIA_CHEQUE CH")
        << QStringLiteral("  JOIN ZELTA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = CH.SEQUENCIAL_CONTA_CORRENTE")
        << QStringLiteral("  JOIN ZELTA_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA");
    // Left out when the totals come later, so that listing the batches touches neither their
    // cheques nor the returns. They are left joins so that empty batches and unconfirmed cheques
    // stay in the result.
    if (totais == Totais::Somados)
        sql << QStringLiteral("  LEFT JOIN ZELTA_FIN.CUSTODIA_CHEQUE_ITEM CI ON CI.ID_CUSTODIA_CHEQUE = CH.ID_CUSTODIA_CHEQUE")
            << QStringLiteral("  LEFT JOIN ZELTA_FIN.CHEQUE_PRE CP ON CP.SEQUENCIAL_CHEQUE_PRE = CI.SEQUENCIAL_CHEQUE_PRE")
            << QStringLiteral("  LEFT JOIN ZELTA_FIN.CUSTODIA_CHEQUE_RETORNO_ITEM RI")
            << QStringLiteral("         ON RI.ID_CUSTODIA_CHEQUE_ITEM = CI.ID_CUSTODIA_CHEQUE_ITEM");
    sql << QStringLiteral(" WHERE CH.CODIGO_EMPRESA = :CODIGO_EMPRESA");
    // The filter follows a WHERE that already has a condition, so it must start with its own AND.
    if (!filtro.isEmpty())
        sql << filtro;
    // By the batch's key alone, every other column of the batch following
    // from it: in the key's order the rows come one batch after another,
    // and a list newest first shows its first batches without summing the
    // others.
    sql << QStringLiteral(" GROUP BY CH.ID_CUSTODIA_CHEQUE");
    return sql;
}

// Leaves the dataset closed and ready; the caller opens it. A lote of 0 or less selects all
// batches of the company, and a batch of another company gives no rows.
void prepararLotes(Dataset& lotes, const QString& base, int empresa, const ReferenciaConciliacao& referencia, qint64 lote,
                   Totais totais)
{
    // Closed first, since the same dataset may still be open from an earlier reading when its
    // statement is replaced.
    lotes.close();
    lotes.setDatabaseName(base);
    QStringList sql = sqlLotesConciliacao(lote > 0 ? QStringLiteral("   AND CH.ID_CUSTODIA_CHEQUE = :ID_CUSTODIA_CHEQUE")
                                                   : QString(),
                                          totais);
    sql << QStringLiteral(" ORDER BY CH.ID_CUSTODIA_CHEQUE DESC");
    lotes.setSql(sql);
    // Each row sums the cheques of its batch: read a few at a time.
    lotes.pageSize = 25;
    lotes.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(empresa);
    // Looked up with findParam because only the summed form of the statement has this parameter.
    if (Param* limite = lotes.findParam(QStringLiteral("LIMITE")))
        limite->setAsDateTime(referencia.limite());
    if (lote > 0)
        lotes.paramByName(QStringLiteral("ID_CUSTODIA_CHEQUE")).setAsInteger(lote);
}

// The function given to DeferredFields runs later and holds references to lotes and referencia, so
// both must outlive any reading. In return it uses the reference as it stands at that time, not as
// it was when this was called.
DeferredFields* totaisDepois(Dataset& lotes, const ReferenciaConciliacao& referencia, QObject* parent)
{
    return new DeferredFields(
        lotes, QStringLiteral("ID_CUSTODIA_CHEQUE"), TOTAIS_DO_LOTE,
        [&lotes, &referencia](Dataset& leitura, const QStringList& lotesLidos) {
            // The company the rows were read for.
            const qint64 empresa = lotes.paramByName(QStringLiteral("CODIGO_EMPRESA")).value.toLongLong();
            // The keys of the rows travel as one list parameter, so the statement's text is the
            // same however many batches are asked for.
            const QString filtro = QStringLiteral("   AND ")
                                   + leitura.database().dialect().inList(QStringLiteral("CH.ID_CUSTODIA_CHEQUE"),
                                                                        QStringLiteral("LOTES"), QStringLiteral("BIGINT"));
            // The summed form of the same statement, so that the late totals follow the same rules
            // as the summary's.
            leitura.setSql(sqlLotesConciliacao(filtro));
            leitura.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(empresa);
            leitura.paramByName(QStringLiteral("LIMITE")).setAsDateTime(referencia.limite());
            leitura.paramByName(QStringLiteral("LOTES")).setAsString(SqlDialect::listParameter(lotesLidos));
        },
        parent);
}

// Always gives a single row: the outer sums have no GROUP BY, and COALESCE turns the nulls of a
// company without batches into zeros. SUM(1 - ENVIADO) counts the batches not sent, and since
// PENDENTES is null in those, they do not count as waiting.
QStringList sqlResumoConciliacao()
{
    QStringList sql{
        QStringLiteral("SELECT S.LOTES_ABERTOS, S.LOTES_AGUARDANDO, S.LOTES_ATENCAO, S.CHEQUES_PENDENTES,"),
        QStringLiteral("       S.PENDENTE_CENTAVOS, UR.ID_CUSTODIA_CHEQUE_RETORNO, UR.DATA_IMPORTACAO, UR.NOME_ARQUIVO,"),
        QStringLiteral("       UR.USUARIO, UR.CONTA, UR.CHEQUES_RETORNO"),
        QStringLiteral("  FROM (SELECT CAST(COALESCE(SUM(1 - L.ENVIADO), 0) AS BIGINT) LOTES_ABERTOS,"),
        QStringLiteral("               CAST(COALESCE(SUM(CASE WHEN L.PENDENTES > 0 THEN 1 ELSE 0 END), 0) AS BIGINT) LOTES_AGUARDANDO,"),
        QStringLiteral("               CAST(COALESCE(SUM(L.ATENCAO), 0) AS BIGINT) LOTES_ATENCAO,"),
        QStringLiteral("               CAST(COALESCE(SUM(L.PENDENTES), 0) AS BIGINT) CHEQUES_PENDENTES,"),
        QStringLiteral("               CAST(COALESCE(SUM(L.PENDENTE_CENTAVOS), 0) AS BIGINT) PENDENTE_CENTAVOS"),
        QStringLiteral("          FROM ("),
    };
    sql << sqlLotesConciliacao();
    // Joined on a condition that is always true, as a left join, so that the totals remain when
    // the company has no return; the columns of the return are then null.
    sql << QStringLiteral("               ) L) S")
        // The company's last return: the latest imported (one without a
        // date counts as older than any other), then the highest key.
        << QStringLiteral("  LEFT JOIN (SELECT R.ID_CUSTODIA_CHEQUE_RETORNO, R.DATA_IMPORTACAO, R.NOME_ARQUIVO, R.USUARIO,")
        << QStringLiteral("                    CC.NOME CONTA,")
        << QStringLiteral("                    (SELECT COUNT(1) FROM ZELTA_FIN.CUSTODIA_CHEQUE_RETORNO_ITEM RI")
        << QStringLiteral("                      WHERE RI.ID_CUSTODIA_CHEQUE_RETORNO = R.ID_CUSTODIA_CHEQUE_RETORNO) CHEQUES_RETORNO")
        << QStringLiteral("               FROM ZELTA_FIN.CUSTODIA_CHEQUE_RETORNO R")
        << QStringLiteral("               JOIN ZELTA_FIN.CONTA_CORRENTE CC")
        << QStringLiteral("                 ON CC.SEQUENCIAL_CONTA_CORRENTE = R.SEQUENCIAL_CONTA_CORRENTE")
        << QStringLiteral("              WHERE CC.CODIGO_EMPRESA = :CODIGO_EMPRESA")
        << QStringLiteral("              ORDER BY CASE WHEN R.DATA_IMPORTACAO IS NULL THEN 0 ELSE 1 END DESC,")
        << QStringLiteral("                       R.DATA_IMPORTACAO DESC, R.ID_CUSTODIA_CHEQUE_RETORNO DESC")
        << QStringLiteral("              LIMIT 1) UR ON 1 = 1");
    return sql;
}

// For a caller without a reference at hand: reads one first, at the cost of one more query.
ResumoConciliacao lerResumo(const QString& base, int empresa) { return lerResumo(base, empresa, lerReferencia(base)); }

// Taking the reference from the caller lets the summary and a list on the same screen use one
// limit, so that their counts of late batches agree.
ResumoConciliacao lerResumo(const QString& base, int empresa, const ReferenciaConciliacao& referencia)
{
    ResumoConciliacao r;
    r.referencia = referencia;
    Dataset q;
    q.setDatabaseName(base);
    q.setSql(sqlResumoConciliacao());
    // The name occurs twice in the statement, in the batches and in the last return, and both must
    // mean the same company.
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(empresa);
    q.paramByName(QStringLiteral("LIMITE")).setAsDateTime(r.referencia.limite());
    q.open();
    // Read without a test for an empty result, because the statement always gives one row.
    r.lotesAbertos = q.fieldByName(QStringLiteral("LOTES_ABERTOS")).asInteger();
    r.lotesAguardando = q.fieldByName(QStringLiteral("LOTES_AGUARDANDO")).asInteger();
    r.lotesAtencao = q.fieldByName(QStringLiteral("LOTES_ATENCAO")).asInteger();
    r.chequesPendentes = q.fieldByName(QStringLiteral("CHEQUES_PENDENTES")).asInteger();
    r.centavosPendentes = q.fieldByName(QStringLiteral("PENDENTE_CENTAVOS")).asInteger();
    UltimoRetorno& u = r.ultimoRetorno;
    u.id = q.fieldByName(QStringLiteral("ID_CUSTODIA_CHEQUE_RETORNO")).asInteger();
    u.importadoEm = q.fieldByName(QStringLiteral("DATA_IMPORTACAO")).asDateTime();
    u.arquivo = q.fieldByName(QStringLiteral("NOME_ARQUIVO")).asString();
    u.usuario = q.fieldByName(QStringLiteral("USUARIO")).asString();
    u.conta = q.fieldByName(QStringLiteral("CONTA")).asString();
    u.cheques = q.fieldByName(QStringLiteral("CHEQUES_RETORNO")).asInteger();
    return r;
}

// Lists the cheques of one batch in the order of their keys. The company is a condition too, so
// the key of another company's batch finds nothing.
QStringList sqlChequesConciliacao()
{
    QStringList sql{QStringLiteral("SELECT CI.ID_CUSTODIA_CHEQUE_ITEM,")};
    sql << sqlColunasDoCheque();
    // The shared columns end without a comma, and more columns follow.
    sql.last() += QLatin1Char(',');
    // The return that confirmed each cheque, looked up by the cheque's key
    // (at most one: the key is unique among the returns' items), so that a
    // page of the batch reads the returns of its own cheques only. Joined
    // instead, PostgreSQL may walk every return item in the key's order to
    // find that a new batch has none.
    const auto doRetorno = [](const char* coluna) {
        // Gives null for a cheque that no return has confirmed.
        return QStringLiteral("       (SELECT R.%1 FROM ZELTA_FIN.CUSTODIA_CHEQUE_RETORNO_ITEM RI"
                              " JOIN ZELTA_FIN.CUSTODIA_CHEQUE_RETORNO R"
                              " ON R.ID_CUSTODIA_CHEQUE_RETORNO = RI.ID_CUSTODIA_CHEQUE_RETORNO"
                              " WHERE RI.ID_CUSTODIA_CHEQUE_ITEM = CI.ID_CUSTODIA_CHEQUE_ITEM)")
            .arg(QLatin1String(coluna));
    };
    // The order of the cases matters: a cheque found in a return is confirmed whatever the batch
    // says, and only then does the sending decide between pending and not sent. These words are
    // codes that textoSituacao and the red rows of the batch screen compare, so they must change
    // together with the constants.
    sql << QStringLiteral("       CP.VALOR,")
        << QStringLiteral("       CASE WHEN EXISTS (SELECT 1 FROM ZELTA_FIN.CUSTODIA_CHEQUE_RETORNO_ITEM RI")
        << QStringLiteral("                          WHERE RI.ID_CUSTODIA_CHEQUE_ITEM = CI.ID_CUSTODIA_CHEQUE_ITEM) THEN 'Confirmado'")
        << QStringLiteral("            WHEN %1 THEN 'Pendente'").arg(ENVIADO)
        << QStringLiteral("            ELSE 'Não enviado' END SITUACAO_CHEQUE,")
        << doRetorno("ID_CUSTODIA_CHEQUE_RETORNO") + QStringLiteral(" RETORNO,")
        << doRetorno("DATA_IMPORTACAO") + QStringLiteral(" DATA_RETORNO,")
        << doRetorno("NOME_ARQUIVO") + QStringLiteral(" ARQUIVO_RETORNO")
        << QStringLiteral("  FROM ZELTA_FIN.CUSTODIA_CHEQUE CH")
        << QStringLiteral("  JOIN ZELTA_FIN.CUSTODIA_CHEQUE_ITEM CI ON CI.ID_CUSTODIA_CHEQUE = CH.ID_CUSTODIA_CHEQUE")
        << QStringLiteral("  JOIN ZELTA_FIN.CHEQUE_PRE CP ON CP.SEQUENCIAL_CHEQUE_PRE = CI.SEQUENCIAL_CHEQUE_PRE")
        << QStringLiteral("  LEFT JOIN ZELTA_FIN.CLIENTE EM ON EM.CODIGO_CLIENTE = CP.CODIGO_CLIENTE_EMITENTE")
        << QStringLiteral(" WHERE CH.ID_CUSTODIA_CHEQUE = :ID_CUSTODIA_CHEQUE")
        << QStringLiteral("   AND CH.CODIGO_EMPRESA = :CODIGO_EMPRESA")
        << QStringLiteral(" ORDER BY CI.ID_CUSTODIA_CHEQUE_ITEM");
    return sql;
}

// As with the batches, the dataset is left closed for the caller to open.
void prepararCheques(Dataset& cheques, const QString& base, int empresa, qint64 lote)
{
    cheques.close();
    cheques.setDatabaseName(base);
    cheques.setSql(sqlChequesConciliacao());
    cheques.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(empresa);
    cheques.paramByName(QStringLiteral("ID_CUSTODIA_CHEQUE")).setAsInteger(lote);
}

// Maps the codes of batches and of cheques alike. An unknown code is returned as it came, so that
// it shows on screen instead of vanishing.
QString textoSituacao(const QString& situacao)
{
    if (situacao == QLatin1String("Aberto"))
        return TextosConciliacao::tr("Aberto");
    if (situacao == QLatin1String("Enviado"))
        return TextosConciliacao::tr("Enviado");
    if (situacao == CHEQUE_CONFIRMADO)
        return TextosConciliacao::tr("Confirmado");
    if (situacao == CHEQUE_PENDENTE)
        return TextosConciliacao::tr("Pendente");
    if (situacao == CHEQUE_NAO_ENVIADO)
        return TextosConciliacao::tr("Não enviado");
    return situacao;
}

// Takes the -1 of diasDesde as "unknown" and gives an empty text; 0 reads "0 dias".
QString textoDias(int dias)
{
    if (dias < 0)
        return {};
    return dias == 1 ? TextosConciliacao::tr("1 dia") : TextosConciliacao::tr("%1 dias").arg(dias);
}

// Only 1 takes the singular; 0 reads "0 cheques".
QString textoCheques(qint64 quantidade)
{
    return quantidade == 1 ? TextosConciliacao::tr("1 cheque") : TextosConciliacao::tr("%1 cheques").arg(quantidade);
}

// Builds a text such as "Retorno 12 importado em ... (ret.txt, 3 cheques)". The date and the file
// are left out when missing, but the count is always there, so the brackets are never empty.
QString textoUltimoRetorno(const UltimoRetorno& retorno)
{
    if (retorno.id <= 0)
        return TextosConciliacao::tr("Nenhum retorno importado.");
    QString texto = TextosConciliacao::tr("Retorno %1").arg(retorno.id);
    if (retorno.importadoEm.isValid())
        texto += TextosConciliacao::tr(" importado em ") + formatTimestamp(retorno.importadoEm);
    QStringList detalhes;
    // Only the last part of the path is kept: "/dados/ret.txt" gives "ret.txt".
    const QString arquivo = visibleText(QFileInfo(retorno.arquivo).fileName()); // a name from outside
    if (!arquivo.isEmpty())
        detalhes << arquivo;
    detalhes << textoCheques(retorno.cheques);
    return texto + QStringLiteral(" (") + detalhes.join(QStringLiteral(", ")) + QLatin1Char(')');
}

} // namespace zelta::host
