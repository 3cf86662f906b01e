#include "platform/report/ReportPreview.h"

#include "platform/report/Report.h"
#include "platform/ui/ExceptionGuard.h"
#include "platform/ui/Language.h"
#include "platform/widgets/ToolBar.h"

#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QVBoxLayout>
#include <cmath>

namespace zelta {

namespace {
constexpr double zoomStep = 1.25;
}

ReportPreview::ReportPreview(Report& report, QWidget* parent) : Form(parent), report_(report)
{
    setObjectName(QStringLiteral("ReportPreview"));
    const QString title = report.documentTitle();
    setWindowTitle(title.isEmpty() ? builtinText(QStringLiteral("preview/title"), QStringLiteral("Visualização")) : title);
    setWindowFlags(Qt::Window);
    printer_ = new QPrinter(QPrinter::HighResolution);
    if (QPrinterInfo::defaultPrinter().isNull())
        printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setPageLayout(report.pageLayout());
    printer_->setDocName(title);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new ToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBarPreview"));
    bar->setButtonSize(90, 26);
    auto button = [&](const char* name, const char* key, const char* caption, const char* hint, auto handler) {
        SpeedButton* b = bar->addButton(QLatin1String(name),
                                        builtinText(QLatin1String(key), QString::fromUtf8(caption)), QString::fromUtf8(hint));
        b->onClick = [handler](QObject*) { handler(); };
        return b;
    };
    button("B_Imprime", "preview/print", "&Imprime", "Imprimir o relatório", [this] { printReport(); });
    button("B_Salva", "preview/save", "Salvar &PDF", "Salvar o relatório em PDF", [this] { savePdf(); });
    bar->addDivider(QStringLiteral("Divisor1"));
    first_ = button("B_Primeira", "preview/first", "Primeira", "Primeira página (Home)", [this] { goToPage(1); });
    previous_ = button("B_Anterior", "preview/previous", "Anterior", "Página anterior (Page Up)",
                       [this] { goToPage(currentPage() - 1); });
    pageLabel_ = new QLabel(this);
    pageLabel_->setObjectName(QStringLiteral("L_Pagina"));
    pageLabel_->setAlignment(Qt::AlignCenter);
    pageLabel_->setMinimumWidth(110);
    bar->addWidget(pageLabel_);
    next_ = button("B_Proxima", "preview/next", "Próxima", "Próxima página (Page Down)",
                   [this] { goToPage(currentPage() + 1); });
    last_ = button("B_Ultima", "preview/last", "Última", "Última página (End)", [this] { goToPage(pageCount()); });
    bar->addDivider(QStringLiteral("Divisor2"));
    button("B_ZoomMenos", "preview/zoomout", "Reduzir", "Reduzir o zoom (Ctrl+-)", [this] { zoomBy(1 / zoomStep); });
    zoomLabel_ = new QLabel(this);
    zoomLabel_->setObjectName(QStringLiteral("L_Zoom"));
    zoomLabel_->setAlignment(Qt::AlignCenter);
    zoomLabel_->setMinimumWidth(50);
    bar->addWidget(zoomLabel_);
    button("B_ZoomMais", "preview/zoomin", "Ampliar", "Ampliar o zoom (Ctrl++)", [this] { zoomBy(zoomStep); });
    button("B_Largura", "preview/fitwidth", "Largura", "Ajustar à largura da janela", [this] {
        preview_->fitToWidth();
        updateState();
    });
    button("B_PaginaInteira", "preview/fitpage", "Página inteira", "Mostrar a página inteira", [this] {
        preview_->fitInView();
        updateState();
    });
    bar->addDivider(QStringLiteral("Divisor3"));
    button("B_Sair", "preview/close", "&Sair", "Fechar a tela", [this] { close(); });
    layout->addWidget(bar);

    preview_ = new QPrintPreviewWidget(printer_, this);
    preview_->setObjectName(QStringLiteral("PreviewWidget"));
    connect(preview_, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* printer) { guard(this, [&] { report_.render(*printer); }); });
    // Scrolling through the pages changes the current page.
    connect(preview_, &QPrintPreviewWidget::previewChanged, this, [this] { updateState(); });
    layout->addWidget(preview_, 1);

    auto key = [this](const QKeySequence& sequence, std::function<void()> handler) {
        auto* a = new QAction(this);
        a->setShortcut(sequence);
        connect(a, &QAction::triggered, this, [this, handler] { guard(this, handler); });
        addShortcutAction(a);
    };
    key(QKeySequence(Qt::Key_PageUp), [this] { goToPage(currentPage() - 1); });
    key(QKeySequence(Qt::Key_PageDown), [this] { goToPage(currentPage() + 1); });
    key(QKeySequence(Qt::Key_Home), [this] { goToPage(1); });
    key(QKeySequence(Qt::Key_End), [this] { goToPage(pageCount()); });
    key(QKeySequence(Qt::CTRL | Qt::Key_Plus), [this] { zoomBy(zoomStep); });
    key(QKeySequence(Qt::CTRL | Qt::Key_Equal), [this] { zoomBy(zoomStep); });
    key(QKeySequence(Qt::CTRL | Qt::Key_Minus), [this] { zoomBy(1 / zoomStep); });

    preview_->setZoomMode(QPrintPreviewWidget::FitInView);
    preview_->updatePreview();
    updateState();
    resize(900, 700);
    setWindowState(Qt::WindowMaximized);
}

ReportPreview::~ReportPreview()
{
    delete preview_; // it paints on the printer: it goes first
    delete printer_;
}

int ReportPreview::pageCount() const { return preview_->pageCount(); }

int ReportPreview::currentPage() const { return preview_->currentPage(); }

void ReportPreview::goToPage(int page)
{
    if (pageCount() == 0)
        return;
    preview_->setCurrentPage(qBound(1, page, pageCount()));
    updateState();
}

void ReportPreview::zoomBy(double factor)
{
    if (factor > 1)
        preview_->zoomIn(factor);
    else
        preview_->zoomOut(1 / factor);
    updateState();
}

void ReportPreview::updateState()
{
    const int pages = pageCount();
    const int page = pages == 0 ? 0 : currentPage();
    pageLabel_->setText(builtinText(QStringLiteral("preview/page"), QStringLiteral("Página %1 de %2")).arg(page).arg(pages));
    zoomLabel_->setText(QStringLiteral("%1%").arg(std::lround(preview_->zoomFactor() * 100)));
    first_->setEnabled(page > 1);
    previous_->setEnabled(page > 1);
    next_->setEnabled(page < pages);
    last_->setEnabled(page < pages);
}

void ReportPreview::printReport() { report_.print(); }

void ReportPreview::savePdf()
{
    const QString title = report_.documentTitle();
    const QString name = title.isEmpty() ? QStringLiteral("Relatorio") : title;
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Salvar relatório"), name + QStringLiteral(".pdf"),
                                                      QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    report_.exportPdf(path);
}

} // namespace zelta
