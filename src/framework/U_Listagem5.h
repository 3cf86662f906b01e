#pragma once
// TF_Listagem5: the listing on the second page layout, built from a classic
// grid (every column), a table view (every column) or a banded table view
// (the visible columns).
#include "framework/listing/U_Listagem.h"
#include "framework/U_Relatorio_Default5.h"

namespace zelta {
class DBGrid;
class DBTableView;
class DBBandedTableView;
} // namespace zelta

namespace zelta::fin {

class TF_Listagem5 : public TF_Relatorio_Default5 {
    Q_OBJECT
public:
    explicit TF_Listagem5(QObject* parent = nullptr);

    ReportBand* ColumnHeaderBand1;
    ReportBand* DetailBand1;

    void CriaRelatorio(DBGrid* Grid);
    void CriaRelatorio(DBTableView* cxGridTV);
    void CriaRelatorio(DBBandedTableView* cxGridBDTV);

private:
    void monta(const QVector<ColunaListagem>& colunas);
};

} // namespace zelta::fin
