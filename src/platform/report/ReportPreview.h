#pragma once
// The preview window of a report: the pages zoomed to fit the window, with
// printing, saving as PDF (the default save type) and closing.
#include "platform/ui/Form.h"

class QPrinter;
class QPrintPreviewWidget;

namespace zelta {

class Report;

class ReportPreview : public Form {
    Q_OBJECT
public:
    explicit ReportPreview(Report& report, QWidget* parent = nullptr);
    ~ReportPreview() override;

    QPrintPreviewWidget* previewWidget() const { return preview_; }
    int pageCount() const;

    void printReport();
    // Asks where to save and writes the PDF there.
    void savePdf();

private:
    Report& report_;
    QPrinter* printer_;
    QPrintPreviewWidget* preview_;
};

} // namespace zelta
