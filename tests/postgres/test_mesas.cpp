// Several desks on one installation at once, each a process of its own with
// its own connection: keys drawn from sequences are never shared, and the
// same return file imported from two desks is stored once. Also the clear
// errors of a connection that cannot be made or a role that cannot be enabled.
#include "TestInstallation.h"

#include "custody/U_RetornoCustodiaChequeBradesco.h"
#include "data/U_Datamodule_Library.h"
#include "data/U_ZELTA.h"
#include "library/Library.h"
#include "platform/Errors.h"
#include "platform/dataset/Dataset.h"
#include "platform/dataset/LockWait.h"
#include "platform/ui/Dialogs.h"
#include "server/DatabaseUsers.h"
#include "server/Installation.h"
#include "server/Passwords.h"
#include "server/PostgresInstallation.h"
#include "writeoff/U_Tipo_Baixa_Registro.h"
#include "zelta/host_screens.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QProcess>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>
#include <cstdio>
#include <iostream>

using namespace zelta;
using namespace zelta::fin;

namespace {

// ------------------------------------------------------------------ one desk
// A desk is this program started with "--mesa": it connects to the
// installation as the host does, binds the library and works through it.

void say(const QString& line)
{
    std::fprintf(stdout, "%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

QSqlDatabase connectDesk(const QString& location)
{
    const server::InstallationSettings s = server::readSettings(location);
    QSqlDatabase db = server::openInstallation(s);
    server::enableApplicationRole(db, s.rolePassword);
    libraryStartup();
    dbSync(&db);
    return db;
}

// New write-off types through the record's own rules, each saved in its own
// transaction as the detail screen saves it; prints each code.
void deskNewTypes(const QString& location, int count)
{
    QSqlDatabase db = connectDesk(location);
    UpdateSql upd;
    preencheUpd_Tipo_Baixa(upd);
    auto q = newQuery(sqlListaTipoBaixa());
    q->setCachedUpdates(true);
    q->setUpdateObject(&upd);
    q->afterInsert = tipoBaixaAfterInsert;
    q->beforePost = tipoBaixaBeforePost;
    q->open();
    Database& database = *DataModule_Library->Database1;
    for (int i = 0; i < count; ++i) {
        database.startTransaction();
        try {
            q->append();
            q->fieldByName(QStringLiteral("DESCRICAO")).setAsString(QStringLiteral("MESA %1").arg(i));
            q->fieldByName(QStringLiteral("TIPO")).setAsString(QStringLiteral("F"));
            q->fieldByName(QStringLiteral("PAGAR")).setAsInteger(0);
            q->fieldByName(QStringLiteral("RECEBER")).setAsInteger(0);
            q->post();
            q->applyUpdates();
            database.commit();
        } catch (...) {
            database.rollback();
            throw;
        }
        q->commitUpdates();
        say(QStringLiteral("CODIGO %1").arg(q->fieldByName(QStringLiteral("CODIGO_TIPO_BAIXA")).asInteger()));
    }
}

// The host's return screen, as far as the import reads it.
class ReturnScreen : public host::RetornoCustodiaScreen {
public:
    ReturnScreen(qint64 retorno)
    {
        header_ = newQuery({QStringLiteral("SELECT r.ID_CUSTODIA_CHEQUE_RETORNO, r.SEQUENCIAL_CONTA_CORRENTE, r.NOME_ARQUIVO, r.HASH_ARQUIVO,"),
                            QStringLiteral("       a.CODIGO_AGENCIA, c.NUMERO_CONTA"),
                            QStringLiteral("  FROM zelta_fin.CUSTODIA_CHEQUE_RETORNO r"),
                            QStringLiteral("  JOIN zelta_fin.CONTA_CORRENTE c ON c.SEQUENCIAL_CONTA_CORRENTE = r.SEQUENCIAL_CONTA_CORRENTE"),
                            QStringLiteral("  JOIN zelta_fin.AGENCIA a ON a.SEQUENCIAL_AGENCIA = c.SEQUENCIAL_AGENCIA"),
                            QStringLiteral(" WHERE r.ID_CUSTODIA_CHEQUE_RETORNO = :ID")});
        header_->paramByName(QStringLiteral("ID")).setAsInteger(retorno);
        header_->setCachedUpdates(true);
        header_->open();
        header_->edit();
        upd_.insertSql = {QStringLiteral("INSERT INTO zelta_fin.CUSTODIA_CHEQUE_RETORNO_ITEM (ID_CUSTODIA_RETORNO_ITEM, "
                                         "ID_CUSTODIA_CHEQUE_RETORNO, ID_CUSTODIA_CHEQUE_ITEM) VALUES "
                                         "(:ID_CUSTODIA_RETORNO_ITEM, :ID_CUSTODIA_CHEQUE_RETORNO, :ID_CUSTODIA_CHEQUE_ITEM)")};
        items_ = newQuery({QStringLiteral("SELECT * FROM zelta_fin.CUSTODIA_CHEQUE_RETORNO_ITEM WHERE ID_CUSTODIA_CHEQUE_RETORNO = :ID")});
        items_->paramByName(QStringLiteral("ID")).setAsInteger(retorno);
        items_->setCachedUpdates(true);
        items_->setUpdateObject(&upd_);
        items_->open();
    }
    Dataset& MainTable() override { return *header_; }
    Dataset& Q_RetornoCustodia() override { return *items_; }

private:
    std::unique_ptr<Dataset> header_;
    UpdateSql upd_;
    std::unique_ptr<Dataset> items_;
};

// Imports a return file of the Bradesco account in one transaction: the
// return row, then its items. Says "APLICADO" before committing and waits for
// a line on its input, so that a second desk can run into the open import.
void deskImportReturn(const QString& location, const QString& file)
{
    QSqlDatabase db = connectDesk(location);
    Database& database = *DataModule_Library->Database1;
    database.startTransaction();
    try {
        const qint64 retorno = qint64(ProximoSequencial(QStringLiteral("zelta_fin.sq_custodia_cheque_retorno")));
        auto insert = newQuery({QStringLiteral("INSERT INTO zelta_fin.CUSTODIA_CHEQUE_RETORNO (ID_CUSTODIA_CHEQUE_RETORNO, "
                                               "SEQUENCIAL_CONTA_CORRENTE, NOME_ARQUIVO, USUARIO) "
                                               "SELECT :ID, MIN(SEQUENCIAL_CONTA_CORRENTE), :ARQUIVO, 'MESA' "
                                               "FROM zelta_fin.CONTA_CORRENTE WHERE NUMERO_CONTA = '0012345'")});
        insert->paramByName(QStringLiteral("ID")).setAsInteger(retorno);
        insert->paramByName(QStringLiteral("ARQUIVO")).setAsString(file);
        insert->execSql();
        ReturnScreen screen(retorno);
        RetornoCustodiaChequeBradesco(screen);
        say(QStringLiteral("APLICADO"));
        std::string line;
        std::getline(std::cin, line);
        database.commit();
        say(QStringLiteral("GRAVADO %1").arg(retorno));
    } catch (...) {
        database.rollback();
        throw;
    }
}

int runDesk(const QStringList& args)
{
    setDialogs(std::make_unique<ConsoleDialogs>());
    try {
        if (args.value(0) == QLatin1String("tipos"))
            deskNewTypes(args.value(1), args.value(2).toInt());
        else if (args.value(0) == QLatin1String("retorno"))
            deskImportReturn(args.value(1), args.value(2));
        else
            throw Error(QStringLiteral("mesa desconhecida: ") + args.value(0));
    } catch (const SilentAbort&) {
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", errorText(e).toUtf8().constData());
        return 2;
    }
    libraryUnload();
    return 0;
}

// A return file of the demonstration's Bradesco account answering the given
// custody items.
QByteArray returnFile(const QList<int>& items)
{
    auto line = [](int length) { return QByteArray(length, ' '); };
    QByteArray header = line(250);
    header.replace(47, 4, "1234");
    header.replace(55, 10, "0000012345");
    header.replace(77, 5, "COMPE");
    QByteArray file = header + "\r\n";
    for (int item : items) {
        QByteArray detail = line(250);
        detail.replace(0, 10, "0000000001");
        detail.replace(131, 13, QByteArray::number(item).rightJustified(13, '0'));
        file += detail + "\r\n";
    }
    return file + QByteArray(250, '9') + "\r\n";
}

} // namespace

class TestMesas : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestInstallation> inst;
    QTemporaryDir files;

    QProcess* startDesk(const QStringList& args)
    {
        auto* p = new QProcess(this);
        p->setProgram(QCoreApplication::applicationFilePath());
        p->setArguments(QStringList{QStringLiteral("--mesa")} + args);
        p->start();
        if (!p->waitForStarted())
            qFatal("desk did not start");
        return p;
    }
    static QString output(QProcess* p) { return QString::fromUtf8(p->readAllStandardOutput()); }

    // The real host program as a desk runs it, with extra environment.
    QProcess* startHost(const QStringList& args, const QStringList& environment = {})
    {
        auto* p = new QProcess(this);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString& pair : environment)
            env.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
        p->setProcessEnvironment(env);
        p->start(qEnvironmentVariable("ZELTA_BUILD_DIR") + QStringLiteral("/bin/zelta-host"), args);
        if (!p->waitForStarted())
            qFatal("zelta-host did not start");
        return p;
    }
    QProcess* startRemessa(const QString& lote, const QString& saida, const QStringList& environment = {})
    {
        return startHost({QStringLiteral("remessa"), QStringLiteral("--db"), inst->location(), QStringLiteral("--lote"), lote,
                          QStringLiteral("--saida"), saida},
                         environment);
    }
    QString firstBatch() { return inst->scalar(QStringLiteral("SELECT MIN(ID_CUSTODIA_CHEQUE) FROM zelta_fin.CUSTODIA_CHEQUE")).toString(); }
    void markUnsent(const QString& lote)
    {
        inst->exec(QStringLiteral("UPDATE zelta_fin.CUSTODIA_CHEQUE SET DATA_ENVIO = NULL, USUARIO_ENVIO = NULL, "
                                  "SITUACAO = 'A' WHERE ID_CUSTODIA_CHEQUE = ?"),
                   {lote});
    }
    // Another desk's claim on a batch, as a desk leaves it while it sends.
    void claimAsAnotherDesk(const QString& lote, const QDateTime& since)
    {
        inst->exec(QStringLiteral("INSERT INTO zelta_fin.CUSTODIA_CHEQUE_ENVIO (ID_CUSTODIA_CHEQUE, USUARIO, ESTACAO, "
                                  "PROCESSO, INICIO) VALUES (?, 'FINANCEIRO2', 'estacao-9', 4242, ?)"),
                   {lote, since});
    }
    static void finish(QProcess* p)
    {
        if (!p->waitForFinished(120000))
            p->kill();
    }

private Q_SLOTS:
    void init() { inst = std::make_unique<test::TestInstallation>(true); }
    void cleanup() { inst.reset(); }

    void concurrentNewTypesNeverShareACode()
    {
        const int before = inst->scalar(QStringLiteral("SELECT COUNT(*) FROM zelta_fin.TIPO_BAIXA")).toInt();
        const int each = 20;
        QProcess* a = startDesk({QStringLiteral("tipos"), inst->location(), QString::number(each)});
        QProcess* b = startDesk({QStringLiteral("tipos"), inst->location(), QString::number(each)});
        finish(a);
        finish(b);
        QCOMPARE(a->exitCode(), 0);
        QCOMPARE(b->exitCode(), 0);
        QSet<QString> codes;
        for (QProcess* p : {a, b})
            for (const QString& l : output(p).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                if (l.startsWith(QLatin1String("CODIGO ")))
                    codes.insert(l.mid(7).trimmed());
        QCOMPARE(codes.size(), 2 * each);
        QCOMPARE(inst->scalar(QStringLiteral("SELECT COUNT(*) FROM zelta_fin.TIPO_BAIXA")).toInt(), before + 2 * each);
        QCOMPARE(inst->scalar(QStringLiteral("SELECT COUNT(DISTINCT CODIGO_TIPO_BAIXA) FROM zelta_fin.TIPO_BAIXA")).toInt(),
                 before + 2 * each);
    }

    void theSameReturnFromTwoDesksIsStoredOnce()
    {
        const QString path = files.filePath(QStringLiteral("retorno.txt"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(returnFile({1, 2, 3, 4, 5}));
        f.close();

        // The first desk has imported and not committed yet when the second starts.
        QProcess* first = startDesk({QStringLiteral("retorno"), inst->location(), path});
        QString said;
        while (!said.contains(QLatin1String("APLICADO")) && first->state() == QProcess::Running)
            if (first->waitForReadyRead(60000))
                said += output(first);
        QVERIFY2(said.contains(QLatin1String("APLICADO")), qPrintable(said + first->readAllStandardError()));
        QProcess* second = startDesk({QStringLiteral("retorno"), inst->location(), path});
        // Give the second desk the time to reach the items the first holds.
        second->waitForFinished(2000);
        first->write("\n");
        first->closeWriteChannel();
        finish(first);
        second->closeWriteChannel();
        finish(second);

        QCOMPARE(first->exitCode(), 0);
        QVERIFY(output(first).contains(QLatin1String("GRAVADO")));
        QVERIFY(second->exitCode() != 0);
        const QString refusal = QString::fromUtf8(second->readAllStandardError());
        QVERIFY2(refusal.contains(QLatin1String("importados anteriormente")) || refusal.contains(QLatin1String("duplicate key"))
                     || refusal.contains(QLatin1String("UNIQUE constraint")) || refusal.contains(QLatin1String("locked")),
                 qPrintable(refusal));
        // One import stored; nothing of the other, not even its return row.
        QCOMPARE(inst->scalar(QStringLiteral("SELECT COUNT(*) FROM zelta_fin.CUSTODIA_CHEQUE_RETORNO_ITEM")).toInt(), 5);
        QCOMPARE(inst->scalar(QStringLiteral("SELECT COUNT(*) FROM zelta_fin.CUSTODIA_CHEQUE_RETORNO")).toInt(), 1);
    }

    // Two host programs import the same return at the same moment: one
    // stores it, the other ends with an error, nothing of it stored.
    void twoHostsImportTheSameReturnAtOnce()
    {
        const QString path = files.filePath(QStringLiteral("retorno-hosts.txt"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(returnFile({1, 2, 3, 4, 5}));
        f.close();
        QList<QProcess*> hosts;
        for (int i = 0; i < 2; ++i) {
            auto* p = new QProcess(this);
            p->start(qEnvironmentVariable("ZELTA_BUILD_DIR") + QStringLiteral("/bin/zelta-host"),
                     {QStringLiteral("retorno"), QStringLiteral("--db"), inst->location(), QStringLiteral("--conta"),
                      QStringLiteral("1"), QStringLiteral("--arquivo"), path});
            hosts << p;
        }
        for (QProcess* p : hosts)
            finish(p);
        const int stored = int(std::count_if(hosts.begin(), hosts.end(), [](QProcess* p) { return p->exitCode() == 0; }));
        QCOMPARE(stored, 1);
        // The other is told as for a file imported before, never in the
        // database's words: by the file's fingerprint, or by its items when
        // it read them after the first desk stored them.
        for (QProcess* p : hosts)
            if (p->exitCode() != 0) {
                const QString err = QString::fromUtf8(p->readAllStandardError());
                QCOMPARE(p->exitCode(), 1);
                QVERIFY2(err.startsWith(QStringLiteral("Não foi possível importar os dados do arquivo selecionado!")), qPrintable(err));
                QVERIFY2(err.contains(QStringLiteral("Este arquivo de retorno já foi importado: retorno "))
                             || err.contains(QStringLiteral("Existem registros que já foram importados anteriormente. Linha: ")),
                         qPrintable(err));
            }
        QCOMPARE(inst->scalar(QStringLiteral("SELECT COUNT(*) FROM zelta_fin.CUSTODIA_CHEQUE_RETORNO_ITEM")).toInt(), 5);
        QCOMPARE(inst->scalar(QStringLiteral("SELECT COUNT(*) FROM zelta_fin.CUSTODIA_CHEQUE_RETORNO")).toInt(), 1);
    }

    // Two desks send the same batch at the same moment, again and again:
    // each time one file is written and the batch recorded once; the other
    // desk is refused with a message and writes nothing.
    void twoDesksSendTheSameBatchOnce()
    {
        const QString lote = firstBatch();
        for (int round = 0; round < 6; ++round) {
            markUnsent(lote);
            const QStringList saidas{files.filePath(QStringLiteral("A%1.REM").arg(round)),
                                     files.filePath(QStringLiteral("B%1.REM").arg(round))};
            QList<QProcess*> desks;
            for (const QString& saida : saidas)
                desks << startRemessa(lote, saida);
            for (QProcess* p : desks)
                finish(p);
            int sent = 0;
            for (int i = 0; i < 2; ++i) {
                const QString err = QString::fromUtf8(desks[i]->readAllStandardError());
                if (desks[i]->exitCode() == 0) {
                    ++sent;
                    QVERIFY(QFile::exists(saidas[i]));
                } else {
                    QVERIFY2(desks[i]->exitCode() == 1, qPrintable(err));
                    QVERIFY2(err.contains(QStringLiteral("Lote %1 está sendo enviado por ").arg(lote))
                                 || err.contains(QStringLiteral("Lote já enviado em ")),
                             qPrintable(err));
                    QVERIFY2(!QFile::exists(saidas[i]), qPrintable(saidas[i]));
                }
            }
            QCOMPARE(sent, 1);
            QCOMPARE(inst->scalar(QStringLiteral("SELECT COUNT(*) FROM zelta_fin.CUSTODIA_CHEQUE_ENVIO")).toInt(), 0);
        }
    }

    // A batch another desk is sending is refused with who, where and since
    // when, before anything is written; a claim left by a desk that stopped
    // long ago is taken over.
    void aBatchBeingSentElsewhereIsRefusedByName()
    {
        const QString lote = firstBatch();
        const QDateTime since = QDateTime::currentDateTime().addSecs(-60);
        claimAsAnotherDesk(lote, QDateTime(since.date(), QTime(since.time().hour(), since.time().minute())));
        const QString saida = files.filePath(QStringLiteral("OCUPADO.REM"));
        QProcess* desk = startRemessa(lote, saida);
        finish(desk);
        const QString err = QString::fromUtf8(desk->readAllStandardError());
        QCOMPARE(desk->exitCode(), 1);
        QVERIFY2(err.contains(QStringLiteral("Lote %1 está sendo enviado por FINANCEIRO2 em estacao-9 desde %2.")
                                  .arg(lote, since.toString(QStringLiteral("HH:mm")))),
                 qPrintable(err));
        QVERIFY(!QFile::exists(saida));
        QVERIFY(!QFileInfo::exists(files.filePath(QStringLiteral(".OCUPADO.REM.pendente"))));
        QVERIFY(inst->scalar(QStringLiteral("SELECT DATA_ENVIO FROM zelta_fin.CUSTODIA_CHEQUE WHERE ID_CUSTODIA_CHEQUE = ?"), {lote})
                    .isNull());

        inst->exec(QStringLiteral("UPDATE zelta_fin.CUSTODIA_CHEQUE_ENVIO SET INICIO = ?"),
                   {QDateTime::currentDateTime().addSecs(-3600)});
        desk = startRemessa(lote, saida);
        finish(desk);
        QVERIFY2(desk->exitCode() == 0, desk->readAllStandardError().constData());
        QVERIFY(QFile::exists(saida));
        QCOMPARE(inst->scalar(QStringLiteral("SELECT COUNT(*) FROM zelta_fin.CUSTODIA_CHEQUE_ENVIO")).toInt(), 0);
    }

    // One writer at a time on a folder installation: a desk that finds
    // another writing waits, says so and for whom, and goes on when it is
    // done; past the wait it gives up naming the holder; a reader never waits.
    void aDeskWaitsForAnotherAndReadersNeverDo()
    {
        if (test::onPostgres())
            QSKIP("the installation's write lock: folder installations only");
        const QString lote = firstBatch();
        lockWaitSettings().desk = QStringLiteral("FINANCEIRO2 em estacao-9");
        QSqlDatabase db = server::openInstallation(server::readSettings(inst->location()));
        Database holder(QStringLiteral("OutraMesa"));
        holder.adopt(db);
        holder.startTransaction();

        // A reader while the other desk writes: at once.
        QProcess* reader = startHost({QStringLiteral("conciliacao"), QStringLiteral("--db"), inst->location()},
                                     {QStringLiteral("ZELTA_ESPERA_SEGUNDOS=60")});
        QVERIFY(reader->waitForFinished(20000));
        QVERIFY2(reader->exitCode() == 0, reader->readAllStandardError().constData());

        // A writer past its wait: refused, naming the holder.
        QProcess* impatient = startRemessa(lote, files.filePath(QStringLiteral("PRESSA.REM")), {QStringLiteral("ZELTA_ESPERA_SEGUNDOS=1")});
        finish(impatient);
        QString err = QString::fromUtf8(impatient->readAllStandardError());
        QCOMPARE(impatient->exitCode(), 2);
        QVERIFY2(err.contains(QStringLiteral("Outra mesa está gravando nesta instalação (FINANCEIRO2 em estacao-9 desde ")),
                 qPrintable(err));
        QVERIFY(!QFile::exists(files.filePath(QStringLiteral("PRESSA.REM"))));

        // A writer within its wait: says it waits, then sends when the other is done.
        QProcess* patient = startRemessa(lote, files.filePath(QStringLiteral("CALMA.REM")), {QStringLiteral("ZELTA_ESPERA_SEGUNDOS=60")});
        patient->setReadChannel(QProcess::StandardError);
        err.clear();
        while (!err.contains(QLatin1String("Aguardando")) && patient->state() == QProcess::Running)
            if (patient->waitForReadyRead(20000))
                err += QString::fromUtf8(patient->readAllStandardError());
        QVERIFY2(err.contains(QLatin1String("Aguardando outra mesa terminar de gravar (FINANCEIRO2 em estacao-9 desde ")),
                 qPrintable(err));
        holder.commit();
        finish(patient);
        QVERIFY2(patient->exitCode() == 0, patient->readAllStandardError().constData());
        QVERIFY(QFile::exists(files.filePath(QStringLiteral("CALMA.REM"))));
        holder.disconnect();
        server::closeConnection(db);
        lockWaitSettings().desk.clear();
    }

    // The server ends a desk's connection in the middle of an import: the
    // clerk reads one message that says what happened and what to do, the
    // driver's complaints go to the log, and nothing of the file is stored.
    void aConnectionLostMidImportSaysSoOnce()
    {
        if (!test::onPostgres())
            QSKIP("a server's connection: server installations only");
        const QString path = files.filePath(QStringLiteral("retorno-caiu.txt"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(returnFile({1, 2, 3}));
        f.close();
        QSqlDatabase db = server::openInstallation(server::readSettings(inst->location()));
        QSqlQuery holder(db);
        QVERIFY(db.transaction());
        QVERIFY2(holder.exec(QStringLiteral("LOCK TABLE zelta_fin.CUSTODIA_CHEQUE_RETORNO IN EXCLUSIVE MODE")),
                 qPrintable(holder.lastError().text()));

        QTemporaryDir state;
        QProcess* host = startHost({QStringLiteral("retorno"), QStringLiteral("--db"), inst->location(), QStringLiteral("--conta"),
                                    QStringLiteral("1"), QStringLiteral("--arquivo"), path},
                                   {QStringLiteral("ZELTA_ESPERA_SEGUNDOS=60"), QStringLiteral("XDG_STATE_HOME=") + state.path()});
        // Once the import waits for the table, the server ends its connection.
        QSqlQuery admin(db);
        int ended = 0;
        for (int i = 0; i < 200 && ended == 0 && host->state() == QProcess::Running; ++i) {
            // The server's view of the sessions is taken once per transaction.
            QVERIFY(admin.exec(QStringLiteral("SELECT pg_stat_clear_snapshot()")));
            QVERIFY(admin.exec(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                                              "WHERE datname = current_database() AND wait_event_type = 'Lock' "
                                              "AND pid <> pg_backend_pid()")));
            while (admin.next())
                ended += admin.value(0).toBool() ? 1 : 0;
            if (ended == 0)
                QTest::qWait(100);
        }
        QVERIFY2(ended == 1, host->readAllStandardError().constData());
        finish(host);
        QVERIFY(db.commit());
        server::closeConnection(db);

        const QString err = QString::fromUtf8(host->readAllStandardError());
        QCOMPARE(host->exitCode(), 2);
        QVERIFY2(err.startsWith(QStringLiteral("A conexão com o servidor do banco de dados caiu: nada foi gravado.")), qPrintable(err));
        QCOMPARE(err.trimmed().count(QLatin1Char('\n')), 0);
        QFile log(state.filePath(QStringLiteral("zelta/zelta-host.log")));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.readAll().contains("no connection to the server"));
        QCOMPARE(QFileInfo(log).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
        QCOMPARE(inst->scalar(QStringLiteral("SELECT COUNT(*) FROM zelta_fin.CUSTODIA_CHEQUE_RETORNO")).toInt(), 0);
    }

    // A desk in the middle of reading a long list writes after another desk
    // wrote: the list is read to its end first, so the write starts from
    // what the other desk left (on a folder a result being read holds the
    // database as it was, and a write from there would be refused at once).
    void aDeskReadingAListStillWritesAfterAnotherDesk()
    {
        if (test::onPostgres())
            QSKIP("a result being read holds a snapshot: folder installations only");
        QSqlDatabase db = server::openInstallation(server::readSettings(inst->location()));
        {
            Database desk(QStringLiteral("MesaLendo"));
            desk.adopt(db);
            Dataset list;
            list.setDatabaseName(desk.databaseName());
            list.pageSize = 2;
            list.setSql({QStringLiteral("SELECT ID_CUSTODIA_CHEQUE_ITEM FROM zelta_fin.CUSTODIA_CHEQUE_ITEM")});
            list.open();
            QVERIFY(!list.allFetched());
            inst->exec(QStringLiteral("UPDATE zelta_fin.CUSTODIA_CHEQUE SET OBSERVACAO = 'outra mesa'"));
            desk.startTransaction();
            Dataset write;
            write.setDatabaseName(desk.databaseName());
            write.setSql({QStringLiteral("UPDATE zelta_fin.CUSTODIA_CHEQUE SET OBSERVACAO = 'esta mesa'")});
            QVERIFY(write.execSql() > 0);
            desk.commit();
            QVERIFY(list.allFetched());
            desk.disconnect();
        }
        server::closeConnection(db);
        QCOMPARE(inst->scalar(QStringLiteral("SELECT MIN(OBSERVACAO) FROM zelta_fin.CUSTODIA_CHEQUE")).toString(),
                 QStringLiteral("esta mesa"));
    }

    void aWrongRolePasswordIsRefusedWithoutShowingIt()
    {
        if (test::onPostgres())
            QSKIP("a role password is kept by folder installations only");
        server::InstallationSettings s = server::readSettings(inst->location());
        QSqlDatabase db = server::openInstallation(s);
        try {
            server::enableApplicationRole(db, QStringLiteral("SENHAERRADA123"));
            QFAIL("the role was enabled");
        } catch (const DatabaseError& e) {
            QVERIFY2(e.text().contains(QStringLiteral("senha inválida para o papel ZELTA_USER")), qPrintable(e.text()));
            QVERIFY(!e.text().contains(QLatin1String("SENHAERRADA123")));
            QVERIFY(!e.sql().contains(QLatin1String("SENHAERRADA123")));
        }
        // The right password still works on the same connection.
        server::enableApplicationRole(db, s.rolePassword);
        server::closeConnection(db);
    }

    // On a server, what a login may do in any client is what the product
    // lets it do: a clerk writes, an auditor only reads, a login without
    // the installation's roles does neither, and no role password exists.
    void theServerGrantsExactlyTheRolesRights()
    {
        if (!test::onPostgres())
            QSKIP("the server's own roles: PostgreSQL only");
        const server::InstallationSettings s = server::readSettings(inst->location());
        QVERIFY(s.rolePassword.isEmpty());
        // Logins belong to the whole server: this program's own.
        const QString stranger = QStringLiteral("estranho_%1").arg(QCoreApplication::applicationPid());
        const QString auditorLogin = QStringLiteral("auditor_%1").arg(QCoreApplication::applicationPid());
        QSqlDatabase owner = server::openInstallation(s);
        for (const QString& login : {stranger, auditorLogin}) {
            server::execSql(owner, QStringLiteral("DROP ROLE IF EXISTS %1").arg(login));
            server::execSql(owner, QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD 'Estranho-2026'").arg(login));
        }
        server::execSql(owner, QStringLiteral("GRANT zelta_auditor TO %1").arg(auditorLogin));
        // An auditor is a user of the installation: its password is set here.
        server::setUserPassword(owner, auditorLogin, QStringLiteral("Auditoria-2026"));
        try {
            server::setUserPassword(owner, stranger, QStringLiteral("Outra-2026"));
            QFAIL("the password of a login outside the installation was set");
        } catch (const Error& e) {
            QVERIFY2(e.text().contains(QStringLiteral("não é usuário desta instalação")), qPrintable(e.text()));
        }

        auto loginAs = [&](const QString& user, const QString& password) {
            server::InstallationSettings as = s;
            as.user = user;
            as.password = password;
            return server::openPostgres(as);
        };
        auto can = [](QSqlDatabase& db, const QString& sql) { return QSqlQuery(db).exec(sql); };
        const QString read = QStringLiteral("SELECT COUNT(*) FROM zelta_fin.TIPO_BAIXA");
        const QString write = QStringLiteral("UPDATE zelta_fin.TIPO_BAIXA SET DESCRICAO = DESCRICAO");

        QSqlDatabase auditor = loginAs(auditorLogin, QStringLiteral("Auditoria-2026"));
        QVERIFY(can(auditor, read));
        QVERIFY(!can(auditor, write));
        QVERIFY(!can(auditor, QStringLiteral("SET ROLE zelta_user")));
        // In the product the auditor signs in and reads, without a role password.
        server::enableApplicationRole(auditor, QString());
        QVERIFY(can(auditor, read));
        QVERIFY(!can(auditor, write));
        server::closeConnection(auditor);

        QSqlDatabase nobody = loginAs(stranger, QStringLiteral("Estranho-2026"));
        QVERIFY(!can(nobody, read));
        QVERIFY(!can(nobody, write));
        QVERIFY(!can(nobody, QStringLiteral("SET ROLE zelta_user")));
        try {
            server::enableApplicationRole(nobody, QString());
            QFAIL("a login without the installation's roles was let in");
        } catch (const Error& e) {
            QVERIFY2(e.text().contains(QStringLiteral("não possui o papel ZELTA_USER nem o papel ZELTA_AUDITOR")), qPrintable(e.text()));
        }
        server::closeConnection(nobody);
        for (const QString& login : {stranger, auditorLogin})
            server::execSql(owner, QStringLiteral("DROP ROLE IF EXISTS %1").arg(login));
        server::closeConnection(owner);
    }

    // An installation of the earlier version (a role password, logins
    // without their role's rights, no batch claims) is refused with what to
    // do, and works after zelta-host atualizar.
    void anEarlierInstallationIsUpgraded()
    {
        if (test::onPostgres()) {
            // As the owner, without a role: how the earlier version left it.
            QSqlDatabase owner = server::openPostgres(server::readSettings(inst->location()));
            server::execAll(owner, {QStringLiteral("DROP TABLE zelta_fin.CUSTODIA_CHEQUE_ENVIO"),
                                    QStringLiteral("CREATE TABLE zelta.DESAFIO_PAPEL (PID INTEGER NOT NULL PRIMARY KEY)"),
                                    QStringLiteral("ALTER ROLE financeiro1 NOINHERIT")});
            server::closeConnection(owner);
            QProcess* before = startHost({QStringLiteral("conciliacao"), QStringLiteral("--db"), inst->location()});
            finish(before);
            QCOMPARE(before->exitCode(), 2);
            QVERIFY2(QString::fromUtf8(before->readAllStandardError()).contains(QLatin1String("zelta-host atualizar")),
                     "no advice to upgrade");
            QProcess* upgrade = startHost({QStringLiteral("atualizar"), QStringLiteral("--db"), inst->location()});
            finish(upgrade);
            QVERIFY2(upgrade->exitCode() == 0, upgrade->readAllStandardError().constData());
            QVERIFY(inst->scalar(QStringLiteral("SELECT rolinherit FROM pg_catalog.pg_roles WHERE rolname = 'financeiro1'")).toBool());
            QVERIFY(inst->scalar(QStringLiteral("SELECT pg_catalog.to_regclass('zelta.desafio_papel') IS NULL")).toBool());
        } else {
            // A folder installation is brought up to date by the first desk that opens it.
            inst->exec(QStringLiteral("DROP TABLE zelta_fin.CUSTODIA_CHEQUE_ENVIO"));
        }
        QProcess* desk = startRemessa(firstBatch(), files.filePath(QStringLiteral("ATUALIZADA.REM")));
        finish(desk);
        QVERIFY2(desk->exitCode() == 0, desk->readAllStandardError().constData());
        QCOMPARE(inst->scalar(QStringLiteral("SELECT COUNT(*) FROM zelta_fin.CUSTODIA_CHEQUE_ENVIO")).toInt(), 0);
    }

    // A server installation made before the index of a batch's cheques by
    // batch and item opens and works as it is; its owner's atualizar adds
    // the index and drops the one it replaces, once.
    void theIndexesOfThisVersionAreAddedByTheOwner()
    {
        if (!test::onPostgres())
            QSKIP("a folder installation needs no upgrade of its indexes");
        const auto indexExists = [this](const char* name) {
            return inst->scalar(QStringLiteral("SELECT pg_catalog.to_regclass('zelta_fin.%1') IS NOT NULL")
                                    .arg(QLatin1String(name)))
                .toBool();
        };
        const char* novo = "ix_custodia_cheque_item_id_custodia_cheque_id_custodia_cheque_it";
        const char* antigo = "ix_custodia_cheque_item_id_custodia_cheque";
        QVERIFY(indexExists(novo));
        QSqlDatabase owner = server::openPostgres(server::readSettings(inst->location()));
        server::execAll(owner, {QStringLiteral("DROP INDEX zelta_fin.%1").arg(QLatin1String(novo)),
                                QStringLiteral("CREATE INDEX %1 ON zelta_fin.CUSTODIA_CHEQUE_ITEM (ID_CUSTODIA_CHEQUE)")
                                    .arg(QLatin1String(antigo))});
        server::closeConnection(owner);

        QProcess* before = startHost({QStringLiteral("conciliacao"), QStringLiteral("--db"), inst->location()});
        finish(before);
        QVERIFY2(before->exitCode() == 0, before->readAllStandardError().constData());
        for (const char* expected : {"índices desta versão criados", "já está atualizada"}) {
            QProcess* upgrade = startHost({QStringLiteral("atualizar"), QStringLiteral("--db"), inst->location()});
            finish(upgrade);
            QVERIFY2(upgrade->exitCode() == 0, upgrade->readAllStandardError().constData());
            const QString out = QString::fromUtf8(upgrade->readAllStandardOutput());
            QVERIFY2(out.contains(QString::fromUtf8(expected)), qPrintable(out));
            QVERIFY(indexExists(novo));
            QVERIFY(!indexExists(antigo));
        }
    }

    void usersHoldingTheRoleAreTheSameOnEveryBackend()
    {
        QSqlDatabase db = inst->connect();
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("SELECT NAME FROM ") + SqlDialect::forConnection(db).roleUsers(QStringLiteral("ZELTA_USER"))
                       + QStringLiteral(" u WHERE NAME IN ('FINANCEIRO1', 'FINANCEIRO2', 'TESOURARIA', 'AUDITOR', 'ZELTA') ORDER BY NAME")));
        QStringList names;
        while (q.next())
            names << q.value(0).toString();
        QCOMPARE(names, (QStringList{"FINANCEIRO1", "FINANCEIRO2", "TESOURARIA", "ZELTA"}));
        QVERIFY(q.exec(QStringLiteral("UPDATE DUAL SET DUMMY = DUMMY")));
        QCOMPARE(q.numRowsAffected(), 1);
        q = QSqlQuery();
        server::closeConnection(db);
    }

    // The server's message routine gives the user the same text for the same
    // fault on every backend.
    void serverMessagesAreTheSameOnEveryBackend_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("message");
        QTest::newRow("item imported twice")
            << "INSERT INTO zelta_fin.CUSTODIA_CHEQUE_RETORNO (ID_CUSTODIA_CHEQUE_RETORNO, SEQUENCIAL_CONTA_CORRENTE) "
               "VALUES (90, 1);\nINSERT INTO zelta_fin.CUSTODIA_CHEQUE_RETORNO_ITEM VALUES (90, 90, 1);\n"
               "INSERT INTO zelta_fin.CUSTODIA_CHEQUE_RETORNO_ITEM VALUES (91, 90, 1)"
            << QStringLiteral("Já existe um registro com este valor (CUSTODIA_CHEQUE_RETORNO_ITEM.ID_CUSTODIA_CHEQUE_ITEM). "
                              "O registro não pode ser gravado em duplicidade.");
        QTest::newRow("required column") << "INSERT INTO zelta_fin.BANCO (CODIGO_BANCO) VALUES (999)"
                                         << QStringLiteral("O campo NOME é de preenchimento obrigatório.");
        QTest::newRow("reference") << "DELETE FROM zelta_fin.TIPO_BAIXA"
                                   << QStringLiteral("O registro está relacionado a outros registros: não pode ser excluído, "
                                                     "ou faz referência a um registro que não existe.");
    }
    void serverMessagesAreTheSameOnEveryBackend()
    {
        QFETCH(QString, sql);
        QFETCH(QString, message);
        QString error;
        try {
            for (const QString& statement : sql.split(QLatin1Char('\n')))
                inst->exec(statement);
            QFAIL("no error");
        } catch (const DatabaseError& e) {
            error = e.text();
        }
        QSqlDatabase db = inst->connect();
        QSqlQuery q(db);
        QVERIFY(q.prepare(QStringLiteral("SELECT ")
                          + SqlDialect::forConnection(db).routine(QStringLiteral("zelta.pkg_erro.mensagem_erro"), QStringLiteral("?"))
                          + QStringLiteral(" FROM dual")));
        q.addBindValue(error);
        QVERIFY2(q.exec() && q.next(), qPrintable(q.lastError().text()));
        QCOMPARE(q.value(0).toString(), message);
        q = QSqlQuery();
        server::closeConnection(db);
    }

    void connectionsThatCannotBeMadeSaySo_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("message");
        const int closed = 1; // a privileged port no server of a test machine listens on
        QTest::newRow("unreachable server")
            << QStringLiteral("postgresql://zelta@127.0.0.1:%1/zelta").arg(closed)
            << QStringLiteral("Não foi possível conectar ao servidor PostgreSQL postgresql://zelta@127.0.0.1:%1/zelta").arg(closed);
        QTest::newRow("password in the address")
            << QStringLiteral("postgresql://zelta:segredo@127.0.0.1:%1/zelta").arg(closed)
            << QStringLiteral("não pode conter a senha (postgresql://***@127.0.0.1:%1/zelta)").arg(closed);
        QTest::newRow("no database") << QStringLiteral("postgresql://zelta@127.0.0.1:%1").arg(closed)
                                     << QStringLiteral("não indica o banco de dados");
    }
    void connectionsThatCannotBeMadeSaySo()
    {
        QFETCH(QString, location);
        QFETCH(QString, message);
        try {
            QSqlDatabase db = server::openInstallation(server::readSettings(location));
            server::closeConnection(db);
            QFAIL("connected");
        } catch (const Error& e) {
            QVERIFY2(e.text().contains(message), qPrintable(e.text()));
            QVERIFY(!e.text().contains(QLatin1String("segredo")));
        }
    }

    void aWrongLoginPasswordOrAMissingDatabaseSaySo()
    {
        if (!test::onPostgres())
            QSKIP("server logins: PostgreSQL only");
        server::InstallationSettings s = server::readSettings(inst->location());
        s.password = QStringLiteral("NAOESTAEASENHA");
        try {
            QSqlDatabase db = server::openInstallation(s);
            server::closeConnection(db);
            QSKIP("the test server does not ask for passwords");
        } catch (const Error& e) {
            QVERIFY2(e.text().contains(QLatin1String("password authentication failed")), qPrintable(e.text()));
            QVERIFY(!e.text().contains(QLatin1String("NAOESTAEASENHA")));
        }
        s = server::readSettings(inst->location());
        s.location = QUrl(s.location).resolved(QUrl(QStringLiteral("/zelta_inexistente"))).toString();
        QVERIFY_THROWS_EXCEPTION(Error, server::openInstallation(s));
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--mesa") == 0)
        return runDesk(app.arguments().mid(2));
    TestMesas test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_mesas.moc"
