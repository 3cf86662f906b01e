/*
 * Builds a report preview window around Qt's QPrintPreviewWidget, which asks the Report to draw
 * itself on a printer object whenever the pages are generated. Tool bar buttons and keyboard
 * shortcuts end in the same few methods, which change the page or the zoom and then call
 * updateState() so that the labels and navigation buttons match the preview. The preview widget
 * holds the current page and zoom; nothing here keeps a copy. Captions are filled in by
 * retranslate(), which needs the buttons, the labels and the preview to exist already.
 */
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
// One step in multiplies the zoom by 1.25 and one step out by 1 / 1.25 = 0.8, so a step each way
// returns to the start: 100% to 125% and back to 100%.
constexpr double zoomStep = 1.25;

// The texts stay untranslated here; retranslate() translates them each time it runs.
struct Button {
    const char* name;
    const char* key; // of the optional translation file
    const char* caption;
    const char* hint;
};
// The constructor picks rows by position, from 0 (print) to 10 (close), so inserting or moving a
// row means renumbering the button() calls there. The translation context must stay
// zelta::ReportPreview, the one tr() searches in this class.
const Button buttons[] = {
    {"B_Imprime", "preview/print", QT_TRANSLATE_NOOP("zelta::ReportPreview", "&Imprime"),
     QT_TRANSLATE_NOOP("zelta::ReportPreview", "Imprimir o relatório")},
    {"B_Salva", "preview/save", QT_TRANSLATE_NOOP("zelta::ReportPreview", "Salvar &PDF"),
     QT_TRANSLATE_NOOP("zelta::ReportPreview", "Salvar o relatório em PDF")},
    {"B_Primeira", "preview/first", QT_TRANSLATE_NOOP("zelta::ReportPreview", "Primeira"),
     QT_TRANSLATE_NOOP("zelta::ReportPreview", "Primeira página (Home)")},
    {"B_Anterior", "preview/previous", QT_TRANSLATE_NOOP("zelta::ReportPreview", "Anterior"),
     QT_TRANSLATE_NOOP("zelta::ReportPreview", "Página anterior (Page Up)")},
    {"B_Proxima", "preview/next", QT_TRANSLATE_NOOP("zelta::ReportPreview", "Próxima"),
     QT_TRANSLATE_NOOP("zelta::ReportPreview", "Próxima página (Page Down)")},
    {"B_Ultima", "preview/last", QT_TRANSLATE_NOOP("zelta::ReportPreview", "Última"),
     QT_TRANSLATE_NOOP("zelta::ReportPreview", "Última página (End)")},
    {"B_ZoomMenos", "preview/zoomout", QT_TRANSLATE_NOOP("zelta::ReportPreview", "Reduzir"),
     QT_TRANSLATE_NOOP("zelta::ReportPreview", "Reduzir o zoom (Ctrl+-)")},
    {"B_ZoomMais", "preview/zoomin", QT_TRANSLATE_NOOP("zelta::ReportPreview", "Ampliar"),
     QT_TRANSLATE_NOOP("zelta::ReportPreview", "Ampliar o zoom (Ctrl++)")},
    {"B_Largura", "preview/fitwidth", QT_TRANSLATE_NOOP("zelta::ReportPreview", "Largura"),
     QT_TRANSLATE_NOOP("zelta::ReportPreview", "Ajustar à largura da janela")},
    {"B_PaginaInteira", "preview/fitpage", QT_TRANSLATE_NOOP("zelta::ReportPreview", "Página inteira"),
     QT_TRANSLATE_NOOP("zelta::ReportPreview", "Mostrar a página inteira")},
    {"B_Sair", "preview/close", QT_TRANSLATE_NOOP("zelta::ReportPreview", "&Sair"),
     QT_TRANSLATE_NOOP("zelta::ReportPreview", "Fechar a tela")},
};
} // namespace

// The report is held by reference and drawn from again on later repaints, so it must outlive the
// window.
ReportPreview::ReportPreview(Report& report, QWidget* parent) : Form(parent), report_(report)
{
    setObjectName(QStringLiteral("ReportPreview"));
    const QString title = report.documentTitle();
    // Replaces the dialog window type with that of an ordinary window, which stays top-level even
    // with a parent.
    setWindowFlags(Qt::Window);
    printer_ = new QPrinter(QPrinter::HighResolution);
    // Without a default printer, the printer object produces PDF, so the preview does not depend
    // on an installed printer. The format is chosen before the page layout and name are applied.
    if (QPrinterInfo::defaultPrinter().isNull())
        printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setPageLayout(report.pageLayout());
    printer_->setDocName(title);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new ToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBarPreview"));
    // As wide as its caption needs, in any language, and never narrower.
    bar->setButtonSize(90, 26);
    // Creates the button for row i with empty texts. Its name is what retranslate() later searches
    // for, and the handlers read preview_ only when clicked, so they can be set up before the
    // preview is created.
    auto button = [&](int i, auto handler) {
        SpeedButton* made = bar->addButton(QLatin1String(buttons[i].name), QString(), QString());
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
    // Runs when the preview needs its pages drawn, including the updatePreview() call below. The
    // guard keeps an exception from render() out of Qt's signal code.
    connect(preview_, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* printer) { guard(this, [&] { report_.render(*printer); }); });
    // Scrolling through the pages changes the current page.
    connect(preview_, &QPrintPreviewWidget::previewChanged, this, [this] { updateState(); });
    layout->addWidget(preview_, 1);

    // Registers the action with Form, whose event filter compares each key press with it before
    // the focused control gets the key. Page Up therefore turns the page even when the focus is
    // inside the preview.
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
    // Where plus shares a key with the equals sign, this zooms in without Shift.
    key(QKeySequence(Qt::CTRL | Qt::Key_Equal), [this] { zoomBy(zoomStep); });
    key(QKeySequence(Qt::CTRL | Qt::Key_Minus), [this] { zoomBy(1 / zoomStep); });

    // Generating the pages first lets the page count and zoom be right when retranslate() ends in
    // updateState(). The signal handlers may run during this call, so the labels and buttons they
    // touch must exist by now.
    preview_->setZoomMode(QPrintPreviewWidget::FitInView);
    preview_->updatePreview();
    // The qualified name states that this class's own version runs, as virtual dispatch in a
    // constructor goes no further down.
    ReportPreview::retranslate();
    // The size the window takes when it is restored from maximized.
    resize(900, 700);
    setWindowState(Qt::WindowMaximized);
}

// Runs at construction and again on a language change. A report with a title keeps it as the
// window title in any language.
void ReportPreview::retranslate()
{
    const QString title = report_.documentTitle();
    setWindowTitle(title.isEmpty() ? builtinText(QStringLiteral("preview/title"), tr("Visualização")) : title);
    for (const Button& b : buttons) {
        if (auto* made = findChild<SpeedButton*>(QLatin1String(b.name))) {
            made->setText(builtinText(QLatin1String(b.key), tr(b.caption)));
            made->setHint(tr(b.hint));
        }
    }
    updateState();
}

ReportPreview::~ReportPreview()
{
    delete preview_; // it paints on the printer: it goes first
    // The preview widget does not own the printer it was given, so it is deleted here.
    delete printer_;
}

int ReportPreview::pageCount() const { return preview_->pageCount(); }

int ReportPreview::currentPage() const { return preview_->currentPage(); }

// Out-of-range pages are clamped: on page 3 of 3, Page Down asks for 4 and stays on 3. The
// shortcuts rely on this, since they work whether or not the buttons are enabled. With no pages
// there is no valid range, so nothing happens.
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
    // Page numbers start at 1; 0 means there was no current page to return to.
    if (page > 0)
        preview_->setCurrentPage(page);
    updateState();
}

// Measures by really switching the preview to fit the page, reading the resulting factor and then
// restoring the previous mode.
double ReportPreview::wholePageZoom()
{
    const QPrintPreviewWidget::ZoomMode mode = preview_->zoomMode();
    const double zoom = preview_->zoomFactor();
    preview_->setZoomMode(QPrintPreviewWidget::FitInView);
    const double whole = preview_->zoomFactor();
    // A custom zoom is restored through its factor, while the fit modes compute their own factor
    // from the window size.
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
    // If the whole page shows at 0.40, a step out from 0.45 asks for 0.36 and gives the whole
    // page, while one from 0.60 gives 0.48. The small margin lets a result that equals the limit
    // except for rounding count as reaching it. Zooming in skips the measurement, because factor <
    // 1 is tested first.
    if (factor < 1 && wanted <= wholePageZoom() * 1.0001) {
        wholePage();
        return;
    }
    // The point in the middle of the view stays there.
    auto* view = preview_->findChild<QGraphicsView*>();
    // Scene coordinates do not change with the zoom, so the same point can be centred again
    // afterwards.
    const QPointF middle = view ? view->mapToScene(view->viewport()->rect().center()) : QPointF();
    preview_->setZoomFactor(wanted);
    if (view)
        view->centerOn(middle);
    updateState();
}

// Called after each page or zoom change made here, and when the preview reports a change of its
// own.
void ReportPreview::updateState()
{
    const int pages = pageCount();
    // With no pages both numbers are 0, which disables all four navigation buttons. On page 1 of 3
    // only next and last are enabled.
    const int page = pages == 0 ? 0 : currentPage();
    pageLabel_->setText(builtinText(QStringLiteral("preview/page"), tr("Página %1 de %2"))
                            .arg(page)
                            .arg(pages));
    // Rounded to a whole percentage: a factor of 0.456 shows as 46%.
    zoomLabel_->setText(QStringLiteral("%1%").arg(std::lround(preview_->zoomFactor() * 100)));
    first_->setEnabled(page > 1);
    previous_->setEnabled(page > 1);
    next_->setEnabled(page < pages);
    last_->setEnabled(page < pages);
}

// The report prints itself; printer_ serves only the preview.
void ReportPreview::printReport() { report_.print(); }

void ReportPreview::savePdf()
{
    const QString title = report_.documentTitle();
    QFileDialog dialog(this, tr("Salvar relatório"),
                       Report::pdfFallbackDirectory(), QStringLiteral("PDF (*.pdf)"));
    dialog.setObjectName(QStringLiteral("SalvarPdf"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension is saved as a PDF file all the same.
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    // An untitled report is offered as Relatorio.pdf.
    dialog.selectFile((title.isEmpty() ? QStringLiteral("Relatorio") : title) + QStringLiteral(".pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString arquivo = dialog.selectedFiles().constFirst();
    // A result of 0 ends here without the confirmation message.
    if (report_.exportPdf(arquivo) == 0)
        return;
    messageDlg(tr("O relatório foi salvo em \"%1\".").arg(QDir::toNativeSeparators(arquivo)), MsgType::Information);
}

} // namespace zelta
