#pragma once
// The dialogs seam: every message box, input box and modal showing of a form
// goes through the installed Dialogs object. The product installs the Qt
// widgets implementation, the command line the console one, and tests the
// scripted one, which answers from queues prepared in advance and records
// every message.
#include <QList>
#include <QString>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace zelta {

class Form;

enum class MsgType { Warning, Error, Information, Confirmation };

// Buttons of a message, combined with |.
// mbDefaultNo makes No the button that Enter presses (a question whose Yes
// does what cannot be undone).
enum MsgButton : int { mbOK = 1, mbYes = 2, mbNo = 4, mbCancel = 8, mbDefaultNo = 16 };
constexpr int mbYesNo = mbYes | mbNo;
constexpr int mbYesNoCancel = mbYes | mbNo | mbCancel;

// Modal results, numbered as the classic toolkit numbers them.
enum ModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual int message(const QString& text, MsgType type, int buttons) = 0;
    // Value typed, or nothing when the box was cancelled.
    virtual std::optional<QString> inputBox(const QString& caption, const QString& prompt,
                                            const QString& value) = 0;
    // Shows the form modally and returns its modal result.
    virtual int showModal(Form& form) = 0;
};

Dialogs& dialogs();
// Installs an implementation; returns the previous one.
std::unique_ptr<Dialogs> setDialogs(std::unique_ptr<Dialogs> dialogs);

int messageDlg(const QString& text, MsgType type, int buttons = mbOK);
std::optional<QString> inputBox(const QString& caption, const QString& prompt, const QString& value = {});

class WidgetDialogs : public Dialogs {
public:
    int message(const QString& text, MsgType type, int buttons) override;
    std::optional<QString> inputBox(const QString& caption, const QString& prompt, const QString& value) override;
    int showModal(Form& form) override;
};

// For programs without a screen: messages go to standard error and questions
// take their safe answer (No, or Cancel when offered).
class ConsoleDialogs : public Dialogs {
public:
    int message(const QString& text, MsgType type, int buttons) override;
    std::optional<QString> inputBox(const QString& caption, const QString& prompt, const QString& value) override;
    int showModal(Form& form) override;
    QStringList shown; // every message, in order
};

class ScriptedDialogs : public Dialogs {
public:
    struct Message {
        QString text;
        MsgType type;
        int buttons;
    };

    int message(const QString& text, MsgType type, int buttons) override;
    std::optional<QString> inputBox(const QString& caption, const QString& prompt, const QString& value) override;
    int showModal(Form& form) override;

    // Answers to questions, in order. A message with the OK button alone
    // needs no answer; a question with none queued takes No (or Cancel).
    std::deque<int> answers;
    // Values for input boxes, in order; nothing means the box is cancelled.
    std::deque<std::optional<QString>> inputs;
    // What to do with each form shown modally, in order. The script works in
    // the form and closes it (or sets its modal result); a form still open
    // when its script returns is closed with the result Cancel.
    std::deque<std::function<void(Form&)>> modalScripts;

    QList<Message> messages;
    QStringList inputCaptions;
    QStringList modalForms; // object names of the forms shown modally
    QStringList unexpected; // what happened without a prepared answer

    QString lastMessage() const { return messages.isEmpty() ? QString() : messages.last().text; }
};

// Installs scripted dialogs for the lifetime of the object.
class ScopedScriptedDialogs {
public:
    ScopedScriptedDialogs();
    ~ScopedScriptedDialogs();
    ScriptedDialogs* operator->() { return current_; }
    ScriptedDialogs& operator*() { return *current_; }

private:
    ScriptedDialogs* current_;
    std::unique_ptr<Dialogs> previous_;
};

} // namespace zelta
