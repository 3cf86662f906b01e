// The detail screen of a write-off type worked as a user works it: what each
// kind shows and enables (with and without a company in agriculture), the
// options of N and V fixed once the type exists, the payables and
// entity-debit rules, the debit species typed or chosen in its search, the
// three-way commission choice, and an option hidden by the configuration.
#include "RealInput.h"
#include "Teclado.h"
#include "TelaTipoBaixa.h"

#include "platform/dataset/Dataset.h"
#include "platform/ui/Dialogs.h"
#include "platform/widgets/DBCheckBox.h"
#include "platform/widgets/DBEdit.h"
#include "platform/widgets/DBRadioGroup.h"
#include "platform/widgets/DBText.h"
#include "writeoff/U_Tipo_Baixa.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QApplication>
#include <QTabBar>
#include <QTabWidget>

using namespace zelta;
using namespace zelta::fin;
using test::clica;
using test::componente;
using test::marca;

namespace {

// The page is looked up by its widget, so the answer does not depend on tab order. A hidden tab
// keeps its index in QTabWidget, and isTabVisible gives false for an index of -1. Asking the page
// itself would mislead, because a page that is merely not in front is hidden too.
bool abaBancoVisivel(Form& f)
{
    auto* abas = componente<QTabWidget>(&f, "PageControl1");
    return abas->isTabVisible(abas->indexOf(componente<QWidget>(&f, "TabSheet3")));
}

// Whether an option stands beside the item of the type choice.
bool aoLadoDoItem(Form& f, const char* opcao, int item)
{
    // Both rectangles come from geometry(), which is relative to the parent widget, so the
    // comparison presumes that the option and the item's button are laid out in the same parent.
    auto* tipo = componente<DBRadioGroup>(&f, "AdrockDBRadioGroup1");
    const QRect linha = tipo->button(item)->geometry();
    const QRect o = componente<QWidget>(&f, opcao)->geometry();
    // The option's centre must fall within the height of the item's row and its left edge must lie
    // further right. With a row from y 100 to 119, a centre at 110 passes and one at 125 belongs
    // to another row.
    return o.center().y() >= linha.top() && o.center().y() <= linha.bottom() && o.left() > linha.left();
}

// Presses a key where the focus is and names where the focus went.
QString tecla(int key, Qt::KeyboardModifiers modificadores = Qt::NoModifier)
{
    // The target is looked up at each press, so repeated calls walk on from wherever the last one
    // ended. The form has to be the active window first, since QApplication has no focus widget
    // otherwise.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modificadores);
    return test::nomeDoFoco();
}

// isEnabled() also answers false when a parent is disabled, so a control inside a disabled group
// box counts as disabled.
bool habilitada(Form& f, const char* nome) { return componente<QWidget>(&f, nome)->isEnabled(); }
// isHidden() tells whether the control itself was hidden. Unlike !isVisible(), it stays false for
// a shown control that lies on a tab page not in front.
bool oculta(Form& f, const char* nome) { return componente<QWidget>(&f, nome)->isHidden(); }

} // namespace

// Works the detail form through the list that opens it. A test queues a script in modalScripts and
// then clicks B_Novo or B_Altera; the click opens the form modally, and the script runs on it
// before the click returns. Scripts, answers and database changes must therefore be in place
// before the click, while what was saved is checked after it. Inside a script the record is read
// through tipo(), the list's own dataset, which the detail form edits.
class TestTipoBaixaDetalhe : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TelaTipoBaixa> t;

    // Fetched through t at each call because each test builds its own screen. It is valid from the
    // make_unique in a test until cleanup().
    Dataset& tipo() { return *t->lista->Q_Tipo_Baixa; }

private Q_SLOTS:
    // Qt Test calls this after each data row as well as after each test, also when a check has
    // failed, so no screen outlives its row into the next one.
    void cleanup() { t.reset(); }

    // A new type as each kind is chosen, in a trading company (1) and in an
    // agricultural cooperative (2).
    void whatEachKindShows_data()
    {
        // The columns are filled by position in the rows below, so a new column needs its value at
        // the same place in each row.
        QTest::addColumn<int>("empresa");
        QTest::addColumn<int>("posicao");
        QTest::addColumn<bool>("banco");      // the tab "Banco"
        QTest::addColumn<bool>("graos");      // "Recebimento de Grãos"
        QTest::addColumn<bool>("estorno");    // "Gerar Estorno Comissão" beside "Cancelamento"
        QTest::addColumn<bool>("conversao");  // the three commission choices beside "Conversão"
        QTest::addColumn<bool>("receber");    // "Contas a Receber" enabled (and ticked as stored)
        QTest::addColumn<bool>("alteraEmpresa");

        QTest::newRow("C") << 1 << 0 << true << false << false << false << true << false;
        // Position 1 is the one kind here that enables "Altera Empresa Cheque"; the tests below
        // use it for the entity debit as well.
        QTest::newRow("B") << 1 << 1 << true << false << false << false << true << true;
        QTest::newRow("N") << 1 << 2 << false << false << true << false << true << false;
        QTest::newRow("D") << 1 << 3 << false << false << false << false << true << false;
        // Same position as the row above with company 2 instead of 1, so the grain option can be
        // due to nothing but the company. The next row keeps company 2 with kind C and expects the
        // option hidden: both conditions are needed.
        QTest::newRow("D in agriculture") << 2 << 3 << false << true << false << false << true << false;
        QTest::newRow("C in agriculture") << 2 << 0 << true << false << false << false << true << false;
        QTest::newRow("F") << 1 << 4 << false << false << false << false << true << false;
        QTest::newRow("V") << 1 << 5 << false << false << false << true << true << false;
        QTest::newRow("P") << 1 << 6 << true << false << false << false << true << false;
        QTest::newRow("A") << 1 << 7 << true << false << false << false << true << false;
        QTest::newRow("R") << 1 << 8 << false << false << false << false << true << false;
        // The one row that expects "Contas a Receber" disabled and unticked. The stored RECEBER is
        // still expected to be 1.
        QTest::newRow("T") << 1 << 9 << false << false << false << false << false << false;
        QTest::newRow("CD") << 1 << 10 << false << false << false << false << true << false;
    }
    void whatEachKindShows()
    {
        QFETCH(int, empresa);
        QFETCH(int, posicao);
        QFETCH(bool, banco);
        QFETCH(bool, graos);
        QFETCH(bool, estorno);
        QFETCH(bool, conversao);
        QFETCH(bool, receber);
        QFETCH(bool, alteraEmpresa);
        t = std::make_unique<test::TelaTipoBaixa>(empresa);
        ScopedScriptedDialogs dialogs;
        // The lambda captures the fetched values by reference. That holds because it runs during
        // the B_Novo click below, while this function is still on the stack.
        dialogs->modalScripts.push_back([&](Form& f) {
            QVERIFY(!oculta(f, "TabSheet1"));
            test::escolheItem(&f, "AdrockDBRadioGroup1", posicao);
            // The stored code is compared with the value the group gives for that position, which
            // proves that the choice reached the dataset and not just the buttons.
            QCOMPARE(tipo().fieldByName(QStringLiteral("TIPO")).asString(),
                     componente<DBRadioGroup>(&f, "AdrockDBRadioGroup1")->valueAt(posicao));
            QCOMPARE(abaBancoVisivel(f), banco);
            QCOMPARE(!oculta(f, "cb_RecebimentoGraos"), graos);
            QCOMPARE(!oculta(f, "DBCheckBox11"), estorno);
            QCOMPARE(!oculta(f, "GBxTipoConversao"), conversao);
            // The place is checked just where the option is expected, since a hidden widget has no
            // meaningful position. Items 2 and 5 are N and V in the rows above.
            if (estorno)
                QVERIFY(aoLadoDoItem(f, "DBCheckBox11", 2));
            if (conversao)
                QVERIFY(aoLadoDoItem(f, "GBxTipoConversao", 5));
            QCOMPARE(habilitada(f, "DBCheckBox7"), receber);
            QCOMPARE(componente<DBCheckBox>(&f, "DBCheckBox7")->isChecked(), receber);
            QCOMPARE(tipo().fieldByName(QStringLiteral("RECEBER")).asInteger(), 1); // only the box shows it off
            QCOMPARE(habilitada(f, "DBCheckBox4"), alteraEmpresa);
            clica(&f, "B_Sair");
        });
        // Leaving with an unsaved new type asks a question while the click is still running, so
        // its answer has to be queued beforehand.
        dialogs->answers.push_back(mrNo);
        test::clica(t->lista, "B_Novo");
        QVERIFY2(t->erros.isEmpty(), qPrintable(t->erros.join(QLatin1Char('\n'))));
        // Comparing the whole list also proves that no second form was opened on the way.
        QCOMPARE(dialogs->modalForms, QStringList{QStringLiteral("F_Tipo_Baixa_Detalhe")});
    }

    // A saved type opens with its kind fixed; the commission option of N and V
    // is shown but can no longer be changed.
    void theOptionsOfASavedKindAreFixed_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<bool>("estorno");
        QTest::addColumn<bool>("conversao");
        QTest::newRow("N") << "N" << true << false;
        QTest::newRow("V") << "V" << false << true;
        // B has neither option and guards against them being shown for any saved type.
        QTest::newRow("B") << "B" << false << false;
    }
    void theOptionsOfASavedKindAreFixed()
    {
        QFETCH(QString, codigo);
        QFETCH(bool, estorno);
        QFETCH(bool, conversao);
        t = std::make_unique<test::TelaTipoBaixa>();
        ScopedScriptedDialogs dialogs;
        // B_Altera opens the row the list stands on, so the cursor has to be moved before the
        // click.
        t->localizaTipo(codigo);
        dialogs->modalScripts.push_back([&](Form& f) {
            QVERIFY(componente<DBRadioGroup>(&f, "AdrockDBRadioGroup1")->readOnly());
            QCOMPARE(!oculta(f, "DBCheckBox11"), estorno);
            QCOMPARE(!oculta(f, "GBxTipoConversao"), conversao);
            if (estorno)
                QVERIFY(!habilitada(f, "DBCheckBox11"));
            if (conversao) {
                QVERIFY(!habilitada(f, "GBxTipoConversao"));
                // The three commission choices are separate radio groups inside one box, and each
                // is asked on its own in addition to the box.
                for (const char* g : {"cxDBRadioGroup1", "cxDBRadioGroup2", "cxDBRadioGroup3"})
                    QVERIFY(!habilitada(f, g));
            }
            clica(&f, "B_Sair");
        });
        test::clica(t->lista, "B_Altera");
        // No answer was queued: leaving a saved type that was not edited must not raise a dialog.
        QVERIFY(dialogs->unexpected.isEmpty());
    }

    // Two switches are nested here. DBCheckBox6 governs the three options, one of which is the
    // entity debit, and the species controls need both DBCheckBox6 and that debit. The steps go
    // through the combinations of the two, checking after each change.
    void thePayablesRuleDrivesItsOptionsAndTheDebitSpecies()
    {
        t = std::make_unique<test::TelaTipoBaixa>();
        ScopedScriptedDialogs dialogs;
        dialogs->modalScripts.push_back([&](Form& f) {
            const char* opcoes[] = {"DBCheckBox1", "DBCheckBox10", "DBCHK_GerarDebitoConta"};
            const char* especie[] = {"LBL_Especie", "DBEDT_Especie", "BTN_Especie"};
            // Stops at the first control whose state differs, so todas(x, false) means that all of
            // them are disabled, which is stronger than "not all enabled". The names are taken by
            // reference to keep the array's size for the loop.
            auto todas = [&](auto& nomes, bool estado) {
                for (const char* n : nomes)
                    if (habilitada(f, n) != estado)
                        return false;
                return true;
            };
            test::escolheItem(&f, "AdrockDBRadioGroup1", 1);
            QVERIFY(todas(opcoes, true));
            QVERIFY(todas(especie, false));
            marca(&f, "DBCHK_GerarDebitoConta", true);
            QVERIFY(todas(especie, true));
            // Switching payables off must also disable the species, although the entity debit
            // keeps its tick.
            marca(&f, "DBCheckBox6", false);
            QVERIFY(todas(opcoes, false));
            QVERIFY(todas(especie, false));
            marca(&f, "DBCheckBox6", true);
            QVERIFY(todas(opcoes, true));
            QVERIFY(todas(especie, true)); // the entity debit is still ticked
            marca(&f, "DBCHK_GerarDebitoConta", false);
            QVERIFY(todas(especie, false));
            // The colour is taken while the field is disabled, to be compared with the enabled one
            // below. No fixed colour is assumed, so the test does not depend on the palette.
            const QColor cinza = componente<QWidget>(&f, "DBEDT_Especie")->palette().color(QPalette::Base);
            // Off and on again with the entity debit unticked: the options come back, but the
            // species must stay disabled. Enabling it on the payables switch alone would fail
            // here.
            marca(&f, "DBCheckBox6", false);
            marca(&f, "DBCheckBox6", true);
            QVERIFY(todas(especie, false));
            marca(&f, "DBCHK_GerarDebitoConta", true);
            QVERIFY(componente<QWidget>(&f, "DBEDT_Especie")->palette().color(QPalette::Base) != cinza);
            clica(&f, "B_Sair");
        });
        dialogs->answers.push_back(mrNo);
        test::clica(t->lista, "B_Novo");
        QVERIFY(dialogs->unexpected.isEmpty());
    }

    // The debit species of a Banco type that debits the entity, typed into its
    // field and left with Tab. The type held the species 20 (key 4) before.
    void aTypedDebitSpeciesIsChecked_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<int>("icone");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("chave"); // ESPECIE_COMISSAO_DEBITO afterwards, 0 for empty

        // A code that is not found clears the typed species but leaves the stored key at 4,
        // whereas the two refused species below also empty the key, read back as 0.
        QTest::newRow("missing") << "99" << "Espécie de Débito não localizado ou não cadastrado!" << int(MsgType::Warning)
                                 << "" << 4;
        QTest::newRow("a credit species")
            << "11" << "Não é possivel selecionar a Espécie 11 diferente da Operacao Permitida Débito"
            << int(MsgType::Error) << "" << 0;
        // Species 12 gets the same text as the credit species 11; the message does not tell the
        // two reasons apart.
        QTest::newRow("not visible for agreements")
            << "12" << "Não é possivel selecionar a Espécie 12 diferente da Operacao Permitida Débito"
            << int(MsgType::Error) << "" << 0;
        // Code and key differ: the user types code 10 and the record receives key 1, just as code
        // 20 stands for key 4. The icon value 0 is not compared, because no message is expected.
        QTest::newRow("a debit species") << "10" << "" << 0 << "DÉBITO DE COMISSÃO" << 1;
    }
    void aTypedDebitSpeciesIsChecked()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, mensagem);
        QFETCH(int, icone);
        QFETCH(QString, nome);
        QFETCH(int, chave);
        t = std::make_unique<test::TelaTipoBaixa>();
        ScopedScriptedDialogs dialogs;
        const qint64 codigo = t->codigoDoTipo(QStringLiteral("B"));
        // The starting state is written straight to the database, behind the back of the open
        // dataset. It must be closed and reopened to see the change, and the cursor then placed on
        // the type again.
        t->inst.exec(QStringLiteral("UPDATE zelta_fin.TIPO_BAIXA SET GERA_CONTA_CORRENTE_ENTIDADE = 1, "
                                    "ESPECIE_COMISSAO_DEBITO = 4 WHERE CODIGO_TIPO_BAIXA = ?"),
                     {codigo});
        tipo().close();
        tipo().open();
        t->localizaCodigo(codigo);
        dialogs->modalScripts.push_back([&](Form& f) {
            auto* campo = componente<DBEdit>(&f, "DBEDT_Especie");
            test::digita(campo, digitado);
            // The species is checked on leaving the field, so typing alone would prove nothing.
            test::sai(campo);
            if (mensagem.isEmpty()) {
                QVERIFY(dialogs->messages.isEmpty());
                QCOMPARE(campo->text(), digitado);
            } else {
                // Exactly one message: moving the focus back to the field must not trigger the
                // check a second time.
                QCOMPARE(dialogs->messages.size(), 1);
                QCOMPARE(dialogs->lastMessage(), mensagem);
                QCOMPARE(int(dialogs->messages.first().type), icone);
                QVERIFY(tipo().fieldByName(QStringLiteral("CODIGO_ESPECIE_DEBITO")).isNull());
                // A refused code keeps the user in the field. The form is asked for its focus
                // widget, which works even if its window is not the active one.
                QCOMPARE(f.focusWidget(), campo);
            }
            QCOMPARE(componente<DBText>(&f, "DBTXT_Especie")->text(), nome);
            QCOMPARE(tipo().fieldByName(QStringLiteral("ESPECIE_COMISSAO_DEBITO")).asInteger(), chave);
            clica(&f, "B_Sair");
        });
        dialogs->answers.push_back(mrNo);
        test::clica(t->lista, "B_Altera");
        QVERIFY2(t->erros.isEmpty(), qPrintable(t->erros.join(QLatin1Char('\n'))));
    }

    void aDebitSpeciesChosenInItsSearchIsCheckedAndSaved()
    {
        t = std::make_unique<test::TelaTipoBaixa>();
        ScopedScriptedDialogs dialogs;
        const qint64 codigo = t->localizaTipo(QStringLiteral("B"));
        dialogs->modalScripts.push_back([&](Form& f) {
            // The search button is disabled until the entity debit is ticked, so this must come
            // before the click on it.
            marca(&f, "DBCHK_GerarDebitoConta", true);
            // Opens the search as a second modal form on top of this one. The script queued below
            // has already run when this click returns, so the next lines see the chosen species.
            clica(&f, "BTN_Especie");
            QCOMPARE(f.focusWidget(), componente<QWidget>(&f, "DBEDT_Especie"));
            QCOMPARE(componente<DBText>(&f, "DBTXT_Especie")->text(), QStringLiteral("DÉBITO DE ACORDO"));
            QCOMPARE(componente<DBEdit>(&f, "DBEDT_Especie")->text(), QStringLiteral("20"));
            clica(&f, "B_Grava");
        });
        // Scripts are used in the order in which forms open: the first for the detail screen, this
        // one for the search it opens. Both must be queued before B_Altera is clicked.
        dialogs->modalScripts.push_back([&](Form& pesquisa) {
            QCOMPARE(pesquisa.objectName(), QStringLiteral("F_PesquisaGlobal5"));
            // Debit species visible for agreements only.
            QCOMPARE(test::oferecidos(pesquisa, QStringLiteral("Código")), (QStringList{QStringLiteral("10"), QStringLiteral("20")}));
            test::escolhe(pesquisa, QStringLiteral("Código"), QStringLiteral("20"));
        });
        test::clica(t->lista, "B_Altera");
        QVERIFY2(t->erros.isEmpty(), qPrintable(t->erros.join(QLatin1Char('\n'))));
        QVERIFY(dialogs->messages.isEmpty());
        // Read back by the key kept from localizaTipo, so the row is found whatever the list's
        // cursor does. The chosen code 20 is saved as its key, 4.
        QCOMPARE(t->gravado(codigo, QStringLiteral("GERA_CONTA_CORRENTE_ENTIDADE")).toInt(), 1);
        QCOMPARE(t->gravado(codigo, QStringLiteral("ESPECIE_COMISSAO_DEBITO")).toInt(), 4);
    }

    // Tab walks the screen in reading order, the kind of write-off included,
    // Shift+Tab walks it back, and the arrows choose the kind.
    void theKeyboardReachesEveryControlAndChoosesTheKind()
    {
        t = std::make_unique<test::TelaTipoBaixa>();
        ScopedScriptedDialogs dialogs;
        // The key the new type will get is asked for before the type exists, so that the saved row
        // can be found afterwards.
        const qint64 codigo = t->proximoCodigo();
        dialogs->modalScripts.push_back([&](Form& f) {
            // Keyboard focus exists in an active window only, and tecla() relies on it.
            test::ativa(&f);
            QCOMPARE(test::nomeDoFoco(), QStringLiteral("DBEdit2"));
            QStringList ida;
            // The walk ends when Tab comes back to its start, DBEdit2. The limit of 40 stops it if
            // the focus gets trapped; the expected round has 11 stops, with the radio group
            // counting as one.
            for (QString n = tecla(Qt::Key_Tab); n != QLatin1String("DBEdit2") && ida.size() < 40; n = tecla(Qt::Key_Tab))
                ida << n;
            // "Altera Empresa Cheque" is off for a pre-dated cheque, the
            // species code until the entity debit is ticked.
            const QStringList leitura{QStringLiteral("PageControl1"), QStringLiteral("AdrockDBRadioGroup1"),
                                      QStringLiteral("DBCheckBox6"), QStringLiteral("DBCheckBox7"),
                                      QStringLiteral("DBCheckBox1"), QStringLiteral("DBCheckBox10"),
                                      QStringLiteral("DBCHK_GerarDebitoConta"), QStringLiteral("DBCheckBox8"),
                                      QStringLiteral("DBCheckBox12"), QStringLiteral("DBCheckBox5"),
                                      QStringLiteral("DBCheckBox9")};
            // Joined into one string, a failure prints the complete order and not just the first
            // differing entry.
            QCOMPARE(ida.join(QLatin1Char(' ')), leitura.join(QLatin1Char(' ')));
            QStringList volta;
            for (QString n = tecla(Qt::Key_Tab, Qt::ShiftModifier); n != QLatin1String("DBEdit2") && volta.size() < 40;
                 n = tecla(Qt::Key_Tab, Qt::ShiftModifier))
                volta.prepend(n);
            // The backward walk was collected with prepend, so it reads forwards and can be
            // compared with the same list.
            QCOMPARE(volta.join(QLatin1Char(' ')), leitura.join(QLatin1Char(' ')));

            // The walk ended on DBEdit2, so the text goes into the description. It is typed in
            // lower case and expected as DEPOSITO in the saved row.
            test::typeText(QApplication::focusWidget(), QStringLiteral("deposito"));
            tecla(Qt::Key_Tab);
            QCOMPARE(tecla(Qt::Key_Tab), QStringLiteral("AdrockDBRadioGroup1"));
            // A new type stands on position 0, so Down selects B at position 1 and a second Down
            // selects N at 2. The Up further on returns to B, the kind that is saved.
            tecla(Qt::Key_Down);
            QCOMPARE(tipo().fieldByName(QStringLiteral("TIPO")).asString(), QStringLiteral("B"));
            QVERIFY(abaBancoVisivel(f));
            QVERIFY(habilitada(f, "DBCheckBox4"));
            tecla(Qt::Key_Down);
            QCOMPARE(tipo().fieldByName(QStringLiteral("TIPO")).asString(), QStringLiteral("N"));
            QVERIFY(!abaBancoVisivel(f));
            tecla(Qt::Key_Up);
            QCOMPARE(test::nomeDoFoco(), QStringLiteral("AdrockDBRadioGroup1"));
            // On to the options: "Altera Empresa Cheque" is reached now, and
            // Space ticks the entity debit, whose species code takes the next Tab.
            for (int i = 0; i < 5; ++i)
                tecla(Qt::Key_Tab);
            QCOMPARE(test::nomeDoFoco(), QStringLiteral("DBCHK_GerarDebitoConta"));
            tecla(Qt::Key_Space);
            QCOMPARE(tecla(Qt::Key_Tab), QStringLiteral("DBEDT_Especie"));
            test::typeText(QApplication::focusWidget(), QStringLiteral("10"));
            // Tab goes from the species code straight to DBCheckBox8: the search button beside it
            // is not a Tab stop.
            QCOMPARE(tecla(Qt::Key_Tab), QStringLiteral("DBCheckBox8"));
            QCOMPARE(tecla(Qt::Key_Tab), QStringLiteral("DBCheckBox4"));
            // Ctrl+S saves from whatever control has the focus. The key is sent directly instead
            // of through tecla(), because saving closes the form and there is no further stop to
            // name.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        });
        test::clica(t->lista, "B_Novo");
        QVERIFY2(dialogs->messages.isEmpty(), qPrintable(dialogs->lastMessage()));
        QCOMPARE(t->gravado(codigo, QStringLiteral("TIPO")).toString(), QStringLiteral("B"));
        QCOMPARE(t->gravado(codigo, QStringLiteral("DESCRICAO")).toString(), QStringLiteral("DEPOSITO"));
        QCOMPARE(t->gravado(codigo, QStringLiteral("GERA_CONTA_CORRENTE_ENTIDADE")).toInt(), 1);
        QVERIFY(!t->gravado(codigo, QStringLiteral("ESPECIE_COMISSAO_DEBITO")).isNull());
    }

    // Three radio groups share the one field GERAR_ESTORNO_COMISSAO. Choosing in one changes the
    // field, and the groups that do not hold the new value fall back to itemIndex -1, which is
    // what makes them exclusive.
    void theCommissionChoiceOfAConversionIsExclusive()
    {
        t = std::make_unique<test::TelaTipoBaixa>();
        ScopedScriptedDialogs dialogs;
        const qint64 codigo = t->proximoCodigo();
        dialogs->modalScripts.push_back([&](Form& f) {
            test::digita(componente<DBEdit>(&f, "DBEdit2"), QStringLiteral("troca de titulo"));
            test::escolheItem(&f, "AdrockDBRadioGroup1", 5);
            auto indice = [&](const char* g) { return componente<DBRadioGroup>(&f, g)->itemIndex(); };
            QCOMPARE(indice("cxDBRadioGroup1"), 0); // a new type holds 0: "Nenhum"
            // Each group is used through its item 0. The third one stores 2, so the field and the
            // two emptied groups are checked together.
            test::escolheItem(&f, "cxDBRadioGroup3", 0);
            QCOMPARE(indice("cxDBRadioGroup3"), 0);
            QCOMPARE(indice("cxDBRadioGroup1"), -1);
            QCOMPARE(indice("cxDBRadioGroup2"), -1);
            QCOMPARE(tipo().fieldByName(QStringLiteral("GERAR_ESTORNO_COMISSAO")).asInteger(), 2);
            // Moves the choice away and back, to show that the third group lets go of its value
            // and can take it again before saving.
            test::escolheItem(&f, "cxDBRadioGroup2", 0);
            QCOMPARE(indice("cxDBRadioGroup3"), -1);
            test::escolheItem(&f, "cxDBRadioGroup3", 0);
            clica(&f, "B_Grava");
        });
        test::clica(t->lista, "B_Novo");
        QVERIFY(dialogs->messages.isEmpty());
        QCOMPARE(t->gravado(codigo, QStringLiteral("GERAR_ESTORNO_COMISSAO")).toInt(), 2);
        QCOMPARE(t->gravado(codigo, QStringLiteral("TIPO")).toString(), QStringLiteral("V"));
    }

    void aHiddenCooperativeOptionKeepsItsValue()
    {
        t = std::make_unique<test::TelaTipoBaixa>();
        ScopedScriptedDialogs dialogs;
        // Changed before the detail screen is opened, which is when the option is shown or hidden.
        t->inst.exec(QStringLiteral("UPDATE zelta.CONFIG_ZELTA SET UTILIZA_COOPERADO = 0"));
        const qint64 codigo = t->codigoDoTipo(QStringLiteral("C"));
        t->inst.exec(QStringLiteral("UPDATE zelta_fin.TIPO_BAIXA SET GERAR_CONTA_CORRENTE_COOPERADO = 1 WHERE CODIGO_TIPO_BAIXA = ?"),
                     {codigo});
        tipo().close();
        tipo().open();
        t->localizaCodigo(codigo);
        dialogs->modalScripts.push_back([&](Form& f) {
            QVERIFY(oculta(f, "DBCheckBox9"));
            // The description is edited so that there is a real change to save. The hidden box
            // must not write its own state over the 1 set above.
            test::digita(componente<DBEdit>(&f, "DBEdit2"), QStringLiteral("cheque"));
            clica(&f, "B_Grava");
        });
        test::clica(t->lista, "B_Altera");
        QCOMPARE(t->gravado(codigo, QStringLiteral("DESCRICAO")).toString(), QStringLiteral("CHEQUE"));
        QCOMPARE(t->gravado(codigo, QStringLiteral("GERAR_CONTA_CORRENTE_COOPERADO")).toInt(), 1);
        // Shown again when the configuration uses it.
        t->inst.exec(QStringLiteral("UPDATE zelta.CONFIG_ZELTA SET UTILIZA_COOPERADO = 1"));
        // The same list is used again, still on the same type, so no new search for the row is
        // needed. The tick proves that the value survived the save made while the box was hidden.
        dialogs->modalScripts.push_back([&](Form& f) {
            QVERIFY(!oculta(f, "DBCheckBox9"));
            QVERIFY(componente<DBCheckBox>(&f, "DBCheckBox9")->isChecked());
            clica(&f, "B_Sair");
        });
        test::clica(t->lista, "B_Altera");
        QVERIFY(dialogs->unexpected.isEmpty());
    }
};

QTEST_MAIN(TestTipoBaixaDetalhe)
#include "test_tipo_baixa_detalhe.moc"
