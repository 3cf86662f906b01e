/*
 * Runs the two custody subcommands that work with the bank's files: one writes the remittance of a
 * cheque batch, the other checks or imports a return file. Both validate their options before
 * opening a session. Sending and importing load the plug-in, bind the session and give a screen
 * object one of the plug-in's exports to call. That object lives in an inner block, because it
 * must be gone before the plug-in is unloaded. Expected refusals become exit status 1, while other
 * failures leave as exceptions.
 */
#include "CustodyCommands.h"

#include "Commands.h"
#include "zelta-host/custody/ConferenciaRetorno.h"
#include "zelta-host/session/HostLanguage.h"
#include "zelta-host/custody/RemessaCustodiaCheque.h"
#include "zelta-host/custody/ReservaEnvio.h"
#include "zelta-host/custody/RetornoCustodiaChequeDetalhe.h"
#include "zelta-host/session/HostSession.h"

#include "platform/Errors.h"
#include "platform/dataset/Dataset.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <cstdio>

namespace zelta::host {

namespace {

qint64 numeroPositivo(const QCommandLineParser& parser, const char* opcao)
{
    return positiveNumber(parser, QString::fromLatin1(opcao));
}

// Calls an export of the plug-in on the screen object.
ChamadaExport chamada(void (Plugin::*exportar)(void*), Plugin& plugin)
{
    // The plug-in is held by reference, so the returned call is valid only while the session keeps
    // the plug-in loaded.
    return [exportar, &plugin](void* tela) { (plugin.*exportar)(tela); };
}

// The result of the write is dropped: by the time a success message is printed the file or the
// import is done, and a closed output does not change the exit status.
void imprimir(const QString& texto) { writeLine(stdout, texto); }

// Shows, line by line, what the import of the file would do; writes
// nothing. Exit 0 when the import would store the file, 1 when it would
// refuse it.
int conferirCommand(HostSession& session, qint64 conta, const QString& arquivo)
{
    const ConferenciaRetorno c = conferirRetorno(session.database(), session.company(), conta, arquivo);
    imprimir(CommandLine::tr("Conferência do retorno %1 (nada foi gravado):").arg(QFileInfo(arquivo).absoluteFilePath()));
    // A file refused as a whole has neither its lines nor totals listed; the verdict below is
    // printed in both cases and carries the outcome.
    if (c.recusa.isEmpty()) {
        for (const LinhaConferida& l : c.linhas)
            imprimir(CommandLine::tr("Linha %1: %2").arg(l.linha).arg(descreverLinha(l)));
        imprimir(resumirConferencia(c));
    }
    imprimir(vereditoDoArquivo(c));
    return c.importaria() ? ExitOk : ExitRefused;
}

void avisar(const QString& texto) { writeLine(stderr, texto); }

QString resumoDaConferencia(qint64 lote, qsizetype problemas)
{
    if (problemas == 0)
        return CommandLine::tr("Lote %1: nenhum problema encontrado.").arg(lote);
    return CommandLine::tr("Lote %1: %2 problema(s) encontrado(s).").arg(lote).arg(problemas);
}

// A batch with problems that --estrito keeps from being sent.
struct RecusadoNaConferencia {};

// Sends the batch and checks it in the same reading of its cheques: the
// problems on standard error before the batch is recorded as sent; with
// estrito, a batch with problems is not sent (nothing written, nothing
// recorded). When the writer stops on a cheque, the whole batch's problems
// are listed all the same.
int enviarConferindo(TF_RemessaCustodiaCheque& tela, HostSession& session, qint64 lote, const QString& saida,
                     const QDateTime& envio, bool estrito)
{
    ConferenciaDoLote conferencia(session.database().databaseName(), lote);
    // Tells the last handler whether the problems were already shown, so they are not listed
    // twice. listar sets it even for an empty list, since the check was then complete.
    bool listados = false;
    auto listar = [&](const QList<ProblemaRemessa>& problemas) {
        for (const ProblemaRemessa& problema : problemas)
            avisar(CommandLine::tr("Lote %1: %2").arg(lote).arg(problema.texto()));
        listados = true;
    };
    TF_RemessaCustodiaCheque::AcompanhaEnvio acompanha;
    // The check looks at the row the writer is on, so what is checked is what is written. Both
    // callbacks refer to local variables and must not be used after this function returns.
    acompanha.aCadaCheque = [&](Dataset& cheques) { conferencia.conferirLinha(cheques); };
    acompanha.antesDeRegistrar = [&] {
        const QList<ProblemaRemessa> problemas = conferencia.problemas();
        listar(problemas);
        // Without --estrito the problems are only a warning and the sending goes on. With it, the
        // exception is what stops gerarRemessa before the batch is recorded.
        if (!problemas.isEmpty() && estrito) {
            avisar(CommandLine::tr("Remessa não gerada (--estrito): ") + resumoDaConferencia(lote, problemas.size()));
            throw RecusadoNaConferencia{};
        }
    };
    try {
        tela.gerarRemessa(saida, envio, acompanha);
    } catch (const RecusadoNaConferencia&) {
        return ExitRefused;
    } catch (const EnvioRecusado& e) {
        // Another desk sends it, or sent it meanwhile: nothing was written.
        avisar(e.text());
        return ExitRefused;
    } catch (...) {
        // A failure before antesDeRegistrar means the check saw only some of the cheques: if the
        // writer stops at the 4th of 10, the last 6 were not looked at. conferirLote therefore
        // goes over the batch again.
        if (!listados) {
            try {
                listar(tela.conferirLote());
            } catch (...) {
                // The writer's failure is the one to report.
            }
        }
        // The inner handler has ended by now, so this passes on the writer's exception and not one
        // raised by conferirLote.
        throw;
    }
    imprimir(CommandLine::tr("Remessa do lote %1 gravada em %2.").arg(lote).arg(QFileInfo(tela.outputPath()).absoluteFilePath()));
    return ExitOk;
}

} // namespace

int remessaCommand(const QStringList& args)
{
    QCommandLineParser p;
    parseOptions(p, QStringLiteral("remessa"), args,
                 {{"lote", QT_TRANSLATE_NOOP("CommandLine", "ID_CUSTODIA_CHEQUE do lote."), true, "ID"},
                  {"saida", QT_TRANSLATE_NOOP("CommandLine", "Caminho do arquivo de remessa (obrigatório, salvo com --conferir)."), false, "CAMINHO"},
                  {"data-envio", QT_TRANSLATE_NOOP("CommandLine", "Data e hora de envio, 'AAAA-MM-DD HH:MM:SS' (padrão: agora)."), false, "DATA"},
                  {"conferir", QT_TRANSLATE_NOOP("CommandLine", "Só confere os cheques do lote: lista os problemas na saída e não grava nada "
                               "(status 1 quando há problemas)."),
                   false, nullptr, true},
                  {"estrito", QT_TRANSLATE_NOOP("CommandLine", "Não gera a remessa quando a conferência encontra problemas (status 1)."), false, nullptr,
                   true},
                  {"reenviar", QT_TRANSLATE_NOOP("CommandLine", "Gera de novo a remessa de um lote já enviado."), false, nullptr, true}});
    const qint64 lote = numeroPositivo(p, "lote");
    const bool soConferir = p.isSet(QStringLiteral("conferir"));
    // --saida is declared optional so that --conferir works without it, and is required here for a
    // real sending. A path made only of blanks counts as missing.
    if (!soConferir && p.value(QStringLiteral("saida")).trimmed().isEmpty())
        throw Error(CommandLine::tr("Falta a opção --saida."));
    QDateTime envio = QDateTime::currentDateTime();
    // Drops the milliseconds, so the default has whole seconds like a typed date: 14:03:27.482
    // becomes 14:03:27.
    envio = envio.addMSecs(-envio.time().msec());
    if (p.isSet(QStringLiteral("data-envio"))) {
        envio = QDateTime::fromString(p.value(QStringLiteral("data-envio")).trimmed(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (!envio.isValid())
            throw Error(CommandLine::tr("Data de envio inválida (use 'AAAA-MM-DD HH:MM:SS'): %1")
                            .arg(p.value(QStringLiteral("data-envio"))));
        // A typing slip (year 0001, 9999) would stand in the file and in the
        // batch's history as the day it went to the bank.
        const QDateTime primeira(QDate(2000, 1, 1), QTime(0, 0));
        // Both ends are accepted: 2000-01-01 00:00:00 passes and 1999-12-31 23:59:59 does not. The
        // extra day leaves room for a clock that runs a little behind or a sending dated ahead.
        if (envio < primeira || envio > QDateTime::currentDateTime().addDays(1))
            throw Error(CommandLine::tr("Data de envio fora do aceito (de 2000-01-01 até um dia depois de agora): %1")
                            .arg(p.value(QStringLiteral("data-envio"))));
    }

    HostSession session(sessionRequest(p));
    session.loadPlugin();
    session.bind(hostLanguage());
    int status = ExitOk;
    {
        TF_RemessaCustodiaCheque tela(session.database(), session.user(), session.company(),
                                      chamada(&Plugin::exRemessaCustodia, session.plugin()));
        if (!tela.abrirLote(lote))
            throw Error(CommandLine::tr("Lote de custódia %1 não encontrado na empresa %2.").arg(lote).arg(session.company()));
        // Runs before the test for a batch already sent, so it happens even when this run ends in
        // a refusal. --conferir skips it because it promises to write nothing.
        if (!soConferir)
            tela.acertarSobras(p.value(QStringLiteral("saida"))); // whatever this run goes on to do
        // --conferir takes precedence: --estrito and --reenviar have no effect beside it. A batch
        // already sent is still checked, and the status depends only on the problems found.
        if (soConferir) {
            // The list is what was asked for: on standard output.
            if (tela.loteEnviado())
                imprimir(tela.envioAnterior());
            const QList<ProblemaRemessa> problemas = tela.conferirLote();
            for (const ProblemaRemessa& problema : problemas)
                imprimir(CommandLine::tr("Lote %1: %2").arg(lote).arg(problema.texto()));
            imprimir(resumoDaConferencia(lote, problemas.size()));
            status = problemas.isEmpty() ? ExitOk : ExitRefused;
        } else if (tela.loteEnviado() && !p.isSet(QStringLiteral("reenviar"))) {
            avisar(tela.envioAnterior() + CommandLine::tr(" Use --reenviar para gerar a remessa novamente."));
            status = ExitRefused;
        } else {
            status = enviarConferindo(tela, session, lote, p.value(QStringLiteral("saida")), envio,
                                      p.isSet(QStringLiteral("estrito")));
        }
    }
    // The block above has ended, so the screen object and its call into the plug-in no longer
    // exist when the plug-in goes away.
    session.unloadPlugin();
    return status;
}

int retornoCommand(const QStringList& args)
{
    QCommandLineParser p;
    parseOptions(p, QStringLiteral("retorno"), args,
                 {{"conta", QT_TRANSLATE_NOOP("CommandLine", "SEQUENCIAL_CONTA_CORRENTE da conta."), true, "SEQ"},
                  {"arquivo", QT_TRANSLATE_NOOP("CommandLine", "Caminho do arquivo de retorno."), true, "CAMINHO"},
                  {"conferir", QT_TRANSLATE_NOOP("CommandLine", "Só confere o arquivo, linha a linha, sem gravar nada (status 1 quando seria recusado)."),
                   false, nullptr, true}});
    const qint64 conta = numeroPositivo(p, "conta");
    const QString arquivo = p.value(QStringLiteral("arquivo"));

    HostSession session(sessionRequest(p));
    // Checking returns before the plug-in is loaded, as conferirCommand needs only the session's
    // database and company.
    if (p.isSet(QStringLiteral("conferir")))
        return conferirCommand(session, conta, arquivo);
    session.loadPlugin();
    session.bind(hostLanguage());
    // Declared outside the block so that the closing message can use them after the screen object
    // is gone.
    qint64 id = 0;
    int itens = 0;
    {
        TF_RetornoCustodiaChequeDetalhe tela(session.database(), session.user(), session.company(),
                                             chamada(&Plugin::exRetornoCustodia, session.plugin()));
        tela.novoRetorno(conta, arquivo);
        id = tela.processarArquivo();
        // The count comes from the screen object's own dataset, so it has to be taken after
        // processarArquivo and before the block ends.
        itens = tela.Q_RetornoCustodia().recordCount();
    }
    session.unloadPlugin();
    imprimir(CommandLine::tr("Retorno %1 importado: %2 cheque(s).").arg(id).arg(itens));
    return ExitOk;
}

} // namespace zelta::host
