#pragma once
// Whether a window fits the screen it is on: the test of every window the
// product opens, by the tests and by the screenshot tour alike.
#include <QString>
#include <QStringList>

class QWidget;

namespace zelta {

// "" when the window lies wholly inside the room its screen gives windows,
// and could (its least size within that room); else what sticks out:
// "F_X (Título): 1402x926 em 0,0, no mínimo 900x700, numa tela de 1366x728".
QString outsideScreen(QWidget* window);

// Every top-level window shown now (menus and tooltips aside) that does not
// fit its screen, each with outsideScreen's account.
QStringList windowsOutsideScreen();

} // namespace zelta
