/*
 * Holds the page building shared by the listing layouts, and the way their logo arrives.
 * montaPagina adds the header and footer bands with a placeholder picture and returns pointers to
 * the parts, which the constructor stores in its members. Before printing, CarregaLogotipo asks
 * the function registered through DefineFonteDoLogotipo for the real logo. That registration must
 * come before the first print, because an image tries the load once.
 */
#include "framework/listing/U_Relatorio_Default.h"

#include <QPainter>
#include <QCoreApplication>

namespace zelta::fin {

namespace {
std::function<QImage()>& fonteDoLogotipo()
{
    // A local static is built at the first call, so the source can be registered even during the
    // start-up of static objects, whatever their order across files.
    static std::function<QImage()> fonte;
    return fonte;
}
} // namespace

// Replaces the earlier source for images not yet loaded; those with their tag set keep their
// picture.
void DefineFonteDoLogotipo(std::function<QImage()> fonte) { fonteDoLogotipo() = std::move(fonte); }

void CarregaLogotipo(ReportImage* image)
{
    if (!image || !image->enabled || image->tag != 0)
        return;
    // Set before the source is called, so an exception or an empty result also counts as the one
    // attempt.
    image->tag = 1;
    try {
        const std::function<QImage()>& fonte = fonteDoLogotipo();
        // An empty std::function throws when called, so it is tested first; without a source the
        // placeholder gives way to an empty image.
        image->picture = fonte ? fonte() : QImage();
    } catch (...) {
        // The report prints without a logo.
        image->picture = QImage();
    }
}

QImage figuraDeProjeto()
{
    QImage img(146, 47, QImage::Format_RGB32);
    // Fills the whole picture because a new QImage starts with undefined pixels.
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

QString tituloDoDocumento(const Report& report, const ReportLabel* titulo)
{
    // A caption of blanks alone counts as no title; otherwise the surrounding blanks are cut, so "
    // Vendas " gives "Vendas".
    if (titulo && !titulo->caption.trimmed().isEmpty())
        return titulo->caption.trimmed();
    // The qualified name bypasses virtual dispatch. The listing classes override documentTitle to
    // call this function, so a plain call would come back here without end.
    return report.Report::documentTitle();
}

PaginaListagem montaPagina(Report& report, const QString& nomeLinhaCabecalho, const QString& nomeLinhaRodape,
                           const QString& textoRodape)
{
    report.font.setPixelSize(13);
    PaginaListagem p;
    p.cabecalho = report.addBand(BandType::PageHeader, QStringLiteral("QRBand2"));
    p.cabecalho->height = 56;
    p.logo = p.cabecalho->add<ReportImage>(QStringLiteral("QRImage1"));
    p.logo->setGeometry(2, 2, 146, 47);
    p.logo->stretch = true;
    p.logo->picture = figuraDeProjeto();
    p.titulo = p.cabecalho->add<ReportLabel>(QStringLiteral("QRLabel1"));
    // A free function has no tr() of its own, so the context is spelled out; it must match the
    // translation files. The text is looked up once, while the page is built.
    p.titulo->caption = QCoreApplication::translate("zelta::fin::TF_Relatorio_Default", "Título do Relatório");
    // Copies the report's font as it is now: a font set on the report after this call does not
    // reach the title.
    p.titulo->font = report.font;
    p.titulo->font.setPixelSize(19); // 14 points
    p.titulo->alignment = Qt::AlignRight;
    p.titulo->alignToBand = true;
    p.titulo->autoSize = true;
    p.titulo->autoStretch = true;
    p.titulo->setGeometry(400, 8, 318, 23);
    p.linhaCabecalho = p.cabecalho->add<ReportShape>(nomeLinhaCabecalho);
    p.linhaCabecalho->setGeometry(0, 50, 718, 6);

    p.rodape = report.addBand(BandType::PageFooter, QStringLiteral("QRBand4"));
    p.rodape->height = 34;
    p.linhaRodape = p.rodape->add<ReportShape>(nomeLinhaRodape);
    p.linhaRodape->setGeometry(0, 0, 718, 6);
    // Puts each footer label at the same top and height, 10 + 17 = 27, within the band's 34; the
    // layouts move them afterwards where they differ.
    auto label = [&](const char* name, const QString& caption, double left, double width) {
        auto* l = p.rodape->add<ReportLabel>(QLatin1String(name));
        l->caption = caption;
        l->autoSize = true;
        l->setGeometry(left, 10, width, 17);
        return l;
    };
    p.empresa = label("QRLabel4", textoRodape, 0, 200);
    p.emissao = label("QRLabel5", QCoreApplication::translate("zelta::fin::TF_Relatorio_Default", "Emissão:"), 425, 55);
    p.dataHora = p.rodape->add<ReportSysData>(QStringLiteral("QRSysData1"));
    p.dataHora->data = ReportSysData::Data::DateTime;
    p.dataHora->setGeometry(484, 10, 120, 17);
    p.pagina = label("QRLabel6", QCoreApplication::translate("zelta::fin::TF_Relatorio_Default", "Página:"), 632, 45);
    p.numeroPagina = p.rodape->add<ReportSysData>(QStringLiteral("QRSysData2"));
    p.numeroPagina->data = ReportSysData::Data::PageNumber;
    p.numeroPagina->alignment = Qt::AlignRight;
    p.numeroPagina->alignToBand = true;
    p.numeroPagina->setGeometry(678, 10, 40, 17);
    return p;
}

TF_Relatorio_Default::TF_Relatorio_Default(QObject* parent) : Report(parent)
{
    setObjectName(QStringLiteral("F_Relatorio_Default"));
    printIfEmpty = false;
    // The two names set what the lines are called in this layout: QRShape1 in the header and
    // QRShape2 in the footer.
    const PaginaListagem p = montaPagina(*this, QStringLiteral("QRShape1"), QStringLiteral("QRShape2"),
                                         QStringLiteral("ZELTA - Sistemas Corporativos"));
    QRBand2 = p.cabecalho;
    QRImage1 = p.logo;
    QRLabel1 = p.titulo;
    QRShape1 = p.linhaCabecalho;
    QRBand4 = p.rodape;
    QRShape2 = p.linhaRodape;
    QRLabel4 = p.empresa;
    QRLabel5 = p.emissao;
    QRSysData1 = p.dataHora;
    QRLabel6 = p.pagina;
    QRSysData2 = p.numeroPagina;

    // The handler is looked up on this object when printing starts, so it uses the image that
    // QRImage1 points to at that moment.
    beforePrint = [this](Report& sender, bool& print) { F_Relatorio_DefaultBeforePrint(sender, print); };
}

void TF_Relatorio_Default::F_Relatorio_DefaultBeforePrint(Report&, bool&) { CarregaLogotipo(QRImage1); }

} // namespace zelta::fin
