#pragma once
// What the database says of each detail line of a Bradesco custody return:
// the custody item the line answers (by the identifier the remittance sent
// or by the cheque's code line), whether it belongs to the account of the
// return, whether an earlier return or an earlier line of this file answered
// it; and whether the whole file was imported before (its fingerprint kept
// with the return). The import and its preview ask the same statements.
#include "custody/files/ArquivoRetornoBradesco.h"

#include <QDateTime>
#include <QHash>
#include <QStringList>

#include <memory>
#include <optional>

namespace zelta {
class Dataset;
class PreparedStatement;
}

namespace zelta::fin::custodia_bradesco {

struct VereditoLinha {
    enum Tipo {
        Encontrado,            // the line answers item `item` of the account
        IdentificadorInvalido, // positions 132-144 hold something that is not a number
        ItemNaoEncontrado,     // no custody item with that identifier
        ChequeNaoEncontrado,   // no custody item of a cheque with that code line
        VariosCheques,         // the code line belongs to more than one cheque
        OutraConta,            // the item is of a batch of another account
        JaImportado,           // an earlier return answered the item
        RepetidoNoArquivo,     // an earlier line of this file answered the item
    };
    Tipo tipo = Encontrado;
    QString item;          // the identifier (as the file has it when it is not found)
    QString texto;         // ChequeNaoEncontrado: the code line text of the file
    QString codigoBarra;   // VariosCheques: the stored code line it stands for
    int primeiraLinha = 0; // RepetidoNoArquivo: the line that answered it first
};


// The text the import stops with, for a verdict other than Encontrado (shown
// after "Não foi possível importar os dados do arquivo selecionado! ").
QString mensagemDoVeredito(const VereditoLinha& veredito, int linha, const ContaRetorno& conta);

// A return stored earlier.
struct RetornoAnterior {
    qint64 id = 0;
    QDateTime data;
    QString usuario;
};

// "retorno 12 em 10/05/2024 14:30:05 por FINANCEIRO1".
QString descreverRetorno(const RetornoAnterior& retorno);

// The refusal of a file stored before: "Não foi possível importar os dados do
// arquivo selecionado! Este arquivo de retorno já foi importado: retorno 12 …".
QString recusaJaImportado(const RetornoAnterior& retorno);

// The cheque of a custody item, as a person tells it.
struct ChequeDoItem {
    QString emitente;   // the issuing customer's name; empty when unknown
    QString documento;  // CPF or CNPJ as stored
    QString codigoBarra;
    QVariant valor;     // the amount as stored
};

class ConsultasRetorno {
public:
    // Statements on the database component of that name, for the returns
    // of the account (SEQUENCIAL_CONTA_CORRENTE).
    ConsultasRetorno(const QString& databaseName, qint64 sequencialConta);
    ~ConsultasRetorno();

    // Asks the database at once what it says of all these lines (a few
    // statements for the whole file, whatever its size); verificar then
    // answers them without asking again.
    void preparar(const std::vector<LinhaCheque>& linhas);
    // The verdict of a detail line (PorItem or PorLinhaDeCodigo); the lines
    // of one file are asked in their order, so that a repeated item is told
    // by the line that answered it first. A line not prepared is asked on
    // its own.
    VereditoLinha verificar(const LinhaRetorno& linha, int numero);

    // The return that stored a file of this fingerprint, if any.
    std::optional<RetornoAnterior> retornoDoArquivo(const QByteArray& impressaoDigital);
    // The return that answered an item, if any (the first one).
    std::optional<RetornoAnterior> retornoDoItem(const QString& item);
    ChequeDoItem chequeDoItem(const QString& item);

private:
    // What the database holds of a custody item.
    struct ItemConhecido {
        std::optional<qint64> conta; // SEQUENCIAL_CONTA_CORRENTE of its batch; none without a batch
        qint64 retornos = 0;         // return items that answered it
    };
    // The cheques of a code line: how many, and the last custody item of
    // the cheque when there is one.
    struct CodigoConhecido {
        int cheques = 0;
        QString item;
    };

    Dataset& consulta(std::unique_ptr<Dataset>& q, const QStringList& sql);
    static void abrir(Dataset& q, const QString& param, const QVariant& valor);
    void carregarCodigos(const QStringList& codigos);
    void carregarItens(const QStringList& itens);

    QString databaseName_;
    qint64 sequencialConta_;
    std::unique_ptr<Dataset> retornoDoArquivo_, retornoDoItem_, chequeDoItem_, codigos_, itens_;
    // By identifier (digits, at most 13 in the file); none: no such item.
    QHash<qint64, std::optional<ItemConhecido>> itensConhecidos_;
    QHash<QString, CodigoConhecido> codigosConhecidos_;            // by stored code line
    QHash<qint64, int> linhasDoArquivo_; // item -> the line that answered it
};

} // namespace zelta::fin::custodia_bradesco
