/*
 * Places a listing's columns across the page and creates the controls that print them.
 * CriaRelatorio reads the visible grid columns through colunaDoCampo and passes them to
 * MontaColunas, which measures the page both ways, asks ColocaColunas for the left edges and fills
 * the header and detail bands. The report's dataset and the heights of both bands must be set
 * before MontaColunas runs, since the new controls take them over.
 */
#include "framework/listing/U_Listagem.h"

#include "platform/widgets/DBGrid.h"

namespace zelta::fin {

// With widths 300, 300, 200, 300, 100 and pages of 718 and 1046, the first two start at 0 and 310.
// The third would end at 620 + 200 = 820, so the page turns and it stays at 620. The fourth would
// end at 1130 and gets -1; the fifth takes its start, 830. The result has one entry per width, in
// the same order, and a column ending exactly at the page edge fits.
ColocacaoListagem ColocaColunas(const QVector<int>& larguras, int larguraRetrato, int larguraPaisagem)
{
    ColocacaoListagem c;
    int largura = larguraRetrato;
    int proxima = 0; // where the next column starts
    for (const int w : larguras) {
        const int esquerda = proxima;
        if (esquerda + w > largura && !c.paisagem) {
            c.paisagem = true;
            largura = larguraPaisagem;
        }
        if (esquerda + w > largura) {
            // The start position does not advance, so a column left out leaves no gap.
            c.esquerda << -1;
            continue;
        }
        c.esquerda << esquerda;
        proxima = esquerda + w + 10;
    }
    return c;
}

ColunaListagem colunaDoCampo(Dataset* dataset, const QString& titulo, const QString& campo, int largura,
                             Qt::Alignment alinhamentoTitulo, Qt::Alignment alinhamento)
{
    const Field* f = dataset ? dataset->findField(campo) : nullptr;
    const bool dinheiro = f && f->currency;
    // Money overrides both alignments given. A field that is not found counts as no money, and its
    // column is still returned with the alignments as given.
    if (dinheiro)
        alinhamentoTitulo = alinhamento = Qt::AlignRight;
    return ColunaListagem{titulo, campo, largura, alinhamentoTitulo, alinhamento, dinheiro};
}

void MontaColunas(Report& report, ReportBand* header, ReportBand* detail, const QVector<ColunaListagem>& colunas,
                  const QList<ReportElement*>& rodape)
{
    QVector<int> larguras;
    for (const ColunaListagem& col : colunas)
        larguras << col.largura;
    const QPageLayout::Orientation before = report.orientation();
    // The band width depends on the orientation, so each one is set just to be measured; the
    // original is then restored, because the check below must see the orientation the report came
    // with.
    report.setOrientation(QPageLayout::Portrait);
    const int retrato = int(report.bandWidth());
    report.setOrientation(QPageLayout::Landscape);
    const int paisagem = int(report.bandWidth());
    report.setOrientation(before);

    const ColocacaoListagem c = ColocaColunas(larguras, retrato, paisagem);
    // A report that is already landscape is not turned, and its footer is not shifted a second
    // time.
    if (c.paisagem && report.orientation() == QPageLayout::Portrait) {
        report.setOrientation(QPageLayout::Landscape);
        for (ReportElement* e : rodape)
            e->left += DeslocamentoRodapePaisagem;
    }
    // The last column printed has the rest of the line: its longer values
    // print whole instead of ending in "…" beside an empty margin.
    int ultima = -1;
    for (int i = 0; i < colunas.size(); ++i)
        if (c.esquerda.at(i) >= 0)
            ultima = i;
    for (int i = 0; i < colunas.size(); ++i) {
        if (c.esquerda.at(i) < 0)
            continue;
        ColunaListagem col = colunas.at(i);
        // For a last column placed at 830 with width 100 on a page 1046 wide, the width becomes
        // 1046 - 830 = 216. This must follow the turn of the page, as bandWidth is read again
        // here.
        if (i == ultima)
            col.largura = qMax(col.largura, int(report.bandWidth()) - c.esquerda.at(i));
        auto* label = header->add<ReportLabel>(QString());
        label->autoSize = false;
        label->caption = col.titulo;
        label->font.setBold(true);
        label->transparent = true;
        label->alignment = col.alinhamentoTitulo;
        // Top 2 and height less 3 leave one pixel free at the bottom: a band of 18 gives a label
        // 15 high, ending at 17.
        label->setGeometry(c.esquerda.at(i), 2, col.largura, header->height - 3);
        auto* text = detail->add<ReportDBText>(QString());
        text->autoSize = false;
        text->dataset = report.dataset;
        text->dataField = col.campo;
        text->money = col.dinheiro;
        text->alignment = col.alinhamento;
        text->setGeometry(c.esquerda.at(i), 1, col.largura, detail->height - 2);
    }
}

TF_Listagem::TF_Listagem(QObject* parent) : TF_Relatorio_Default(parent)
{
    setObjectName(QStringLiteral("F_Listagem"));
    QRBand2->height = 49;
    QRImage1->height = 41;
    QRLabel1->left = 565;
    QRLabel1->width = 153;
    QRShape1->enabled = false;
    QRShape2->enabled = false;
    QRBand4->frameTop = true;
    for (ReportElement* e : QList<ReportElement*>{QRLabel4, QRLabel5, QRSysData1, QRLabel6, QRSysData2})
        e->font.setPixelSize(13); // 10 points
    QRLabel5->left = 435;
    QRSysData1->left = 496;
    QRLabel6->left = 624;
    QRSysData2->left = 676;
    // 676 + 42 = 718, the same right edge as the title's 565 + 153.
    QRSysData2->width = 42;

    ColumnHeaderBand1 = addBand(BandType::ColumnHeader, QStringLiteral("ColumnHeaderBand1"));
    ColumnHeaderBand1->height = 18;
    ColumnHeaderBand1->color = QColor(192, 192, 192);
    DetailBand1 = addBand(BandType::Detail, QStringLiteral("DetailBand1"));
    DetailBand1->height = 14;
    DetailBand1->color = Qt::white;
    // A copy, so the smaller size applies to the detail band and the report's own font stays as it
    // is.
    QFont detail = font;
    detail.setPixelSize(12);
    DetailBand1->font = detail;
}

void TF_Listagem::CriaRelatorio(DBGrid* Grid)
{
    dataset = (Grid && Grid->dataSource()) ? Grid->dataSource()->dataset() : nullptr;
    if (!dataset)
        return;
    QVector<ColunaListagem> colunas;
    // Runs by index because alignmentOf below takes the grid's column number; hidden columns must
    // still be counted, or later columns would get a neighbour's alignment.
    for (int i = 0; i < Grid->columnCount(); ++i) {
        const GridColumn* c = Grid->column(i);
        if (!c->visible())
            continue;
        // The masks drop the vertical bits and keep just the horizontal alignment.
        colunas << colunaDoCampo(dataset, c->title(), c->fieldName(), c->width(),
                                 c->titleAlignment() & Qt::AlignHorizontal_Mask,
                                 Grid->datasetModel()->alignmentOf(i) & Qt::AlignHorizontal_Mask);
    }
    MontaColunas(*this, ColumnHeaderBand1, DetailBand1, colunas, {QRLabel5, QRSysData1, QRLabel6, QRSysData2});
}

} // namespace zelta::fin
