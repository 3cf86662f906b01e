/*
 * Routes messages, input boxes and modal forms to one replaceable Dialogs object, held in a single
 * owning pointer. The free functions look that object up on each call, so a replacement takes
 * effect at once for all callers. The widget version asks the user, the console version answers by
 * itself, and the scripted version takes its replies from queues and logs what it was asked.
 */
#include "platform/ui/Dialogs.h"

#include "platform/Errors.h"
#include "platform/ui/Form.h"

#include <QApplication>
#include <QCoreApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>

namespace zelta {

namespace {
// Returns the owning pointer itself so that setDialogs() can replace it. The widget version is
// created on first use, which avoids depending on the initialization order of globals.
std::unique_ptr<Dialogs>& installed()
{
    static std::unique_ptr<Dialogs> current = std::make_unique<WidgetDialogs>();
    return current;
}

// Cancel is preferred to No: mbYesNoCancel gives mrCancel, mbYesNo gives mrNo, and mbOK alone
// gives mrOk.
int safeAnswer(int buttons)
{
    if (buttons & mbCancel)
        return mrCancel;
    if (buttons & mbNo)
        return mrNo;
    return mrOk;
}
} // namespace

// Dereferences without a check, so setDialogs() must be given a real object.
Dialogs& dialogs() { return *installed(); }

// The caller owns the returned object; ignoring the result destroys the old implementation.
std::unique_ptr<Dialogs> setDialogs(std::unique_ptr<Dialogs> dialogs)
{
    std::unique_ptr<Dialogs> previous = std::move(installed());
    installed() = std::move(dialogs);
    return previous;
}

int messageDlg(const QString& text, MsgType type, int buttons) { return dialogs().message(text, type, buttons); }

std::optional<QString> inputBox(const QString& caption, const QString& prompt, const QString& value)
{
    return dialogs().inputBox(caption, prompt, value);
}

// ---------------------------------------------------------------- widgets

int WidgetDialogs::message(const QString& text, MsgType type, int buttons)
{
    QMessageBox box(QApplication::activeWindow());
    // Indexed by the MsgType value, so the order must follow that enum.
    static const char* titles[] = {QT_TRANSLATE_NOOP("zelta::Dialogs", "Aviso"), QT_TRANSLATE_NOOP("zelta::Dialogs", "Erro"),
                                   QT_TRANSLATE_NOOP("zelta::Dialogs", "Informação"),
                                   QT_TRANSLATE_NOOP("zelta::Dialogs", "Confirmação")};
    box.setWindowTitle(QCoreApplication::translate("zelta::Dialogs", titles[int(type)]));
    box.setText(text);
    switch (type) {
    case MsgType::Warning: box.setIcon(QMessageBox::Warning); break;
    case MsgType::Error: box.setIcon(QMessageBox::Critical); break;
    case MsgType::Information: box.setIcon(QMessageBox::Information); break;
    case MsgType::Confirmation: box.setIcon(QMessageBox::Question); break;
    }
    struct Choice {
        int flag;
        const char* caption;
        int result;
    };
    static const Choice choices[] = {{mbYes, QT_TRANSLATE_NOOP("zelta::Dialogs", "&Sim"), mrYes},
                                     {mbNo, QT_TRANSLATE_NOOP("zelta::Dialogs", "&Não"), mrNo},
                                     {mbOK, "OK", mrOk},
                                     {mbCancel, QT_TRANSLATE_NOOP("zelta::Dialogs", "Cancelar"), mrCancel}};
    QList<QPair<QAbstractButton*, int>> made;
    for (const Choice& c : choices) {
        if (!(buttons & c.flag))
            continue;
        // The action role gives Qt no hint of which button means cancel, so Esc is tied to the
        // Cancel button explicitly below.
        QPushButton* b = box.addButton(QCoreApplication::translate("zelta::Dialogs", c.caption), QMessageBox::ActionRole);
        made.append({b, c.result});
        if (c.flag == mbCancel)
            box.setEscapeButton(b);
        if (c.flag == mbNo && (buttons & mbDefaultNo))
            box.setDefaultButton(b);
    }
    // When no known button flag is set, as with buttons = 0, an OK button is added so that the box
    // can be answered.
    if (made.isEmpty())
        made.append({box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole), mrOk});
    box.exec();
    // The result comes from the button clicked, not from exec(), whose value does not correspond
    // to these modal results. If none matches, the safe answer is returned.
    for (const auto& m : made)
        if (box.clickedButton() == m.first)
            return m.second;
    return safeAnswer(buttons);
}

std::optional<QString> WidgetDialogs::inputBox(const QString& caption, const QString& prompt, const QString& value)
{
    // Tells a cancelled box from an empty text that was accepted; the latter is returned as an
    // empty string.
    bool ok = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), caption, prompt, QLineEdit::Normal,
                                               value, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

// Form::showModal() comes here through dialogs(), and execModal() runs the actual event loop.
int WidgetDialogs::showModal(Form& form) { return form.execModal(); }

// ---------------------------------------------------------------- console

int ConsoleDialogs::message(const QString& text, MsgType type, int buttons)
{
    shown << text;
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
    // Answers at once, without reading any input.
    return safeAnswer(buttons);
}

std::optional<QString> ConsoleDialogs::inputBox(const QString&, const QString&, const QString&)
{
    return std::nullopt;
}

int ConsoleDialogs::showModal(Form& form)
{
    // Throws instead of returning a result, so the caller cannot take a form nobody saw for one
    // the user cancelled.
    throw Error(QCoreApplication::translate("zelta::Dialogs", "A tela \"%1\" não pode ser exibida sem interface gráfica.")
                    .arg(form.windowTitle()));
}

// ---------------------------------------------------------------- scripted

int ScriptedDialogs::message(const QString& text, MsgType type, int buttons)
{
    // Logged before any answer is chosen, so unanswered questions appear here too.
    messages.append(Message{text, type, buttons});
    // The default-button flag is masked out first: both mbOK (1) and mbOK | mbDefaultNo (17) count
    // as OK alone and leave the answer queue untouched.
    if ((buttons & ~mbDefaultNo) == mbOK)
        return mrOk;
    if (answers.empty()) {
        unexpected << QStringLiteral("pergunta sem resposta: ") + text;
        return safeAnswer(buttons);
    }
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

std::optional<QString> ScriptedDialogs::inputBox(const QString& caption, const QString&, const QString&)
{
    inputCaptions << caption;
    // Only an empty queue is unexpected; a queued empty optional is a planned cancellation.
    if (inputs.empty()) {
        unexpected << QStringLiteral("caixa de entrada sem valor: ") + caption;
        return std::nullopt;
    }
    std::optional<QString> v = inputs.front();
    inputs.pop_front();
    return v;
}

int ScriptedDialogs::showModal(Form& form)
{
    modalForms << form.objectName();
    if (modalScripts.empty()) {
        unexpected << QStringLiteral("tela modal sem roteiro: ") + form.objectName();
        return mrCancel;
    }
    // Taken off the queue before it runs, so a form that the script opens modally in turn gets the
    // next script.
    std::function<void(Form&)> script = std::move(modalScripts.front());
    modalScripts.pop_front();
    return form.runScripted(script);
}

ScopedScriptedDialogs::ScopedScriptedDialogs()
{
    auto scripted = std::make_unique<ScriptedDialogs>();
    // The raw pointer is kept because ownership moves to the installed slot in the next statement;
    // it is valid while these dialogs stay installed.
    current_ = scripted.get();
    previous_ = setDialogs(std::move(scripted));
}

// Reinstalls the earlier dialogs and destroys the scripted ones. Nested scopes must end in reverse
// order.
ScopedScriptedDialogs::~ScopedScriptedDialogs() { setDialogs(std::move(previous_)); }

} // namespace zelta
