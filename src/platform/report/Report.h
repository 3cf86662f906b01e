#pragma once
// A banded report painted with QPainter: a page header and a column header at
// the top of every page, one detail band per row of the report's dataset, and
// a page footer at the bottom of every page. Bands hold elements (labels,
// data-bound texts, images, lines, and the system data: date-time and page
// number) placed in screen pixels at 96 per inch, from the top-left corner of
// the page inside its margins. Pages are A4 with margins in millimetres, in
// portrait or landscape. The report goes to a preview window, to a PDF file or
// to the printer; a machine without a printer saves a PDF and says where.
//
// Texts print whole: a text element is at least one line of its font high
// and its band grows to hold it, so accents and descenders ("DEVOLUÇÃO")
// are never cut; a text wider than its element ends in "…" instead of
// running into its neighbour. Amounts print as money ("1.250,00") and dates
// as "dd/MM/yyyy".
#include "platform/dataset/Dataset.h"

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QList>
#include <QMarginsF>
#include <QObject>
#include <QPageLayout>
#include <QPointer>
#include <QPrinterInfo>
#include <functional>
#include <optional>

class QPainter;
class QPagedPaintDevice;

namespace zelta {

class Report;
class ReportBand;

enum class BandType { PageHeader, ColumnHeader, Detail, PageFooter };

// What an element is painted for.
struct ReportState {
    int page = 1;
    int row = -1; // row of the dataset for detail bands, -1 elsewhere
    QDateTime printedAt;
    int pageCount = 0; // pages of the whole report (0 while they are counted)
};

class ReportElement : public QObject {
    Q_OBJECT
public:
    explicit ReportElement(ReportBand* band);
    ReportBand* band() const;
    Report* report() const;

    // Position and size in pixels inside the band.
    double left = 0, top = 0, width = 64, height = 17;
    void setGeometry(double l, double t, double w, double h)
    {
        left = l;
        top = t;
        width = w;
        height = h;
    }
    bool enabled = true;
    int tag = 0;
    Qt::Alignment alignment = Qt::AlignLeft;
    // Placed against the band instead of at `left`: at its right edge for a
    // right alignment, in its middle when centred, at its left otherwise.
    bool alignToBand = false;
    // Text elements: the width follows the text.
    bool autoSize = false;
    // Text elements: long text wraps and the element (and its band) grows
    // downwards.
    bool autoStretch = false;
    QFont font;
    QColor color = Qt::black;
    bool transparent = true;
    QColor background = Qt::white;

    // Text shown (text elements).
    virtual QString text(const ReportState& state) const;
    virtual bool isText() const { return true; }
    // Width it takes in a band of that width (follows the text with
    // autoSize, never wider than the band).
    double widthIn(double bandWidth, const ReportState& state) const;
    // Height of one line of its font.
    double lineHeight() const;
    // Height needed in a band of that width: at least one line of its font
    // for a text element, more when it stretches with its text.
    double neededHeight(double bandWidth, const ReportState& state) const;
    // The rectangle it takes in the band for that state.
    QRectF rectIn(double bandWidth, const ReportState& state) const;
    // The text as it prints in a rectangle of that width: whole when it fits
    // or wraps, else cut and ended with "…".
    QString printedText(double width, const ReportState& state) const;
    virtual void paint(QPainter& painter, const QRectF& rect, const ReportState& state) const;
};

class ReportLabel : public ReportElement {
    Q_OBJECT
public:
    using ReportElement::ReportElement;
    QString caption;
    QString text(const ReportState&) const override { return caption; }
};

// The value of a field of the current row (of the row being printed in a
// detail band): dates as "dd/MM/yyyy" (with the time when there is one),
// numbers with a decimal comma, and amounts as money ("1.250,00", from exact
// cents) when `money` is set.
class ReportDBText : public ReportElement {
    Q_OBJECT
public:
    using ReportElement::ReportElement;
    QPointer<Dataset> dataset;
    QString dataField;
    bool money = false;
    QString text(const ReportState& state) const override;
};

// A value as a printed page shows it.
QString printedValue(const QVariant& value, bool money);

// Date and time of printing, the date alone, or the page number, after an
// optional text.
class ReportSysData : public ReportElement {
    Q_OBJECT
public:
    // PageOfPages: "2 de 5", the page and the report's pages.
    enum class Data { DateTime, Date, PageNumber, PageOfPages };
    using ReportElement::ReportElement;
    Data data = Data::DateTime;
    QString prefix;
    QString text(const ReportState& state) const override;
};

class ReportImage : public ReportElement {
    Q_OBJECT
public:
    using ReportElement::ReportElement;
    QImage picture;
    bool stretch = false;
    bool isText() const override { return false; }
    void paint(QPainter& painter, const QRectF& rect, const ReportState& state) const override;
};

// A horizontal line through the middle of its rectangle.
class ReportShape : public ReportElement {
    Q_OBJECT
public:
    using ReportElement::ReportElement;
    double penWidth = 1;
    bool isText() const override { return false; }
    void paint(QPainter& painter, const QRectF& rect, const ReportState& state) const override;
};

class ReportBand : public QObject {
    Q_OBJECT
public:
    ReportBand(Report* report, BandType type);
    Report* report() const;
    BandType type() const { return type_; }

    double height = 20;
    bool enabled = true;
    QColor color; // background; none when invalid
    // A line along the top edge of the band.
    bool frameTop = false;
    // Font of the elements added to the band (the report's font when unset).
    std::optional<QFont> font;
    // Runs before the band is printed; clearing `print` skips it.
    std::function<void(ReportBand& band, bool& print)> beforePrint;

    // The band is as wide as the page inside its margins.
    double width() const;
    QList<ReportElement*> elements() const;

    template <typename E>
    E* add(const QString& name)
    {
        auto* e = new E(this);
        e->setObjectName(name);
        return e;
    }

    // Height of the band for a state, grown to hold its text elements whole.
    double heightFor(const ReportState& state) const;
    void paint(QPainter& painter, double y, const ReportState& state) const;

private:
    BandType type_;
};

class Report : public QObject {
    Q_OBJECT
public:
    explicit Report(QObject* parent = nullptr);
    ~Report() override;

    // ---- page: A4, margins in millimetres
    QPageLayout::Orientation orientation() const { return orientation_; }
    void setOrientation(QPageLayout::Orientation o) { orientation_ = o; }
    QMarginsF margins() const { return margins_; }
    void setMargins(const QMarginsF& millimetres) { margins_ = millimetres; }
    QPageLayout pageLayout() const;
    // Width and height of the page inside its margins, in pixels.
    double bandWidth() const;
    double pageHeight() const;

    // ---- data
    QPointer<Dataset> dataset;
    // Whether a report without rows prints its page (header and footer).
    bool printIfEmpty = true;
    // Font given to new elements: one family for the whole report.
    QFont font;
    // Title of the preview window and of the document.
    QString reportTitle;
    // The title the document carries (the PDF's title, the printer's job
    // name, the preview's caption): reportTitle, else the object's name.
    virtual QString documentTitle() const;

    // Runs before every printing or preview; clearing `print` cancels it.
    std::function<void(Report& report, bool& print)> beforePrint;

    ReportBand* addBand(BandType type, const QString& name);
    ReportBand* band(BandType type) const;
    QList<ReportBand*> bands() const;

    // Paints the report on the device, page by page; returns the number of
    // pages (0 when there was nothing to print).
    int render(QPagedPaintDevice& device);

    // Writes the report as a PDF file (nothing when there is nothing to
    // print); returns the number of pages. Throws when the file cannot be
    // written; a failed write leaves no file behind.
    int exportPdf(const QString& path);
    // Prints on the default printer. Without a printer the report is saved as
    // a PDF file and a message says where; lastSavedPdf() keeps the path.
    void print();
    // Shows the preview window modally.
    void preview();
    QString lastSavedPdf() const { return lastSavedPdf_; }

    // How the printer is found (the default printer unless replaced).
    static void setPrinterLookup(std::function<QPrinterInfo()> lookup);
    // Folder of the PDF files saved for lack of a printer (the user's
    // documents folder unless set).
    static void setPdfFallbackDirectory(const QString& directory);
    static QString pdfFallbackDirectory();

private:
    bool prepare(int& rows);
    // Lays the bands out on pages, painting them when given a painter, and
    // returns the number of pages.
    int layOut(QPainter* painter, QPagedPaintDevice* device, int rows, const QDateTime& printedAt, int pageCount);
    QString fallbackPath() const;

    QPageLayout::Orientation orientation_ = QPageLayout::Portrait;
    QMarginsF margins_{10, 10, 10, 10};
    QString lastSavedPdf_;
};

} // namespace zelta
