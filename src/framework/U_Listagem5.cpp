/*
 * Turns the columns of a grid or table view into a printed listing. Each CriaRelatorio overload
 * sets the report's dataset, describes the columns as ColunaListagem values and ends in monta,
 * which passes them to MontaColunas with the bands to fill. Without a dataset they return before
 * adding a column. Columns are added to the bands and none are removed, so a listing object takes
 * one successful call.
 */
#include "framework/U_Listagem5.h"

#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBTableView.h"

namespace zelta::fin {

namespace {

// A missing dataset or field gives Unknown, which the callers align to the left.
FieldType kindOf(Dataset* dataset, const QString& fieldName)
{
    const Field* f = dataset ? dataset->findField(fieldName) : nullptr;
    return f ? f->dataType() : FieldType::Unknown;
}

// Columns of a table view, in view order; right-aligned for text, numbers
// and dates.
QVector<ColunaListagem> colunasDaVisao(DBTableView* view, bool onlyShown)
{
    QVector<ColunaListagem> colunas;
    for (GridColumn* c : view->columns()) {
        if (onlyShown && !view->columnShown(c))
            continue;
        const FieldType t = kindOf(view->dataset(), c->fieldName());
        const bool right = t == FieldType::String || t == FieldType::Integer || t == FieldType::Float
                           || t == FieldType::DateTime;
        // Heading and value share one alignment here; colunaDoCampo still turns both to the right
        // for a money field.
        const Qt::Alignment a = right ? Qt::AlignRight : Qt::AlignLeft;
        colunas << colunaDoCampo(view->dataset(), c->title(), c->fieldName(), c->width(), a, a);
    }
    return colunas;
}

} // namespace

TF_Listagem5::TF_Listagem5(QObject* parent) : TF_Relatorio_Default5(parent)
{
    setObjectName(QStringLiteral("F_Listagem5"));
    QRBand2->height = 66;
    QRImage1->height = 61;
    QRLabel1->top = 40;
    QRShape2->top = 58; // the line runs at 61, the middle of the shape
    // The base constructor left these at 8; the footer line above them is switched off below.
    for (ReportElement* e : QList<ReportElement*>{QRLabel4, QRLabel5, QRSysData1, QRLabel6, QRSysData2})
        e->top = 4;
    ShapeRodape->enabled = false;

    ColumnHeaderBand1 = addBand(BandType::ColumnHeader, QStringLiteral("ColumnHeaderBand1"));
    ColumnHeaderBand1->height = 20;
    ColumnHeaderBand1->color = QColor(192, 192, 192);
    DetailBand1 = addBand(BandType::Detail, QStringLiteral("DetailBand1"));
    DetailBand1->height = 17;
    DetailBand1->color = Qt::white;
}

void TF_Listagem5::monta(const QVector<ColunaListagem>& colunas)
{
    // QRLabel4 is not in the list of elements to shift, so it keeps its place at the left when the
    // page turns to landscape.
    MontaColunas(*this, ColumnHeaderBand1, DetailBand1, colunas, {QRLabel5, QRSysData1, QRLabel6, QRSysData2});
}

void TF_Listagem5::CriaRelatorio(DBGrid* Grid)
{
    // Set before monta runs, because MontaColunas hands the report's dataset to each printed text.
    dataset = (Grid && Grid->dataSource()) ? Grid->dataSource()->dataset() : nullptr;
    if (!dataset)
        return;
    QVector<ColunaListagem> colunas;
    for (GridColumn* c : Grid->columns()) {
        const FieldType t = kindOf(dataset, c->fieldName());
        const Qt::Alignment a = (t == FieldType::Integer || t == FieldType::Float) ? Qt::AlignRight : Qt::AlignLeft;
        colunas << colunaDoCampo(dataset, c->title(), c->fieldName(), c->width(), a, a);
    }
    monta(colunas);
}

void TF_Listagem5::CriaRelatorio(DBTableView* cxGridTV)
{
    dataset = cxGridTV ? cxGridTV->dataset() : nullptr;
    if (!dataset)
        return;
    monta(colunasDaVisao(cxGridTV, false));
}

void TF_Listagem5::CriaRelatorio(DBBandedTableView* cxGridBDTV)
{
    dataset = cxGridBDTV ? cxGridBDTV->dataset() : nullptr;
    if (!dataset)
        return;
    monta(colunasDaVisao(cxGridBDTV, true));
}

} // namespace zelta::fin
