// The reconciliation of the custody on a company's batches: an open batch, a
// batch fully confirmed, one partly confirmed across two returns and one
// sent long ago with nothing returned; the counts, values and attention
// marks of the summary, of each batch and of each cheque; when a batch calls
// for attention (the days setting, calendar days, a sending without a date);
// and the screen of a batch's cheques with its printed listing.
#include "ConciliacaoFixture.h"

#include "PdfText.h"
#include "zelta-host/reconciliation/ChequesLoteCustodia.h"
#include "zelta-host/reconciliation/Conciliacao.h"
#include "zelta-host/reconciliation/GradeConciliacao.h"

#include "framework/listing/U_Listagem.h"
#include "platform/Errors.h"
#include "platform/dataset/Database.h"
#include "platform/dataset/Dataset.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Format.h"
#include "platform/ui/Form.h"
#include "platform/widgets/SpeedButton.h"
#include "server/Installation.h"

#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

using namespace zelta;
using namespace zelta::host;
using namespace zelta::test;

namespace {

// The name that init gives the Database and that lerReferencia, prepararLotes, lerResumo and the
// screens are given in place of a connection. The two sides must agree on it.
const QString BASE = QStringLiteral("Host_Base");

// One batch as the reconciliation reads it.
struct LinhaDoLote {
    // The situation as the query words it, "Aberto" or "Enviado", not the letter kept in the
    // table.
    QString situacao;
    // Amounts are whole centavos, so that they compare exactly: 2.025,35 is 202535.
    qint64 cheques = 0, centavos = 0, confirmados = 0, pendentes = 0, centavosPendentes = 0;
    bool atencao = false;
    // Calendar days since the sending; -1 when DATA_ENVIO is null, because 0 already means a batch
    // sent today.
    int dias = -1;
};

// Runs the batch query for a company and returns its rows by batch key. The map sorts by key and
// so loses the order of the query; a caller that checks the order passes ordem, which takes the
// keys as they are read. For company 1 ordem starts with 9103, while the map would start with the
// lowest key.
QMap<qint64, LinhaDoLote> lotesDaEmpresa(int empresa, QList<qint64>* ordem = nullptr)
{
    // Read once, so that the query's attention mark and the day count below start from the same
    // server time.
    const ReferenciaConciliacao ref = lerReferencia(BASE);
    Dataset q;
    // The dataset gets its query here and runs it at open, so this must come first.
    prepararLotes(q, BASE, empresa, ref);
    q.open();
    QMap<qint64, LinhaDoLote> lotes;
    for (q.first(); !q.eof(); q.next()) {
        const qint64 id = q.fieldByName(QStringLiteral("ID_CUSTODIA_CHEQUE")).asInteger();
        if (ordem)
            ordem->append(id);
        // Kept apart because a null date has to be told from a real one before the days are
        // counted.
        const Field& envio = q.fieldByName(QStringLiteral("DATA_ENVIO"));
        // The values fill LinhaDoLote by position. Five neighbouring fields share the type qint64,
        // so a changed order in the struct would still compile and put counts in the place of
        // amounts.
        lotes.insert(id, LinhaDoLote{q.fieldByName(QStringLiteral("SITUACAO")).asString(),
                                     q.fieldByName(QStringLiteral("CHEQUES")).asInteger(),
                                     q.fieldByName(QStringLiteral("VALOR_CENTAVOS")).asInteger(),
                                     q.fieldByName(QStringLiteral("CONFIRMADOS")).asInteger(),
                                     q.fieldByName(QStringLiteral("PENDENTES")).asInteger(),
                                     q.fieldByName(QStringLiteral("PENDENTE_CENTAVOS")).asInteger(),
                                     q.fieldByName(QStringLiteral("ATENCAO")).asInteger() == 1,
                                     envio.isNull() ? -1 : ref.diasDesde(envio.asDateTime())});
    }
    return lotes;
}

// Reads a fixed ISO-like text such as 2024-06-19 11:00:00. A text in another form gives an invalid
// QDateTime, not an error.
QDateTime momento(const QString& texto) { return QDateTime::fromString(texto, QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

} // namespace

// Checks the reconciliation from inside the process: the summary, the batch and cheque queries,
// and the screen built on them. init gives every test, and every data row of a test, a new
// installation filled by the fixture, so a test may change settings and add batches without
// undoing them. The tests then call the reconciliation with the name BASE, which reaches the
// database that init set up. The expected day counts rest on the fixture's clock, 20/06/2024
// 09:00:00, and not on the machine's.
class TestConciliacao : public QObject {
    Q_OBJECT

    std::unique_ptr<TestInstallation> inst;
    // Built on *inst, so it is made after the installation and released before it.
    std::unique_ptr<ConciliacaoFixture> fx;
    // Opened through the installation and lent to base; cleanup closes it by itself after base has
    // let it go.
    QSqlDatabase conexao;
    std::unique_ptr<Database> base;

private Q_SLOTS:
    // Qt Test calls this before each data row too, not just once per test function. That is why
    // whenABatchCallsForAttention can insert the same key 9150 in every row.
    void init()
    {
        inst = std::make_unique<TestInstallation>(true);
        fx = std::make_unique<ConciliacaoFixture>(*inst);
        conexao = inst->connect(1);
        base = std::make_unique<Database>(BASE);
        // The Database works on the connection opened above instead of opening one of its own, so
        // conexao must be connected by now.
        base->adopt(conexao);
    }

    // Runs after a failed test as well. It undoes init from the top down: datasets, Database,
    // connection, fixture, installation.
    void cleanup()
    {
        // Datasets hold queries on the connection, so they are closed before it is taken from
        // under them.
        base->closeDatasets();
        base->disconnect();
        base.reset();
        // Comes after base.reset(), so that no Database still refers to the connection being
        // closed.
        server::closeConnection(conexao);
        fx.reset();
        inst.reset();
    }

    // Compares the totals of the whole company with the fixture's four batches, then reads a
    // company that has sent nothing, where the sums must come out as zeros.
    void theSummaryOfTheCompany()
    {
        const ResumoConciliacao r = lerResumo(BASE, 1);
        // The reference time is the fixture's, which is what keeps the day counts below constant.
        QCOMPARE(r.referencia.agora, momento(ConciliacaoFixture::AGORA));
        QCOMPARE(r.referencia.diasAlerta, 5);
        // The open batch is counted here and not among those waiting.
        QCOMPARE(r.lotesAbertos, 1);
        QCOMPARE(r.lotesAguardando, 2); // the partly confirmed one and the old one
        // Of the two waiting, the partly confirmed one was sent 3 days ago, within the 5 allowed;
        // the old one, at 49 days, is past them.
        QCOMPARE(r.lotesAtencao, 1);
        // Two cheques of the partly confirmed batch and three of the old one. The five of the open
        // batch are not pending, since they were not sent.
        QCOMPARE(r.chequesPendentes, 5);
        // 1.200,00 + 75,10 from the partly confirmed batch and 12.100,00 from the old one,
        // 13.375,10 together.
        QCOMPARE(r.centavosPendentes, 127510 + 1210000);
        QCOMPARE(r.ultimoRetorno.id, ConciliacaoFixture::RETORNO_2);
        QCOMPARE(r.ultimoRetorno.importadoEm, momento(QStringLiteral("2024-06-19 11:00:00")));
        // Counts the cheques of this return alone: the batch has two confirmed, but the other came
        // with return 9201.
        QCOMPARE(r.ultimoRetorno.cheques, 1);
        QCOMPARE(r.ultimoRetorno.conta, QStringLiteral("Bradesco Movimento"));
        QCOMPARE(textoUltimoRetorno(r.ultimoRetorno),
                 QStringLiteral("Retorno 9202 importado em 19/06/2024 11:00:00 (CONF2.RET, 1 cheque)"));

        // The other company: its open batch, nothing sent, no return.
        const ResumoConciliacao outra = lerResumo(BASE, 2);
        QCOMPARE(outra.lotesAbertos, 1);
        QCOMPARE(outra.lotesAguardando, 0);
        QCOMPARE(outra.chequesPendentes, 0);
        QCOMPARE(outra.centavosPendentes, 0);
        // An id of 0 marks that the company has no return; textoUltimoRetorno then gives a
        // sentence of its own instead of a date and a file name.
        QCOMPARE(outra.ultimoRetorno.id, 0);
        QCOMPARE(textoUltimoRetorno(outra.ultimoRetorno), QStringLiteral("Nenhum retorno importado."));
    }

    // One row per batch of the fixture. Qt Test runs this function before init, when fx does not
    // exist yet, so the rows can use the fixture's constants but not the key it looks up.
    void eachBatch_data()
    {
        QTest::addColumn<qint64>("lote");
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<qint64>("cheques");
        QTest::addColumn<qint64>("centavos");
        QTest::addColumn<qint64>("confirmados");
        QTest::addColumn<qint64>("pendentes");
        QTest::addColumn<qint64>("centavosPendentes");
        QTest::addColumn<bool>("atencao");
        QTest::addColumn<int>("dias");
        // The open batch: its key is the demonstration's (0 here, looked up).
        QTest::newRow("open") << qint64(0) << "Aberto" << qint64(5) << qint64(2446535) << qint64(0) << qint64(0)
                              << qint64(0) << false << -1;
        // Sent 10 days ago, past the limit of 5, and still without the attention mark, because no
        // cheque is pending.
        QTest::newRow("fully confirmed") << ConciliacaoFixture::LOTE_CONFIRMADO << "Enviado" << qint64(2)
                                         << qint64(125050) << qint64(2) << qint64(0) << qint64(0) << false << 10;
        // The four cheques make 2.025,35; the confirmed 300,00 and 450,25 leave 1.275,10 pending.
        QTest::newRow("partly confirmed across two returns")
            << ConciliacaoFixture::LOTE_PARCIAL << "Enviado" << qint64(4) << qint64(202535) << qint64(2) << qint64(2)
            << qint64(127510) << false << 3;
        // From 02/05 to 20/06 there are 29 days left in May and 20 in June, hence 49.
        QTest::newRow("sent long ago, nothing returned")
            << ConciliacaoFixture::LOTE_ANTIGO << "Enviado" << qint64(3) << qint64(1210000) << qint64(0) << qint64(3)
            << qint64(1210000) << true << 49;
    }
    void eachBatch()
    {
        QFETCH(qint64, lote);
        QFETCH(QString, situacao);
        QFETCH(qint64, cheques);
        QFETCH(qint64, centavos);
        QFETCH(qint64, confirmados);
        QFETCH(qint64, pendentes);
        QFETCH(qint64, centavosPendentes);
        QFETCH(bool, atencao);
        QFETCH(int, dias);
        // By now init has run, so the 0 of the "open" row can be replaced by the real key.
        if (lote == 0)
            lote = fx->loteAberto;
        const QMap<qint64, LinhaDoLote> lotes = lotesDaEmpresa(1);
        // Checked first because value() on a missing key gives a default row, and the failure
        // would then look like wrong counts.
        QVERIFY(lotes.contains(lote));
        const LinhaDoLote l = lotes.value(lote);
        QCOMPARE(l.situacao, situacao);
        QCOMPARE(l.cheques, cheques);
        QCOMPARE(l.centavos, centavos);
        QCOMPARE(l.confirmados, confirmados);
        QCOMPARE(l.pendentes, pendentes);
        QCOMPARE(l.centavosPendentes, centavosPendentes);
        QCOMPARE(l.atencao, atencao);
        QCOMPARE(l.dias, dias);

        // The batch alone gives the same row.
        Dataset um;
        // The last argument narrows the query to one batch, the form of the call used when a
        // single batch is wanted.
        prepararLotes(um, BASE, 1, lerReferencia(BASE), lote);
        um.open();
        QCOMPARE(um.recordCount(), 1);
        QCOMPARE(um.fieldByName(QStringLiteral("PENDENTE_CENTAVOS")).asInteger(), centavosPendentes);
    }

    // The company's batches only, the newest first.
    void theCompanysBatchesNewestFirst()
    {
        QList<qint64> ordem;
        lotesDaEmpresa(1, &ordem);
        // The three sent batches have rising keys, 9101 to 9103, and come back in falling order,
        // with the open one last.
        QCOMPARE(ordem, (QList<qint64>{ConciliacaoFixture::LOTE_ANTIGO, ConciliacaoFixture::LOTE_PARCIAL,
                                       ConciliacaoFixture::LOTE_CONFIRMADO, fx->loteAberto}));
        ordem.clear();
        lotesDaEmpresa(2, &ordem);
        QCOMPARE(ordem.size(), 1);
        // Guards the next step: the key has to be one that company 1 does not own.
        QVERIFY(ordem.first() != fx->loteAberto);
        // A batch of the other company is not found for this one.
        Dataset outra;
        // The batch exists, as company 2 has just listed it, so an empty result can come from the
        // company condition alone and not from an unknown key.
        prepararLotes(outra, BASE, 1, lerReferencia(BASE), ordem.first());
        outra.open();
        QVERIFY(outra.isEmpty());
    }

    // Each cheque is written as one text, so that a row compares at once. Nothing between two bars
    // means an empty field: "Pendente|||75,10" has neither return nor import date.
    void theChequesOfABatch_data()
    {
        QTest::addColumn<qint64>("lote");
        // Per cheque: "situation|return|imported at|amount".
        QTest::addColumn<QStringList>("esperado");
        // The two confirmed cheques name different returns, which shows that the return is taken
        // per cheque and not per batch.
        QTest::newRow("partly confirmed")
            << ConciliacaoFixture::LOTE_PARCIAL
            << QStringList{"Confirmado|9201|18/06/2024 08:30:00|300,00", "Confirmado|9202|19/06/2024 11:00:00|450,25",
                           "Pendente|||1.200,00", "Pendente|||75,10"};
        // The cheques of an open batch read "Não enviado" and not "Pendente", in line with the
        // zero pending count of that batch.
        QTest::newRow("open") << qint64(0)
                              << QStringList{"Não enviado|||1.250,00", "Não enviado|||4,35", "Não enviado|||18.730,90",
                                             "Não enviado|||980,10", "Não enviado|||3.500,00"};
    }
    // Builds the same texts from the query and compares the lists whole, so a cheque too many, one
    // missing or a changed order fails as well as a wrong value.
    void theChequesOfABatch()
    {
        QFETCH(qint64, lote);
        QFETCH(QStringList, esperado);
        if (lote == 0)
            lote = fx->loteAberto;
        Dataset q;
        prepararCheques(q, BASE, 1, lote);
        q.open();
        QStringList lidos;
        for (q.first(); !q.eof(); q.next())
            lidos << QStringList{q.fieldByName(QStringLiteral("SITUACAO_CHEQUE")).asString(),
                                 q.fieldByName(QStringLiteral("RETORNO")).asString(),
                                 formatTimestamp(q.fieldByName(QStringLiteral("DATA_RETORNO")).asDateTime()),
                                 formatMoney(q.fieldByName(QStringLiteral("VALOR")).value())}
                         .join(QLatin1Char('|'));
        QCOMPARE(lidos, esperado);
        // Not for another company.
        Dataset outra;
        // The same batch key with the wrong company must give no rows, though its cheques were
        // read just above.
        prepararCheques(outra, BASE, 2, lote);
        outra.open();
        QVERIFY(outra.isEmpty());
    }

    // A sent batch with a pending cheque calls for attention once it was
    // sent more than N calendar days before the server's today.
    void whenABatchCallsForAttention_data()
    {
        QTest::addColumn<QVariant>("ajuste"); // DIAS_ALERTA_CUSTODIA; null: absent
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<QVariant>("envio");
        QTest::addColumn<int>("cheques");
        QTest::addColumn<bool>("atencao");
        // The limit expected to be in force, after an absent or unusable setting has been replaced
        // by 5.
        QTest::addColumn<int>("diasAlerta");
        const QVariant nenhum;
        // From 15/06 18:00 to 20/06 09:00 less than five full days pass, but the dates are 5
        // apart. The limit is "more than", so 5 against 5 gives no mark.
        QTest::newRow("5 calendar days, default") << nenhum << "E" << QVariant("2024-06-15 18:00:00") << 1 << false << 5;
        // One second before midnight moves the date to 14/06, which makes 6 calendar days although
        // fewer than six times 24 hours have passed.
        QTest::newRow("6 calendar days, default") << nenhum << "E" << QVariant("2024-06-14 23:59:59") << 1 << true << 5;
        QTest::newRow("6 days, setting 10") << QVariant("10") << "E" << QVariant("2024-06-14 08:00:00") << 1 << false << 10;
        QTest::newRow("11 days, setting 10") << QVariant("10") << "E" << QVariant("2024-06-09 08:00:00") << 1 << true << 10;
        // Ten hours earlier, but on the previous date: 1 day against a limit of 0. The next row,
        // nine hours earlier on the same date, counts 0 days.
        QTest::newRow("yesterday, setting 0") << QVariant("0") << "E" << QVariant("2024-06-19 23:00:00") << 1 << true << 0;
        QTest::newRow("today, setting 0") << QVariant("0") << "E" << QVariant("2024-06-20 00:00:00") << 1 << false << 0;
        QTest::newRow("unreadable setting counts as 5") << QVariant("cinco") << "E" << QVariant("2024-06-14 08:00:00") << 1
                                                        << true << 5;
        // Sent exactly 5 days ago, so no mark is expected. Had -2 been taken as the limit, 5 days
        // would have exceeded it.
        QTest::newRow("negative setting counts as 5") << QVariant("-2") << "E" << QVariant("2024-06-15 08:00:00") << 1
                                                      << false << 5;
        // With no date there are no days to count; the batch is marked instead of being passed
        // over.
        QTest::newRow("sent without a recorded date") << nenhum << "E" << QVariant() << 1 << true << 5;
        // A send date is enough to treat the batch as sent, even with the letter "A" in SITUACAO.
        QTest::newRow("a send date with the situation still open")
            << nenhum << "A" << QVariant("2024-06-01 08:00:00") << 1 << true << 5;
        // Far beyond the limit, but with no cheque there is nothing pending to wait for.
        QTest::newRow("sent long ago without cheques") << nenhum << "E" << QVariant("2024-04-01 08:00:00") << 0 << false << 5;
        QTest::newRow("open long ago") << nenhum << "A" << QVariant() << 1 << false << 5;
    }
    // Adds one batch in the state of the row to the fixture's four, then checks it twice: in its
    // own row and in the company's summary.
    void whenABatchCallsForAttention()
    {
        QFETCH(QVariant, ajuste);
        QFETCH(QString, situacao);
        QFETCH(QVariant, envio);
        QFETCH(int, cheques);
        QFETCH(bool, atencao);
        QFETCH(int, diasAlerta);
        // Set before any reading, since lerReferencia takes the limit along with the server's
        // time.
        fx->definirDiasAlerta(ajuste);
        const qint64 lote = 9150;
        QStringList valores;
        for (int i = 0; i < cheques; ++i)
            valores << QStringLiteral("10.00");
        fx->novoLote(lote, QStringLiteral("2024-06-01 00:00:00"), valores);
        // The batch is created first and then forced into the situation and date of the row,
        // including pairs that disagree. A missing date is bound as a null of type string, so that
        // the parameter still has a type.
        inst->exec(QStringLiteral("UPDATE zelta_fin.CUSTODIA_CHEQUE SET SITUACAO = ?, DATA_ENVIO = ? WHERE ID_CUSTODIA_CHEQUE = ?"),
                   {situacao, envio.isNull() ? QVariant(QMetaType(QMetaType::QString)) : envio, lote});

        // If the batch were missing, value() would give an empty situacao, which matches neither
        // text expected below.
        const LinhaDoLote l = lotesDaEmpresa(1).value(lote);
        QCOMPARE(l.atencao, atencao);
        // The rule the test expects: either the letter "E" or a send date makes the batch sent.
        const bool enviado = situacao == QLatin1String("E") || !envio.isNull();
        QCOMPARE(l.situacao, enviado ? QStringLiteral("Enviado") : QStringLiteral("Aberto"));
        QCOMPARE(l.pendentes, enviado ? qint64(cheques) : qint64(0));
        const ResumoConciliacao r = lerResumo(BASE, 1);
        QCOMPARE(r.referencia.diasAlerta, diasAlerta);
        // The fixture's own: the partly confirmed batch was sent 3 days ago,
        // the old one 49 days ago.
        const int outros = (3 > diasAlerta ? 1 : 0) + (49 > diasAlerta ? 1 : 0);
        // With the limit 0 both fixture batches count, and the new one sent yesterday makes 3.
        // With the limit 10 just the old one counts, plus the new one if it was sent 11 days ago.
        QCOMPARE(r.lotesAtencao, outros + (atencao ? 1 : 0));
        // A sent batch without cheques adds nothing here and nothing to the open ones either.
        QCOMPARE(r.lotesAguardando, 2 + (enviado && cheques > 0 ? 1 : 0));
        QCOMPARE(r.lotesAbertos, 1 + (enviado ? 0 : 1));
    }

    // The screen of a batch: what it says of the batch, each cheque's state
    // and the rows that call for attention; its listing prints them.
    void theScreenOfABatch()
    {
        TF_ChequesLoteCustodia tela(BASE, 1, ConciliacaoFixture::LOTE_ANTIGO);
        // The batch's totals sum every cheque of it: they follow once the
        // cheques show.
        QCOMPARE(tela.L_Totais->text(), QString());
        tela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tela));
        // The cheques load through the event loop after show, so the text is polled until it
        // arrives; a plain comparison would still find it empty.
        QTRY_COMPARE(tela.L_Totais->text(),
                     QStringLiteral("3 cheques    Valor: R$ 12.100,00    Confirmados: 0    Pendentes: 3 (R$ 12.100,00)"));
        QCOMPARE(tela.windowTitle(), QStringLiteral("Cheques do lote 9103"));
        QCOMPARE(tela.L_Lote->text(), QStringLiteral("Lote 9103 - 237 - Ag. 1234 - C/C 0012345-6 - Bradesco Movimento"));
        // The second sentence belongs to batches that call for attention: 49 days against the
        // limit of 5. The partly confirmed batch below has just the first.
        QCOMPARE(tela.L_Situacao->text(),
                 QStringLiteral("Situação: Enviado em 02/05/2024 16:45:00, há 49 dias, por FINANCEIRO1. Atenção: enviado "
                                "há mais de 5 dias e o banco ainda não confirmou todos os cheques."));
        GradeConciliacao* grade = tela.DBGrid_Cheques;
        QCOMPARE(grade->model()->rowCount(), 3);
        // Rows count from 0, so this is the third cheque of the batch.
        QCOMPARE(grade->texto(2, QStringLiteral("VALOR")), QStringLiteral("10.000,01"));
        QCOMPARE(grade->texto(0, QStringLiteral("SITUACAO_CHEQUE")), QStringLiteral("Pendente"));
        QCOMPARE(grade->texto(0, QStringLiteral("VENCIMENTO")), QStringLiteral("15/07/2024"));
        QVERIFY(grade->destacar(0) && grade->destacar(2));

        TF_ChequesLoteCustodia parcial(BASE, 1, ConciliacaoFixture::LOTE_PARCIAL);
        parcial.show();
        // The totals text serves as the sign that the cheques have loaded; the grid is read after
        // it.
        QTRY_VERIFY(!parcial.L_Totais->text().isEmpty());
        QCOMPARE(parcial.L_Situacao->text(),
                 QStringLiteral("Situação: Enviado em 17/06/2024 10:00:00, há 3 dias, por FINANCEIRO1."));
        GradeConciliacao* g = parcial.DBGrid_Cheques;
        QCOMPARE(g->texto(1, QStringLiteral("SITUACAO_CHEQUE")), QStringLiteral("Confirmado"));
        QCOMPARE(g->texto(1, QStringLiteral("RETORNO")), QStringLiteral("9202"));
        QCOMPARE(g->texto(1, QStringLiteral("DATA_RETORNO")), QStringLiteral("19/06/2024 11:00:00"));
        // Row 2 is the first pending cheque: a null import date shows as an empty cell.
        QCOMPARE(g->texto(2, QStringLiteral("DATA_RETORNO")), QString());
        // Pending, but not yet long enough to call for attention.
        QVERIFY(!g->destacar(2));

        TF_ChequesLoteCustodia aberto(BASE, 1, fx->loteAberto);
        aberto.show();
        // Nothing was sent, so the text ends at the confirmed count and leaves out the pending
        // part.
        QTRY_COMPARE(aberto.L_Totais->text(), QStringLiteral("5 cheques    Valor: R$ 24.465,35    Confirmados: 0"));
        QCOMPARE(aberto.L_Situacao->text(), QStringLiteral("Situação: Aberto: a remessa ainda não foi gerada."));
    }

    void theListingOfABatch()
    {
        TF_ChequesLoteCustodia tela(BASE, 1, ConciliacaoFixture::LOTE_PARCIAL);
        tela.show();
        QTemporaryDir pasta;
        const QString pdf = QDir(pasta.path()).filePath(QStringLiteral("lote.pdf"));
        // The export follows show at once, without waiting for the totals, and the listing must
        // still hold the complete batch.
        QCOMPARE(tela.criarListagem()->exportPdf(pdf), 1);
        // simplified() turns runs of blanks and line breaks into one space, which is why the texts
        // below join neighbouring columns with single spaces.
        const QString texto = pdfText(pdf).simplified();
        for (const char* esperado :
             {"Listagem Cheques do lote 9102", "Emitente Banco Agência Conta Número Valor Bom para Situação Retorno",
              "Página 1 de 1", "Lote 9102 - ", "Situação: Enviado em 17/06/2024 10:00:00", "por FINANCEIRO1",
              "Confirmados: 2", "Pendentes: 2",
              "Retorno importado em", "Confirmado 9201 18/06/2024 08:30:00", "450,25 15/07/2024 Confirmado 9202",
              "1.200,00 15/07/2024 Pendente", "75,10 15/07/2024 Pendente", "Emitente não identificado"})
            QVERIFY2(texto.contains(QString::fromUtf8(esperado)), qPrintable(texto));

        // Imprime shows the listing's preview.
        ScopedScriptedDialogs dialogos;
        // Queued before the click, because the preview opens while the click is being handled and
        // something has to close it.
        dialogos->modalScripts.push_back([](Form& previa) { previa.close(); });
        QTest::mouseClick(tela.B_Print, Qt::LeftButton);
        // A message here would mean that printing reported a problem; its text becomes the failure
        // text.
        QVERIFY2(dialogos->messages.isEmpty(), qPrintable(dialogos->lastMessage()));
        QCOMPARE(dialogos->modalForms, QStringList{QStringLiteral("ReportPreview")});
    }

    // The constructor itself must refuse the batch, before there is a screen to show.
    void aBatchOfAnotherCompanyIsNotFound()
    {
        QList<qint64> outros;
        lotesDaEmpresa(2, &outros);
        try {
            TF_ChequesLoteCustodia tela(BASE, 1, outros.first());
            // Reached when the constructor did not throw; without it the test would pass on a
            // screen that opened.
            QFAIL("the screen opened on another company's batch");
        } catch (const Error& e) {
            // The text names both the batch and the company asked for, so company 1 appears
            // although the batch belongs to company 2.
            QCOMPARE(e.text(), QStringLiteral("Lote de custódia %1 não encontrado na empresa 1.").arg(outros.first()));
        }
    }
};

// The test shows widgets, which need the application object that this macro creates. The moc file
// is included after it because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestConciliacao)
#include "test_conciliacao.moc"
