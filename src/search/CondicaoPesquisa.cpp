/*
 * Turns the choices made in a search panel into one condition line and a value to bind, and
 * replaces the statement of a query without losing the values bound to it. A caller builds the
 * condition, puts its line among the statement's lines, then hands lines and value over together
 * and opens the query itself. The typed text travels only as the bound value, apart from the
 * statement text.
 */
#include "search/CondicaoPesquisa.h"

#include "data/U_Datamodule_Library.h"
#include "platform/Errors.h"

#include <QRadioButton>
#include <QCoreApplication>

namespace zelta::fin {

ModoCaixa modoCaixa(const QRadioButton* maiuscula, const QRadioButton* minuscula)
{
    if (maiuscula->isChecked())
        return ModoCaixa::Maiusculas;
    if (minuscula->isChecked())
        return ModoCaixa::Minusculas;
    // Also the answer when no button is checked, which is why the third button is not a parameter.
    return ModoCaixa::Identico;
}

std::vector<Param> copiaParametros(const Dataset& query)
{
    std::vector<Param> copia;
    for (int i = 0; i < query.paramCount(); ++i)
        copia.push_back(query.param(i));
    return copia;
}

void trocaSql(Dataset& query, const QStringList& linhas, const std::vector<Param>& valores)
{
    query.close();
    query.setSql(linhas);
    // Values are matched by name: one whose parameter is gone from the new statement is dropped,
    // and a parameter new to it is left as setSql made it.
    for (const Param& p : valores)
        if (Param* novo = query.findParam(p.name)) {
            novo->dataType = p.dataType;
            novo->value = p.value;
        }
}

// The parameters are copied as an argument, so before the called body closes the query and
// replaces its statement.
void trocaSql(Dataset& query, const QStringList& linhas) { trocaSql(query, linhas, copiaParametros(query)); }

QHash<QString, QString> nomesNoServidor(const Dataset& query)
{
    QHash<QString, QString> nomes;
    for (int i = 0; i < query.fieldCount(); ++i)
        nomes.insert(query.field(i).fieldName(), query.field(i).serverName());
    return nomes;
}

QString nomeNoServidor(const QString& sql, const QString& coluna)
{
    auto q = newQuery({QStringLiteral("SELECT * FROM ("), sql, QStringLiteral(") X WHERE 1 = 0")});
    q->open();
    const Field* f = q->findField(coluna);
    return f ? f->serverName() : coluna;
}

CondicaoPesquisa condicaoPesquisa(const QString& colunaNoServidor, const QString& operador, ModoCaixa modo,
                                  const QString& texto)
{
    if (colunaNoServidor.isEmpty())
        throw Error(QCoreApplication::translate("zelta::fin::PecasPesquisa", "Selecione a coluna em que a pesquisa deve ser feita."));
    static const QStringList operadores{QStringLiteral("Contendo"), QStringLiteral("Iniciado"),
                                        QStringLiteral("Finalizado"), QStringLiteral("="), QStringLiteral("<"),
                                        QStringLiteral("<="), QStringLiteral(">"), QStringLiteral(">="),
                                        QStringLiteral("<>")};
    // An operator list with nothing selected gives an empty string, which is refused here as well.
    if (!operadores.contains(operador))
        throw Error(QCoreApplication::translate("zelta::fin::PecasPesquisa", "Selecione o operador da pesquisa."));
    const Predicado p = predicado(operador, valorPorModo(texto, modo), PARAMETRO_PESQUISA);
    return {QStringLiteral("WHERE ") + expressaoColuna(colunaNoServidor, modo, operadorLike(operador))
                + QLatin1Char(' ') + p.comparacao,
            p.valor};
}

void preparaPesquisa(Dataset& query, const QStringList& linhas, const QString& valor)
{
    trocaSql(query, linhas);
    // Bound last, because trocaSql has just carried over the text of an earlier search under the
    // same name.
    query.paramByName(PARAMETRO_PESQUISA).setAsString(valor);
}

int contaAteDois(Dataset& query)
{
    if (query.isEmpty())
        return 0;
    query.first();
    // One row more is requested only when it can change the answer: with 1 row fetched and others
    // pending, it tells a single match from several without reading the whole result.
    if (query.fetchedCount() < 2 && !query.allFetched())
        query.fetchMore(1);
    return query.fetchedCount() >= 2 ? 2 : 1;
}

} // namespace zelta::fin
