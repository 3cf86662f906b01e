#include "custody/U_RetornoCustodiaChequeBradesco.h"

#include "custody/files/ConsultasRetornoBradesco.h"
#include "data/U_Datamodule_Library.h"
#include "data/U_ZELTA.h"
#include "platform/Errors.h"
#include "platform/dataset/Dataset.h"
#include "platform/ui/Dialogs.h"

#include <memory>
#include <QCoreApplication>

namespace zelta::fin {

using namespace custodia_bradesco;

namespace {

const QString SQ_CUSTODIA_RETORNO_ITEM = QStringLiteral("ZELTA_FIN.SQ_CUSTODIA_RETORNO_ITEM");

// A refusal of the importer itself: shown with its message.
class ErroImportacao : public Error {
public:
    using Error::Error;
};

// The account of the return on screen, as the file's header must carry it.
ContaRetorno contaDoCabecalho(Dataset& cabecalho)
{
    return {digitosComZeros(cabecalho.fieldByName(QStringLiteral("CODIGO_AGENCIA")).value(), 4,
                            QCoreApplication::translate("zelta::fin::RetornoCustodia", "O número da agência da conta")),
            digitosComZeros(cabecalho.fieldByName(QStringLiteral("NUMERO_CONTA")).value(), 10,
                            QCoreApplication::translate("zelta::fin::RetornoCustodia", "O número da conta corrente")),
            cabecalho.fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).asInteger()};
}

// Suspends the change notifications of a dataset for the length of a scope.
class ControlesDesligados {
public:
    explicit ControlesDesligados(Dataset& d) : d_(d) { d_.disableControls(); }
    ~ControlesDesligados() { d_.enableControls(); }

private:
    Dataset& d_;
};

// Every cheque line found, checked and appended: the database is asked for
// the whole file at once, the lines are judged in their order. The lines and
// what the database said of them are let go before the items are appended.
void importar(ArquivoRetorno& arquivo, std::vector<LinhaCheque>&& linhas, const ContaRetorno& conta,
              Dataset& cabecalho, Dataset& itens)
{
    QList<qint64> encontrados;
    {
        ConsultasRetorno consultas(DATA_BASE, conta.sequencial);
        consultas.preparar(linhas);
        encontrados.reserve(qsizetype(linhas.size()));
        for (const LinhaCheque& l : linhas) {
            const VereditoLinha veredito = consultas.verificar(l.linha, l.numero);
            if (veredito.tipo != VereditoLinha::Encontrado)
                throw ErroImportacao(mensagemDoVeredito(veredito, l.numero, conta));
            encontrados << veredito.item.toLongLong();
        }
    }
    std::vector<LinhaCheque>().swap(linhas);
    const QVector<qint64> ids = Sequencia(SQ_CUSTODIA_RETORNO_ITEM).proximos(int(encontrados.size()));
    Field& idRetornoItem = itens.fieldByName(QStringLiteral("ID_CUSTODIA_RETORNO_ITEM"));
    Field& idRetorno = itens.fieldByName(QStringLiteral("ID_CUSTODIA_CHEQUE_RETORNO"));
    Field& idItem = itens.fieldByName(QStringLiteral("ID_CUSTODIA_CHEQUE_ITEM"));
    const QVariant retorno = cabecalho.fieldByName(QStringLiteral("ID_CUSTODIA_CHEQUE_RETORNO")).value();
    for (qsizetype i = 0; i < encontrados.size(); ++i) {
        itens.append();
        idRetornoItem.setAsInteger(ids[i]);
        idRetorno.setValue(retorno);
        idItem.setAsInteger(encontrados[i]);
        itens.post();
    }
    if (arquivo.mudou())
        throw Error(QCoreApplication::translate("zelta::fin::RetornoCustodia", "O arquivo de retorno %1 foi alterado durante a importação: importe-o novamente.")
                        .arg(arquivo.caminho()));
    itens.applyUpdates();
}

} // namespace

void RetornoCustodiaChequeBradesco(host::RetornoCustodiaScreen& tela)
{
    Dataset& cabecalho = tela.MainTable();
    Dataset& itens = tela.Q_RetornoCustodia();
    const ContaRetorno conta = contaDoCabecalho(cabecalho);
    std::unique_ptr<ArquivoRetorno> aberto;
    std::vector<LinhaCheque> linhas;

    auto recusar = [&](const QString& mensagem, MsgType tipo) {
        messageDlg(mensagem, tipo, mbOK);
        cabecalho.edit();
        abortSilently();
    };
    // The one reading refuses the file as a whole before any line is acted
    // on: not a regular readable file, another account, a line too long or
    // cut, no trailer, or the same file imported before.
    try {
        aberto = std::make_unique<ArquivoRetorno>(cabecalho.fieldByName(QStringLiteral("NOME_ARQUIVO")).asString());
        const QByteArray impressao = verificarArquivo(*aberto, conta, &linhas);
        if (const auto anterior = ConsultasRetorno(DATA_BASE, conta.sequencial).retornoDoArquivo(impressao))
            throw RecusaRetorno(
                QCoreApplication::translate("zelta::fin::RetornoCustodia", "Este arquivo de retorno já foi importado: %1.").arg(descreverRetorno(*anterior)));
        if (Field* campo = cabecalho.findField(QStringLiteral("HASH_ARQUIVO")))
            campo->setAsString(QString::fromLatin1(impressao));
    } catch (const RecusaCabecalho& e) {
        recusar(e.text(), MsgType::Warning);
    } catch (const RecusaRetorno& e) {
        recusar(mensagemDeRecusa(e.text()), MsgType::Error);
    }

    ControlesDesligados semAvisos(itens);
    try {
        importar(*aberto, std::move(linhas), conta, cabecalho, itens);
    } catch (const ErroImportacao& e) {
        messageDlg(mensagemDeRecusa(e.text()), MsgType::Error, mbOK);
        itens.cancelUpdates();
        cabecalho.edit();
        abortSilently();
    } catch (...) {
        // Nothing of this import stays behind, whatever the failure.
        itens.cancelUpdates();
        throw;
    }
}

} // namespace zelta::fin
