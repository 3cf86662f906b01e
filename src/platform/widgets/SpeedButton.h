#pragma once
// Flat tool-bar button. It never takes the focus (a click leaves the focus
// where the user was typing). Its click handler is a member that screens
// assign or replace; performClick() runs it even while the button is
// disabled, which is how menu entries and keyboard shortcuts click their
// buttons.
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

    NotifyEvent onClick;
};

} // namespace zelta
