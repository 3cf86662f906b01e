/*
 * Gives a screen its exit button, popup menu and Enter-key handling. A key goes from formKeyDown
 * to the overridable FormKeyPress and on to RegraTeclaEnter, whose result says whether it is used
 * up. The menu action clicks B_Sair, whose handler ends in the overridable B_SairClick, which
 * closes the screen. The constructor creates the controls without texts, lets retranslate fill
 * them in and calls FormCreate last.
 */
#include "framework/C_Form5.h"

#include "platform/ui/ExceptionGuard.h"
#include "platform/widgets/DBGrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace zelta::fin {

bool EhTeclaEnter(const QKeyEvent* key)
{
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    // The keypad's Enter carries KeypadModifier, so that bit is masked out along with Shift:
    // keypad Enter with Shift leaves NoModifier and counts, while Ctrl stays set and fails.
    return (key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) == Qt::NoModifier;
}

bool RegraTeclaEnter(Form& form, QKeyEvent* key)
{
    if (!EhTeclaEnter(key))
        return false;
    // With no focused widget the loop and both casts below find nothing, and the key just moves
    // the focus.
    QWidget* focused = form.focusWidget();
    // A cell being edited belongs to its grid.
    for (QWidget* w = focused; w && w != &form; w = w->parentWidget())
        if (auto* grid = qobject_cast<DBGrid*>(w)) {
            grid->selectNextColumn();
            return false;
        }
    if (qobject_cast<QPlainTextEdit*>(focused) || qobject_cast<QTextEdit*>(focused))
        return false;
    form.focusNextControl();
    return true;
}

TF_Single_Form5::TF_Single_Form5(QWidget* parent) : TF_Global_Form5(parent)
{
    setObjectName(QStringLiteral("F_Single_Form5"));
    setKeyPreview(true);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);

    B_Sair = ToolBar1->addButton(QStringLiteral("B_Sair"), QString(), QString(), 65);
    B_Sair->setGlyph(QStringLiteral("application-exit"));
    B_Sair->onClick = [this](QObject* sender) { B_SairClick(sender); };

    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    Sair1 = addMenuItem(*this, PopupMenu3, QStringLiteral("Sair1"), QString(), QKeySequence(Qt::Key_Escape));
    connectGuarded(Sair1, &QAction::triggered, this, [this] { Sair1Click(Sair1); });
    setPopupMenu(PopupMenu3);
    // Must follow the creation of B_Sair and Sair1, which retranslate dereferences.
    TF_Single_Form5::retranslate();

    // Inside a constructor the virtual call reaches this class's FormCreate, even when a derived
    // screen overrides it.
    FormCreate();
}

void TF_Single_Form5::retranslate()
{
    B_Sair->setText(tr("&Sair"));
    B_Sair->setHint(tr("Fechar a tela"));
    Sair1->setText(tr("&Sair"));
}

void TF_Single_Form5::B_SairClick(QObject*) { close(); }

void TF_Single_Form5::Sair1Click(QObject*) { B_Sair->performClick(); }

void TF_Single_Form5::FormCreate() { QCoreApplication::processEvents(); }

bool TF_Single_Form5::FormKeyPress(QKeyEvent* key) { return RegraTeclaEnter(*this, key); }

void TF_Single_Form5::formShow() { FormShow(); }

bool TF_Single_Form5::formKeyDown(QKeyEvent* event) { return FormKeyPress(event); }

} // namespace zelta::fin
