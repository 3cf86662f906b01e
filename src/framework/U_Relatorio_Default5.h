#pragma once
// TF_Relatorio_Default5: the second page layout of the listings. Like
// TF_Relatorio_Default, with the footer elements placed
// anew, the header line QRShape2 and the footer line ShapeRodape; it prints
// even without rows and loads the logo both before the report and before its
// page header.
#include "framework/listing/U_Relatorio_Default.h"

namespace zelta::fin {

class TF_Relatorio_Default5 : public Report {
    Q_OBJECT
public:
    explicit TF_Relatorio_Default5(QObject* parent = nullptr);

    ReportBand* QRBand2;
    ReportImage* QRImage1;
    ReportLabel* QRLabel1;
    ReportShape* QRShape2;
    ReportBand* QRBand4;
    ReportShape* ShapeRodape;
    ReportLabel* QRLabel4;
    ReportLabel* QRLabel5;
    ReportSysData* QRSysData1;
    ReportLabel* QRLabel6;
    ReportSysData* QRSysData2;

    QString documentTitle() const override { return tituloDoDocumento(*this, QRLabel1); }

    void QuickRepBeforePrint(Report& sender, bool& print);
    void QRBand2BeforePrint(ReportBand& sender, bool& print);
};

} // namespace zelta::fin
