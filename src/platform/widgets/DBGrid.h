#pragma once
// The classic data-aware grid: rows of a dataset, fetched page by page as the
// user scrolls, with columns (field, title, width, alignment, visibility), a
// selected column, title clicks, double clicks, read-only mode and a
// background colour. Screens treat this kind specially (the Enter key moves
// to its next column; the read-only lock of record screens locks it), so the
// richer table view is a separate kind.
#include "platform/widgets/DatasetGridView.h"

namespace zelta {

class DBGrid : public DatasetGridView {
    Q_OBJECT
public:
    explicit DBGrid(QWidget* parent = nullptr);

    // Moves the selected column one to the right, from the last visible
    // column back to the first.
    void selectNextColumn();
};

} // namespace zelta
