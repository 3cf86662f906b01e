/*
 * Reports on cheque custody batches, either all those of a company or one batch with its cheques,
 * as aligned text or as CSV. conciliacaoCommand checks the options, opens a session and picks one
 * of two report functions. Each report copies its rows as strings into a TabelaTexto and renders
 * the table only after the reading is over. With --csv the table goes out alone, before any
 * heading or summary is built. Table cells pass through visibleText in the text form and through
 * campoCsv in the CSV form. Both reports hand their whole output to imprimir in one call, which
 * turns a failed write into an error.
 */
#include "ConciliacaoCommand.h"

#include "Commands.h"
#include "zelta-host/reconciliation/Conciliacao.h"
#include "zelta-host/session/HostSession.h"

#include "platform/Errors.h"
#include "platform/dataset/Dataset.h"
#include "platform/ui/Format.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <cstdio>

namespace zelta::host {

namespace {

// The output goes to a file or a pipe as often as to a terminal: a write
// that fails (a full disk) is an error, never a success.
void imprimir(const QString& texto)
{
    // The exception leaves the report before it can return ExitOk, so a cut-off file is not taken
    // for a complete one.
    if (!writeLine(stdout, texto))
        throw Error(CommandLine::tr("Não foi possível escrever a conciliação na saída padrão."));
}

// Whether a spreadsheet would take the cell as a formula: it begins with =,
// +, -, @, a tab or a carriage return. Our own negative amounts ("-1.250,00")
// stay numbers.
bool pareceFormula(const QString& texto)
{
    // front() must not be called on an empty string, so an empty cell is answered first.
    if (texto.isEmpty())
        return false;
    const QChar c = texto.front();
    if (c == QLatin1Char('-')) {
        // A leading minus is accepted only when the whole cell is a number: "-1.250,00" and "-3"
        // match and stay as they are, while "-2+3" or a lone "-" count as formulas. Being static,
        // the expression is built once and not for each cell.
        static const QRegularExpression numero(QStringLiteral("^-[0-9][0-9.]*(,[0-9]+)?$"));
        return !numero.match(texto).hasMatch();
    }
    return c == QLatin1Char('=') || c == QLatin1Char('+') || c == QLatin1Char('@') || c == QLatin1Char('\t')
           || c == QLatin1Char('\r');
}

// A field of the CSV: text from the data that a spreadsheet would run as a
// formula starts with an apostrophe; a field holding the separator, a quote
// or a line break is quoted.
QString campoCsv(const QString& campo)
{
    // The apostrophe goes in before the quoting, so that it ends up inside the quotes: the cell
    // =1;2 becomes "'=1;2" with the double quotes around it.
    const QString texto = pareceFormula(campo) ? QLatin1Char('\'') + campo : campo;
    if (!texto.contains(QLatin1Char(';')) && !texto.contains(QLatin1Char('"')) && !texto.contains(QLatin1Char('\n'))
        && !texto.contains(QLatin1Char('\r')))
        return texto;
    // Inner quotes are doubled before the outer pair is added; in the other order the outer pair
    // would be doubled too. The field a"b comes out as "a""b".
    QString t = texto;
    t.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

// Takes whole centavos and gives the amount without a currency sign; the texts that want "R$" put
// it in front themselves.
QString dinheiro(qint64 centavos) { return formatCents(centavos); }

// Days since sending, for a batch row.
int diasDoLote(Dataset& lotes, const ReferenciaConciliacao& referencia)
{
    // A batch with no send date gives -1, because 0 is a real answer for one sent today.
    // resumoDaEmpresa leaves the cell empty for a negative count.
    const Field& envio = lotes.fieldByName(QStringLiteral("DATA_ENVIO"));
    return envio.isNull() ? -1 : referencia.diasDesde(envio.asDateTime());
}

// largura is the length of the longest label without its colon; the two extra characters make room
// for the colon and at least one blank. With 28, each value starts after 30 characters.
QString linhaDoRotulo(const QString& rotulo, const QString& valor, int largura)
{
    return QString(rotulo + QLatin1Char(':')).leftJustified(largura + 2) + valor;
}

// Gives only part of a sentence, which both reports place after the word "lote", so that the
// wording and the limit in days are the same in the two.
QString avisoDeAtencao(const ReferenciaConciliacao& referencia)
{
    return CommandLine::tr("enviado há mais de %1 com cheques pendentes").arg(textoDias(referencia.diasAlerta));
}

// The company's batches as a table, and the summary under it.
int resumoDaEmpresa(HostSession& session, bool csv)
{
    const QString base = session.database().databaseName();
    const ResumoConciliacao resumo = lerResumo(base, session.company());
    // The reference that came with the summary also goes to the batch query and to diasDoLote, so
    // the rows, their day counts and the position printed in the heading rest on the same moment.
    const ReferenciaConciliacao& ref = resumo.referencia;
    Dataset lotes;
    prepararLotes(lotes, base, session.company(), ref);
    // The loop below goes through the rows once, from first to last, so forward-only reading is
    // enough; code added here must not step back.
    lotes.setUniDirectional(true);
    lotes.open();
    // Cells are matched to columns by position alone and adicionar checks nothing, so this order
    // must stay the same as in the row built in the loop. A true marks a column aligned to the
    // right.
    TabelaTexto tabela({{CommandLine::tr("Lote"), true},
                        {CommandLine::tr("Conta")},
                        {CommandLine::tr("Situação")},
                        {CommandLine::tr("Enviado em")},
                        {CommandLine::tr("Dias"), true},
                        {CommandLine::tr("Cheques"), true},
                        {CommandLine::tr("Valor"), true},
                        {CommandLine::tr("Confirmados"), true},
                        {CommandLine::tr("Pendentes"), true},
                        {CommandLine::tr("Valor pendente"), true},
                        {CommandLine::tr("Atenção")}});
    for (; !lotes.eof(); lotes.next()) {
        const int dias = diasDoLote(lotes, ref);
        // For a batch not marked as sent the two pending cells stay blank, which keeps it apart
        // from a sent batch whose pending count is 0.
        const bool enviado = lotes.fieldByName(QStringLiteral("ENVIADO")).asInteger() == 1;
        tabela.adicionar({lotes.fieldByName(QStringLiteral("ID_CUSTODIA_CHEQUE")).asString(),
                          lotes.fieldByName(QStringLiteral("CONTA")).asString(),
                          textoSituacao(lotes.fieldByName(QStringLiteral("SITUACAO")).asString()),
                          formatTimestamp(lotes.fieldByName(QStringLiteral("DATA_ENVIO")).asDateTime()),
                          dias < 0 ? QString() : QString::number(dias),
                          lotes.fieldByName(QStringLiteral("CHEQUES")).asString(),
                          dinheiro(lotes.fieldByName(QStringLiteral("VALOR_CENTAVOS")).asInteger()),
                          lotes.fieldByName(QStringLiteral("CONFIRMADOS")).asString(),
                          enviado ? lotes.fieldByName(QStringLiteral("PENDENTES")).asString() : QString(),
                          enviado ? dinheiro(lotes.fieldByName(QStringLiteral("PENDENTE_CENTAVOS")).asInteger()) : QString(),
                          lotes.fieldByName(QStringLiteral("ATENCAO")).asInteger() == 1 ? CommandLine::tr("sim") : QString()});
    }
    // A company without batches still gives the header line here and exit status 0; the sentence
    // about having none belongs to the text form.
    if (csv) {
        imprimir(tabela.csv());
        return ExitOk;
    }
    QString texto = CommandLine::tr("Conciliação da custódia de cheques - empresa %1\n")
                        .arg(visibleText(Company{session.company(), session.companyName()}.caption()));
    texto += CommandLine::tr("Posição em %1 (relógio do servidor).\n\n").arg(formatTimestamp(ref.agora));
    // Only the table is replaced when there are no batches; the summary follows in both cases. The
    // note explaining "sim" comes with every table, even when no row carries the mark.
    if (tabela.linhas() == 0)
        texto += CommandLine::tr("Nenhum lote de custódia nesta empresa.\n");
    else
        texto += tabela.texto()
                 + CommandLine::tr("Atenção \"sim\": lote %1.\n").arg(avisoDeAtencao(ref));
    QString aguardando = QString::number(resumo.lotesAguardando);
    // The count with attention is shown only when there is one: 5 waiting batches, 2 of them
    // flagged, give "5 (2 com atenção)", and with none flagged just "5".
    if (resumo.lotesAtencao > 0)
        aguardando += CommandLine::tr(" (%1 com atenção)").arg(resumo.lotesAtencao);
    // The lines are gathered before any is written, because the column of the values depends on
    // the longest of all the labels.
    const QList<std::pair<QString, QString>> linhas{
        {CommandLine::tr("Lotes abertos"), QString::number(resumo.lotesAbertos)},
        {CommandLine::tr("Lotes aguardando confirmação"), aguardando},
        {CommandLine::tr("Cheques pendentes"), QString::number(resumo.chequesPendentes)},
        {CommandLine::tr("Valor pendente"), QStringLiteral("R$ ") + dinheiro(resumo.centavosPendentes)},
        {CommandLine::tr("Último retorno"), textoUltimoRetorno(resumo.ultimoRetorno)},
    };
    // The values start in one column, after the longest label of the
    // language in use.
    int largura = 28;
    // The width starts at the length of "Lotes aguardando confirmação" and can only grow. A
    // translated label of 33 characters would move all the values to start after 35.
    for (const auto& linha : linhas)
        largura = qMax(largura, int(linha.first.size()));
    texto += QLatin1Char('\n');
    for (const auto& [rotulo, valor] : linhas)
        texto += linhaDoRotulo(rotulo, valor, largura) + QLatin1Char('\n');
    imprimir(texto);
    return ExitOk;
}

// One batch and its cheques.
int chequesDoLote(HostSession& session, qint64 idLote, bool csv)
{
    const QString base = session.database().databaseName();
    const ReferenciaConciliacao ref = lerReferencia(base);
    Dataset lote;
    // The ID is asked for together with the session's company. An empty answer ends the command
    // with an error before anything is printed, with --csv too.
    prepararLotes(lote, base, session.company(), ref, idLote);
    // This dataset stays open on its row until the end: the heading takes its fields from it after
    // the cheques have been read.
    lote.open();
    if (lote.isEmpty())
        throw Error(CommandLine::tr("Lote de custódia %1 não encontrado na empresa %2.").arg(idLote).arg(session.company()));

    Dataset cheques;
    prepararCheques(cheques, base, session.company(), idLote);
    cheques.setUniDirectional(true);
    cheques.open();
    // As in the company table, this order must match the cells added in the loop below. The bank,
    // branch, account and cheque numbers are codes, not amounts, so they align left.
    TabelaTexto tabela({{CommandLine::tr("Item"), true},
                        {CommandLine::tr("Emitente")},
                        {CommandLine::tr("CPF/CNPJ")},
                        {CommandLine::tr("Banco")},
                        {CommandLine::tr("Agência")},
                        {CommandLine::tr("Conta")},
                        {CommandLine::tr("Número")},
                        {CommandLine::tr("Valor"), true},
                        {CommandLine::tr("Bom para")},
                        {CommandLine::tr("Situação")},
                        {CommandLine::tr("Retorno"), true},
                        {CommandLine::tr("Retorno importado em")}});
    // The document number loses its surrounding blanks before formatDocument sees it. All cells
    // are stored as plain text, so the table no longer needs the dataset once the loop ends.
    for (; !cheques.eof(); cheques.next())
        tabela.adicionar({cheques.fieldByName(QStringLiteral("ID_CUSTODIA_CHEQUE_ITEM")).asString(),
                          cheques.fieldByName(QStringLiteral("EMITENTE")).asString(),
                          formatDocument(cheques.fieldByName(QStringLiteral("CGC")).asString().trimmed()),
                          cheques.fieldByName(QStringLiteral("BANCO_CMC7")).asString(),
                          cheques.fieldByName(QStringLiteral("AGENCIA_CMC7")).asString(),
                          cheques.fieldByName(QStringLiteral("CONTA_CMC7")).asString(),
                          cheques.fieldByName(QStringLiteral("NUMERO_CMC7")).asString(),
                          dinheiro(cheques.fieldByName(QStringLiteral("VALOR_CENTAVOS")).asInteger()),
                          formatDate(cheques.fieldByName(QStringLiteral("VENCIMENTO")).asDateTime().date()),
                          textoSituacao(cheques.fieldByName(QStringLiteral("SITUACAO_CHEQUE")).asString()),
                          cheques.fieldByName(QStringLiteral("RETORNO")).asString(),
                          formatTimestamp(cheques.fieldByName(QStringLiteral("DATA_RETORNO")).asDateTime())});
    // The CSV holds only the cheques: the batch's own data and totals appear in the text form
    // alone. A batch without cheques gives just the header line.
    if (csv) {
        imprimir(tabela.csv());
        return ExitOk;
    }

    const bool enviado = lote.fieldByName(QStringLiteral("ENVIADO")).asInteger() == 1;
    // The two account texts go in through one arg call, which fills both markers in a single pass.
    // With two chained calls, a "%3" inside the first text would be taken for the marker of the
    // second.
    QString texto = CommandLine::tr("Lote %1 - %2 - %3\n")
                        .arg(idLote)
                        .arg(visibleText(lote.fieldByName(QStringLiteral("CONTA")).asString()),
                             visibleText(lote.fieldByName(QStringLiteral("NOME_CONTA")).asString()));
    texto += CommandLine::tr("Empresa %1; posição em %2 (relógio do servidor).\n")
                 .arg(visibleText(Company{session.company(), session.companyName()}.caption()), formatTimestamp(ref.agora));
    QString situacao = textoSituacao(lote.fieldByName(QStringLiteral("SITUACAO")).asString());
    if (enviado) {
        const QDateTime envio = lote.fieldByName(QStringLiteral("DATA_ENVIO")).asDateTime();
        // A batch can be marked as sent and have no valid date; the note then takes the place of
        // both the time and the number of days.
        situacao += envio.isValid() ? CommandLine::tr(" em %1, há %2").arg(formatTimestamp(envio), textoDias(ref.diasDesde(envio)))
                                    : CommandLine::tr(" (data de envio não registrada)");
        const QString usuario = lote.fieldByName(QStringLiteral("USUARIO_ENVIO")).asString().trimmed();
        if (!usuario.isEmpty())
            situacao += CommandLine::tr(", por ") + usuario;
    }
    texto += CommandLine::tr("Situação: ") + situacao + QStringLiteral(".\n");
    if (lote.fieldByName(QStringLiteral("ATENCAO")).asInteger() == 1)
        texto += CommandLine::tr("Atenção: lote %1.\n").arg(avisoDeAtencao(ref));
    QString contas = CommandLine::tr("Cheques: %1, R$ %2; confirmados: %3")
                         .arg(lote.fieldByName(QStringLiteral("CHEQUES")).asString(),
                              dinheiro(lote.fieldByName(QStringLiteral("VALOR_CENTAVOS")).asInteger()),
                              lote.fieldByName(QStringLiteral("CONFIRMADOS")).asString());
    // The pending figures are left out for a batch not sent, by the same rule as the blank cells
    // of the company table.
    if (enviado)
        contas += CommandLine::tr("; pendentes: %1, R$ %2")
                      .arg(lote.fieldByName(QStringLiteral("PENDENTES")).asString(),
                           dinheiro(lote.fieldByName(QStringLiteral("PENDENTE_CENTAVOS")).asInteger()));
    texto += contas + QStringLiteral(".\n\n");
    texto += tabela.linhas() == 0 ? CommandLine::tr("O lote não tem cheques.\n") : tabela.texto();
    imprimir(texto);
    return ExitOk;
}

} // namespace

// Works in three passes: makes the cells fit to show, measures each column, then formats the
// titles and the rows with the same function, so that a title is aligned like its column.
QString TabelaTexto::texto() const
{
    // Names and numbers from the data, as a terminal may show them.
    QList<QStringList> visiveis;
    // The widths are measured on this copy, since visibleText may change the length of a cell.
    // linhas_ keeps the original text, which is what csv() reads.
    for (const QStringList& linha : linhas_) {
        QStringList celulas;
        for (const QString& celula : linha)
            celulas << visibleText(celula);
        visiveis << celulas;
    }
    QList<int> larguras;
    for (const Coluna& c : colunas_)
        larguras << int(c.titulo.size());
    // The titles gave the starting widths, so a column is never narrower than its title. The
    // double bound lets a row have fewer or more cells than there are columns.
    for (const QStringList& linha : visiveis)
        for (int i = 0; i < larguras.size() && i < linha.size(); ++i)
            larguras[i] = qMax(larguras[i], int(linha[i].size()));
    auto formatar = [&](const QStringList& celulas) -> QString {
        QString linha;
        for (int i = 0; i < colunas_.size(); ++i) {
            // value() gives an empty string past the end of a short row, so missing cells become
            // blanks; cells beyond the last column are not printed.
            const QString celula = celulas.value(i);
            if (i > 0)
                linha += QStringLiteral("  ");
            linha += colunas_[i].aDireita ? celula.rightJustified(larguras[i]) : celula.leftJustified(larguras[i]);
        }
        // Padding is left over whenever the last cells are short or empty, as in the rows with
        // nothing under "Atenção".
        while (linha.endsWith(QLatin1Char(' ')))
            linha.chop(1);
        return linha + QLatin1Char('\n');
    };
    QStringList titulos;
    for (const Coluna& c : colunas_)
        titulos << c.titulo;
    QString texto = formatar(titulos);
    for (const QStringList& linha : visiveis)
        texto += formatar(linha);
    return texto;
}

// Every line has exactly as many fields as there are columns, with short rows filled by empty
// fields. The titles get the same quoting as the data, since a translation could hold a separator.
QString TabelaTexto::csv() const
{
    auto formatar = [](const QStringList& celulas, int colunas) -> QString {
        QStringList campos;
        for (int i = 0; i < colunas; ++i)
            campos << campoCsv(celulas.value(i));
        return campos.join(QLatin1Char(';')) + QLatin1Char('\n');
    };
    QStringList titulos;
    for (const Coluna& c : colunas_)
        titulos << c.titulo;
    QString texto = formatar(titulos, int(colunas_.size()));
    for (const QStringList& linha : linhas_)
        texto += formatar(linha, int(colunas_.size()));
    return texto;
}

int conciliacaoCommand(const QStringList& args)
{
    QCommandLineParser p;
    parseOptions(p, QStringLiteral("conciliacao"), args,
                 {{"lote", QT_TRANSLATE_NOOP("CommandLine", "Mostra os cheques do lote (ID_CUSTODIA_CHEQUE), cada um confirmado (em que retorno, "
                           "quando) ou pendente."),
                   false, "ID"},
                  {"csv", QT_TRANSLATE_NOOP("CommandLine", "Imprime só a tabela em CSV (campos separados por ponto e vírgula), com uma linha de "
                          "cabeçalho."),
                   false, nullptr, true}});
    // Zero stands for "no --lote given". It cannot be confused with a typed value, because
    // positiveNumber refuses 0: "--lote 0" is an error and does not fall back to the company
    // report.
    qint64 lote = 0;
    if (p.isSet(QStringLiteral("lote"))) {
        lote = positiveNumber(p, QStringLiteral("lote"));
    }
    const bool csv = p.isSet(QStringLiteral("csv"));
    // The session is opened only after all the options have been checked, so a mistyped command
    // fails without reaching the database.
    HostSession session(sessionRequest(p));
    return lote > 0 ? chequesDoLote(session, lote, csv) : resumoDaEmpresa(session, csv);
}

} // namespace zelta::host
