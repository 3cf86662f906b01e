/*
 * Checks windows against the available area of their screen and words each misfit as one line of
 * text, where an empty string means the window fits.
 */
#include "platform/ui/ScreenFit.h"

#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QWidget>

namespace zelta {

QString outsideScreen(QWidget* window)
{
    const QScreen* screen = window->screen();
    // A window without a screen counts as a misfit, since the text returned is not empty.
    if (!screen)
        return QStringLiteral("%1 sem tela").arg(window->objectName());
    const QRect room = screen->availableGeometry();
    const QRect whole = window->frameGeometry();
    // A widget without a layout hints an invalid size of -1 by -1, so the larger value of each
    // dimension lets an explicit minimum size count.
    const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
    if (room.contains(whole) && least.width() <= room.width() && least.height() <= room.height())
        return {};
    return QStringLiteral("%1 (%2): %3x%4 em %5,%6, no mínimo %7x%8, numa tela de %9x%10")
        .arg(window->objectName(), window->windowTitle())
        .arg(whole.width())
        .arg(whole.height())
        .arg(whole.x())
        .arg(whole.y())
        .arg(least.width())
        .arg(least.height())
        .arg(room.width())
        .arg(room.height());
}

QStringList windowsOutsideScreen()
{
    QStringList outside;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !qobject_cast<QMenu*>(w) && !(w->windowFlags() & Qt::ToolTip))
            if (const QString o = outsideScreen(w); !o.isEmpty())
                outside << o;
    return outside;
}

} // namespace zelta
