// The filter builder: conditions appended by the operator buttons, the
// statement built by OK and its trial run, the ordering lists, cancel.
#include "RealInput.h"
#include "FixturePesquisa.h"

#include "data/U_Datamodule_Library.h"
#include "library/Library.h"
#include "platform/Errors.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExceptionGuard.h"
#include "search/C_FiltroGlobal.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QtTest>

using namespace zelta;
using namespace zelta::fin;

namespace {
// The closing newline matters: okBuildsTheStatementOnTheListsSql expects this text whole, newline
// included, just before ") X". The tests bind :MINIMO to 0, so rows with ATIVO 0 stay in the list.
const QString SQL_LISTA = QStringLiteral("SELECT CODIGO, NOME, ATIVO, DATA FROM zelta_fin.pesquisa_teste "
                                         "WHERE ATIVO >= :MINIMO\n");

// A column as the operator buttons name it: the server's own name, quoted.
QString q(const QString& coluna) { return QLatin1Char('"') + (test::onPostgres() ? coluna.toLower() : coluna) + '"'; }

void selecionaItem(QListWidget* lista, const QString& texto) { test::clickItem(lista, texto); }

// Copies the texts in list order, so that a modal script can take a snapshot and the test can
// compare it after the dialog has moved its items or closed.
QStringList itensDe(const QListWidget* lista)
{
    QStringList itens;
    for (int i = 0; i < lista->count(); ++i)
        itens << lista->item(i)->text();
    return itens;
}
} // namespace

// Drives the dialog from outside: a test queues typed answers and a modal script, calls Filtro,
// and the script works the controls while that call is still running. Values are therefore
// captured by reference in the script and checked after Filtro returns. With true as its second
// argument Filtro runs hidden and needs no script.
class TestFiltroGlobal : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestInstallation> inst;
    std::unique_ptr<test::BoundLibrary> lib;
    // Owned here because abreLista hands out a reference to it that tests keep using after the
    // call. A second abreLista in one test would destroy the dataset behind the first reference.
    std::unique_ptr<Dataset> lista;

    // The list's query, open with its parameter bound.
    Dataset& abreLista()
    {
        lista = newQuery({SQL_LISTA.trimmed()});
        // Bound before the query opens. The same name, value and integer type are later expected
        // in the dialog's ParametersValues.
        lista->paramByName(QStringLiteral("MINIMO")).setAsInteger(0);
        lista->open();
        return *lista;
    }

    // Codes of the rows a statement gives, with the list's parameters.
    QStringList roda(const QString& sql)
    {
        auto q = newQuery();
        q->setSqlText(sql);
        // The statement built by OK wraps the list's own SQL, so :MINIMO is still in it and has to
        // be bound again on this new query.
        q->paramByName(QStringLiteral("MINIMO")).setAsInteger(0);
        q->open();
        return test::colunaDe(*q, QStringLiteral("CODIGO"));
    }

private Q_SLOTS:
    // Qt Test runs init and cleanup around each test function and each data row, so no case works
    // on the dataset or binding of another. The installation comes first because the table and the
    // library binding are both made from it.
    void init()
    {
        inst = std::make_unique<test::TestInstallation>(false);
        test::criaTabelaPesquisa(*inst);
        lib = std::make_unique<test::BoundLibrary>(*inst);
    }
    void cleanup()
    {
        // Released in the reverse order of creation: the dataset goes while the library is still
        // bound, and the binding goes while the installation it was made from still exists.
        lista.reset();
        lib.reset();
        inst.reset();
    }

    // The field lists show every name whole, however long, on both tabs.
    void theFieldListsShowLongNamesWhole()
    {
        ScopedScriptedDialogs dialogs;
        const QString longo = QStringLiteral("INDICADOR_DE_GERACAO_DE_CONTA_CORRENTE_DA_ENTIDADE");
        QList<int> folgas; // the room left beside the longest name, per list
        // Queued before Filtro is called, since that call runs the dialog and does not return
        // until the script is done.
        dialogs->modalScripts.push_back([&](Form& f) {
            auto& d = static_cast<TF_FiltroGlobal&>(f);
            for (QListWidget* l : {d.ListFieldWhere, d.ListFieldOrder}) {
                // The two lists are on different tabs, and a page that has not been shown may not
                // have its final size, so each list is brought to the front before its viewport is
                // measured.
                test::bringForward(l);
                int maior = 0;
                for (int i = 0; i < l->count(); ++i)
                    maior = qMax(maior, l->fontMetrics().horizontalAdvance(l->item(i)->text()));
                // Guards the measurement: a list without the long column would show plenty of room
                // and pass for nothing. The lower-case width serves as the floor because a server
                // may fold an unquoted alias to small letters.
                QVERIFY(maior >= l->fontMetrics().horizontalAdvance(longo.toLower()));
                folgas << l->viewport()->width() - maior;
            }
            test::press(d.B_Cancela);
        });
        TF_FiltroGlobal filtro;
        filtro.SQL_MAINTABLE = SQL_LISTA;
        // SQL_MAINTABLE has no column of this name, so the long entry can reach the lists only
        // through the fields of the open dataset given to Filtro.
        auto consulta = newQuery({QStringLiteral("SELECT CODIGO, NOME ") + longo + QStringLiteral(" FROM zelta_fin.pesquisa_teste")});
        consulta->open();
        filtro.Filtro(*consulta, false);
        // A QVERIFY that fails inside the script leaves only the lambda, not the test. Two entries
        // show that both lists were measured.
        QCOMPARE(folgas.size(), 2);
        for (int folga : folgas)
            QVERIFY2(folga > 0, qPrintable(QString::number(folga)));
    }

    // Each column shows under the title the list gives it, beside its name;
    // what the buttons write is still the name.
    void theFieldListsShowTheListsTitles()
    {
        ScopedScriptedDialogs dialogs;
        dialogs->inputs.push_back(QStringLiteral("b"));
        QStringList onde, ordem;
        QString criterio;
        dialogs->modalScripts.push_back([&](Form& f) {
            auto& d = static_cast<TF_FiltroGlobal&>(f);
            onde = itensDe(d.ListFieldWhere);
            ordem = itensDe(d.ListFieldOrder);
            // The item is found by its shown text, so a titled column must be given as title and
            // name together, not as NOME alone.
            selecionaItem(d.ListFieldWhere, QStringLiteral("Nome do cliente (NOME)"));
            test::press(d.SpeedButton11);
            criterio = d.MemoWhere->toPlainText();
            selecionaItem(d.ListFieldOrder, QStringLiteral("Código (CODIGO)"));
            test::press(d.B_adiciona);
            test::press(d.B_Cancela);
        });
        TF_FiltroGlobal filtro;
        filtro.SQL_MAINTABLE = SQL_LISTA;
        // The key "nome" is in small letters to show that titles match columns without regard to
        // case. ATIVO has a title that differs from its name only in case, so it is listed by the
        // bare name, as is DATA, which has no title.
        filtro.TITULOS = {{QStringLiteral("nome"), QStringLiteral("Nome do cliente")},
                          {QStringLiteral("CODIGO"), QStringLiteral("Código")},
                          {QStringLiteral("ATIVO"), QStringLiteral("Ativo")}};
        filtro.Filtro(abreLista(), false);
        // The order expected is alphabetical, not that of the select list, which is CODIGO, NOME,
        // ATIVO, DATA.
        const QStringList esperados{QStringLiteral("ATIVO"), QStringLiteral("Código (CODIGO)"), QStringLiteral("DATA"),
                                    QStringLiteral("Nome do cliente (NOME)")};
        QCOMPARE(onde, esperados);
        QCOMPARE(ordem, esperados);
        QCOMPARE(criterio, " " + q("NOME") + " like '%b%'");
        // The ordering keeps the bare column name, without the title, and can still be read after
        // the dialog was cancelled.
        QCOMPARE(filtro.itensOrdenacao(), QStringList{QStringLiteral("CODIGO")});
        QVERIFY(dialogs->unexpected.isEmpty());
    }

    // Each row names the column to select, the button by its object name, the answers typed, the
    // text expected after the existing criterion, the last message, and the captions of the input
    // boxes in the order they appear. The captions show how far a button got before it stopped.
    void operatorButtonsAppendFormattedConditions_data()
    {
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QStringList>("entradas");
        QTest::addColumn<QString>("acrescido");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QStringList>("caixas");
        // An equality keeps the typed spaces: "d'Á " becomes 'd''Á ' with its last blank. The
        // pattern buttons trim instead, as " o'k " giving 'o''k%' shows below.
        QTest::newRow("text, quote doubled") << "NOME" << "SpeedButton3" << QStringList{"d'Á "}
                                             << " " + q("NOME") + " = 'd''Á '" << "" << QStringList{"Valor igual a"};
        // A number is parsed and written anew without quotes, so " -3.50 " comes out as -3.5.
        QTest::newRow("number") << "CODIGO" << "SpeedButton6" << QStringList{" -3.50 "} << " " + q("CODIGO") + " <> -3.5"
                                << "" << QStringList{"Diferente de"};
        // Text that does not parse as a number adds nothing to the criterion, so the "or 1=1"
        // after the digit never gets into the statement.
        QTest::newRow("not a number") << "CODIGO" << "SpeedButton16" << QStringList{"1 or 1=1"} << ""
                                      << "Valor numérico inválido!" << QStringList{"Maior que"};
        // An empty answer is taken as giving up: nothing is appended and no message is shown.
        QTest::newRow("empty value") << "CODIGO" << "SpeedButton14" << QStringList{""} << "" << ""
                                     << QStringList{"Menor que"};
        QTest::newRow("date") << "DATA" << "SpeedButton15" << QStringList{"05/01/2024"}
                              << " " + q("DATA") + " >= %DATA%" << "" << QStringList{"Maior ou igual a"};
        // The text has the right shape, but February has no day 31, so the check is on the
        // calendar and not just on the pattern.
        QTest::newRow("not a date") << "DATA" << "SpeedButton13" << QStringList{"31/02/2024"} << ""
                                    << "Data Inválida!\n\rEstilo válido : DD/MM/AAAA" << QStringList{"Menor ou igual a"};
        QTest::newRow("no column: asks, then refuses") << "" << "SpeedButton3" << QStringList{"1"} << ""
                                                       << "Selecione um campo disponível!" << QStringList{"Valor igual a"};
        QTest::newRow("Iniciado por") << "NOME" << "SpeedButton7" << QStringList{" o'k "}
                                      << " " + q("NOME") + " like 'o''k%'" << "" << QStringList{"Iniciado por"};
        QTest::newRow("Contendo") << "NOME" << "SpeedButton11" << QStringList{"a_b"} << " " + q("NOME") + " like '%a_b%'"
                                  << "" << QStringList{"Contendo"};
        QTest::newRow("Finalizado por") << "NOME" << "SpeedButton10" << QStringList{"x"} << " " + q("NOME") + " like '%x'"
                                        << "" << QStringList{"Finalizado por"};
        QTest::newRow("Período") << "CODIGO" << "SpeedButton12" << QStringList{"1", "3"}
                                 << " " + q("CODIGO") + " BETWEEN 1 AND 3" << ""
                                 << QStringList{"Valor Inicial", "Valor Final"};
        QTest::newRow("Período, no column: refuses first") << "" << "SpeedButton12" << QStringList{} << ""
                                                           << "Selecione um campo disponível!" << QStringList{};
        // A single caption is expected: a bad first value stops the button before it asks for the
        // second.
        QTest::newRow("Período, bad first value") << "DATA" << "SpeedButton12" << QStringList{"x"} << ""
                                                  << "Data Inválida!\n\rEstilo válido : DD/MM/AAAA"
                                                  << QStringList{"Valor Inicial"};
        // The connectors and parentheses need no column and bring a blank on both sides, so they
        // cannot run into the text around them.
        QTest::newRow("E") << "" << "SpeedButton9" << QStringList{} << " AND " << "" << QStringList{};
        QTest::newRow("OU") << "" << "SpeedButton8" << QStringList{} << " OR " << "" << QStringList{};
        QTest::newRow("(") << "" << "SpeedButton4" << QStringList{} << " ( " << "" << QStringList{};
        QTest::newRow(")") << "" << "SpeedButton5" << QStringList{} << " ) " << "" << QStringList{};
    }
    void operatorButtonsAppendFormattedConditions()
    {
        QFETCH(QString, coluna);
        QFETCH(QString, botao);
        QFETCH(QStringList, entradas);
        QFETCH(QString, acrescido);
        QFETCH(QString, mensagem);
        QFETCH(QStringList, caixas);
        // Qt Test calls the data function before init has bound the library, so the row carries a
        // placeholder and the database's own date literal is filled in here.
        acrescido.replace(QStringLiteral("%DATA%"), dialect().dateValue(QDate(2024, 1, 5)));
        ScopedScriptedDialogs dialogs;
        for (const QString& e : entradas)
            dialogs->inputs.push_back(e);
        QString criterio;
        dialogs->modalScripts.push_back([&](Form& f) {
            auto& d = static_cast<TF_FiltroGlobal&>(f);
            if (!coluna.isEmpty())
                selecionaItem(d.ListFieldWhere, coluna);
            test::press(d.findChild<SpeedButton*>(botao));
            criterio = d.MemoWhere->toPlainText();
            test::press(d.B_Cancela);
        });
        TF_FiltroGlobal filtro;
        // A criterion already in the memo shows that the buttons append: the expected text is "X"
        // plus the addition, and a refused value leaves just "X".
        filtro.MemoWhere->setPlainText(QStringLiteral("X"));
        filtro.SQL_MAINTABLE = SQL_LISTA;
        Dataset& consulta = abreLista();
        // Cancel gives back the dataset's own statement, whatever was added to the criterion
        // meanwhile.
        QCOMPARE(filtro.Filtro(consulta, false), consulta.sqlText());
        QCOMPARE(criterio, QStringLiteral("X") + acrescido);
        QCOMPARE(dialogs->lastMessage(), mensagem);
        QCOMPARE(dialogs->inputCaptions, caixas);
        QVERIFY(dialogs->unexpected.isEmpty());
    }

    // Unlike the comparison buttons, which ask for a value and then show a message, a pattern
    // button with no column selected raises an exception before any input box appears. It arrives
    // at the handler installed here.
    void aPatternWithoutAColumnIsAnError()
    {
        ScopedScriptedDialogs dialogs;
        QStringList erros;
        const ExceptionHandler anterior =
            setExceptionHandler([&](QObject*, const std::exception& e) { erros << errorText(e); });
        // The handler holds a reference to erros, so it must be gone before that list is. The
        // guard is declared later and thus runs first, also when a failed check returns early.
        auto restaura = qScopeGuard([&] { setExceptionHandler(anterior); });
        dialogs->modalScripts.push_back([](Form& f) { test::press(static_cast<TF_FiltroGlobal&>(f).SpeedButton11); });
        TF_FiltroGlobal filtro;
        filtro.Filtro(abreLista(), false);
        QCOMPARE(erros, QStringList{"Nenhum campo foi selecionado !"});
        QVERIFY(dialogs->inputCaptions.isEmpty());
    }

    void okBuildsTheStatementOnTheListsSql_data()
    {
        QTest::addColumn<QString>("criterio");
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QStringList>("ordem");
        QTest::addColumn<QStringList>("codigos");
        QTest::newRow("nothing") << "" << "" << QStringList{} << QStringList{"1", "2", "3", "4", "5"};
        // The parentheses decide the result. Row 5 has CODIGO above 3 but ATIVO 0, so it must drop
        // out, leaving 1 and 4. Without them AND would bind tighter than OR, and row 5 would come
        // through on CODIGO > 3 alone.
        QTest::newRow("typed criterion kept in parentheses")
            << "CODIGO > 3 OR NOME = 'abc'" << "ATIVO = 1" << QStringList{"CODIGO"} << QStringList{"1", "4"};
        QTest::newRow("extra condition alone") << "" << "ATIVO = 0" << QStringList{"CODIGO desc"} << QStringList{"5", "3"};
        // Row 3 leads because its ATIVO is the lowest. The others share ATIVO 1 and follow by NOME
        // downwards, with the small letters of 'abc' (row 1) ahead of row 4 and of 'ABC' (row 2).
        QTest::newRow("ordering, descending column")
            << "NOME IS NOT NULL" << "" << QStringList{"ATIVO", "NOME desc"} << QStringList{"3", "1", "4", "2"};
        // A pattern finds its letters without case or accents, on either
        // database, while the criterion in view stays as written.
        QTest::newRow("like: small letters find capitals")
            << " " + q("NOME") + " like '%abc%'" << "" << QStringList{} << QStringList{"1", "2", "3"};
        QTest::newRow("like: an accented small letter finds the capital")
            << " " + q("NOME") + QStringLiteral(" like '%d''ávila%'") << "" << QStringList{} << QStringList{"4"};
        QTest::newRow("like: no accent finds the accented")
            << " " + q("NOME") + " LIKE 'D''AV%'" << "" << QStringList{} << QStringList{"4"};
        QTest::newRow("not like, beside a typed condition")
            << "CODIGO < 5 AND " + q("NOME") + QStringLiteral(" not like '%d''á%'") << "" << QStringList{} << QStringList{"1", "2", "3"};
        // The quoted text holds a column name and the word like, yet it is one literal. No NOME
        // equals it, so the result is empty, and the treatment of patterns must leave the inside
        // of quotes alone.
        QTest::newRow("a quoted text that reads like a comparison stays a text")
            << "NOME = '" + q("NOME") + " like ''x'''" << "" << QStringList{} << QStringList{};
    }
    void okBuildsTheStatementOnTheListsSql()
    {
        QFETCH(QString, criterio);
        QFETCH(QString, extra);
        QFETCH(QStringList, ordem);
        QFETCH(QStringList, codigos);
        ScopedScriptedDialogs dialogs;
        TF_FiltroGlobal filtro;
        filtro.SQL_MAINTABLE = SQL_LISTA;
        filtro.CONDICAO_EXTRA = extra;
        filtro.MemoWhere->setPlainText(criterio);
        filtro.setItensOrdenacao(ordem);
        const QString resultado = filtro.Filtro(abreLista(), true); // the hidden run
        QCOMPARE(resultado, filtro.ResultCommand);
        QCOMPARE(filtro.MemoWhere->toPlainText(), criterio);
        QVERIFY(resultado.startsWith(QStringLiteral("SELECT * FROM ( ") + SQL_LISTA + QStringLiteral(") X")));
        // The parameter still in the wrapped SQL is handed out with its name, value and type, so
        // that the caller can bind it when running ResultCommand.
        QCOMPARE(filtro.ParametersCount, 1);
        QCOMPARE(filtro.ParametersValues.at(0).Name, QStringLiteral("MINIMO"));
        QCOMPARE(filtro.ParametersValues.at(0).Value.toInt(), 0);
        QCOMPARE(filtro.ParametersValues.at(0).DataType, int(FieldType::Integer));
        QStringList achados = roda(resultado);
        // Without an ORDER BY the server may give the rows in any order, so they are sorted before
        // the comparison. With an ordering the sequence itself is under test.
        if (ordem.isEmpty())
            achados.sort();
        QCOMPARE(achados, codigos);
        QVERIFY(dialogs->messages.isEmpty());
    }

    // An empty second column asks only that some text follows the fixed heading of the message.
    // Otherwise that text must begin with the words given.
    void aRejectedCriterionNeverLeavesTheDialog_data()
    {
        QTest::addColumn<QString>("criterio");
        QTest::addColumn<QString>("textoDoBanco");
        QTest::newRow("syntax") << "CODIGO >" << "";
        QTest::newRow("unknown column") << "NAO_EXISTE = 1" << "";
        // The first parenthesis closes the one the dialog opens around the criterion, and the rest
        // reads as further statements. The row count checked at the end must still be 5.
        QTest::newRow("a second statement")
            << "1 = 1); DELETE FROM zelta_fin.pesquisa_teste; SELECT * FROM (SELECT 1 X"
            << "O critério de seleção deve ser uma só condição";
        QTest::newRow("dollar quoting") << "NOME = $$x$$" << "O critério de seleção deve ser uma só condição";
    }
    void aRejectedCriterionNeverLeavesTheDialog()
    {
        QFETCH(QString, criterio);
        QFETCH(QString, textoDoBanco);
        ScopedScriptedDialogs dialogs;
        bool aberto = false;
        dialogs->modalScripts.push_back([&](Form& f) {
            auto& d = static_cast<TF_FiltroGlobal&>(f);
            test::retype(d.MemoWhere, criterio);
            test::press(d.B_OK);
            // Read straight after OK: a refused criterion must leave the dialog on screen, where
            // the user can correct it.
            aberto = d.isVisible();
        });
        TF_FiltroGlobal filtro;
        filtro.SQL_MAINTABLE = SQL_LISTA;
        Dataset& consulta = abreLista();
        QCOMPARE(filtro.Filtro(consulta, false), consulta.sqlText());
        QVERIFY(aberto);
        QCOMPARE(dialogs->messages.size(), 1);
        QCOMPARE(dialogs->messages[0].type, MsgType::Error);
        const QString prefixo = QStringLiteral("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r");
        QVERIFY(dialogs->messages[0].text.startsWith(prefixo + textoDoBanco));
        QVERIFY(dialogs->messages[0].text.size() > prefixo.size());
        QCOMPARE(inst->scalar(QStringLiteral("SELECT COUNT(*) FROM zelta_fin.pesquisa_teste")).toInt(), 5);

        // The hidden run abandons silently, up to its caller.
        TF_FiltroGlobal oculto;
        oculto.SQL_MAINTABLE = SQL_LISTA;
        oculto.MemoWhere->setPlainText(criterio);
        // With no window to return to, a refused criterion comes out as SilentAbort, so the caller
        // gets no statement at all. The dataset opened above is used again here.
        QVERIFY_THROWS_EXCEPTION(SilentAbort, oculto.Filtro(*lista, true));
    }

    void orderingListsAndTheCriterionButtons()
    {
        ScopedScriptedDialogs dialogs;
        QStringList disponiveis, escolhidas, finais;
        QString limpo, restaurado;
        dialogs->modalScripts.push_back([&](Form& f) {
            auto& d = static_cast<TF_FiltroGlobal&>(f);
            disponiveis = itensDe(d.ListFieldOrder);
            selecionaItem(d.ListFieldOrder, QStringLiteral("CODIGO"));
            test::setTicked(d.ckDesc, true);
            test::press(d.B_adiciona);
            escolhidas = itensDe(d.ListFieldOrderSelect);
            // A double click on a chosen column takes it out of the ordering and offers it again,
            // without its "desc": "nome desc" comes back as "nome".
            test::doubleClickItem(d.ListFieldOrderSelect, QStringLiteral("nome desc"));
            test::setTicked(d.ckDesc, false);
            test::doubleClickItem(d.ListFieldOrder, QStringLiteral("DATA"));
            test::press(d.SpeedButton1);
            limpo = d.MemoWhere->toPlainText();
            // The button brings back the criterion the dialog was opened with, after the one
            // before it has emptied the memo.
            test::press(d.SpeedButton2);
            restaurado = d.MemoWhere->toPlainText();
            finais = itensDe(d.ListFieldOrder);
            test::press(d.B_OK);
        });
        TF_FiltroGlobal filtro;
        filtro.SQL_MAINTABLE = SQL_LISTA;
        filtro.MemoWhere->setPlainText(QStringLiteral("CODIGO < 5"));
        filtro.setItensOrdenacao({QStringLiteral("nome desc"), QStringLiteral("Ativo")});
        const QString resultado = filtro.Filtro(abreLista(), false);
        // Columns already in the ordering are not offered again.
        QCOMPARE(disponiveis, (QStringList{"CODIGO", "DATA"}));
        QCOMPARE(escolhidas, (QStringList{"nome desc", "Ativo", "CODIGO desc"}));
        QCOMPARE(finais, (QStringList{"nome"}));
        QCOMPARE(filtro.itensOrdenacao(), (QStringList{"Ativo", "CODIGO desc", "DATA"}));
        QCOMPARE(limpo, QString());
        QCOMPARE(restaurado, QStringLiteral("CODIGO < 5"));
        // Row 3 comes first with ATIVO 0. Rows 4, 2 and 1 share ATIVO 1 and follow by CODIGO
        // downwards, and CODIGO < 5 leaves out row 5.
        QCOMPARE(roda(resultado), (QStringList{"3", "4", "2", "1"}));
    }
};

// The class is declared in a source file, so the moc output has to be included after it; without
// it the meta-object, and with it the list of test slots, would be missing at link time.
QTEST_MAIN(TestFiltroGlobal)
#include "test_filtro_global.moc"
