#pragma once
// The host's return screen: one return of Bradesco's cheque custody (the
// account and the file) and the items the plug-in imports from the file.
#include "TelaCustodia.h"
#include "zelta/host_screens.h"

#include "platform/ui/Form.h"

class QComboBox;
class QLineEdit;

namespace zelta {
class Database;
class Dataset;
class UpdateSql;
} // namespace zelta

namespace zelta::host {

class TF_RetornoCustodiaChequeDetalhe : public Form, public RetornoCustodiaScreen {
    Q_OBJECT
public:
    TF_RetornoCustodiaChequeDetalhe(Database& hostBase, const QString& usuario, int empresa, ChamadaExport importar,
                                    QWidget* parent = nullptr);
    ~TF_RetornoCustodiaChequeDetalhe() override;

    Dataset& MainTable() override { return *mainTable_; }
    Dataset& Q_RetornoCustodia() override { return *itens_; }

    // Starts a new return of the company's account for the file: the
    // header row is being inserted (not yet saved).
    void novoRetorno(qint64 sequencialContaCorrente, const QString& arquivo);
    // Saves the header, has the plug-in import the file into the items and
    // commits, all in one transaction: when the plug-in refuses or fails,
    // nothing is saved. Returns ID_CUSTODIA_CHEQUE_RETORNO.
    qint64 processarArquivo();

private:
    void montarTela();
    void abrirItens(const QVariant& idRetorno);
    qint64 proximoSequencial(const QString& sequence);
    void B_ProcessarClick();
    void B_ArquivoClick();

    Database& hostBase_;
    QString usuario_;
    int empresa_;
    ChamadaExport importar_;

    Dataset* mainTable_;
    UpdateSql* updMainTable_;
    Dataset* itens_;
    UpdateSql* updItens_;
    Dataset* contas_; // the company's accounts to choose from
    QComboBox* comboConta_ = nullptr;
    QLineEdit* editArquivo_ = nullptr;
};

} // namespace zelta::host
