#pragma once
// A small table for the search and filter tests: mixed case, an apostrophe,
// a null name, an active flag and a date.
#include "TestInstallation.h"

#include "platform/dataset/Dataset.h"

#include <QStringList>

namespace zelta::test {

inline void criaTabelaPesquisa(TestInstallation& inst)
{
    inst.exec(QStringLiteral("CREATE TABLE zelta_fin.pesquisa_teste (CODIGO INTEGER, NOME VARCHAR(40), "
                             "ATIVO INTEGER, DATA DATE)"));
    inst.exec(QStringLiteral("INSERT INTO zelta_fin.pesquisa_teste (CODIGO, NOME, ATIVO, DATA) VALUES "
                             "(1, 'abc', 1, '2024-01-05'), (2, 'ABC', 1, '2024-02-10'), "
                             "(3, 'Abcdef', 0, '2024-03-15'), (4, 'D''ÁVILA', 1, '2024-04-20'), "
                             "(5, NULL, 0, '2024-05-25')"));
}

// Values of one column of the rows a dataset holds, as text.
inline QStringList colunaDe(Dataset& ds, const QString& campo)
{
    QStringList valores;
    if (!ds.active())
        return valores;
    const int i = ds.fieldByName(campo).index();
    ds.fetchAll();
    for (int r = 0; r < ds.fetchedCount(); ++r)
        valores << valueToText(ds.valueAt(r, i));
    return valores;
}

} // namespace zelta::test
