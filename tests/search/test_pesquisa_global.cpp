// The generic search dialog: the search modes, confirmation and cancel,
// ordering by title clicks, its keyboard, and the life of the global dialogs.
#include "RealInput.h"
#include "FixturePesquisa.h"

#include "library/Library.h"
#include "platform/Errors.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExceptionGuard.h"
#include "platform/widgets/DBGrid.h"
#include "search/C_PesquisaGlobal.h"
#include "search/C_PesquisaGlobal2.h"
#include "search/C_PesquisaGlobal5.h"
#include "search/C_PesquisaGlobal5Report.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

using namespace zelta;
using namespace zelta::fin;

namespace {
// The quoted aliases become the field names, so these tests read "Código" and not CODIGO. Row 5
// has a null NOME, which LIKE never matches, so even an open pattern lists four rows.
const QStringList SQL_CHAMADOR{QStringLiteral("SELECT CODIGO \"Código\", NOME \"Nome\""),
                               QStringLiteral("  FROM zelta_fin.pesquisa_teste"),
                               QStringLiteral(" WHERE NOME LIKE :WordSearch"), QStringLiteral(" ORDER BY CODIGO")};

// Sets up the shared dialog the way a calling form does. The settings belong to a global object
// and outlive a call, so each Open is preceded by this. resultField counts columns from 1. Further
// parameters of the statement are bound after this call.
void preparaChamada(const QStringList& sql, int resultField = 1, bool wordSearch = true)
{
    F_PesquisaGlobal->Query->setSql(sql);
    F_PesquisaGlobal->ResultField = resultField;
    F_PesquisaGlobal->WordSearch = wordSearch;
}

// Finds the column by field name, so the test does not depend on its position. When no column has
// that name nothing is clicked, and the test sees an unchanged grid.
void clicaTitulo(DBGrid* grid, const QString& campo)
{
    for (int i = 0; i < grid->columnCount(); ++i)
        if (grid->column(i)->fieldName() == campo)
            test::clickTitle(grid, i);
}
} // namespace

// Works on the program's global dialogs, not on instances of its own: a test queues a script,
// prepares the dialog's query and fields, and calls Open, which runs the script before returning.
// What the script captured is checked next, together with the state the dialog keeps after
// closing.
class TestPesquisaGlobal : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestInstallation> inst;
    std::unique_ptr<test::BoundLibrary> lib;

private Q_SLOTS:
    void init()
    {
        inst = std::make_unique<test::TestInstallation>(false);
        test::criaTabelaPesquisa(*inst);
        lib = std::make_unique<test::BoundLibrary>(*inst);
    }
    void cleanup()
    {
        // The binding was made from the installation, so it is released first.
        lib.reset();
        inst.reset();
    }

    void searchModesBindAPatternOfTheTypedText_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("codigos");
        // The text is compared in upper case with the column as stored.
        QTest::newRow("Conteúdo") << "RadioButton1" << " bc " << QStringList{"2"};
        // The pattern starts with a capital A, so 'ABC' and 'Abcdef' match while 'abc' of row 1
        // does not.
        QTest::newRow("Iniciado por") << "RadioButton2" << "a" << QStringList{"2", "3"};
        QTest::newRow("Finalizado por") << "RadioButton3" << "c" << QStringList{"2"};
        QTest::newRow("empty text lists every name but the null one")
            << "RadioButton1" << "" << QStringList{"1", "2", "3", "4"};
        QTest::newRow("empty text, Iniciado por") << "RadioButton2" << "" << QStringList{"1", "2", "3", "4"};
        // Upper-casing covers the accented letter too, and the apostrophe needs no doubling
        // because the text is bound and not written into the SQL.
        QTest::newRow("apostrophe") << "RadioButton1" << "d'á" << QStringList{"4"};
        QTest::newRow("apostrophe alone") << "RadioButton3" << "'" << QStringList{};
    }
    void searchModesBindAPatternOfTheTypedText()
    {
        QFETCH(QString, radio);
        QFETCH(QString, texto);
        QFETCH(QStringList, codigos);
        ScopedScriptedDialogs dialogs;
        QStringList achados;
        QString sql;
        QWidget* focoDepois = nullptr;
        dialogs->modalScripts.push_back([&](Form& f) {
            auto& d = static_cast<TF_PesquisaGlobal&>(f);
            QCOMPARE(d.Query->fieldCount(), 2); // opened on show, unfiltered
            QCOMPARE(test::colunaDe(*d.Query, QStringLiteral("Código")), (QStringList{"1", "2", "3", "4"}));
            test::press(d.findChild<QRadioButton*>(radio));
            test::retype(d.Word_Search, texto);
            // Return in the search text runs the search and moves the focus to the grid, which is
            // why the focus is read right after it.
            QTest::keyClick(d.Word_Search, Qt::Key_Return);
            focoDepois = d.focusWidget();
            achados = test::colunaDe(*d.Query, QStringLiteral("Código"));
            sql = d.Query->sqlText();
            // Sent to the grid on purpose: Esc cancels there, while in the search text it does
            // nothing.
            QTest::keyClick(d.DBGrid1, Qt::Key_Escape);
        });
        preparaChamada(SQL_CHAMADOR);
        QVERIFY(F_PesquisaGlobal->Open().isNull());
        QCOMPARE(achados, codigos);
        QCOMPARE(sql, SQL_CHAMADOR.join(QLatin1Char('\n')) + QLatin1Char('\n')); // the text is only bound
        QCOMPARE(focoDepois, static_cast<QWidget*>(F_PesquisaGlobal->DBGrid1));
        // The dialog object lives on after Open, so its query must not stay open between calls.
        QVERIFY(!F_PesquisaGlobal->Query->active());
        QVERIFY(dialogs->unexpected.isEmpty());
    }

    // The user's column widths hold across searches; a click chooses a
    // whole row.
    void theGridKeepsItsWidthsAcrossSearchesAndSelectsWholeRows()
    {
        ScopedScriptedDialogs dialogs;
        int largura = 0, depois = 0;
        bool linhaInteira = false;
        dialogs->modalScripts.push_back([&](Form& f) {
            auto& d = static_cast<TF_PesquisaGlobal&>(f);
            const int antes = d.DBGrid1->columnWidth(0);
            test::dragColumnEdge(d.DBGrid1, 0, 40);
            largura = d.DBGrid1->columnWidth(0);
            // Confirms that the drag really changed the width. Otherwise the later comparison
            // would hold even if each search reset the columns.
            QCOMPARE(largura, antes + 40);
            test::retype(d.Word_Search, QStringLiteral("B"));
            // The search opens the query again with a new pattern, the moment at which a grid
            // could rebuild its columns and lose the user's widths.
            QTest::keyClick(d.Word_Search, Qt::Key_Return);
            depois = d.DBGrid1->columnWidth(0);
            test::clickCell(d.DBGrid1, d.DBGrid1->model()->index(0, 0));
            linhaInteira = d.DBGrid1->selectionModel()->isRowSelected(0, {});
            test::press(d.B_Cancela);
        });
        preparaChamada(SQL_CHAMADOR);
        F_PesquisaGlobal->Open();
        QCOMPARE(depois, largura);
        QVERIFY(linhaInteira);
        QVERIFY(dialogs->unexpected.isEmpty());
    }

    void confirmReturnsTheResultColumnAndCancelKeepsTheLastResults()
    {
        ScopedScriptedDialogs dialogs;
        dialogs->modalScripts.push_back([](Form& f) {
            auto& d = static_cast<TF_PesquisaGlobal&>(f);
            // Index 1 is the second row, CODIGO 2, and the result column is 2, so Open returns its
            // NOME, 'ABC'. Results keeps both columns of that row, numbered from 1, and can be
            // read after the query has closed.
            test::clickCell(d.DBGrid1, d.DBGrid1->model()->index(1, 0));
            QTest::keyClick(d.DBGrid1, Qt::Key_Return);
        });
        preparaChamada(SQL_CHAMADOR, 2);
        QCOMPARE(F_PesquisaGlobal->Open(), QVariant(QStringLiteral("ABC")));
        QCOMPARE(F_PesquisaGlobal->Results.size(), 2);
        QCOMPARE(F_PesquisaGlobal->GetResults(1).toInt(), 2);
        QCOMPARE(F_PesquisaGlobal->GetResults(2).toString(), QStringLiteral("ABC"));
        QVERIFY(!F_PesquisaGlobal->Query->active());

        // Another row is selected and then cancelled: Open gives a null value, but GetResults
        // still answers with the row confirmed in the first call, not with row 4.
        dialogs->modalScripts.push_back([](Form& f) {
            auto& d = static_cast<TF_PesquisaGlobal&>(f);
            test::clickCell(d.DBGrid1, d.DBGrid1->model()->index(3, 0));
            test::press(d.B_Cancela);
        });
        preparaChamada(SQL_CHAMADOR, 2);
        QVERIFY(F_PesquisaGlobal->Open().isNull());
        QCOMPARE(F_PesquisaGlobal->GetResults(2).toString(), QStringLiteral("ABC"));

        // A double click confirms; a ResultField beyond the columns is an error.
        dialogs->modalScripts.push_back([](Form& f) {
            auto& d = static_cast<TF_PesquisaGlobal&>(f);
            test::doubleClickCell(d.DBGrid1, d.DBGrid1->model()->index(0, 0));
        });
        // The statement has two columns, so a third cannot be returned. The error leaves Open as
        // an exception, and the query must be closed on that path as well.
        preparaChamada(SQL_CHAMADOR, 3);
        QVERIFY_THROWS_EXCEPTION(Error, F_PesquisaGlobal->Open());
        QVERIFY(!F_PesquisaGlobal->Query->active());
        QVERIFY(dialogs->unexpected.isEmpty());
    }

    void titleClicksToggleAndReplaceTheCallersOrdering()
    {
        ScopedScriptedDialogs dialogs;
        QList<QStringList> ordens;
        QString ultimoSql;
        dialogs->modalScripts.push_back([&](Form& f) {
            auto& d = static_cast<TF_PesquisaGlobal&>(f);
            auto codigos = [&] { ordens << test::colunaDe(*d.Query, QStringLiteral("CODIGO")); };
            codigos();
            // Clicks on the same title alternate ascending, descending, ascending; a click on
            // another title starts again at ascending. Each order is recorded after its click, so
            // entry 0 is the caller's own.
            for (const char* campo : {"NOME", "NOME", "NOME", "CODIGO"}) {
                clicaTitulo(d.DBGrid1, QString::fromLatin1(campo));
                codigos();
            }
            ultimoSql = d.Query->sqlText();
            test::press(d.B_Cancela);
        });
        // The caller's condition, parameter and ordering.
        preparaChamada({QStringLiteral("SELECT CODIGO, NOME FROM zelta_fin.pesquisa_teste"),
                        QStringLiteral("WHERE NOME LIKE :WordSearch AND CODIGO >= :MINIMO"),
                        QStringLiteral("ORDER BY CODIGO DESC")});
        // MINIMO has to keep its value each time a title click rewrites the statement: row 1 stays
        // out of all five lists.
        F_PesquisaGlobal->Query->paramByName(QStringLiteral("MINIMO")).setAsInteger(2);
        F_PesquisaGlobal->Open();
        QCOMPARE(ordens.value(0), (QStringList{"4", "3", "2"}));
        QCOMPARE(ordens.value(1), (QStringList{"2", "3", "4"})); // ABC, Abcdef, D'ÁVILA
        QCOMPARE(ordens.value(2), (QStringList{"4", "3", "2"}));
        QCOMPARE(ordens.value(3), (QStringList{"2", "3", "4"}));
        // Ordering by CODIGO gives the same rows as ordering by NOME did before, so this line
        // alone would not show that the last click worked. The check on the end of the statement
        // does.
        QCOMPARE(ordens.value(4), (QStringList{"2", "3", "4"}));
        // The small "where" comes from the rebuilding: the statement is split at that word and
        // joined again, while the condition after it stays as the caller wrote it.
        QVERIFY(ultimoSql.contains(QLatin1String("where NOME LIKE :WordSearch AND CODIGO >= :MINIMO")));
        // The new ordering takes the place of the caller's and ends in a comment naming its
        // direction. Upper case is used for the comparison because the quoted name may be in small
        // letters, depending on the server.
        QVERIFY(ultimoSql.toUpper().endsWith(QLatin1String(" ORDER BY \"CODIGO\" ASC /* ORDER ASC */\n")));
        QVERIFY(!ultimoSql.contains(QLatin1String("DESC\n")));
        QVERIFY(dialogs->unexpected.isEmpty());
    }

    void aTitleClickTheDatabaseRefusesPutsTheStatementBack()
    {
        ScopedScriptedDialogs dialogs;
        QStringList antes, depois;
        QString sqlDepois;
        dialogs->modalScripts.push_back([&](Form& f) {
            auto& d = static_cast<TF_PesquisaGlobal&>(f);
            antes = test::colunaDe(*d.Query, QStringLiteral("CODIGO"));
            clicaTitulo(d.DBGrid1, QStringLiteral("Somewhere"));
            depois = test::colunaDe(*d.Query, QStringLiteral("CODIGO"));
            sqlDepois = d.Query->sqlText();
            test::press(d.B_Cancela);
        });
        // "where" inside a name splits the statement where it must not.
        const QStringList sql{QStringLiteral("SELECT CODIGO, NOME \"Somewhere\" FROM zelta_fin.pesquisa_teste"),
                              QStringLiteral("WHERE NOME LIKE :WordSearch")};
        preparaChamada(sql);
        F_PesquisaGlobal->Open();
        QCOMPARE(dialogs->lastMessage(), QStringLiteral("Erro no filtro!"));
        QCOMPARE(dialogs->messages.value(0).type, MsgType::Error);
        // The statement must come back exactly, line for line, with no trace of the attempted
        // ordering.
        QCOMPARE(sqlDepois, sql.join(QLatin1Char('\n')) + QLatin1Char('\n'));
        QCOMPARE(depois, antes);
        // Two empty lists would also be equal, so the count shows that there were rows to bring
        // back.
        QCOMPARE(antes.size(), 4);
    }

    void keyboardOfTheSearchPanelAndTheGrid()
    {
        ScopedScriptedDialogs dialogs;
        bool abertoAposEsc = false;
        QStringList aposF3;
        dialogs->modalScripts.push_back([&](Form& f) {
            auto& d = static_cast<TF_PesquisaGlobal&>(f);
            QTest::keyClick(d.Word_Search, Qt::Key_Escape); // nothing in the panel
            abertoAposEsc = d.isVisible();
            test::retype(d.Word_Search, QStringLiteral("abc"));
            QTest::keyClick(d.DBGrid1, Qt::Key_F3); // searches from the grid
            aposF3 = test::colunaDe(*d.Query, QStringLiteral("Código"));
            // After the F3 search the grid holds just row 2, so Return confirms it and Open gives
            // its code.
            QTest::keyClick(d.DBGrid1, Qt::Key_Return);
        });
        preparaChamada(SQL_CHAMADOR);
        QCOMPARE(F_PesquisaGlobal->Open().toInt(), 2);
        QVERIFY(abertoAposEsc);
        QCOMPARE(aposF3, QStringList{"2"});

        // A plain pick list: no panel, no F3; Esc in the grid cancels.
        bool painelVisivel = true;
        QStringList semF3;
        dialogs->modalScripts.push_back([&](Form& f) {
            auto& d = static_cast<TF_PesquisaGlobal&>(f);
            painelVisivel = d.Panel1->isVisible();
            // Text is put into the hidden field to show that F3 has no effect here: had it
            // searched, the list could have changed from its five rows.
            test::retype(d.Word_Search, QStringLiteral("abc"));
            QTest::keyClick(d.DBGrid1, Qt::Key_F3);
            semF3 = test::colunaDe(*d.Query, QStringLiteral("CODIGO"));
            QTest::keyClick(d.DBGrid1, Qt::Key_Escape);
        });
        preparaChamada({QStringLiteral("SELECT CODIGO FROM zelta_fin.pesquisa_teste ORDER BY CODIGO")}, 1, false);
        QVERIFY(F_PesquisaGlobal->Open().isNull());
        QVERIFY(!painelVisivel);
        QCOMPARE(semF3.size(), 5);
        QVERIFY(dialogs->unexpected.isEmpty());
    }

    // Alt+letter in the search text of each dialog types the letter there:
    // no button is pressed, no case mode changes, the dialog stays open.
    void altLetterInTheSearchTextTypesTheLetter_data()
    {
        // The number picks the dialog in the test body, 0 standing for the one without a number in
        // its name.
        QTest::addColumn<int>("dialogo");
        QTest::newRow("TF_PesquisaGlobal") << 0;
        QTest::newRow("TF_PesquisaGlobal2") << 2;
        QTest::newRow("TF_PesquisaGlobal5") << 5;
    }
    void altLetterInTheSearchTextTypesTheLetter()
    {
        QFETCH(int, dialogo);
        ScopedScriptedDialogs dialogs;
        QString digitado;
        bool aberto = false;
        bool maiusculas = false;
        dialogs->modalScripts.push_back([&](Form& f) {
            // The three dialogs are separate classes, so the script reaches their controls through
            // object names they share. Renaming one of these controls would break the test at run
            // time, not at compile time.
            auto* texto = f.findChild<QLineEdit*>(QStringLiteral("Word_Search"));
            QVERIFY(texto);
            test::retype(texto, QString());
            // &OK, &Cancela, &Pesquisar, &Localizar, &Maiúsculas, &Idêntico
            for (const Qt::Key letra : {Qt::Key_O, Qt::Key_C, Qt::Key_P, Qt::Key_L, Qt::Key_M, Qt::Key_I})
                QTest::keyClick(texto, letra, Qt::AltModifier);
            digitado = texto->text();
            aberto = f.isVisible();
            auto* radio = f.findChild<QRadioButton*>(QStringLiteral("RadioMaiuscula"));
            maiusculas = !radio || radio->isChecked();
            QTest::keyClick(f.findChild<DBGrid*>(QStringLiteral("DBGrid1")), Qt::Key_Escape);
        });
        const QString sql = QStringLiteral("SELECT CODIGO, NOME FROM zelta_fin.pesquisa_teste");
        QVariant escolhido;
        if (dialogo == 0) {
            preparaChamada(SQL_CHAMADOR);
            escolhido = F_PesquisaGlobal->Open();
        } else if (dialogo == 2) {
            escolhido = F_PesquisaGlobal2->Open(sql, 1, 2, 1, pgWordSearch);
        } else {
            escolhido = F_PesquisaGlobal5->Open(sql, 1, 2, 1, pgWordSearch, QString());
        }
        QVERIFY(escolhido.isNull());
        // The letters are in the order of the keys pressed, and small because Shift was not held.
        // A missing one would mean that its shortcut had been taken by a button.
        QCOMPARE(digitado, QStringLiteral("ocplmi"));
        QVERIFY(aberto);
        QVERIFY(maiusculas);
        QVERIFY(dialogs->messages.isEmpty());
        QVERIFY(dialogs->unexpected.isEmpty());
    }

    // Pins two stages of the shutdown: libExit ends the three search dialogs but leaves
    // F_PesquisaGlobal5Report, which goes with libraryUnload. The fixture's cleanup still runs
    // afterwards, so it has to cope with dialogs already gone.
    void globalDialogsLiveFromStartUpToLibExit()
    {
        QVERIFY(F_PesquisaGlobal && F_PesquisaGlobal2 && F_PesquisaGlobal5 && F_PesquisaGlobal5Report);
        // A QPointer turns null when its object is destroyed, so it tells a real deletion from a
        // global pointer that was merely cleared.
        QPointer<QObject> multipla = F_PesquisaGlobal5Report;
        libExit();
        QVERIFY(!F_PesquisaGlobal && !F_PesquisaGlobal2 && !F_PesquisaGlobal5);
        QVERIFY(F_PesquisaGlobal5Report && multipla);
        libraryUnload();
        QVERIFY(!F_PesquisaGlobal5Report && !multipla);
    }
};

QTEST_MAIN(TestPesquisaGlobal)
#include "test_pesquisa_global.moc"
