#pragma once
// TF_Single_Form5: the plain screen. Adds to the frame the closing button
// B_Sair, the context menu PopupMenu3 with Sair1 (Esc clicks B_Sair, so a
// screen's own handler on B_Sair also runs on Esc) and the Enter key that acts
// as Tab.
#include "framework/C_Global_Form5.h"

#include <QAction>
#include <QMenu>

namespace zelta::fin {

// Whether the key is Enter as the Enter-key rules know it: Return or the
// keypad's Enter, alone or with Shift. With Ctrl or Alt it is another key
// (Alt+Enter alters, Ctrl+Enter belongs to the focused control).
bool EhTeclaEnter(const QKeyEvent* key);

// The Enter-key rule of the plain and record screens, for a key that reaches
// the form: Enter moves the focus to the next control as Tab would; in a
// classic data-bound grid it moves the grid to its next column (wrapping to
// the first) and still reaches the grid; in a memo it is left alone (a new
// line). Returns true when the key is used up.
bool RegraTeclaEnter(Form& form, QKeyEvent* key);

class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget* parent = nullptr);

    SpeedButton* B_Sair;
    QMenu* PopupMenu3;
    QAction* Sair1;

    virtual void B_SairClick(QObject* sender);
    void Sair1Click(QObject* sender);
    // Lets the application work through the messages waiting in its queue.
    virtual void FormCreate();
    virtual void FormShow() {}
    virtual void FormDestroy() {}
    virtual bool FormKeyPress(QKeyEvent* key);

protected:
    void formShow() override;
    bool formKeyDown(QKeyEvent* event) override;
    void retranslate() override;
};

} // namespace zelta::fin
