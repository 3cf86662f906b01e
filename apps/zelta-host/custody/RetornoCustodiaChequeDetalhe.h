#pragma once
// The host's return screen: one return of Bradesco's cheque custody (the
// account and the file) and the items the plug-in imports from the file.
// It shows the last return imported (the file, its cheques as a person reads
// them, their quantity and sum); a failed import leaves that in view and says
// what failed.
#include "TelaCustodia.h"
#include "zelta/host_screens.h"

#include "platform/ui/Form.h"
#include "platform/widgets/ToolBar.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QStackedWidget;

namespace zelta {
class Database;
class Dataset;
class DBGrid;
class UpdateSql;
} // namespace zelta

namespace zelta::host {

class TF_RetornoCustodiaChequeDetalhe : public Form, public RetornoCustodiaScreen, public ToolStrip {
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
    // Shows a saved return: its file, its cheques and their totals; returns
    // how many cheques it holds.
    qint64 mostrarRetorno(qint64 idRetorno);

    SpeedButton* B_Conferir = nullptr; // what the import would do, storing nothing
    SpeedButton* B_Processar = nullptr;
    SpeedButton* B_Colunas = nullptr;
    SpeedButton* B_Sair = nullptr;
    QStackedWidget* Pilha_Retorno = nullptr; // a hint until a return is shown, then the return
    QLabel* L_SemRetorno = nullptr;
    QLabel* L_Retorno = nullptr;      // which return, which file, when and by whom
    DBGrid* DBGrid_Itens = nullptr;
    QLabel* L_TotalItens = nullptr;   // quantity and sum of the cheques
    QLabel* L_Situacao = nullptr;     // how the last import went

private:
    void montarTela();
    void abrirItens(const QVariant& idRetorno);
    // Rolls the import back: nothing of it stays.
    void desfazerImportacao();
    // When the file in view was stored by another desk meanwhile: says so,
    // as for a file imported before, and ends the import silently.
    void recusarSeJaImportado();
    qint64 proximoSequencial(const QString& sequence);
    void B_ConferirClick();
    void B_ProcessarClick();
    void B_ColunasClick();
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
    Dataset* itensVistos_; // the cheques of the return in view
    QComboBox* comboConta_ = nullptr;
    QLineEdit* editArquivo_ = nullptr;
};

} // namespace zelta::host
