#pragma once
// What a window offers the keyboard, as the tests check it on every window
// they open (whether it fits its screen: platform/ui/ScreenFit.h).
#include <QString>
#include <QStringList>

class QWidget;

namespace zelta::test {

// The mnemonics (Alt+letter) a window offers that more than one control
// claims: "A: &Arquivo, &Atualizar" for each letter claimed twice. Counted:
// the titles of the menu bar, buttons, labels that lead to a control,
// checkable group boxes and tabs, shown or on a tab page not in front.
QStringList mnemonicosRepetidos(QWidget* janela);

// The control that has the focus, by name: an item of a radio group by its
// group, the tab bar by its tab control; "(nenhum)" when none has it.
QString nomeDoFoco();

} // namespace zelta::test
