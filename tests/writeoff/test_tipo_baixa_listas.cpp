// The lists a write-off type keeps, worked from its detail screen: users,
// bank accounts and species of collection (written at once, each addition
// saving the type first), and the default accounts per company edited in
// their own screen with the company, account and history look-ups and the
// two save rules.
#include "RealInput.h"
#include "TelaTipoBaixa.h"

#include "platform/dataset/Dataset.h"
#include "platform/ui/Dialogs.h"
#include "platform/widgets/DBCheckBox.h"
#include "platform/widgets/DBEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBRadioGroup.h"
#include "platform/widgets/DBText.h"
#include "writeoff/U_Tipo_Baixa.h"

#include <QApplication>

using namespace zelta;
using namespace zelta::fin;
using test::clica;
using test::componente;
using test::marca;

namespace {

// Reads one column of the dataset behind the grid, top to bottom, as strings. The result keeps the
// dataset's row order, so a test that does not care about order sorts it before comparing. The
// grid must already have a dataset, as the pointer is dereferenced directly.
QStringList valores(DBGrid* grade, const QString& coluna)
{
    QStringList v;
    Dataset& q = *grade->dataset();
    for (int i = 0; i < q.recordCount(); ++i)
        v << q.valueAt(i, q.fieldByName(coluna).index()).toString();
    return v;
}

QColor fundo(QWidget* w) { return w->palette().color(QPalette::Base); }

// Presses the shortcut of an entry of a grid's own menu with the grid focused.
void menuDaGrade(Form& f, const char* grade, const char* entrada)
{
    auto* g = componente<DBGrid>(&f, grade);
    // The order matters: the grid is brought to the front, then focused, then sent the key. A Qt
    // widget that is not visible does not take the keyboard focus, and the shortcut is meant to
    // arrive with the grid holding it.
    test::bringForward(g);
    g->setFocus(Qt::OtherFocusReason);
    test::pressShortcut(g, componente<QAction>(&f, entrada));
}

} // namespace

// Drives the real screens through queued scripts. Each test fills dialogs->modalScripts with one
// lambda per form it expects, in the order the forms open, and dialogs->answers with the replies
// to the questions, then presses B_Novo or B_Altera on the list. The whole scenario runs inside
// that one press, and the checks on the database come after it.
class TestTipoBaixaListas : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TelaTipoBaixa> t;

    // Counts the rows of a zelta_fin table that match a condition. The table name and the
    // condition are joined into the SQL as text, so they have to come from literals in the tests;
    // the varying values go through the ? marks, in the same order as in the list.
    int contagem(const QString& tabela, const QString& onde, const QVariantList& valores = {})
    {
        return t->inst.scalar(QStringLiteral("SELECT COUNT(*) FROM zelta_fin.") + tabela + QStringLiteral(" WHERE ") + onde, valores)
            .toInt();
    }
    // Finds the code of a bank history from its description, because the history field of the
    // editor takes the code while the tests name histories by their text. The description is read
    // as UTF-8 so that accented names such as TARIFA BANCÁRIA match.
    QString historico(const char* descricao)
    {
        return t->inst.scalar(QStringLiteral("SELECT CODIGO_HISTORICO_BANCARIO FROM zelta_fin.HISTORICO_BANCARIO WHERE DESCRICAO = ?"),
                              {QString::fromUtf8(descricao)})
            .toString();
    }
    // Finds the key of an account from its company and number. The number alone is not enough:
    // 0054321 is Banco do Brasil Cobrança in company 1 and Banco do Brasil Custeio in company 2,
    // and the tests rely on telling the two apart.
    QString conta(int empresa, const char* numero)
    {
        return t->inst.scalar(QStringLiteral("SELECT SEQUENCIAL_CONTA_CORRENTE FROM zelta_fin.CONTA_CORRENTE "
                                             "WHERE CODIGO_EMPRESA = ? AND NUMERO_CONTA = ?"),
                              {empresa, QString::fromLatin1(numero)})
            .toString();
    }
    // Called after the press on the list has returned, to show that no error was collected and no
    // dialog came up unannounced. A failing QVERIFY2 returns from this helper alone, so the
    // caller's remaining checks still run.
    void semErros(ScriptedDialogs& dialogs)
    {
        QVERIFY2(t->erros.isEmpty(), qPrintable(t->erros.join(QLatin1Char('\n'))));
        QVERIFY2(dialogs.unexpected.isEmpty(), qPrintable(dialogs.unexpected.join(QLatin1Char('\n'))));
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row, so rows typed
    // or inserted by one case are made against that case's own screen object.
    void init() { t = std::make_unique<test::TelaTipoBaixa>(); }
    void cleanup() { t.reset(); }

    // Covers the list of users from an unsaved type to the final save. Three forms open in turn:
    // the detail screen, the search opened by b_adiciona and the search opened by the grid's menu,
    // which is why three scripts are queued in that order.
    void usersAreAddedAndRemovedAtOnceAfterTheNewTypeIsSaved()
    {
        ScopedScriptedDialogs dialogs;
        // Taken before B_Novo is pressed, so that the checks inside the script can look for the
        // new type's row by its code.
        const qint64 codigo = t->proximoCodigo();
        const QString usuarios = QStringLiteral("TIPO_BAIXA_USUARIO");
        const QString doTipo = QStringLiteral("CODIGO_TIPO_BAIXA = ?");
        // The lambdas capture the test's locals by reference. That holds because they run during
        // the press on B_Novo below, while those locals are still alive. A failed check inside one
        // returns from the lambda, not from the test function.
        dialogs->modalScripts.push_back([&](Form& f) {
            auto* grade = componente<DBGrid>(&f, "DBGrid1");
            QVERIFY(!componente<SpeedButton>(&f, "b_adiciona")->isEnabled());
            QVERIFY(!componente<QAction>(&f, "Adiciona1")->isEnabled());
            // The colour of the disabled grid is kept so that it can be compared twice: it must
            // differ once the box is ticked, and be the same again after the box is cleared.
            const QColor desligada = grade->color();
            test::digita(componente<DBEdit>(&f, "DBEdit2"), QStringLiteral("com usuarios"));
            marca(&f, "DBCheckBox2", true);
            QVERIFY(componente<SpeedButton>(&f, "b_adiciona")->isEnabled());
            QVERIFY(componente<QAction>(&f, "Exclui1")->isEnabled());
            QVERIFY(grade->color() != desligada);

            // This press opens the second queued script, which picks FINANCEIRO2, and comes back
            // when that search has closed. The lines below therefore see the finished addition.
            clica(&f, "b_adiciona");
            // The type was saved first and is being edited again; its kind can
            // still be changed until the screen is shown again.
            QCOMPARE(contagem(QStringLiteral("TIPO_BAIXA"), doTipo, {codigo}), 1);
            QCOMPARE(t->lista->Q_Tipo_Baixa->state(), Dataset::State::Edit);
            QVERIFY(!componente<DBRadioGroup>(&f, "AdrockDBRadioGroup1")->readOnly());
            QCOMPARE(valores(grade, QStringLiteral("USUARIO")), QStringList{QStringLiteral("FINANCEIRO2")});
            QCOMPARE(contagem(usuarios, doTipo, {codigo}), 1);

            menuDaGrade(f, "DBGrid1", "Adiciona1"); // the grid's menu entry; cancelled
            QCOMPARE(contagem(usuarios, doTipo, {codigo}), 1);

            // One answer for each of the next three presses of b_exclui, used in order. The first,
            // mrNo, leaves the count at 1; the second, mrYes, takes it to 0; the third goes to the
            // question asked on the empty list.
            dialogs->answers = {mrNo, mrYes, mrYes};
            clica(&f, "b_exclui");
            QCOMPARE(contagem(usuarios, doTipo, {codigo}), 1);
            clica(&f, "b_exclui");
            QCOMPARE(contagem(usuarios, doTipo, {codigo}), 0);
            QVERIFY(grade->dataset()->isEmpty());
            clica(&f, "b_exclui"); // an empty list: asked, nothing deleted

            // Clearing the box switches the buttons, the menu entry and the colour back, and the
            // save that follows stores 0 in UTILIZA_PERMISSAO_USUARIO, checked at the end of the
            // test.
            marca(&f, "DBCheckBox2", false);
            QVERIFY(!componente<SpeedButton>(&f, "b_adiciona")->isEnabled());
            QVERIFY(!componente<SpeedButton>(&f, "b_exclui")->isEnabled());
            QVERIFY(!componente<QAction>(&f, "Exclui1")->isEnabled());
            QCOMPARE(grade->color(), desligada);
            clica(&f, "B_Grava");
        });
        dialogs->modalScripts.push_back([&](Form& pesquisa) {
            QCOMPARE(pesquisa.objectName(), QStringLiteral("F_PesquisaGlobal"));
            const QStringList oferecidos = test::oferecidos(pesquisa, QStringLiteral("Usuário"));
            for (const char* papel : {"FINANCEIRO1", "FINANCEIRO2", "TESOURARIA"})
                QVERIFY2(oferecidos.contains(QLatin1String(papel)), papel);
            QVERIFY(!oferecidos.contains(QStringLiteral("AUDITOR"))); // does not hold the role
            test::escolhe(pesquisa, QStringLiteral("Usuário"), QStringLiteral("FINANCEIRO2"));
        });
        // The search opened from the menu, after FINANCEIRO2 was added. A user already in the list
        // is no longer offered, while FINANCEIRO1 still is. Cancelling it must leave the count at
        // 1.
        dialogs->modalScripts.push_back([&](Form& pesquisa) {
            QVERIFY(!test::oferecidos(pesquisa, QStringLiteral("Usuário")).contains(QStringLiteral("FINANCEIRO2")));
            QVERIFY(test::oferecidos(pesquisa, QStringLiteral("Usuário")).contains(QStringLiteral("FINANCEIRO1")));
            clica(&pesquisa, "B_Cancela");
        });
        test::clica(t->lista, "B_Novo");
        semErros(*dialogs);
        // The three messages are the three deletion questions. Neither the save made by the
        // addition nor the cancelled search nor the final save may add another.
        QCOMPARE(dialogs->messages.size(), 3);
        QCOMPARE(dialogs->lastMessage(), QStringLiteral("Deseja excluir registro?"));
        QCOMPARE(t->gravado(codigo, QStringLiteral("UTILIZA_PERMISSAO_USUARIO")).toInt(), 0);
    }

    // Shows that an addition is permanent even when the edit is abandoned. The box is ticked and
    // the account added, which saves the type; only then is the description changed, so refusing
    // to save on the way out loses the description and nothing else.
    void anAccountAddedStaysWhenTheTypeIsLeftUnsaved()
    {
        ScopedScriptedDialogs dialogs;
        // Besides returning the code, this call places the list on the type, which B_Altera then
        // opens.
        const qint64 codigo = t->localizaTipo(QStringLiteral("C"));
        // The stored description is kept now to compare it after the edit is abandoned.
        const QString descricao = t->gravado(codigo, QStringLiteral("DESCRICAO")).toString();
        const QString contas = QStringLiteral("TIPO_BAIXA_CONTA_CORRENTE");
        dialogs->modalScripts.push_back([&](Form& f) {
            marca(&f, "DBCheckBox3", true);
            menuDaGrade(f, "DBGrid2", "Adiciona2");
            QCOMPARE(valores(componente<DBGrid>(&f, "DBGrid2"), QStringLiteral("NOME_CONTA")),
                     QStringList{QStringLiteral("Banco do Brasil Cobrança")});
            test::digita(componente<DBEdit>(&f, "DBEdit2"), QStringLiteral("outra descricao"));
            clica(&f, "B_Sair");
        });
        dialogs->modalScripts.push_back([&](Form& pesquisa) {
            // Accounts of the current company only; the key comes back, not the number.
            QStringList oferecidas = test::oferecidos(pesquisa, QStringLiteral("Conta"));
            // Sorted because the check is about which accounts are offered, not their order.
            // 0098765, an account of company 2, must not be among them.
            oferecidas.sort();
            QCOMPARE(oferecidas, (QStringList{QStringLiteral("0012345"), QStringLiteral("0054321"), QStringLiteral("0077001")}));
            QVERIFY(test::oferecidos(pesquisa, QStringLiteral("ROWID")).contains(conta(1, "0054321")));
            test::escolhe(pesquisa, QStringLiteral("Conta"), QStringLiteral("0054321"));
        });
        dialogs->answers.push_back(mrNo); // leave without saving the new description
        test::clica(t->lista, "B_Altera");
        semErros(*dialogs);
        // Checked by key and not by number, so the same number in company 2 would not satisfy it.
        QCOMPARE(contagem(contas, QStringLiteral("CODIGO_TIPO_BAIXA = ? AND SEQUENCIAL_CONTA_CORRENTE = ?"),
                          {codigo, conta(1, "0054321")}),
                 1);
        QCOMPARE(t->gravado(codigo, QStringLiteral("DESCRICAO")).toString(), descricao);
        QCOMPARE(t->gravado(codigo, QStringLiteral("UTILIZA_RESTRICAO_CONTA")).toInt(), 1); // saved with the addition

        // Shown again the next time, and removed from the grid's menu.
        dialogs->modalScripts.push_back([&](Form& f) {
            auto* grade = componente<DBGrid>(&f, "DBGrid2");
            QCOMPARE(grade->dataset()->recordCount(), 1);
            QVERIFY(componente<DBCheckBox>(&f, "DBCheckBox3")->isChecked());
            // Queued just before the deletion that asks. Leaving with B_Sair afterwards has no
            // answer queued, as the deletion is written at once and leaves nothing to save.
            dialogs->answers.push_back(mrYes);
            menuDaGrade(f, "DBGrid2", "Exclui2");
            QVERIFY(grade->dataset()->isEmpty());
            clica(&f, "B_Sair");
        });
        test::clica(t->lista, "B_Altera");
        semErros(*dialogs);
        QCOMPARE(contagem(contas, QStringLiteral("CODIGO_TIPO_BAIXA = ?"), {codigo}), 0);
    }

    // Fixes what the search offers when species are already linked to types. A species linked to
    // two other types appears twice, and one linked to the type being edited does not appear at
    // all.
    void theSpeciesSearchListsASpeciesOncePerLink()
    {
        ScopedScriptedDialogs dialogs;
        const qint64 codigo = t->localizaTipo(QStringLiteral("C"));
        // The increment comes before use, so the three links get the ids 901, 902 and 903. Types B
        // and N are linked to species 2, and the type under edit to species 4.
        int id = 900;
        for (const qint64 tipo : {t->codigoDoTipo(QStringLiteral("B")), t->codigoDoTipo(QStringLiteral("N")), codigo})
            t->inst.exec(QStringLiteral("INSERT INTO zelta_fin.TIPO_BAIXA_ESPECIE_COBRANCA (ID_TIPO_BAIXA_ESPECIE_COBRANCA, "
                                        "CODIGO_TIPO_BAIXA, ID_ESPECIE_COBRANCA) VALUES (?, ?, ?)"),
                         {++id, tipo, tipo == codigo ? 4 : 2});
        const QString especies = QStringLiteral("TIPO_BAIXA_ESPECIE_COBRANCA");
        dialogs->modalScripts.push_back([&](Form& f) {
            auto* grade = componente<DBGrid>(&f, "DBGrid4");
            QVERIFY(grade->readOnly());
            QCOMPARE(valores(grade, QStringLiteral("Descrição")), QStringList{QStringLiteral("CHEQUE")});
            // Opens the search, whose script picks species 3. The list then holds 3 and 4, in that
            // order, so the deletion that follows removes 3 and leaves 4, the link inserted by the
            // test.
            clica(&f, "SpeedButton3");
            QCOMPARE(valores(grade, QStringLiteral("Código")), (QStringList{QStringLiteral("3"), QStringLiteral("4")}));
            dialogs->answers.push_back(mrYes);
            clica(&f, "SpeedButton4"); // the current row, the first
            QCOMPARE(valores(grade, QStringLiteral("Código")), QStringList{QStringLiteral("4")});
            clica(&f, "B_Sair");
        });
        dialogs->modalScripts.push_back([&](Form& pesquisa) {
            // Compared without sorting, duplicates included. Species 2 comes twice, once for the
            // link to B and once for the link to N; 4 is missing because this type already has it.
            QCOMPARE(test::oferecidos(pesquisa, QStringLiteral("Código")),
                     (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("3"),
                                  QStringLiteral("5")}));
            test::escolhe(pesquisa, QStringLiteral("Código"), QStringLiteral("3"));
        });
        test::clica(t->lista, "B_Altera");
        semErros(*dialogs);
        QCOMPARE(dialogs->lastMessage(), QStringLiteral("Deseja excluir o registro?"));
        QCOMPARE(contagem(especies, QStringLiteral("CODIGO_TIPO_BAIXA = ?"), {codigo}), 1);
    }

    // With the description left empty, the save that comes before an addition is refused, so
    // neither the user search nor the default account editor may open.
    void aRefusedSaveStopsAnAdditionBeforeItsSearch()
    {
        ScopedScriptedDialogs dialogs;
        dialogs->modalScripts.push_back([&](Form& f) {
            // Ticked first because b_adiciona stays disabled until the type uses permission by
            // user.
            marca(&f, "DBCheckBox2", true);
            clica(&f, "b_adiciona");
            // The refusal puts the cursor on the description to fill.
            QCOMPARE(f.focusWidget() ? f.focusWidget()->objectName() : QString(), QStringLiteral("DBEdit2"));
            clica(&f, "SpeedButton1");
            QVERIFY(f.isVisible());
            clica(&f, "B_Sair");
        });
        dialogs->answers.push_back(mrNo);
        test::clica(t->lista, "B_Novo");
        semErros(*dialogs);
        // The detail screen is the one form that opened, which proves that both buttons stopped at
        // the refusal.
        QCOMPARE(dialogs->modalForms, QStringList{QStringLiteral("F_Tipo_Baixa_Detalhe")});
        // Two refusals, one for b_adiciona and one for SpeedButton1, followed by the question on
        // leaving, answered with mrNo.
        QCOMPARE(dialogs->messages.size(), 3);
        for (int i = 0; i < 2; ++i)
            QCOMPARE(dialogs->messages.at(i).text, QStringLiteral("A Descrição não pode estar vazia, por favor preencha o campo!"));
    }

    // ---- default accounts

    void aNewDefaultAccountWithItsThreeSearches()
    {
        ScopedScriptedDialogs dialogs;
        const qint64 codigo = t->proximoCodigo();
        dialogs->modalScripts.push_back([&](Form& f) {
            test::digita(componente<DBEdit>(&f, "DBEdit2"), QStringLiteral("com conta default"));
            clica(&f, "SpeedButton1");
            QCOMPARE(valores(componente<DBGrid>(&f, "DBGrid3"), QStringLiteral("NOME_CONTA")),
                     QStringList{QStringLiteral("Banco do Brasil Custeio")});
            clica(&f, "B_Grava");
        });
        dialogs->modalScripts.push_back([&](Form& e) {
            QCOMPARE(e.objectName(), QStringLiteral("F_Tipo_Baixa_Detalhe_Conta_Default"));
            // Already true when the editor opens: the new type has been stored before its first
            // default is edited.
            QCOMPARE(contagem(QStringLiteral("TIPO_BAIXA"), QStringLiteral("CODIGO_TIPO_BAIXA = ?"), {codigo}), 1);
            QVERIFY(!componente<DBCheckBox>(&e, "DBCheckBox4")->isChecked());
            QVERIFY(!componente<DBCheckBox>(&e, "DBCheckBox5")->isChecked());
            auto* empresa = componente<DBEdit>(&e, "DBEdit1");
            QCOMPARE(e.focusWidget(), empresa);
            test::digita(empresa, QString());
            // F3 opens the company search, whose script picks company 2. The key press returns
            // after that search has closed, so the company name can be read on the next line.
            QTest::keyClick(empresa, Qt::Key_F3);
            QCOMPARE(componente<DBText>(&e, "DBText1")->text(), QStringLiteral("Cooperativa Agroindustrial Vale Verde"));
            auto* numero = componente<DBEdit>(&e, "DBEdit9");
            test::digita(numero, QStringLiteral("0054321"));
            // Leaving the field runs the look-up. The name it brings is Custeio, the 0054321 of
            // company 2, which shows that the company chosen above was used and not the current
            // one.
            test::sai(numero);
            QCOMPARE(componente<DBText>(&e, "DBText7")->text(), QStringLiteral("Banco do Brasil Custeio"));
            QCOMPARE(componente<DBText>(&e, "DBText11")->text(), QStringLiteral("1 - Banco do Brasil S.A."));
            QCOMPARE(componente<DBText>(&e, "DBText12")->text(), QStringLiteral("3210 - Praça da Matriz"));
            auto* historico = componente<DBEdit>(&e, "DBEdit12");
            test::digita(historico, QString());
            QTest::keyClick(historico, Qt::Key_F3);
            QCOMPARE(componente<DBText>(&e, "DBText10")->text(), QStringLiteral("TARIFA BANCÁRIA"));
            marca(&e, "DBCheckBox4", true);
            clica(&e, "B_Grava");
        });
        dialogs->modalScripts.push_back([&](Form& pesquisa) {
            QVERIFY(test::oferecidos(pesquisa, QStringLiteral("Empresa")).contains(QStringLiteral("1")));
            test::escolhe(pesquisa, QStringLiteral("Empresa"), QStringLiteral("2"));
        });
        dialogs->modalScripts.push_back([&](Form& pesquisa) {
            QVERIFY(test::oferecidos(pesquisa, QStringLiteral("Histórico")).contains(QStringLiteral("BAIXA POR DEPÓSITO")));
            test::escolhe(pesquisa, QStringLiteral("Histórico"), QStringLiteral("TARIFA BANCÁRIA"));
        });
        test::clica(t->lista, "B_Novo");
        semErros(*dialogs);
        QVERIFY(dialogs->messages.isEmpty());
        // Everything is checked in one condition, so a count of 1 means that company, account key,
        // history and both permissions were stored together. DBCheckBox4 was ticked and gives 1
        // for the account; DBCheckBox5 was left alone and gives 0 for the history.
        QCOMPARE(contagem(QStringLiteral("TIPO_BAIXA_CONTA_DEFAULT"),
                          QStringLiteral("CODIGO_TIPO_BAIXA = ? AND CODIGO_EMPRESA = 2 AND SEQUENCIAL_CONTA_CORRENTE = ? "
                                         "AND CODIGO_HISTORICO_BANCARIO = ? AND PERMITE_ALTERAR_CONTA = 1 "
                                         "AND PERMITE_ALTERAR_HISTORICO = 0"),
                          {codigo, conta(2, "0054321"), historico("TARIFA BANCÁRIA")}),
                 1);
    }

    // The account look-up and search take the row's company, or the current
    // company when it is 0 or empty.
    void theAccountOfADefaultBelongsToItsCompany_data()
    {
        QTest::addColumn<QString>("empresa");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QStringList>("oferecidas");
        const QStringList daAtual{QStringLiteral("0012345"), QStringLiteral("0054321"), QStringLiteral("0077001")};
        QTest::newRow("empty company") << "" << "0054321" << "Banco do Brasil Cobrança" << daAtual;
        QTest::newRow("company 0") << "0" << "0054321" << "Banco do Brasil Cobrança" << daAtual;
        QTest::newRow("company 2") << "2" << "0054321" << "Banco do Brasil Custeio"
                                   << QStringList{QStringLiteral("0054321"), QStringLiteral("0098765")};
        // 0098765 belongs to company 2, so under company 1 the look-up finds nothing and the name
        // stays blank.
        QTest::newRow("number of another company") << "1" << "0098765" << "" << daAtual;
    }
    void theAccountOfADefaultBelongsToItsCompany()
    {
        QFETCH(QString, empresa);
        QFETCH(QString, numero);
        QFETCH(QString, nome);
        QFETCH(QStringList, oferecidas);
        ScopedScriptedDialogs dialogs;
        // Called for its effect on the list; the code it returns is not needed here.
        t->localizaTipo(QStringLiteral("C"));
        dialogs->modalScripts.push_back([&](Form& f) {
            clica(&f, "SpeedButton1");
            clica(&f, "B_Sair");
        });
        dialogs->modalScripts.push_back([&](Form& e) {
            // In the empty row the company field is not touched at all, so that case covers the
            // value the editor starts with.
            if (!empresa.isEmpty()) {
                test::digita(componente<DBEdit>(&e, "DBEdit1"), empresa);
                test::sai(componente<DBEdit>(&e, "DBEdit1"));
            }
            auto* campo = componente<DBEdit>(&e, "DBEdit9");
            test::digita(campo, numero);
            test::sai(campo);
            QCOMPARE(componente<DBText>(&e, "DBText7")->text(), nome);
            // The editor works on a dataset owned by the list form, so it is looked for there and
            // not in the editor.
            Dataset& contas = *componente<Dataset>(t->lista, "Q_Conta_Default");
            // The expected key follows the company rule: company 2 when 2 was typed, otherwise 1,
            // since empty and 0 both fall back to the current company. When no account was found
            // the key must be empty as well, not only the name.
            QCOMPARE(contas.fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).asString(),
                     nome.isEmpty() ? QString() : conta(empresa == QLatin1String("2") ? 2 : 1, numero.toLatin1().constData()));
            test::press(componente<SpeedButton>(&e, "b_conta_corrente"));
            clica(&e, "B_Sair");
        });
        dialogs->modalScripts.push_back([&](Form& pesquisa) {
            QStringList contas = test::oferecidos(pesquisa, QStringLiteral("Conta"));
            contas.sort();
            QCOMPARE(contas, oferecidas);
            clica(&pesquisa, "B_Cancela");
        });
        // For the question asked when the editor is left with an unsaved default. Leaving the
        // detail screen afterwards asks nothing.
        dialogs->answers.push_back(mrNo);
        test::clica(t->lista, "B_Altera");
        semErros(*dialogs);
    }

    // Each row gives a type, the history typed by hand, a history its search must leave out, and
    // the expected message, empty when the save goes through. The messages are compared character
    // by character, including the space at their end.
    void theSaveRulesOfADefault_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("historico");
        QTest::addColumn<QString>("naoOferecido"); // a history the search leaves out
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("A with a financial history")
            << "A" << "DEPÓSITO DE CHEQUES" << "TARIFA BANCÁRIA"
            << "ATENÇÃO! O Histórico Bancário deve ser do Tipo Demosntrativo. Por favor verifique. ";
        QTest::newRow("A with a demonstrative history") << "A" << "COMPENSAÇÃO DE ADIANTAMENTO" << "DEPÓSITO DE CHEQUES" << "";
        QTest::newRow("B with its own history") << "B" << "BAIXA POR DEPÓSITO" << "BAIXA POR DEPÓSITO"
                                                << "Histórico Bancário não permitido! ";
        QTest::newRow("B with another history") << "B" << "TARIFA BANCÁRIA" << "BAIXA POR DEPÓSITO" << "";
    }
    // The search already filters out the forbidden histories, so the test cancels it and types the
    // code by hand. That is how a forbidden one reaches the save, where the rule has to refuse it.
    void theSaveRulesOfADefault()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, historico);
        QFETCH(QString, naoOferecido);
        QFETCH(QString, mensagem);
        ScopedScriptedDialogs dialogs;
        const qint64 codigo = t->localizaTipo(tipo);
        const QString doTipo = QStringLiteral("CODIGO_TIPO_BAIXA = ?");
        // The type may already have defaults, so the test compares the counts before and after
        // instead of expecting a fixed number.
        const int antes = contagem(QStringLiteral("TIPO_BAIXA_CONTA_DEFAULT"), doTipo, {codigo});
        dialogs->modalScripts.push_back([&](Form& f) {
            clica(&f, "SpeedButton1");
            clica(&f, "B_Sair");
        });
        dialogs->modalScripts.push_back([&](Form& e) {
            auto* campo = componente<DBEdit>(&e, "DBEdit12");
            test::digita(campo, QString());
            QTest::keyClick(campo, Qt::Key_F3);
            // this-> is needed because the local historico, fetched from the data row, hides the
            // member function of the same name.
            test::digita(campo, this->historico(historico.toUtf8().constData()));
            clica(&e, "B_Grava");
            QCOMPARE(componente<DBText>(&e, "DBText10")->text(), historico);
            // After a refusal the editor is still open and has to be closed by the script; after a
            // good save it has closed by itself.
            if (!mensagem.isEmpty()) {
                QVERIFY(e.isVisible());
                clica(&e, "B_Sair");
            }
        });
        dialogs->modalScripts.push_back([&](Form& pesquisa) {
            QVERIFY(!test::oferecidos(pesquisa, QStringLiteral("Histórico")).contains(naoOferecido));
            clica(&pesquisa, "B_Cancela");
        });
        // An answer is queued just for the refused rows, where the editor is left with unsaved
        // data.
        if (!mensagem.isEmpty())
            dialogs->answers.push_back(mrNo);
        test::clica(t->lista, "B_Altera");
        semErros(*dialogs);
        const int depois = contagem(QStringLiteral("TIPO_BAIXA_CONTA_DEFAULT"), doTipo, {codigo});
        if (mensagem.isEmpty()) {
            QVERIFY(dialogs->messages.isEmpty());
            QCOMPARE(depois, antes + 1);
        } else {
            // The refusal is the first message; the question on leaving the editor comes after it.
            QCOMPARE(dialogs->messages.first().text, mensagem);
            QCOMPARE(dialogs->messages.first().type, MsgType::Error);
            QCOMPARE(depois, antes);
        }
    }

    // Takes a type that starts with one default, for company 1, and works on it three ways: it is
    // modified, a second one is added for company 2, and one of the two is deleted. The first
    // editor script serves b_modifica and the second serves the Insert key.
    void defaultsAreModifiedAddedForAnotherCompanyAndDeleted()
    {
        ScopedScriptedDialogs dialogs;
        const qint64 codigo = t->localizaTipo(QStringLiteral("C"));
        const QString padroes = QStringLiteral("TIPO_BAIXA_CONTA_DEFAULT");
        dialogs->modalScripts.push_back([&](Form& f) {
            auto* grade = componente<DBGrid>(&f, "DBGrid3");
            QCOMPARE(valores(grade, QStringLiteral("CODIGO_EMPRESA")), QStringList{QStringLiteral("1")});
            clica(&f, "b_modifica");
            // The changed permission is in the database as soon as the editor closes, while the
            // detail screen is still open.
            QCOMPARE(contagem(padroes, QStringLiteral("CODIGO_TIPO_BAIXA = ? AND PERMITE_ALTERAR_CONTA = 0"), {codigo}), 1);
            grade->setFocus();
            QTest::keyClick(grade, Qt::Key_Insert); // the grid's own menu: "&Adiciona"
            QStringList empresas = valores(grade, QStringLiteral("CODIGO_EMPRESA"));
            empresas.sort();
            QCOMPARE(empresas, (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
            // Adding for company 2 must leave the row of company 1 as it was, neither replaced nor
            // doubled.
            QCOMPARE(contagem(padroes, QStringLiteral("CODIGO_TIPO_BAIXA = ? AND CODIGO_EMPRESA = 1"), {codigo}), 1);
            dialogs->answers.push_back(mrYes);
            clica(&f, "SpeedButton2");
            // Two defaults less the deleted one. The same count is then checked in the grid, so
            // the table and the screen agree.
            QCOMPARE(contagem(padroes, QStringLiteral("CODIGO_TIPO_BAIXA = ?"), {codigo}), 1);
            QCOMPARE(grade->dataset()->recordCount(), 1);
            clica(&f, "B_Sair");
        });
        dialogs->modalScripts.push_back([&](Form& e) {
            QCOMPARE(componente<DBEdit>(&e, "DBEdit1")->text(), QStringLiteral("1"));
            QCOMPARE(componente<DBText>(&e, "DBText7")->text(), QStringLiteral("Bradesco Movimento"));
            marca(&e, "DBCheckBox4", false);
            clica(&e, "B_Grava");
        });
        dialogs->modalScripts.push_back([&](Form& e) {
            test::digita(componente<DBEdit>(&e, "DBEdit1"), QStringLiteral("2"));
            test::digita(componente<DBEdit>(&e, "DBEdit9"), QStringLiteral("0054321"));
            test::digita(componente<DBEdit>(&e, "DBEdit12"), historico("TARIFA BANCÁRIA"));
            clica(&e, "B_Grava");
        });
        test::clica(t->lista, "B_Altera");
        semErros(*dialogs);
        QCOMPARE(dialogs->messages.size(), 1); // the question before the deletion
    }

    // One default per company, with an account or a history, the account
    // among those the type allows when it restricts them: a default that
    // breaks this is refused naming its company, the cursor on the field to
    // fill, and nothing is stored.
    void aDefaultIsOnePerCompanyWithAnAccountOrAHistory_data()
    {
        QTest::addColumn<QString>("empresa");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("historico");
        QTest::addColumn<QString>("permitida"); // the account the type allows, when it restricts them
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("campo");
        // The start of the messages for company 2. The refusals name the company by code and name,
        // so the text typed here has to match the stored company name.
        const QString cooperativa = QStringLiteral("Empresa 2 - Cooperativa Agroindustrial Vale Verde");
        QTest::newRow("neither account nor history")
            << "2" << "" << "" << "" << cooperativa + QStringLiteral(": informe a conta corrente ou o histórico bancário da conta default.")
            << "DBEdit9";
        // The %1 stands for the name of company 1, which the test reads from the database and
        // fills in before comparing.
        QTest::newRow("a second default of the company")
            << "1" << "0077001" << "" << ""
            << QStringLiteral("Empresa 1 - %1 já tem uma conta default neste tipo de baixa: cada empresa tem uma só.")
            << "DBEdit1";
        // The type allows just 0077001 of company 1, so 0054321 of company 2 is refused. In the
        // next row the allowed account is that same 0054321 and the save goes through.
        QTest::newRow("an account outside the restriction")
            << "2" << "0054321" << "" << "0077001"
            << cooperativa + QStringLiteral(": a conta corrente 0054321 não está entre as contas permitidas deste tipo de "
                                            "baixa (Restrição de Contas Correntes, aba Banco).")
            << "DBEdit9";
        QTest::newRow("an account inside the restriction") << "2" << "0054321" << "" << "0054321" << "" << "";
        QTest::newRow("a history alone") << "2" << "" << "TARIFA BANCÁRIA" << "" << "" << "";
    }
    void aDefaultIsOnePerCompanyWithAnAccountOrAHistory()
    {
        QFETCH(QString, empresa);
        QFETCH(QString, numero);
        QFETCH(QString, historico);
        QFETCH(QString, permitida);
        QFETCH(QString, mensagem);
        QFETCH(QString, campo);
        ScopedScriptedDialogs dialogs;
        const qint64 codigo = t->localizaTipo(QStringLiteral("C"));
        // Of the messages in the data, the one for a second default has a %1. QString::arg leaves
        // the text of the others unchanged.
        mensagem = mensagem.arg(t->inst.scalar(QStringLiteral("SELECT RAZAO_SOCIAL FROM zelta_fis.EMPRESA WHERE CODIGO_EMPRESA = 1")).toString());
        // Puts the allowed account straight into the table. 0054321 exists in both companies, and
        // the key of company 2 is the one taken because the row under test is for company 2;
        // 0077001 is taken from company 1.
        if (!permitida.isEmpty())
            t->inst.exec(QStringLiteral("INSERT INTO zelta_fin.TIPO_BAIXA_CONTA_CORRENTE (ID_TIPO_BAIXA_CONTA_CORRENTE, "
                                        "SEQUENCIAL_CONTA_CORRENTE, CODIGO_TIPO_BAIXA) VALUES (9001, ?, ?)"),
                         {conta(permitida == QLatin1String("0054321") ? 2 : 1, permitida.toLatin1().constData()), codigo});
        const QString padroes = QStringLiteral("TIPO_BAIXA_CONTA_DEFAULT");
        const int antes = contagem(padroes, QStringLiteral("CODIGO_TIPO_BAIXA = ?"), {codigo});
        // These two carry what the editor showed out of its script, since the form is closed by
        // the time the checks run.
        QString foco;
        bool aberto = false;
        dialogs->modalScripts.push_back([&](Form& f) {
            // The inserted account restricts the choice when the type is set to restrict accounts,
            // so the box is ticked before the default is added.
            if (!permitida.isEmpty())
                marca(&f, "DBCheckBox3", true);
            clica(&f, "SpeedButton1");
            clica(&f, "B_Sair");
        });
        dialogs->modalScripts.push_back([&](Form& e) {
            test::digita(componente<DBEdit>(&e, "DBEdit1"), empresa);
            test::sai(componente<DBEdit>(&e, "DBEdit1"));
            if (!numero.isEmpty()) {
                test::digita(componente<DBEdit>(&e, "DBEdit9"), numero);
                test::sai(componente<DBEdit>(&e, "DBEdit9"));
            }
            if (!historico.isEmpty())
                test::digita(componente<DBEdit>(&e, "DBEdit12"), this->historico(historico.toUtf8().constData()));
            clica(&e, "B_Grava");
            // Read right after the save and before B_Sair: still visible means refused, and the
            // focused field shows where the cursor was put.
            aberto = e.isVisible();
            foco = e.focusWidget() ? e.focusWidget()->objectName() : QString();
            if (aberto)
                clica(&e, "B_Sair");
        });
        if (!mensagem.isEmpty())
            dialogs->answers.push_back(mrNo); // leave without saving
        test::clica(t->lista, "B_Altera");
        semErros(*dialogs);
        const int depois = contagem(padroes, QStringLiteral("CODIGO_TIPO_BAIXA = ?"), {codigo});
        if (mensagem.isEmpty()) {
            QVERIFY2(dialogs->messages.isEmpty(), qPrintable(dialogs->lastMessage()));
            QCOMPARE(depois, antes + 1);
            QVERIFY(!aberto);
        } else {
            // Checked before first() is used, as that call needs a list that is not empty.
            QVERIFY(!dialogs->messages.isEmpty());
            QCOMPARE(dialogs->messages.first().text, mensagem);
            QCOMPARE(dialogs->messages.first().type, MsgType::Error);
            QCOMPARE(depois, antes);
            QVERIFY(aberto);
            QCOMPARE(foco, campo);
        }
    }
};

// Supplies main() with a QApplication, which widgets need. The .moc include after it is required
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestTipoBaixaListas)
#include "test_tipo_baixa_listas.moc"
