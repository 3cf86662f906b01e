#include "platform/widgets/ScrollPage.h"

#include <QScrollBar>
#include <QStyle>

namespace zelta {

ScrollPage::ScrollPage(QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    // Tab goes through the page to its controls; the page scrolls to the
    // control that takes the focus.
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    auto* inner = new QWidget;
    inner->setObjectName(QStringLiteral("conteudo"));
    setWidget(inner);
    // The page shows the colour of the tab it stands on.
    setBackgroundRole(QPalette::NoRole);
    viewport()->setAutoFillBackground(false);
    inner->setAutoFillBackground(false);
}

QSize ScrollPage::minimumSizeHint() const
{
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return QSize(4 * bar, 4 * bar);
}

QSize ScrollPage::sizeHint() const
{
    QWidget* inner = widget();
    if (!inner)
        return QScrollArea::sizeHint();
    const QSize wanted = inner->sizeHint().expandedTo(inner->minimumSizeHint());
    const QMargins m = contentsMargins();
    return wanted + QSize(m.left() + m.right(), m.top() + m.bottom());
}

} // namespace zelta
