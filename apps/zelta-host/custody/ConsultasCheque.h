#pragma once
// The statements about cheques and custody batches that the host's custody
// screens, its reconciliation and its command line share: an amount in whole
// cents, when a batch counts as sent, the columns of a cheque and the
// cheques of a batch as the remittance reads them.
#include <QString>
#include <QStringList>

namespace zelta::host {

// Situation of a batch whose remittance was written.
inline constexpr const char* SITUACAO_LOTE_ENVIADO = "E";

// An amount of money as whole cents, in SQL: "CAST(ROUND(valor * 100) AS BIGINT)".
QString sqlCentavos(const QString& valor);

// Whether the batch of the given alias was sent, in SQL: it has a send date
// or the situation the remittance records ("(CH.DATA_ENVIO IS NOT NULL OR
// CH.SITUACAO = 'E')").
QString sqlLoteEnviado(const QString& lote);
// The same rule on a batch's row: whether its send date is filled, and its
// situation.
bool loteEnviado(bool comDataEnvio, const QString& situacao);

// The columns of a cheque for a statement that joins ZELTA_FIN.CHEQUE_PRE CP
// and, by a left join, ZELTA_FIN.CLIENTE EM (the issuer): its name, kind
// and document, the bank, branch, account and number its code line
// carries, its amount in whole cents and its dates, and the technical
// identifiers.
QStringList sqlColunasDoCheque();

// The cheques of a batch as the remittance reads them (parameter
// ID_CUSTODIA_CHEQUE), with the lines' numbers and the batch's totals.
QStringList sqlChequesDoLote();
// The same cheques as the checks before a remittance read them: the same
// rows and values (ID_CUSTODIA_CHEQUE_ITEM, CODIGO_BARRA, VALOR_CHEQUE, DATA,
// VENCIMENTO, CODIGO_CLIENTE_EMITENTE, CGC, TIPO_PESSOA) with the batch's
// QTDE_REGISTROS and VALOR_TOTAL, without the lines' numbers.
QStringList sqlConferenciaDoLote();

} // namespace zelta::host
