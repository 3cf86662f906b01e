/*
 * Fills a database with custody batches, cheques and returns for the benchmarks. gravarLotes
 * writes batches and return files one by one and the cheques and items with INSERT ... SELECT over
 * a generated sequence; both sides tie a cheque to its batch by the same division, so they must
 * change together. Values come from row numbers and the parameters, with no randomness.
 * gravarLotes and gravarTiposBaixa each run in their own transaction; analisar refreshes the
 * database's statistics and belongs after them.
 */
#include "LotesDeCheques.h"

#include "platform/dataset/Database.h"
#include "platform/dataset/Dataset.h"

namespace zelta::bench {

namespace {

// Runs a statement on the component; the values of its parameters by name.
void executar(const QString& base, const QStringList& sql, const QList<QPair<QString, QVariant>>& valores = {})
{
    Dataset q;
    q.setDatabaseName(base);
    q.setSql(sql);
    for (const auto& [nome, valor] : valores) {
        Param& p = q.paramByName(nome);
        // Dates go through their typed setters; the rest, empty values such as the sending date of
        // an open batch included, goes through setValue.
        if (valor.metaType().id() == QMetaType::QDate)
            p.setAsDate(valor.toDate());
        else if (valor.metaType().id() == QMetaType::QDateTime)
            p.setAsDateTime(valor.toDateTime());
        else
            p.setValue(valor);
    }
    q.execSql();
}

// The numbers 0 .. n - 1 as I, for an INSERT ... SELECT.
QString sequencia(qint64 n)
{
    // For n = 3 the rows are 0, 1 and 2. The first row comes without a test, so n below 1 still
    // gives 0.
    return QStringLiteral("WITH RECURSIVE S (I) AS (SELECT 0 FROM dual UNION ALL SELECT I + 1 FROM S WHERE I < %1)")
        .arg(n - 1);
}

} // namespace

void gravarLotes(const QString& base, const LotesDeCheques& l)
{
    Database& db = Database::byName(base);
    const SqlDialect& dialeto = db.dialect();
    // Rounded up, so the last batch may be short: 1001 cheques at 500 make 3 batches. porLote must
    // not be zero.
    const qint64 lotes = (l.cheques + l.porLote - 1) / l.porLote;
    // The last twentieth of the batches, and at least one, stays unsent: 95 of 100 are sent, 9 of
    // 10, and none of 1.
    const qint64 enviados = lotes - qMax<qint64>(1, lotes / 20);
    db.startTransaction();
    try {
        // Removed first, so that the insert below replaces a clock fixed by an earlier load.
        executar(base, {QStringLiteral("DELETE FROM zelta.CONFIGURACAO_SERVIDOR WHERE CHAVE = 'RELOGIO_FIXO'")});
        executar(base, {QStringLiteral("INSERT INTO zelta.CONFIGURACAO_SERVIDOR (CHAVE, VALOR) VALUES ('RELOGIO_FIXO', :AGORA)")},
                 {{QStringLiteral("AGORA"), l.agora.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))}});
        for (qint64 b = 0; b < lotes; ++b) {
            const bool enviado = b < enviados;
            // Twenty batches to a day, going back from agora: of 100, batch 0 falls 5 days before
            // and batch 81 on the same day (19 / 20 is 0). The hour taken off keeps the sending
            // before agora.
            const QDateTime envio = l.agora.addDays(-(lotes - b) / 20).addSecs(-3600);
            executar(base,
                     {QStringLiteral("INSERT INTO zelta_fin.CUSTODIA_CHEQUE (ID_CUSTODIA_CHEQUE, SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA,"),
                      QStringLiteral("       DATA_CRIACAO, SITUACAO, DATA_ENVIO, USUARIO_ENVIO)"),
                      QStringLiteral("VALUES (:ID, 1, 1, :CRIACAO, :SITUACAO, :ENVIO, :USUARIO)")},
                     {{QStringLiteral("ID"), l.primeiroLote + b},
                      {QStringLiteral("CRIACAO"), QDate(2024, 1, 2)},
                      {QStringLiteral("SITUACAO"), enviado ? QStringLiteral("E") : QStringLiteral("A")},
                      {QStringLiteral("ENVIO"), enviado ? QVariant(envio) : QVariant()},
                      {QStringLiteral("USUARIO"), enviado ? QVariant(QStringLiteral("BENCH")) : QVariant()}});
            // Sent batches 0, 3, 6 and so on get no return file. The WHERE of the returned items
            // repeats this rule; if they differ, items would point to returns that are not there.
            if (enviado && b % 3 != 0)
                executar(base,
                         {QStringLiteral("INSERT INTO zelta_fin.CUSTODIA_CHEQUE_RETORNO (ID_CUSTODIA_CHEQUE_RETORNO,"),
                          QStringLiteral("       SEQUENCIAL_CONTA_CORRENTE, NOME_ARQUIVO, DATA_IMPORTACAO, USUARIO)"),
                          QStringLiteral("VALUES (:ID, 1, :ARQUIVO, :DATA, 'BENCH')")},
                         {{QStringLiteral("ID"), l.primeiroRetorno + b},
                          {QStringLiteral("ARQUIVO"), QStringLiteral("RET%1.RET").arg(b)},
                          {QStringLiteral("DATA"), envio}});
        }
        // The cheque's number among all the benchmark's cheques gives its code.
        const QString numero = QStringLiteral("(%1 + I)").arg(l.primeiroCheque - 1000000);
        // Adding a leading 1 and cutting it off keeps the zeros on the left: number 42 becomes
        // 10000042 and then "0000042". Amounts run from 1.35 to 9001.34, and one number in four,
        // remainder 3, has no issuing client.
        executar(base, {QStringLiteral("INSERT INTO zelta_fin.CHEQUE_PRE (SEQUENCIAL_CHEQUE_PRE, CODIGO_EMPRESA, CODIGO_BARRA, VALOR,"),
                        QStringLiteral("       DATA, VENCIMENTO, CODIGO_CLIENTE_EMITENTE)"),
                        sequencia(l.cheques),
                        QStringLiteral("SELECT %1 + I, 1,").arg(l.primeiroCheque),
                        QStringLiteral("       '2371234201' || SUBSTR(CAST(10000000 + %1 % 10000000 AS VARCHAR(20)), 2) || '58'").arg(numero),
                        QStringLiteral("       || SUBSTR(CAST(10000000000 + %1 AS VARCHAR(20)), 2) || '7',").arg(numero),
                        QStringLiteral("       (100 + %1 % 900000) / 100.0 + 0.35, %2, %3,")
                            .arg(numero, dialeto.dateValue(QDate(2024, 1, 2)), dialeto.dateValue(QDate(2024, 9, 30))),
                        QStringLiteral("       CASE WHEN %1 % 4 = 3 THEN NULL ELSE 1 + %1 % 4 END").arg(numero),
                        QStringLiteral("  FROM S")});
        // An item takes the number of its cheque, which lets the returned items be written from
        // the same sequence. With 500 to a batch, I = 1200 falls in batch 2.
        executar(base, {QStringLiteral("INSERT INTO zelta_fin.CUSTODIA_CHEQUE_ITEM (ID_CUSTODIA_CHEQUE_ITEM, ID_CUSTODIA_CHEQUE,"),
                        QStringLiteral("       SEQUENCIAL_CHEQUE_PRE)"),
                        sequencia(l.cheques),
                        QStringLiteral("SELECT %1 + I, %2 + I / %3, %1 + I FROM S").arg(l.primeiroCheque).arg(l.primeiroLote).arg(l.porLote)});
        // Within a returned batch one item in ten stays out: of 500, those at 0, 10, 20 and so on,
        // which leaves 450 returned.
        executar(base, {QStringLiteral("INSERT INTO zelta_fin.CUSTODIA_CHEQUE_RETORNO_ITEM (ID_CUSTODIA_RETORNO_ITEM,"),
                        QStringLiteral("       ID_CUSTODIA_CHEQUE_RETORNO, ID_CUSTODIA_CHEQUE_ITEM)"),
                        sequencia(l.cheques),
                        QStringLiteral("SELECT %1 + I, %2 + I / %3, %1 + I FROM S")
                            .arg(l.primeiroCheque)
                            .arg(l.primeiroRetorno)
                            .arg(l.porLote),
                        QStringLiteral(" WHERE I / %1 < %2 AND (I / %1) % 3 <> 0 AND (I % %1) % 10 <> 0").arg(l.porLote).arg(enviados)});
        db.commit();
    } catch (...) {
        // Nothing of a failed load remains, the fixed clock included, and the caller still gets
        // the error.
        db.rollback();
        throw;
    }
}

void gravarTiposBaixa(const QString& base, qint64 primeiro, qint64 n)
{
    static const char* const tipos[] = {"C", "B", "N", "D", "F", "V", "P", "A"};
    // The eight types take turns by row number, so rows 0 and 8 are both 'C' and any eight rows in
    // sequence cover them all.
    QString tipo = QStringLiteral("CASE I % 8");
    for (int i = 0; i < 8; ++i)
        tipo += QStringLiteral(" WHEN %1 THEN '%2'").arg(i).arg(QLatin1String(tipos[i]));
    tipo += QStringLiteral(" END");
    Database& db = Database::byName(base);
    db.startTransaction();
    try {
        // The same sequence numbers the codes and picks the type, so the first row has code
        // primeiro and type 'C'.
        executar(base, {QStringLiteral("INSERT INTO zelta_fin.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO)"), sequencia(n),
                        QStringLiteral("SELECT %1 + I, 'TIPO DE BAIXA ' || CAST(%1 + I AS VARCHAR(20)), %2 FROM S").arg(primeiro).arg(tipo)});
        db.commit();
    } catch (...) {
        db.rollback();
        throw;
    }
}

void analisar(const QString& base) { executar(base, {QStringLiteral("ANALYZE")}); }

} // namespace zelta::bench
