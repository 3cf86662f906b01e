#pragma once
// One custody batch of the reconciliation: its account, situation and send
// date, its figures (cheques, value, confirmed, pending), and its cheques,
// each confirmed by the bank (in which return, imported when) or pending;
// the list prints as the listing report ("Listagem Cheques do lote N").
#include "Conciliacao.h"

#include "platform/ui/Form.h"
#include "platform/widgets/ToolBar.h"

#include <memory>

class QLabel;

namespace zelta {
class Dataset;
class DeferredFields;
class SpeedButton;
} // namespace zelta

namespace zelta::fin {
class TF_Listagem;
}

namespace zelta::host {

class GradeConciliacao;

class TF_ChequesLoteCustodia : public Form, public ToolStrip {
    Q_OBJECT
public:
    // The batch of that company on the database of that name; a batch of
    // another company is not found (an error).
    TF_ChequesLoteCustodia(const QString& base, int empresa, qint64 lote, QWidget* parent = nullptr);
    ~TF_ChequesLoteCustodia() override;

    qint64 lote() const { return lote_; }
    // The listing of the cheques as they are on screen (visible columns, in
    // order), titled and with the company's logo; under the head of every
    // page the company's name, the batch, its account, when and by whom it
    // was sent and its totals; "Página N de M" at the foot.
    std::unique_ptr<fin::TF_Listagem> criarListagem();

    SpeedButton* B_Print = nullptr;
    SpeedButton* B_Colunas = nullptr;
    SpeedButton* B_Sair = nullptr;
    QLabel* L_Lote = nullptr;      // batch, account
    QLabel* L_Situacao = nullptr;  // sent when, by whom, how long ago; attention
    QLabel* L_Totais = nullptr;    // cheques, value, confirmed, pending
    GradeConciliacao* DBGrid_Cheques = nullptr;

private:
    void montarTela();
    void lerLote();
    // What the batch's totals say, once they are summed.
    void mostrarSituacao();
    void mostrarTotais();
    void B_PrintClick();
    QImage logotipo();
    QString nomeDaEmpresa();

    QString base_;
    int empresa_;
    qint64 lote_;
    ReferenciaConciliacao referencia_;
    bool atencao_ = false;
    Dataset* cabecalho_; // the batch's row of the reconciliation
    DeferredFields* totais_; // its totals, summed once its cheques show
    Dataset* cheques_;
};

} // namespace zelta::host
