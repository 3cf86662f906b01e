#include "custody/U_RemessaCustodiaChequeBradesco.h"

#include "custody/LayoutCustodiaBradesco.h"
#include "platform/Errors.h"
#include "platform/dataset/Dataset.h"
#include "platform/ui/Dialogs.h"

#include <QSaveFile>
#include <cstdio>

namespace zelta::fin {

using namespace custodia_bradesco;

namespace {

constexpr qsizetype TAMANHO_MAXIMO_NOME = 21;
constexpr qsizetype BLOCO_GRAVACAO = 64 * 1024;

QString dataAAAAMMDD(const QDateTime& dt)
{
    if (!dt.isValid())
        return {};
    const QDate d = dt.date();
    char texto[32];
    std::snprintf(texto, sizeof texto, "%04d%02d%02d", d.year(), d.month(), d.day());
    return QString::fromLatin1(texto);
}

QString horaHHMMSS(const QDateTime& dt)
{
    if (!dt.isValid())
        return {};
    const QTime t = dt.time();
    char texto[16];
    std::snprintf(texto, sizeof texto, "%02d%02d%02d", t.hour(), t.minute(), t.second());
    return QString::fromLatin1(texto);
}

// Text of a number column. The columns hold whole numbers (amounts in
// cents); a number the database hands over as floating point is rounded to
// the whole number it stands for, so 434.99999999999994 is written as 435.
QString numero(const Field& f)
{
    const QVariant v = f.value();
    if (v.metaType().id() == QMetaType::Double)
        return QString::number(qRound64(v.toDouble()));
    return valueToText(v);
}

// Writes the records into the file in blocks.
class Gravacao {
public:
    explicit Gravacao(const QString& caminho) : arquivo_(caminho)
    {
        if (!arquivo_.open(QIODevice::WriteOnly))
            throw Error(QStringLiteral("Não foi possível criar o arquivo %1: %2").arg(caminho, arquivo_.errorString()));
        bloco_.reserve(BLOCO_GRAVACAO + 2 * (TAMANHO_REGISTRO + 2));
    }

    void registro(const LayoutRegistro& layout, const QStringView* valores)
    {
        gravarRegistro(layout, valores, ++linhas_, bloco_);
        if (bloco_.size() >= BLOCO_GRAVACAO)
            descarregar();
    }

    // Gives the file its name; until then the target is untouched.
    void concluir()
    {
        descarregar();
        if (!arquivo_.commit())
            throw Error(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                            .arg(arquivo_.fileName(), arquivo_.errorString()));
    }

private:
    void descarregar()
    {
        if (arquivo_.write(bloco_) != bloco_.size())
            throw Error(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                            .arg(arquivo_.fileName(), arquivo_.errorString()));
        bloco_.clear();
    }

    QSaveFile arquivo_; // discards the temporary file unless committed
    QByteArray bloco_;
    int linhas_ = 0;
};

void gravarArquivo(Gravacao& gravacao, Dataset& lote, Dataset& cheques)
{
    const QDateTime envio = lote.fieldByName(QStringLiteral("DATA_ENVIO")).asDateTime();
    const QString dataEnvio = dataAAAAMMDD(envio);
    const QString horaEnvio = horaHHMMSS(envio);

    cheques.first();
    {
        // The account fields come from the first cheque.
        const QString empresa = numero(cheques.fieldByName(QStringLiteral("CODIGO_EMPRESA_CUSTODIA")));
        const QString agencia = numero(cheques.fieldByName(QStringLiteral("CODIGO_AGENCIA")));
        const QString conta = numero(cheques.fieldByName(QStringLiteral("NUMERO_CONTA")));
        const QString digito = cheques.fieldByName(QStringLiteral("DIGITO")).asString();
        const QString filial = numero(cheques.fieldByName(QStringLiteral("CODIGO_FILIAL_CUSTODIA")));
        QStringView h[H_CAMPOS];
        h[H_DATA_ENVIO] = dataEnvio;
        h[H_EMPRESA_CUSTODIA] = empresa;
        h[H_HORA_ENVIO] = horaEnvio;
        h[H_AGENCIA] = agencia;
        h[H_NUMERO_CONTA] = conta;
        h[H_DIGITO] = digito;
        h[H_FILIAL_CUSTODIA] = filial;
        gravacao.registro(headerRemessa(), h);
    }

    if (!cheques.eof()) {
        const Field& codigoBarra = cheques.fieldByName(QStringLiteral("CODIGO_BARRA"));
        const Field& valorCheque = cheques.fieldByName(QStringLiteral("VALOR_CHEQUE"));
        const Field& data = cheques.fieldByName(QStringLiteral("DATA"));
        const Field& vencimento = cheques.fieldByName(QStringLiteral("VENCIMENTO"));
        const Field& emitente = cheques.fieldByName(QStringLiteral("CODIGO_CLIENTE_EMITENTE"));
        const Field& tipoPessoa = cheques.fieldByName(QStringLiteral("TIPO_PESSOA"));
        const Field& cgc = cheques.fieldByName(QStringLiteral("CGC"));
        const Field& idLote = cheques.fieldByName(QStringLiteral("ID_CUSTODIA_CHEQUE"));
        const Field& idItem = cheques.fieldByName(QStringLiteral("ID_CUSTODIA_CHEQUE_ITEM"));
        const Field& sequencial = cheques.fieldByName(QStringLiteral("SEQUENCIAL_LINHA"));
        static const QString conhecido = QStringLiteral("0004"), desconhecido = QStringLiteral("0006");

        QStringView d[D_CAMPOS];
        while (!cheques.eof()) {
            const QString cb = codigoBarra.asString();
            const QStringView linhaCodigo(cb);
            const QString valor = numero(valorCheque);
            const QString emissao = dataAAAAMMDD(data.asDateTime());
            const QString venc = dataAAAAMMDD(vencimento.asDateTime());
            const QString lote12 = numero(idLote);
            const QString item = numero(idItem);
            const QString linha = numero(sequencial);
            const QString numeroCgc = cgc.asString();
            const QStringView c(numeroCgc);

            d[D_COMPENSACAO] = linhaCodigo.mid(8, 3);
            d[D_BANCO] = linhaCodigo.mid(0, 3);
            d[D_AGENCIA] = linhaCodigo.mid(3, 4);
            d[D_C1] = linhaCodigo.mid(18, 1);
            d[D_CONTA] = linhaCodigo.mid(19, 10);
            d[D_C2] = linhaCodigo.mid(7, 1);
            d[D_NUMERO_CHEQUE] = linhaCodigo.mid(11, 6);
            d[D_C3] = linhaCodigo.mid(29, 1);
            d[D_VALOR] = valor;
            d[D_TIPO_CHEQUE] = linhaCodigo.mid(17, 1);
            d[D_DATA] = emissao;
            d[D_VENCIMENTO] = venc;
            if (emitente.isNull()) {
                // Unknown issuer: the taxpayer number is all zeros.
                d[D_CGC_BASE] = d[D_CGC_FILIAL] = d[D_CGC_DIGITOS] = QStringView();
                d[D_EMITENTE] = desconhecido;
            } else if (tipoPessoa.asString() == QLatin1String("J")) {
                // Company: CNPJ number, branch and check digits.
                d[D_CGC_BASE] = c.mid(0, 8);
                d[D_CGC_FILIAL] = c.mid(8, 4);
                d[D_CGC_DIGITOS] = c.mid(12, 2);
                d[D_EMITENTE] = conhecido;
            } else {
                // Private person: CPF number and check digits, no branch.
                d[D_CGC_BASE] = c.mid(0, 9);
                d[D_CGC_FILIAL] = QStringView();
                d[D_CGC_DIGITOS] = c.mid(9, 2);
                d[D_EMITENTE] = conhecido;
            }
            d[D_LOTE] = lote12;
            d[D_LOTE_12] = lote12;
            d[D_ITEM] = item;
            d[D_LINHA] = linha;
            gravacao.registro(detalheRemessa(), d);
            cheques.next();
        }
    }

    // The totals come from the current row after the loop, the last one.
    const QString qtde = numero(cheques.fieldByName(QStringLiteral("QTDE_REGISTROS")));
    const QString valorTotal = numero(cheques.fieldByName(QStringLiteral("VALOR_TOTAL")));
    const QString totalLinhas = numero(cheques.fieldByName(QStringLiteral("TOTAL_LINHAS")));
    QStringView t[T_CAMPOS];
    t[T_DATA_ENVIO] = dataEnvio;
    t[T_QTDE_REGISTROS] = qtde;
    t[T_VALOR_TOTAL] = valorTotal;
    t[T_TOTAL_LINHAS] = totalLinhas;
    gravacao.registro(trailerRemessa(), t);
}

} // namespace

QString nomeDoArquivo(const QString& caminho)
{
    const qsizetype separador =
        qMax(caminho.lastIndexOf(QLatin1Char('/')),
             qMax(caminho.lastIndexOf(QLatin1Char('\\')), caminho.lastIndexOf(QLatin1Char(':'))));
    return caminho.mid(separador + 1);
}

void RemessaCustodiaChequeBradesco(host::RemessaCustodiaScreen& tela)
{
    const QString caminho = tela.outputPath();
    const QString nome = nomeDoArquivo(caminho);
    if (aparar(nome).isEmpty() || nome.size() > TAMANHO_MAXIMO_NOME) {
        messageDlg(QStringLiteral("O nome do arquivo não pode exceder 21 caracteres"), MsgType::Error, mbOK);
        abortSilently();
    }
    Gravacao gravacao(caminho);
    try {
        gravarArquivo(gravacao, tela.Q_MainTable(), tela.Q_RemessaChequesCustodia());
    } catch (const CampoInvalido& e) {
        // A value the bank would read wrongly: no file at all.
        messageDlg(e.text(), MsgType::Error, mbOK);
        abortSilently();
    }
    gravacao.concluir();
}

} // namespace zelta::fin
