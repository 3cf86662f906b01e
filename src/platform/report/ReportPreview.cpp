#include "platform/report/ReportPreview.h"

#include "platform/report/Report.h"
#include "platform/ui/ExceptionGuard.h"
#include "platform/ui/Language.h"
#include "platform/widgets/ToolBar.h"

#include <QFileDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QVBoxLayout>

namespace zelta {

ReportPreview::ReportPreview(Report& report, QWidget* parent) : Form(parent), report_(report)
{
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(report.reportTitle.isEmpty() ? builtinText(QStringLiteral("preview/title"), QStringLiteral("Visualização"))
                                                : report.reportTitle);
    setWindowFlags(Qt::Window);
    printer_ = new QPrinter(QPrinter::HighResolution);
    if (QPrinterInfo::defaultPrinter().isNull())
        printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setPageLayout(report.pageLayout());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new ToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBarPreview"));
    bar->setButtonSize(90, 26);
    SpeedButton* print = bar->addButton(QStringLiteral("B_Imprime"), builtinText(QStringLiteral("preview/print"), QStringLiteral("&Imprime")),
                                        QStringLiteral("Imprimir o relatório"));
    SpeedButton* save = bar->addButton(QStringLiteral("B_Salva"), builtinText(QStringLiteral("preview/save"), QStringLiteral("Salvar &PDF")),
                                       QStringLiteral("Salvar o relatório em PDF"));
    SpeedButton* close = bar->addButton(QStringLiteral("B_Sair"), builtinText(QStringLiteral("preview/close"), QStringLiteral("&Sair")),
                                        QStringLiteral("Fechar a tela"));
    print->onClick = [this](QObject*) { printReport(); };
    save->onClick = [this](QObject*) { savePdf(); };
    close->onClick = [this](QObject*) { this->close(); };
    layout->addWidget(bar);

    preview_ = new QPrintPreviewWidget(printer_, this);
    preview_->setObjectName(QStringLiteral("PreviewWidget"));
    connect(preview_, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* printer) { guard(this, [&] { report_.render(*printer); }); });
    layout->addWidget(preview_, 1);
    preview_->setZoomMode(QPrintPreviewWidget::FitInView);
    preview_->updatePreview();
    resize(900, 700);
    setWindowState(Qt::WindowMaximized);
}

ReportPreview::~ReportPreview()
{
    delete preview_; // it paints on the printer: it goes first
    delete printer_;
}

int ReportPreview::pageCount() const { return preview_->pageCount(); }

void ReportPreview::printReport() { report_.print(); }

void ReportPreview::savePdf()
{
    const QString name = report_.reportTitle.isEmpty() ? QStringLiteral("Relatorio") : report_.reportTitle;
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Salvar relatório"), name + QStringLiteral(".pdf"),
                                                      QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    report_.exportPdf(path);
}

} // namespace zelta
