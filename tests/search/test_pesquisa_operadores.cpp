// The search dialogs with an operator list: the case modes, a typed text
// that is only ever bound, the ROWID key column, the single-match
// confirmation, orderings, the keyboard and what survives between uses.
#include "RealInput.h"
#include "FixturePesquisa.h"

#include "library/Library.h"
#include "platform/Errors.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExceptionGuard.h"
#include "platform/widgets/DBGrid.h"
#include "search/C_PesquisaGlobal2.h"
#include "search/C_PesquisaGlobal5.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

using namespace zelta;
using namespace zelta::fin;

namespace {
// Has no ORDER BY, so tests that click a row by its position append one. Searches wrap this text
// unchanged in an outer SELECT, which the check on the start of the statement relies on.
const QString SQL = QStringLiteral("SELECT CODIGO, NOME, ATIVO FROM zelta_fin.pesquisa_teste");

// Fills in a search without starting it; the caller then presses the button or a key. It takes the
// common base, so it serves both dialogs. modo is the objectName of a radio button, such as
// RadioIdentico; findChild gives null for a name that matches none.
void escolhe(TF_PesquisaComOperadores& d, const QString& coluna, const QString& operador, const QString& modo,
             const QString& texto)
{
    test::chooseItem(d.ComboBox1, coluna);
    test::chooseItem(d.ComboBox2, operador);
    test::press(d.findChild<QRadioButton*>(modo));
    test::retype(d.Word_Search, texto);
}

// Follows the grid's column order, so a comparison checks the order as well as the visibility.
QStringList colunasVisiveis(DBGrid* grid)
{
    QStringList nomes;
    for (GridColumn* c : grid->columns())
        if (c->visible())
            nomes << c->fieldName();
    return nomes;
}
} // namespace

// The dialogs here get their settings as arguments of Open, among them the statement, the result
// column and the column preselected in ComboBox1, both counted from 1. Open returns one QVariant,
// null after a cancel. A search puts the statement in an outer SELECT and binds the typed text.
// Within a test the same dialog object is opened more than once, and its search text, case mode
// and button state carry over, so the order of the openings matters.
class TestPesquisaOperadores : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestInstallation> inst;
    std::unique_ptr<test::BoundLibrary> lib;

private Q_SLOTS:
    void init()
    {
        // lib is made from *inst, so inst has to be created first and, in cleanup, destroyed last.
        inst = std::make_unique<test::TestInstallation>(false);
        test::criaTabelaPesquisa(*inst);
        lib = std::make_unique<test::BoundLibrary>(*inst);
    }
    void cleanup()
    {
        lib.reset();
        inst.reset();
    }

    void conditionFromColumnOperatorAndCaseMode_data()
    {
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QString>("operador");
        QTest::addColumn<QString>("modo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("codigos");
        // Maiúsculas and Minúsculas ignore case: a typed abc finds both abc (CODIGO 1) and ABC
        // (2). Idêntico compares as typed and finds 1 alone.
        QTest::newRow("= Maiúsculas") << "NOME" << "=" << "RadioMaiuscula" << "abc" << QStringList{"1", "2"};
        QTest::newRow("= Minúsculas") << "NOME" << "=" << "RadioMinuscula" << "ABC" << QStringList{"1", "2"};
        QTest::newRow("= Idêntico") << "NOME" << "=" << "RadioIdentico" << "abc" << QStringList{"1"};
        // The blanks around bcd are dropped before the comparison; kept, they would find nothing
        // in Abcdef.
        QTest::newRow("Contendo, trimmed") << "NOME" << "Contendo" << "RadioMaiuscula" << " bcd " << QStringList{"3"};
        // Case counts here: abc and ABC do not begin with Ab, so Abcdef (3) is the one match.
        QTest::newRow("Iniciado") << "NOME" << "Iniciado" << "RadioIdentico" << "Ab" << QStringList{"3"};
        QTest::newRow("Finalizado") << "NOME" << "Finalizado" << "RadioMinuscula" << "LA" << QStringList{"4"};
        QTest::newRow("apostrophe") << "NOME" << "Contendo" << "RadioIdentico" << "'" << QStringList{"4"};
        // Pasted into the statement, this text would make the condition NOME = 'x' OR '1'='1',
        // which is true for all rows. Bound, it is just a name that no row has, so nothing is
        // found.
        QTest::newRow("apostrophe that would end a text")
            << "NOME" << "=" << "RadioIdentico" << "x' OR '1'='1" << QStringList{};
        QTest::newRow("number column as text") << "CODIGO" << "Contendo" << "RadioMaiuscula" << "3" << QStringList{"3"};
        // The typed 4 works as a number on a number column: from the codes 1 to 5, >= keeps 4 and
        // 5.
        QTest::newRow("number column, Idêntico") << "CODIGO" << ">=" << "RadioIdentico" << "4" << QStringList{"4", "5"};
    }
    void conditionFromColumnOperatorAndCaseMode()
    {
        QFETCH(QString, coluna);
        QFETCH(QString, operador);
        QFETCH(QString, modo);
        QFETCH(QString, texto);
        QFETCH(QStringList, codigos);
        ScopedScriptedDialogs dialogs;
        QStringList achados;
        QString sql;
        dialogs->modalScripts.push_back([&](Form& f) {
            auto& d = static_cast<TF_PesquisaGlobal2&>(f);
            escolhe(d, coluna, operador, modo, texto);
            test::press(d.B_Pesquisa);
            // Rows and statement are read while the dialog is still open, because the query is
            // closed by the time Open returns.
            achados = test::colunaDe(*d.Query, QStringLiteral("CODIGO"));
            sql = d.Query->sqlText();
            test::press(d.B_Cancela);
        });
        QVERIFY(F_PesquisaGlobal2->Open(SQL + QStringLiteral(" ORDER BY CODIGO"), 1, 2, 1, pgWordSearch).isNull());
        // The codes are sorted as text, which equals number order while they have one digit; "10"
        // would come before "2".
        achados.sort();
        QCOMPARE(achados, codigos);
        QVERIFY(sql.startsWith(QStringLiteral("SELECT * FROM (\n") + SQL));
        // Looks for the typed text in the whole statement, with case. A new data row therefore
        // needs a text that the statement does not contain anyway: a lower-case a would fail on
        // zelta_fin alone.
        QVERIFY(!sql.contains(texto.trimmed()));
        QVERIFY(!F_PesquisaGlobal2->Query->active());
        QVERIFY(dialogs->unexpected.isEmpty());
    }

    void rowidIsHiddenYetReturnable()
    {
        ScopedScriptedDialogs dialogs;
        QStringList lista, grade;
        QString preselecao;
        dialogs->modalScripts.push_back([&](Form& f) {
            auto& d = static_cast<TF_PesquisaGlobal5&>(f);
            for (int i = 0; i < d.ComboBox1->count(); ++i)
                lista << d.ComboBox1->itemText(i);
            preselecao = d.ComboBox1->currentText();
            grade = colunasVisiveis(d.DBGrid1);
            escolhe(d, QStringLiteral("NOME"), QStringLiteral("="), QStringLiteral("RadioIdentico"),
                    QStringLiteral("Abcdef"));
            test::press(d.B_Localiza); // one match: confirmed at once
        });
        // ROWID is an alias of CODIGO here, which gives the hidden key a known value. Abcdef is
        // CODIGO 3, so result column 1 returns 3 although neither the grid nor the combo box shows
        // that column.
        const QString sql = QStringLiteral("SELECT CODIGO AS ROWID, NOME, ATIVO FROM zelta_fin.pesquisa_teste");
        QCOMPARE(F_PesquisaGlobal5->Open(sql, 1, 2, 1, pgWordSearch, QString()).toInt(), 3);
        QCOMPARE(lista, (QStringList{"NOME", "ATIVO"}));
        QCOMPARE(preselecao, QStringLiteral("NOME")); // the second column, counting ROWID
        QCOMPARE(grade, (QStringList{"NOME", "ATIVO"}));

        // The ROWID column preselected: no column is.
        dialogs->modalScripts.push_back([&](Form& f) {
            preselecao = static_cast<TF_PesquisaGlobal5&>(f).ComboBox1->currentText();
        });
        F_PesquisaGlobal5->Open(sql, 1, 1, 1, pgWordSearch, QString());
        // preselecao still held NOME from the first script, so the empty text can only come from
        // the second opening.
        QCOMPARE(preselecao, QString());
        QVERIFY(dialogs->unexpected.isEmpty());
    }

    void aSearchWithOneMatchConfirms_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("aberto");
        QTest::addColumn<int>("linhas");
        // With case ignored, abcd begins Abcdef alone, ab begins abc, ABC and Abcdef, and zzz
        // begins no name. That gives the 1, 3 and 0 rows of linhas.
        QTest::newRow("one") << "abcd" << false << 1;
        QTest::newRow("two or more") << "ab" << true << 3;
        QTest::newRow("none") << "zzz" << true << 0;
    }
    void aSearchWithOneMatchConfirms()
    {
        QFETCH(QString, texto);
        QFETCH(bool, aberto);
        QFETCH(int, linhas);
        ScopedScriptedDialogs dialogs;
        bool visivel = false;
        // Start values that no case expects. recNo is -1 on an empty result, so corrente has to
        // start at another number, or a script that never ran could pass for the empty case.
        int corrente = -2, total = -1;
        dialogs->modalScripts.push_back([&](Form& f) {
            auto& d = static_cast<TF_PesquisaGlobal5&>(f);
            escolhe(d, QStringLiteral("NOME"), QStringLiteral("Iniciado"), QStringLiteral("RadioMaiuscula"), texto);
            QTest::keyClick(d.Word_Search, Qt::Key_Return);
            visivel = d.isVisible();
            total = d.Query->fetchedCount();
            corrente = d.Query->recNo();
            // With one match the dialog has already closed itself; in the other cases the script
            // has to end it.
            if (visivel)
                test::press(d.B_Cancela);
        });
        const QVariant r = F_PesquisaGlobal5->Open(SQL + QStringLiteral(" ORDER BY CODIGO"), 2, 2, 1, pgWordSearch,
                                                   QString());
        QCOMPARE(visivel, aberto);
        QCOMPARE(total, linhas);
        // After a search the query stands on its first row, index 0, if there is one.
        QCOMPARE(corrente, linhas ? 0 : -1);
        QCOMPARE(r, aberto ? QVariant() : QVariant(QStringLiteral("Abcdef")));
    }

    void orderingByOrderFieldThenByTitleKeptBySearches()
    {
        ScopedScriptedDialogs dialogs;
        QList<QStringList> ordens;
        dialogs->modalScripts.push_back([&](Form& f) {
            auto& d = static_cast<TF_PesquisaGlobal5&>(f);
            ordens << test::colunaDe(*d.Query, QStringLiteral("CODIGO"));
            for (int i = 0; i < d.DBGrid1->columnCount(); ++i)
                if (d.DBGrid1->column(i)->fieldName() == QLatin1String("ATIVO"))
                    test::clickTitle(d.DBGrid1, i);
            ordens << test::colunaDe(*d.Query, QStringLiteral("CODIGO"));
            escolhe(d, QStringLiteral("CODIGO"), QStringLiteral(">"), QStringLiteral("RadioIdentico"),
                    QStringLiteral("1"));
            // F3 in the grid starts the search, like the button in the panel.
            QTest::keyClick(d.DBGrid1, Qt::Key_F3);
            ordens << test::colunaDe(*d.Query, QStringLiteral("CODIGO"));
            test::press(d.B_Cancela);
        });
        // NOME descending by its first ordering, so that each step shows.
        const QString sql = QStringLiteral("SELECT CODIGO, COALESCE(NOME, 'zz') NOME, ATIVO * 10 - CODIGO ATIVO "
                                           "FROM zelta_fin.pesquisa_teste");
        // The blanks around the field name do no harm: the first order is still by NOME.
        F_PesquisaGlobal5->Open(sql, 1, 2, 1, pgWordSearch, QStringLiteral(" NOME "));
        // Capitals sort before small letters, so ABC (2) and Abcdef (3) come ahead of abc (1).
        // value() gives an empty list for a missing step, so that shows up as a failed comparison
        // and not as an index error.
        QCOMPARE(ordens.value(0), (QStringList{"2", "3", "4", "1", "5"}));
        // With the flag 1 for CODIGO 1, 2 and 4 and 0 for 3 and 5, ATIVO * 10 - CODIGO gives 9, 8,
        // -3, 6 and -5 for codes 1 to 5. Ascending, that is 5, 3, 4, 2, 1, an order that neither
        // CODIGO nor NOME would give.
        QCOMPARE(ordens.value(1), (QStringList{"5", "3", "4", "2", "1"}));
        // The search for CODIGO > 1 drops 1 and keeps the order of the clicked title; a fall back
        // to NOME would give 2, 3, 4, 5.
        QCOMPARE(ordens.value(2), (QStringList{"5", "3", "4", "2"}));
        QVERIFY(dialogs->unexpected.isEmpty());
    }

    void keyboardAndWhatSurvivesBetweenUses()
    {
        ScopedScriptedDialogs dialogs;
        // TF_PesquisaGlobal2: Enter anywhere in the panel searches; Esc there cancels.
        QStringList aposEnter;
        dialogs->modalScripts.push_back([&](Form& f) {
            auto& d = static_cast<TF_PesquisaGlobal2&>(f);
            QCOMPARE(d.ComboBox2->currentText(), QStringLiteral("Contendo"));
            escolhe(d, QStringLiteral("NOME"), QStringLiteral("="), QStringLiteral("RadioIdentico"), QStringLiteral("ABC"));
            QTest::keyClick(d.ComboBox1, Qt::Key_Return);
            aposEnter = test::colunaDe(*d.Query, QStringLiteral("CODIGO"));
            QTest::keyClick(d.ComboBox1, Qt::Key_Escape);
        });
        QVERIFY(F_PesquisaGlobal2->Open(SQL, 1, 2, 1, pgWordSearch).isNull());
        // Proves that Enter ran the search: without it the list would hold all the rows, and with
        // case ignored it would hold 1 as well.
        QCOMPARE(aposEnter, QStringList{"2"});
        bool identico = false;
        QString texto;
        dialogs->modalScripts.push_back([&](Form& f) {
            auto& d = static_cast<TF_PesquisaGlobal2&>(f);
            identico = d.RadioIdentico->isChecked();
            texto = d.Word_Search->text();
            // The kept text and mode are not applied on opening, or ABC with Idêntico would leave
            // a single row and there would be no row 2. Ordered by CODIGO, row 2 is CODIGO 3,
            // Abcdef.
            test::doubleClickCell(d.DBGrid1, d.DBGrid1->model()->index(2, 0));
        });
        QCOMPARE(F_PesquisaGlobal2->Open(SQL + QStringLiteral(" ORDER BY CODIGO"), 2, 2, 1, pgWordSearch),
                 QVariant(QStringLiteral("Abcdef")));
        QVERIFY(identico);
        QCOMPARE(texto, QStringLiteral("ABC"));

        // TF_PesquisaGlobal5: Enter in another panel control confirms; the
        // search button follows the text and keeps its state.
        bool botaoAntes = true, botaoDepois = false;
        dialogs->modalScripts.push_back([&](Form& f) {
            auto& d = static_cast<TF_PesquisaGlobal5&>(f);
            botaoAntes = d.B_Localiza->isEnabled();
            test::retype(d.Word_Search, QStringLiteral("x"));
            botaoDepois = d.B_Localiza->isEnabled();
            test::clickCell(d.DBGrid1, d.DBGrid1->model()->index(1, 0));
            // Enter takes the current row instead of searching for the typed x, so Open returns 2,
            // the CODIGO of grid row 1.
            QTest::keyClick(d.ComboBox2, Qt::Key_Return);
        });
        QCOMPARE(F_PesquisaGlobal5->Open(SQL + QStringLiteral(" ORDER BY CODIGO"), 1, 2, 1, pgWordSearch, QString())
                     .toInt(),
                 2);
        QVERIFY(!botaoAntes);
        QVERIFY(botaoDepois);
        // Tag follows the kind of the last opening: 1 after pgWordSearch, 0 after the pgSingle
        // opening below.
        QCOMPARE(F_PesquisaGlobal5->Tag, 1);
        bool painel = true, botao = false;
        dialogs->modalScripts.push_back([&](Form& f) {
            auto& d = static_cast<TF_PesquisaGlobal5&>(f);
            painel = d.Panel1->isVisible();
            // The button is still enabled because of the x typed in the previous opening, even
            // though pgSingle hides the panel. This check needs that opening to come first.
            botao = d.B_Localiza->isEnabled();
            QTest::keyClick(d.DBGrid1, Qt::Key_Escape);
        });
        QVERIFY(F_PesquisaGlobal5->Open(SQL, 1, 2, 1, pgSingle, QString()).isNull());
        QVERIFY(!painel);
        QVERIFY(botao);
        QCOMPARE(F_PesquisaGlobal5->Tag, 0);
        // Without the panel there is no search to start, so its action is disabled too.
        QVERIFY(!F_PesquisaGlobal5->Pesquisar1->isEnabled());
        QVERIFY(dialogs->unexpected.isEmpty());
    }

    void aSearchThatCannotRunLeavesTheDialogOpenAndEmpty()
    {
        ScopedScriptedDialogs dialogs;
        QStringList erros;
        const ExceptionHandler anterior =
            setExceptionHandler([&](QObject*, const std::exception& e) { erros << errorText(e); });
        // The handler writes to the local erros, so it must not outlive this function. The guard
        // also runs when a failed QVERIFY returns early, and as it is declared after erros it is
        // destroyed before it.
        auto restaura = qScopeGuard([&] { setExceptionHandler(anterior); });
        // Both start opposite to what is expected, so a script that never ran fails the checks.
        bool aberto = false, ativo = true;
        dialogs->modalScripts.push_back([&](Form& f) {
            auto& d = static_cast<TF_PesquisaGlobal2&>(f);
            // Open was given default column 9, but the statement has three, so ComboBox1 has no
            // choice. The error reaches the handler once, and the dialog stays open with its query
            // closed.
            test::press(d.B_Pesquisa); // no column chosen
            aberto = d.isVisible();
            ativo = d.Query->active();
            test::press(d.B_Cancela);
        });
        QVERIFY(F_PesquisaGlobal2->Open(SQL, 1, 9, 1, pgWordSearch).isNull());
        QVERIFY(aberto);
        QVERIFY(!ativo);
        QCOMPARE(erros.size(), 1);

        // A statement that fails at the first opening ends Open before the
        // dialog shows.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, F_PesquisaGlobal5->Open(QStringLiteral("SELECT * FROM nao_existe"), 1,
                                                                        1, 1, pgWordSearch, QString()));
        // The failing Open threw to its caller before it added a form, so the list still holds
        // just the first dialog.
        QCOMPARE(dialogs->modalForms, QStringList{"F_PesquisaGlobal2"});
    }
};

QTEST_MAIN(TestPesquisaOperadores)
#include "test_pesquisa_operadores.moc"
