/*
 * Supplies the custody tests with the host's two screens, lookups on the demonstration data and
 * new rows for their own cases. The screens run on the host's database component, which shares the
 * library's connection, while lookups and inserts go through the installation directly. New rows
 * take their keys from one counter shared by batches, clients, cheques and custody items. A test
 * usually needs a batch first, since a cheque is added to an existing one.
 */
#include "CustodyFixture.h"

#include "custody/U_RemessaCustodiaChequeBradesco.h"
#include "custody/U_RetornoCustodiaChequeBradesco.h"
#include "library/Library.h"

namespace zelta::test {

// The members are built in the order they are declared, so the library already has its connection
// when hostBase adopts it. Moving hostBase ahead of library in the class would break this.
CustodyFixture::CustodyFixture() { hostBase.adopt(library.connection()); }

CustodyFixture::~CustodyFixture()
{
    // Datasets are closed and the component disconnected here, while the library and the
    // installation still exist; they are destroyed only after this body ends.
    hostBase.closeDatasets();
    hostBase.disconnect();
}

std::unique_ptr<host::TF_RemessaCustodiaCheque> CustodyFixture::telaRemessa()
{
    // The callback gets an untyped pointer to a pointer to the screen, hence the cast to a double
    // pointer and the two dereferences. requireUsable runs first, so a library that is not usable
    // stops the call before the screen is touched.
    return std::make_unique<host::TF_RemessaCustodiaCheque>(hostBase, USUARIO, 1, [](void* tela) {
        fin::requireUsable();
        fin::RemessaCustodiaChequeBradesco(**static_cast<host::RemessaCustodiaScreen**>(tela));
    });
}

std::unique_ptr<host::TF_RetornoCustodiaChequeDetalhe> CustodyFixture::telaRetorno()
{
    return std::make_unique<host::TF_RetornoCustodiaChequeDetalhe>(hostBase, USUARIO, 1, [](void* tela) {
        fin::requireUsable();
        fin::RetornoCustodiaChequeBradesco(**static_cast<host::RetornoCustodiaScreen**>(tela));
    });
}

qint64 CustodyFixture::contaBradesco()
{
    return installation
        .scalar(QStringLiteral("SELECT MIN(SEQUENCIAL_CONTA_CORRENTE) FROM zelta_fin.CONTA_CORRENTE "
                               "WHERE CODIGO_EMPRESA = 1 AND CODIGO_EMPRESA_CUSTODIA IS NOT NULL"))
        .toLongLong();
}

qint64 CustodyFixture::loteDemo()
{
    return installation.scalar(QStringLiteral("SELECT MIN(ID_CUSTODIA_CHEQUE) FROM zelta_fin.CUSTODIA_CHEQUE")).toLongLong();
}

// scalar gives one value per call, so the items are counted and then fetched one at a time: five
// items use OFFSET 0 to 4. The ORDER BY keeps the offsets pointing at distinct rows and returns
// the keys in ascending order.
QList<qint64> CustodyFixture::itensDoLote(qint64 lote)
{
    QList<qint64> itens;
    const int n = installation
                      .scalar(QStringLiteral("SELECT COUNT(1) FROM zelta_fin.CUSTODIA_CHEQUE_ITEM WHERE ID_CUSTODIA_CHEQUE = ?"),
                              {lote})
                      .toInt();
    for (int i = 0; i < n; ++i)
        itens << installation
                     .scalar(QStringLiteral("SELECT ID_CUSTODIA_CHEQUE_ITEM FROM zelta_fin.CUSTODIA_CHEQUE_ITEM "
                                            "WHERE ID_CUSTODIA_CHEQUE = ? ORDER BY ID_CUSTODIA_CHEQUE_ITEM LIMIT 1 OFFSET ?"),
                             {lote, i})
                     .toLongLong();
    return itens;
}

// Zero asks for the next key, 9001 on a fresh fixture. A key given by the caller does not move the
// counter, so it must not be one the counter will reach later.
qint64 CustodyFixture::novoLote(qint64 id)
{
    if (id == 0)
        id = ++proximo_;
    installation.exec(QStringLiteral("INSERT INTO zelta_fin.CUSTODIA_CHEQUE (ID_CUSTODIA_CHEQUE, SEQUENCIAL_CONTA_CORRENTE, "
                                     "CODIGO_EMPRESA, DATA_CRIACAO, SITUACAO) VALUES (?, ?, 1, ?, 'A')"),
                      {id, contaBradesco(), QDate(2024, 5, 9)});
    return id;
}

qint64 CustodyFixture::novoCliente(const QString& cgc, const QVariant& tipoPessoa)
{
    const qint64 id = ++proximo_;
    installation.exec(QStringLiteral("INSERT INTO zelta_fin.CLIENTE (CODIGO_CLIENTE, NOME, CGC, TIPO_PESSOA) VALUES (?, ?, ?, ?)"),
                      {id, QStringLiteral("Cliente %1").arg(id), cgc, tipoPessoa});
    return id;
}

// Takes two keys: after a batch 9001, the cheque is 9002 and its custody item 9003. The cheque is
// inserted first because the item refers to it, and the item's key is the one returned.
qint64 CustodyFixture::novoCheque(qint64 lote, const QString& codigoBarra, const QString& valor, const QVariant& emitente,
                                  const QDate& data, const QDate& vencimento)
{
    const qint64 cheque = ++proximo_;
    installation.exec(QStringLiteral("INSERT INTO zelta_fin.CHEQUE_PRE (SEQUENCIAL_CHEQUE_PRE, CODIGO_EMPRESA, CODIGO_BARRA, "
                                     "VALOR, DATA, VENCIMENTO, CODIGO_CLIENTE_EMITENTE) VALUES (?, 1, ?, ?, ?, ?, ?)"),
                      {cheque, codigoBarra, valor, data, vencimento, emitente});
    const qint64 item = ++proximo_;
    installation.exec(QStringLiteral("INSERT INTO zelta_fin.CUSTODIA_CHEQUE_ITEM (ID_CUSTODIA_CHEQUE_ITEM, ID_CUSTODIA_CHEQUE, "
                                     "SEQUENCIAL_CHEQUE_PRE) VALUES (?, ?, ?)"),
                      {item, lote, cheque});
    return item;
}

QString CustodyFixture::codigoBarraDoItem(qint64 item)
{
    return installation
        .scalar(QStringLiteral("SELECT CP.CODIGO_BARRA FROM zelta_fin.CUSTODIA_CHEQUE_ITEM CI JOIN zelta_fin.CHEQUE_PRE CP "
                               "ON CP.SEQUENCIAL_CHEQUE_PRE = CI.SEQUENCIAL_CHEQUE_PRE WHERE CI.ID_CUSTODIA_CHEQUE_ITEM = ?"),
                {item})
        .toString();
}

} // namespace zelta::test
