#pragma once
// The platform's form: a window that can be shown modally (through the
// dialogs seam) or not, with the classic handlers: show, activate, close
// query and close, key preview, and the shortcuts of its context menus
// dispatched by the form itself.
#include <QDialog>
#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QPointer>
#include <functional>

class QAction;
class QKeyEvent;

namespace zelta {

enum class CloseAction { None, Hide, Free };

class Form : public QDialog {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    // Shows the form modally through the dialogs seam; returns its modal result.
    int showModal();
    // Setting a modal result other than mrNone closes a modal form.
    int modalResult() const { return modalResult_; }
    void setModalResult(int result);

    // The form sees every key before the focused control.
    bool keyPreview() const { return keyPreview_; }
    void setKeyPreview(bool on) { keyPreview_ = on; }

    // Registers an action whose shortcut the form dispatches while it is
    // shown (menu shortcuts work anywhere in the form). Return and the
    // keypad's Enter both press a shortcut written with Qt::Key_Enter. With a scope, the
    // shortcut works only while the focus is inside that control, and there
    // it goes before the form-wide ones.
    void addShortcutAction(QAction* action, QWidget* scope = nullptr);

    // The form's context menu.
    QMenu* popupMenu() const { return popupMenu_; }
    void setPopupMenu(QMenu* menu);
    // Gives a control its own context menu; the menu's shortcuts work while
    // the focus is in that control.
    void setControlPopupMenu(QWidget* control, QMenu* menu);

    // Moves the focus to the next control in tab order, as Tab does.
    void focusNextControl();

    // Used by the dialogs seam.
    int execModal();
    int runScripted(const std::function<void(Form&)>& script);

    // True while the form is shown modally.
    bool showingModal() const { return modalDepth_ > 0; }

    // Every showing places the form centred on the window the user works in
    // (the active one, else its parent's), or on the screen, and wholly on
    // that screen with its title bar within reach; a form larger than the
    // screen is made to fit.
    void placeOnScreen();

protected:
    // Handlers a screen overrides. They run guarded: an exception goes to the
    // application's exception handler.
    virtual void formShow() {}
    virtual void formActivate() {}
    virtual void formCloseQuery(bool& canClose) {}
    virtual void formClose(CloseAction& action) {}
    // Key preview: return true to consume the key.
    virtual bool formKeyDown(QKeyEvent* event) { return false; }
    // Sets the screen's texts in the session's language. A screen calls its
    // own in its constructor, after building its controls; a change of
    // language calls it again (the most derived one, which calls its base's
    // first). Only texts change: the record, the controls' contents and
    // their states stay as they are.
    virtual void retranslate() {}

    void changeEvent(QEvent* event) override;

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void reject() override;

private:
    bool dispatchShortcut(QKeyEvent* event, QWidget* target);

    int modalResult_ = 0;
    int modalDepth_ = 0;
    bool keyPreview_ = false;
    bool filterInstalled_ = false;
    bool delivering_ = false;
    struct ShortcutEntry {
        QPointer<QAction> action;
        QPointer<QWidget> scope;
        bool scoped = false;
    };
    QList<ShortcutEntry> shortcutActions_;
    QPointer<QMenu> popupMenu_;
};

} // namespace zelta
