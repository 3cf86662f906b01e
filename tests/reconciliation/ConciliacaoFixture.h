#pragma once
// The custody of company 1 of a demonstration installation at a fixed moment
// of the server's clock (2024-06-20 09:00:00), with a batch of each kind the
// reconciliation tells apart:
//   the demonstration batch     open, 5 cheques, R$ 24.465,35;
//   LOTE_CONFIRMADO (9101)      sent 2024-06-10 15:00:00, 2 cheques, both
//                               confirmed by RETORNO_1;
//   LOTE_PARCIAL (9102)         sent 2024-06-17 10:00:00 (3 days), 4 cheques:
//                               the first confirmed by RETORNO_1, the second
//                               by RETORNO_2, two pending (R$ 1.275,10);
//   LOTE_ANTIGO (9103)          sent 2024-05-02 16:45:00 (49 days), 3
//                               cheques, none returned (R$ 12.100,00):
//                               it calls for attention.
// RETORNO_1 (9201, CONF1.RET) was imported 2024-06-18 08:30:00, RETORNO_2
// (9202, CONF2.RET) 2024-06-19 11:00:00. Company 2 keeps its own open
// demonstration batch.
#include "TestInstallation.h"

#include <QDateTime>
#include <QList>
#include <QStringList>
#include <QVariant>

namespace zelta::test {

class ConciliacaoFixture {
public:
    static constexpr qint64 LOTE_CONFIRMADO = 9101;
    static constexpr qint64 LOTE_PARCIAL = 9102;
    static constexpr qint64 LOTE_ANTIGO = 9103;
    static constexpr qint64 RETORNO_1 = 9201;
    static constexpr qint64 RETORNO_2 = 9202;
    static inline const QString AGORA = QStringLiteral("2024-06-20 09:00:00");

    // Adds the batches and returns to the installation (which has the
    // demonstration data) and fixes its clock.
    explicit ConciliacaoFixture(TestInstallation& installation);

    TestInstallation& installation;
    qint64 conta = 0;      // the Bradesco account of company 1
    qint64 loteAberto = 0; // the demonstration batch of company 1
    QList<qint64> itensConfirmado, itensParcial, itensAntigo;

    // The server's clock, fixed ("yyyy-MM-dd HH:mm:ss").
    void fixarRelogio(const QString& momento);
    // The days setting of the attention (a null value removes it).
    void definirDiasAlerta(const QVariant& valor);

    // A batch of company 1 with cheques of these amounts ("1250.00"), sent
    // at that moment (null: open); returns its items.
    QList<qint64> novoLote(qint64 id, const QVariant& enviadoEm, const QStringList& valores);
    // A return of the account answering the items.
    void novoRetorno(qint64 id, const QString& importadoEm, const QString& arquivo, const QList<qint64>& itens);

private:
    qint64 proximo_ = 9500; // keys of the cheques and items
};

} // namespace zelta::test
