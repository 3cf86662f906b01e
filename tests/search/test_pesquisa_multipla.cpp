// The multi-select search: the chosen rows in row order, the single-row
// result, ticks in memory only, the state filter and its colours, and the
// parameters that reset after every use.
#include "RealInput.h"
#include "FixturePesquisa.h"

#include "library/Library.h"
#include "platform/ui/Dialogs.h"
#include "platform/widgets/DBTableView.h"
#include "search/C_PesquisaGlobal5Report.h"

#include <QCheckBox>
#include <QComboBox>
#include <QtTest>

using namespace zelta;
using namespace zelta::fin;

namespace {
// SEL is the constant 0 and no column of the table, so a tick has no stored value behind it. ORDER
// BY fixes the row positions: grid rows 0, 1 and 2 are CODIGO 1, 2 and 3.
const QString SQL_MULTIPLA =
    QStringLiteral("SELECT 0 SEL, CODIGO, NOME FROM zelta_fin.pesquisa_teste WHERE CODIGO <= 3 ORDER BY CODIGO");
const QString SQL_ATIVO = QStringLiteral("SELECT CODIGO, NOME, ATIVO FROM zelta_fin.pesquisa_teste ORDER BY CODIGO");

// The downcast is not checked, so a script that uses it must be queued for an opening of this
// dialog; on another Form it would be undefined behaviour.
TF_PesquisaGlobal5Report& dialogo(Form& f) { return static_cast<TF_PesquisaGlobal5Report&>(f); }

// Clicks the check box of a row when it does not show that state.
void marca(TF_PesquisaGlobal5Report& d, int linha, bool marcado)
{
    DatasetModel* m = d.cxGrid1DBTableView1->datasetModel();
    const QModelIndex celula = m->index(linha, 0);
    // Column 0 is SEL. A click toggles the box, so it is sent just when the shown state differs
    // from the wanted one.
    if ((celula.data(Qt::CheckStateRole).toInt() == Qt::Checked) != marcado)
        test::clickCheckBoxCell(d.cxGrid1DBTableView1, celula);
    // If this fails, QCOMPARE returns from the helper but not from the script that called it.
    QCOMPARE(celula.data(Qt::CheckStateRole).toInt() == Qt::Checked, marcado);
}

// Reads SEL from the query rather than from the grid, one text per row: "1" for ticked, "0" for
// not ticked.
QStringList marcas(TF_PesquisaGlobal5Report& d) { return test::colunaDe(*d.Query, QStringLiteral("SEL")); }

// Keeps the column order of the view. A column without a field goes in by its object name, so an
// unbound one can be recognised in a failed comparison.
QStringList visiveis(TF_PesquisaGlobal5Report& d)
{
    QStringList nomes;
    for (GridColumn* c : d.cxGrid1DBTableView1->columns())
        if (c->visible())
            nomes << (c->fieldName().isEmpty() ? c->objectName() : c->fieldName());
    return nomes;
}
} // namespace

// The tests fill parametrosPesquisa, queue a script and call Open, which runs the script while the
// dialog is up. Scripts drive the widgets and copy what they see into locals, most of it compared
// once Open has returned. The result tells the endings apart: nullopt for a cancel or a search
// that cannot start, an empty list for OK with nothing ticked, else the chosen values. Open resets
// the parameters, so a second opening has to set them again.
class TestPesquisaMultipla : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestInstallation> inst;
    std::unique_ptr<test::BoundLibrary> lib;

    QString tabela() { return inst->scalar(QStringLiteral("SELECT COUNT(*) FROM zelta_fin.pesquisa_teste")).toString(); }

private Q_SLOTS:
    // QtTest calls init before each test function and again before each data row, so ticks and
    // rows of one case cannot reach the next.
    void init()
    {
        inst = std::make_unique<test::TestInstallation>(false);
        test::criaTabelaPesquisa(*inst);
        lib = std::make_unique<test::BoundLibrary>(*inst);
    }
    void cleanup()
    {
        // lib was made from *inst, so it has to go first.
        lib.reset();
        inst.reset();
    }

    void multiSelectReturnsTheTickedRowsInRowOrder()
    {
        ScopedScriptedDialogs dialogs;
        QStringList colunas, lista;
        dialogs->modalScripts.push_back([&](Form& f) {
            auto& d = dialogo(f);
            colunas = visiveis(d);
            for (int i = 0; i < d.ComboBox1->count(); ++i)
                lista << d.ComboBox1->itemText(i);
            // Rows are ticked in the order 2, 0, 1 and row 1 is unticked again. Rows 0 and 2
            // remain, and the expected list is abc, Abcdef: grid order, not click order.
            marca(d, 2, true);
            marca(d, 0, true);
            marca(d, 1, true);
            marca(d, 1, false);
            test::press(d.B_OK);
        });
        F_PesquisaGlobal5Report->parametrosPesquisa.Sql = SQL_MULTIPLA;
        // ResultField counts from 1 and passes over SEL: 2 is NOME here, just as it is in a plain
        // SELECT CODIGO, NOME.
        F_PesquisaGlobal5Report->parametrosPesquisa.ResultField = 2;
        F_PesquisaGlobal5Report->parametrosPesquisa.utilizaMultiplasSelecao = true;
        QCOMPARE(F_PesquisaGlobal5Report->Open(), (QStringList{"abc", "Abcdef"}));
        QCOMPARE(colunas, (QStringList{"SEL", "CODIGO", "NOME"}));
        // SEL is a visible grid column but not a searchable one, so the combo box leaves it out.
        QCOMPARE(lista, (QStringList{"CODIGO", "NOME"}));
        QCOMPARE(F_PesquisaGlobal5Report->parametrosPesquisa.Sql, QString()); // reset
        QCOMPARE(F_PesquisaGlobal5Report->parametrosPesquisa.ResultField, QVariant(1));
        QVERIFY(!F_PesquisaGlobal5Report->Query->active());
        // Confirming has neither added nor removed a row of the table.
        QCOMPARE(tabela(), QStringLiteral("5"));
        QVERIFY(dialogs->unexpected.isEmpty());
    }

    void selectAllThenInvertLeavesNothingTickedOnTheSameRow()
    {
        ScopedScriptedDialogs dialogs;
        QStringList todos, invertidos;
        int antes = -1, depois = -1;
        dialogs->modalScripts.push_back([&](Form& f) {
            auto& d = dialogo(f);
            // Column 1 is CODIGO, so this makes row 1 current without touching the check boxes in
            // column 0.
            test::clickCell(d.cxGrid1DBTableView1, d.cxGrid1DBTableView1->model()->index(1, 1));
            antes = d.Query->recNo();
            test::press(d.b_SelecionarTodos);
            todos = marcas(d);
            test::press(d.b_InverterSelecao);
            invertidos = marcas(d);
            depois = d.Query->recNo();
            test::press(d.B_OK);
        });
        F_PesquisaGlobal5Report->parametrosPesquisa.Sql = SQL_MULTIPLA;
        F_PesquisaGlobal5Report->parametrosPesquisa.utilizaMultiplasSelecao = true;
        // OK with nothing ticked still counts as a confirmation: an empty list, not nullopt.
        QCOMPARE(F_PesquisaGlobal5Report->Open(), QStringList{});
        QCOMPARE(todos, (QStringList{"1", "1", "1"}));
        QCOMPARE(invertidos, (QStringList{"0", "0", "0"}));
        // recNo counts from 0, so the clicked row gives 1. Both buttons change all three rows, and
        // the current row must still be the same afterwards.
        QCOMPARE(antes, 1);
        QCOMPARE(depois, antes);
        QCOMPARE(inst->scalar(QStringLiteral("SELECT COUNT(*) FROM zelta_fin.pesquisa_teste WHERE CODIGO <= 3")).toInt(),
                 3);
    }

    void singleRowsAndDoubleClicks_data()
    {
        // The values of each data row must follow the order and types of these columns. linha is
        // the grid row to double-click; -1 means that the script clicks nothing and waits for the
        // dialog to close by itself.
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("multipla");
        QTest::addColumn<int>("linha");
        QTest::addColumn<QStringList>("esperado");
        // One row in the result confirms on show, ticked or not.
        QTest::newRow("multi-select, one row")
            << "SELECT 0 SEL, CODIGO, NOME FROM zelta_fin.pesquisa_teste WHERE CODIGO = 2" << true << -1
            << QStringList{"ABC"};
        // Grid row 1 is CODIGO 2, so the result is ABC, given as a list of one even without
        // multi-select.
        QTest::newRow("single-select, current row")
            << "SELECT CODIGO, NOME FROM zelta_fin.pesquisa_teste ORDER BY CODIGO" << false << 1 << QStringList{"ABC"};
        // Grid row 2 is CODIGO 3. The double click both ticks it and confirms, so no separate tick
        // or OK is needed.
        QTest::newRow("multi-select, double click ticks") << SQL_MULTIPLA << true << 2 << QStringList{"Abcdef"};
    }
    void singleRowsAndDoubleClicks()
    {
        QFETCH(QString, sql);
        QFETCH(bool, multipla);
        QFETCH(int, linha);
        QFETCH(QStringList, esperado);
        ScopedScriptedDialogs dialogs;
        dialogs->modalScripts.push_back([&](Form& f) {
            auto& d = dialogo(f);
            if (linha < 0) {
                // QTRY_VERIFY goes on processing events while it waits, so a close that comes
                // shortly after the show is still seen.
                QTRY_VERIFY(!d.isVisible());
                return;
            }
            test::doubleClickCell(d.cxGrid1DBTableView1, d.cxGrid1DBTableView1->model()->index(linha, 1));
        });
        F_PesquisaGlobal5Report->parametrosPesquisa.Sql = sql;
        F_PesquisaGlobal5Report->parametrosPesquisa.ResultField = 2;
        F_PesquisaGlobal5Report->parametrosPesquisa.utilizaMultiplasSelecao = multipla;
        QCOMPARE(F_PesquisaGlobal5Report->Open(), esperado);
        QVERIFY(dialogs->unexpected.isEmpty());
    }

    // A double click chooses a row: on an empty result it confirms nothing.
    void aDoubleClickOnAnEmptyResultConfirmsNothing_data()
    {
        QTest::addColumn<bool>("multipla");
        QTest::newRow("multi-select") << true;
        QTest::newRow("single-select") << false;
    }
    void aDoubleClickOnAnEmptyResultConfirmsNothing()
    {
        QFETCH(bool, multipla);
        ScopedScriptedDialogs dialogs;
        bool abertoAposDuploClique = false;
        dialogs->modalScripts.push_back([&](Form& f) {
            auto& d = dialogo(f);
            QCOMPARE(d.Query->recordCount(), 0);
            // An empty result has no cell to aim at, so the double click goes to a fixed point of
            // the viewport.
            test::doubleClickAt(d.cxGrid1DBTableView1->viewport(), QPoint(30, 10));
            // Read before B_Cancela is pressed, because the nullopt from Open alone could not tell
            // whether the double click had already closed the dialog.
            abertoAposDuploClique = d.isVisible();
            test::press(d.B_Cancela);
        });
        // The codes go up to 5, so both statements give no rows. Unlike a one-row result, an empty
        // one leaves the dialog open.
        F_PesquisaGlobal5Report->parametrosPesquisa.Sql = multipla
            ? QStringLiteral("SELECT 0 SEL, CODIGO, NOME FROM zelta_fin.pesquisa_teste WHERE CODIGO > 100")
            : QStringLiteral("SELECT CODIGO, NOME FROM zelta_fin.pesquisa_teste WHERE CODIGO > 100");
        F_PesquisaGlobal5Report->parametrosPesquisa.utilizaMultiplasSelecao = multipla;
        QCOMPARE(F_PesquisaGlobal5Report->Open(), std::nullopt);
        QVERIFY(abertoAposDuploClique);
        QVERIFY(dialogs->unexpected.isEmpty());
    }

    void theStateFilterAndItsColours()
    {
        ScopedScriptedDialogs dialogs;
        QStringList ativos, ambos, inativos, semSituacao, colunas, lista;
        CellStyle selecionada, inativa, ativa;
        dialogs->modalScripts.push_back([&](Form& f) {
            auto& d = dialogo(f);
            ativos = test::colunaDe(*d.Query, QStringLiteral("CODIGO"));
            colunas = visiveis(d);
            for (int i = 0; i < d.ComboBox1->count(); ++i)
                lista << d.ComboBox1->itemText(i);
            // Each press toggles one box, so the order matters. From active alone (1, 2, 4) this
            // goes to both (1 to 5), and the next press to inactive alone (3, 5).
            test::press(d.chkInativos);
            ambos = test::colunaDe(*d.Query, QStringLiteral("CODIGO"));
            test::press(d.chkAtivos);
            inativos = test::colunaDe(*d.Query, QStringLiteral("CODIGO"));
            // The rows are now CODIGO 3 and 5, both inactive. Record 0 is drawn as selected and
            // gets white text, so selection outranks the red of an inactive row; record 1, not
            // selected, gets the red.
            d.cxGrid1DBTableView1CustomDrawCell(0, d.grdAtivo, true, selecionada);
            d.cxGrid1DBTableView1CustomDrawCell(1, d.grdAtivo, false, inativa);
            test::press(d.chkAtivos);
            // With both states shown again, record 0 is CODIGO 1, an active row, hence black.
            d.cxGrid1DBTableView1CustomDrawCell(0, d.grdAtivo, false, ativa);
            test::press(d.chkAtivos);
            test::press(d.chkInativos); // neither: refused
            semSituacao = test::colunaDe(*d.Query, QStringLiteral("CODIGO"));
            test::press(d.B_Cancela);
        });
        F_PesquisaGlobal5Report->parametrosPesquisa.Sql = SQL_ATIVO;
        F_PesquisaGlobal5Report->parametrosPesquisa.DefaultField = 1;
        QCOMPARE(F_PesquisaGlobal5Report->Open(), std::nullopt);
        QCOMPARE(ativos, (QStringList{"1", "2", "4"}));
        QCOMPARE(ambos, (QStringList{"1", "2", "3", "4", "5"}));
        QCOMPARE(inativos, (QStringList{"3", "5"}));
        // The refused press leaves the rows of the last valid choice in place instead of emptying
        // the grid.
        QCOMPARE(semSituacao, (QStringList{"3", "5"}));
        QCOMPARE(dialogs->lastMessage(), QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"));
        QCOMPARE(dialogs->messages.last().type, MsgType::Information);
        // The flag column is neither visible nor searchable, though grdAtivo still serves the
        // drawing calls above.
        QCOMPARE(colunas, (QStringList{"CODIGO", "NOME"}));
        QCOMPARE(lista, (QStringList{"CODIGO", "NOME"}));
        QCOMPARE(selecionada.text, QColor(Qt::white));
        QCOMPARE(selecionada.background, QColor(10, 36, 106));
        QCOMPARE(inativa.text, QColor(Qt::red));
        QCOMPARE(ativa.text, QColor(Qt::black));

        // Named in lower case, the flag stays a column like any other.
        dialogs->modalScripts.push_back([&](Form& f) {
            colunas = visiveis(dialogo(f));
            test::press(dialogo(f).B_Cancela);
        });
        F_PesquisaGlobal5Report->parametrosPesquisa.Sql = SQL_ATIVO;
        // The name is compared with its case, so "ativo" does not pick out ATIVO and nothing is
        // hidden.
        F_PesquisaGlobal5Report->parametrosPesquisa.nomeCampoAtivo = QStringLiteral("ativo");
        F_PesquisaGlobal5Report->Open();
        QCOMPARE(colunas, (QStringList{"CODIGO", "NOME", "ATIVO"}));
    }

    void cancelGivesNoListAndTheNextOpenNeedsItsParameters()
    {
        ScopedScriptedDialogs dialogs;
        dialogs->modalScripts.push_back([](Form& f) { QTest::keyClick(dialogo(f).cxGrid1DBTableView1, Qt::Key_Escape); });
        F_PesquisaGlobal5Report->parametrosPesquisa.Sql = SQL_MULTIPLA;
        F_PesquisaGlobal5Report->parametrosPesquisa.utilizaMultiplasSelecao = true;
        QCOMPARE(F_PesquisaGlobal5Report->Open(), std::nullopt);
        // A cancel resets the parameters too; a flag left over would turn the next plain search
        // into a multi-select one.
        QVERIFY(!F_PesquisaGlobal5Report->parametrosPesquisa.utilizaMultiplasSelecao);
        QCOMPARE(F_PesquisaGlobal5Report->Open(), std::nullopt); // no statement: fails at once
        // Still 1: the second Open came back without showing a dialog, so it needed no script.
        QCOMPARE(dialogs->modalForms.size(), 1);

        // More result columns than the grid has places.
        QStringList colunas;
        // The aliases C0 to C10 give eleven distinct names, so the statement itself is valid and
        // it is the number of columns that makes Open give up before a dialog shows.
        for (int i = 0; i < 11; ++i)
            colunas << QStringLiteral("CODIGO C%1").arg(i);
        F_PesquisaGlobal5Report->parametrosPesquisa.Sql =
            QStringLiteral("SELECT ") + colunas.join(QStringLiteral(", ")) + QStringLiteral(" FROM zelta_fin.pesquisa_teste");
        QCOMPARE(F_PesquisaGlobal5Report->Open(), std::nullopt);
        QCOMPARE(dialogs->modalForms.size(), 1);
        QVERIFY(dialogs->unexpected.isEmpty());
    }
};

QTEST_MAIN(TestPesquisaMultipla)
#include "test_pesquisa_multipla.moc"
