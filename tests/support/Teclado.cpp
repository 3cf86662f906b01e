/*
 * Looks through the widgets of a window for Alt+letter shortcuts that clash, and names the control
 * that has the focus. The search files captions under their letter in one map, taking just the
 * widgets a user can reach in that same window, and then reports the letters with more than one
 * caption. Nothing is kept between calls, so an answer holds for the moment it is asked.
 */
#include "Teclado.h"

#include "platform/widgets/DBRadioGroup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>

namespace zelta::test {

namespace {

// The letter after the first single '&' of a caption (none for "&&").
QChar letraDe(const QString& texto)
{
    // Stops one short of the end, so a final '&' gives no letter. In "Salvar && &Fechar" the pair
    // is stepped over and the answer is F.
    for (int i = 0; i + 1 < texto.size(); ++i) {
        if (texto.at(i) != QLatin1Char('&'))
            continue;
        if (texto.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return texto.at(i + 1).toUpper();
    }
    return {};
}

// Shown, or hidden only because its tab page is not in front.
bool aoAlcance(QWidget* w, QWidget* janela)
{
    // The climb stops below the window itself, so a window not yet shown can be checked too.
    for (QWidget* p = w; p && p != janela; p = p->parentWidget())
        if (p->isHidden() && !qobject_cast<QStackedWidget*>(p->parentWidget()))
            return false;
    return true;
}

} // namespace

QStringList mnemonicosRepetidos(QWidget* janela)
{
    QMap<QChar, QStringList> donos;
    auto anota = [&](const QString& texto) {
        const QChar letra = letraDe(texto);
        if (!letra.isNull())
            donos[letra] << texto.trimmed();
    };
    for (QWidget* w : janela->findChildren<QWidget*>()) {
        // findChildren also reaches into child dialogs, whose letters belong to another window.
        if (w->window() != janela || !aoAlcance(w, janela))
            continue;
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            anota(b->text());
        else if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy())
            anota(l->text());
        else if (auto* g = qobject_cast<QGroupBox*>(w); g && g->isCheckable())
            anota(g->title());
        else if (auto* abas = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < abas->count(); ++i)
                if (abas->isTabVisible(i))
                    anota(abas->tabText(i));
        } else if (auto* barra = qobject_cast<QMenuBar*>(w)) {
            for (QAction* a : barra->actions())
                if (a->isVisible())
                    anota(a->text());
        }
    }
    QStringList repetidos;
    // The map is ordered by letter, so the report comes out in the same order on each run.
    for (auto it = donos.cbegin(); it != donos.cend(); ++it)
        if (it.value().size() > 1)
            repetidos << QStringLiteral("%1: %2").arg(it.key(), it.value().join(QStringLiteral(", ")));
    return repetidos;
}

QString nomeDoFoco()
{
    QWidget* w = QApplication::focusWidget();
    if (!w)
        return QStringLiteral("(nenhum)");
    if ((qobject_cast<QRadioButton*>(w) && qobject_cast<DBRadioGroup*>(w->parentWidget())) || qobject_cast<QTabBar*>(w))
        return w->parentWidget()->objectName();
    return w->objectName();
}

} // namespace zelta::test
