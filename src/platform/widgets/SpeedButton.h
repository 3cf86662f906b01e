#pragma once
// Flat tool-bar button. It never takes the focus (a click leaves the focus
// where the user was typing). Its click handler is a member that screens
// assign or replace; performClick() runs it even while the button is
// disabled, which is how menu entries and keyboard shortcuts click their
// buttons.
//
// Enabled, its caption is navy and bold; disabled, it takes the style's
// disabled colours, plain, and its hint says it is unavailable. Its glyph
// comes from the desktop's icon theme, or from the platform's own set when
// the theme has none.
#include "platform/widgets/Events.h"

#include <QToolButton>

namespace zelta {

class SpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit SpeedButton(QWidget* parent = nullptr);
    SpeedButton(const QString& caption, const QString& hint, QWidget* parent = nullptr);

    // Runs the click handler, whatever the enabled state. Exceptions reach the
    // caller.
    void performClick();

    // What the button does, shown as its hint while it can do it.
    QString hint() const { return hint_; }
    void setHint(const QString& hint);

    // The glyph by its name in the freedesktop icon naming ("document-new").
    QString glyph() const { return glyph_; }
    void setGlyph(const QString& name);

    // The least size the button takes (a tool bar's button size); a caption
    // or glyph that needs more gets it.
    QSize leastSize() const { return leastSize_; }
    void setLeastSize(const QSize& size);

    // As wide as the bold caption needs in either state, so enabling the
    // button never moves its neighbours; never under the least size.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    NotifyEvent onClick;

protected:
    void changeEvent(QEvent* event) override;

private:
    void refreshLook();
    QSize wholeSize(QSize hint) const;

    QString hint_;
    QString glyph_;
    QSize leastSize_;
};

// The icon of a freedesktop icon name: the desktop theme's, else the
// platform's own drawing of it, else a null icon.
QIcon themeIcon(const QString& name);

} // namespace zelta
