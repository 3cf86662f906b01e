#include "platform/widgets/SpeedButton.h"

#include "platform/ui/ExceptionGuard.h"

namespace zelta {

SpeedButton::SpeedButton(QWidget* parent) : SpeedButton(QString(), QString(), parent) {}

SpeedButton::SpeedButton(const QString& caption, const QString& hint, QWidget* parent) : QToolButton(parent)
{
    setText(caption);
    setToolTip(hint);
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    QFont f = font();
    f.setBold(true);
    setFont(f);
    QPalette p = palette();
    p.setColor(QPalette::ButtonText, QColor(0, 0, 128)); // navy
    setPalette(p);
    connect(this, &QToolButton::clicked, this, [this] {
        if (onClick) {
            NotifyEvent handler = onClick;
            guard(this, [&] { handler(this); });
        }
    });
}

void SpeedButton::performClick()
{
    if (onClick) {
        NotifyEvent handler = onClick;
        handler(this);
    }
}

} // namespace zelta
