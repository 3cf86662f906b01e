/*
 * Builds rows of flat buttons, the white strip at the top of a screen and menu entries that stand
 * for buttons. A bar ends in a stretch and new items go in just before it, so they stay packed to
 * the left in the order added. A screen first calls makeToolStrip() and then passes the result to
 * placeUnderToolStrip(), which returns the layout for its content.
 */
#include "platform/widgets/ToolBar.h"

#include "platform/ui/ExceptionGuard.h"
#include "platform/ui/Form.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QVBoxLayout>

namespace zelta {

ToolBar::ToolBar(QWidget* parent) : QFrame(parent)
{
    layout_ = new QHBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    layout_->addStretch(1);
}

// The size is kept for buttons added later and applied to those already in the bar, except the
// ones marked with a width of their own. A SpeedButton that came in through addWidget() has no
// mark, so it is resized too.
void ToolBar::setButtonSize(int width, int height)
{
    buttonWidth_ = width;
    buttonHeight_ = height;
    for (auto* b : findChildren<SpeedButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (!b->property("zeltaOwnWidth").toBool())
            b->setLeastSize(QSize(width, height));
}

SpeedButton* ToolBar::addButton(const QString& name, const QString& caption, const QString& hint, int width)
{
    auto* b = new SpeedButton(caption, hint, this);
    b->setObjectName(name);
    b->setProperty("zeltaOwnWidth", width > 0);
    // The sizes are minimums: a caption or glyph that needs more gets it.
    b->setLeastSize(QSize(width > 0 ? width : buttonWidth_, buttonHeight_));
    b->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    // The stretch is the last item, so count() - 1 is the place just before it: three items and
    // the stretch make 4, and the new button goes in at 3.
    layout_->insertWidget(layout_->count() - 1, b);
    return b;
}

void ToolBar::addWidget(QWidget* widget)
{
    widget->setParent(this);
    layout_->insertWidget(layout_->count() - 1, widget);
}

QWidget* ToolBar::addDivider(const QString& name, int width)
{
    auto* d = new QFrame(this);
    d->setObjectName(name);
    d->setFrameShape(QFrame::VLine);
    d->setFrameShadow(QFrame::Sunken);
    d->setFixedWidth(width);
    d->setMinimumHeight(buttonHeight_);
    layout_->insertWidget(layout_->count() - 1, d);
    return d;
}

// A widget that is not in the bar's layout is ignored. The index is read after the removal, when
// the count has already dropped: from 4 to 3, so the item goes in at 2, still before the stretch.
void ToolBar::moveToEnd(QWidget* item)
{
    if (layout_->indexOf(item) < 0)
        return;
    layout_->removeWidget(item);
    layout_->insertWidget(layout_->count() - 1, item);
}

QSize ToolBar::sizeHint() const { return QFrame::sizeHint().expandedTo(QSize(0, 29)); }

QSize ToolBar::minimumSizeHint() const { return QFrame::minimumSizeHint().expandedTo(QSize(0, 29)); }

namespace {
QFrame* whitePanel(QWidget* parent, const QString& name)
{
    auto* p = new QFrame(parent);
    p->setObjectName(name);
    // A plain child frame does not paint its own background, so without this the white of the
    // palette would not show.
    p->setAutoFillBackground(true);
    QPalette pal = p->palette();
    pal.setColor(QPalette::Window, Qt::white);
    p->setPalette(pal);
    return p;
}
} // namespace

// The least height adds up from the three parts stacked without spacing: 5 for the top strip, 29
// for the tool bar and 3 for the bevel, 37 in all. The frames are owned by the screen through
// their parents; the returned struct only points to them.
ToolStrip makeToolStrip(QWidget* screen)
{
    ToolStrip s;
    s.Panel_ToolBar = whitePanel(screen, QStringLiteral("Panel_ToolBar"));
    // As high as its parts need (37 pixels at least, as the tool bar is 29
    // high at least): an explicit minimum would let a small window squeeze it.
    s.Panel_ToolBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* box = new QVBoxLayout(s.Panel_ToolBar);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);

    s.Panel_TopToolBar = whitePanel(s.Panel_ToolBar, QStringLiteral("Panel_TopToolBar"));
    s.Panel_TopToolBar->setFixedHeight(5);
    box->addWidget(s.Panel_TopToolBar);

    s.ToolBar1 = new ToolBar(s.Panel_ToolBar);
    s.ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    s.ToolBar1->setAutoFillBackground(true);
    QPalette pal = s.ToolBar1->palette();
    pal.setColor(QPalette::Window, Qt::white);
    s.ToolBar1->setPalette(pal);
    s.ToolBar1->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    box->addWidget(s.ToolBar1);

    s.Bevel_Panel = new QFrame(s.Panel_ToolBar);
    s.Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
    s.Bevel_Panel->setFrameShape(QFrame::HLine);
    s.Bevel_Panel->setFrameShadow(QFrame::Sunken);
    s.Bevel_Panel->setFixedHeight(3);
    box->addWidget(s.Bevel_Panel);
    return s;
}

// The screen must not have a layout yet, since a widget takes only one. The content layout gets
// stretch 1 and so receives the height the strip leaves.
QVBoxLayout* placeUnderToolStrip(QWidget* screen, const ToolStrip& strip)
{
    auto* main = new QVBoxLayout(screen);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    main->addWidget(strip.Panel_ToolBar);
    auto* content = new QVBoxLayout;
    content->setContentsMargins(0, 0, 0, 0);
    main->addLayout(content, 1);
    return content;
}

QAction* addMenuItem(Form& form, QMenu* menu, const QString& name, const QString& caption,
                     const QKeySequence& shortcut, SpeedButton* clicks)
{
    auto* action = new QAction(caption, menu);
    action->setObjectName(name);
    if (!shortcut.isEmpty()) {
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WidgetShortcut); // the form dispatches it
        form.addShortcutAction(action);
    }
    menu->addAction(action);
    if (clicks) {
        // A guarded pointer, because the menu may outlive the button; the entry then does nothing
        // when triggered.
        QPointer<SpeedButton> button(clicks);
        connectGuarded(action, &QAction::triggered, menu, [button] {
            if (button)
                button->performClick();
        });
    }
    return action;
}

QAction* addMenuSeparator(QMenu* menu, const QString& name)
{
    QAction* a = menu->addSeparator();
    a->setObjectName(name);
    return a;
}

} // namespace zelta
