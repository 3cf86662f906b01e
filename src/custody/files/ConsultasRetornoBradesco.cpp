/*
 * Decides which custody item each detail line of a return answers and whether the import can
 * accept it. preparar collects the distinct code lines of the file, loads them, then loads the
 * items that they and the direct identifiers lead to, so two list statements fill two hashes.
 * verificar turns a line into a verdict from these hashes and loads by itself what they lack. It
 * also records the items already answered, so one object serves one file, with its lines checked
 * once each and in order. Separate statements find earlier returns and the cheque of an item, and
 * free functions word the verdicts and refusals.
 */
#include "custody/files/ConsultasRetornoBradesco.h"

#include "custody/files/ArquivoRetornoBradesco.h"

#include "platform/dataset/Database.h"
#include "platform/dataset/Dataset.h"
#include "platform/ui/Format.h"
#include <QCoreApplication>

#include <QSet>

namespace zelta::fin::custodia_bradesco {

namespace {

// Refuses an empty text and takes only the ASCII digits, so what passes can go through toLongLong
// as an identifier.
bool soDigitos(const QString& texto)
{
    for (QChar c : texto)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return !texto.isEmpty();
}

// An identifier or a count as the server gives it: an integer, or a
// number in a text or a double for a NUMERIC column.
qint64 inteiro(const QVariant& valor)
{
    bool ok = false;
    const qint64 n = valor.toLongLong(&ok);
    // A text such as "12.0" fails toLongLong and goes through double, which holds whole numbers
    // exactly up to 2^53, far above 13 digits. A null ends as 0, so callers for whom null has a
    // meaning test it first.
    return ok ? n : qint64(valor.toString().toDouble());
}

// Reads by position: a statement whose row comes here must select the id, the date and the user in
// this order.
RetornoAnterior retornoDe(Dataset& q)
{
    return {q.field(0).asInteger(), q.field(1).asDateTime(), q.field(2).asString()};
}

} // namespace

QString mensagemDoVeredito(const VereditoLinha& v, int linha, const ContaRetorno& conta)
{
    switch (v.tipo) {
    case VereditoLinha::Encontrado:
        // Leaves the switch for the empty text at the end, so an empty message means that the line
        // was accepted.
        break;
    case VereditoLinha::IdentificadorInvalido:
        return QCoreApplication::translate("zelta::fin::ArquivoRetorno", "O identificador do item da custódia não é um número: %1. Linha: %2")
            .arg(textoVisivel(v.item))
            .arg(linha);
    case VereditoLinha::ItemNaoEncontrado:
        // The item goes in without textoVisivel because verificar gives this verdict only after
        // the identifier passed the digit test.
        return QCoreApplication::translate("zelta::fin::ArquivoRetorno", "Item da custódia não encontrado: %1. Linha: %2").arg(v.item).arg(linha);
    case VereditoLinha::ChequeNaoEncontrado:
        return QCoreApplication::translate("zelta::fin::ArquivoRetorno", "Cheque não encontrado: %1. Linha: %2").arg(textoVisivel(v.texto)).arg(linha);
    case VereditoLinha::VariosCheques:
        return QCoreApplication::translate("zelta::fin::ArquivoRetorno", "A linha de código %1 pertence a mais de um cheque. Linha: %2")
            .arg(textoVisivel(v.codigoBarra))
            .arg(linha);
    case VereditoLinha::OutraConta:
        return QCoreApplication::translate("zelta::fin::ArquivoRetorno", "Item da custódia %1 não pertence à conta %2 da agência %3. Linha: %4")
            .arg(v.item, conta.numero, conta.agencia)
            .arg(linha);
    // Both verdicts give the same text with the current line; the line that answered the item
    // first stays in primeiraLinha for callers that want it.
    case VereditoLinha::JaImportado:
    case VereditoLinha::RepetidoNoArquivo:
        return QCoreApplication::translate("zelta::fin::ArquivoRetorno", "Existem registros que já foram importados anteriormente. Linha: %1").arg(linha);
    }
    return {};
}

QString recusaJaImportado(const RetornoAnterior& retorno)
{
    return mensagemDeRecusa(QCoreApplication::translate("zelta::fin::ArquivoRetorno", "Este arquivo de retorno já foi importado: %1.").arg(descreverRetorno(retorno)));
}

QString descreverRetorno(const RetornoAnterior& r)
{
    QString texto = QCoreApplication::translate("zelta::fin::ArquivoRetorno", "retorno %1").arg(r.id);
    // The date and the user are optional: a return stored without them reads just "retorno 12".
    if (r.data.isValid())
        texto += QCoreApplication::translate("zelta::fin::ArquivoRetorno", " em %1").arg(formatTimestamp(r.data));
    if (!r.usuario.isEmpty())
        texto += QCoreApplication::translate("zelta::fin::ArquivoRetorno", " por %1").arg(r.usuario);
    return texto;
}

ConsultasRetorno::ConsultasRetorno(const QString& databaseName, qint64 sequencialConta)
    : databaseName_(databaseName), sequencialConta_(sequencialConta)
{
}

// Defined here because the header only declares Dataset, and unique_ptr needs the complete type to
// destroy it.
ConsultasRetorno::~ConsultasRetorno() = default;

// Creates the statement at its first use and hands back the same one afterwards. The sql of later
// calls is ignored, so a given member must always come with the same text; what varies goes in the
// parameter.
Dataset& ConsultasRetorno::consulta(std::unique_ptr<Dataset>& q, const QStringList& sql)
{
    if (!q) {
        q = std::make_unique<Dataset>();
        q->setDatabaseName(databaseName_);
        q->setSql(sql);
        // Each is read once, from first to last: only the current row is kept.
        q->setUniDirectional(true);
    }
    return *q;
}

void ConsultasRetorno::abrir(Dataset& q, const QString& param, const QVariant& valor)
{
    // The lookups of a single return or cheque leave their dataset open, so it is closed before
    // the parameter changes and the statement runs again.
    q.close();
    q.paramByName(param).setValue(valor);
    q.open();
}

void ConsultasRetorno::carregarCodigos(const QStringList& codigos)
{
    if (codigos.isEmpty())
        return;
    // Every cheque of each code line, with the last custody item of the
    // cheque.
    Dataset& q = consulta(codigos_, {
        QStringLiteral("SELECT CP.CODIGO_BARRA,"),
        QStringLiteral("       (SELECT MAX(I.ID_CUSTODIA_CHEQUE_ITEM) FROM ZELTA_FIN.CUSTODIA_CHEQUE_ITEM I"),
        QStringLiteral("         WHERE I.SEQUENCIAL_CHEQUE_PRE = CP.SEQUENCIAL_CHEQUE_PRE) ID_CUSTODIA_CHEQUE_ITEM"),
        QStringLiteral("  FROM ZELTA_FIN.CHEQUE_PRE CP"),
        QStringLiteral(" WHERE ")
            + Database::byName(databaseName_).dialect().inList(QStringLiteral("CP.CODIGO_BARRA"), QStringLiteral("CODIGOS"),
                                                               QStringLiteral("TEXT")),
    });
    // Enters each code with zero cheques before asking. A code that brings no row is then known to
    // be absent and verificar does not ask for it again; a code loaded twice also starts its count
    // from zero.
    for (const QString& c : codigos)
        codigosConhecidos_.insert(c, {});
    abrir(q, QStringLiteral("CODIGOS"), SqlDialect::listParameter(codigos));
    for (q.first(); !q.eof(); q.next()) {
        CodigoConhecido& c = codigosConhecidos_[q.field(0).asString()];
        // One row is one cheque, so two rows with the same code line leave cheques at 2. The item
        // is then that of the last row read and means nothing; readers must look at cheques first.
        ++c.cheques;
        const QVariant item = q.field(1).value();
        // MAX gives null for a cheque that was never in custody, and the empty text records that.
        c.item = item.isNull() ? QString() : QString::number(inteiro(item));
    }
    q.close();
}

void ConsultasRetorno::carregarItens(const QStringList& itens)
{
    if (itens.isEmpty())
        return;
    // Each item with the account of its batch and how many return items
    // answered it.
    Dataset& q = consulta(itens_, {
        QStringLiteral("SELECT I.ID_CUSTODIA_CHEQUE_ITEM, CH.SEQUENCIAL_CONTA_CORRENTE,"),
        QStringLiteral("       (SELECT COUNT(1) FROM ZELTA_FIN.CUSTODIA_CHEQUE_RETORNO_ITEM RI"),
        QStringLiteral("         WHERE RI.ID_CUSTODIA_CHEQUE_ITEM = I.ID_CUSTODIA_CHEQUE_ITEM) QUANTIDADE"),
        QStringLiteral("  FROM ZELTA_FIN.CUSTODIA_CHEQUE_ITEM I"),
        QStringLiteral("  LEFT JOIN ZELTA_FIN.CUSTODIA_CHEQUE CH ON CH.ID_CUSTODIA_CHEQUE = I.ID_CUSTODIA_CHEQUE"),
        QStringLiteral(" WHERE ")
            + Database::byName(databaseName_).dialect().inList(QStringLiteral("I.ID_CUSTODIA_CHEQUE_ITEM"), QStringLiteral("ITENS"),
                                                               QStringLiteral("BIGINT")),
    });
    // An empty optional marks an item as asked and not found; the rows below replace it. The key
    // is the number, so "0000000000012" and "12" are the same entry.
    for (const QString& i : itens)
        itensConhecidos_.insert(i.toLongLong(), std::nullopt);
    abrir(q, QStringLiteral("ITENS"), SqlDialect::listParameter(itens));
    for (q.first(); !q.eof(); q.next()) {
        const QVariant conta = q.field(1).value();
        // The LEFT JOIN keeps an item whose batch is missing; it comes with a null account, stored
        // as no account rather than as account 0.
        itensConhecidos_.insert(inteiro(q.field(0).value()),
                                ItemConhecido{conta.isNull() ? std::nullopt : std::optional<qint64>(inteiro(conta)),
                                              inteiro(q.field(2).value())});
    }
    q.close();
}

// Works in two passes because the items of the code lines are known only after carregarCodigos has
// run. Codes and items already loaded are not asked again.
void ConsultasRetorno::preparar(const std::vector<LinhaCheque>& linhas)
{
    QStringList codigos, itens;
    QSet<QString> pedidos;
    for (const LinhaCheque& l : linhas) {
        // verificar refuses a text with a NUL before any query, so it must not reach the list
        // parameter either.
        if (l.linha.tipo != TipoLinha::PorLinhaDeCodigo || l.linha.texto.contains(QChar(0)))
            continue;
        const QString codigo = codigoBarraDoRetorno(l.linha.texto);
        if (!codigosConhecidos_.contains(codigo) && !pedidos.contains(codigo)) {
            pedidos.insert(codigo);
            codigos << codigo;
        }
    }
    carregarCodigos(codigos);
    pedidos.clear();
    QSet<qint64> itensPedidos;
    itens.reserve(qsizetype(linhas.size()));
    auto pedirItem = [&](const QString& item) {
        // Repetitions are told by number, not by text, so an item named both by its padded
        // identifier and by a code line is asked once.
        const qint64 id = item.toLongLong();
        if (!item.isEmpty() && !itensConhecidos_.contains(id) && !itensPedidos.contains(id)) {
            itensPedidos.insert(id);
            itens << item;
        }
    };
    for (const LinhaCheque& l : linhas) {
        if (l.linha.tipo == TipoLinha::PorItem && soDigitos(l.linha.item)) {
            pedirItem(l.linha.item);
        } else if (l.linha.tipo == TipoLinha::PorLinhaDeCodigo && !l.linha.texto.contains(QChar(0))) {
            const CodigoConhecido c = codigosConhecidos_.value(codigoBarraDoRetorno(l.linha.texto));
            // With no cheque or with several, verificar ends before it looks at an item, so there
            // is nothing to load. A single cheque without an item gives an empty text, which
            // pedirItem drops.
            if (c.cheques == 1)
                pedirItem(c.item);
        }
    }
    carregarItens(itens);
}

// The tests run from identity to state, and the first that fails gives the verdict: a readable
// identifier, a single cheque, an existing item, the right account, no earlier return, no earlier
// line.
VereditoLinha ConsultasRetorno::verificar(const LinhaRetorno& linha, int numero)
{
    VereditoLinha v;
    if (linha.tipo == TipoLinha::PorItem) {
        v.item = linha.item;
        if (!soDigitos(v.item)) {
            v.tipo = VereditoLinha::IdentificadorInvalido;
            return v;
        }
    } else {
        // A NUL is in no code line, and a server may refuse it in a text.
        if (linha.texto.contains(QChar(0))) {
            v.tipo = VereditoLinha::ChequeNaoEncontrado;
            v.texto = linha.texto;
            return v;
        }
        // A code line shared by two cheques does not name one cheque.
        v.codigoBarra = codigoBarraDoRetorno(linha.texto);
        if (!codigosConhecidos_.contains(v.codigoBarra))
            carregarCodigos({v.codigoBarra});
        const CodigoConhecido codigo = codigosConhecidos_.value(v.codigoBarra);
        if (codigo.cheques > 1) {
            v.tipo = VereditoLinha::VariosCheques;
            return v;
        }
        // An unknown code line and a cheque that has no custody item get the same verdict, which
        // carries the text as the file has it instead of the stored form.
        if (codigo.cheques == 0 || codigo.item.isEmpty()) {
            v.tipo = VereditoLinha::ChequeNaoEncontrado;
            v.texto = linha.texto;
            v.codigoBarra.clear();
            return v;
        }
        v.item = codigo.item;
    }
    const qint64 id = v.item.toLongLong();
    if (!itensConhecidos_.contains(id))
        carregarItens({v.item});
    // By now the item is in the hash, and an empty optional means that the database has no such
    // item.
    const std::optional<ItemConhecido> item = itensConhecidos_.value(id);
    if (!item) {
        // By its identifier: there is no such item; by its code line: the
        // item went meanwhile, so it is of no batch of this account.
        v.tipo = linha.tipo == TipoLinha::PorItem ? VereditoLinha::ItemNaoEncontrado : VereditoLinha::OutraConta;
        return v;
    }
    // An item without a batch has no account to compare and is refused like one of another
    // account.
    if (!item->conta || *item->conta != sequencialConta_) {
        v.tipo = VereditoLinha::OutraConta;
        return v;
    }
    if (item->retornos != 0) {
        v.tipo = VereditoLinha::JaImportado;
        return v;
    }
    if (const auto anterior = linhasDoArquivo_.constFind(id); anterior != linhasDoArquivo_.cend()) {
        v.tipo = VereditoLinha::RepetidoNoArquivo;
        v.primeiraLinha = anterior.value();
    } else {
        linhasDoArquivo_.insert(id, numero);
    }
    return v;
}

std::optional<RetornoAnterior> ConsultasRetorno::retornoDoArquivo(const QByteArray& impressaoDigital)
{
    Dataset& q = consulta(retornoDoArquivo_, {QStringLiteral(
        "SELECT R.ID_CUSTODIA_CHEQUE_RETORNO, R.DATA_IMPORTACAO, R.USUARIO FROM ZELTA_FIN.CUSTODIA_CHEQUE_RETORNO R "
        "WHERE R.HASH_ARQUIVO = :HASH_ARQUIVO ORDER BY R.ID_CUSTODIA_CHEQUE_RETORNO")});
    // The fingerprint is compared as text, so it must come in the same written form that was
    // stored in HASH_ARQUIVO.
    abrir(q, QStringLiteral("HASH_ARQUIVO"), QString::fromLatin1(impressaoDigital));
    if (q.isEmpty())
        return std::nullopt;
    // Opening leaves the dataset on its first row, which by the ORDER BY is the return with the
    // lowest identifier.
    return retornoDe(q);
}

// Gives the details behind a JaImportado verdict, for which verificar only knows how many return
// items there are.
std::optional<RetornoAnterior> ConsultasRetorno::retornoDoItem(const QString& item)
{
    Dataset& q = consulta(retornoDoItem_, {QStringLiteral(
        "SELECT R.ID_CUSTODIA_CHEQUE_RETORNO, R.DATA_IMPORTACAO, R.USUARIO FROM ZELTA_FIN.CUSTODIA_CHEQUE_RETORNO_ITEM RI "
        "JOIN ZELTA_FIN.CUSTODIA_CHEQUE_RETORNO R ON R.ID_CUSTODIA_CHEQUE_RETORNO = RI.ID_CUSTODIA_CHEQUE_RETORNO "
        "WHERE RI.ID_CUSTODIA_CHEQUE_ITEM = :ID ORDER BY R.ID_CUSTODIA_CHEQUE_RETORNO")});
    abrir(q, QStringLiteral("ID"), item);
    if (q.isEmpty())
        return std::nullopt;
    return retornoDe(q);
}

ChequeDoItem ConsultasRetorno::chequeDoItem(const QString& item)
{
    // The cheque is required but its issuer is not: the LEFT JOIN still gives the code line and
    // the amount when the customer is not registered.
    Dataset& q = consulta(chequeDoItem_, {QStringLiteral(
        "SELECT EM.NOME, EM.CGC, CP.CODIGO_BARRA, CP.VALOR FROM ZELTA_FIN.CUSTODIA_CHEQUE_ITEM CI "
        "JOIN ZELTA_FIN.CHEQUE_PRE CP ON CP.SEQUENCIAL_CHEQUE_PRE = CI.SEQUENCIAL_CHEQUE_PRE "
        "LEFT JOIN ZELTA_FIN.CLIENTE EM ON EM.CODIGO_CLIENTE = CP.CODIGO_CLIENTE_EMITENTE "
        "WHERE CI.ID_CUSTODIA_CHEQUE_ITEM = :ID")});
    abrir(q, QStringLiteral("ID"), item);
    // An unknown item gives a ChequeDoItem with all its fields empty, not an error.
    if (q.isEmpty())
        return {};
    return {q.field(0).asString(), q.field(1).asString(), q.field(2).asString(), q.field(3).value()};
}

} // namespace zelta::fin::custodia_bradesco
