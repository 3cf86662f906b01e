// Statement rewriting of the search dialogs, the filter builder and the
// browse screens.
#include "search/ClausulasSql.h"

#include <QtTest>

using namespace zelta::fin;

// Statement text goes in and statement text comes out, so nothing here opens a database. The
// expected strings are compared whole: a space, a line break or a marker comment that moves makes
// a row fail.
class TestClausulasSql : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs this slot with the one of the same name without _data: the table is filled
    // first, then the test runs once per row.
    void ordenaPorTituloTexto_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("expected");
        // textoComQuebras ends the line with a break, which is why \r\n stands before the new
        // clause. The closing comment records the direction, so the next click can read it back.
        QTest::newRow("first click, no where")
            << QStringList{"select a, b from t"} << "B" << "select a, b from t\r\n order by \"B\" ASC /* ORDER ASC */";
        QTest::newRow("condition kept")
            << QStringList{"select a from t", "where a like :WordSearch"} << "A"
            << "select a from t\r\n where a like :WordSearch order by \"A\" ASC /* ORDER ASC */";
        // An ordering without the direction comment is dropped whole. The condition is lifted out
        // and put back after one space, so the break that followed it is gone.
        QTest::newRow("caller's ordering replaced, condition kept")
            << QStringList{"select a, b from t", "where b = :x", "order by a"} << "B"
            << "select a, b from t\r\n where b = :x order by \"B\" ASC /* ORDER ASC */";
        // The old clause is cut from "order by" onward. The space before it stays and the new
        // clause brings its own, hence two spaces after t.
        QTest::newRow("second click descends")
            << QStringList{"select a from t order by \"A\" ASC /* ORDER ASC */"} << "A"
            << "select a from t  order by \"A\" DESC /* ORDER DESC */";
        QTest::newRow("third click ascends")
            << QStringList{"select a from t order by \"A\" DESC /* ORDER DESC */"} << "A"
            << "select a from t  order by \"A\" ASC /* ORDER ASC */";
        // The direction belongs to the column: A was descending, but B starts at ASC instead of
        // inheriting DESC.
        QTest::newRow("other column ascends")
            << QStringList{"select a, b from t order by \"A\" DESC /* ORDER DESC */"} << "B"
            << "select a, b from t  order by \"B\" ASC /* ORDER ASC */";
        // A quote inside a name is doubled, otherwise it would end the quoted identifier early:
        // Raz"ao becomes "Raz""ao".
        QTest::newRow("quote in the name") << QStringList{"select x from t"} << "Raz\"ao"
                                           << "select x from t\r\n order by \"Raz\"\"ao\" ASC /* ORDER ASC */";
    }
    void ordenaPorTituloTexto()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, column);
        QFETCH(QString, expected);
        QCOMPARE(zelta::fin::ordenaPorTituloTexto(textoComQuebras(lines), column), expected);
    }

    void threeTitleClicksInABrowseScreen()
    {
        // The query has its own ORDER BY, so it is wrapped as a subselect and the new ordering
        // goes outside, after the marker line.
        const QStringList original{"SELECT * FROM t", "ORDER BY A"};
        QStringList s = ordenaListaPorTitulo(original, QStringLiteral("NOME"));
        QCOMPARE(s, (QStringList{"SELECT * FROM (SELECT * FROM t", "ORDER BY A", ") X", "/* Clausula ORDER BY */",
                                 "ORDER BY \"NOME\" ASC /* ORDER ASC */"}));
        s = ordenaListaPorTitulo(s, QStringLiteral("NOME"));
        QCOMPARE(s.last(), QStringLiteral("ORDER BY \"NOME\" DESC /* ORDER DESC */"));
        QCOMPARE(s.first(), QStringLiteral("SELECT * FROM (SELECT * FROM t")); // wrapped once only
        s = ordenaListaPorTitulo(s, QStringLiteral("NOME"));
        QCOMPARE(s.last(), QStringLiteral("ORDER BY \"NOME\" ASC /* ORDER ASC */"));
        // Two more clicks only rewrite the last line; a second wrap or an appended clause would
        // give more than five.
        QCOMPARE(s.size(), 5);
    }

    void titleClickKeepsAFiltersCondition()
    {
        // comandoFiltro puts the ordering marker on the same line as the condition, so splitting
        // at the breaks gives two lines, the second holding condition, marker and "order by B"
        // together.
        const QString filtered = comandoFiltro(QStringLiteral("SELECT * FROM t\r\n"), QStringLiteral("(A = 1)"),
                                               QStringLiteral("B"), false);
        const QStringList s = ordenaListaPorTitulo(filtered.split(QStringLiteral("\r\n")), QStringLiteral("C"));
        // The marker moves to a line of its own, B gives way to C, and the text before the marker,
        // with the condition, is kept.
        QCOMPARE(s, (QStringList{"SELECT * FROM ( SELECT * FROM t", ") X where (A = 1)", "/* Clausula ORDER BY */",
                                 "ORDER BY \"C\" ASC /* ORDER ASC */"}));
    }

    void searchConditionBetweenTheMarkers()
    {
        // The column name is trimmed before quoting, so " nome " gives "nome". The WHERE marker
        // starts with nothing beneath it.
        QStringList s = montaSqlPesquisa(QStringLiteral("select nome from t"), QStringLiteral(" nome "));
        QCOMPARE(s, (QStringList{"SELECT * FROM (", "select nome from t", ") X", "/* Clausula WHERE */",
                                 "/* Clausula ORDER BY */", "ORDER BY \"nome\""}));
        substituiCondicao(s, QStringLiteral("WHERE x = 1"));
        // The second call must replace x = 1, not add to it: whatever lies between the two markers
        // is the condition.
        substituiCondicao(s, QStringLiteral("WHERE x = 2"));
        QCOMPARE(s.mid(3), (QStringList{"/* Clausula WHERE */", "WHERE x = 2", "/* Clausula ORDER BY */", "ORDER BY \"nome\""}));
        substituiOrdenacao(s, QStringLiteral("ORDER BY \"outra\""));
        QCOMPARE(s.mid(3), (QStringList{"/* Clausula WHERE */", "WHERE x = 2", "/* Clausula ORDER BY */", "ORDER BY \"outra\""}));
    }

    // The wildcards belong to the bound value, not to the SQL text, so the apostrophe in d'Ávila
    // is not doubled.
    void predicadoBindsTheValue_data()
    {
        QTest::addColumn<QString>("operador");
        QTest::addColumn<QString>("comparacao");
        QTest::addColumn<QString>("valor");
        QTest::newRow("Contendo") << "Contendo" << "LIKE :P" << "%d'Ávila%";
        QTest::newRow("Iniciado") << "Iniciado" << "LIKE :P" << "d'Ávila%";
        QTest::newRow("Finalizado") << "Finalizado" << "LIKE :P" << "%d'Ávila";
        QTest::newRow("=") << "=" << "= :P" << "d'Ávila";
        QTest::newRow("<>") << "<>" << "<> :P" << "d'Ávila";
    }
    void predicadoBindsTheValue()
    {
        QFETCH(QString, operador);
        QFETCH(QString, comparacao);
        QFETCH(QString, valor);
        // The typed text is padded on purpose: it must be trimmed before the percent signs are
        // added, or "%  d'Ávila %" would be searched for.
        const Predicado p = predicado(operador, QStringLiteral("  d'Ávila "), QStringLiteral("P"));
        QCOMPARE(p.comparacao, comparacao);
        QCOMPARE(p.valor, valor);
    }

    // result is the statement to run; trial is the same one with 1 = 0 added, which returns no
    // rows.
    void filterStatements_data()
    {
        QTest::addColumn<QString>("criterio");
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QStringList>("ordem");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("trial");
        const QString base = QStringLiteral("SELECT * FROM ( SELECT * FROM t\r\n) X");
        // With no condition the trial needs a where of its own; with one, 1 = 0 is joined by
        // "and".
        QTest::newRow("empty") << "" << "" << QStringList{} << base << base + " where 1 = 0";
        QTest::newRow("typed") << " \"A\" = 1 " << "" << QStringList{} << base + " where (\"A\" = 1)"
                               << base + " where (\"A\" = 1) and 1 = 0";
        // Each part gets its own parentheses, so an OR typed in the first cannot take in the AND
        // that joins the second.
        QTest::newRow("typed and extra") << "\"A\" = 1" << "B = 2" << QStringList{}
                                         << base + " where (\"A\" = 1) AND (B = 2)"
                                         << base + " where (\"A\" = 1) AND (B = 2) and 1 = 0";
        QTest::newRow("extra only") << "" << "B = 2" << QStringList{} << base + " where (B = 2)"
                                    << base + " where (B = 2) and 1 = 0";
        // An item ending in desc is split: the name is quoted and desc stays outside the quotes.
        // CODIGO has no desc and is written as it stands.
        QTest::newRow("ordering") << "" << "" << QStringList{"CODIGO", "NOME desc"}
                                  << base + "/* Clausula ORDER BY */ order by CODIGO,\"NOME\" desc"
                                  << base + " where 1 = 0/* Clausula ORDER BY */ order by CODIGO,\"NOME\" desc";
    }
    void filterStatements()
    {
        QFETCH(QString, criterio);
        QFETCH(QString, extra);
        QFETCH(QStringList, ordem);
        QFETCH(QString, result);
        QFETCH(QString, trial);
        const QString cond = condicaoFiltro(criterio, extra);
        const QString sql = QStringLiteral("SELECT * FROM t\r\n");
        QCOMPARE(comandoFiltro(sql, cond, ordenacaoFiltro(ordem), false), result);
        QCOMPARE(comandoFiltro(sql, cond, ordenacaoFiltro(ordem), true), trial);
    }

    void orderingWithTheServersNames()
    {
        // Columns named differently on the server are written as the server names them.
        auto servidor = [](const QString& nome) { return nome == QLatin1String("Nome") ? nome : nome.toLower(); };
        // A name the lookup changes is written quoted in its new form, so CODIGO becomes "codigo";
        // Nome comes back unchanged and stays unquoted.
        QCOMPARE(ordenacaoFiltro({"CODIGO", "NOME desc", "Nome"}, servidor), QStringLiteral("\"codigo\",\"nome\" desc,Nome"));
        // Only the final " desc" is taken as the direction; the space inside the name stays part
        // of it.
        QCOMPARE(ordenacaoFiltro({"Razão Social desc"}, servidor), QStringLiteral("\"razão social\" desc"));
        auto mesmo = [](const QString& nome) { return nome; };
        // A lookup that changes nothing must give the same text as passing no lookup.
        QCOMPARE(ordenacaoFiltro({"CODIGO", "NOME desc"}, mesmo), ordenacaoFiltro({"CODIGO", "NOME desc"}));
    }

    // A text is accepted when no semicolon or dollar sign stands outside a quoted text, a quoted
    // name or a comment.
    void statementSeparators_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("aceito");
        QTest::newRow("plain condition") << "A = 1 AND B <> 'x'" << true;
        QTest::newRow("inside a text") << "NOME = 'a;b$c'" << true;
        // The doubled quote does not close the text, so the semicolon after it is still inside.
        QTest::newRow("doubled quote inside a text") << "NOME = 'd''a;b'" << true;
        QTest::newRow("inside a quoted name") << "\"a;b\" = 1" << true;
        // The line comment ends at the break and the block comment at its closing mark; both
        // semicolons fall inside.
        QTest::newRow("inside comments") << "A = 1 -- ; x\n/* ; */ AND B = 2" << true;
        QTest::newRow("a second statement") << "A = 1; DELETE FROM t" << false;
        QTest::newRow("after a closed text") << "A = 'x'; DROP TABLE t" << false;
        QTest::newRow("dollar quoting") << "A = $$x$$" << false;
        // Here the backslash escapes the quote, so the text ends at the third quote. Reading '' as
        // a doubled quote instead would stretch the text to the last quote and hide both
        // semicolons.
        QTest::newRow("backslash in a text") << "A = E'\\''; DELETE FROM t; --'" << false;
        QTest::newRow("unclosed comment") << "A = 1 /* ; " << true;
    }
    void statementSeparators()
    {
        QFETCH(QString, texto);
        QFETCH(bool, aceito);
        QCOMPARE(semSeparadorDeComandos(texto), aceito);
    }

    void commaTextRoundTrips()
    {
        // The items cover the reasons for quoting: a space, a comma, a quote, and an empty item,
        // which must be written as "" to survive the way back.
        const QStringList items{"CODIGO", "NOME desc", "A,B", "x\"y", ""};
        const QString text = commaText(items);
        QCOMPARE(text, QStringLiteral("CODIGO,\"NOME desc\",\"A,B\",\"x\"\"y\",\"\""));
        QCOMPARE(fromCommaText(text), items);
        // Quotes the writer would not have used are still accepted when reading.
        QCOMPARE(fromCommaText(QStringLiteral("\"NOME\"")), QStringList{"NOME"});
    }
};

// The moc output is included below because the Q_OBJECT class is declared in a source file, not in
// a header.
QTEST_MAIN(TestClausulasSql)
#include "test_clausulas_sql.moc"
