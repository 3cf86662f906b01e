/*
 * Lays out a report page with a header (logo, title, line) and a footer (line, company text, issue
 * time, page number), and loads the logo late. The constructor gives the logo image a drawn
 * placeholder and hooks beforePrint; when that runs, CarregaLogotipo puts the result of
 * LogotipoEmpresa in its place. The image's tag is the shared state that limits this to one load.
 */
#include "framework/U_Relatorio_Default.h"

#include "data/U_ZELTA.h"

#include <QPainter>

namespace zelta::fin {

void CarregaLogotipo(ReportImage* image)
{
    // A disabled image keeps its tag at 0, so it can still load once enabled. A tag set beforehand
    // to another value keeps the picture already in the image.
    if (!image || !image->enabled || image->tag != 0)
        return;
    // Marked before the load, so a load that throws is not tried again at the next print.
    image->tag = 1;
    try {
        image->picture = LogotipoEmpresa();
    } catch (...) {
        // The report prints without a logo.
        image->picture = QImage();
    }
}

QImage figuraDeProjeto()
{
    QImage img(146, 47, QImage::Format_RGB32);
    // A new QImage has undefined pixels, and this format has no transparency, so the background
    // must be painted before the text.
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(QColor(0, 51, 102));
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(24);
    f.setBold(true);
    p.setFont(f);
    p.drawText(img.rect(), Qt::AlignCenter, QStringLiteral("ZELTA"));
    return img;
}

TF_Relatorio_Default::TF_Relatorio_Default(QObject* parent) : Report(parent)
{
    setObjectName(QStringLiteral("F_Relatorio_Default"));
    font = QFont(QStringLiteral("Arial"));
    font.setPixelSize(13);
    printIfEmpty = false;

    QRBand2 = addBand(BandType::PageHeader, QStringLiteral("QRBand2"));
    QRBand2->height = 56;
    QRImage1 = QRBand2->add<ReportImage>(QStringLiteral("QRImage1"));
    // The same 146 by 47 size as the placeholder drawing, which therefore shows unscaled; a logo
    // of another size is subject to the stretch set below.
    QRImage1->setGeometry(2, 2, 146, 47);
    QRImage1->stretch = true;
    QRImage1->picture = figuraDeProjeto();
    QRLabel1 = QRBand2->add<ReportLabel>(QStringLiteral("QRLabel1"));
    QRLabel1->caption = QStringLiteral("Título do Relatório");
    QRLabel1->font = QFont(QStringLiteral("Tahoma"));
    QRLabel1->font.setPixelSize(19);
    QRLabel1->alignment = Qt::AlignRight;
    QRLabel1->alignToBand = true;
    QRLabel1->autoSize = true;
    QRLabel1->autoStretch = true;
    // The right edge is 400 + 318 = 718, the width of the lines; the page number in the footer
    // ends there too, at 678 + 40.
    QRLabel1->setGeometry(400, 8, 318, 23);
    QRShape1 = QRBand2->add<ReportShape>(QStringLiteral("QRShape1"));
    QRShape1->setGeometry(0, 50, 718, 6);

    QRBand4 = addBand(BandType::PageFooter, QStringLiteral("QRBand4"));
    QRBand4->height = 34;
    QRShape2 = QRBand4->add<ReportShape>(QStringLiteral("QRShape2"));
    QRShape2->setGeometry(0, 0, 718, 6);
    QRLabel4 = QRBand4->add<ReportLabel>(QStringLiteral("QRLabel4"));
    QRLabel4->caption = QStringLiteral("ZELTA - Sistemas Corporativos");
    QRLabel4->autoSize = true;
    QRLabel4->setGeometry(0, 10, 200, 17);
    QRLabel5 = QRBand4->add<ReportLabel>(QStringLiteral("QRLabel5"));
    QRLabel5->caption = QStringLiteral("Emissão:");
    QRLabel5->autoSize = true;
    QRLabel5->setGeometry(425, 10, 55, 17);
    QRSysData1 = QRBand4->add<ReportSysData>(QStringLiteral("QRSysData1"));
    QRSysData1->data = ReportSysData::Data::DateTime;
    QRSysData1->setGeometry(484, 10, 120, 17);
    QRLabel6 = QRBand4->add<ReportLabel>(QStringLiteral("QRLabel6"));
    QRLabel6->caption = QStringLiteral("Página:");
    QRLabel6->autoSize = true;
    QRLabel6->setGeometry(632, 10, 45, 17);
    QRSysData2 = QRBand4->add<ReportSysData>(QStringLiteral("QRSysData2"));
    QRSysData2->data = ReportSysData::Data::PageNumber;
    QRSysData2->alignment = Qt::AlignRight;
    QRSysData2->alignToBand = true;
    QRSysData2->setGeometry(678, 10, 40, 17);

    beforePrint = [this](Report& sender, bool& print) { F_Relatorio_DefaultBeforePrint(sender, print); };
}

// The print flag is left untouched, so this handler does not decide whether the report prints.
void TF_Relatorio_Default::F_Relatorio_DefaultBeforePrint(Report&, bool&) { CarregaLogotipo(QRImage1); }

} // namespace zelta::fin
