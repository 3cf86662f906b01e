#pragma once
// TF_Listagem: the "conference" listing of a list screen, built at run time
// from a classic grid: one printed column per visible grid column, with the
// grid's titles as headings.
#include "framework/listing/U_Relatorio_Default.h"

#include <QVector>

namespace zelta {
class DBGrid;
}

namespace zelta::fin {

// Placement of the printed columns, from their widths: the first at the left
// edge, each further one 10 pixels right of the one placed before it. The
// first column that does not fit a portrait page turns the page to
// landscape (once); a column that does not fit even then is left out, and
// the next one is tried in the space left.
struct ColocacaoListagem {
    QVector<int> esquerda; // left edge of each column, -1 when left out
    bool paisagem = false;
};
ColocacaoListagem ColocaColunas(const QVector<int>& larguras, int larguraRetrato, int larguraPaisagem);

// The footer moves this far to the right when the page turns to landscape.
inline constexpr int DeslocamentoRodapePaisagem = 328;

// One column to print. An amount of money prints as "1.250,00", heading and
// value right-aligned.
struct ColunaListagem {
    QString titulo;
    QString campo;
    int largura = 0;
    Qt::Alignment alinhamentoTitulo = Qt::AlignLeft;
    Qt::Alignment alinhamento = Qt::AlignLeft;
    bool dinheiro = false;
};

// The column of a field, with the alignments given; a field of money is
// right-aligned whatever was given.
ColunaListagem colunaDoCampo(Dataset* dataset, const QString& titulo, const QString& campo, int largura,
                             Qt::Alignment alinhamentoTitulo, Qt::Alignment alinhamento);

class TF_Listagem : public TF_Relatorio_Default {
    Q_OBJECT
public:
    explicit TF_Listagem(QObject* parent = nullptr);

    ReportBand* ColumnHeaderBand1;
    ReportBand* DetailBand1;

    // Builds the columns from the visible columns of the grid.
    void CriaRelatorio(DBGrid* Grid);
};

// Adds the placed columns to the header and detail bands of a listing, turning
// its page and moving its footer elements when the placement asks for it. The
// last column placed reaches the right edge of the page.
void MontaColunas(Report& report, ReportBand* header, ReportBand* detail, const QVector<ColunaListagem>& colunas,
                  const QList<ReportElement*>& rodape);

} // namespace zelta::fin
