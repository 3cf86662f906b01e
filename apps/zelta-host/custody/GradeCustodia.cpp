/*
 * Builds the custody screens' read-only grids and their columns. novaGrade makes the grid,
 * novaColuna adds each column, and a column with its own text function gets a DelegadoDeTexto that
 * replaces the drawn text while the dataset keeps the raw value. textoDaCelula goes through the
 * same delegate, so it returns what the user sees. menuDeColunas lists the columns the grid has at
 * that moment, hidden ones included, so it can be asked for at any time after they are added.
 */
#include "GradeCustodia.h"

#include "platform/dataset/Dataset.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataSource.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QMenu>
#include <QStyledItemDelegate>

namespace zelta::host {

namespace {
// Texts of this file: the cheque grids' titles and words, in the session's language.
class TextosGradeCustodia {
    // The class name is the translation context of the titles and words below.
    Q_DECLARE_TR_FUNCTIONS(TextosGradeCustodia)
};
} // namespace

namespace {

// Draws a column's cells through the column's own text of the value the
// dataset holds.
class DelegadoDeTexto : public QStyledItemDelegate {
public:
    // The grid is the delegate's parent and so deletes it; a view does not take ownership of a
    // delegate set on a column. This also keeps grade_ valid for the delegate's life.
    DelegadoDeTexto(DBGrid* grade, TextoDaColuna texto)
        : QStyledItemDelegate(grade), grade_(grade), texto_(std::move(texto))
    {
    }

    // Maps the grid column to a dataset field before reading. Without a dataset or a matching
    // field the cell stays empty and texto_ is not called.
    QString texto(const QModelIndex& indice) const
    {
        const Dataset* ds = grade_->dataset();
        const int campo = grade_->datasetModel()->fieldIndex(indice.column());
        if (!ds || campo < 0)
            return {};
        return texto_(ds->valueAt(indice.row(), campo));
    }

protected:
    void initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const override
    {
        // The base call comes first because it fills the text from the model as well; called later
        // it would overwrite the column's own text.
        QStyledItemDelegate::initStyleOption(opcao, indice);
        opcao->text = texto(indice);
    }

private:
    DBGrid* grade_;
    TextoDaColuna texto_;
};

} // namespace

DBGrid* novaGrade(Dataset& dataset, const QString& nome, QWidget* parent)
{
    auto* grade = new DBGrid(parent);
    grade->setObjectName(nome);
    // The data source is a child of the grid and goes with it, while the dataset stays with the
    // caller.
    grade->setDataSource(new DataSource(&dataset, grade));
    grade->setReadOnly(true);
    grade->setRowSelect(true);
    QFont titulos = grade->horizontalHeader()->font();
    titulos.setBold(true);
    grade->horizontalHeader()->setFont(titulos);
    grade->horizontalHeader()->setStretchLastSection(true);
    // With this policy the header emits customContextMenuRequested instead of handling the click
    // itself.
    grade->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    // The point is in the header's coordinates, hence the mapping through the header and not
    // through the grid.
    QObject::connect(grade->horizontalHeader(), &QWidget::customContextMenuRequested, grade, [grade](const QPoint& p) {
        menuDeColunas(grade)->popup(grade->horizontalHeader()->mapToGlobal(p));
    });
    return grade;
}

// The delegate goes to index columnCount() - 1, which relies on addColumn appending: after a
// fourth column is added, that index is 3. Without texto the grid's usual drawing stays.
GridColumn* novaColuna(DBGrid* grade, const QString& campo, const QString& titulo, int largura,
                       const TextoDaColuna& texto, bool visivel)
{
    GridColumn* c = grade->addColumn(campo, titulo, largura);
    if (texto)
        grade->setItemDelegateForColumn(grade->columnCount() - 1, new DelegadoDeTexto(grade, texto));
    c->setVisible(visivel);
    return c;
}

GridColumn* colunaDeCentavos(DBGrid* grade, const QString& campo, const QString& titulo, int largura)
{
    GridColumn* c = novaColuna(grade, campo, titulo, largura);
    c->setDisplayKind(DisplayKind::Cents);
    // The title's alignment is set apart from the cells' so that it stands over the amounts.
    c->setTitleAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return c;
}

// A column with its own text is asked through its delegate: a TIPO_PESSOA of "J" comes back as
// "Jurídica". Other columns answer with the model's display text.
QString textoDaCelula(DBGrid* grade, int linha, int coluna)
{
    const QModelIndex indice = grade->model()->index(linha, coluna);
    if (auto* d = dynamic_cast<DelegadoDeTexto*>(grade->itemDelegateForIndex(indice)))
        return d->texto(indice);
    return indice.data(Qt::DisplayRole).toString();
}

QString pessoaEmPalavras(const QString& tipo)
{
    if (tipo == QLatin1String("J"))
        return TextosGradeCustodia::tr("Jurídica");
    if (tipo == QLatin1String("F"))
        return TextosGradeCustodia::tr("Física");
    // An unknown code is shown as stored, and a cheque without an issuer gives an empty cell.
    return tipo;
}

// The field names must match the column aliases of sqlColunasDoCheque, so a change to one side
// needs the other.
void colunasDoCheque(DBGrid* grade)
{
    novaColuna(grade, QStringLiteral("EMITENTE"), TextosGradeCustodia::tr("Emitente"), 230);
    novaColuna(grade, QStringLiteral("TIPO_PESSOA"), TextosGradeCustodia::tr("Pessoa"), 70,
               [](const QVariant& v) { return pessoaEmPalavras(v.toString()); });
    novaColuna(grade, QStringLiteral("CGC"), TextosGradeCustodia::tr("CPF/CNPJ"), 140)->setDisplayKind(DisplayKind::Document);
    novaColuna(grade, QStringLiteral("BANCO_CMC7"), TextosGradeCustodia::tr("Banco"), 55);
    novaColuna(grade, QStringLiteral("AGENCIA_CMC7"), TextosGradeCustodia::tr("Agência"), 65);
    novaColuna(grade, QStringLiteral("CONTA_CMC7"), TextosGradeCustodia::tr("Conta"), 95);
    novaColuna(grade, QStringLiteral("NUMERO_CMC7"), TextosGradeCustodia::tr("Número"), 70);
    colunaDeCentavos(grade, QStringLiteral("VALOR_CENTAVOS"), TextosGradeCustodia::tr("Valor"), 105);
    novaColuna(grade, QStringLiteral("DATA"), TextosGradeCustodia::tr("Emissão"), 85)->setDisplayKind(DisplayKind::Date);
    novaColuna(grade, QStringLiteral("VENCIMENTO"), TextosGradeCustodia::tr("Bom para"), 85)->setDisplayKind(DisplayKind::Date);
    novaColuna(grade, QStringLiteral("CODIGO_BARRA"), QStringLiteral("CMC7"), 230, {}, false);
    novaColuna(grade, QStringLiteral("SEQUENCIAL_CHEQUE_PRE"), TextosGradeCustodia::tr("Nº interno do cheque"), 90, {}, false);
    novaColuna(grade, QStringLiteral("CODIGO_CLIENTE_EMITENTE"), TextosGradeCustodia::tr("Código do emitente"), 90, {}, false);
}

// The menu is a child of the grid, found again by its name, so repeated calls reuse one menu per
// grid instead of piling up new ones.
QMenu* menuDeColunas(DBGrid* grade)
{
    const QString nome = grade->objectName() + QStringLiteral("_Colunas");
    auto* menu = grade->findChild<QMenu*>(nome, Qt::FindDirectChildrenOnly);
    if (!menu) {
        menu = new QMenu(grade);
        menu->setObjectName(nome);
    }
    // Removes the entries of the last call along with their connections, so ticks and titles are
    // taken afresh from the columns.
    menu->clear();
    for (GridColumn* c : grade->columns()) {
        QAction* a = menu->addAction(c->title());
        a->setObjectName(QStringLiteral("Coluna_") + c->fieldName());
        a->setCheckable(true);
        // Set before the connection below, so filling the menu does not itself call setVisible.
        // With the column as context, the connection ends if the column is destroyed.
        a->setChecked(c->visible());
        QObject::connect(a, &QAction::toggled, c, [c](bool marcada) { c->setVisible(marcada); });
    }
    return menu;
}

} // namespace zelta::host
