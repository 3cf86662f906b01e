#pragma once
// The write-off type record: the list statement, the update statements, the
// defaults of a new write-off type and the rules every save is held to. They
// hang on the list's query (Q_Tipo_Baixa), so they hold whichever screen
// inserts or posts the row.
#include <QString>
#include <QStringList>

namespace zelta {
class Dataset;
class UpdateSql;
} // namespace zelta

namespace zelta::fin {

// Statement of Q_Tipo_Baixa: every write-off type with its display columns,
// in ascending code order.
QStringList sqlListaTipoBaixa();
// Insert, modify and delete statements of Upd_Tipo_Baixa.
void preencheUpd_Tipo_Baixa(UpdateSql& upd);

// Label of a kind as the list statement gives it (null outside the eleven).
QString descricaoTipoNaLista(const QString& tipo);
// Label set again on every save: from the first letter of the kind, and
// "Compensação de Devolução" for CD.
QString descricaoTipoNaGravacao(const QString& tipo);

// Q_Tipo_BaixaAfterInsert: the defaults of a new write-off type.
void tipoBaixaAfterInsert(Dataset& q);
// Q_Tipo_BaixaBeforePost: completes the row and checks the save rules in
// order; a refusal shows its message and aborts the post silently.
void tipoBaixaBeforePost(Dataset& q);

} // namespace zelta::fin
