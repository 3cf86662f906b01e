// libFuzzer target of the cheque custody return import (built with clang and
// -DZELTA_FUZZ=ON; ./dev fuzz SECONDS runs it, seeded with fuzz/seeds/retorno).
//
// Each input is written as a return file and imported, as the host imports
// it, into a new return of the Bradesco account of a demonstration
// installation (SQLite, in a temporary folder), inside a transaction rolled
// back afterwards. What must hold for every input:
//   - a refused or failed import leaves nothing: no row of the return's items
//     in the database (before the host rolls back) and no pending change in
//     the items dataset;
//   - an accepted import stored exactly the items it appended, each of a
//     batch of the account, none of them twice, and set the file's
//     fingerprint on the header;
//   - no other exception than the importer's own kinds leaves it.
// A broken rule aborts, and libFuzzer keeps the input.
#include "custody/U_RetornoCustodiaChequeBradesco.h"
#include "data/U_Datamodule_Library.h"
#include "platform/Errors.h"
#include "platform/dataset/Database.h"
#include "platform/dataset/Dataset.h"
#include "platform/ui/Dialogs.h"
#include "server/Installation.h"
#include "zelta/host_screens.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace zelta;

namespace {

[[noreturn]] void quebrou(const char* regra, const QString& detalhe = {})
{
    std::fprintf(stderr, "fuzz_retorno: %s %s\n", regra, detalhe.toLocal8Bit().constData());
    std::abort();
}

// The host's return screen, reduced to what the importer reads.
class Tela : public host::RetornoCustodiaScreen {
public:
    Tela()
    {
        cabecalho_.setDatabaseName(QString(fin::DATA_BASE));
        cabecalho_.setSql({QStringLiteral("SELECT R.ID_CUSTODIA_CHEQUE_RETORNO, R.SEQUENCIAL_CONTA_CORRENTE, R.NOME_ARQUIVO,"),
                           QStringLiteral("       R.HASH_ARQUIVO, AG.CODIGO_AGENCIA, CC.NUMERO_CONTA"),
                           QStringLiteral("  FROM ZELTA_FIN.CUSTODIA_CHEQUE_RETORNO R"),
                           QStringLiteral("  JOIN ZELTA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = R.SEQUENCIAL_CONTA_CORRENTE"),
                           QStringLiteral("  JOIN ZELTA_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA"),
                           QStringLiteral(" WHERE R.ID_CUSTODIA_CHEQUE_RETORNO = :ID")});
        itens_.setDatabaseName(QString(fin::DATA_BASE));
        itens_.setSql({QStringLiteral("SELECT ID_CUSTODIA_RETORNO_ITEM, ID_CUSTODIA_CHEQUE_RETORNO, ID_CUSTODIA_CHEQUE_ITEM"),
                       QStringLiteral("  FROM ZELTA_FIN.CUSTODIA_CHEQUE_RETORNO_ITEM WHERE ID_CUSTODIA_CHEQUE_RETORNO = :ID")});
        insereItem_.insertSql = {QStringLiteral("INSERT INTO ZELTA_FIN.CUSTODIA_CHEQUE_RETORNO_ITEM (ID_CUSTODIA_RETORNO_ITEM, "
                                                "ID_CUSTODIA_CHEQUE_RETORNO, ID_CUSTODIA_CHEQUE_ITEM) VALUES "
                                                "(:ID_CUSTODIA_RETORNO_ITEM, :ID_CUSTODIA_CHEQUE_RETORNO, :ID_CUSTODIA_CHEQUE_ITEM)")};
        itens_.setCachedUpdates(true);
        itens_.setUpdateObject(&insereItem_);
    }

    Dataset& MainTable() override { return cabecalho_; }
    Dataset& Q_RetornoCustodia() override { return itens_; }

    // The header of return id for the file, in edit state; the items open.
    void preparar(qint64 id, const QString& arquivo)
    {
        executar(QStringLiteral("INSERT INTO ZELTA_FIN.CUSTODIA_CHEQUE_RETORNO (ID_CUSTODIA_CHEQUE_RETORNO, "
                                "SEQUENCIAL_CONTA_CORRENTE, NOME_ARQUIVO) VALUES (%1, 1, 'fuzz')")
                     .arg(id));
        cabecalho_.close();
        cabecalho_.paramByName(QStringLiteral("ID")).setAsInteger(id);
        cabecalho_.open();
        cabecalho_.edit();
        cabecalho_.fieldByName(QStringLiteral("NOME_ARQUIVO")).setAsString(arquivo);
        itens_.close();
        itens_.paramByName(QStringLiteral("ID")).setAsInteger(id);
        itens_.open();
    }

    static void executar(const QString& sql)
    {
        Dataset q;
        q.setDatabaseName(QString(fin::DATA_BASE));
        q.setSql({sql});
        q.execSql();
    }

    static qint64 contar(const QString& sql)
    {
        Dataset q;
        q.setDatabaseName(QString(fin::DATA_BASE));
        q.setSql({sql});
        q.open();
        return q.field(0).asInteger();
    }

private:
    Dataset cabecalho_;
    Dataset itens_;
    UpdateSql insereItem_;
};

struct Ambiente {
    std::unique_ptr<QTemporaryDir> pasta;
    QSqlDatabase conexao;
    std::unique_ptr<Database> base;
    std::unique_ptr<Tela> tela;
    QString arquivo;
};

Ambiente* ambiente = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    setDialogs(std::make_unique<ScriptedDialogs>());
    ambiente = new Ambiente;
    // A folder in memory when there is one: syncing the files costs nothing.
    ambiente->pasta = QDir(QStringLiteral("/dev/shm")).exists()
                          ? std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/zelta-fuzz-XXXXXX"))
                          : std::make_unique<QTemporaryDir>();
    if (!ambiente->pasta->isValid())
        quebrou("sem pasta temporária");
    const QString local = ambiente->pasta->filePath(QStringLiteral("db"));
    try {
        server::createInstallation(local, true);
        const server::InstallationSettings s = server::readSettings(local);
        ambiente->conexao = server::openInstallation(s);
        server::enableApplicationRole(ambiente->conexao, s.rolePassword);
        ambiente->base = std::make_unique<Database>(QString(fin::DATA_BASE));
        ambiente->base->adopt(ambiente->conexao);
        ambiente->tela = std::make_unique<Tela>();
    } catch (const std::exception& e) {
        quebrou("a instalação não foi criada:", errorText(e));
    }
    ambiente->arquivo = ambiente->pasta->filePath(QStringLiteral("RETORNO.RET"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    Ambiente& a = *ambiente;
    {
        QFile f(a.arquivo);
        if (!f.open(QIODevice::WriteOnly) || f.write(reinterpret_cast<const char*>(dados), qint64(tamanho)) != qint64(tamanho))
            quebrou("o arquivo de entrada não foi gravado");
    }
    const qint64 retorno = 900001;
    Database& base = *a.base;
    Tela& tela = *a.tela;
    base.startTransaction();
    bool importado = false;
    try {
        tela.preparar(retorno, a.arquivo);
        fin::RetornoCustodiaChequeBradesco(tela);
        importado = true;
    } catch (const SilentAbort&) {
        // refused with the importer's own message
    } catch (const Error&) {
        // refused as an error of the file or of the data
    }
    const QString deste = QStringLiteral(" FROM ZELTA_FIN.CUSTODIA_CHEQUE_RETORNO_ITEM RI WHERE RI.ID_CUSTODIA_CHEQUE_RETORNO = %1").arg(retorno);
    const qint64 gravados = Tela::contar(QStringLiteral("SELECT COUNT(1)") + deste);
    if (!importado) {
        if (gravados != 0)
            quebrou("um arquivo recusado deixou itens gravados:", QString::number(gravados));
        if (tela.Q_RetornoCustodia().updatesPending())
            quebrou("um arquivo recusado deixou itens pendentes");
    } else {
        if (gravados != tela.Q_RetornoCustodia().recordCount())
            quebrou("os itens gravados não são os importados");
        if (Tela::contar(QStringLiteral("SELECT COUNT(1)") + deste
                         + QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM ZELTA_FIN.CUSTODIA_CHEQUE_ITEM CI JOIN "
                                          "ZELTA_FIN.CUSTODIA_CHEQUE CH ON CH.ID_CUSTODIA_CHEQUE = CI.ID_CUSTODIA_CHEQUE "
                                          "WHERE CI.ID_CUSTODIA_CHEQUE_ITEM = RI.ID_CUSTODIA_CHEQUE_ITEM AND "
                                          "CH.SEQUENCIAL_CONTA_CORRENTE = 1)"))
            != 0)
            quebrou("um item de outra conta foi gravado");
        if (Tela::contar(QStringLiteral("SELECT COUNT(1) - COUNT(DISTINCT RI.ID_CUSTODIA_CHEQUE_ITEM)") + deste) != 0)
            quebrou("um item foi gravado duas vezes");
        const QString impressao = QString::fromLatin1(
            QCryptographicHash::hash(QByteArray::fromRawData(reinterpret_cast<const char*>(dados), qsizetype(tamanho)),
                                     QCryptographicHash::Sha256)
                .toHex());
        if (tela.MainTable().fieldByName(QStringLiteral("HASH_ARQUIVO")).asString() != impressao)
            quebrou("a impressão digital do arquivo não é a do seu conteúdo");
    }
    tela.Q_RetornoCustodia().cancelUpdates();
    tela.MainTable().cancel();
    base.rollback();
    return 0;
}
