#pragma once
// Pressing controls the way a user does: mouse clicks and keys delivered as
// events (QTest::mouseClick, QTest::keyClick), never click(), setChecked() or
// a call of the handler. A control on a tab that is not in front is brought
// forward first by a click on its tab, as the user would.
#include <QModelIndex>
#include <QPoint>
#include <QString>

class QAbstractButton;
class QAbstractItemView;
class QAction;
class QComboBox;
class QListWidget;
class QMenu;
class QTabWidget;
class QWidget;

namespace zelta::test {

// Clicks every tab that hides the control, outermost first.
void bringForward(QWidget* control);
// Clicks the tab of the page.
void clickTab(QTabWidget* tabs, QWidget* page);

// The point a click on the button hits: the box of a check box or a radio
// button (a wide one is not clickable beyond its text), the middle otherwise.
QPoint clickPoint(const QAbstractButton* button);
// A left click on the button (its tab brought forward first).
void press(QAbstractButton* button);
// Ticks or unticks a check box by a click when it does not show that state.
void setTicked(QAbstractButton* box, bool ticked);

// A double click as the desktop sends it: press, release, the double click
// (a second press), release.
void doubleClickAt(QWidget* widget, QPoint at);
// A click and a double click on a cell of a grid or list.
void clickCell(QAbstractItemView* view, const QModelIndex& index);
void doubleClickCell(QAbstractItemView* view, const QModelIndex& index);
// A click on the tick box of a check-box cell.
void clickCheckBoxCell(QAbstractItemView* view, const QModelIndex& index);
// A click on the title of a grid's column.
void clickTitle(QAbstractItemView* view, int column);
// A click and a double click on the item of a list box that reads text.
void clickItem(QListWidget* list, const QString& text);
void doubleClickItem(QListWidget* list, const QString& text);

// Chooses the item of a drop-down list with the keyboard (Home, then Down).
void chooseItem(QComboBox* combo, const QString& text);

// Types the text key by key into the control (accented letters as the
// keyboard sends them, with their text).
void typeText(QWidget* control, const QString& text);
// Replaces the text of an edit as the user does: all of it selected with
// Ctrl+A, erased, the new text typed.
void retype(QWidget* edit, const QString& text);

// Opens the context menu of a control with a right click (through its
// window, as the desktop delivers it), and clicks an entry of a menu shown.
void rightClick(QWidget* control);
void clickMenuEntry(QMenu* menu, QAction* entry);

// Presses the first shortcut of the menu entry on the control.
void pressShortcut(QWidget* control, const QAction* action);

} // namespace zelta::test
