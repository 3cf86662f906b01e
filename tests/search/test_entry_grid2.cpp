// The browse screen base: permissions on show, filtering through the filter
// builder with the query's parameters kept, AplicaFiltro, ordering by title
// clicks, printing from the menu, the refresh of one row, the keyboard.
#include "RealInput.h"
#include "FixturePesquisa.h"

#include "data/U_Datamodule_Library.h"
#include "framework/C_EntryGrid2.h"
#include "framework/listing/U_Listagem.h"
#include "library/Library.h"
#include "platform/Errors.h"
#include "platform/ui/Dialogs.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/RecordCount.h"
#include "search/C_FiltroGlobal.h"
#include "server/Installation.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QtTest>

using namespace zelta;
using namespace zelta::fin;

namespace {

// A list screen as a descendant builds it.
class TF_ListaTeste : public TF_EntryGrid2 {
public:
    // The query and the widgets are built before FormCreate runs. Nothing here opens the query;
    // the tests read it after show().
    TF_ListaTeste()
    {
        setObjectName(QStringLiteral("F_ListaTeste"));
        setWindowTitle(QStringLiteral("Lista de Teste"));
        Q_Lista = new Dataset(this);
        Q_Lista->setDatabaseName(DATA_BASE);
        // The parameter makes a lost value visible: MINIMO = 1 leaves codes 1, 2 and 4, while 0
        // lets all five rows through.
        Q_Lista->setSql({QStringLiteral("SELECT CODIGO, NOME, ATIVO FROM zelta_fin.pesquisa_teste"),
                         QStringLiteral("WHERE ATIVO >= :MINIMO")});
        Q_Lista->paramByName(QStringLiteral("MINIMO")).setAsInteger(1);
        Q_Lista->setCachedUpdates(true);
        // Counting the openings lets a test tell a requery from a screen that merely shows the
        // same rows.
        Q_Lista->afterOpen = [this](Dataset&) { ++aberturas; };
        DS_Lista = new DataSource(Q_Lista, this);
        Edit1 = new QLineEdit(this);
        contentLayout()->addWidget(Edit1);
        DBGrid1 = new DBGrid(this);
        DBGrid1->setDataSource(DS_Lista);
        DBGrid1->onTitleClick = [this](GridColumn* c) { OnCliqueTitulo(c); };
        contentLayout()->addWidget(DBGrid1);
        // The handler only counts, so a test can see the click without a record being inserted.
        B_Novo->onClick = [this](QObject*) { ++novos; };
        FormCreate();
        // Only MainTable is set here; showReadsThePermissions expects MainTableFiltro to point to
        // the same dataset once the screen is shown.
        MainTable = Q_Lista;
    }
    // The count goes up after the base handler returns, so a click that ends in an exception is
    // not counted.
    void B_AlteraClick(QObject* sender) override
    {
        TF_EntryGrid2::B_AlteraClick(sender);
        ++alteracoes;
    }

    Dataset* Q_Lista;
    DataSource* DS_Lista;
    QLineEdit* Edit1;
    DBGrid* DBGrid1;
    // The counters start at zero for each screen, and mostra() builds a new one, so counts do not
    // carry over between tests.
    int aberturas = 0, novos = 0, alteracoes = 0;
};

// The texts keep the order of the list, so comparing them checks the sequence as well as the
// contents.
QStringList itensDe(const QListWidget* lista)
{
    QStringList itens;
    for (int i = 0; i < lista->count(); ++i)
        itens << lista->item(i)->text();
    return itens;
}

// The column is found by field name because its position is not fixed by the test. A name that
// matches no column clicks nothing, and the mistake shows only in the comparisons that follow.
void clicaTitulo(DBGrid* grid, const QString& campo)
{
    for (int i = 0; i < grid->columnCount(); ++i)
        if (grid->column(i)->fieldName() == campo)
            test::clickTitle(grid, i);
}

} // namespace

// init() gives each test, and each row of a data table, its own installation, table and bound
// library; the test then calls mostra() for the screen. Modal dialogs are driven by scripts queued
// in modalScripts before the action that opens them.
class TestEntryGrid2 : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestInstallation> inst;
    std::unique_ptr<test::BoundLibrary> lib;
    // Declared last, so it is also destroyed first if the members go without cleanup().
    std::unique_ptr<TF_ListaTeste> tela;

    // The reference stays valid until the next call or until cleanup(). Whatever the screen reads
    // on show, such as permissions, must be in the database before this call.
    TF_ListaTeste& mostra()
    {
        tela = std::make_unique<TF_ListaTeste>();
        tela->show();
        return *tela;
    }
    // Needs mostra() first, since it dereferences tela. The codes come as text in the dataset's
    // row order, and a closed query gives an empty list.
    QStringList codigos() { return test::colunaDe(*tela->Q_Lista, QStringLiteral("CODIGO")); }

private Q_SLOTS:
    void init()
    {
        inst = std::make_unique<test::TestInstallation>(false);
        test::criaTabelaPesquisa(*inst);
        lib = std::make_unique<test::BoundLibrary>(*inst);
    }
    void cleanup()
    {
        // The reverse of the order of creation: the screen holds a dataset on the database, so it
        // goes before the library and the installation.
        tela.reset();
        lib.reset();
        inst.reset();
    }

    // A value of 1 forbids the operation and 0 allows it.
    void showReadsThePermissions_data()
    {
        QTest::addColumn<int>("noInsert");
        QTest::addColumn<int>("noUpdate");
        QTest::addColumn<int>("noDelete");
        QTest::newRow("all allowed") << 0 << 0 << 0;
        QTest::newRow("update forbidden") << 0 << 1 << 0;
        QTest::newRow("insert and delete forbidden") << 1 << 0 << 1;
    }
    void showReadsThePermissions()
    {
        QFETCH(int, noInsert);
        QFETCH(int, noUpdate);
        QFETCH(int, noDelete);
        // The row is written for the user named in the installation's settings, and before the
        // screen is shown, because the permissions are read at that moment.
        inst->exec(QStringLiteral("INSERT INTO zelta.PERMISSAO_USUARIO (USUARIO, NO_INSERT, NO_UPDATE, NO_DELETE) "
                                  "VALUES (?, ?, ?, ?)"),
                   {server::readSettings(inst->location()).user, noInsert, noUpdate, noDelete});
        TF_ListaTeste& t = mostra();
        QCOMPARE(t.NO_Insert, noInsert == 1);
        QCOMPARE(t.NO_Update, noUpdate == 1);
        QCOMPARE(t.NO_Delete, noDelete == 1);
        QCOMPARE(t.B_Novo->isEnabled(), !noInsert);
        QCOMPARE(t.Novo1->isEnabled(), !noInsert);
        QCOMPARE(t.B_Exclui->isEnabled(), !noDelete);
        QCOMPARE(t.Exclui1->isEnabled(), !noDelete);
        // Forbidding updates does not disable the button: it turns into "Visualiza" and stays
        // enabled, so the record can still be opened.
        QCOMPARE(t.B_Altera->text(), noUpdate ? QStringLiteral("&Visualiza") : QStringLiteral("&Altera"));
        QVERIFY(t.B_Altera->isEnabled() && t.Altera1->isEnabled());
        QCOMPARE(t.MainTableFiltro, t.Q_Lista);
        QCOMPARE(t.GetSQLPrincipal(), t.Q_Lista->sqlText());
        // Codes 3 and 5 have ATIVO = 0, below the MINIMO of 1.
        QCOMPARE(codigos(), (QStringList{"1", "2", "4"}));
        // Menu shortcuts click their buttons; Alt+Enter is not taken for Enter.
        QTest::keyClick(t.DBGrid1, Qt::Key_Return, Qt::AltModifier);
        QTest::keyClick(t.DBGrid1, Qt::Key_Insert);
        QCOMPARE(t.alteracoes, 1);
        // Insert goes through the button, so with insertion forbidden the key must count nothing;
        // Alt+Enter counts in every row, even with updates forbidden.
        QCOMPARE(t.novos, noInsert ? 0 : 1);
    }

    // "Exclui" and its Ctrl+Del are off while the list is empty, and back
    // once it shows a row.
    void exclusionWaitsForARow()
    {
        TF_ListaTeste& t = mostra();
        int exclusoes = 0;
        // Replaces the screen's own handler, so the key is counted and no row is deleted.
        t.B_Exclui->onClick = [&](QObject*) { ++exclusoes; };
        t.Q_Lista->close();
        // No row has an ATIVO of 99, so reopening gives an empty list.
        t.Q_Lista->paramByName(QStringLiteral("MINIMO")).setAsInteger(99);
        t.Q_Lista->open();
        QVERIFY(!t.B_Exclui->isEnabled());
        QVERIFY(!t.Exclui1->isEnabled());
        QTest::keyClick(t.DBGrid1, Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(exclusoes, 0);
        t.Q_Lista->close();
        t.Q_Lista->paramByName(QStringLiteral("MINIMO")).setAsInteger(1);
        t.Q_Lista->open();
        QVERIFY(t.B_Exclui->isEnabled());
        QTest::keyClick(t.DBGrid1, Qt::Key_Delete, Qt::ControlModifier);
        // The same key now counts once, which shows that the zero above came from the disabled
        // entry and not from a key press that went astray.
        QCOMPARE(exclusoes, 1);
    }

    // The menu writes its shortcuts as the system names them.
    void menuEntriesShowTheirKeysAsTheSystemWritesThem()
    {
        TF_ListaTeste& t = mostra();
        QCOMPARE(t.Novo1->shortcut().toString(QKeySequence::NativeText), QStringLiteral("Ins"));
        // Qt calls the main key Return and the keypad's Enter. The label says Enter, yet both keys
        // must work: the main one is pressed in showReadsThePermissions, the keypad's below.
        QCOMPARE(t.Altera1->shortcut().toString(QKeySequence::NativeText), QStringLiteral("Alt+Enter"));
        QCOMPARE(t.Exclui1->shortcut().toString(QKeySequence::NativeText), QStringLiteral("Ctrl+Del"));
        // The keypad's Enter alters as the main one does.
        QTest::keyClick(t.DBGrid1, Qt::Key_Enter, Qt::AltModifier | Qt::KeypadModifier);
        QCOMPARE(t.alteracoes, 1);
    }

    void enterMovesToTheNextControl()
    {
        TF_ListaTeste& t = mostra();
        t.Edit1->setFocus();
        QTest::keyClick(t.Edit1, Qt::Key_Return);
        // focusWidget() of the form returns the child that last took the focus within it, so this
        // works even if the window is not the active one.
        QVERIFY(t.focusWidget() != t.Edit1);
        QCOMPARE(t.alteracoes, 0);
    }

    void aFilterKeepsTheParametersAndACancelRequeriesNothing()
    {
        ScopedScriptedDialogs dialogs;
        TF_ListaTeste& t = mostra();
        // The script has to be queued first: the dialog is modal, so the key press below returns
        // only after it has closed.
        dialogs->modalScripts.push_back([](Form& f) {
            auto& d = static_cast<TF_FiltroGlobal&>(f);
            test::retype(d.MemoWhere, QStringLiteral("CODIGO > 1"));
            test::clickItem(d.ListFieldOrder, QStringLiteral("NOME"));
            test::setTicked(d.ckDesc, true);
            test::press(d.B_adiciona);
            test::press(d.B_OK);
        });
        QTest::keyClick(t.DBGrid1, Qt::Key_F, Qt::ControlModifier);
        // Of the active codes 1, 2 and 4, the condition leaves 2 ('ABC') and 4 ('D'ÁVILA'); by
        // name descending, 4 comes first.
        QCOMPARE(codigos(), (QStringList{"4", "2"})); // MINIMO still 1
        // The statement was rewritten, and the parameter must keep its type as well as its value.
        QCOMPARE(t.Q_Lista->paramByName(QStringLiteral("MINIMO")).dataType, FieldType::Integer);
        QCOMPARE(t.GetCriterioFiltro(), QStringLiteral("CODIGO > 1"));
        // The ordering is remembered as comma text, where an item with a space is quoted.
        QCOMPARE(t.ULTIMO_ORDER_BY_Filtro, QStringLiteral("\"NOME desc\""));
        const QString filtrado = t.Q_Lista->sqlText();
        // The statement and the number of openings are noted here; the two attempts that follow
        // must leave both unchanged.
        const int aberturas = t.aberturas;

        // The dialog opens with what was remembered; cancel changes nothing.
        QString criterio;
        QStringList ordem;
        dialogs->modalScripts.push_back([&](Form& f) {
            auto& d = static_cast<TF_FiltroGlobal&>(f);
            criterio = d.MemoWhere->toPlainText();
            ordem = itensDe(d.ListFieldOrderSelect);
            // A different condition is typed before cancelling, so there is something to discard.
            test::retype(d.MemoWhere, QStringLiteral("CODIGO > 3"));
            test::press(d.B_Cancela);
        });
        test::press(t.B_Filtro);
        QCOMPARE(criterio, QStringLiteral("CODIGO > 1"));
        QCOMPARE(ordem, QStringList{"NOME desc"});
        // The same statement apart from letter case: nothing either.
        dialogs->modalScripts.push_back([](Form& f) {
            auto& d = static_cast<TF_FiltroGlobal&>(f);
            test::retype(d.MemoWhere, QStringLiteral("codigo > 1"));
            test::press(d.B_OK);
        });
        test::press(t.B_Filtro);
        QCOMPARE(t.aberturas, aberturas);
        QCOMPARE(t.Q_Lista->sqlText(), filtrado);
        // The remembered condition keeps its capitals: the lower-case retyping was not taken over.
        QCOMPARE(t.GetCriterioFiltro(), QStringLiteral("CODIGO > 1"));
        QVERIFY(dialogs->unexpected.isEmpty());
    }

    // The line under the list says how many records it holds, and which
    // filter is in force.
    void theListShowsItsRecordsAndTheFilterInForce()
    {
        ScopedScriptedDialogs dialogs;
        TF_ListaTeste& t = mostra();
        auto* status = t.findChild<RecordCount*>(QStringLiteral("StatusRegistros"));
        QVERIFY(status);
        // The QTRY macros keep processing events until the text matches, so the line may be
        // updated some time after the rows are read.
        QTRY_COMPARE(status->text(), QStringLiteral("3 registros"));
        QVERIFY(status->filterText().isEmpty());
        dialogs->modalScripts.push_back([](Form& f) {
            auto& d = static_cast<TF_FiltroGlobal&>(f);
            test::retype(d.MemoWhere, QStringLiteral("CODIGO > 2"));
            test::press(d.B_OK);
        });
        test::press(t.B_Filtro);
        // Of codes 1, 2 and 4 only 4 is left, so the singular is expected.
        QTRY_VERIFY(status->text().startsWith(QStringLiteral("1 registro   |   Filtrado: CODIGO > 2")));
        // A condition set by the program counts as a filter too.
        t.AplicaFiltro(QStringLiteral("ATIVO = 1"));
        // The typed condition and the program's are joined with "e" for the reader; code 4 meets
        // both, so the count stays at one.
        QTRY_COMPARE(status->filterText(), QStringLiteral("CODIGO > 2 e ATIVO = 1"));
        QTRY_VERIFY(status->text().startsWith(QStringLiteral("1 registro")));
        QVERIFY(dialogs->unexpected.isEmpty());
    }

    void titleClicksOrderAndTheFilterOffersTheColumn()
    {
        ScopedScriptedDialogs dialogs;
        TF_ListaTeste& t = mostra();
        QList<QStringList> ordens;
        for (int i = 0; i < 3; ++i) {
            clicaTitulo(t.DBGrid1, QStringLiteral("NOME"));
            ordens << codigos();
        }
        // Capitals sort before small letters here: 'ABC' (2), 'D'ÁVILA' (4), 'abc' (1). The second
        // click reverses this and the third restores it.
        QCOMPARE(ordens.value(0), (QStringList{"2", "4", "1"}));
        QCOMPARE(ordens.value(1), (QStringList{"1", "4", "2"}));
        QCOMPARE(ordens.value(2), (QStringList{"2", "4", "1"}));
        // Three clicks, yet the query is wrapped once; each later click replaces the ordering
        // only.
        QCOMPARE(t.Q_Lista->sqlText().count(QLatin1String("SELECT * FROM (")), 1);
        // The third click is ascending again, so no desc is stored. The filter dialog below reads
        // this text back as the chosen item NOME.
        QCOMPARE(t.ULTIMO_ORDER_BY_Filtro, QStringLiteral("\"NOME\""));

        QStringList oferecidas, escolhidas;
        dialogs->modalScripts.push_back([&](Form& f) {
            auto& d = static_cast<TF_FiltroGlobal&>(f);
            oferecidas = itensDe(d.ListFieldOrder);
            escolhidas = itensDe(d.ListFieldOrderSelect);
            test::retype(d.MemoWhere, QStringLiteral("CODIGO <> 4"));
            test::press(d.B_OK);
        });
        test::press(t.B_Filtro);
        QCOMPARE(escolhidas, QStringList{"NOME"});
        // NOME is already chosen and so is not offered again; the other two come in alphabetical
        // order, not in that of the SELECT.
        QCOMPARE(oferecidas, (QStringList{"ATIVO", "CODIGO"}));
        QCOMPARE(codigos(), (QStringList{"2", "1"}));
        // A title click keeps the filter's condition.
        clicaTitulo(t.DBGrid1, QStringLiteral("CODIGO"));
        clicaTitulo(t.DBGrid1, QStringLiteral("CODIGO"));
        // Two clicks on CODIGO sort it descending. A lost condition would bring code 4 back in
        // front, and a single effective click would give 1, 2.
        QCOMPARE(codigos(), (QStringList{"2", "1"}));
        QCOMPARE(t.Q_Lista->paramByName(QStringLiteral("MINIMO")).value.toInt(), 1);
    }

    void aplicaFiltroJoinsItsConditionToLaterFilters()
    {
        ScopedScriptedDialogs dialogs;
        TF_ListaTeste& t = mostra();
        // With MINIMO at 1 no row could meet ATIVO = 0, so the two rows found below also prove
        // that the new value reached the query.
        t.Q_Lista->paramByName(QStringLiteral("MINIMO")).setAsInteger(0);
        t.AplicaFiltro(QStringLiteral("ATIVO = 0"));
        QCOMPARE(t.ULTIMA_CONDICAO_EXTRA, QStringLiteral("ATIVO = 0"));
        QStringList achados = codigos();
        // No ordering was asked for, so the codes are sorted before comparing.
        achados.sort();
        QCOMPARE(achados, (QStringList{"3", "5"}));
        dialogs->modalScripts.push_back([](Form& f) {
            auto& d = static_cast<TF_FiltroGlobal&>(f);
            test::retype(d.MemoWhere, QStringLiteral("CODIGO > 3"));
            test::press(d.B_OK);
        });
        test::press(t.B_Filtro);
        // Both conditions apply: code 4 passes CODIGO > 3 but is active, which leaves 5.
        QCOMPARE(codigos(), QStringList{"5"});
        QVERIFY(dialogs->messages.isEmpty());

        // A condition the database refuses: its message, then nothing changes.
        const QString antes = t.Q_Lista->sqlText();
        // AplicaFiltro shows the message itself and then throws SilentAbort, so the caller's next
        // steps do not run.
        QVERIFY_THROWS_EXCEPTION(SilentAbort, t.AplicaFiltro(QStringLiteral("NAO_EXISTE = 1")));
        QVERIFY(dialogs->lastMessage().startsWith(QStringLiteral("Erro no filtro!")));
        QCOMPARE(t.Q_Lista->sqlText(), antes);
        QCOMPARE(t.ULTIMA_CONDICAO_EXTRA, QStringLiteral("ATIVO = 0"));
        // The rows are checked too: the dataset still delivers the result of the last good filter.
        QCOMPARE(codigos(), QStringList{"5"});
    }

    void theMenuPrintsTheGridEvenWithItsButtonDisabled()
    {
        ScopedScriptedDialogs dialogs;
        TF_ListaTeste& t = mostra();
        // With Grid unset the shortcut must open nothing; assigning it below is what makes the
        // same key print.
        QVERIFY(!t.B_Print->isEnabled());
        QTest::keyClick(t.DBGrid1, Qt::Key_P, Qt::ControlModifier); // nothing to print
        QVERIFY(dialogs->modalForms.isEmpty());
        t.Grid = t.DBGrid1;
        QString titulo;
        dialogs->modalScripts.push_back([&](Form&) {
            // The listing is looked up while the preview is open, since it no longer exists once
            // the key press returns.
            if (auto* r = tela->findChild<TF_Listagem*>())
                titulo = r->QRLabel1->caption;
        });
        QTest::keyClick(t.DBGrid1, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(dialogs->modalForms.size(), 1);
        // The title is "Listagem " followed by the window title.
        QCOMPARE(titulo, QStringLiteral("Listagem Lista de Teste"));
        QVERIFY(!tela->findChild<TF_Listagem*>()); // freed after the preview
    }

    void atualizaValueFieldsReloadsTheCurrentRow()
    {
        TF_ListaTeste& t = mostra();
        // Record numbers count from zero: 0 is code 1 and 1 is code 2.
        t.Q_Lista->setRecNo(1);
        QCOMPARE(t.Q_Lista->fieldByName(QStringLiteral("CODIGO")).asInteger(), 2);
        // Changed directly in the table, so the dataset still holds 'ABC' until the row is
        // reloaded.
        inst->exec(QStringLiteral("UPDATE zelta_fin.pesquisa_teste SET NOME = 'Outro' WHERE CODIGO = 2"));
        t.AtualizaValueFields(QStringLiteral("CODIGO"));
        QCOMPARE(t.Q_Lista->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("Outro"));
        // The dataset caches its updates, so a reload recorded as an edit would be left pending
        // and could be written back later.
        QVERIFY(!t.Q_Lista->updatesPending());
        QCOMPARE(inst->scalar(QStringLiteral("SELECT COUNT(*) FROM zelta_fin.pesquisa_teste")).toInt(), 5);

        // A key no longer in the database leaves the row as it is.
        inst->exec(QStringLiteral("DELETE FROM zelta_fin.pesquisa_teste WHERE CODIGO = 2"));
        t.AtualizaValueFields(QStringLiteral("CODIGO"));
        QCOMPARE(t.Q_Lista->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("Outro"));
        // The current row does not move either, although its record is gone from the table.
        QCOMPARE(t.Q_Lista->recNo(), 1);
    }
};

// Creates the application object that the widgets need before the first test runs.
QTEST_MAIN(TestEntryGrid2)
#include "test_entry_grid2.moc"
