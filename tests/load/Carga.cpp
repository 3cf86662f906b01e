// A finance team's day, compressed: several desks (zelta-host processes) work
// on one installation at once for a while — sending distinct batches,
// importing distinct return files, two desks racing on the same batch and on
// the same file, others reading the reconciliation meanwhile — and then the
// installation is checked: every batch sent exactly once, every return
// imported exactly once, nothing half-stored, every refusal a clear message.
//
//   zelta-carga --host BIN/zelta-host --db DIR|URI [--mesas 4] [--segundos 20]
//
// The installation is created here (it must not exist). Prints what was done,
// the throughput and the slowest command; exit status 0 when every check
// holds, 1 otherwise.
#include "platform/Errors.h"
#include "server/CheckDigits.h"
#include "server/Installation.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <memory>

using namespace zelta;

namespace {

// Cheques in each batch of the load.
constexpr int CHEQUES_POR_LOTE = 5;
// Every CORRIDA-th batch is sent by two desks at once, and its return imported
// by two desks at once.
constexpr int CORRIDA = 4;

// The text is passed as an argument to "%s", so a percent sign inside a path or an error message
// prints as it is. The flush after each line lets whoever follows the output through a pipe see
// the progress while the load still runs.
void say(const QString& text)
{
    std::fprintf(stdout, "%s\n", text.toUtf8().constData());
    std::fflush(stdout);
}

// Puts the error output of a command on one line, so that each failure takes a single line of the
// report: "a\nb" becomes "a | b". The copy is needed because replace() changes the string it is
// called on.
QString one(const QString& text)
{
    return QString(text).replace(QLatin1Char('\n'), QLatin1String(" | ")).trimmed();
}

// A return file of the account answering the given custody items.
QByteArray arquivoRetorno(const QList<qint64>& itens)
{
    // Each record is 250 bytes plus CR LF, filled with blanks first and then overwritten at fixed
    // zero-based positions. Every replacement here is as long as the stretch it replaces; a
    // shorter or longer one would shift the rest of the record.
    QByteArray cabecalho(250, ' ');
    cabecalho.replace(47, 4, "1234");
    cabecalho.replace(55, 10, "0000012345");
    cabecalho.replace(77, 5, "COMPE");
    QByteArray arquivo = cabecalho + "\r\n";
    for (qint64 item : itens) {
        QByteArray detalhe(250, ' ');
        detalhe.replace(0, 10, "0000000001");
        // The item's key goes in bytes 131 to 143, padded with zeros: item 57 is written as
        // 0000000000057. This is what ties a line of the return to the item that criarLotes
        // stored. A key of more than 13 digits would not be cut and would lengthen the record.
        detalhe.replace(131, 13, QByteArray::number(item).rightJustified(13, '0'));
        arquivo += detalhe + "\r\n";
    }
    return arquivo + QByteArray(250, '9') + "\r\n";
}

// A batch as created: its key and the keys of its items, in the order of insertion. The rest of
// the program refers to a batch by its index in lotes_, not by this key.
struct Lote {
    qint64 id = 0;
    QList<qint64> itens;
};

// Batches of the first company's account, each with new cheques copied from
// the demonstration's, written as the installation's owner in one transaction.
QList<Lote> criarLotes(const QString& location, int quantos, qint64& conta)
{
    const server::InstallationSettings settings = server::readSettings(location);
    QSqlDatabase db = server::openInstallation(settings);
    QList<Lote> lotes;
    try {
        // One transaction covers all batches. When a statement throws, the connection is closed
        // without COMMIT and the transaction is dropped with it, so no batch is left with only
        // some of its cheques.
        server::execSql(db, QStringLiteral("BEGIN"));
        // The oldest batch of company 1 is the model: new batches copy its account, company and
        // creation date. The demonstration data must therefore be there already, which is why
        // executar runs init with --demo first.
        const qint64 modelo =
            server::scalarSql(
                db, QStringLiteral(
                        "SELECT MIN(ID_CUSTODIA_CHEQUE) FROM zelta_fin.CUSTODIA_CHEQUE WHERE CODIGO_EMPRESA = 1"))
                .toLongLong();
        // Handed back to the caller: every new batch belongs to this one account, so every return
        // of the load is imported with the same --conta.
        conta = server::scalarSql(db,
                                  QStringLiteral("SELECT SEQUENCIAL_CONTA_CORRENTE FROM zelta_fin.CUSTODIA_CHEQUE "
                                                 "WHERE ID_CUSTODIA_CHEQUE = ?"),
                                  {modelo})
                    .toLongLong();
        // The keys are counted on from the present maximum of each table instead of being taken
        // from a sequence. That works only while nobody else inserts, and no desk is started until
        // this function has returned.
        qint64 lote =
            server::scalarSql(db, QStringLiteral("SELECT MAX(ID_CUSTODIA_CHEQUE) FROM zelta_fin.CUSTODIA_CHEQUE"))
                .toLongLong();
        qint64 item = server::scalarSql(
                          db, QStringLiteral("SELECT MAX(ID_CUSTODIA_CHEQUE_ITEM) FROM zelta_fin.CUSTODIA_CHEQUE_ITEM"))
                          .toLongLong();
        qint64 cheque =
            server::scalarSql(db, QStringLiteral("SELECT MAX(SEQUENCIAL_CHEQUE_PRE) FROM zelta_fin.CHEQUE_PRE"))
                .toLongLong();
        // Cheque c of each batch copies the value, dates and client of the cheque with key
        // primeiroCheque + c. Five consecutive keys must exist from here on, because an INSERT ...
        // SELECT that finds no source row inserts nothing and raises no error.
        const qint64 primeiroCheque =
            server::scalarSql(db,
                              QStringLiteral("SELECT MIN(SEQUENCIAL_CHEQUE_PRE) FROM zelta_fin.CUSTODIA_CHEQUE_ITEM "
                                             "WHERE ID_CUSTODIA_CHEQUE = ?"),
                              {modelo})
                .toLongLong();
        for (int n = 0; n < quantos; ++n) {
            Lote l;
            l.id = ++lote;
            // The batch starts in situation 'A'. conferir later expects 'E' for each batch that a
            // desk reported as sent, so the two letters must stay different.
            server::execSql(
                db,
                QStringLiteral("INSERT INTO zelta_fin.CUSTODIA_CHEQUE (ID_CUSTODIA_CHEQUE, SEQUENCIAL_CONTA_CORRENTE, "
                               "CODIGO_EMPRESA, DATA_CRIACAO, SITUACAO, OBSERVACAO) "
                               "SELECT ?, SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, DATA_CRIACAO, 'A', ? "
                               "FROM zelta_fin.CUSTODIA_CHEQUE WHERE ID_CUSTODIA_CHEQUE = ?"),
                {l.id, QStringLiteral("Carga %1").arg(n + 1), modelo});
            for (int c = 0; c < CHEQUES_POR_LOTE; ++c) {
                // A cheque of its own: a code line no other cheque has.
                ++cheque;
                // The number keeps the last six digits of the key: 1000123 gives 000123. Numbers
                // can therefore repeat after a million keys, and the code line is also given the
                // whole key, padded to ten digits.
                const QString numero = QString::number(cheque % 1000000).rightJustified(6, QLatin1Char('0'));
                const QString linha = server::cmc7CodeLine(QStringLiteral("237"), QStringLiteral("1234"), QStringLiteral("018"),
                                                           numero, QStringLiteral("5"),
                                                           QString::number(cheque).rightJustified(10, QLatin1Char('0')));
                server::execSql(db,
                                QStringLiteral("INSERT INTO zelta_fin.CHEQUE_PRE (SEQUENCIAL_CHEQUE_PRE, CODIGO_EMPRESA, "
                                               "CODIGO_BARRA, VALOR, DATA, VENCIMENTO, CODIGO_CLIENTE_EMITENTE, NUMERO_CHEQUE) "
                                               "SELECT ?, CODIGO_EMPRESA, ?, VALOR, DATA, VENCIMENTO, "
                                               "CODIGO_CLIENTE_EMITENTE, ? FROM zelta_fin.CHEQUE_PRE "
                                               "WHERE SEQUENCIAL_CHEQUE_PRE = ?"),
                                {cheque, linha, numero, primeiroCheque + c});
                // Must follow the insertion of its cheque, whose key it refers to. The item key is
                // remembered in l.itens because the return file has to name it.
                server::execSql(db,
                                QStringLiteral("INSERT INTO zelta_fin.CUSTODIA_CHEQUE_ITEM (ID_CUSTODIA_CHEQUE_ITEM, "
                                               "ID_CUSTODIA_CHEQUE, SEQUENCIAL_CHEQUE_PRE) VALUES (?, ?, ?)"),
                                {++item, l.id, cheque});
                l.itens << item;
            }
            lotes << l;
        }
        server::execSql(db, QStringLiteral("COMMIT"));
    } catch (...) {
        server::closeConnection(db);
        throw;
    }
    server::closeConnection(db);
    return lotes;
}

// One command a desk runs, and what came of it.
struct Tarefa {
    // The kind decides how a result is judged: a successful Remessa queues the return of its
    // batch, Remessa and Retorno are counted per batch, and a refusal of a Leitura is a failure in
    // every case.
    enum Tipo { Remessa, Retorno, Leitura } tipo;
    int lote = -1; // index into the load's batches
    QStringList args;
    QString saida; // the remittance file, for a send
};

// status holds the exit code of the command, or -1 when the process did not end normally. A crash
// thus cannot pass for a clear refusal, which must have status 1.
struct Resultado {
    Tarefa tarefa;
    int status = -1;
    QString err;
    qint64 ms = 0;
};

// Drives the desks from one thread: distribuir hands commands to the free desks, iniciar starts
// each as a process of its own, and the end of a process frees its desk and calls distribuir
// again. The members need no locking because all of this runs in the event loop. Once every desk
// is free and no more work is to be given, the loop ends and conferir compares the collected
// results with the database and the files.
class Carga : public QObject {
public:
    Carga(QString host, QString location, QString pasta, int mesas, int segundos)
        : host_(std::move(host)), location_(std::move(location)), pasta_(std::move(pasta)), mesas_(mesas),
          segundos_(segundos)
    {
    }

    int executar()
    {
        QProcess init;
        // Creating the installation is waited for, up to five minutes, before anything is timed.
        // On failure the command's own error text goes into the exception, which main prints.
        init.start(host_, {QStringLiteral("init"), QStringLiteral("--db"), location_, QStringLiteral("--demo")});
        if (!init.waitForFinished(300000) || init.exitCode() != 0)
            throw Error(QStringLiteral("init falhou: ") + QString::fromUtf8(init.readAllStandardError()));
        // Enough batches that the desks never run out in the time given.
        lotes_ = criarLotes(location_, std::max(40, 2 * mesas_ * segundos_), conta_);
        // All return files exist before the clock starts, so writing them does not count in the
        // throughput, and two desks racing on a return read the very same file.
        for (int i = 0; i < lotes_.size(); ++i) {
            QFile f(arquivoDeRetorno(i));
            if (!f.open(QIODevice::WriteOnly) || f.write(arquivoRetorno(lotes_[i].itens)) < 0)
                throw Error(QStringLiteral("não foi possível gravar ") + f.fileName());
        }
        say(QStringLiteral("carga: %1 mesas por %2 s em %3 (%4 lotes de %5 cheques prontos)")
                .arg(mesas_)
                .arg(segundos_)
                .arg(location_)
                .arg(lotes_.size())
                .arg(CHEQUES_POR_LOTE));
        relogio_.start();
        for (int m = 0; m < mesas_; ++m)
            livres_ << m;
        // The first distribution waits for the event loop to be running, since a quit() called
        // before exec() would have no effect and the program would then wait forever.
        QTimer::singleShot(0, this, [this] { distribuir(); });
        QCoreApplication::exec();
        return conferir();
    }

private:
    QString arquivoDeRetorno(int lote) const { return QDir(pasta_).filePath(QStringLiteral("RET%1.TXT").arg(lote)); }

    Tarefa remessa(int lote, const QString& mesa) const
    {
        // The desk's letter is part of the file name, so two desks racing on batch 8 write to
        // L8_a.REM and L8_b.REM and neither can hide the other's file. conferir builds the same
        // names through this function to count the files left behind.
        Tarefa t{Tarefa::Remessa, lote, {}, QDir(pasta_).filePath(QStringLiteral("L%1_%2.REM").arg(lote).arg(mesa))};
        t.args = {QStringLiteral("remessa"),        QStringLiteral("--db"),    location_, QStringLiteral("--lote"),
                  QString::number(lotes_[lote].id), QStringLiteral("--saida"), t.saida};
        return t;
    }
    Tarefa retorno(int lote) const
    {
        return Tarefa{Tarefa::Retorno,
                      lote,
                      {QStringLiteral("retorno"), QStringLiteral("--db"), location_, QStringLiteral("--conta"),
                       QString::number(conta_), QStringLiteral("--arquivo"), arquivoDeRetorno(lote)},
                      {}};
    }
    Tarefa leitura(int n) const
    {
        QStringList args{QStringLiteral("conciliacao"), QStringLiteral("--db"), location_};
        // Even readings ask for the whole reconciliation; odd ones ask for one batch among those
        // already handed out. With n = 5 and three batches handed out, 5 % 3 picks index 2. The
        // test for zero avoids a division by zero before the first send.
        if (n % 2 && proximoLote_ > 0)
            args << QStringLiteral("--lote") << QString::number(lotes_[n % proximoLote_].id);
        return Tarefa{Tarefa::Leitura, -1, args, {}};
    }

    // Gives each free desk its next command: a batch to send, the return of
    // a batch sent, or a reading; every CORRIDA-th batch and return go to two
    // desks at once.
    void distribuir()
    {
        // Read once per call: after the time is up nothing new is started, and the commands still
        // running are left to finish. Returns still in the queue then are simply not imported.
        const bool tempoAcabou = relogio_.elapsed() >= qint64(segundos_) * 1000;
        while (!livres_.isEmpty() && !tempoAcabou) {
            // Returns come first, then readings, then new batches, so that a batch sent is soon
            // imported and the queue stays short.
            if (!retornosProntos_.empty()) {
                const int lote = retornosProntos_.front();
                const bool corrida = lote % CORRIDA == 0;
                // A race needs two free desks at the same moment. The return stays at the front of
                // the queue, and the next command to finish calls distribuir again; nothing
                // overtakes it, so the race does take place.
                if (corrida && livres_.size() < 2)
                    break;
                retornosProntos_.pop_front();
                iniciar(retorno(lote));
                if (corrida)
                    iniciar(retorno(lote));
                continue;
            }
            // About one reading for every four commands finished. Reading 0 starts once there is
            // one result, reading 1 only when there are five (1 * 4 < 5), and the total stops at
            // 1000.
            if (leituras_ * 4 < int(resultados_.size()) && leituras_ < 1000) {
                iniciar(leitura(leituras_++));
                continue;
            }
            if (proximoLote_ < lotes_.size()) {
                const int lote = proximoLote_;
                const bool corrida = lote % CORRIDA == 0;
                // The same wait for two desks as with the returns. proximoLote_ is advanced only
                // after this test, otherwise the batch would be skipped. Batches 0, 4, 8 and so on
                // are the raced ones.
                if (corrida && livres_.size() < 2)
                    break;
                ++proximoLote_;
                iniciar(remessa(lote, QStringLiteral("a")));
                if (corrida)
                    iniciar(remessa(lote, QStringLiteral("b")));
                continue;
            }
            break;
        }
        // All desks must be back before the loop ends, because conferir reads files and rows that
        // a running command could still be changing. Without the clock, the end comes when there
        // are no batches and no returns left.
        if (livres_.size() == mesas_ && (tempoAcabou || (proximoLote_ >= lotes_.size() && retornosProntos_.empty())))
            QCoreApplication::quit();
    }

    void iniciar(const Tarefa& tarefa)
    {
        // The caller must have made sure a desk is free: takeFirst() on an empty list is an error.
        // For a race distribuir checks for two desks, since it calls this twice.
        const int mesa = livres_.takeFirst();
        auto* p = new QProcess(this);
        auto* tempo = new QElapsedTimer;
        tempo->start();
        // Runs once, when the process ends. It owns the timer and deletes it after reading it; the
        // process is released with deleteLater() because it is still emitting this signal.
        connect(p, &QProcess::finished, this, [this, p, tarefa, mesa, tempo](int status, QProcess::ExitStatus saida) {
            Resultado r{tarefa, saida == QProcess::NormalExit ? status : -1,
                        QString::fromUtf8(p->readAllStandardError()), tempo->elapsed()};
            delete tempo;
            p->deleteLater();
            // Only a successful send yields a return to import. In a race the refused desk adds
            // nothing, so the batch is queued once, unless both sends succeed, which conferir then
            // reports.
            if (tarefa.tipo == Tarefa::Remessa && r.status == 0)
                retornosProntos_.push_back(tarefa.lote);
            // Counted whatever the exit status, for the summary only: having waited for another
            // desk is neither a failure nor a refusal.
            if (r.err.contains(QLatin1String("Aguardando outra mesa")))
                ++esperas_;
            resultados_.push_back(r);
            // The desk must be free again before distribuir is called, or the last command to
            // finish would find no desk and the loop would not end.
            livres_ << mesa;
            distribuir();
        });
        p->start(host_, tarefa.args);
    }

    // The installation and the results against what must hold.
    int conferir()
    {
        // Taken before the checks, so the throughput covers only the time the desks were at work,
        // including the commands that finished after the time was up.
        const qint64 ms = relogio_.elapsed();
        QStringList falhas;
        QHash<int, int> enviados, importados;
        qint64 maisLento = 0;
        QString qualMaisLento;
        int recusas = 0;
        for (const Resultado& r : resultados_) {
            if (r.ms > maisLento) {
                maisLento = r.ms;
                qualMaisLento = r.tarefa.args.value(0);
            }
            if (r.status == 0) {
                if (r.tarefa.tipo == Tarefa::Remessa)
                    ++enviados[r.tarefa.lote];
                if (r.tarefa.tipo == Tarefa::Retorno)
                    ++importados[r.tarefa.lote];
                continue;
            }
            // A refusal must be one a clerk understands, and only where two
            // desks raced.
            static const QStringList claras{QStringLiteral("está sendo enviado por"),
                                            QStringLiteral("Lote já enviado em"), QStringLiteral("já foi importado"),
                                            QStringLiteral("já foram importados anteriormente")};
            // Two conditions make a refusal clear: exit status 1 and one of the known messages in
            // the error output. Whoever changes these messages in the product has to change this
            // list too.
            const bool clara = r.status == 1 && std::any_of(claras.begin(), claras.end(),
                                                            [&r](const QString& c) { return r.err.contains(c); });
            // Even a clear message is a failure when the batch was not raced, such as batch 5 (5 %
            // 4 is 1), since only one desk was given it and nobody could have been there before.
            if (!clara || r.tarefa.tipo == Tarefa::Leitura || r.tarefa.lote % CORRIDA != 0)
                falhas << QStringLiteral("%1 (status %2): %3")
                              .arg(r.tarefa.args.join(QLatin1Char(' ')), QString::number(r.status), one(r.err));
            else
                ++recusas;
        }

        const server::InstallationSettings settings = server::readSettings(location_);
        QSqlDatabase db = server::openInstallation(settings);
        auto valor = [&db](const QString& sql, const QVariantList& args = {}) {
            return server::scalarSql(db, sql, args);
        };
        int lotesEnviados = 0, retornos = 0;
        // Only the batches handed out are looked at; those from proximoLote_ on were not given to
        // any desk.
        for (int i = 0; i < proximoLote_; ++i) {
            const Lote& l = lotes_[i];
            const int vezes = enviados.value(i);
            if (vezes == 0)
                continue; // still running when the time was up, or never reached
            ++lotesEnviados;
            if (vezes != 1)
                falhas << QStringLiteral("lote %1 enviado %2 vezes").arg(l.id).arg(vezes);
            // The exit status alone is not believed: the installation itself must have recorded
            // the batch as sent.
            if (valor(QStringLiteral("SELECT SITUACAO FROM zelta_fin.CUSTODIA_CHEQUE WHERE ID_CUSTODIA_CHEQUE = ?"),
                      {l.id})
                    .toString() != QLatin1String("E"))
                falhas << QStringLiteral("lote %1 enviado sem registro").arg(l.id);
            // Looks for the files of both possible desks, also for batches that were not raced.
            // Exactly one must exist, so a desk that was refused must leave no file of its own.
            int arquivos = 0;
            for (const QString& mesa : {QStringLiteral("a"), QStringLiteral("b")}) {
                QFile f(remessa(i, mesa).saida);
                if (f.open(QIODevice::ReadOnly)) {
                    ++arquivos;
                    // A complete file has one line per cheque and two more: with five cheques,
                    // seven line ends. A file cut short has fewer.
                    if (f.readAll().count("\r\n") != CHEQUES_POR_LOTE + 2)
                        falhas << QStringLiteral("remessa incompleta: %1").arg(f.fileName());
                }
            }
            if (arquivos != 1)
                falhas << QStringLiteral("lote %1: %2 arquivos de remessa").arg(l.id).arg(arquivos);
            const int vezesRetorno = importados.value(i);
            // DISTINCT is needed because the join gives one row per item: one return answering the
            // five cheques must count as 1, not as 5.
            const int guardados = valor(QStringLiteral("SELECT COUNT(DISTINCT R.ID_CUSTODIA_CHEQUE_RETORNO) FROM "
                                                       "zelta_fin.CUSTODIA_CHEQUE_RETORNO_ITEM R "
                                                       "JOIN zelta_fin.CUSTODIA_CHEQUE_ITEM I ON "
                                                       "I.ID_CUSTODIA_CHEQUE_ITEM = R.ID_CUSTODIA_CHEQUE_ITEM "
                                                       "WHERE I.ID_CUSTODIA_CHEQUE = ?"),
                                        {l.id})
                                      .toInt();
            retornos += guardados;
            // What the desks reported and what is stored must agree, and neither may exceed one.
            // Zero and zero is accepted: the batch was sent, but its return was still in the queue
            // when the time was up.
            if (vezesRetorno > 1 || guardados != vezesRetorno)
                falhas << QStringLiteral("retorno do lote %1: importado %2 vez(es), %3 guardado(s)")
                              .arg(l.id)
                              .arg(vezesRetorno)
                              .arg(guardados);
        }
        // The check by batch above goes through the items and so cannot see a return stored
        // without any. This one looks for such returns across the whole installation.
        const int semItens =
            valor(QStringLiteral("SELECT COUNT(*) FROM zelta_fin.CUSTODIA_CHEQUE_RETORNO R WHERE NOT EXISTS "
                                 "(SELECT 1 FROM zelta_fin.CUSTODIA_CHEQUE_RETORNO_ITEM I "
                                 "WHERE I.ID_CUSTODIA_CHEQUE_RETORNO = R.ID_CUSTODIA_CHEQUE_RETORNO)"))
                .toInt();
        if (semItens > 0)
            falhas << QStringLiteral("%1 retorno(s) guardado(s) sem cheques").arg(semItens);
        // Each file of the load answers the five cheques of one batch, so a stored return with
        // another number of items was only partly written.
        const int incompletos =
            valor(QStringLiteral("SELECT COUNT(*) FROM (SELECT ID_CUSTODIA_CHEQUE_RETORNO FROM "
                                 "zelta_fin.CUSTODIA_CHEQUE_RETORNO_ITEM GROUP BY ID_CUSTODIA_CHEQUE_RETORNO "
                                 "HAVING COUNT(*) <> %1) X")
                      .arg(CHEQUES_POR_LOTE))
                .toInt();
        if (incompletos > 0)
            falhas << QStringLiteral("%1 retorno(s) guardado(s) pela metade").arg(incompletos);
        // All the commands have ended by now, so a row still in this table is a reservation that
        // its command did not remove.
        const int reservas = valor(QStringLiteral("SELECT COUNT(*) FROM zelta_fin.CUSTODIA_CHEQUE_ENVIO")).toInt();
        if (reservas > 0)
            falhas << QStringLiteral("%1 reserva(s) de envio deixada(s) para trás").arg(reservas);
        server::closeConnection(db);

        const double segundos = double(ms) / 1000.0;
        say(QStringLiteral("carga: %1 comandos em %2 s (%3 por segundo): %4 lotes enviados, %5 retornos importados, "
                           "%6 leituras, %7 recusas claras nas corridas, %8 esperas por outra mesa")
                .arg(resultados_.size())
                .arg(segundos, 0, 'f', 1)
                .arg(double(resultados_.size()) / segundos, 0, 'f', 1)
                .arg(lotesEnviados)
                .arg(retornos)
                .arg(leituras_)
                .arg(recusas)
                .arg(esperas_));
        say(QStringLiteral("carga: comando mais lento %1 ms (%2)").arg(maisLento).arg(qualMaisLento));
        for (const QString& f : falhas)
            say(QStringLiteral("FALHOU: ") + f);
        // With nothing sent or nothing imported the checks above have nothing to find fault with,
        // and the run would pass without having tested anything.
        if (lotesEnviados == 0 || retornos == 0)
            say(QStringLiteral("FALHOU: nenhum lote enviado ou nenhum retorno importado"));
        return falhas.isEmpty() && lotesEnviados > 0 && retornos > 0 ? 0 : 1;
    }

    QString host_, location_, pasta_;
    int mesas_, segundos_;
    // Zero until criarLotes fills it in; retorno passes it to each import.
    qint64 conta_ = 0;
    QList<Lote> lotes_;
    // Numbers of the desks without a command. A number says only that a desk is free; the
    // processes are not told which desk they are.
    QList<int> livres_;
    // Indices of batches sent whose return has not been given out yet, oldest first.
    std::deque<int> retornosProntos_;
    // Index of the next batch to send: all those below it have been handed out, which leitura and
    // conferir rely on.
    int proximoLote_ = 0;
    int leituras_ = 0;
    int esperas_ = 0;
    std::vector<Resultado> resultados_;
    QElapsedTimer relogio_;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.addOptions({{QStringLiteral("host"), QStringLiteral("O programa zelta-host."), QStringLiteral("BIN")},
                  {QStringLiteral("db"), QStringLiteral("Instalação a criar: pasta ou URI postgresql://."),
                   QStringLiteral("DIR|URI")},
                  {QStringLiteral("mesas"), QStringLiteral("Quantas mesas (padrão 4)."), QStringLiteral("N"),
                   QStringLiteral("4")},
                  {QStringLiteral("segundos"), QStringLiteral("Por quanto tempo (padrão 20)."), QStringLiteral("S"),
                   QStringLiteral("20")}});
    p.addHelpOption();
    p.process(app);
    // toInt() gives 0 for text that is not a number, so "--mesas abc" ends in the usage message
    // below like a number that is too small.
    const int mesas = p.value(QStringLiteral("mesas")).toInt();
    const int segundos = p.value(QStringLiteral("segundos")).toInt();
    // Two desks are the least that works: batch 0 is raced, so with a single desk it could not
    // start, nothing would call distribuir again and the event loop would not end.
    if (p.value(QStringLiteral("host")).isEmpty() || p.value(QStringLiteral("db")).isEmpty() || mesas < 2 ||
        segundos < 1) {
        std::fprintf(stderr, "uso: zelta-carga --host BIN --db DIR|URI [--mesas N>=2] [--segundos S]\n");
        return 2;
    }
    // Holds the remittance and return files and is deleted at the end of main. It is declared
    // before the load so that it outlives it.
    QTemporaryDir pasta;
    try {
        Carga carga(p.value(QStringLiteral("host")), p.value(QStringLiteral("db")), pasta.path(), mesas, segundos);
        return carga.executar();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zelta-carga: %s\n", errorText(e).toUtf8().constData());
        // Status 2 means the load could not be run, as with wrong arguments, while 1 is kept for
        // checks that did not hold.
        return 2;
    }
}
