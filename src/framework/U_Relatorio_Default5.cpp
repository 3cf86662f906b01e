/*
 * Builds the second listing layout on the page that montaPagina creates. The constructor copies
 * the returned pointers into members, then moves the footer elements, so the moves must come after
 * that call. Two print hooks lead to CarregaLogotipo, whose tag check keeps the second from
 * loading again.
 */
#include "framework/U_Relatorio_Default5.h"
#include <QCoreApplication>

namespace zelta::fin {

TF_Relatorio_Default5::TF_Relatorio_Default5(QObject* parent) : Report(parent)
{
    setObjectName(QStringLiteral("F_Relatorio_Default5"));
    printIfEmpty = true;
    reportTitle = QCoreApplication::translate("zelta::fin::TF_Relatorio_Default", "Visualização");
    // Here QRShape2 names the header line, whereas in TF_Relatorio_Default it is the footer line;
    // code shared between the layouts must not rely on that name.
    const PaginaListagem p = montaPagina(*this, QStringLiteral("QRShape2"), QStringLiteral("ShapeRodape"),
                                         QStringLiteral(" ZELTA - Sistemas Corporativos"));
    QRBand2 = p.cabecalho;
    QRImage1 = p.logo;
    QRLabel1 = p.titulo;
    QRShape2 = p.linhaCabecalho;
    QRBand4 = p.rodape;
    ShapeRodape = p.linhaRodape;
    QRLabel4 = p.empresa;
    QRLabel5 = p.emissao;
    QRSysData1 = p.dataHora;
    QRLabel6 = p.pagina;
    QRSysData2 = p.numeroPagina;
    for (ReportElement* e : QList<ReportElement*>{QRLabel4, QRLabel5, QRSysData1, QRLabel6, QRSysData2})
        e->top = 8;
    QRLabel5->left = 388;
    QRSysData1->left = 446;
    QRSysData1->width = 68;
    QRSysData1->autoSize = true; // the date and time need more than the 68 pixels
    QRLabel6->left = 624;
    QRSysData2->left = 672;
    // 672 + 46 = 718 keeps the page number's right edge at the end of the lines.
    QRSysData2->width = 46;

    beforePrint = [this](Report& sender, bool& print) { QuickRepBeforePrint(sender, print); };
    QRBand2->beforePrint = [this](ReportBand& sender, bool& print) { QRBand2BeforePrint(sender, print); };
}

void TF_Relatorio_Default5::QuickRepBeforePrint(Report&, bool&) { CarregaLogotipo(QRImage1); }

// Has an effect only while the tag is still 0, for example when the image was disabled as the
// report began and has been enabled since.
void TF_Relatorio_Default5::QRBand2BeforePrint(ReportBand&, bool&) { CarregaLogotipo(QRImage1); }

} // namespace zelta::fin
