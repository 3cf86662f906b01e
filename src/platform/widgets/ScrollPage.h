#pragma once
// A page that scrolls its content when the window holding it is smaller
// than the content needs (a small screen, a large scale factor): the window
// stays within the screen and the page shows scroll bars instead of growing.
// The page itself is what a tab control holds; its controls go on content().
// Moving the focus to a control out of view scrolls it into view.
#include <QScrollArea>

namespace zelta {

class ScrollPage : public QScrollArea {
    Q_OBJECT
public:
    explicit ScrollPage(QWidget* parent = nullptr);

    // The widget the page's controls and layout belong to.
    QWidget* content() const { return widget(); }

    // A page asks only for the room of its scroll bars: the window decides
    // its size, the content scrolls within it.
    QSize minimumSizeHint() const override;
    // The size the content would like, so the window opens at it when the
    // screen has room.
    QSize sizeHint() const override;
};

} // namespace zelta
