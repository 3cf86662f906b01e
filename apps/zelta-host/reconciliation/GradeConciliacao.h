#pragma once
// The read-only grid of the reconciliation's lists: whole rows selected, bold
// titles, each column's value written as a person reads it (money, dates,
// days), the rows that call for attention in red, and Enter or a double
// click opening the row.
#include "zelta-host/custody/GradeCustodia.h"

#include "platform/widgets/DBGrid.h"

#include <QHash>
#include <functional>

namespace zelta {
class Dataset;
class GridColumn;
} // namespace zelta

namespace zelta::host {

class GradeConciliacao : public DBGrid {
    Q_OBJECT
public:
    GradeConciliacao(Dataset& dataset, const QString& nome, QWidget* parent);

    // Adds a column: the field, its title and width, and what its values
    // are (money, a date...: the platform writes them as a person reads them).
    GridColumn* coluna(const QString& campo, const QString& titulo, int largura, DisplayKind tipo = DisplayKind::Auto);
    // A column whose values read through a text of the screen's own, to the
    // right when aDireita (numbers).
    GridColumn* coluna(const QString& campo, const QString& titulo, int largura, TextoDaColuna texto,
                       bool aDireita = false);

    // The text a cell shows.
    QString texto(int linha, int coluna) const;
    QString texto(int linha, const QString& campo) const;

    // The column that gives way on a narrow screen: it takes the room the
    // other columns leave, from its least width up to the width it was
    // given, so that the columns after it stay in view (its text is cut
    // short, and whole in the cell's tip).
    void cedeEspaco(GridColumn* coluna, int minimo);

    // Whether a row (of the dataset's fetched rows) calls for attention.
    std::function<bool(int linha)> destacar;
    // Opens the current row (Enter, a double click).
    std::function<void()> abrir;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ajustaColunaQueCede();

    GridColumn* cede_ = nullptr;
    int cedeMinimo_ = 0;
    int cedeMaximo_ = 0;
    QHash<const GridColumn*, TextoDaColuna> textos_;
};

// Colours of a row that calls for attention.
inline constexpr QRgb COR_ATENCAO_TEXTO = 0xff9a0000;
inline constexpr QRgb COR_ATENCAO_FUNDO = 0xfffbe4e4;

} // namespace zelta::host
