/*
 * Lays out a report's bands on A4 pages and paints them on a paged device. render() gets the row
 * count from prepare(), then runs layOut() twice: once without a painter to count the pages, once
 * to paint them. A ReportState passes from layOut() through the bands to their elements, which
 * derive their text, size and position from it. Layout is done in pixels at 96 per inch, and
 * render() scales the painter to the device. exportPdf() and print() both end in render(), and
 * print() turns to exportPdf() when it finds no printer. The printer lookup and the fallback
 * folder are shared by all reports in the process.
 */
#include "platform/report/Report.h"

#include "platform/Errors.h"
#include "platform/PrivateFolder.h"
#include "platform/report/ReportPreview.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Format.h"
#include "platform/widgets/DataSource.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QCoreApplication>

namespace zelta {

namespace {
constexpr double pixelsPerMm = 96.0 / 25.4;

std::function<QPrinterInfo()>& printerLookup()
{
    // Created on first use and returned by reference, so setPrinterLookup() replaces it for the
    // whole process.
    static std::function<QPrinterInfo()> lookup = [] { return QPrinterInfo::defaultPrinter(); };
    return lookup;
}

QString& fallbackDirectory()
{
    static QString dir;
    return dir;
}

int textFlags(const ReportElement& e)
{
    // neededHeight() measures and paint() draws with these same flags. If the two differed,
    // wrapped text could take more room than its band reserved.
    return int(e.alignment | Qt::AlignTop) | (e.autoStretch ? Qt::TextWordWrap : 0);
}

// Texts are measured and painted with the outlines' own widths, the same at
// the screen's resolution and the printer's, so what was measured to fit
// fits on paper.
QFont printFont(const QFont& font)
{
    QFont f(font);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}
} // namespace

// ================================================================ elements

ReportElement::ReportElement(ReportBand* band) : QObject(band)
{
    // The font is copied once, at construction. A later change to the band's or the report's font
    // does not reach existing elements, so set it before adding them.
    if (band->font)
        font = *band->font;
    else if (Report* r = band->report())
        font = r->font;
}

// The cast is unchecked and relies on the constructor having made the band the parent; an element
// must not be moved to another kind of parent.
ReportBand* ReportElement::band() const { return static_cast<ReportBand*>(parent()); }

Report* ReportElement::report() const { return band()->report(); }

QString ReportElement::text(const ReportState&) const { return {}; }

double ReportElement::widthIn(double bandWidth, const ReportState& state) const
{
    if (!autoSize || !isText())
        return width;
    // An element placed by left has just the space to its right: left 700 in a band of 718 leaves
    // 18.
    const double room = alignToBand ? bandWidth : bandWidth - left;
    // An advance of 50.3 gives 52: rounded up, plus one spare pixel. The floor of 1 keeps the
    // width positive when left lies beyond the band.
    return qMin(std::ceil(QFontMetricsF(printFont(font)).horizontalAdvance(text(state))) + 1, qMax(room, 1.0));
}

double ReportElement::lineHeight() const { return std::ceil(QFontMetricsF(printFont(font)).height()); }

double ReportElement::neededHeight(double bandWidth, const ReportState& state) const
{
    if (!isText())
        return height;
    const double oneLine = qMax(height, lineHeight());
    if (!autoStretch)
        return oneLine;
    const QFontMetricsF fm(printFont(font));
    // The height of 1e6 is practically unlimited, so the width alone decides how many lines the
    // text wraps into.
    const QRectF r = fm.boundingRect(QRectF(0, 0, widthIn(bandWidth, state), 1e6), textFlags(*this), text(state));
    return qMax(oneLine, std::ceil(r.height()));
}

QRectF ReportElement::rectIn(double bandWidth, const ReportState& state) const
{
    const double w = widthIn(bandWidth, state);
    double x = left;
    // In a band of 718, an element 64 wide starts at 654 when right-aligned and at 327 when
    // centred. left is ignored here, but top still applies.
    if (alignToBand) {
        if (alignment & Qt::AlignRight)
            x = bandWidth - w;
        else if (alignment & Qt::AlignHCenter)
            x = (bandWidth - w) / 2;
        else
            x = 0;
    }
    return QRectF(x, top, w, neededHeight(bandWidth, state));
}

QString ReportElement::printedText(double width, const ReportState& state) const
{
    QString t = text(state);
    if (autoStretch)
        return t; // wraps and grows
    // One line: line breaks of the value read as blanks.
    t.replace(QLatin1String("\r\n"), QLatin1String(" "));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    const QFontMetricsF fm(printFont(font));
    // Measured after the line breaks became blanks, because the blanks add to the width.
    if (fm.horizontalAdvance(t) <= width)
        return t;
    return fm.elidedText(t, Qt::ElideRight, width);
}

void ReportElement::paint(QPainter& painter, const QRectF& rect, const ReportState& state) const
{
    if (!transparent)
        painter.fillRect(rect, background);
    painter.setFont(printFont(font));
    painter.setPen(color);
    painter.drawText(rect, textFlags(*this), printedText(rect.width(), state));
}

QString printedValue(const QVariant& value, bool money)
{
    // Tested before the money format, so a missing amount prints as blank and not as a zero.
    if (value.isNull() || !value.isValid())
        return {};
    if (money)
        return formatMoney(value);
    const int id = value.metaType().id();
    // The decimal separator is swapped for floating types alone; a point inside a text value, such
    // as a code "1.5", is not replaced here.
    if (id == QMetaType::Double || id == QMetaType::Float)
        return displayTextOf(value).replace(QLatin1Char('.'), decimalSeparator());
    return displayTextOf(value);
}

QString ReportDBText::text(const ReportState& state) const
{
    // dataset is a QPointer and turns null when the dataset is destroyed, so the element then
    // prints as empty.
    if (!dataset || !dataset->active())
        return {};
    const Field* f = dataset->findField(dataField);
    if (!f)
        return {};
    // Headers and footers are printed with row -1 and therefore show the dataset's current record.
    const int row = state.row >= 0 ? state.row : dataset->recNo();
    return printedValue(dataset->valueAt(row, f->index()), money);
}

QString ReportSysData::text(const ReportState& state) const
{
    switch (data) {
    case Data::DateTime:
        return prefix + formatTimestamp(state.printedAt);
    case Data::Date:
        return prefix + formatDate(state.printedAt.date());
    case Data::PageNumber:
        return prefix + QString::number(state.page);
    case Data::PageOfPages:
        // pageCount is 0 during the counting pass. Taking the larger number gives "3 de 3" on page
        // 3 then, so the text is measured with plausible content.
        return prefix + QStringLiteral("%1 de %2").arg(state.page).arg(qMax(state.pageCount, state.page));
    }
    return prefix;
}

void ReportImage::paint(QPainter& painter, const QRectF& rect, const ReportState&) const
{
    if (picture.isNull())
        return;
    if (stretch)
        painter.drawImage(rect, picture);
    else
        painter.drawImage(rect, picture, QRectF(0, 0, qMin<double>(rect.width(), picture.width()),
                                                qMin<double>(rect.height(), picture.height())));
}

void ReportShape::paint(QPainter& painter, const QRectF& rect, const ReportState&) const
{
    QPen pen(color);
    pen.setWidthF(penWidth);
    painter.setPen(pen);
    const double y = rect.top() + rect.height() / 2;
    painter.drawLine(QPointF(rect.left(), y), QPointF(rect.right(), y));
}

// ================================================================ bands

ReportBand::ReportBand(Report* report, BandType type) : QObject(report), type_(type) {}

Report* ReportBand::report() const { return static_cast<Report*>(parent()); }

double ReportBand::width() const { return report()->bandWidth(); }

QList<ReportElement*> ReportBand::elements() const
{
    // Children come in the order they were added, so a later element paints over an earlier one.
    return findChildren<ReportElement*>(QString(), Qt::FindDirectChildrenOnly);
}

double ReportBand::heightFor(const ReportState& state) const
{
    double h = height;
    // A band of height 20 with a text at top 5 that needs 19 grows to 24. Images and lines are not
    // counted and do not make the band grow.
    for (const ReportElement* e : elements())
        if (e->enabled && e->isText())
            h = qMax(h, e->top + e->neededHeight(width(), state));
    return h;
}

void ReportBand::paint(QPainter& painter, double y, const ReportState& state) const
{
    const double w = width();
    if (color.isValid())
        painter.fillRect(QRectF(0, y, w, heightFor(state)), color);
    if (frameTop) {
        painter.setPen(QPen(Qt::black, 1));
        painter.drawLine(QPointF(0, y), QPointF(w, y));
    }
    for (const ReportElement* e : elements()) {
        if (!e->enabled)
            continue;
        // rectIn() is relative to the band; the shift by y places it on the page.
        e->paint(painter, e->rectIn(w, state).translated(0, y), state);
    }
}

// ================================================================ report

Report::Report(QObject* parent) : QObject(parent)
{
    // One family for the whole page, with the widths of Arial that the
    // pages' positions were measured with (fonts-liberation2).
    font = QFont(QStringLiteral("Liberation Sans"));
    // Set in pixels, not points: a point size would be resolved against the device's resolution
    // and then enlarged again by the painter's scale in render().
    font.setPixelSize(13);
}

Report::~Report() = default;

QString Report::documentTitle() const { return reportTitle.isEmpty() ? objectName() : reportTitle; }

QPageLayout Report::pageLayout() const
{
    return QPageLayout(QPageSize(QPageSize::A4), orientation_, margins_, QPageLayout::Millimeter);
}

double Report::bandWidth() const
{
    const QSizeF page = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    const double w = orientation_ == QPageLayout::Portrait ? page.width() : page.height();
    // In portrait with 10 mm margins, 210 - 20 = 190 mm is 718.1 pixels, floored to 718 so that
    // the band stays inside the right margin.
    return std::floor((w - margins_.left() - margins_.right()) * pixelsPerMm);
}

double Report::pageHeight() const
{
    const QSizeF page = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    const double h = orientation_ == QPageLayout::Portrait ? page.height() : page.width();
    // The same margins leave 297 - 20 = 277 mm, or 1046 pixels, in portrait. In landscape the two
    // results change places.
    return std::floor((h - margins_.top() - margins_.bottom()) * pixelsPerMm);
}

ReportBand* Report::addBand(BandType type, const QString& name)
{
    auto* b = new ReportBand(this, type);
    b->setObjectName(name);
    return b;
}

ReportBand* Report::band(BandType type) const
{
    // When several bands share a type, the first one added is found, and it is the one layOut()
    // uses.
    for (ReportBand* b : bands())
        if (b->type() == type)
            return b;
    return nullptr;
}

QList<ReportBand*> Report::bands() const { return findChildren<ReportBand*>(QString(), Qt::FindDirectChildrenOnly); }

bool Report::prepare(int& rows)
{
    bool print = true;
    // Runs before the dataset is looked at, so the handler can still open it or change its rows.
    if (beforePrint)
        beforePrint(*this, print);
    if (!print)
        return false;
    if (!dataset) {
        // Without a dataset the detail band prints once.
        rows = 1;
    } else if (!dataset->active()) {
        rows = 0;
    } else {
        // Every row must be fetched first, or the count would cover just the rows loaded so far.
        dataset->fetchAll();
        rows = dataset->fetchedCount();
    }
    // With no rows and printIfEmpty set, the report still gets one page with its headers and
    // footer.
    return rows > 0 || printIfEmpty;
}

int Report::render(QPagedPaintDevice& device)
{
    int rows = 0;
    if (!prepare(rows))
        return 0;
    // Taken once, so both passes and every page show the same time.
    const QDateTime printedAt = QDateTime::currentDateTime();
    // The pages are counted first, so that each can say how many there are.
    const int pages = layOut(nullptr, nullptr, rows, printedAt, 0);
    // Must come before the painter begins, so that the first page already has the right size,
    // orientation and margins.
    device.setPageLayout(pageLayout());
    QPainter painter;
    if (!painter.begin(&device))
        throw Error(QCoreApplication::translate("zelta::Report", "Não foi possível iniciar a impressão do relatório."));
    // Maps layout pixels to device dots: at 600 dpi the factor is 6.25, so 96 layout pixels fill
    // one inch.
    painter.scale(device.logicalDpiX() / 96.0, device.logicalDpiY() / 96.0);
    painter.setRenderHint(QPainter::Antialiasing, false);
    layOut(&painter, &device, rows, printedAt, pages);
    painter.end();
    return pages;
}

int Report::layOut(QPainter* painter, QPagedPaintDevice* device, int rows, const QDateTime& printedAt, int pageCount)
{
    ReportState state;
    state.printedAt = printedAt;
    state.pageCount = pageCount;
    state.page = 1;
    const double pageH = pageHeight();
    auto bandFor = [this](BandType t) -> ReportBand* {
        ReportBand* b = band(t);
        return b && b->enabled ? b : nullptr;
    };
    ReportBand* header = bandFor(BandType::PageHeader);
    ReportBand* columns = bandFor(BandType::ColumnHeader);
    ReportBand* detail = bandFor(BandType::Detail);
    ReportBand* footer = bandFor(BandType::PageFooter);

    auto printBand = [&](ReportBand* b, double& y) {
        bool print = true;
        // The handler runs in the counting pass and again in the painting pass. It must decide
        // alike both times, or the page total would not match the pages painted. It runs before
        // the band is measured for y, so a skipped band takes no space.
        if (b->beforePrint)
            b->beforePrint(*b, print);
        if (!print)
            return;
        if (painter)
            b->paint(*painter, y, state);
        y += b->heightFor(state);
    };
    double y = 0;
    double detailTop = 0;
    auto startPage = [&] {
        y = 0;
        state.row = -1;
        if (header)
            printBand(header, y);
        if (columns)
            printBand(columns, y);
        detailTop = y;
    };
    auto finishPage = [&] {
        state.row = -1;
        if (footer) {
            // A local position anchors the footer to the bottom of the page, whatever height the
            // rows reached.
            double fy = pageH - footer->heightFor(state);
            printBand(footer, fy);
        }
    };

    // Measured once, with the state of page 1 and no row, and reserved on every page.
    const double footerHeight = footer ? footer->heightFor(ReportState{state.page, -1, state.printedAt, pageCount}) : 0;
    startPage();
    if (detail) {
        for (int row = 0; row < rows; ++row) {
            state.row = dataset ? row : -1;
            const double h = detail->heightFor(state);
            // With a page of 1046, a footer of 20, headers ending at 60 and rows of 20, 48 rows
            // reach 1020; the next would end at 1040, past 1026, and opens a new page. The test
            // against detailTop lets a row taller than the free space print on a fresh page
            // instead of leaving that page without rows.
            if (y + h > pageH - footerHeight && y > detailTop) {
                finishPage();
                // The counting pass has no device, so it advances just the page number.
                if (device && !device->newPage())
                    throw Error(QCoreApplication::translate("zelta::Report", "Não foi possível começar uma nova página do relatório."));
                ++state.page;
                startPage();
                // startPage() reset the row to -1 for the headers, so it is restored before the
                // detail prints.
                state.row = dataset ? row : -1;
            }
            printBand(detail, y);
        }
    }
    // Closes the last page, or the sole page when there are no rows. The result is thus at least
    // 1, and a 0 from render() can only mean that prepare() declined.
    finishPage();
    return state.page;
}

int Report::exportPdf(const QString& path)
{
    // QSaveFile writes to a temporary file and replaces the target at commit(). If render()
    // throws, the destructor discards the data and an existing file at path stays as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw Error(QCoreApplication::translate("zelta::Report", "Não foi possível gravar o arquivo %1: %2")
                        .arg(QDir::toNativeSeparators(path), file.errorString()));
    int pages = 0;
    {
        // The inner block destroys the writer before the file is committed or cancelled, so
        // nothing writes to the file afterwards.
        QPdfWriter writer(&file);
        writer.setTitle(documentTitle());
        writer.setCreator(QStringLiteral("ZELTA Financeiro"));
        writer.setResolution(600);
        pages = render(writer);
    }
    if (pages == 0) {
        file.cancelWriting();
        return 0;
    }
    if (!file.commit())
        throw Error(QCoreApplication::translate("zelta::Report", "Não foi possível gravar o arquivo %1: %2")
                        .arg(QDir::toNativeSeparators(path), file.errorString()));
    return pages;
}

void Report::setPrinterLookup(std::function<QPrinterInfo()> lookup)
{
    // An empty function restores the default printer lookup.
    printerLookup() = lookup ? std::move(lookup) : [] { return QPrinterInfo::defaultPrinter(); };
}

void Report::setPdfFallbackDirectory(const QString& directory) { fallbackDirectory() = directory; }

QString Report::pdfFallbackDirectory()
{
    if (!fallbackDirectory().isEmpty())
        return fallbackDirectory();
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents folder is used only if makePrivatePath() succeeds on it; otherwise the
    // temporary folder serves.
    if (!docs.isEmpty() && makePrivatePath(docs))
        return docs;
    return QDir::tempPath();
}

QString Report::fallbackPath() const
{
    const QString base = documentTitle();
    QString safe;
    // Keeps the title usable as a file name: "Contas/Pagar 1" becomes "Contas_Pagar_1". Accented
    // letters count as letters and stay.
    for (const QChar c : base)
        safe += (c.isLetterOrNumber() || c == QLatin1Char('-')) ? c : QLatin1Char('_');
    if (safe.isEmpty())
        safe = QStringLiteral("Relatorio");
    const QString dir = pdfFallbackDirectory();
    if (!makePrivatePath(dir))
        throw Error(QCoreApplication::translate("zelta::Report", "Não foi possível criar a pasta %1.").arg(QDir::toNativeSeparators(dir)));
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString path = QDir(dir).filePath(safe + QLatin1Char('-') + stamp + QStringLiteral(".pdf"));
    // Two reports saved within the same second would share a name, so the later one gets "-2",
    // then "-3", until the name is free.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = QDir(dir).filePath(QStringLiteral("%1-%2-%3.pdf").arg(safe, stamp).arg(n));
    return path;
}

void Report::print()
{
    const QPrinterInfo info = printerLookup()();
    if (info.isNull()) {
        const QString path = fallbackPath();
        // Zero pages means nothing was written, so no message appears and lastSavedPdf_ keeps its
        // earlier value.
        if (exportPdf(path) == 0)
            return;
        lastSavedPdf_ = path;
        messageDlg(QCoreApplication::translate("zelta::Report", "Nenhuma impressora está disponível. O relatório foi salvo em \"%1\".")
                       .arg(QDir::toNativeSeparators(path)),
                   MsgType::Information);
        return;
    }
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(documentTitle());
    render(printer);
    // render() throws only when painting or a new page cannot start; a failure the printer itself
    // reports is seen in its state afterwards.
    if (printer.printerState() == QPrinter::Error)
        throw Error(QCoreApplication::translate("zelta::Report", "Não foi possível imprimir o relatório na impressora %1.").arg(info.printerName()));
}

void Report::preview()
{
    ReportPreview window(*this);
    window.showModal();
}

} // namespace zelta
