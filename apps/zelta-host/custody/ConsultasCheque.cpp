#include "ConsultasCheque.h"

namespace zelta::host {

QString sqlCentavos(const QString& valor)
{
    return QStringLiteral("CAST(ROUND(%1 * 100) AS BIGINT)").arg(valor);
}

QString sqlLoteEnviado(const QString& lote)
{
    return QStringLiteral("(%1.DATA_ENVIO IS NOT NULL OR %1.SITUACAO = '%2')").arg(lote, QLatin1String(SITUACAO_LOTE_ENVIADO));
}

bool loteEnviado(bool comDataEnvio, const QString& situacao)
{
    return comDataEnvio || situacao == QLatin1String(SITUACAO_LOTE_ENVIADO);
}

QStringList sqlColunasDoCheque()
{
    return {
        QStringLiteral("       CASE WHEN CP.CODIGO_CLIENTE_EMITENTE IS NULL THEN 'Emitente não identificado'"),
        QStringLiteral("            ELSE EM.NOME END EMITENTE,"),
        QStringLiteral("       EM.TIPO_PESSOA,"),
        QStringLiteral("       EM.CGC,"),
        QStringLiteral("       SUBSTR(CP.CODIGO_BARRA, 1, 3) BANCO_CMC7,"),
        QStringLiteral("       SUBSTR(CP.CODIGO_BARRA, 4, 4) AGENCIA_CMC7,"),
        QStringLiteral("       SUBSTR(CP.CODIGO_BARRA, 20, 10) CONTA_CMC7,"),
        QStringLiteral("       SUBSTR(CP.CODIGO_BARRA, 12, 6) NUMERO_CMC7,"),
        QStringLiteral("       ") + sqlCentavos(QStringLiteral("CP.VALOR")) + QStringLiteral(" VALOR_CENTAVOS,"),
        QStringLiteral("       CP.DATA,"),
        QStringLiteral("       CP.VENCIMENTO,"),
        QStringLiteral("       CP.CODIGO_BARRA,"),
        QStringLiteral("       CP.SEQUENCIAL_CHEQUE_PRE,"),
        QStringLiteral("       CP.CODIGO_CLIENTE_EMITENTE"),
    };
}

namespace {

// An amount as the remittance writes it: whole cents, or the stored text
// when it is not a number, for the writer to refuse, never as zero.
QString sqlValorCheque()
{
    const QString centavos = sqlCentavos(QStringLiteral("CP.VALOR"));
    return QStringLiteral("CASE WHEN CP.VALOR = CP.VALOR + 0 THEN CAST(") + centavos
           + QStringLiteral(" AS VARCHAR(40)) ELSE CAST(CP.VALOR AS VARCHAR(40)) END");
}

// The cheques of a batch with its account, branch and issuers: the FROM of
// the statements on a batch's cheques (DO_LOTE: which batch).
QStringList sqlDoLote()
{
    return {
        QStringLiteral("  FROM ZELTA_FIN.CUSTODIA_CHEQUE CH"),
        QStringLiteral("  JOIN ZELTA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = CH.SEQUENCIAL_CONTA_CORRENTE"),
        QStringLiteral("  JOIN ZELTA_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA"),
        QStringLiteral("  JOIN ZELTA_FIN.CUSTODIA_CHEQUE_ITEM CI ON CI.ID_CUSTODIA_CHEQUE = CH.ID_CUSTODIA_CHEQUE"),
        QStringLiteral("  JOIN ZELTA_FIN.CHEQUE_PRE CP ON CP.SEQUENCIAL_CHEQUE_PRE = CI.SEQUENCIAL_CHEQUE_PRE"),
        QStringLiteral("  LEFT JOIN ZELTA_FIN.CLIENTE EM ON EM.CODIGO_CLIENTE = CP.CODIGO_CLIENTE_EMITENTE"),
    };
}

// What the file carries of each cheque and what its checks read: the code
// line, the amount, the dates and the issuer's document.
QStringList sqlColunasDoChequeEnviado()
{
    return {
        QStringLiteral("       CP.CODIGO_BARRA,"),
        QStringLiteral("       ") + sqlValorCheque() + QStringLiteral(" VALOR_CHEQUE,"),
        QStringLiteral("       CP.DATA,"),
        QStringLiteral("       CP.VENCIMENTO,"),
        QStringLiteral("       CP.CODIGO_CLIENTE_EMITENTE,"),
        QStringLiteral("       EM.CGC,"),
        QStringLiteral("       EM.TIPO_PESSOA,"),
    };
}

const QString DO_LOTE = QStringLiteral(" WHERE CH.ID_CUSTODIA_CHEQUE = :ID_CUSTODIA_CHEQUE");

} // namespace

QStringList sqlChequesDoLote()
{
    const QString centavos = sqlCentavos(QStringLiteral("CP.VALOR"));
    // Amounts in whole cents; line numbers and totals over the whole batch.
    return QStringList{
               QStringLiteral("SELECT /*PRG# 8802*/"),
               QStringLiteral("       CC.CODIGO_EMPRESA_CUSTODIA,"),
               QStringLiteral("       CC.NUMERO_CONTA,"),
               QStringLiteral("       CC.DIGITO,"),
               QStringLiteral("       CC.CODIGO_FILIAL_CUSTODIA,"),
               QStringLiteral("       AG.CODIGO_AGENCIA,"),
           }
           + sqlColunasDoChequeEnviado()
           + QStringList{
               QStringLiteral("       CH.ID_CUSTODIA_CHEQUE,"),
               QStringLiteral("       CI.ID_CUSTODIA_CHEQUE_ITEM,"),
               QStringLiteral("       ROW_NUMBER() OVER (ORDER BY CI.ID_CUSTODIA_CHEQUE_ITEM) + 1 SEQUENCIAL_LINHA,"),
               QStringLiteral("       COUNT(1) OVER () + 2 TOTAL_LINHAS,"),
               QStringLiteral("       COUNT(1) OVER () QTDE_REGISTROS,"),
               QStringLiteral("       SUM(") + centavos + QStringLiteral(") OVER () VALOR_TOTAL"),
           }
           + sqlDoLote() + QStringList{DO_LOTE, QStringLiteral(" ORDER BY CI.ID_CUSTODIA_CHEQUE_ITEM")};
}

QStringList sqlConferenciaDoLote()
{
    // The batch's count and total, taken once for the batch (a window over
    // the rows would hold them all).
    QStringList totais{QStringLiteral("  CROSS JOIN (SELECT COUNT(1) QTDE_REGISTROS, SUM(") + sqlCentavos(QStringLiteral("CP.VALOR"))
                       + QStringLiteral(") VALOR_TOTAL")};
    for (const QString& linha : sqlDoLote() + QStringList{DO_LOTE})
        totais << QStringLiteral("    ") + linha;
    totais.last() += QStringLiteral(") T");
    return QStringList{
               QStringLiteral("SELECT CI.ID_CUSTODIA_CHEQUE_ITEM,"),
           }
           + sqlColunasDoChequeEnviado()
           + QStringList{
               QStringLiteral("       T.QTDE_REGISTROS,"),
               QStringLiteral("       T.VALOR_TOTAL"),
           }
           + sqlDoLote() + totais + QStringList{DO_LOTE, QStringLiteral(" ORDER BY CI.ID_CUSTODIA_CHEQUE_ITEM")};
}

} // namespace zelta::host
