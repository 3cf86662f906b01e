/*
 * Draws a flat tool-bar button and finds the icon for its glyph. A mouse click reaches the handler
 * through the clicked signal, inside an exception guard, while performClick() calls the same
 * handler directly. A change of the enabled state leads to refreshLook(), which switches the bold
 * font and the tool tip; the size hints reserve the bold width beforehand.
 */
#include "platform/widgets/SpeedButton.h"

#include "platform/ui/ExceptionGuard.h"

#include <QEvent>
#include <QFile>
#include <QIcon>
#include <QCoreApplication>

namespace zelta {

QIcon themeIcon(const QString& name)
{
    if (name.isEmpty())
        return {};
    const QString own = QStringLiteral(":/zelta/glyphs/") + name + QStringLiteral(".svg");
    const QIcon fallback = QFile::exists(own) ? QIcon(own) : QIcon();
    return QIcon::fromTheme(name, fallback);
}

SpeedButton::SpeedButton(QWidget* parent) : SpeedButton(QString(), QString(), parent) {}

SpeedButton::SpeedButton(const QString& caption, const QString& hint, QWidget* parent) : QToolButton(parent)
{
    setText(caption);
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Navy while it can be pressed; the disabled colours stay the style's.
    QPalette p = palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        p.setColor(group, QPalette::ButtonText, QColor(0, 0, 128));
    setPalette(p);
    // Besides storing the hint this sets the first bold state, because setHint() ends in
    // refreshLook().
    setHint(hint);
    connect(this, &QToolButton::clicked, this, [this] {
        if (onClick) {
            // The call goes through a copy, so a handler that replaces or clears onClick does not
            // destroy the function while it is running.
            NotifyEvent handler = onClick;
            guard(this, [&] { handler(this); });
        }
    });
}

void SpeedButton::setHint(const QString& hint)
{
    hint_ = hint;
    refreshLook();
}

void SpeedButton::setGlyph(const QString& name)
{
    glyph_ = name;
    setIcon(themeIcon(name));
}

void SpeedButton::setLeastSize(const QSize& size)
{
    leastSize_ = size;
    updateGeometry();
}

// Adds what bold would need while the font is plain: a caption of 50 pixels plain and 56 bold
// turns a hint of 80 into 86. The "&" is removed first because it marks the mnemonic and is not
// drawn as a character.
QSize SpeedButton::wholeSize(QSize hint) const
{
    if (!font().bold()) {
        QFont bold = font();
        bold.setBold(true);
        QString caption = text();
        caption.remove(QLatin1Char('&'));
        hint.rwidth() += QFontMetrics(bold).horizontalAdvance(caption) - fontMetrics().horizontalAdvance(caption);
    }
    return hint.expandedTo(leastSize_);
}

QSize SpeedButton::sizeHint() const { return wholeSize(QToolButton::sizeHint()); }

QSize SpeedButton::minimumSizeHint() const { return wholeSize(QToolButton::minimumSizeHint()); }

void SpeedButton::changeEvent(QEvent* event)
{
    QToolButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        refreshLook();
}

void SpeedButton::refreshLook()
{
    const bool enabled = isEnabled();
    QFont f = font();
    if (f.bold() != enabled) {
        f.setBold(enabled);
        setFont(f);
    }
    if (hint_.isEmpty())
        setToolTip(QString());
    else
        setToolTip(enabled ? hint_ : hint_ + QCoreApplication::translate("zelta::SpeedButton", " (indisponível)"));
}

void SpeedButton::performClick()
{
    if (onClick) {
        NotifyEvent handler = onClick;
        handler(this);
    }
}

} // namespace zelta
