// The write-off type record: list statement, defaults and save rules, on
// the list's query with its update statements.
#include "TestInstallation.h"

#include "data/U_Datamodule_Library.h"
#include "platform/Errors.h"
#include "platform/dataset/Dataset.h"
#include "platform/ui/Dialogs.h"
#include "writeoff/U_Tipo_Baixa_Registro.h"

#include <QtTest>

using namespace zelta;
using namespace zelta::fin;

// Runs the write-off type record against a real test database, so that the list statement, the
// insert defaults, the save rules and the update statements are exercised together. Before each
// test, init builds a new installation and opens the list query with cached updates and the two
// event handlers attached. A test then changes a row, saves it through grava, and checks both the
// row in the dataset and the row in the table. The rows of saveRules_data feed saveRules, which
// takes an expected message as a refusal and an empty one as a successful save.
class TestTipoBaixaRegistro : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestInstallation> inst;
    // Built on the installation, so it is declared after it and released before it. The query
    // comes last because it keeps a pointer to upd.
    std::unique_ptr<test::BoundLibrary> lib;
    UpdateSql upd;
    std::unique_ptr<Dataset> q;

    // Saves the current row as the detail screen does: post, apply, commit.
    void grava()
    {
        // Post runs the save rules, so a refused row throws before any statement is applied. The
        // exception goes on to the caller after the rollback, because the tests check its type.
        // The cached changes are marked as done only after the commit, so a failed save leaves
        // them pending.
        Database& db = *DataModule_Library->Database1;
        db.startTransaction();
        try {
            q->post();
            q->applyUpdates();
            db.commit();
        } catch (...) {
            db.rollback();
            throw;
        }
        q->commitUpdates();
    }
    // Counts in the table itself instead of asking the dataset, which would also show changes not
    // yet written. The condition goes into the statement as raw SQL, so callers build it from
    // codes and constants.
    int stored(const QString& where)
    {
        return inst->scalar(QStringLiteral("SELECT COUNT(*) FROM zelta_fin.TIPO_BAIXA WHERE ") + where).toInt();
    }

private Q_SLOTS:
    void init()
    {
        inst = std::make_unique<test::TestInstallation>(true);
        lib = std::make_unique<test::BoundLibrary>(*inst);
        preencheUpd_Tipo_Baixa(upd);
        q = newQuery(sqlListaTipoBaixa());
        // With cached updates, post keeps the change in memory and applyUpdates writes it, which
        // is the order grava follows.
        q->setCachedUpdates(true);
        q->setUpdateObject(&upd);
        q->afterInsert = tipoBaixaAfterInsert;
        q->beforePost = tipoBaixaBeforePost;
        q->open();
    }
    void cleanup()
    {
        // Released in the reverse order of init: the query goes before the library, and the
        // library before the installation it was built on.
        q.reset();
        lib.reset();
        inst.reset();
    }

    void listShowsEveryTypeWithItsLabels()
    {
        // A row with no matching label or account must still be listed, which an inner join would
        // prevent. It is inserted behind the dataset's back, hence the close and open. Code 900 is
        // meant to be the highest, so that last() lands on it.
        inst->exec(QStringLiteral("INSERT INTO zelta_fin.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, "
                                  "SEQUENCIAL_CONTA_CORRENTE) VALUES (900, 'SEM TIPO', 'X', 4242)"));
        q->close();
        q->open();
        QStringList labels;
        qint64 previous = 0;
        for (q->first(); !q->eof(); q->next()) {
            // Strictly rising codes prove the order and also that no type is listed twice, as a
            // join matching several rows would do.
            QVERIFY(q->fieldByName(QStringLiteral("CODIGO_TIPO_BAIXA")).asInteger() > previous);
            previous = q->fieldByName(QStringLiteral("CODIGO_TIPO_BAIXA")).asInteger();
            labels << q->fieldByName(QStringLiteral("DESCRICAO_TIPO")).asString();
        }
        QCOMPARE(labels.first(), QStringLiteral("Cheque Pré-Datado"));
        QVERIFY(labels.contains(QStringLiteral("Compensação Financeira (Encontro de Contas)")));
        q->last();
        QVERIFY(q->fieldByName(QStringLiteral("DESCRICAO_TIPO")).isNull()); // unknown kind, dangling account
        QVERIFY(q->fieldByName(QStringLiteral("NOME_CONTA")).isNull());
        q->first();
        q->next(); // the demo's bank type is linked to the Bradesco account
        QCOMPARE(q->fieldByName(QStringLiteral("BANCO")).asString(), QStringLiteral("237 - Banco Bradesco S.A."));
        QCOMPARE(q->fieldByName(QStringLiteral("AGENCIA")).asString(), QStringLiteral("1234 - Centro"));
    }

    void newTypeDefaults()
    {
        // The sequence table holds the last number issued, so a stored 12 means the new row gets
        // 13. It is read before the append, which draws the next number.
        const qint64 expected = inst->scalar(QStringLiteral("SELECT VALOR FROM zelta_fin.ZZ_SEQUENCIA "
                                                            "WHERE NOME = 'zelta_fin.sq_tipo_baixa'")).toLongLong() + 1;
        q->append();
        QCOMPARE(q->fieldByName(QStringLiteral("CODIGO_TIPO_BAIXA")).asInteger(), expected);
        QCOMPARE(q->fieldByName(QStringLiteral("TIPO")).asString(), QStringLiteral("C"));
        for (const char* on : {"PERMITE_ALTERAR_CONTA", "PERMITE_ALTERAR_HISTORICO", "PAGAR", "RECEBER", "CALCULAR_JURO"})
            QCOMPARE(q->fieldByName(QString::fromLatin1(on)).asInteger(), 1);
        for (const char* off : {"IMPRIME_CHEQUE_AVULSO", "UTILIZA_PERMISSAO_USUARIO", "UTILIZA_RESTRICAO_CONTA",
                                "GERAR_CONTA_CORRENTE_COOPERADO", "ALTERA_EMPRESA_CHEQUE", "RECEBIMENTO_GRAOS",
                                "EXIBIR_ALERTA_ADIANTAMENTO", "INFORMAR_NUMERO_RECIBO", "GERAR_ESTORNO_COMISSAO",
                                "DEPOSITO_CHEQUE", "GERA_CONTA_CORRENTE_ENTIDADE"}) {
            // Checked apart from the value, so that the 0 below has to be a real default and not
            // an empty field read as a number.
            QVERIFY(!q->fieldByName(QString::fromLatin1(off)).isNull());
            QCOMPARE(q->fieldByName(QString::fromLatin1(off)).asInteger(), 0);
        }
        QVERIFY(q->fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).isNull());
        QVERIFY(q->fieldByName(QStringLiteral("ESPECIE_COMISSAO_DEBITO")).isNull());
    }

    // An empty message means the save must succeed, and then icon is not compared. In the refused
    // rows receberStored is -1, because nothing is stored to compare it with.
    void saveRules_data()
    {
        QTest::addColumn<QString>("descricao");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<int>("pagar");
        QTest::addColumn<int>("receber");
        QTest::addColumn<int>("debito");   // GERA_CONTA_CORRENTE_ENTIDADE
        QTest::addColumn<int>("especie");  // debit species code, 0 for none
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("receberStored");

        const int W = int(MsgType::Warning);
        // Three blanks count as an empty description.
        QTest::newRow("blank description") << "   " << "C" << 1 << 1 << 0 << 0
                                           << "A Descrição não pode estar vazia, por favor preencha o campo!" << W << -1;
        QTest::newRow("A with receivables")
            << "ADTO" << "A" << 1 << 1 << 0 << 0
            << "ATENÇÃO! O Tipo de Baixa \"Compensação de Adiantamentos\" deve ser \r\nconfigurado somente para "
               "Operação de Contas a Pagar. Por favor verifique."
            << W << -1;
        // Differs from the row above only in RECEBER, 0 instead of 1, which shows that this flag
        // alone caused the refusal.
        QTest::newRow("A payables only") << "ADTO" << "A" << 1 << 0 << 0 << 0 << "" << 0 << 0;
        QTest::newRow("R with payables")
            << "RET" << "R" << 1 << 1 << 0 << 0
            << "ATENÇÃO! O Tipo de Baixa \"Compensação com Comprovante de Retenção\" deve ser \r\nconfigurado somente "
               "para Operação de Contas a Receber. Por favor verifique."
            << W << -1;
        // The one row where the stored value differs from the one entered: RECEBER goes in as 1
        // and is saved as 0, without a message.
        QTest::newRow("T switches receivables off") << "TERC" << "T" << 1 << 1 << 0 << 0 << "" << 0 << 0;
        QTest::newRow("B debit without species")
            << "BCO" << "B" << 1 << 1 << 1 << 0
            << "Informe a Espécie de Débito na aba \"Configurações\" em \"Títulos a Pagar\"" << W << -1;
        QTest::newRow("B debit with species") << "BCO" << "B" << 1 << 1 << 1 << 10 << "" << 0 << 1;
        // Species 10 is given here too, so the refusal comes from the type and not from a missing
        // species.
        QTest::newRow("D debit names Banco")
            << "VISTA" << "D" << 1 << 1 << 1 << 10
            << "Está marcado para Gerar Débito Conta Corrente(Entidade) mas o tipo de baixa é diferente do permitido "
               "Banco "
            << W << -1;
        QTest::newRow("CD both operations")
            << "ENC" << "CD" << 1 << 1 << 0 << 0
            << "Por favor selecione apenas uma Operação \"Pagar ou Receber\" na aba \"Configurações\"." << W << -1;
        // CD takes one operation: 1 and 1 is refused above, 0 and 1 is saved.
        QTest::newRow("CD one operation") << "ENC" << "CD" << 0 << 1 << 0 << 0 << "" << 0 << 1;
        // Having neither operation is accepted for type F.
        QTest::newRow("no operation at all") << "NADA" << "F" << 0 << 0 << 0 << 0 << "" << 0 << 0;
    }
    void saveRules()
    {
        QFETCH(QString, descricao);
        QFETCH(QString, tipo);
        QFETCH(int, pagar);
        QFETCH(int, receber);
        QFETCH(int, debito);
        QFETCH(int, especie);
        QFETCH(QString, message);
        QFETCH(int, icon);
        QFETCH(int, receberStored);
        ScopedScriptedDialogs dialogs;
        q->append();
        // Kept now, as the code is assigned on append and is needed to look for the row even after
        // a refusal.
        const qint64 code = q->fieldByName(QStringLiteral("CODIGO_TIPO_BAIXA")).asInteger();
        q->fieldByName(QStringLiteral("DESCRICAO")).setAsString(descricao);
        q->fieldByName(QStringLiteral("TIPO")).setAsString(tipo);
        q->fieldByName(QStringLiteral("PAGAR")).setAsInteger(pagar);
        q->fieldByName(QStringLiteral("RECEBER")).setAsInteger(receber);
        q->fieldByName(QStringLiteral("GERA_CONTA_CORRENTE_ENTIDADE")).setAsInteger(debito);
        if (especie) {
            q->fieldByName(QStringLiteral("CODIGO_ESPECIE_DEBITO")).setAsInteger(especie);
            q->fieldByName(QStringLiteral("ESPECIE_COMISSAO_DEBITO")).setAsInteger(1);
        }
        const QString where = QStringLiteral("CODIGO_TIPO_BAIXA = %1").arg(code);
        if (message.isEmpty()) {
            grava();
            QVERIFY(dialogs->messages.isEmpty());
            // One count covers both points: the row exists and RECEBER has the expected value. For
            // the T row it looks for RECEBER = 0.
            QCOMPARE(stored(where + QStringLiteral(" AND RECEBER = %1").arg(receberStored)), 1);
        } else {
            // The rule shows its own message and then aborts silently, so exactly one dialog must
            // have been recorded.
            QVERIFY_THROWS_EXCEPTION(SilentAbort, grava());
            QCOMPARE(dialogs->messages.size(), 1);
            QCOMPARE(dialogs->lastMessage(), message);
            QCOMPARE(int(dialogs->messages.first().type), icon);
            QCOMPARE(dialogs->messages.first().buttons, int(mbOK));
            QCOMPARE(stored(where), 0);
            // After a refusal the row is still being inserted, so the user can correct it and save
            // again.
            QCOMPARE(q->state(), Dataset::State::Insert);
        }
    }

    void labelOnSaveAndDebitSpeciesEmptied()
    {
        q->first();
        // The loop stops only at a CD type, so the demo data must contain one.
        while (q->fieldByName(QStringLiteral("TIPO")).asString() != QLatin1String("CD"))
            q->next();
        q->edit();
        // CD refuses both operations together, so receivables is switched off to get past that
        // rule.
        q->fieldByName(QStringLiteral("RECEBER")).setAsInteger(0);
        // Both species fields are filled in on purpose: saving a CD type must empty them.
        q->fieldByName(QStringLiteral("CODIGO_ESPECIE_DEBITO")).setAsInteger(10);
        q->fieldByName(QStringLiteral("ESPECIE_COMISSAO_DEBITO")).setAsInteger(1);
        // A cleared flag must reach the table as 0, not as null.
        q->fieldByName(QStringLiteral("ALTERA_EMPRESA_CHEQUE")).clear();
        grava();
        // Read without reopening the query, so the label has to be set by the save itself.
        QCOMPARE(q->fieldByName(QStringLiteral("DESCRICAO_TIPO")).asString(), QStringLiteral("Compensação de Devolução"));
        QVERIFY(q->fieldByName(QStringLiteral("CODIGO_ESPECIE_DEBITO")).isNull());
        const QString where = QStringLiteral("CODIGO_TIPO_BAIXA = %1").arg(q->fieldByName(QStringLiteral("CODIGO_TIPO_BAIXA")).asInteger());
        QCOMPARE(stored(where + QStringLiteral(" AND ESPECIE_COMISSAO_DEBITO IS NULL AND ALTERA_EMPRESA_CHEQUE = 0")), 1);
    }

    void fullReturnTypeIsRefusedEvenUnchanged()
    {
        ScopedScriptedDialogs dialogs;
        q->last(); // the demo's full-return type has the highest code
        const QString descricao = q->fieldByName(QStringLiteral("DESCRICAO")).asString();
        // Nothing is changed after edit; the post alone is enough to trigger the refusal.
        q->edit();
        QVERIFY_THROWS_EXCEPTION(SilentAbort, grava());
        QCOMPARE(dialogs->lastMessage(),
                 QStringLiteral("Este Código de Baixa não pode ser alterado porque refere-se ao tipo de baixa de devolução integral! "));
        QCOMPARE(dialogs->messages.first().type, MsgType::Error);
        QCOMPARE(q->fieldByName(QStringLiteral("DESCRICAO")).asString(), descricao);
    }

    void accountLinkIsWrittenBackAsRead()
    {
        // Two companies own an account numbered 0054321: the type keeps the one it had.
        const qint64 second = inst->scalar(QStringLiteral("SELECT MAX(SEQUENCIAL_CONTA_CORRENTE) FROM zelta_fin.CONTA_CORRENTE "
                                                          "WHERE NUMERO_CONTA = '0054321'")).toLongLong();
        inst->exec(QStringLiteral("UPDATE zelta_fin.TIPO_BAIXA SET SEQUENCIAL_CONTA_CORRENTE = ? WHERE TIPO = 'P'"), {second});
        q->close();
        q->open();
        while (q->fieldByName(QStringLiteral("TIPO")).asString() != QLatin1String("P"))
            q->next();
        q->edit();
        // Only the description changes, yet the account link must come through the update intact.
        q->fieldByName(QStringLiteral("DESCRICAO")).setAsString(QStringLiteral("PROMISSÓRIA"));
        grava();
        QCOMPARE(inst->scalar(QStringLiteral("SELECT SEQUENCIAL_CONTA_CORRENTE FROM zelta_fin.TIPO_BAIXA WHERE TIPO = 'P'")).toLongLong(),
                 second);
    }

    void unknownKindGetsAnEmptyLabelOnSave()
    {
        q->append();
        q->fieldByName(QStringLiteral("DESCRICAO")).setAsString(QStringLiteral("OUTRO"));
        q->fieldByName(QStringLiteral("TIPO")).setAsString(QStringLiteral("Z"));
        // An unknown kind is not refused; it is saved and its label stays null.
        grava();
        QVERIFY(q->fieldByName(QStringLiteral("DESCRICAO_TIPO")).isNull());
    }
};

// The class with Q_OBJECT lives in this source file, so the generated moc code has to be included
// after it.
QTEST_MAIN(TestTipoBaixaRegistro)
#include "test_tipo_baixa_registro.moc"
