#pragma once
// The accounting inconsistencies left by a failed online accounting: the
// server records them, this screen lists them (with a report printed straight
// to the printer), and the server clears them again.
#include "framework/C_Form5.h"
#include "platform/dataset/Dataset.h"
#include "platform/report/Report.h"
#include "platform/widgets/DBTableView.h"
#include "platform/widgets/DataSource.h"

#include <exception>

namespace zelta::fin {

class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);

    DataSource* DS_Inconsistencia;
    Dataset* Q_Inconsistencia;
    QWidget* ToolButton1;
    SpeedButton* B_Imprime;
    Report* Relatorio;
    ReportLabel* LabelEmpresa;
    ReportLabel* LabelPeriodo;
    GridControl* cxGrid1;
    DBTableView* cxGrid1DBTableView1;
    QString sEmpresaContabil;
    QString sPeriodoContabil;

    void FormCreate() override;
    void FormShow() override;
    void B_ImprimeClick(QObject* sender);
    void RelatorioBeforePrint(Report& sender, bool& print);

    // The accounting branch of the exception handler, for an error marked
    // "CTB_ONLINE": records the inconsistencies on the server, lists them
    // when there are any, then clears them. The error's own text is neither
    // shown nor kept.
    static void ProcessaInconsistencias(const std::exception& error);

private:
    void montaRelatorio();

protected:
    void retranslate() override;
};

// The screen while the accounting branch shows it (null otherwise).
extern TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia;

} // namespace zelta::fin
