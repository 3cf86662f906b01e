/*
 * Judges a return file for an account without importing it, giving either one refusal for the
 * whole file or a verdict for each cheque line. conferirRetorno first has the file verified and
 * its fingerprint looked up, then passes the collected lines to ConsultasRetorno and stores each
 * answer in linhas. The counting methods work on that list alone, so after a refusal they see no
 * lines and return zero.
 */
#include "custody/files/ConferenciaRetornoBradesco.h"

#include "platform/ui/Format.h"

#include <QCoreApplication>

namespace zelta::fin::custodia_bradesco {

int ConferenciaRetorno::contar(VereditoLinha::Tipo tipo) const
{
    int n = 0;
    for (const LinhaConferida& l : linhas)
        n += l.veredito.tipo == tipo ? 1 : 0;
    return n;
}

qint64 ConferenciaRetorno::centavosEncontrados() const
{
    qint64 soma = 0;
    for (const LinhaConferida& l : linhas)
        if (l.veredito.tipo == VereditoLinha::Encontrado)
            soma += centsOf(l.cheque.valor);
    return soma;
}

// Both conditions are needed: a refused file has no lines, so its counts would match as 0 == 0.
bool ConferenciaRetorno::importaria() const
{
    return recusa.isEmpty() && contar(VereditoLinha::Encontrado) == int(linhas.size());
}

ConferenciaRetorno conferirRetorno(const QString& databaseName, const ContaRetorno& conta, const QString& caminho)
{
    ConferenciaRetorno c;
    c.arquivo = caminho;
    ConsultasRetorno consultas(databaseName, conta.sequencial);
    std::vector<LinhaCheque> linhas;
    // Only RecusaRetorno and its subclass become recusa, and that includes a file that cannot be
    // opened. Other errors, such as a failed read, pass through to the caller. The file is closed
    // when this block ends; the lines kept hold their own strings.
    try {
        ArquivoRetorno arquivo(caminho);
        const QByteArray impressao = verificarArquivo(arquivo, conta, &linhas);
        // Stored before the throw, so the result carries the earlier import as well as the
        // message.
        c.importadoAntes = consultas.retornoDoArquivo(impressao);
        if (c.importadoAntes)
            throw RecusaRetorno(QCoreApplication::translate("zelta::fin::ArquivoRetorno", "Este arquivo de retorno já foi importado: %1.")
                                    .arg(descreverRetorno(*c.importadoAntes)));
    } catch (const RecusaRetorno& e) {
        c.recusa = e.text();
        return c;
    }

    // Receives all the lines at once, before the first verificar.
    consultas.preparar(linhas);
    for (const LinhaCheque& cheque : linhas) {
        const int numero = cheque.numero;
        LinhaConferida l;
        l.linha = numero;
        l.veredito = consultas.verificar(cheque.linha, numero);
        l.mensagem = mensagemDoVeredito(l.veredito, numero, conta);
        switch (l.veredito.tipo) {
        // An item imported before needs both its earlier return and its cheque, hence the fall
        // into the next cases. Verdicts not listed keep an empty cheque.
        case VereditoLinha::JaImportado:
            l.anterior = consultas.retornoDoItem(l.veredito.item);
            [[fallthrough]];
        case VereditoLinha::Encontrado:
        case VereditoLinha::RepetidoNoArquivo:
        case VereditoLinha::OutraConta:
            l.cheque = consultas.chequeDoItem(l.veredito.item);
            break;
        default:
            break;
        }
        c.linhas.push_back(std::move(l));
    }
    return c;
}

} // namespace zelta::fin::custodia_bradesco
