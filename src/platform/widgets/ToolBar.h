#pragma once
// Tool bars of flat buttons and the white tool strip every screen carries at
// its top (Panel_ToolBar with Panel_TopToolBar, Bevel_Panel and ToolBar1), and
// menu entries that click tool-bar buttons.
#include "platform/widgets/SpeedButton.h"

#include <QFrame>
#include <QKeySequence>

class QAction;
class QHBoxLayout;
class QVBoxLayout;
class QMenu;

namespace zelta {

class Form;

// A row of buttons of one size, with dividers between groups.
class ToolBar : public QFrame {
    Q_OBJECT
public:
    explicit ToolBar(QWidget* parent = nullptr);

    // The least size of the buttons; a caption or glyph that needs more gets it.
    int buttonWidth() const { return buttonWidth_; }
    int buttonHeight() const { return buttonHeight_; }
    void setButtonSize(int width, int height);

    // Adds a button (sized like the others unless it has a fixed width of its
    // own) or any widget.
    SpeedButton* addButton(const QString& name, const QString& caption, const QString& hint, int width = 0);
    void addWidget(QWidget* widget);
    // A vertical divider of that width.
    QWidget* addDivider(const QString& name, int width = 8);
    // Moves an item of the bar to its end (after the items added later).
    void moveToEnd(QWidget* item);

    // 29 pixels high at least, taller when its buttons need it.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    QHBoxLayout* layout_;
    int buttonWidth_ = 70;
    int buttonHeight_ = 26;
};

// The white tool strip at the top of a screen.
// A screen carries it as a base, so its parts are the screen's members of
// these names.
struct ToolStrip {
    QFrame* Panel_ToolBar = nullptr;
    QFrame* Panel_TopToolBar = nullptr;
    QFrame* Bevel_Panel = nullptr;
    ToolBar* ToolBar1 = nullptr;
};

// Builds the strip inside a screen: a white panel 37 pixels high (or as high
// as its buttons need) holding a 5-pixel top strip, the tool bar and a
// 3-pixel bevel drawn as a line along its bottom edge.
ToolStrip makeToolStrip(QWidget* screen);
// Lays the screen out with the strip across its top and returns the layout
// that takes the screen's own content under it.
QVBoxLayout* placeUnderToolStrip(QWidget* screen, const ToolStrip& strip);

// Adds a menu entry that clicks a button (performClick, so it works while the
// button is disabled) and whose shortcut the form dispatches.
QAction* addMenuItem(Form& form, QMenu* menu, const QString& name, const QString& caption,
                     const QKeySequence& shortcut = {}, SpeedButton* clicks = nullptr);
// A named separator of a menu.
QAction* addMenuSeparator(QMenu* menu, const QString& name);

} // namespace zelta
