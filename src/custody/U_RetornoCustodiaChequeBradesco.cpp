#include "custody/U_RetornoCustodiaChequeBradesco.h"

#include "custody/LayoutCustodiaBradesco.h"
#include "data/U_Datamodule_Library.h"
#include "data/U_ZELTA.h"
#include "platform/Errors.h"
#include "platform/dataset/Dataset.h"
#include "platform/ui/Dialogs.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <vector>

namespace zelta::fin {

using namespace custodia_bradesco;

namespace {

const QString SQ_CUSTODIA_RETORNO_ITEM = QStringLiteral("ZELTA_FIN.SQ_CUSTODIA_RETORNO_ITEM");

// A refusal of the importer itself: shown with its message.
class ErroImportacao : public Error {
public:
    using Error::Error;
};

// The return file, line by line. Its bytes are read in Windows-1252, so no
// content makes the reading fail; lines end in CR LF or LF.
class ArquivoRetorno {
public:
    explicit ArquivoRetorno(const QString& caminho) : arquivo_(caminho)
    {
        if (caminho.trimmed().isEmpty())
            throw Error(QStringLiteral("O arquivo de retorno não foi informado."));
        if (QFileInfo(caminho).isDir() || !arquivo_.open(QIODevice::ReadOnly))
            throw Error(QStringLiteral("Não foi possível abrir o arquivo de retorno %1: %2")
                            .arg(caminho, QFileInfo(caminho).isDir() ? QStringLiteral("é uma pasta")
                                                                     : arquivo_.errorString()));
    }

    // The next line without its line end; false at the end of the file.
    bool lerLinha(QString& linha)
    {
        if (arquivo_.atEnd())
            return false;
        // A line longer than the buffer comes in pieces.
        qsizetype tamanho = 0;
        for (;;) {
            if (bytes_.size() - tamanho < 2)
                bytes_.resize(bytes_.size() * 2);
            const qint64 lidos = arquivo_.readLine(bytes_.data() + tamanho, bytes_.size() - tamanho);
            if (lidos < 0)
                throw Error(QStringLiteral("Não foi possível ler o arquivo de retorno %1: %2")
                                .arg(arquivo_.fileName(), arquivo_.errorString()));
            tamanho += qsizetype(lidos);
            if ((tamanho > 0 && bytes_[tamanho - 1] == '\n') || arquivo_.atEnd() || lidos == 0)
                break;
        }
        if (tamanho > 0 && bytes_[tamanho - 1] == '\n') {
            --tamanho;
            if (tamanho > 0 && bytes_[tamanho - 1] == '\r')
                --tamanho;
        }
        textoWindows1252(bytes_.data(), tamanho, linha);
        return true;
    }

private:
    QFile arquivo_; // closed on every way out
    std::vector<char> bytes_ = std::vector<char>(1024);
};

// The branch or account of the header row as the return file carries it:
// at least that many digits, zeros in front.
QString comZeros(const Field& campo, int digitos)
{
    return QString::number(qRound64(campo.asFloat())).rightJustified(digitos, QLatin1Char('0'));
}

// Positions 1-47 blank or all nines: a blank line or the trailer.
bool linhaIgnorada(QStringView linha)
{
    const QStringView registro = aparar(lerCampo(linha, RETORNO_REGISTRO));
    for (QChar c : registro)
        if (c != QLatin1Char('9'))
            return false;
    return true;
}

QStringView semZerosAEsquerda(QStringView texto)
{
    qsizetype i = 0;
    while (i < texto.size() && texto[i] == QLatin1Char('0'))
        ++i;
    return texto.mid(i);
}

bool soDigitos(QStringView texto)
{
    for (QChar c : texto)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// The importer's statements, prepared once and run again for every line.
class Consultas {
public:
    Consultas()
        : itemPorId_(newQuery({QStringLiteral("SELECT /*PRG #8804*/       ID_CUSTODIA_CHEQUE_ITEM  FROM "
                                              "ZELTA_FIN.CUSTODIA_CHEQUE_ITEM I WHERE I.ID_CUSTODIA_CHEQUE_ITEM = :ID")})),
          itemPorLinhaDeCodigo_(newQuery(sqlItemPorLinhaDeCodigo())),
          chequesDaLinhaDeCodigo_(newQuery({QStringLiteral("SELECT /*PRG #8804*/ COUNT(1) QUANTIDADE FROM "
                                                           "ZELTA_FIN.CHEQUE_PRE CP WHERE CP.CODIGO_BARRA = :CODIGO_BARRA")})),
          duplicados_(newQuery({QStringLiteral("SELECT /*PRG #8804*/       COUNT(1) QUANTIDADE  FROM "
                                               "ZELTA_FIN.CUSTODIA_CHEQUE_RETORNO_ITEM WHERE ID_CUSTODIA_CHEQUE_ITEM = :ID")}))
    {
    }

    bool itemExiste(const QString& id)
    {
        run(*itemPorId_, QStringLiteral("ID"), id);
        return !itemPorId_->isEmpty();
    }

    // The item of the cheque whose code line the text carries; empty when
    // there is none.
    QString itemDaLinhaDeCodigo(const QString& texto, int linha)
    {
        run(*itemPorLinhaDeCodigo_, QStringLiteral("CODIGO_BARRA_TXT"), texto);
        if (itemPorLinhaDeCodigo_->isEmpty() || itemPorLinhaDeCodigo_->field(0).isNull())
            return {};
        // A code line shared by two cheques does not name one cheque.
        const QString codigoBarra = codigoBarraDoRetorno(texto);
        run(*chequesDaLinhaDeCodigo_, QStringLiteral("CODIGO_BARRA"), codigoBarra);
        if (chequesDaLinhaDeCodigo_->field(0).asInteger() > 1)
            throw Error(QStringLiteral("A linha de código %1 pertence a mais de um cheque. Linha: %2")
                            .arg(codigoBarra)
                            .arg(linha));
        return itemPorLinhaDeCodigo_->field(0).asString();
    }

    qint64 vezesImportado(const QString& id)
    {
        run(*duplicados_, QStringLiteral("ID"), id);
        return duplicados_->fieldByName(QStringLiteral("QUANTIDADE")).asInteger();
    }

private:
    static void run(Dataset& q, const QString& param, const QString& value)
    {
        q.close();
        q.paramByName(param).setAsString(value);
        q.open();
    }

    std::unique_ptr<Dataset> itemPorId_;
    std::unique_ptr<Dataset> itemPorLinhaDeCodigo_;
    std::unique_ptr<Dataset> chequesDaLinhaDeCodigo_;
    std::unique_ptr<Dataset> duplicados_;
};

// Suspends the change notifications of a dataset for the length of a scope.
class ControlesDesligados {
public:
    explicit ControlesDesligados(Dataset& d) : d_(d) { d_.disableControls(); }
    ~ControlesDesligados() { d_.enableControls(); }

private:
    Dataset& d_;
};

void importar(ArquivoRetorno& arquivo, Dataset& cabecalho, Dataset& itens)
{
    Consultas consultas;
    Sequencia sequencia(SQ_CUSTODIA_RETORNO_ITEM);
    Field& idRetornoItem = itens.fieldByName(QStringLiteral("ID_CUSTODIA_RETORNO_ITEM"));
    Field& idRetorno = itens.fieldByName(QStringLiteral("ID_CUSTODIA_CHEQUE_RETORNO"));
    Field& idItem = itens.fieldByName(QStringLiteral("ID_CUSTODIA_CHEQUE_ITEM"));
    const QVariant retorno = cabecalho.fieldByName(QStringLiteral("ID_CUSTODIA_CHEQUE_RETORNO")).value();

    QSet<qint64> importados; // items of this file
    QString linha;
    int contador = 1;
    while (arquivo.lerLinha(linha)) {
        ++contador;
        if (linhaIgnorada(linha))
            continue;
        QString id = semZerosAEsquerda(aparar(lerCampo(linha, RETORNO_ITEM))).toString();
        if (!id.isEmpty()) {
            if (!soDigitos(id))
                throw Error(QStringLiteral("O identificador do item da custódia não é um número: %1. Linha: %2")
                                .arg(id)
                                .arg(contador));
            if (!consultas.itemExiste(id))
                throw ErroImportacao(QStringLiteral("Item da custódia não encontrado: %1. Linha: %2").arg(id).arg(contador));
        } else {
            const QString texto = aparar(lerCampo(linha, RETORNO_LINHA_CODIGO)).toString();
            id = consultas.itemDaLinhaDeCodigo(texto, contador);
            if (id.isEmpty())
                throw ErroImportacao(QStringLiteral("Cheque não encontrado: %1. Linha: %2").arg(texto).arg(contador));
        }
        const qint64 item = id.toLongLong();
        if (consultas.vezesImportado(id) != 0 || importados.contains(item))
            throw ErroImportacao(
                QStringLiteral("Existem registros que já foram importados anteriormente. Linha: %1").arg(contador));
        importados.insert(item);

        itens.append();
        idRetornoItem.setAsFloat(sequencia.proximo());
        idRetorno.setValue(retorno);
        idItem.setAsString(id);
        itens.post();
    }
    itens.applyUpdates();
}

} // namespace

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

void RetornoCustodiaChequeBradesco(host::RetornoCustodiaScreen& tela)
{
    Dataset& cabecalho = tela.MainTable();
    Dataset& itens = tela.Q_RetornoCustodia();
    ArquivoRetorno arquivo(cabecalho.fieldByName(QStringLiteral("NOME_ARQUIVO")).asString());

    auto recusar = [&](const char* mensagem) {
        messageDlg(QString::fromUtf8(mensagem), MsgType::Warning, mbOK);
        cabecalho.edit();
        abortSilently();
    };
    QString linha;
    arquivo.lerLinha(linha);
    if (aparar(lerCampo(linha, RETORNO_COMPE)) != QLatin1String("COMPE"))
        recusar("O Arquivo que está sendo importado não satisfaz o layout de retorno. Por favor verifique!");
    if (aparar(lerCampo(linha, RETORNO_AGENCIA)) != comZeros(cabecalho.fieldByName(QStringLiteral("CODIGO_AGENCIA")), 4))
        recusar("O Arquivo que está sendo importado pertence a outra Agência. Por favor verifique!");
    if (aparar(lerCampo(linha, RETORNO_CONTA)) != comZeros(cabecalho.fieldByName(QStringLiteral("NUMERO_CONTA")), 10))
        recusar("O Arquivo que está sendo importado não pertence a Conta Corrente informada. Por favor verifique a Conta!");

    ControlesDesligados semAvisos(itens);
    try {
        importar(arquivo, cabecalho, itens);
    } catch (const ErroImportacao& e) {
        messageDlg(QStringLiteral("Não foi possível importar os dados do arquivo selecionado! ") + e.text(),
                   MsgType::Error, mbOK);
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
