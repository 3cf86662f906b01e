// The real zelta-host binary with the real plug-in: the remittance of the
// demonstration batch, the preview and the import of the bank's return of
// it, the exit statuses, and a remittance killed half-way.
#include "TestInstallation.h"
#include "custody/files/ArquivoNovo.h"
#include "custody/files/RemessaPendente.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QRegularExpression>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace zelta::test;

namespace {

// The default of -1 matches none of the statuses the tests expect (0, 1 or 2), so a run that gave
// no proper exit status can't pass for an expected refusal.
struct Saida {
    int codigo = -1;
    QString out;
    QString err;
};

// Blocks until the host ends, which is why the test that has to kill the host half-way starts its
// own QProcess instead of calling this. A host that can't be started or runs past 120 seconds ends
// the whole test program through qFatal, not just the current test.
Saida zeltaHost(const QStringList& args)
{
    QProcess p;
    p.start(qEnvironmentVariable("ZELTA_BUILD_DIR") + QStringLiteral("/bin/zelta-host"), args);
    if (!p.waitForFinished(120000))
        qFatal("zelta-host não terminou");
    // exitCode() only means something after a normal exit, so a crash or a signal is reported as
    // -1. The two streams are kept apart because the tests check which of them a message was
    // written to.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAllStandardOutput()),
            QString::fromLocal8Bit(p.readAllStandardError())};
}

// The bank's return of a remittance: its header, the remittance's details
// (the item identifier at 132-144) and a trailer of nines.
QByteArray retornoDoBanco(const QByteArray& remessa, const QByteArray& agencia, const QByteArray& conta)
{
    // The offsets count from zero: the agency fills 47-50, the account 55-64 and COMPE 77-81.
    // QByteArray::replace shifts everything after it when the new text has another length, so
    // callers must pass exactly 4 bytes of agency and 10 of account.
    QByteArray header(250, ' ');
    header.replace(47, 4, agencia);
    header.replace(55, 10, conta);
    header.replace(77, 5, "COMPE");
    QByteArray arquivo = header + "\r\n";
    // Only lines starting with 1 are carried over, which leaves out the remittance's own header
    // and trailer. Splitting at the line feed leaves a carriage return on each line; trimmed()
    // removes it along with trailing blanks, so a detail may come out shorter than 250 bytes, but
    // the offsets inside it stay put.
    for (const QByteArray& l : remessa.split('\n'))
        if (l.startsWith('1'))
            arquivo += l.trimmed() + "\r\n";
    return arquivo + QByteArray(47, '9') + "\r\n";
}

} // namespace

// The slots run in the order they are declared and share one installation, one folder and one
// batch. The first test sends the batch at 2024-05-10 14:30:05 and stores the only return; later
// tests count on the batch being already sent, which is why most of their runs pass --reenviar,
// and one of them restores exactly that moment. Moving or removing a test can therefore change
// what the following ones start from.
class TestCustodiaCli : public QObject {
    Q_OBJECT

    std::unique_ptr<TestInstallation> inst;
    // Removed with all its contents when the test object is destroyed, so files, the FIFO and the
    // subfolder need no cleanup of their own.
    QTemporaryDir pasta;
    // Kept as text because they go into command lines as they are, besides being bound to queries.
    QString lote, conta;

    // QDir::filePath returns an absolute name unchanged, so /dev/null stays /dev/null while X.REM
    // lands in the temporary folder.
    QString caminho(const QString& nome) const { return QDir(pasta.path()).filePath(nome); }
    // Passed as --db to every run, so that the host works on the same database the tests query
    // through inst.
    QString db() const { return inst->location(); }
    // The batch's state and send moment, as one text.
    QString situacaoDoLote()
    {
        // A batch with no send moment gives an empty date, leaving just the state and a blank.
        // After the first test the text is "E 2024-05-10 14:30:05"; comparing two such texts shows
        // at once whether a run touched the state or the moment, down to the second.
        const QVariant envio = inst->scalar(QStringLiteral("SELECT DATA_ENVIO FROM zelta_fin.CUSTODIA_CHEQUE WHERE "
                                                           "ID_CUSTODIA_CHEQUE = ?"),
                                            {lote});
        return inst->scalar(QStringLiteral("SELECT SITUACAO FROM zelta_fin.CUSTODIA_CHEQUE WHERE ID_CUSTODIA_CHEQUE = ?"), {lote})
                   .toString()
               + QLatin1Char(' ') + envio.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        inst = std::make_unique<TestInstallation>(true);
        // The lowest identifier makes the choice of batch the same on every run, and the account
        // is then read from that same batch so that the two belong together.
        lote = inst->scalar(QStringLiteral("SELECT MIN(ID_CUSTODIA_CHEQUE) FROM zelta_fin.CUSTODIA_CHEQUE")).toString();
        conta = inst->scalar(QStringLiteral("SELECT SEQUENCIAL_CONTA_CORRENTE FROM zelta_fin.CUSTODIA_CHEQUE WHERE "
                                            "ID_CUSTODIA_CHEQUE = ?"),
                             {lote})
                    .toString();
        // Opening a FIFO for reading normally waits for a writer, and none ever comes here. A host
        // that opened it without looking at its type first would hang until zeltaHost gives up.
        QCOMPARE(::mkfifo(QFile::encodeName(caminho(QStringLiteral("FIFO.RET"))).constData(), 0600), 0);
        QVERIFY(QDir().mkdir(caminho(QStringLiteral("PASTA.RET"))));
        // A return of the account whose one cheque line carries an item
        // identifier that is not a number.
        const QString agencia = inst->scalar(QStringLiteral("SELECT AG.CODIGO_AGENCIA FROM zelta_fin.CONTA_CORRENTE CC JOIN "
                                                            "zelta_fin.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA "
                                                            "WHERE CC.SEQUENCIAL_CONTA_CORRENTE = ?"),
                                             {conta})
                                    .toString();
        const QString numero = inst->scalar(QStringLiteral("SELECT NUMERO_CONTA FROM zelta_fin.CONTA_CORRENTE WHERE "
                                                           "SEQUENCIAL_CONTA_CORRENTE = ?"),
                                            {conta})
                                   .toString();
        QByteArray remessa = QByteArray("1018237").leftJustified(250, ' ');
        // Offset 131 with length 13 is columns 132-144. The field becomes 000000000012A, and the
        // refusal expected later quotes it without the zeros, as 12A. Everything after it is
        // blank, so the line is cut to 144 bytes when the return is built.
        remessa.replace(131, 13, QByteArray("12A").rightJustified(13, '0'));
        QFile letras(caminho(QStringLiteral("LETRAS.RET")));
        QVERIFY(letras.open(QIODevice::WriteOnly));
        // The database values may be shorter than their fields, so they are padded with zeros to
        // the 4 and 10 bytes the header needs; an agency 123 would become 0123. The header has to
        // name the real account, so that the identifier is what gets the file refused.
        letras.write(retornoDoBanco(remessa, agencia.toLatin1().rightJustified(4, '0'), numero.toLatin1().rightJustified(10, '0')));
    }
    void cleanupTestCase() { inst.reset(); }

    void remittanceThenItsReturn()
    {
        const QString remessa = caminho(QStringLiteral("CUSTODIA.REM"));
        // The send moment is given explicitly so that both the file's header and the stored date
        // can be compared with fixed values.
        Saida s = zeltaHost({"remessa", "--db", db(), "--lote", lote, "--saida", remessa, "--data-envio", "2024-05-10 14:30:05"});
        QVERIFY2(s.codigo == 0, qPrintable(s.err));
        QFile f(remessa);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // Seven lines are one header, five cheques and one trailer. The five come back below in
        // the preview, in the import message and in the stored items, so a change to the
        // demonstration batch means changing all of them.
        QCOMPARE(bytes.count("\r\n"), 7);
        QVERIFY(bytes.startsWith("020240510CUSTODIA"));
        QCOMPARE(inst->scalar(QStringLiteral("SELECT SITUACAO FROM zelta_fin.CUSTODIA_CHEQUE WHERE ID_CUSTODIA_CHEQUE = ?"),
                              {lote})
                     .toString(),
                 QStringLiteral("E"));

        const QString retorno = caminho(QStringLiteral("CUSTODIA.RET"));
        QFile r(retorno);
        QVERIFY(r.open(QIODevice::WriteOnly));
        // The remittance's header holds the agency at offset 38 and the account at 45, while the
        // return wants them at 47 and 55. Both are cut at their full width, so they need no
        // padding.
        r.write(retornoDoBanco(bytes, bytes.mid(38, 4), bytes.mid(45, 10)));
        r.close();

        // The preview: every line told, nothing stored, the plug-in not needed.
        s = zeltaHost({"retorno", "--db", db(), "--conta", conta, "--arquivo", retorno, "--conferir"});
        QVERIFY2(s.codigo == 0, qPrintable(s.out + s.err));
        QCOMPARE(s.out.count(QStringLiteral(": cheque encontrado (item ")), 5);
        QVERIFY2(s.out.contains(QStringLiteral("\nLinha 2: cheque encontrado")), qPrintable(s.out));
        QVERIFY2(s.out.contains(QStringLiteral("5 linha(s) de cheque: 5 a importar (")), qPrintable(s.out));
        QVERIFY2(s.out.endsWith(QStringLiteral("O arquivo seria importado.\n")), qPrintable(s.out));
        QCOMPARE(inst->scalar(QStringLiteral("SELECT COUNT(1) FROM zelta_fin.CUSTODIA_CHEQUE_RETORNO")).toInt(), 0);

        s = zeltaHost({"retorno", "--db", db(), "--conta", conta, "--arquivo", retorno});
        QVERIFY2(s.codigo == 0, qPrintable(s.err));
        // The number captured here is the stored return's identifier. It selects the items to
        // count and is expected again in the refusal of the second import.
        const QRegularExpressionMatch importado =
            QRegularExpression(QStringLiteral("Retorno (\\d+) importado: 5 cheque\\(s\\)\\.")).match(s.out);
        QVERIFY2(importado.hasMatch(), qPrintable(s.out));
        const QString id = importado.captured(1);
        QCOMPARE(inst->scalar(QStringLiteral("SELECT COUNT(1) FROM zelta_fin.CUSTODIA_CHEQUE_RETORNO_ITEM "
                                             "WHERE ID_CUSTODIA_CHEQUE_RETORNO = ?"),
                              {id.toLongLong()})
                     .toInt(),
                 5);

        // The same return again: recognised as a whole, by the preview and by
        // the plug-in, which refuses it; nothing is stored.
        const QString jaImportado = QStringLiteral("Este arquivo de retorno já foi importado: retorno %1 em ").arg(id);
        s = zeltaHost({"retorno", "--db", db(), "--conta", conta, "--arquivo", retorno, "--conferir"});
        QCOMPARE(s.codigo, 1);
        // The preview gives its verdict on standard output, whereas the import below gives the
        // same reason on standard error; both end with status 1.
        QVERIFY2(s.out.contains(QStringLiteral("O arquivo seria recusado: ") + jaImportado), qPrintable(s.out));
        s = zeltaHost({"retorno", "--db", db(), "--conta", conta, "--arquivo", retorno});
        QCOMPARE(s.codigo, 1);
        QVERIFY2(s.err.contains(jaImportado), qPrintable(s.err));
        QCOMPARE(inst->scalar(QStringLiteral("SELECT COUNT(1) FROM zelta_fin.CUSTODIA_CHEQUE_RETORNO")).toInt(), 1);
    }

    // LOTE and CONTA stand for the real identifiers and are filled in by the test itself. In these
    // rows status 2 goes with a bad or missing option, an unknown batch or account and an output
    // that is not a regular file; status 1 goes with a file name that is too long and with refused
    // return files.
    void exitStatuses_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("mensagem");
        // The name has 8 + 1 + 7 + 1 + 5 = 22 characters, one over the limit. --reenviar keeps the
        // already sent batch from being a reason for refusal of its own, which would also end with
        // status 1.
        QTest::newRow("name of 22 characters") << QStringList{"remessa", "--lote", "LOTE", "--saida", "CUSTODIA_2024051.REMES", "--reenviar"}
                                               << 1 << "O nome do arquivo não pode exceder 21 caracteres";
        QTest::newRow("unknown batch") << QStringList{"remessa", "--lote", "999", "--saida", "X.REM"} << 2
                                       << "Lote de custódia 999 não encontrado";
        QTest::newRow("bad send date") << QStringList{"remessa", "--lote", "LOTE", "--saida", "X.REM", "--data-envio", "10/05/2024"}
                                       << 2 << "Data de envio inválida";
        // This date and the next are well formed, unlike 10/05/2024 above, so they get past the
        // format check and are refused by the accepted range, one below it and one above.
        QTest::newRow("send date before 2000")
            << QStringList{"remessa", "--lote", "LOTE", "--saida", "X.REM", "--data-envio", "0001-01-01 00:00:00"} << 2
            << "Data de envio fora do aceito (de 2000-01-01 até um dia depois de agora): 0001-01-01 00:00:00";
        QTest::newRow("send date years ahead")
            << QStringList{"remessa", "--lote", "LOTE", "--saida", "X.REM", "--data-envio", "9999-12-31 23:59:59"} << 2
            << "Data de envio fora do aceito (de 2000-01-01 até um dia depois de agora): 9999-12-31 23:59:59";
        QTest::newRow("no output") << QStringList{"remessa", "--lote", "LOTE"} << 2 << "Falta a opção --saida.";
        QTest::newRow("missing return file") << QStringList{"retorno", "--conta", "CONTA", "--arquivo", "NAO_EXISTE.RET"} << 1
                                             << "Não foi possível importar os dados do arquivo selecionado! "
                                                "Não foi possível abrir o arquivo de retorno";
        QTest::newRow("unknown account") << QStringList{"retorno", "--conta", "999", "--arquivo", "X.RET"} << 2
                                         << "Conta corrente 999 não encontrada";
        // Only a regular file counts as sent.
        QTest::newRow("a device as the remittance") << QStringList{"remessa", "--lote", "LOTE", "--saida", "/dev/null", "--reenviar"}
                                                    << 2 << "Não foi possível criar o arquivo /dev/null: não é um arquivo comum.";
        // Every refusal of a return file: status 1, as the import says it.
        QTest::newRow("a FIFO as the return") << QStringList{"retorno", "--conta", "CONTA", "--arquivo", "FIFO.RET"} << 1
                                              << "Não foi possível importar os dados do arquivo selecionado! "
                                                 "Não foi possível abrir o arquivo de retorno FIFO.RET: não é um arquivo comum.";
        QTest::newRow("a folder as the return") << QStringList{"retorno", "--conta", "CONTA", "--arquivo", "PASTA.RET"} << 1
                                                << "Não foi possível importar os dados do arquivo selecionado! "
                                                   "Não foi possível abrir o arquivo de retorno PASTA.RET: é uma pasta.";
        QTest::newRow("a FIFO to preview")
            << QStringList{"retorno", "--conta", "CONTA", "--arquivo", "FIFO.RET", "--conferir"} << 1 << "";
        QTest::newRow("an identifier that is not a number, to preview")
            << QStringList{"retorno", "--conta", "CONTA", "--arquivo", "LETRAS.RET", "--conferir"} << 1 << "";
        QTest::newRow("an identifier that is not a number")
            << QStringList{"retorno", "--conta", "CONTA", "--arquivo", "LETRAS.RET"} << 1
            << "Não foi possível importar os dados do arquivo selecionado! O identificador do item da custódia não é um "
               "número: 12A. Linha: 2";
    }
    void exitStatuses()
    {
        QFETCH(QStringList, args);
        QFETCH(int, codigo);
        QFETCH(QString, mensagem);
        // The replacement is case-sensitive and works inside every argument. The options --lote
        // and --conta are left alone, but a file name containing LOTE or CONTA in capitals would
        // be altered, so new rows must avoid that.
        args.replaceInStrings(QStringLiteral("LOTE"), lote);
        args.replaceInStrings(QStringLiteral("CONTA"), conta);
        // The bound i + 1 < size means an option without a value after it is left as it is instead
        // of being read past the end.
        for (int i = 0; i + 1 < args.size(); ++i)
            if (args[i] == QLatin1String("--saida") || args[i] == QLatin1String("--arquivo"))
                args[i + 1] = caminho(args[i + 1]);
        args << QStringLiteral("--db") << db();
        // The host quotes the full path it was given, which is only known at run time, so the
        // short names in the expected messages are expanded in the same way.
        for (const char* nome : {"FIFO.RET", "PASTA.RET"})
            mensagem.replace(QString::fromLatin1(nome), caminho(QString::fromLatin1(nome)));
        // Taken before each run and compared after it, so a row holds whatever earlier tests
        // stored: a refusal must leave both the number of returns and the batch as they were.
        const int retornosAntes = inst->scalar(QStringLiteral("SELECT COUNT(1) FROM zelta_fin.CUSTODIA_CHEQUE_RETORNO")).toInt();
        const QString loteAntes = situacaoDoLote();
        const Saida s = zeltaHost(args);
        QCOMPARE(s.codigo, codigo);
        QVERIFY2(s.err.contains(mensagem), qPrintable(s.err));
        QCOMPARE(inst->scalar(QStringLiteral("SELECT COUNT(1) FROM zelta_fin.CUSTODIA_CHEQUE_RETORNO")).toInt(), retornosAntes);
        QCOMPARE(situacaoDoLote(), loteAntes);
    }

    // A remittance killed after its file took its name and before the commit
    // that records the batch: the next run finds what it left, puts the
    // earlier file back, says so, and goes on.
    void remittanceKilledHalfWayIsSettledByTheNextRun()
    {
        if (onPostgres())
            QSKIP("the commit is held back by a reader of the SQLite files");
        const QString saida = caminho(QStringLiteral("MORTA.REM"));
        {
            // Gives the run an earlier file to set aside, without which there would be nothing to
            // restore. The inner block closes it, and so flushes it, before the host starts.
            QFile anterior(saida);
            QVERIFY(anterior.open(QIODevice::WriteOnly));
            anterior.write("remessa anterior\r\n");
        }
        const QString loteAntes = situacaoDoLote();

        // The run is killed the moment its file takes its name, before it
        // records the batch: the folder is watched for the name, and the
        // kill follows at once. A run that recorded its batch first (the
        // commit won the race) is put back as it was and tried again.
        bool interrompida = false;
        for (int tentativa = 0; tentativa < 8 && !interrompida; ++tentativa) {
            // Close-on-exec keeps the watch from being inherited by the host started below.
            const int aviso = ::inotify_init1(IN_CLOEXEC);
            QVERIFY(aviso >= 0);
            // The watch must exist before the host starts, or the rename could happen unseen.
            // IN_MOVED_TO reports only names that arrive by a rename, so creating or writing a
            // file in the folder doesn't wake the loop.
            QVERIFY(::inotify_add_watch(aviso, QFile::encodeName(pasta.path()).constData(), IN_MOVED_TO) >= 0);
            QProcess host;
            host.start(qEnvironmentVariable("ZELTA_BUILD_DIR") + QStringLiteral("/bin/zelta-host"),
                       {"remessa", "--db", db(), "--lote", lote, "--saida", saida, "--data-envio", "2024-06-01 10:00:00",
                        "--reenviar"});
            QVERIFY(host.waitForStarted());
            bool noLugar = false;
            // The records are read in place through a cast, so the buffer needs the alignment of
            // inotify_event. One read may return several records.
            alignas(inotify_event) char eventos[4096];
            pollfd espera{aviso, POLLIN, 0};
            // Each wait lasts at most 60 seconds. When it runs out, noLugar stays false and the
            // check after the kill fails, showing the host's error output.
            while (!noLugar && ::poll(&espera, 1, 60000) > 0) {
                const ssize_t lidos = ::read(aviso, eventos, sizeof eventos);
                for (ssize_t i = 0; i < lidos;) {
                    const auto* e = reinterpret_cast<const inotify_event*>(eventos + i);
                    // Other files in the folder may be renamed too, so only the exact target name
                    // counts. The length test guards against records that carry no name.
                    noLugar = noLugar || (e->len > 0 && qstrcmp(e->name, "MORTA.REM") == 0);
                    // Records vary in size: a fixed part followed by len bytes of name including
                    // its padding. Stepping by the fixed size alone would read the middle of a
                    // name as the next record.
                    i += ssize_t(sizeof(inotify_event) + e->len);
                }
            }
            ::kill(pid_t(host.processId()), SIGKILL);
            ::close(aviso);
            // The process must be gone before the batch is read, otherwise it could still commit
            // between the query and the comparison.
            QVERIFY(host.waitForFinished());
            QVERIFY2(noLugar, qPrintable(QString::fromLocal8Bit(host.readAllStandardError())));
            // A run that committed would have stored 2024-06-01 10:00:00, so an unchanged text
            // means the kill came first.
            interrompida = situacaoDoLote() == loteAntes;
            if (!interrompida) {
                // Restores the moment set by the first test, which is what loteAntes holds; the
                // state needs no change, since the batch was already E. With any other moment
                // here, no later attempt could compare equal.
                inst->exec(QStringLiteral("UPDATE zelta_fin.CUSTODIA_CHEQUE SET DATA_ENVIO = ? WHERE ID_CUSTODIA_CHEQUE = ?"),
                           {QDateTime(QDate(2024, 5, 10), QTime(14, 30, 5)), lote});
                QFile anterior(saida);
                // The remittance that took the name is longer than this text, so the file is
                // truncated to leave none of it behind.
                QVERIFY(anterior.open(QIODevice::WriteOnly | QIODevice::Truncate));
                anterior.write("remessa anterior\r\n");
            }
        }
        QVERIFY2(interrompida, "the run always recorded its batch before it could be killed");

        // What the killed run left: its file in place, the batch unrecorded.
        QCOMPARE(situacaoDoLote(), loteAntes);
        QVERIFY(QFileInfo::exists(caminho(QStringLiteral(".MORTA.REM.pendente"))));

        // The new moment is a day later than the killed run's. The message expected below names
        // 01/06/2024, which can only come from what that run left, while the batch and the new
        // file must carry 2 June.
        const Saida s = zeltaHost(
            {"remessa", "--db", db(), "--lote", lote, "--saida", saida, "--data-envio", "2024-06-02 11:00:00", "--reenviar"});
        QVERIFY2(s.codigo == 0, qPrintable(s.err));
        QVERIFY2(s.err.contains(QStringLiteral("(remessa do lote %1 com envio em 01/06/2024 10:00:00) foi interrompida antes de "
                                               "registrar o lote como enviado: o arquivo anterior foi restaurado.")
                                    .arg(lote)),
                 qPrintable(s.err));
        QCOMPARE(situacaoDoLote(), QStringLiteral("E 2024-06-02 11:00:00"));
        QFile f(saida);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().startsWith("020240602CUSTODIA"));
        // None of the working files may outlive a settled run, whichever of them the killed run
        // had reached.
        for (const char* sobra : {".MORTA.REM.pendente", ".MORTA.REM.anterior", ".MORTA.REM.gravando"})
            QVERIFY2(!QFileInfo::exists(caminho(QString::fromLatin1(sobra))), sobra);
    }

    // What a run cut short left beside the target is settled by the next
    // run that sees it, also when that run goes no further because the
    // batch was sent before.
    void aLeftoverBesideASentBatchIsSettled()
    {
        const QString saida = caminho(QStringLiteral("SOBRA.REM"));
        Saida s = zeltaHost({"remessa", "--db", db(), "--lote", lote, "--saida", saida, "--data-envio", "2024-06-03 08:00:00",
                             "--reenviar"});
        QVERIFY2(s.codigo == 0, qPrintable(s.err));
        QFile enviado(saida);
        QVERIFY(enviado.open(QIODevice::ReadOnly));
        const QByteArray remessa = enviado.readAll();
        // Closed so that the same object can open the path again at the end and read whatever file
        // then bears the name.
        enviado.close();

        // A run that dies after its file took the name, before the batch
        // was recorded with its moment.
        const pid_t filho = ::fork();
        QVERIFY(filho >= 0);
        // The child stands in for a run that dies. Both objects are allocated and never deleted,
        // so their destructors can't tidy up, and _exit skips the exit handlers and static
        // destructors inherited from the parent, which still needs its folder and installation.
        if (filho == 0) {
            // The pending record comes before the new file, so the marker is already there when
            // the file takes the name. Its moment, 4 June at 09:00, differs from the 3 June stored
            // in the batch, which is how the next run can tell that this sending was never
            // recorded.
            new zelta::fin::RemessaPendente(saida, lote.toLongLong(), QDateTime(QDate(2024, 6, 4), QTime(9, 0)),
                                            [](qint64, const QDateTime&) { return false; }, [](const QString&) {});
            auto* novo = new zelta::fin::ArquivoNovo(saida);
            novo->gravar("meio arquivo", 12);
            novo->concluir();
            ::_exit(0);
        }
        int estado = 0;
        // Waiting makes sure the leftovers are complete before they are checked, and the exit
        // status shows that the child got through all its steps.
        QCOMPARE(::waitpid(filho, &estado, 0), filho);
        QVERIFY(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
        QVERIFY(QFileInfo::exists(caminho(QStringLiteral(".SOBRA.REM.pendente"))));
        QVERIFY(QFileInfo::exists(caminho(QStringLiteral(".SOBRA.REM.anterior"))));

        // Without --reenviar the batch is refused as already sent, with status 1. The settling
        // must therefore come before that refusal, and both messages are expected from this one
        // run.
        s = zeltaHost({"remessa", "--db", db(), "--lote", lote, "--saida", saida});
        QCOMPARE(s.codigo, 1);
        QVERIFY2(s.err.contains(QStringLiteral("(remessa do lote %1 com envio em 04/06/2024 09:00:00) foi interrompida antes de "
                                               "registrar o lote como enviado: o arquivo anterior foi restaurado.")
                                    .arg(lote)),
                 qPrintable(s.err));
        QVERIFY2(s.err.contains(QStringLiteral("Lote já enviado em ")), qPrintable(s.err));
        QCOMPARE(situacaoDoLote(), QStringLiteral("E 2024-06-03 08:00:00"));
        QVERIFY(enviado.open(QIODevice::ReadOnly));
        // The file must be byte for byte the one sent on 3 June, with nothing of the child's 12
        // bytes left.
        QCOMPARE(enviado.readAll(), remessa);
        for (const char* sobra : {".SOBRA.REM.pendente", ".SOBRA.REM.anterior", ".SOBRA.REM.gravando"})
            QVERIFY2(!QFileInfo::exists(caminho(QString::fromLatin1(sobra))), sobra);
    }
};

// The class with Q_OBJECT is defined in this .cpp and not in a header, so its generated moc code
// has to be included here, after the class.
QTEST_MAIN(TestCustodiaCli)
#include "test_custodia_cli.moc"
