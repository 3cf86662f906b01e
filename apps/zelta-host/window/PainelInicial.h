#pragma once
// The home of the host's window: the session's company and user, quick
// entries to the write-off types, the custody remittance and the custody
// return, and where the custody stands: open batches, batches awaiting the
// bank's confirmation (those sent long ago marked for attention), pending
// cheques and their value, the last return imported, and the company's
// batches, each of which opens onto its cheques.
#include "zelta-host/reconciliation/Conciliacao.h"

#include <QWidget>

class QLabel;
class QToolButton;

namespace zelta {
class Dataset;
class DeferredFields;
}

namespace zelta::host {

class GradeConciliacao;
class HostSession;

class PainelInicial : public QWidget {
    Q_OBJECT
public:
    explicit PainelInicial(HostSession& session, QWidget* parent = nullptr);

    // Reads the batches and the summary again, keeping the current batch.
    // A failure is said on the panel itself. On opening, the summary, which
    // counts every cheque, is read once the batches are shown.
    void atualizar();
    // Opens the cheques of the current batch.
    void abrirLote();
    // ID_CUSTODIA_CHEQUE of the current batch (0 when none).
    qint64 loteAtual() const;

    const ResumoConciliacao& resumo() const { return resumo_; }

    QLabel* L_Empresa = nullptr;
    QLabel* L_Usuario = nullptr;
    QToolButton* B_TiposBaixa = nullptr;
    QToolButton* B_Remessa = nullptr;
    QToolButton* B_Retorno = nullptr;
    QLabel* L_Posicao = nullptr; // when the reconciliation was read, or why it could not be
    QToolButton* B_Atualizar = nullptr;
    QLabel* L_LotesAbertos = nullptr;
    QLabel* L_LotesAguardando = nullptr;
    QLabel* L_ChequesPendentes = nullptr;
    QLabel* L_ValorPendente = nullptr;
    QLabel* L_UltimoRetorno = nullptr;
    QLabel* L_Atencao = nullptr; // what the red rows mean, and how many there are
    GradeConciliacao* DBGrid_Lotes = nullptr;
    QToolButton* B_AbrirLote = nullptr;

Q_SIGNALS:
    // The quick entries: the window runs them as its menu entries do.
    void tiposBaixaPedidos();
    void remessaPedida();
    void retornoPedido();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void montar();
    // The reference and the batches; false when they could not be read.
    bool lerLotes();
    void lerResumoDaEmpresa();
    // The totals of the batches in view first, then the summary.
    void lerTotaisEResumo();
    bool lerTotais();
    void mostrarFalha(const std::exception& e);
    void mostrarResumo();

    HostSession& session_;
    ResumoConciliacao resumo_;
    Dataset* lotes_;
    // The batches' totals, summed once the batches are on the screen.
    DeferredFields* totais_;
    // The summary waits for the panel's first painting.
    bool resumoPendente_ = false;
};

} // namespace zelta::host
