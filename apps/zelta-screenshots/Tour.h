#pragma once
// The machinery of the screenshot tour: real mouse and keyboard input on the
// product's windows, pictures of the whole screen (window manager's frames
// included) saved as NN_name.png, and scripts that run inside the modal
// loops the product opens: the step given to open() runs once its window
// shows, from a timer of whatever loop is running then.
#include <QDir>
#include <QList>
#include <QPointer>
#include <QPoint>
#include <QString>
#include <functional>

class QAbstractItemView;
class QMenu;
class QMenuBar;
class QTabWidget;
class QWidget;

namespace zelta::tour {

class Tour {
public:
    // Pictures go to that folder, numbered after the pictures already in it.
    explicit Tour(const QString& folder);

    QDir folder() const { return folder_; }
    int pictures() const { return count_; }

    // Lets the window manager and the widgets paint, then saves a picture of
    // the whole screen as NN_name.png.
    void shot(const QString& name);
    // Takes a picture made elsewhere (a page of a PDF) into the numbered
    // set as NN_name.png.
    void keep(const QString& file, const QString& name);
    // Runs the event loop for that long.
    static void pause(int milliseconds);

    // The visible window of that object name (waits up to 10 seconds), or
    // null.
    static QWidget* window(const QString& name);
    // The child of that object name, or null (and a line in the log).
    static QWidget* child(QWidget* window, const QString& name);

    // Does `action` (a click, a key) and runs `step` once a window found by
    // `find` shows: from inside the modal loop the action opens, or after
    // the action for a window that is not modal. Nothing runs when no such
    // window shows within a few seconds (the log says so).
    // Returns whether the window showed.
    bool open(const QString& what, std::function<QWidget*()> find, const std::function<void()>& action,
              std::function<void(QWidget*)> step, bool expected = true);
    // The same for a window of that object name.
    bool open(const QString& name, const std::function<void()>& action, std::function<void(QWidget*)> step);
    // The same for a message box; step gets it. A message that may not come
    // is not expected (the log stays quiet when none comes).
    bool message(const std::function<void()>& action, std::function<void(QWidget*)> step, bool expected = true);

    // ---- real input
    static void click(QWidget* widget, QPoint at = {});
    static void doubleClick(QWidget* widget, QPoint at = {});
    // A right click through the window, as the window system delivers it:
    // the widget gets its context menu request.
    static void rightClick(QWidget* widget, QPoint at = {});
    // Clicks the child of that name; false when there is none.
    static bool clickChild(QWidget* window, const QString& name);
    // A key pressed in a window goes to its focused control.
    static void key(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    static void type(QWidget* widget, const QString& text);
    static void clickTab(QTabWidget* tabs, int index);
    // Clicks the row (and column) of a grid or list.
    static void clickCell(QAbstractItemView* view, int row, int column = 0);
    // Clicks a menu of the menu bar (it opens) and, when given, an entry of
    // it (which runs it).
    static void openMenu(QMenuBar* bar, QMenu* menu);
    static void clickEntry(QMenu* menu, const QString& entryName);
    // Clicks the button of a message box whose text is that one.
    static bool answer(QWidget* messageBox, const QString& buttonText);
    // Closes a window as its title bar's close button would.
    static void closeWindow(QWidget* window);

    // Pictures and closes a modal window that stays open for long with no
    // step working on it.
    void startWatchdog();

    // Runs before each picture, with its file's name (NN_name).
    void setInspector(std::function<void(const QString& picture)> inspector) { inspector_ = std::move(inspector); }

    static void log(const QString& line);
    // The visible windows, their titles and places, for the log.
    static QString windowsOnScreen();

private:
    QDir folder_;
    int count_ = 0;
    QList<QPointer<QWidget>> handled_; // windows a step is working on
    std::function<void(const QString&)> inspector_;
};

} // namespace zelta::tour
