#include "custody/U_RemessaCustodiaChequeBradesco.h"

#include "custody/files/ArquivoNovo.h"
#include "custody/files/LayoutCustodiaBradesco.h"
#include "platform/Errors.h"
#include "platform/dataset/Dataset.h"
#include "platform/ui/Dialogs.h"
#include <QCoreApplication>

namespace zelta::fin {

using namespace custodia_bradesco;

namespace {

constexpr qsizetype TAMANHO_MAXIMO_NOME = 21;
constexpr qsizetype BLOCO_GRAVACAO = 64 * 1024;

// The text of one value for one field. Numbers and dates are written into
// a buffer of the object, so a row of the batch allocates nothing for them.
class Valor {
public:
    // A number column. The columns hold whole numbers (amounts in cents); a
    // number the database hands over as floating point is rounded to the
    // whole number it stands for, so 434.99999999999994 is written as 435.
    QStringView numero(const Field& f)
    {
        const QVariant v = f.value();
        switch (v.metaType().id()) {
        case QMetaType::LongLong:
        case QMetaType::Int:
        case QMetaType::UInt:
            return digitos(v.toLongLong());
        case QMetaType::Double:
            return digitos(qRound64(v.toDouble()));
        default:
            texto_ = valueToText(v);
            return texto_;
        }
    }

    QStringView texto(const Field& f)
    {
        texto_ = f.asString();
        return texto_;
    }

    // "YYYYMMDD"; empty for no date.
    QStringView data(const QDateTime& dt)
    {
        if (!dt.isValid())
            return {};
        int ano = 0, mes = 0, dia = 0;
        dt.date().getDate(&ano, &mes, &dia);
        return partes(4, ano, mes, dia);
    }

    // A date column: empty when null; a value that is not a date keeps its
    // text, which the date field refuses as invalid.
    QStringView data(const Field& f)
    {
        if (f.isNull())
            return {};
        const QDateTime dt = f.asDateTime();
        if (dt.isValid())
            return data(dt);
        texto_ = f.asString();
        if (aparar(texto_).isEmpty())
            texto_ = QStringLiteral("?");
        return texto_;
    }

    // "HHMMSS", 24-hour clock; empty for no date.
    QStringView hora(const QDateTime& dt)
    {
        if (!dt.isValid())
            return {};
        const QTime t = dt.time();
        return partes(2, t.hour(), t.minute(), t.second());
    }

private:
    QStringView digitos(qint64 v)
    {
        char16_t* fim = buffer_ + sizeof buffer_ / sizeof *buffer_;
        char16_t* p = fim;
        quint64 u = v < 0 ? 0 - quint64(v) : quint64(v);
        do {
            *--p = char16_t(u'0' + u % 10);
            u /= 10;
        } while (u);
        if (v < 0)
            *--p = u'-';
        return QStringView(p, fim - p);
    }

    // A first part of largura digits and two parts of two digits; a first
    // part that does not fit keeps all its digits, so the field refuses it.
    QStringView partes(int largura, int a, int b, int c)
    {
        if (a < 0 || a >= (largura == 4 ? 10000 : 100)) {
            texto_ = QString::number(a) + QString::number(b).rightJustified(2, u'0') + QString::number(c).rightJustified(2, u'0');
            return texto_;
        }
        char16_t* p = buffer_;
        for (int divisor = largura == 4 ? 1000 : 10; divisor > 0; divisor /= 10)
            *p++ = char16_t(u'0' + a / divisor % 10);
        for (int parte : {b, c}) {
            *p++ = char16_t(u'0' + parte / 10 % 10);
            *p++ = char16_t(u'0' + parte % 10);
        }
        return QStringView(buffer_, p - buffer_);
    }

    char16_t buffer_[24];
    QString texto_;
};

// Writes the records into the file in blocks; the file takes its name only
// when complete and on disk.
class Gravacao {
public:
    explicit Gravacao(const QString& caminho) : arquivo_(caminho)
    {
        bloco_.reserve(BLOCO_GRAVACAO + 2 * (TAMANHO_REGISTRO + 2));
    }

    void registro(const LayoutRegistro& layout, const QStringView* valores)
    {
        gravarRegistro(layout, valores, ++linhas_, bloco_);
        if (bloco_.size() >= BLOCO_GRAVACAO)
            descarregar();
    }

    int linhas() const { return linhas_; }

    // Gives the file its name; until then the target is untouched.
    void concluir()
    {
        descarregar();
        arquivo_.concluir();
    }

private:
    void descarregar()
    {
        arquivo_.gravar(bloco_.constData(), bloco_.size());
        bloco_.clear();
    }

    ArquivoNovo arquivo_; // discards the temporary file unless concluded
    QByteArray bloco_;
    int linhas_ = 0;
};

void gravarArquivo(Gravacao& gravacao, Dataset& lote, Dataset& cheques)
{
    const Field& campoEnvio = lote.fieldByName(QStringLiteral("DATA_ENVIO"));
    const QDateTime envio = campoEnvio.asDateTime();
    Valor dataEnvio, horaEnvio;

    cheques.first();
    {
        // The account fields come from the first cheque.
        Valor empresa, agencia, conta, digito, filial;
        QStringView h[H_CAMPOS];
        h[H_DATA_ENVIO] = dataEnvio.data(campoEnvio);
        h[H_EMPRESA_CUSTODIA] = empresa.numero(cheques.fieldByName(QStringLiteral("CODIGO_EMPRESA_CUSTODIA")));
        h[H_HORA_ENVIO] = horaEnvio.hora(envio);
        h[H_AGENCIA] = agencia.numero(cheques.fieldByName(QStringLiteral("CODIGO_AGENCIA")));
        h[H_NUMERO_CONTA] = conta.numero(cheques.fieldByName(QStringLiteral("NUMERO_CONTA")));
        h[H_DIGITO] = digito.texto(cheques.fieldByName(QStringLiteral("DIGITO")));
        h[H_FILIAL_CUSTODIA] = filial.numero(cheques.fieldByName(QStringLiteral("CODIGO_FILIAL_CUSTODIA")));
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

        Valor linhaCodigo, valor, emissao, venc, numeroLote, item, linha, numeroCgc, tipo;
        QStringView d[D_CAMPOS];
        while (!cheques.eof()) {
            const QStringView cb = linhaCodigo.texto(codigoBarra);
            d[D_COMPENSACAO] = cb.mid(8, 3);
            d[D_BANCO] = cb.mid(0, 3);
            d[D_AGENCIA] = cb.mid(3, 4);
            d[D_C1] = cb.mid(18, 1);
            d[D_CONTA] = cb.mid(19, 10);
            d[D_C2] = cb.mid(7, 1);
            d[D_NUMERO_CHEQUE] = cb.mid(11, 6);
            d[D_C3] = cb.mid(29, 1);
            d[D_VALOR] = valor.numero(valorCheque);
            d[D_TIPO_CHEQUE] = cb.mid(17, 1);
            d[D_DATA] = emissao.data(data);
            d[D_VENCIMENTO] = venc.data(vencimento);
            if (emitente.isNull()) {
                // Unknown issuer: the taxpayer number is all zeros.
                d[D_CGC_BASE] = d[D_CGC_FILIAL] = d[D_CGC_DIGITOS] = QStringView();
                d[D_EMITENTE] = desconhecido;
            } else if (const QStringView c = numeroCgc.texto(cgc); tipo.texto(tipoPessoa) == u"J") {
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
            d[D_LOTE] = d[D_LOTE_12] = numeroLote.numero(idLote);
            d[D_ITEM] = item.numero(idItem);
            d[D_LINHA] = linha.numero(sequencial);
            try {
                gravacao.registro(detalheRemessa(), d);
            } catch (const CampoInvalido& e) {
                // Names the cheque: its custody item and its code line.
                throw e.comAssunto(QCoreApplication::translate("zelta::fin::RemessaCustodia", "cheque do item %1 (linha de código \"%2\")")
                                       .arg(textoVisivel(aparar(d[D_ITEM])), textoVisivel(aparar(cb))));
            }
            cheques.next();
        }
    }

    // The totals come from the current row after the loop, the last one.
    Valor qtde, valorTotal, totalLinhas;
    QStringView t[T_CAMPOS];
    t[T_DATA_ENVIO] = dataEnvio.data(campoEnvio);
    t[T_QTDE_REGISTROS] = qtde.numero(cheques.fieldByName(QStringLiteral("QTDE_REGISTROS")));
    t[T_VALOR_TOTAL] = valorTotal.numero(cheques.fieldByName(QStringLiteral("VALOR_TOTAL")));
    t[T_TOTAL_LINHAS] = totalLinhas.numero(cheques.fieldByName(QStringLiteral("TOTAL_LINHAS")));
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
        messageDlg(QCoreApplication::translate("zelta::fin::RemessaCustodia", "O nome do arquivo não pode exceder 21 caracteres"), MsgType::Error, mbOK);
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
