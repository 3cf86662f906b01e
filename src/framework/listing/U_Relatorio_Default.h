#pragma once
// TF_Relatorio_Default: the page layout of the listings. A4 portrait with
// 10-millimetre margins; a page header with the company logo and the title, a
// page footer with the company line, the issue date-time and the page number.
// The logo of the current company replaces the design picture when the
// report is first printed.
#include "platform/report/Report.h"

#include <functional>

namespace zelta::fin {

// Where the listings take the current company's logo from: the plug-in gives
// LogotipoEmpresa at its start-up. A program that prints listings without
// it loads the logo into the image itself (and sets its tag).
void DefineFonteDoLogotipo(std::function<QImage()> fonte);

// Loads the current company's logo into the image, once per image (its tag
// records the load). No logo leaves the image empty; failures are ignored.
void CarregaLogotipo(ReportImage* image);

// The picture the logo image holds until the company logo replaces it.
QImage figuraDeProjeto();

// The page header and footer both listing templates share, as the first one
// places them; the second moves some of them. Title, footer and columns print
// in the report's one font family.
struct PaginaListagem {
    ReportBand* cabecalho;
    ReportImage* logo;
    ReportLabel* titulo;
    ReportShape* linhaCabecalho;
    ReportBand* rodape;
    ReportShape* linhaRodape;
    ReportLabel* empresa;
    ReportLabel* emissao;
    ReportSysData* dataHora;
    ReportLabel* pagina;
    ReportSysData* numeroPagina;
};
PaginaListagem montaPagina(Report& report, const QString& nomeLinhaCabecalho, const QString& nomeLinhaRodape,
                           const QString& textoRodape);

// The document's title is the title printed at the head of its page.
QString tituloDoDocumento(const Report& report, const ReportLabel* titulo);

class TF_Relatorio_Default : public Report {
    Q_OBJECT
public:
    explicit TF_Relatorio_Default(QObject* parent = nullptr);

    ReportBand* QRBand2;
    ReportImage* QRImage1;
    ReportLabel* QRLabel1;
    ReportShape* QRShape1;
    ReportBand* QRBand4;
    ReportShape* QRShape2;
    ReportLabel* QRLabel4;
    ReportLabel* QRLabel5;
    ReportSysData* QRSysData1;
    ReportLabel* QRLabel6;
    ReportSysData* QRSysData2;

    QString documentTitle() const override { return tituloDoDocumento(*this, QRLabel1); }

    void F_Relatorio_DefaultBeforePrint(Report& sender, bool& print);
};

} // namespace zelta::fin
