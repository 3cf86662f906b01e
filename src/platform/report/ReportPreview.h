#pragma once
// The preview window of a report: the pages zoomed to fit the window, with
// page navigation (first, previous, next, last; Page Up, Page Down, Home and
// End), zoom (in, out, fit to the width, the whole page), printing, saving as
// PDF (the default save type) and closing, in the session's language.
#include "platform/ui/Form.h"

class QLabel;
class QPrinter;
class QPrintPreviewWidget;

namespace zelta {

class Report;
class SpeedButton;

class ReportPreview : public Form {
    Q_OBJECT
public:
    explicit ReportPreview(Report& report, QWidget* parent = nullptr);
    ~ReportPreview() override;

    QPrintPreviewWidget* previewWidget() const { return preview_; }
    int pageCount() const;
    int currentPage() const;

    void printReport();
    // Asks where to save (in the folder of saved reports, named after the
    // report) and writes the PDF there; ".pdf" is added to a name without
    // an extension.
    void savePdf();

    void goToPage(int page);

protected:
    void retranslate() override;

private:
    void zoomBy(double factor);
    // The whole current page in view, and the zoom that shows it so.
    void wholePage();
    double wholePageZoom();
    void updateState();

    Report& report_;
    QPrinter* printer_;
    QPrintPreviewWidget* preview_;
    SpeedButton* first_;
    SpeedButton* previous_;
    SpeedButton* next_;
    SpeedButton* last_;
    QLabel* pageLabel_;
    QLabel* zoomLabel_;
};

} // namespace zelta
