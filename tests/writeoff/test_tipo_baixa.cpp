// The list of write-off types worked as a user works it: opened by the
// export's work, a new type with its defaults, saving through the detail
// screen under the record rules, alteration and deletion, the locked screen
// of a user who may not update, the printed listing, and the opening for the
// host (modal with the clock check, non-modal twice).
#include "RealInput.h"
#include "TelaTipoBaixa.h"

#include "../report/PdfText.h"
#include "framework/listing/U_Listagem.h"
#include "library/Library.h"
#include "platform/dataset/Dataset.h"
#include "platform/ui/Dialogs.h"
#include "platform/widgets/DBCheckBox.h"
#include "platform/widgets/DBEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBRadioGroup.h"
#include "platform/widgets/DBText.h"
#include "server/Installation.h"
#include "writeoff/U_Tipo_Baixa.h"

#include <QHeaderView>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace zelta;
using namespace zelta::fin;
using zelta::test::componente;

namespace {

// posicao is the button's index from 0, not the stored kind: 1 is B, 3 is D, 4 is F, 7 is A, 8 is
// R, 9 is T and 10 is CD.
void escolheTipo(Form& f, int posicao) { test::escolheItem(&f, "AdrockDBRadioGroup1", posicao); }
void marca(Form& f, const char* caixa, bool ticada) { test::marca(&f, caixa, ticada); }
void clica(Form& f, const char* botao) { test::clica(&f, botao); }

const char* const mensagemDescricao = "A Descrição não pode estar vazia, por favor preencha o campo!";

} // namespace

// Every test, and every row of a data-driven one, gets its own installation and list through init.
// Where a screen opens modally, the script that works it and the answers to its questions are
// queued before the click, because that click returns only once the screen has closed. Checks
// inside a script therefore see the open screen, and those after the click see the list and the
// database as they were left.
class TestTipoBaixa : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TelaTipoBaixa> t;

    // Gives 1 or 0 for a code, which tells a row that is absent from one whose columns are merely
    // null.
    int gravados(qint64 codigo)
    {
        return t->inst.scalar(QStringLiteral("SELECT COUNT(*) FROM zelta_fin.TIPO_BAIXA WHERE CODIGO_TIPO_BAIXA = ?"), {codigo})
            .toInt();
    }

private Q_SLOTS:
    void init() { t = std::make_unique<test::TelaTipoBaixa>(); }
    // Destroys the fixture before the next init; the assignment there would otherwise build the
    // new installation while the old one still existed.
    void cleanup() { t.reset(); }

    // Goes through two new types in one showing of the detail screen: the first is saved by the
    // screen's own B_Novo, the second is abandoned. The defaults are checked before anything is
    // typed, then again in part on the second type.
    void aNewTypeStartsWithItsDefaultsAndIsListedLastOnceSaved()
    {
        ScopedScriptedDialogs dialogs;
        // Read before the screen opens, since the new type is expected to show this code before it
        // is saved.
        const qint64 codigo = t->proximoCodigo();
        dialogs->modalScripts.push_back([&](Form& f) {
            QCOMPARE(f.objectName(), QStringLiteral("F_Tipo_Baixa_Detalhe"));
            QCOMPARE(componente<DBText>(&f, "DBText1")->text(), QString::number(codigo));
            auto* tipo = componente<DBRadioGroup>(&f, "AdrockDBRadioGroup1");
            QCOMPARE(tipo->itemIndex(), 0);
            QVERIFY(!tipo->readOnly());
            auto* abas = componente<QTabWidget>(&f, "PageControl1");
            QCOMPARE(abas->currentWidget()->objectName(), QStringLiteral("TabSheet1"));
            QVERIFY(abas->isTabVisible(abas->indexOf(componente<QWidget>(&f, "TabSheet3"))));
            for (const char* ticada : {"DBCheckBox6", "DBCheckBox7", "DBCheckBox8"})
                QVERIFY2(componente<DBCheckBox>(&f, ticada)->isChecked(), ticada);
            for (const char* livre : {"DBCheckBox1", "DBCheckBox10", "DBCHK_GerarDebitoConta", "DBCheckBox4",
                                      "DBCheckBox12", "DBCheckBox5", "DBCheckBox9", "DBCheckBox2", "DBCheckBox3"})
                QVERIFY2(!componente<DBCheckBox>(&f, livre)->isChecked(), livre);
            for (const char* habilitada : {"DBCheckBox1", "DBCheckBox10", "DBCHK_GerarDebitoConta"})
                QVERIFY2(componente<DBCheckBox>(&f, habilitada)->isEnabled(), habilitada);
            // The species edit stays disabled while DBCHK_GerarDebitoConta is unticked, as it is
            // on a new type.
            QVERIFY(!componente<DBEdit>(&f, "DBEDT_Especie")->isEnabled());
            QVERIFY(componente<QWidget>(&f, "DBCheckBox11")->isHidden());
            QVERIFY(componente<QWidget>(&f, "GBxTipoConversao")->isHidden());
            QCOMPARE(f.focusWidget(), componente<QWidget>(&f, "DBEdit2"));
            for (const char* lista : {"DBGrid1", "DBGrid2", "DBGrid3", "DBGrid4"})
                QVERIFY2(componente<DBGrid>(&f, lista)->dataset()->isEmpty(), lista);
            // Typed in small letters on purpose: the stored description is expected as "BOLETO".
            test::digita(componente<DBEdit>(&f, "DBEdit2"), QStringLiteral("boleto"));
            // Button 4 is stored as kind F, and choosing it hides TabSheet3, which was visible for
            // button 0.
            escolheTipo(f, 4);
            QVERIFY(!abas->isTabVisible(abas->indexOf(componente<QWidget>(&f, "TabSheet3"))));
            // "&Novo" saves and starts the next one, shown afresh.
            clica(f, "B_Novo");
            // The code has moved on by one, so the first type was taken as saved and the screen
            // now holds the next. Kind, tab and description must be back at their defaults rather
            // than carry over from the first.
            QCOMPARE(componente<DBText>(&f, "DBText1")->text(), QString::number(codigo + 1));
            QCOMPARE(tipo->itemIndex(), 0);
            QVERIFY(abas->isTabVisible(abas->indexOf(componente<QWidget>(&f, "TabSheet3"))));
            QVERIFY(componente<DBEdit>(&f, "DBEdit2")->text().isEmpty());
            clica(f, "B_Sair");
        });
        dialogs->answers.push_back(mrNo); // the second one is left unsaved
        test::clica(t->lista, "B_Novo");
        QVERIFY2(t->erros.isEmpty(), qPrintable(t->erros.join(QLatin1Char('\n'))));
        // The single message is the question about the second type; saving the first one asked
        // nothing.
        QCOMPARE(dialogs->messages.size(), 1);
        QCOMPARE(t->gravado(codigo, QStringLiteral("DESCRICAO")).toString(), QStringLiteral("BOLETO"));
        QCOMPARE(t->gravado(codigo, QStringLiteral("TIPO")).toString(), QStringLiteral("F"));
        // Answering No must leave no trace of the second code.
        QCOMPARE(gravados(codigo + 1), 0);
        // PAGAR and RECEBER were ticked by default and never touched, so these are the defaults as
        // they reach the table.
        for (const char* ligada : {"PAGAR", "RECEBER", "CALCULAR_JURO", "PERMITE_ALTERAR_CONTA", "PERMITE_ALTERAR_HISTORICO"})
            QCOMPARE(t->gravado(codigo, QLatin1String(ligada)).toInt(), 1);
        QCOMPARE(t->gravado(codigo, QStringLiteral("ALTERA_EMPRESA_CHEQUE")).toInt(), 0);
        // The list was read again and stands on the new type, the last one.
        Dataset& q = *t->lista->Q_Tipo_Baixa;
        QCOMPARE(q.state(), Dataset::State::Browse);
        QCOMPARE(q.fieldByName(QStringLiteral("CODIGO_TIPO_BAIXA")).asInteger(), codigo);
        // recNo counts from 0, so in a list of 20 rows the last one is 19.
        QCOMPARE(q.recNo(), q.recordCount() - 1);
        QCOMPARE(q.fieldByName(QStringLiteral("DESCRICAO_TIPO")).asString(), QStringLiteral("Desconto Folha"));
    }

    // Each rule refuses through the screen with its message and icon, writes
    // nothing and leaves the screen open on the values entered; the others
    // save what the rules make of the row.
    void savingANewTypeThroughTheScreen_data()
    {
        // The first six columns are what the user enters; the last three are what is expected. A
        // refused row names its message and icon, with receberGravado at -1. A saved row has an
        // empty message and the value RECEBER must hold afterwards, 0 or 1.
        QTest::addColumn<QString>("descricao");
        QTest::addColumn<int>("posicao");
        QTest::addColumn<bool>("pagar");
        QTest::addColumn<bool>("receber");
        QTest::addColumn<bool>("debito");
        QTest::addColumn<QString>("especie");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<int>("icone");
        QTest::addColumn<int>("receberGravado"); // -1: refused

        const int W = int(MsgType::Warning);
        // Three spaces count as an empty description.
        QTest::newRow("blank description") << "   " << 0 << true << true << false << "" << mensagemDescricao << W << -1;
        QTest::newRow("A with receivables")
            << "ADTO" << 7 << true << true << false << ""
            << "ATENÇÃO! O Tipo de Baixa \"Compensação de Adiantamentos\" deve ser \r\nconfigurado somente para "
               "Operação de Contas a Pagar. Por favor verifique."
            << W << -1;
        // The same kind passes once receivables is unticked, which shows that the refusal above
        // comes from that tick alone.
        QTest::newRow("A payables only") << "ADTO" << 7 << true << false << false << "" << "" << 0 << 0;
        QTest::newRow("R with payables")
            << "RET" << 8 << true << true << false << ""
            << "ATENÇÃO! O Tipo de Baixa \"Compensação com Comprovante de Retenção\" deve ser \r\nconfigurado somente "
               "para Operação de Contas a Receber. Por favor verifique."
            << W << -1;
        // Receivables is ticked, yet 0 is expected in the table and no message appears: for kind T
        // the save itself changes the value.
        QTest::newRow("T switched off silently") << "TERC" << 9 << true << true << false << "" << "" << 0 << 0;
        QTest::newRow("B debit without species")
            << "BCO" << 1 << true << true << true << ""
            << "Informe a Espécie de Débito na aba \"Configurações\" em \"Títulos a Pagar\"" << W << -1;
        QTest::newRow("B debit with species") << "BCO" << 1 << true << true << true << "10" << "" << 0 << 1;
        // The species is filled in here, so the refusal can only come from the kind: the entity
        // debit is accepted for B and refused for D.
        QTest::newRow("D debit names Banco")
            << "VISTA" << 3 << true << true << true << "10"
            << "Está marcado para Gerar Débito Conta Corrente(Entidade) mas o tipo de baixa é diferente do permitido Banco "
            << W << -1;
        QTest::newRow("CD both operations")
            << "ENC" << 10 << true << true << false << ""
            << "Por favor selecione apenas uma Operação \"Pagar ou Receber\" na aba \"Configurações\"." << W << -1;
        QTest::newRow("CD receivables only") << "ENC" << 10 << false << true << false << "" << "" << 0 << 1;
        // Kind CD refuses both operations together but accepts none at all, so the rule is "at
        // most one", not "exactly one".
        QTest::newRow("CD no operation") << "ENC" << 10 << false << false << false << "" << "" << 0 << 0;
    }
    void savingANewTypeThroughTheScreen()
    {
        QFETCH(QString, descricao);
        QFETCH(int, posicao);
        QFETCH(bool, pagar);
        QFETCH(bool, receber);
        QFETCH(bool, debito);
        QFETCH(QString, especie);
        QFETCH(QString, mensagem);
        QFETCH(int, icone);
        QFETCH(int, receberGravado);

        ScopedScriptedDialogs dialogs;
        const qint64 codigo = t->proximoCodigo();
        // Queued for every row but used only by the refused ones; a saved row must end without any
        // message.
        dialogs->answers.push_back(mrNo); // closing question after a refusal: leave without saving
        dialogs->modalScripts.push_back([&](Form& f) {
            test::digita(componente<DBEdit>(&f, "DBEdit2"), descricao);
            escolheTipo(f, posicao);
            marca(f, "DBCheckBox6", pagar);
            marca(f, "DBCheckBox7", receber);
            // The debit is ticked before the species is typed, because the species edit is
            // disabled until then.
            marca(f, "DBCHK_GerarDebitoConta", debito);
            if (!especie.isEmpty())
                test::digita(componente<DBEdit>(&f, "DBEDT_Especie"), especie);
            clica(f, "B_Grava");
            // A successful save closes the screen by itself, so the script must stop here without
            // pressing B_Sair.
            if (receberGravado >= 0) {
                QVERIFY(!f.isVisible());
                return;
            }
            QVERIFY(f.isVisible());
            // The refused row is still being inserted and still holds what was typed. The
            // descriptions are written in capitals in the data, so this comparison is not
            // disturbed by the change to capitals that the test above expects for "boleto".
            QCOMPARE(t->lista->Q_Tipo_Baixa->state(), Dataset::State::Insert);
            QCOMPARE(t->lista->Q_Tipo_Baixa->fieldByName(QStringLiteral("DESCRICAO")).asString(), descricao);
            clica(f, "B_Sair");
        });
        test::clica(t->lista, "B_Novo");
        QVERIFY2(t->erros.isEmpty(), qPrintable(t->erros.join(QLatin1Char('\n'))));
        QVERIFY2(dialogs->unexpected.isEmpty(), qPrintable(dialogs->unexpected.join(QLatin1Char('\n'))));
        if (receberGravado < 0) {
            // The refusal comes first, then the question asked by B_Sair, which was answered No.
            QCOMPARE(dialogs->messages.size(), 2);
            QCOMPARE(dialogs->messages.first().text, mensagem);
            QCOMPARE(int(dialogs->messages.first().type), icone);
            QCOMPARE(dialogs->messages.first().buttons, int(mbOK));
            QCOMPARE(dialogs->messages.last().text, QStringLiteral("Dados alterados. Deseja gravar o registro?"));
            QCOMPARE(gravados(codigo), 0);
            return;
        }
        QVERIFY(dialogs->messages.isEmpty());
        QCOMPARE(gravados(codigo), 1);
        QCOMPARE(t->gravado(codigo, QStringLiteral("RECEBER")).toInt(), receberGravado);
        // The column does not hold the number that was typed: species "10" is stored as 1. Without
        // a species the value may be null or 0, since toInt gives 0 for both.
        QCOMPARE(t->gravado(codigo, QStringLiteral("ESPECIE_COMISSAO_DEBITO")).toInt(), especie.isEmpty() ? 0 : 1);
    }

    // The type used for full returns is named by a column of PARAMETROS, not by a fixed code, so
    // the test reads it from there. Saving must be refused even when nothing was altered.
    void theFullReturnTypeIsRefusedEveryTimeEvenUnchanged()
    {
        ScopedScriptedDialogs dialogs;
        const qint64 codigo = t->inst.scalar(QStringLiteral("SELECT CODIGO_BAIXA_DEV_INTEGRAL FROM zelta_fin.PARAMETROS")).toLongLong();
        t->localizaCodigo(codigo);
        dialogs->modalScripts.push_back([&](Form& f) {
            // Two presses in a row show that the first refusal does not let the second one
            // through.
            clica(f, "B_Grava");
            clica(f, "B_Grava");
            QVERIFY(f.isVisible());
            clica(f, "B_Sair"); // nothing changed: no question
        });
        auto* grade = componente<DBGrid>(t->lista, "DBGrid1");
        // Opens the detail by a double click instead of B_Altera. currentIndex is the row
        // localizaCodigo has just made current.
        test::doubleClickCell(grade, grade->currentIndex());
        const QString erro = QStringLiteral("Este Código de Baixa não pode ser alterado porque refere-se ao tipo de baixa de "
                                            "devolução integral! ");
        // Exactly two messages, both refusals: a third would mean that B_Sair asked about changes
        // that were never made.
        QCOMPARE(dialogs->messages.size(), 2);
        for (const auto& m : dialogs->messages) {
            QCOMPARE(m.text, erro);
            QCOMPARE(m.type, MsgType::Error);
        }
        QVERIFY(dialogs->unexpected.isEmpty());
        QCOMPARE(t->lista->Q_Tipo_Baixa->state(), Dataset::State::Browse);
    }

    void anAlteredTypeKeepsItsKindAndShowsTheLabelOfTheSave()
    {
        ScopedScriptedDialogs dialogs;
        const qint64 codigo = t->localizaTipo(QStringLiteral("CD"));
        dialogs->modalScripts.push_back([&](Form& f) {
            auto* tipo = componente<DBRadioGroup>(&f, "AdrockDBRadioGroup1");
            QCOMPARE(tipo->itemIndex(), 10);
            QVERIFY(tipo->readOnly());
            // Pressing another button of the read-only group must leave the selection on index 10,
            // kind CD.
            test::press(tipo->button(0)); // refused: the kind of a saved type is fixed
            QCOMPARE(tipo->itemIndex(), 10);
            // CD accepts only one operation, so payables goes off as receivables goes on; the save
            // would otherwise be refused.
            marca(f, "DBCheckBox6", false);
            marca(f, "DBCheckBox7", true);
            clica(f, "B_Grava");
        });
        test::clica(t->lista, "B_Altera");
        QVERIFY(dialogs->messages.isEmpty());
        QCOMPARE(t->gravado(codigo, QStringLiteral("TIPO")).toString(), QStringLiteral("CD"));
        QCOMPARE(t->gravado(codigo, QStringLiteral("PAGAR")).toInt(), 0);
        QCOMPARE(t->gravado(codigo, QStringLiteral("RECEBER")).toInt(), 1);
        Dataset& q = *t->lista->Q_Tipo_Baixa;
        // Right after the save the row carries one label for its kind, and after the dataset is
        // closed and opened it carries another. Both are checked, so code that relies on
        // DESCRICAO_TIPO has to allow for either text with the same TIPO.
        QCOMPARE(q.fieldByName(QStringLiteral("DESCRICAO_TIPO")).asString(), QStringLiteral("Compensação de Devolução"));
        q.close();
        q.open();
        // Reopening does not promise to stand on the same row, so the type is looked up again by
        // its code.
        t->localizaCodigo(codigo);
        QCOMPARE(q.fieldByName(QStringLiteral("DESCRICAO_TIPO")).asString(),
                 QStringLiteral("Compensação Financeira (Encontro de Contas)"));
    }

    void theDebitSpeciesIsStoredOnlyWhileTheEntityDebitIsOn()
    {
        ScopedScriptedDialogs dialogs;
        const qint64 codigo = t->localizaTipo(QStringLiteral("B"));
        // Sets up the stored state directly in the table, without passing through the screen's
        // rules. The list must then be closed and opened to see it, and the row found again.
        t->inst.exec(QStringLiteral("UPDATE zelta_fin.TIPO_BAIXA SET GERA_CONTA_CORRENTE_ENTIDADE = 1, "
                                    "ESPECIE_COMISSAO_DEBITO = 4 WHERE CODIGO_TIPO_BAIXA = ?"),
                     {codigo});
        t->lista->Q_Tipo_Baixa->close();
        t->lista->Q_Tipo_Baixa->open();
        t->localizaCodigo(codigo);
        dialogs->modalScripts.push_back([&](Form& f) {
            // The stored 4 is shown as species 20 with its name, so the screen translates between
            // the stored code and the one the user types.
            QCOMPARE(componente<DBEdit>(&f, "DBEDT_Especie")->text(), QStringLiteral("20"));
            QCOMPARE(componente<DBText>(&f, "DBTXT_Especie")->text(), QStringLiteral("DÉBITO DE ACORDO"));
            QVERIFY(componente<DBEdit>(&f, "DBEDT_Especie")->isEnabled());
            // The species text is not cleared by hand: unticking the debit disables the edit, and
            // the save is then expected to write null.
            marca(f, "DBCHK_GerarDebitoConta", false);
            QVERIFY(!componente<DBEdit>(&f, "DBEDT_Especie")->isEnabled());
            clica(f, "B_Grava");
        });
        test::clica(t->lista, "B_Altera");
        QVERIFY(dialogs->messages.isEmpty());
        QVERIFY(t->gravado(codigo, QStringLiteral("ESPECIE_COMISSAO_DEBITO")).isNull());
        // The list's own row must lose the species name as well, without being reopened.
        QVERIFY(t->lista->Q_Tipo_Baixa->fieldByName(QStringLiteral("NOME_ESPECIE_DEBITO")).isNull());
    }

    // The question shows the record; a deletion done lands on the row that
    // followed in the list, one refused stays on its row.
    void deletingAsksFirst()
    {
        ScopedScriptedDialogs dialogs;
        // Both new codes are inserted together so that 903 is the row after 900, which makes the
        // landing place after the deletion known.
        t->inst.exec(QStringLiteral("INSERT INTO zelta_fin.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO) "
                                    "VALUES (900, 'AVULSO', 'F'), (903, 'OUTRO AVULSO', 'F')"));
        t->lista->Q_Tipo_Baixa->close();
        t->lista->Q_Tipo_Baixa->open();
        t->localizaCodigo(900);
        auto atual = [&] { return t->lista->Q_Tipo_Baixa->fieldByName(QStringLiteral("CODIGO_TIPO_BAIXA")).asInteger(); };
        // Answers are used in order: the first press of B_Exclui gets No and keeps row 900, the
        // second gets Yes and removes it.
        dialogs->answers = {mrNo, mrYes};
        test::clica(t->lista, "B_Exclui");
        QCOMPARE(gravados(900), 1);
        QCOMPARE(atual(), 900);
        test::clica(t->lista, "B_Exclui");
        QCOMPARE(gravados(900), 0);
        QCOMPARE(atual(), 903);
        QCOMPARE(dialogs->messages.size(), 2);
        // The question names the record by code and description, which lets the user see which row
        // is about to go.
        QCOMPARE(dialogs->lastMessage(), QStringLiteral("Deseja excluir registro?\n\n900 - AVULSO"));
        QCOMPARE(dialogs->messages.last().type, MsgType::Confirmation);
        QVERIFY(t->erros.isEmpty());
        // Confirmation questions are recorded in messages, not in modalForms, so no screen has
        // been opened here.
        QVERIFY(dialogs->modalForms.isEmpty());

        // A type the defaults refer to cannot go: the cursor stays on it.
        const qint64 referido = t->localizaTipo(QStringLiteral("C"));
        // The user agrees this time, so what stops the deletion is an error. It reaches the
        // exception handler, which adds it to erros, and the row must still be stored and current.
        dialogs->answers = {mrYes};
        test::clica(t->lista, "B_Exclui");
        QCOMPARE(gravados(referido), 1);
        QCOMPARE(t->erros.size(), 1);
        QCOMPARE(atual(), referido);
    }

    void aUserWhoMayNotUpdateGetsTheLockedScreen()
    {
        ScopedScriptedDialogs dialogs;
        // Only updating is forbidden; inserting and deleting remain allowed. The row is for the
        // user named in the installation's settings.
        t->inst.exec(QStringLiteral("INSERT INTO zelta.PERMISSAO_USUARIO (USUARIO, NO_INSERT, NO_UPDATE, NO_DELETE) "
                                    "VALUES (?, 0, 1, 0)"),
                     {server::readSettings(t->inst.location()).user});
        t->lista->hide();
        t->lista->show(); // the permissions are read at every showing
        // The button keeps its name B_Altera and still opens the detail; only its caption changes,
        // to say that the screen is for viewing.
        QCOMPARE(t->lista->B_Altera->text(), QStringLiteral("&Visualiza"));
        const qint64 codigo = t->localizaTipo(QStringLiteral("C"));
        const QString descricao = t->gravado(codigo, QStringLiteral("DESCRICAO")).toString();
        dialogs->modalScripts.push_back([&](Form& f) {
            // B_Novo is locked too, although this user may insert, because on this screen it also
            // saves the current record.
            for (const char* travado : {"B_Grava", "B_Novo", "b_adiciona", "b_adiciona1", "SpeedButton1", "SpeedButton3"})
                QVERIFY2(!componente<SpeedButton>(&f, travado)->isEnabled(), travado);
            QVERIFY(componente<SpeedButton>(&f, "B_Sair")->isEnabled());
            // Ticking a restriction's switch does not unlock its buttons.
            marca(f, "DBCheckBox2", true);
            QVERIFY(!componente<SpeedButton>(&f, "b_adiciona")->isEnabled());
            QVERIFY(!componente<QAction>(&f, "Adiciona1")->isEnabled());
            // Nor does a double click on a default account open its editor.
            test::clickTab(componente<QTabWidget>(&f, "PageControl1"), componente<QWidget>(&f, "TabSheet3"));
            auto* padroes = componente<DBGrid>(&f, "DBGrid3");
            // Makes sure there is a row to double click; on an empty grid the next step would
            // prove nothing.
            QCOMPARE(padroes->dataset()->recordCount(), 1);
            test::doubleClickCell(padroes, padroes->model()->index(0, 0));
            // Typing is possible, so the checks after closing matter: neither this text nor the
            // tick on DBCheckBox2 may reach the table.
            test::digita(componente<DBEdit>(&f, "DBEdit2"), QStringLiteral("outra"));
            clica(f, "B_Sair"); // no question: nothing can be saved here
        });
        test::clica(t->lista, "B_Altera");
        QVERIFY(dialogs->messages.isEmpty());
        QVERIFY(dialogs->unexpected.isEmpty());
        // Only the detail was opened, which confirms that the double click on the default account
        // brought up no editor.
        QCOMPARE(dialogs->modalForms, QStringList{QStringLiteral("F_Tipo_Baixa_Detalhe")});
        QCOMPARE(t->gravado(codigo, QStringLiteral("DESCRICAO")).toString(), descricao);
        QCOMPARE(t->gravado(codigo, QStringLiteral("UTILIZA_PERMISSAO_USUARIO")).toInt(), 0);
    }

    // Goes from the Ctrl+P shortcut on the grid to the text of a real PDF, so the shortcut, the
    // query and the layout are all exercised together.
    void theListingIsPrinted()
    {
        ScopedScriptedDialogs dialogs;
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("tipos.pdf"));
        dialogs->modalScripts.push_back([&](Form& f) {
            // The listing is looked up as a child of the list, not taken from the form passed to
            // the script, and exported while that form is open. Closing the form lets the key
            // press below return.
            auto* listagem = t->lista->findChild<TF_Listagem*>();
            QVERIFY(listagem);
            QVERIFY(listagem->exportPdf(pdf) >= 1);
            f.close();
        });
        QTest::keyClick(componente<DBGrid>(t->lista, "DBGrid1"), Qt::Key_P, Qt::ControlModifier);
        QVERIFY2(t->erros.isEmpty(), qPrintable(t->erros.join(QLatin1Char('\n'))));
        const QString texto = test::pdfText(pdf);
        // The expected texts cover the title, two column headings and values from rows, both
        // stored descriptions and a kind's label. They are converted from UTF-8 because of their
        // accents.
        for (const char* esperado : {"Listagem Tipos Baixa", "Tipo Baixa", "Descrição", "CHEQUE PRÉ-DATADO",
                                     "Compensação de Adiantamentos", "DEVOLUÇÃO INTEGRAL"})
            QVERIFY2(texto.contains(QString::fromUtf8(esperado)), qPrintable(QString::fromUtf8(esperado) + QStringLiteral(" em:\n") + texto));
    }

    void aClickOnATitleOrdersTheList()
    {
        auto* grade = componente<DBGrid>(t->lista, "DBGrid1");
        QHeaderView* titulos = grade->horizontalHeader();
        // Clicks 5 pixels inside the section's left edge at half the header's height. The position
        // is relative to the viewport, so it stays right when the grid is scrolled sideways.
        auto clicaTitulo = [&](int coluna) {
            QTest::mouseClick(titulos->viewport(), Qt::LeftButton, {},
                              QPoint(titulos->sectionViewportPosition(coluna) + 5, titulos->height() / 2));
        };
        // Reads the descriptions from first row to last in the order the dataset has now, leaving
        // the cursor at the end.
        auto descricoes = [&] {
            QStringList v;
            Dataset& q = *t->lista->Q_Tipo_Baixa;
            for (q.first(); !q.eof(); q.next())
                v << q.fieldByName(QStringLiteral("DESCRICAO")).asString();
            return v;
        };
        clicaTitulo(1);
        QVERIFY2(t->erros.isEmpty(), qPrintable(t->erros.join(QLatin1Char('\n'))));
        const QStringList crescente = descricoes();
        QCOMPARE(crescente.first(), QStringLiteral("CANCELAMENTO DE TÍTULO"));
        // A second click on the same title turns the order round, so reversing this result must
        // give the first list exactly.
        clicaTitulo(1);
        QStringList decrescente = descricoes();
        std::reverse(decrescente.begin(), decrescente.end());
        QCOMPARE(decrescente, crescente);
        // The remembered order names only the column, in quotes, even though the last click sorted
        // it downwards; the direction is not part of this text.
        QCOMPARE(t->lista->ULTIMO_ORDER_BY_Filtro, QStringLiteral("\"DESCRICAO\""));
    }

    // ---- the opening for the host

    void theModalOpeningChecksTheClocks_data()
    {
        // The limit is three hours in either direction and is itself accepted: 10800 seconds opens
        // the list and 10801 does not. Testing both signs shows that the size of the difference
        // counts, not which clock is ahead.
        QTest::addColumn<int>("flag");
        QTest::addColumn<int>("diferenca"); // local minus server, in seconds
        QTest::addColumn<bool>("abre");
        QTest::newRow("3 hours behind") << 1 << -3 * 3600 << true;
        QTest::newRow("3 hours ahead") << 1 << 3 * 3600 << true;
        QTest::newRow("3 hours and 1 second ahead") << 1 << 3 * 3600 + 1 << false;
        QTest::newRow("3 hours and 1 second behind") << 1 << -3 * 3600 - 1 << false;
        // 0x0101 has 1 as its low byte, so it opens modally just like 1.
        QTest::newRow("only the low byte counts") << 0x0101 << 0 << true;
    }
    void theModalOpeningChecksTheClocks()
    {
        QFETCH(int, flag);
        QFETCH(int, diferenca);
        QFETCH(bool, abre);
        ScopedScriptedDialogs dialogs;
        const QDateTime servidor(QDate(2024, 5, 10), QTime(12, 0, 0));
        // Fixes the server's time, which makes the difference exact to the second; with a running
        // clock the rows that lie one second apart could not be told from each other.
        t->inst.exec(QStringLiteral("INSERT INTO zelta.CONFIGURACAO_SERVIDOR (CHAVE, VALOR) VALUES ('RELOGIO_FIXO', ?)"),
                     {servidor.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))});
        // The clock reads servidor and diferenca by reference, so it may only be used while this
        // test runs; the fixture's destructor removes it.
        setRelogioLocal([&] { return servidor.addSecs(diferenca); });
        // A QPointer turns null when its object is deleted, which lets the test see that the
        // screen was released without touching freed memory.
        QPointer<TF_Tipo_Baixa> aberta;
        dialogs->modalScripts.push_back([&](Form& f) {
            aberta = qobject_cast<TF_Tipo_Baixa*>(&f);
            QVERIFY(aberta);
            QVERIFY(!aberta->Q_Tipo_Baixa->isEmpty());
            // While the modal screen is open the global points to it and not to the list the
            // fixture opened earlier.
            QCOMPARE(F_Tipo_Baixa.data(), aberta.data());
            clica(f, "B_Sair");
        });
        ExTipoBaixa(flag);
        QCOMPARE(dialogs->modalForms.size(), abre ? 1 : 0);
        if (abre) {
            QVERIFY(dialogs->messages.isEmpty());
        } else {
            QCOMPARE(dialogs->messages.size(), 1);
            QCOMPARE(dialogs->lastMessage(), QStringLiteral("Data/hora do servidor é muito diferente do computador local."));
            QCOMPARE(dialogs->messages.first().type, MsgType::Warning);
        }
        // Released when the modal opening returns, either way.
        QVERIFY(!aberta);
        // The global is empty even though the fixture's list still exists, which is why the
        // fixture works through its own pointer.
        QVERIFY(!F_Tipo_Baixa);
    }

    void eachNonModalOpeningIsAScreenOfItsOwn()
    {
        ScopedScriptedDialogs dialogs;
        TF_Tipo_Baixa* primeira = t->lista;
        ExTipoBaixa(0x0100); // a flag whose low byte is 0 opens without a modal loop
        // Takes ownership, because without a modal loop nothing releases the screen on closing.
        // The global now refers to the second screen, while t->lista still refers to the first.
        std::unique_ptr<TF_Tipo_Baixa> segunda(F_Tipo_Baixa.data());
        QVERIFY(segunda && segunda.get() != primeira);
        QVERIFY(primeira->isVisible());
        QVERIFY(segunda->isVisible());
        QVERIFY(dialogs->modalForms.isEmpty());
        // Both screens show the same number of rows, each through its own dataset.
        QCOMPARE(segunda->Q_Tipo_Baixa->recordCount(), primeira->Q_Tipo_Baixa->recordCount());
        test::clica(segunda.get(), "B_Sair");
        QVERIFY(!segunda->isVisible()); // closing hides it
    }
};

QTEST_MAIN(TestTipoBaixa)
#include "test_tipo_baixa.moc"
