#pragma once
// The statements of the lists a write-off type keeps: the three restriction
// lists (users, bank accounts, species of collection not permitted), which
// are written row by row at once, and the default accounts per company, which
// are edited in a cache and saved by their editor.
#include <QString>
#include <QStringList>

namespace zelta {
class UpdateSql;
} // namespace zelta

namespace zelta::fin {

// One restriction list: how it is read, searched, added to and removed from.
// Every statement takes the write-off type's code as :codigo_tipo_baixa
// (:CODIGO_TIPO_BAIXA in the insert).
struct ListaRestricao {
    QStringList lista;      // rows of the list, for one write-off type
    QStringList busca;      // search statement of TF_PesquisaGlobal (items not yet in the list)
    int resultField = 1;    // column of the search that names the item
    QStringList insercao;   // insert of one item; its key comes from the sequence
    QString parametroItem;  // parameter of the insert that takes the item
    bool itemNumerico = false;
    QStringList exclusao;   // delete of one row by its key
    QString chave;          // key column of the list's rows
    QString pergunta;       // question asked before a removal
};

// Users holding the role ZELTA_USER ("Usuários").
ListaRestricao ListaUsuarios();
// Bank accounts of the current company (account restriction, tab "Banco").
ListaRestricao ListaContasCorrentes();
// Species of collection not permitted ("Espécies Cobrança").
ListaRestricao ListaEspeciesCobranca();

// Statement of Q_Conta_Default: the default accounts of one write-off type
// with their display columns. Only the company is optional: a default whose
// history, account, agency or bank is missing is not listed.
QStringList sqlContaDefault();
// Insert, modify and delete statements of UpdateSQL1.
void preencheUpdateSQL1(UpdateSql& upd);

} // namespace zelta::fin
