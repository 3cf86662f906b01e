/*
 * Shows a dataset as a read-only grid in which texto() is the single source of a cell's text: the
 * delegate paints it, the tip repeats it and the lookup by field name returns it. Columns added
 * with a text function are registered in textos_ under their pointer, and the others fall back on
 * the model's display text. destacar and abrir are set from outside and tested before use, so a
 * grid works without them. One column may be named in cedeEspaco, and its width is then worked out
 * again at each resize.
 */
#include "GradeConciliacao.h"

#include "zelta-host/custody/TelaCustodia.h"

#include "platform/dataset/Dataset.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/GridColumn.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QHelpEvent>
#include <QStyledItemDelegate>
#include <QToolTip>

namespace zelta::host {

namespace {

class DelegadoConciliacao : public QStyledItemDelegate {
public:
    explicit DelegadoConciliacao(GradeConciliacao* grade) : QStyledItemDelegate(grade), grade_(grade) {}

protected:
    void initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const override
    {
        QStyledItemDelegate::initStyleOption(opcao, indice);
        // Comes after the base call, which fills in the model's own text and would otherwise
        // overwrite this one.
        opcao->text = grade_->texto(indice.row(), indice.column());
        if (!grade_->destacar || !grade_->destacar(indice.row()))
            return;
        // Selected, the row is dark red with white text, so that both the
        // cursor and the attention show.
        const bool selecionada = opcao->state & QStyle::State_Selected;
        // With the flag left on, the style would paint its own highlight and hide the colours set
        // below.
        opcao->state &= ~QStyle::State_Selected;
        opcao->backgroundBrush = QColor::fromRgba(selecionada ? COR_ATENCAO_TEXTO : COR_ATENCAO_FUNDO);
        opcao->palette.setColor(QPalette::Text, selecionada ? QColor(Qt::white) : QColor::fromRgba(COR_ATENCAO_TEXTO));
    }

    // A text cut short by a narrow column shows whole in the cell's tip.
    bool helpEvent(QHelpEvent* evento, QAbstractItemView* vista, const QStyleOptionViewItem& opcao,
                   const QModelIndex& indice) override
    {
        if (evento->type() == QEvent::ToolTip) {
            const QString texto = grade_->texto(indice.row(), indice.column());
            // A text counts as cut 8 pixels before the cell's edge: in a cell 100 wide, a text of
            // 93 gets the tip and one of 92 does not.
            if (opcao.fontMetrics.horizontalAdvance(texto) > opcao.rect.width() - 8) {
                QToolTip::showText(evento->globalPos(), texto, vista);
                return true;
            }
        }
        return QStyledItemDelegate::helpEvent(evento, vista, opcao, indice);
    }

private:
    // Also the delegate's parent, so the delegate goes when the grid does.
    GradeConciliacao* grade_;
};

} // namespace

GradeConciliacao::GradeConciliacao(Dataset& dataset, const QString& nome, QWidget* parent) : DBGrid(parent)
{
    setObjectName(nome);
    setDataSource(new DataSource(&dataset, this));
    setReadOnly(true);
    setRowSelect(true);
    setItemDelegate(new DelegadoConciliacao(this));
    QFont titulos = horizontalHeader()->font();
    titulos.setBold(true);
    horizontalHeader()->setFont(titulos);
    horizontalHeader()->setStretchLastSection(true);
    // abrir is looked at when the click comes, so it can be assigned after construction.
    onDblClick = [this](QObject*) {
        if (abrir)
            mostrarErros(abrir);
    };
}

GridColumn* GradeConciliacao::coluna(const QString& campo, const QString& titulo, int largura, DisplayKind tipo)
{
    GridColumn* c = addColumn(campo, titulo, largura);
    c->setDisplayKind(tipo);
    // Titles stand over their values: amounts' to the right.
    if (tipo == DisplayKind::Money || tipo == DisplayKind::Cents)
        c->setTitleAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return c;
}

GridColumn* GradeConciliacao::coluna(const QString& campo, const QString& titulo, int largura, TextoDaColuna texto,
                                     bool aDireita)
{
    GridColumn* c = addColumn(campo, titulo, largura);
    // An empty function is not stored, so texto() takes the model's text for that column.
    if (texto)
        textos_.insert(c, std::move(texto));
    const Qt::Alignment lado = (aDireita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    c->setAlignment(lado);
    c->setTitleAlignment(lado);
    return c;
}

QString GradeConciliacao::texto(int linha, int coluna) const
{
    const Dataset* ds = dataset();
    const GridColumn* c = column(coluna);
    // The column's position in the grid and its field's position in the dataset may differ, so the
    // value is read by the second.
    const int campo = datasetModel()->fieldIndex(coluna);
    if (!ds || !c || campo < 0 || linha < 0 || linha >= ds->fetchedCount())
        return {};
    const QVariant valor = ds->valueAt(linha, campo);
    const auto t = textos_.constFind(c);
    if (t != textos_.constEnd())
        return (*t)(valor);
    return model()->index(linha, coluna).data(Qt::DisplayRole).toString();
}

// Searches the grid's columns, hidden ones included, not the dataset's fields: a field without a
// column gives an empty text.
QString GradeConciliacao::texto(int linha, const QString& campo) const
{
    for (int i = 0; i < columnCount(); ++i)
        if (column(i)->fieldName().compare(campo, Qt::CaseInsensitive) == 0)
            return texto(linha, i);
    return {};
}

void GradeConciliacao::cedeEspaco(GridColumn* coluna, int minimo)
{
    cede_ = coluna;
    cedeMinimo_ = minimo;
    // The present width becomes the upper limit, so the column must have its full width before
    // this call; a second call after it has shrunk would take the smaller width as the limit.
    cedeMaximo_ = coluna->width();
    ajustaColunaQueCede();
}

void GradeConciliacao::resizeEvent(QResizeEvent* event)
{
    DBGrid::resizeEvent(event);
    ajustaColunaQueCede();
}

void GradeConciliacao::ajustaColunaQueCede()
{
    const int indice = cede_ ? int(columns().indexOf(cede_)) : -1;
    if (indice < 0)
        return;
    // The others as they were given (the last one stretches to the edge).
    int outras = 0;
    // Counting the last column as stretched would treat the free room as taken, and the yielding
    // column could not grow into it.
    for (int i = 0; i < columnCount(); ++i)
        if (i != indice && !isColumnHidden(i))
            outras += i == columnCount() - 1 ? column(i)->width() : columnWidth(i);
    // With limits 100 and 300 and 600 taken by the others, a viewport of 800 gives 200, one of 650
    // gives 100 and one of 1000 gives 300. The qMax keeps the upper limit from falling below the
    // lower one, which qBound requires.
    const int largura = qBound(cedeMinimo_, viewport()->width() - outras, qMax(cedeMinimo_, cedeMaximo_));
    cede_->setWidth(largura);
}

void GradeConciliacao::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier
        && abrir) {
        mostrarErros(abrir);
        return;
    }
    DBGrid::keyPressEvent(event);
}

} // namespace zelta::host
