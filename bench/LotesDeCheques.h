#pragma once
// The custody batches the benchmarks read, written set-based in one body of
// SQL for SQLite and PostgreSQL: `cheques` cheques in batches of `porLote`;
// the last 5 % of the batches still open (at least one); of the sent ones,
// two in three have a return that confirmed 90 % of their cheques; the
// sending dates run back from the clock a day for every 20 batches. Every
// fourth cheque has no issuer; the cheques' codes follow their keys, so that
// two calls with keys apart never give the same code.
#include <QDateTime>
#include <QString>

namespace zelta::bench {

struct LotesDeCheques {
    qint64 primeiroLote = 100000;
    qint64 primeiroCheque = 1000000; // also the first item's key
    qint64 primeiroRetorno = 500000;
    qint64 cheques = 0;
    qint64 porLote = 1000;
    QDateTime agora = QDateTime(QDate(2024, 6, 20), QTime(9, 0));
};

// Writes the batches through the database component of that name (its
// connection, as the installation's owner), in one transaction, and fixes
// the server's clock at l.agora.
void gravarLotes(const QString& base, const LotesDeCheques& l);

// n write-off types of codes from `primeiro` on, of every kind in turn.
void gravarTiposBaixa(const QString& base, qint64 primeiro, qint64 n);

// The planner's statistics brought up to date (ANALYZE).
void analisar(const QString& base);

} // namespace zelta::bench
