#include "custody/files/ConsultasRetornoBradesco.h"

#include "custody/files/ArquivoRetornoBradesco.h"

#include "platform/dataset/Database.h"
#include "platform/dataset/Dataset.h"
#include "platform/dataset/PreparedStatement.h"
#include "platform/ui/Format.h"
#include <QCoreApplication>

namespace zelta::fin::custodia_bradesco {

namespace {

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
    return ok ? n : qint64(valor.toString().toDouble());
}

RetornoAnterior retornoDe(Dataset& q)
{
    return {q.field(0).asInteger(), q.field(1).asDateTime(), q.field(2).asString()};
}

} // namespace

QString mensagemDoVeredito(const VereditoLinha& v, int linha, const ContaRetorno& conta)
{
    switch (v.tipo) {
    case VereditoLinha::Encontrado:
        break;
    case VereditoLinha::IdentificadorInvalido:
        return QCoreApplication::translate("zelta::fin::ArquivoRetorno", "O identificador do item da custódia não é um número: %1. Linha: %2")
            .arg(textoVisivel(v.item))
            .arg(linha);
    case VereditoLinha::ItemNaoEncontrado:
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

ConsultasRetorno::~ConsultasRetorno() = default;

Dataset& ConsultasRetorno::consulta(std::unique_ptr<Dataset>& q, const QStringList& sql)
{
    if (!q) {
        q = std::make_unique<Dataset>();
        q->setDatabaseName(databaseName_);
        q->setSql(sql);
    }
    return *q;
}

void ConsultasRetorno::abrir(Dataset& q, const QString& param, const QVariant& valor)
{
    q.close();
    q.paramByName(param).setValue(valor);
    q.open();
}

PreparedStatement& ConsultasRetorno::porLinha(std::unique_ptr<PreparedStatement>& q, const QStringList& sql)
{
    if (!q)
        q = std::make_unique<PreparedStatement>(Database::byName(databaseName_), sql);
    return *q;
}

bool ConsultasRetorno::executar(PreparedStatement& q, const QString& param, const QVariant& valor)
{
    q.setValue(param, valor);
    return q.run();
}

VereditoLinha ConsultasRetorno::verificar(const LinhaRetorno& linha, int numero)
{
    VereditoLinha v;
    // The item by its identifier, with the account of its batch.
    PreparedStatement& porId = porLinha(itemPorId_, {QStringLiteral(
        "SELECT /*PRG #8804*/       I.ID_CUSTODIA_CHEQUE_ITEM, CH.SEQUENCIAL_CONTA_CORRENTE  FROM "
        "ZELTA_FIN.CUSTODIA_CHEQUE_ITEM I LEFT JOIN ZELTA_FIN.CUSTODIA_CHEQUE CH ON CH.ID_CUSTODIA_CHEQUE = "
        "I.ID_CUSTODIA_CHEQUE WHERE I.ID_CUSTODIA_CHEQUE_ITEM = :ID")});
    bool achou = false;
    if (linha.tipo == TipoLinha::PorItem) {
        v.item = linha.item;
        if (!soDigitos(v.item)) {
            v.tipo = VereditoLinha::IdentificadorInvalido;
            return v;
        }
        if (!executar(porId, QStringLiteral("ID"), v.item)) {
            v.tipo = VereditoLinha::ItemNaoEncontrado;
            return v;
        }
        achou = true;
    } else {
        // A NUL is in no code line, and a server may refuse it in a text.
        if (linha.texto.contains(QChar(0))) {
            v.tipo = VereditoLinha::ChequeNaoEncontrado;
            v.texto = linha.texto;
            return v;
        }
        // A code line shared by two cheques does not name one cheque; asked
        // first, as the item's statement expects one cheque (a server
        // refuses a subquery of two rows).
        v.codigoBarra = codigoBarraDoRetorno(linha.texto);
        PreparedStatement& cheques = porLinha(chequesDaLinhaDeCodigo_, {QStringLiteral(
            "SELECT /*PRG #8804*/ COUNT(1) QUANTIDADE FROM ZELTA_FIN.CHEQUE_PRE CP WHERE CP.CODIGO_BARRA = :CODIGO_BARRA")});
        executar(cheques, QStringLiteral("CODIGO_BARRA"), v.codigoBarra);
        if (inteiro(cheques.value(0)) > 1) {
            v.tipo = VereditoLinha::VariosCheques;
            return v;
        }
        PreparedStatement& porCodigo = porLinha(itemPorLinhaDeCodigo_, sqlItemPorLinhaDeCodigo());
        if (!executar(porCodigo, QStringLiteral("CODIGO_BARRA_TXT"), linha.texto) || porCodigo.value(0).isNull()) {
            v.tipo = VereditoLinha::ChequeNaoEncontrado;
            v.texto = linha.texto;
            v.codigoBarra.clear();
            return v;
        }
        const QVariant encontrado = porCodigo.value(0);
        v.item = QString::number(inteiro(encontrado));
        achou = executar(porId, QStringLiteral("ID"), v.item);
    }
    if (!achou || porId.value(1).isNull() || inteiro(porId.value(1)) != sequencialConta_) {
        v.tipo = VereditoLinha::OutraConta;
        return v;
    }

    PreparedStatement& duplicados = porLinha(duplicados_, {QStringLiteral(
        "SELECT /*PRG #8804*/       COUNT(1) QUANTIDADE  FROM ZELTA_FIN.CUSTODIA_CHEQUE_RETORNO_ITEM "
        "WHERE ID_CUSTODIA_CHEQUE_ITEM = :ID")});
    executar(duplicados, QStringLiteral("ID"), v.item);
    if (inteiro(duplicados.value(0)) != 0) {
        v.tipo = VereditoLinha::JaImportado;
        return v;
    }
    const qint64 item = v.item.toLongLong();
    if (const auto anterior = linhasDoArquivo_.constFind(item); anterior != linhasDoArquivo_.cend()) {
        v.tipo = VereditoLinha::RepetidoNoArquivo;
        v.primeiraLinha = anterior.value();
    } else {
        linhasDoArquivo_.insert(item, numero);
    }
    return v;
}

std::optional<RetornoAnterior> ConsultasRetorno::retornoDoArquivo(const QByteArray& impressaoDigital)
{
    Dataset& q = consulta(retornoDoArquivo_, {QStringLiteral(
        "SELECT R.ID_CUSTODIA_CHEQUE_RETORNO, R.DATA_IMPORTACAO, R.USUARIO FROM ZELTA_FIN.CUSTODIA_CHEQUE_RETORNO R "
        "WHERE R.HASH_ARQUIVO = :HASH_ARQUIVO ORDER BY R.ID_CUSTODIA_CHEQUE_RETORNO")});
    abrir(q, QStringLiteral("HASH_ARQUIVO"), QString::fromLatin1(impressaoDigital));
    if (q.isEmpty())
        return std::nullopt;
    return retornoDe(q);
}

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
    Dataset& q = consulta(chequeDoItem_, {QStringLiteral(
        "SELECT EM.NOME, EM.CGC, CP.CODIGO_BARRA, CP.VALOR FROM ZELTA_FIN.CUSTODIA_CHEQUE_ITEM CI "
        "JOIN ZELTA_FIN.CHEQUE_PRE CP ON CP.SEQUENCIAL_CHEQUE_PRE = CI.SEQUENCIAL_CHEQUE_PRE "
        "LEFT JOIN ZELTA_FIN.CLIENTE EM ON EM.CODIGO_CLIENTE = CP.CODIGO_CLIENTE_EMITENTE "
        "WHERE CI.ID_CUSTODIA_CHEQUE_ITEM = :ID")});
    abrir(q, QStringLiteral("ID"), item);
    if (q.isEmpty())
        return {};
    return {q.field(0).asString(), q.field(1).asString(), q.field(2).asString(), q.field(3).value()};
}

QStringList sqlItemPorLinhaDeCodigo()
{
    // Each line is 89 characters wide; the line breaks end the comments.
    static const char* const linhas[] = {
        "SELECT /*PRG #8804*/",
        "       MAX(I.ID_CUSTODIA_CHEQUE_ITEM) ID_CUSTODIA_CHEQUE_ITEM",
        "  FROM ZELTA_FIN.CUSTODIA_CHEQUE_ITEM I",
        " WHERE I.SEQUENCIAL_CHEQUE_PRE =",
        "      (SELECT CP.SEQUENCIAL_CHEQUE_PRE",
        "        FROM ZELTA_FIN.CHEQUE_PRE CP",
        "       WHERE CP.CODIGO_BARRA =",
        "            (SELECT SUBSTR(:CODIGO_BARRA_TXT,4,3)   || -- 004 03 Número do Banco",
        "                    SUBSTR(:CODIGO_BARRA_TXT,7,4)   || -- 007 04 Número da Agência",
        "                    SUBSTR(:CODIGO_BARRA_TXT,11,1)  || -- 011 01 C2",
        "                    SUBSTR(:CODIGO_BARRA_TXT,1,3)   || -- 001 03 Comp. de Origem",
        "                    SUBSTR(:CODIGO_BARRA_TXT,25,6)  || -- 025 06 Número do cheque",
        "                    SUBSTR(:CODIGO_BARRA_TXT,51,1)  || -- 051 01 Tipo do Cheque",
        "                    SUBSTR(:CODIGO_BARRA_TXT,24,1)  || -- 024 01 C1",
        "                    SUBSTR(:CODIGO_BARRA_TXT,14,10) || -- 012 12 Número da Conta Corrente",
        "                    SUBSTR(:CODIGO_BARRA_TXT,31,1)     -- 031 01 C3",
        "                    CODIGO_BARRA_CHEQUE",
        "               FROM DUAL))",
    };
    QStringList sql;
    for (const char* l : linhas)
        sql << QString::fromUtf8(l).leftJustified(89);
    return sql;
}

} // namespace zelta::fin::custodia_bradesco
