/*
 * Moves the grid's column selection to the right, skipping hidden columns and wrapping at the end.
 */
#include "platform/widgets/DBGrid.h"

namespace zelta {

DBGrid::DBGrid(QWidget* parent) : DatasetGridView(parent) {}

void DBGrid::selectNextColumn()
{
    const int n = columnCount();
    if (n == 0)
        return;
    int next = selectedIndex();
    // At most n steps are taken, so the search ends even when no column is shown.
    for (int step = 0; step < n; ++step) {
        next = next + 1 >= n ? 0 : next + 1;
        if (columnShown(column(next)))
            break;
    }
    setSelectedIndex(next);
}

} // namespace zelta
