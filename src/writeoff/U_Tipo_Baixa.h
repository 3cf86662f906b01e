#pragma once
// TF_Tipo_Baixa: the list of write-off types ("Tipos Baixa"), a browse screen
// whose query carries the record's defaults and save rules; new, alter and
// delete go through the detail screen TF_Tipo_Baixa_Detalhe. The work of the
// export ex_tipo_baixa, which opens the list for the host, lives here too.
#include "framework/C_EntryGrid2.h"

#include <QDateTime>
#include <QPointer>
#include <functional>

namespace zelta {
class DataSource;
class Dataset;
class DBGrid;
class UpdateSql;
} // namespace zelta

namespace zelta::fin {

class TF_Tipo_Baixa_Detalhe;

class TF_Tipo_Baixa : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Tipo_Baixa(QWidget* parent = nullptr);
    ~TF_Tipo_Baixa() override;

    DBGrid* DBGrid1;
    DataSource* DS_Tipo_Baixa;
    Dataset* Q_Tipo_Baixa;
    UpdateSql* Upd_Tipo_Baixa;
    TF_Tipo_Baixa_Detalhe* F_Tipo_Baixa_Detalhe = nullptr;

    void FormCreate() override;
    void FormShow() override;
    void FormDestroy() override;
    void B_NovoClick(QObject* sender);
    void B_AlteraClick(QObject* sender) override;
    void B_ExcluiClick(QObject* sender) override;
    void B_PrintClick(QObject* sender) override;
    void DBGrid1DblClick(QObject* sender);
    void Q_Tipo_BaixaAfterInsert(Dataset& DataSet);
    void Q_Tipo_BaixaBeforePost(Dataset& DataSet);
};

// The list screen opened last by ex_tipo_baixa (null once it is released).
extern QPointer<TF_Tipo_Baixa> F_Tipo_Baixa;

// What ex_tipo_baixa does: creates a list screen; with the modal flag (only
// its low byte counts) it first refuses to open when the server's clock and
// the local clock are more than 3 hours apart, shows the screen modally and
// releases it; without, it shows the screen and returns at once.
void ExTipoBaixa(int modal);

// The local clock the modal opening compares with the server's; a test may
// replace it (an empty function restores the machine's clock).
void setRelogioLocal(std::function<QDateTime()> relogio);
QDateTime RelogioLocal();

} // namespace zelta::fin
