/*
 * Drives widgets through synthetic mouse and key events, so that a test passes only if a user
 * could do the same. Most helpers first call bringForward(), which clicks through the hiding tabs,
 * then scroll where needed, work out a point from the widget's current geometry and send the event
 * there. Item views and list boxes are clicked on their viewport, because the rectangles they
 * report are in its coordinates. A failed check marks the test as failed but returns from the
 * helper alone, not from the calling test.
 */
#include "RealInput.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QWindow>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyleOptionButton>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

namespace zelta::test {

void clickTab(QTabWidget* tabs, QWidget* page)
{
    const int index = tabs->indexOf(page);
    QVERIFY2(index >= 0, qPrintable(page->objectName()));
    QVERIFY2(tabs->isTabVisible(index) && tabs->isTabEnabled(index),
             qPrintable(QStringLiteral("a aba %1 não pode ser escolhida").arg(tabs->tabText(index))));
    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    // A page may refuse to come forward, or the click may miss, so the outcome is checked and not
    // assumed.
    QCOMPARE(tabs->currentWidget(), page);
}

void bringForward(QWidget* control)
{
    QList<QPair<QTabWidget*, QWidget*>> hidden;
    // A QTabWidget keeps its pages in an inner QStackedWidget, so a page is recognised by having a
    // stack as parent and a tab widget as grandparent. Prepending while climbing puts the
    // outermost tab first; an inner tab bar cannot be clicked while its own page is hidden.
    for (QWidget* w = control; w && !w->isWindow(); w = w->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
        auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
        if (tabs && tabs->currentWidget() != w)
            hidden.prepend({tabs, w});
    }
    for (const auto& [tabs, page] : hidden)
        clickTab(tabs, page);
}

QPoint clickPoint(const QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    if (qobject_cast<const QCheckBox*>(button))
        return button->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, button).center();
    if (qobject_cast<const QRadioButton*>(button))
        return button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button).center();
    return button->rect().center();
}

void press(QAbstractButton* button)
{
    QVERIFY(button);
    bringForward(button);
    QVERIFY2(button->isVisible(), qPrintable(QStringLiteral("%1 não está à vista").arg(button->objectName())));
    QTest::mouseClick(button, Qt::LeftButton, {}, clickPoint(button));
}

void setTicked(QAbstractButton* box, bool ticked)
{
    if (box->isChecked() != ticked)
        press(box);
}

void doubleClickAt(QWidget* widget, QPoint at)
{
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

namespace {
QPoint cellCentre(QAbstractItemView* view, const QModelIndex& index)
{
    // Scrolling has to come before visualRect(), which gives the position for the current scroll
    // offset.
    view->scrollTo(index);
    const QRect cell = view->visualRect(index);
    return cell.center();
}
} // namespace

void clickCell(QAbstractItemView* view, const QModelIndex& index)
{
    QVERIFY(index.isValid());
    bringForward(view);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cellCentre(view, index));
}

void doubleClickCell(QAbstractItemView* view, const QModelIndex& index)
{
    QVERIFY(index.isValid());
    bringForward(view);
    doubleClickAt(view->viewport(), cellCentre(view, index));
}

void clickCheckBoxCell(QAbstractItemView* view, const QModelIndex& index)
{
    QVERIFY(index.isValid());
    QVERIFY(index.flags() & Qt::ItemIsUserCheckable);
    bringForward(view);
    view->scrollTo(index);
    // Rebuilds enough of the cell's style option for the style to say where the tick box is drawn.
    // HasCheckIndicator tells it that the cell has one; the centre of the whole cell would usually
    // miss the box.
    QStyleOptionViewItem option;
    option.initFrom(view->viewport());
    option.rect = view->visualRect(index);
    option.features = QStyleOptionViewItem::HasCheckIndicator;
    option.checkState = Qt::CheckState(index.data(Qt::CheckStateRole).toInt());
    const QRect box = view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, box.center());
}

void clickTitle(QAbstractItemView* view, int column)
{
    auto* table = qobject_cast<QTableView*>(view);
    QVERIFY(table);
    bringForward(view);
    QHeaderView* header = table->horizontalHeader();
    // The middle of the title, in the header's viewport: a section at 120 that is 80 wide is
    // clicked at 160. The position already takes horizontal scrolling into account.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                             header->height() / 2));
}

namespace {
// Returns null when no item has exactly this text, and the first one when several do. The item is
// scrolled into view so that the callers can take its rectangle right away.
QListWidgetItem* itemOf(QListWidget* list, const QString& text)
{
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    if (found.isEmpty())
        return nullptr;
    list->scrollToItem(found.first());
    return found.first();
}
} // namespace

void clickItem(QListWidget* list, const QString& text)
{
    bringForward(list);
    QListWidgetItem* item = itemOf(list, text);
    QVERIFY2(item, qPrintable(QStringLiteral("%1 não está na lista %2").arg(text, list->objectName())));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

void doubleClickItem(QListWidget* list, const QString& text)
{
    bringForward(list);
    QListWidgetItem* item = itemOf(list, text);
    QVERIFY2(item, qPrintable(QStringLiteral("%1 não está na lista %2").arg(text, list->objectName())));
    doubleClickAt(list->viewport(), list->visualItemRect(item).center());
}

void chooseItem(QComboBox* combo, const QString& text)
{
    const int index = combo->findText(text, Qt::MatchExactly);
    QVERIFY2(index >= 0, qPrintable(QStringLiteral("%1 não está em %2").arg(text, combo->objectName())));
    bringForward(combo);
    combo->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(combo, Qt::Key_Home);
    // For index 3, Home goes to the first item and three Downs follow. The count limits the loop
    // when a key no longer moves the selection, and the check below then reports it.
    for (int i = 0; i < combo->count() && combo->currentIndex() < index; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentIndex(), index);
}

void typeText(QWidget* control, const QString& text)
{
    for (const QChar c : text) {
        // keyClick() takes a plain ASCII character. Others, such as "ç" (231), are sent with an
        // unknown key code and the character as the event's text, which is what edits insert.
        if (c.unicode() < 128)
            QTest::keyClick(control, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, control, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void retype(QWidget* edit, const QString& text)
{
    bringForward(edit);
    edit->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    typeText(edit, text);
}

void rightClick(QWidget* control)
{
    bringForward(control);
    // The event goes to the native window because Qt's window handling is what turns a right click
    // into a context menu event; one sent straight to the widget would skip that. The handle is
    // null until the window has been created natively.
    QWindow* window = control->window()->windowHandle();
    QVERIFY2(window, "a janela não está à vista");
    const QPoint at = control->mapTo(control->window(), control->rect().center());
    QTest::mouseClick(window, Qt::RightButton, {}, at);
}

void clickMenuEntry(QMenu* menu, QAction* entry)
{
    // A menu may open only after pending events have run, so this waits for it; before that, the
    // entry's geometry could not be relied on.
    QTRY_VERIFY(menu->isVisible());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
}

void pressShortcut(QWidget* control, const QAction* action)
{
    QVERIFY(!action->shortcut().isEmpty());
    // Only the first chord is pressed: for a sequence such as Ctrl+K, Ctrl+S that is Ctrl+K.
    const QKeyCombination key = action->shortcut()[0];
    QTest::keyClick(control, key.key(), key.keyboardModifiers());
}

} // namespace zelta::test
