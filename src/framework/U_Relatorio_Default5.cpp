#include "framework/U_Relatorio_Default5.h"

namespace zelta::fin {

TF_Relatorio_Default5::TF_Relatorio_Default5(QObject* parent) : Report(parent)
{
    setObjectName(QStringLiteral("F_Relatorio_Default5"));
    font = QFont(QStringLiteral("Arial"));
    font.setPixelSize(13);
    printIfEmpty = true;
    reportTitle = QStringLiteral("Visualização");

    QRBand2 = addBand(BandType::PageHeader, QStringLiteral("QRBand2"));
    QRBand2->height = 56;
    QRImage1 = QRBand2->add<ReportImage>(QStringLiteral("QRImage1"));
    QRImage1->setGeometry(2, 2, 146, 47);
    QRImage1->stretch = true;
    QRImage1->picture = figuraDeProjeto();
    QRLabel1 = QRBand2->add<ReportLabel>(QStringLiteral("QRLabel1"));
    QRLabel1->caption = QStringLiteral("Título do Relatório");
    QRLabel1->font = QFont(QStringLiteral("Arial"));
    QRLabel1->font.setPixelSize(19);
    QRLabel1->alignment = Qt::AlignRight;
    QRLabel1->alignToBand = true;
    QRLabel1->autoSize = true;
    QRLabel1->autoStretch = true;
    QRLabel1->setGeometry(400, 8, 318, 23);
    QRShape2 = QRBand2->add<ReportShape>(QStringLiteral("QRShape2"));
    QRShape2->setGeometry(0, 50, 718, 6);

    QRBand4 = addBand(BandType::PageFooter, QStringLiteral("QRBand4"));
    QRBand4->height = 34;
    ShapeRodape = QRBand4->add<ReportShape>(QStringLiteral("ShapeRodape"));
    ShapeRodape->setGeometry(0, 0, 718, 6);
    QRLabel4 = QRBand4->add<ReportLabel>(QStringLiteral("QRLabel4"));
    QRLabel4->caption = QStringLiteral(" ZELTA - Sistemas Corporativos");
    QRLabel4->autoSize = true;
    QRLabel4->setGeometry(0, 8, 200, 17);
    QRLabel5 = QRBand4->add<ReportLabel>(QStringLiteral("QRLabel5"));
    QRLabel5->caption = QStringLiteral("Emissão:");
    QRLabel5->autoSize = true;
    QRLabel5->setGeometry(388, 8, 55, 17);
    QRSysData1 = QRBand4->add<ReportSysData>(QStringLiteral("QRSysData1"));
    QRSysData1->data = ReportSysData::Data::DateTime;
    QRSysData1->autoSize = true;
    QRSysData1->setGeometry(446, 8, 68, 17);
    QRLabel6 = QRBand4->add<ReportLabel>(QStringLiteral("QRLabel6"));
    QRLabel6->caption = QStringLiteral("Página:");
    QRLabel6->autoSize = true;
    QRLabel6->setGeometry(624, 8, 45, 17);
    QRSysData2 = QRBand4->add<ReportSysData>(QStringLiteral("QRSysData2"));
    QRSysData2->data = ReportSysData::Data::PageNumber;
    QRSysData2->alignment = Qt::AlignRight;
    QRSysData2->alignToBand = true;
    QRSysData2->setGeometry(672, 8, 46, 17);

    beforePrint = [this](Report& sender, bool& print) { QuickRepBeforePrint(sender, print); };
    QRBand2->beforePrint = [this](ReportBand& sender, bool& print) { QRBand2BeforePrint(sender, print); };
}

void TF_Relatorio_Default5::QuickRepBeforePrint(Report&, bool&) { CarregaLogotipo(QRImage1); }

void TF_Relatorio_Default5::QRBand2BeforePrint(ReportBand&, bool&) { CarregaLogotipo(QRImage1); }

} // namespace zelta::fin
