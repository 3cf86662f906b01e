#pragma once
// Rewriting of statements at run time by the search dialogs, the filter
// builder and the browse screens: where the condition and the ordering go
// (found by the markers "/* Clausula WHERE */" and "/* Clausula ORDER BY */"),
// how a title click orders, how a typed search text becomes a condition. The
// typed text never becomes part of a statement: it is always a bound value.
#include <QString>
#include <QStringList>
#include <functional>

namespace zelta::fin {

inline constexpr QLatin1StringView MARCA_WHERE("/* Clausula WHERE */");
inline constexpr QLatin1StringView MARCA_ORDER_BY("/* Clausula ORDER BY */");
inline constexpr QLatin1StringView ORDEM_ASC(" ASC /* ORDER ASC */");
inline constexpr QLatin1StringView ORDEM_DESC(" DESC /* ORDER DESC */");

// A column name as a double-quoted identifier (inner quotes doubled).
QString nomeEntreAspas(const QString& coluna);

// Statement text as the classic string list gives it: every line followed
// by CR LF.
QString textoComQuebras(const QStringList& linhas);

// Ordering by a title click in the generic search dialog: the statement text
// is split at the first "where" and "order by" (any case, anywhere), rebuilt
// from its head and condition, and ordered by the clicked column, ascending
// on the first click and toggling on the next.
QString ordenaPorTituloTexto(const QString& texto, const QString& coluna);

// Ordering by a title click in a browse screen: the statement is cut at the
// ORDER BY marker (or wrapped as SELECT * FROM (...) X at the first click) and
// ordered by the column, toggling ascending and descending.
QStringList ordenaListaPorTitulo(const QStringList& linhas, const QString& coluna);

// Lines of a search statement wrapping the caller's statement, with the two
// markers and an optional first ordering.
QStringList montaSqlPesquisa(const QString& sqlChamador, const QString& ordem = {},
                             const QString& cabeca = QStringLiteral("SELECT * FROM ("),
                             const QString& fecho = QStringLiteral(") X"));
// Replaces the condition between the markers by one line (the WHERE marker
// and what followed it up to the ORDER BY marker).
void substituiCondicao(QStringList& linhas, const QString& condicao);
// Replaces everything from the ORDER BY marker on by the marker and one line.
void substituiOrdenacao(QStringList& linhas, const QString& ordenacao);

// Case modes of the search panels.
enum class ModoCaixa { Maiusculas, Minusculas, Identico };

// The column expression of a search condition.
QString expressaoColuna(const QString& coluna, ModoCaixa modo, bool comparacaoLike);
// The search text as the case mode compares it.
QString valorPorModo(const QString& texto, ModoCaixa modo);
bool operadorLike(const QString& operador);

struct Predicado {
    QString comparacao; // "LIKE :NAME" or "= :NAME" ...
    QString valor;      // the text bound to the parameter
};
// Turns an operator item ("Contendo", "Iniciado", "Finalizado", "=", "<", ...)
// and a value into the comparison that follows the column expression.
Predicado predicado(const QString& operador, const QString& valor, const QString& parametro);

// The list of strings as comma text: items joined by commas, an item with a
// blank, comma, quote or control character enclosed in double quotes.
QString commaText(const QStringList& itens);
QStringList fromCommaText(const QString& texto);
// The ordering list of the filter builder as SQL ("CODIGO,\"NOME\" desc").
QString ordenacaoFiltro(const QStringList& itens);
// The same, where a column whose name on the server differs from the name
// shown (servers that fold unquoted names) is written as the server's quoted
// name; nomeServidor gives that name for a column shown.
QString ordenacaoFiltro(const QStringList& itens, const std::function<QString(const QString&)>& nomeServidor);
// The condition of the filter builder from the criterion and the extra condition.
QString condicaoFiltro(const QString& criterio, const QString& condicaoExtra);
// The statement of the filter builder; the trial returns no rows.
QString comandoFiltro(const QString& sqlPrincipal, const QString& condicao, const QString& ordenacao, bool teste);

// The criterion of the filter builder as it runs: each comparison of a
// quoted column with a quoted pattern ("NOME" like '%pré%', also not like)
// compares both folded by dobra (SqlDialect::foldedText), so that letters
// match without case or accents on every database; the rest runs as typed.
QString likeSemCaixaNemAcento(const QString& criterio, const std::function<QString(const QString&)>& dobra);

// Whether a piece of SQL text holds no statement separator (";") outside its
// quoted texts, quoted names and comments, so that it cannot add a statement
// of its own to the one it is placed in.
bool semSeparadorDeComandos(const QString& texto);

} // namespace zelta::fin
