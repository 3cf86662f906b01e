#pragma once
// The host's remittance screen: the custody batches of the session's
// company, the cheques of the chosen batch, and the remittance file the
// plug-in writes for it. The host checks the batch first, asks before a batch
// is sent again, and records the batch as sent.
#include "ConferenciaRemessa.h"
#include "ConsultasCheque.h"
#include "TelaCustodia.h"
#include "zelta/host_screens.h"

#include "platform/ui/Form.h"
#include "platform/widgets/ToolBar.h"

#include <QDateTime>

#include <functional>

class QLabel;
class QLineEdit;

namespace zelta {
class Database;
class Dataset;
class DBGrid;
class DeferredFields;
class UpdateSql;
} // namespace zelta

namespace zelta::host {

class TF_RemessaCustodiaCheque : public Form, public RemessaCustodiaScreen, public ToolStrip {
    Q_OBJECT
public:
    // Situation of a batch whose remittance was written.
    static constexpr const char* SITUACAO_ENVIADO = SITUACAO_LOTE_ENVIADO;

    TF_RemessaCustodiaCheque(Database& hostBase, const QString& usuario, int empresa, ChamadaExport exportar,
                             QWidget* parent = nullptr);
    ~TF_RemessaCustodiaCheque() override;

    Dataset& Q_MainTable() override { return *mainTable_; }
    Dataset& Q_RemessaChequesCustodia() override { return *cheques_; }
    QString outputPath() const override { return outputPath_; }

    // The statement of the cheques of a batch (parameter ID_CUSTODIA_CHEQUE;
    // ConsultasCheque.h: sqlChequesDoLote).
    static QStringList sqlChequesDoLote();
    // The statement of the company's batches (parameter CODIGO_EMPRESA), or
    // of one of them (and ID_CUSTODIA_CHEQUE).
    static QStringList sqlLotes(bool umLote);
    // The count and the sum of the cheques of the batches that quais picks
    // (a condition on CH, its parameters bound by the caller).
    static QStringList sqlTotaisDosLotes(const QString& quais);

    // Opens the batches of the company; "Gerar Remessa" is offered only to a
    // user whose rights allow changes.
    void abrirLotes();
    // Opens only the batch idLote of the company, as its current row (what
    // sending one batch needs: the other batches' totals are not read);
    // false when the company has no such batch.
    bool abrirLote(qint64 idLote);
    // Whether the session's user may change records, and so send a batch.
    bool podeEnviar();
    // Makes the batch the current row; false when the company has no such batch.
    bool localizarLote(qint64 idLote);
    // Whether the current batch was sent before (it has a send date or the
    // situation "E"), and the sentence that says when and by whom:
    // "Lote já enviado em 10/05/2024 14:30:05 por FINANCEIRO1."
    bool loteEnviado() const;
    QString envioAnterior() const;
    // ID_CUSTODIA_CHEQUE of the current batch (0 when none).
    qint64 loteAtual() const;
    // Checks every cheque of the current batch as the remittance would send
    // it; nothing is changed.
    QList<ProblemaRemessa> conferirLote();
    // Writes the remittance of the current batch into caminho and records the
    // batch as sent at dataEnvio, all in one transaction, the file and the
    // record as one: when the plug-in refuses or fails, or the commit fails,
    // nothing is recorded and an earlier file of that path is back in place.
    // A leftover of a run cut short for the same path is settled and
    // reported (a warning message) before the run.
    //
    // What runs beside the writer when a batch is checked in the same reading
    // that sends it: aCadaCheque sees every cheque the writer reads (the
    // current row of the batch's statement), once and in order;
    // antesDeRegistrar runs when the file is written, before the transaction
    // ends, and may throw to send nothing.
    struct AcompanhaEnvio {
        std::function<void(Dataset&)> aCadaCheque;
        std::function<void()> antesDeRegistrar;
    };
    void gerarRemessa(const QString& caminho, const QDateTime& dataEnvio, const AcompanhaEnvio& acompanha = {});
    // Settles and reports (a warning message) what a run cut short left
    // beside caminho, without writing anything: for a run that stops before
    // gerarRemessa (a batch sent before). Throws Error when it cannot.
    void acertarSobras(const QString& caminho);

    // The tool strip's buttons: generate (after the checks and, for a batch
    // sent before, a question), check only, the cheques' column chooser, exit.
    SpeedButton* B_Gerar = nullptr;
    SpeedButton* B_Conferir = nullptr;
    SpeedButton* B_Colunas = nullptr;
    SpeedButton* B_Sair = nullptr;
    DBGrid* DBGrid_Lotes = nullptr;
    DBGrid* DBGrid_Cheques = nullptr;
    QLabel* L_Cheques = nullptr;      // "Cheques do lote N"
    QLabel* L_TotalCheques = nullptr; // quantity and sum of the batch

protected:
    void formShow() override;

private:
    void montarTela();
    void mostrarChequesDoLote();
    void mostrarTotalDoLote();
    // Whether the database holds the batch as sent at that moment.
    bool loteEnviadoEm(qint64 lote, const QDateTime& envio);
    void B_GerarClick();
    void B_ConferirClick();
    void B_ColunasClick();
    void B_ArquivoClick();

    Database& hostBase_;
    QString usuario_;
    int empresa_;
    ChamadaExport exportar_;
    QString outputPath_;

    Dataset* mainTable_;
    UpdateSql* updMainTable_;
    Dataset* cheques_;       // read once, front to back, by the plug-in
    Dataset* chequesLote_;   // what the screen shows of the current batch
    DeferredFields* totais_; // the batches' count and sum, read once the batches show
    QLineEdit* editArquivo_ = nullptr;
};

} // namespace zelta::host
