#include "platform/report/ReportPreview.h"

#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExceptionGuard.h"
#include "platform/ui/Language.h"
#include "platform/widgets/ToolBar.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGraphicsView>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QVBoxLayout>
#include <cmath>

namespace zelta {

namespace {
constexpr double zoomStep = 1.25;

// A text in the session's language: Portuguese, Spanish, English.
QString inLanguage(const char* portuguese, const char* spanish, const char* english)
{
    switch (LanguageDispatcher::instance().language()) {
    case LanguageDispatcher::Spanish: return QString::fromUtf8(spanish);
    case LanguageDispatcher::English: return QString::fromUtf8(english);
    default: return QString::fromUtf8(portuguese);
    }
}

struct Button {
    const char* name;
    const char* key; // of the optional translation file
    const char* caption[3];
    const char* hint[3];
};
const Button buttons[] = {
    {"B_Imprime", "preview/print", {"&Imprime", "&Imprimir", "&Print"},
     {"Imprimir o relatório", "Imprimir el informe", "Print the report"}},
    {"B_Salva", "preview/save", {"Salvar &PDF", "Guardar &PDF", "Save &PDF"},
     {"Salvar o relatório em PDF", "Guardar el informe en PDF", "Save the report as PDF"}},
    {"B_Primeira", "preview/first", {"Primeira", "Primera", "First"},
     {"Primeira página (Home)", "Primera página (Inicio)", "First page (Home)"}},
    {"B_Anterior", "preview/previous", {"Anterior", "Anterior", "Previous"},
     {"Página anterior (Page Up)", "Página anterior (Re Pág)", "Previous page (Page Up)"}},
    {"B_Proxima", "preview/next", {"Próxima", "Siguiente", "Next"},
     {"Próxima página (Page Down)", "Página siguiente (Av Pág)", "Next page (Page Down)"}},
    {"B_Ultima", "preview/last", {"Última", "Última", "Last"},
     {"Última página (End)", "Última página (Fin)", "Last page (End)"}},
    {"B_ZoomMenos", "preview/zoomout", {"Reduzir", "Reducir", "Zoom out"},
     {"Reduzir o zoom (Ctrl+-)", "Reducir el zoom (Ctrl+-)", "Zoom out (Ctrl+-)"}},
    {"B_ZoomMais", "preview/zoomin", {"Ampliar", "Ampliar", "Zoom in"},
     {"Ampliar o zoom (Ctrl++)", "Ampliar el zoom (Ctrl++)", "Zoom in (Ctrl++)"}},
    {"B_Largura", "preview/fitwidth", {"Largura", "Ancho", "Width"},
     {"Ajustar à largura da janela", "Ajustar al ancho de la ventana", "Fit to the window's width"}},
    {"B_PaginaInteira", "preview/fitpage", {"Página inteira", "Página entera", "Whole page"},
     {"Mostrar a página inteira", "Mostrar la página entera", "Show the whole page"}},
    {"B_Sair", "preview/close", {"&Sair", "&Salir", "&Close"}, {"Fechar a tela", "Cerrar la pantalla", "Close the window"}},
};
} // namespace

ReportPreview::ReportPreview(Report& report, QWidget* parent) : Form(parent), report_(report)
{
    setObjectName(QStringLiteral("ReportPreview"));
    const QString title = report.documentTitle();
    setWindowTitle(title.isEmpty() ? builtinText(QStringLiteral("preview/title"),
                                                 inLanguage("Visualização", "Vista previa", "Preview"))
                                   : title);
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
    QFont bold = bar->font();
    bold.setBold(true);
    const QFontMetrics captions(bold);
    auto button = [&](int i, auto handler) {
        const Button& b = buttons[i];
        const QString caption = builtinText(QLatin1String(b.key), inLanguage(b.caption[0], b.caption[1], b.caption[2]));
        // As wide as its caption needs, in any language.
        const int width = qMax(90, captions.horizontalAdvance(QString(caption).remove(QLatin1Char('&'))) + 24);
        SpeedButton* made = bar->addButton(QLatin1String(b.name), caption, inLanguage(b.hint[0], b.hint[1], b.hint[2]), width);
        made->onClick = [handler](QObject*) { handler(); };
        return made;
    };
    button(0, [this] { printReport(); });
    button(1, [this] { savePdf(); });
    bar->addDivider(QStringLiteral("Divisor1"));
    first_ = button(2, [this] { goToPage(1); });
    previous_ = button(3, [this] { goToPage(currentPage() - 1); });
    pageLabel_ = new QLabel(this);
    pageLabel_->setObjectName(QStringLiteral("L_Pagina"));
    pageLabel_->setAlignment(Qt::AlignCenter);
    pageLabel_->setMinimumWidth(110);
    bar->addWidget(pageLabel_);
    next_ = button(4, [this] { goToPage(currentPage() + 1); });
    last_ = button(5, [this] { goToPage(pageCount()); });
    bar->addDivider(QStringLiteral("Divisor2"));
    button(6, [this] { zoomBy(1 / zoomStep); });
    zoomLabel_ = new QLabel(this);
    zoomLabel_->setObjectName(QStringLiteral("L_Zoom"));
    zoomLabel_->setAlignment(Qt::AlignCenter);
    zoomLabel_->setMinimumWidth(50);
    bar->addWidget(zoomLabel_);
    button(7, [this] { zoomBy(zoomStep); });
    button(8, [this] {
        preview_->fitToWidth();
        updateState();
    });
    button(9, [this] { wholePage(); });
    bar->addDivider(QStringLiteral("Divisor3"));
    button(10, [this] { close(); });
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

void ReportPreview::wholePage()
{
    // The page being read is the one shown whole, whatever the zoom was.
    const int page = currentPage();
    preview_->fitInView();
    if (page > 0)
        preview_->setCurrentPage(page);
    updateState();
}

double ReportPreview::wholePageZoom()
{
    const QPrintPreviewWidget::ZoomMode mode = preview_->zoomMode();
    const double zoom = preview_->zoomFactor();
    preview_->setZoomMode(QPrintPreviewWidget::FitInView);
    const double whole = preview_->zoomFactor();
    if (mode == QPrintPreviewWidget::CustomZoom)
        preview_->setZoomFactor(zoom);
    else
        preview_->setZoomMode(mode);
    return whole;
}

void ReportPreview::zoomBy(double factor)
{
    // Zooming out stops at the whole page: smaller, nothing can be read.
    const double wanted = preview_->zoomFactor() * factor;
    if (factor < 1 && wanted <= wholePageZoom() * 1.0001) {
        wholePage();
        return;
    }
    // The point in the middle of the view stays there.
    auto* view = preview_->findChild<QGraphicsView*>();
    const QPointF middle = view ? view->mapToScene(view->viewport()->rect().center()) : QPointF();
    preview_->setZoomFactor(wanted);
    if (view)
        view->centerOn(middle);
    updateState();
}

void ReportPreview::updateState()
{
    const int pages = pageCount();
    const int page = pages == 0 ? 0 : currentPage();
    pageLabel_->setText(builtinText(QStringLiteral("preview/page"), inLanguage("Página %1 de %2", "Página %1 de %2", "Page %1 of %2"))
                            .arg(page)
                            .arg(pages));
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
    QFileDialog dialog(this, inLanguage("Salvar relatório", "Guardar informe", "Save report"),
                       Report::pdfFallbackDirectory(), QStringLiteral("PDF (*.pdf)"));
    dialog.setObjectName(QStringLiteral("SalvarPdf"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension is saved as a PDF file all the same.
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile((title.isEmpty() ? QStringLiteral("Relatorio") : title) + QStringLiteral(".pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString arquivo = dialog.selectedFiles().constFirst();
    if (report_.exportPdf(arquivo) == 0)
        return;
    messageDlg(tr("O relatório foi salvo em \"%1\".").arg(QDir::toNativeSeparators(arquivo)), MsgType::Information);
}

} // namespace zelta
