/*
 * Checks a cheque custody return for the host and puts the outcome into words. conferirRetorno
 * looks the account up on the host's database, turns it into a ContaRetorno and hands it with the
 * file to the shared check. The other functions are pure readers of that result: descreverLinha
 * words one line, resumirConferencia the counts and vereditoDoArquivo the outcome for the whole
 * file. They keep no state between calls and can be called in any order.
 */
#include "ConferenciaRetorno.h"

#include "custody/files/RegistroFixo.h"
#include "platform/Errors.h"
#include "platform/dataset/Database.h"
#include "platform/dataset/Dataset.h"
#include "platform/ui/Format.h"

#include <QCoreApplication>

namespace zelta::host {

namespace {
// Texts of this file: what a return file's check says, in the session's language.
class TextosConferenciaRetorno {
    // Gives the class a static tr() whose translation context is the class name, so renaming the
    // class detaches its texts from their translations.
    Q_DECLARE_TR_FUNCTIONS(TextosConferenciaRetorno)
};
} // namespace

using namespace fin::custodia_bradesco;

// The account must belong to the company given: the query filters by both, so an account of
// another company comes back empty and is reported as not found.
ConferenciaRetorno conferirRetorno(Database& base, int empresa, qint64 sequencialContaCorrente, const QString& arquivo)
{
    Dataset conta;
    conta.setDatabaseName(base.databaseName());
    conta.setSql({QStringLiteral("SELECT AG.CODIGO_AGENCIA, CC.NUMERO_CONTA FROM ZELTA_FIN.CONTA_CORRENTE CC"),
                  QStringLiteral("  JOIN ZELTA_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA"),
                  QStringLiteral(" WHERE CC.SEQUENCIAL_CONTA_CORRENTE = :CONTA AND CC.CODIGO_EMPRESA = :EMPRESA")});
    conta.paramByName(QStringLiteral("CONTA")).setAsInteger(sequencialContaCorrente);
    conta.paramByName(QStringLiteral("EMPRESA")).setAsInteger(empresa);
    conta.open();
    if (conta.isEmpty())
        throw Error(TextosConferenciaRetorno::tr("Conta corrente %1 não encontrada na empresa %2.").arg(sequencialContaCorrente).arg(empresa));
    // The values are read while the query is open and are given in the order branch, account
    // number, account key. The texts name the value for digitosComZeros.
    const ContaRetorno contaRetorno{
        digitosComZeros(conta.field(0).value(), 4, TextosConferenciaRetorno::tr("O número da agência da conta")),
        digitosComZeros(conta.field(1).value(), 10, TextosConferenciaRetorno::tr("O número da conta corrente")), sequencialContaCorrente};
    // Closed before the file is read, so the query is not held open while the lines are checked.
    conta.close();
    // The qualified name picks the shared check, which takes a database name, and not this
    // function of the same name.
    return fin::custodia_bradesco::conferirRetorno(base.databaseName(), contaRetorno, arquivo);
}

QString descreverLinha(const LinhaConferida& l)
{
    const VereditoLinha& v = l.veredito;
    // Built only when called, because just the verdicts on a cheque that was found use it. An
    // issuer without a document is shown by name alone, without empty brackets.
    auto cheque = [&] {
        const QString emitente = l.cheque.emitente.isEmpty()
                                     ? TextosConferenciaRetorno::tr("emitente não cadastrado")
                                     : fin::textoVisivel(l.cheque.emitente)
                                           + (l.cheque.documento.isEmpty()
                                                  ? QString()
                                                  : QStringLiteral(" (") + formatDocument(l.cheque.documento) + QLatin1Char(')'));
        // One arg call fills all three places in a single pass, so a "%2" inside an issuer's name
        // is not taken for a placeholder.
        return TextosConferenciaRetorno::tr("%1, %2, linha de código %3")
            .arg(emitente, formatMoney(l.cheque.valor), fin::textoVisivel(l.cheque.codigoBarra));
    };
    // There is no default, so a compiler that checks enum switches can point out a verdict added
    // later. A value that no case handles falls through to the empty text at the end.
    switch (v.tipo) {
    case VereditoLinha::Encontrado:
        return TextosConferenciaRetorno::tr("cheque encontrado (item %1): %2").arg(v.item, cheque());
    case VereditoLinha::ItemNaoEncontrado:
        return TextosConferenciaRetorno::tr("item da custódia %1 não encontrado").arg(v.item);
    case VereditoLinha::ChequeNaoEncontrado:
        return TextosConferenciaRetorno::tr("cheque não encontrado: %1").arg(fin::textoVisivel(v.texto));
    // anterior may be missing; the sentence then speaks of an earlier return in general words.
    case VereditoLinha::JaImportado:
        return TextosConferenciaRetorno::tr("já importado (item %1) no %2: %3")
            .arg(v.item, l.anterior ? descreverRetorno(*l.anterior) : TextosConferenciaRetorno::tr("retorno anterior"), cheque());
    case VereditoLinha::RepetidoNoArquivo:
        return TextosConferenciaRetorno::tr("repetido neste arquivo (item %1, já na linha %2): %3")
            .arg(v.item)
            .arg(v.primeiraLinha)
            .arg(cheque());
    case VereditoLinha::OutraConta:
        return TextosConferenciaRetorno::tr("item da custódia %1 de um lote de outra conta: %2").arg(v.item, cheque());
    case VereditoLinha::IdentificadorInvalido:
        return TextosConferenciaRetorno::tr("o identificador do item não é um número: %1").arg(fin::textoVisivel(v.item));
    case VereditoLinha::VariosCheques:
        return TextosConferenciaRetorno::tr("a linha de código %1 pertence a mais de um cheque").arg(fin::textoVisivel(v.codigoBarra));
    }
    return {};
}

// Three Encontrado and two JaImportado lines give "5 linha(s) de cheque: 3 a importar (…), 2 já
// importado(s).", with the found total in the brackets.
QString resumirConferencia(const ConferenciaRetorno& c)
{
    QStringList partes;
    // This part is always present, even with a count of zero, so the list after the colon is never
    // empty.
    partes << TextosConferenciaRetorno::tr("%1 a importar (%2)")
                  .arg(c.contar(VereditoLinha::Encontrado))
                  .arg(formatCents(c.centavosEncontrados()));
    // The order here is the order in the sentence. A new verdict needs a row here, or its lines
    // count in the total without being named.
    const std::pair<VereditoLinha::Tipo, const char*> outros[] = {
        {VereditoLinha::ItemNaoEncontrado, "%1 item(ns) não encontrado(s)"},
        {VereditoLinha::ChequeNaoEncontrado, "%1 cheque(s) não encontrado(s)"},
        {VereditoLinha::JaImportado, "%1 já importado(s)"},
        {VereditoLinha::RepetidoNoArquivo, "%1 repetido(s) no arquivo"},
        {VereditoLinha::OutraConta, "%1 de outra conta"},
        {VereditoLinha::IdentificadorInvalido, "%1 com identificador inválido"},
        {VereditoLinha::VariosCheques, "%1 com linha de código de mais de um cheque"},
    };
    for (const auto& [tipo, texto] : outros)
        if (const int n = c.contar(tipo))
            partes << QString::fromUtf8(texto).arg(n);
    return TextosConferenciaRetorno::tr("%1 linha(s) de cheque: %2.").arg(c.linhas.size()).arg(partes.join(QStringLiteral(", ")));
}

// The order of the tests matters: a refusal of the whole file comes first, since its lines are not
// judged then and could explain nothing.
QString vereditoDoArquivo(const ConferenciaRetorno& c)
{
    if (!c.recusa.isEmpty())
        return TextosConferenciaRetorno::tr("O arquivo seria recusado: %1").arg(c.recusa);
    if (c.importaria())
        return TextosConferenciaRetorno::tr("O arquivo seria importado.");
    // The first line in file order that has a message gives the reason; later ones are left to the
    // list of lines.
    for (const LinhaConferida& l : c.linhas)
        if (!l.mensagem.isEmpty())
            return TextosConferenciaRetorno::tr("O arquivo seria recusado: %1").arg(l.mensagem);
    return TextosConferenciaRetorno::tr("O arquivo seria recusado.");
}

} // namespace zelta::host
