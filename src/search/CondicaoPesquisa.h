#pragma once
// What the search dialogs share at run time: the style of a search dialog,
// the case mode of the radio buttons, the statement of a query replaced with
// its parameter values kept, the names of the result columns on the server,
// and the search condition with the typed text as a bound value.
#include "platform/dataset/Dataset.h"
#include "search/ClausulasSql.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

class QRadioButton;

namespace zelta::fin {

// Whether a search dialog shows its search panel.
enum pgStyle { pgSingle = 0, pgWordSearch = 1 };

// The parameter that carries the typed text of a search.
inline constexpr QLatin1StringView PARAMETRO_PESQUISA("VALOR_PESQUISA");

// The case mode chosen by the radio buttons "&Maiúsculas", "Mi&núsculas"
// and "&Idêntico".
ModoCaixa modoCaixa(const QRadioButton* maiuscula, const QRadioButton* minuscula);

// The parameters of a query with their values and data types.
std::vector<Param> copiaParametros(const Dataset& query);
// Replaces the statement of a query (closing it) and gives the parameters
// of the new statement the values and data types of those of the same name.
void trocaSql(Dataset& query, const QStringList& linhas, const std::vector<Param>& valores);
// The same, keeping the values the query's parameters have.
void trocaSql(Dataset& query, const QStringList& linhas);

// Names of the result columns of an open query, as shown, with the name the
// server reported for each.
QHash<QString, QString> nomesNoServidor(const Dataset& query);

// The name on the server of a column of the statement wrapped as
// SELECT * FROM (sql) X: the statement is described without reading a row.
// The name itself when the statement has no such column.
QString nomeNoServidor(const QString& sql, const QString& coluna);

// The condition line of a search ("WHERE <column> <comparison>") over the
// column named on the server, and the text to bind to PARAMETRO_PESQUISA.
struct CondicaoPesquisa {
    QString linha;
    QString valor;
};
CondicaoPesquisa condicaoPesquisa(const QString& colunaNoServidor, const QString& operador, ModoCaixa modo,
                                  const QString& texto);

// Gives the statement of a query and binds the search text; the query is
// left closed.
void preparaPesquisa(Dataset& query, const QStringList& linhas, const QString& valor);

// Rows of an open query counted up to two (the first row is made current).
int contaAteDois(Dataset& query);

} // namespace zelta::fin
