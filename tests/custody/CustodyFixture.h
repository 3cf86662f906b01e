#pragma once
// A demonstration installation with the library bound in process, the host's
// database component on the same connection, and the host's two custody
// screens calling the library the way the exports call it.
#include "TestInstallation.h"
#include "zelta-host/custody/RemessaCustodiaCheque.h"
#include "zelta-host/custody/RetornoCustodiaChequeDetalhe.h"

#include "platform/dataset/Database.h"

#include <QDate>
#include <memory>

namespace zelta::test {

class CustodyFixture {
public:
    CustodyFixture();
    ~CustodyFixture();

    TestInstallation installation;
    BoundLibrary library{installation};
    Database hostBase{QStringLiteral("Host_Base")};

    static inline const QString USUARIO = QStringLiteral("FINANCEIRO1");

    std::unique_ptr<host::TF_RemessaCustodiaCheque> telaRemessa();
    std::unique_ptr<host::TF_RetornoCustodiaChequeDetalhe> telaRetorno();

    // The Bradesco account of company 1 (branch 1234, account 0012345) and
    // the demonstration batch of its five cheques.
    qint64 contaBradesco();
    qint64 loteDemo();
    QList<qint64> itensDoLote(qint64 lote);

    // New rows with fixed dates, for files that do not change from run to run.
    qint64 novoLote(qint64 id = 0);
    qint64 novoCliente(const QString& cgc, const QVariant& tipoPessoa);
    // A cheque in the batch; returns its custody item.
    qint64 novoCheque(qint64 lote, const QString& codigoBarra, const QString& valor, const QVariant& emitente,
                      const QDate& data = QDate(2024, 5, 2), const QDate& vencimento = QDate(2024, 6, 17));
    QString codigoBarraDoItem(qint64 item);

private:
    qint64 proximo_ = 9000; // keys of the rows a test adds
};

} // namespace zelta::test
