#pragma once
// What a window offers the keyboard and whether it fits its screen, as the
// tests check it on every window they open.
#include <QString>
#include <QStringList>

class QWidget;

namespace zelta::test {

// The mnemonics (Alt+letter) a window offers that more than one control
// claims: "A: &Arquivo, &Atualizar" for each letter claimed twice. Counted:
// the titles of the menu bar, buttons, labels that lead to a control,
// checkable group boxes and tabs, shown or on a tab page not in front.
QStringList mnemonicosRepetidos(QWidget* janela);

// Whether the window lies wholly inside the room its screen gives windows,
// and could (its least size within that room): "" when it fits, else what
// sticks out.
QString foraDaTela(QWidget* janela);

// Every top-level window shown now that does not fit its screen (each with
// foraDaTela's account).
QStringList janelasForaDaTela();

// The control that has the focus, by name: an item of a radio group by its
// group, the tab bar by its tab control; "(nenhum)" when none has it.
QString nomeDoFoco();

} // namespace zelta::test
