/*
 * Creates the widgets that search dialogs share and returns them in structs of plain pointers,
 * while the form, panel or caller's layouts hold the objects. Captions start empty and are filled
 * by the traduz functions, which can run again whenever the language changes. List items keep the
 * untranslated name as data and show a translated text, so a choice is read from the data and
 * reaches the SQL unchanged by the language. The search box also gets an event filter that turns
 * Alt combinations into typed text.
 */
#include "search/PecasPesquisa.h"

#include "data/U_Datamodule_Library.h"
#include "platform/dataset/Dataset.h"
#include "platform/ui/Language.h"
#include "platform/widgets/DBGrid.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zelta::fin {

// Whatever principal pointed to is overwritten with the new layout. The form must not have a
// layout yet, since Qt does not install a second one on the same widget.
BarraConfirmacao montaBarraConfirmacao(QWidget* form, QVBoxLayout*& principal)
{
    principal = new QVBoxLayout(form);
    principal->setContentsMargins(0, 0, 0, 0);
    principal->setSpacing(0);
    BarraConfirmacao b;
    // Assigns only the ToolStrip part of b; the two button pointers stay null until the next lines
    // set them, and traduzBarraConfirmacao needs both.
    static_cast<ToolStrip&>(b) = makeToolStrip(form);
    b.B_OK = b.ToolBar1->addButton(QStringLiteral("B_OK"), QString(), QString());
    b.B_Cancela = b.ToolBar1->addButton(QStringLiteral("B_Cancela"), QString(), QString());
    traduzBarraConfirmacao(b);
    b.B_OK->setGlyph(QStringLiteral("dialog-ok"));
    b.B_Cancela->setGlyph(QStringLiteral("dialog-cancel"));
    principal->addWidget(b.Panel_ToolBar);
    return b;
}

GradePesquisa montaGradePesquisa(QWidget* form)
{
    GradePesquisa g;
    g.Query = new Dataset(form);
    g.Query->setObjectName(QStringLiteral("Query"));
    g.Query->setDatabaseName(DATA_BASE);
    // Rows flow from Query through DataSource1 to the grid. The query has a database name but no
    // statement yet, so the grid has nothing to show until the caller sets one and opens it.
    g.DataSource1 = new DataSource(g.Query, form);
    g.DataSource1->setObjectName(QStringLiteral("DataSource1"));
    g.DBGrid1 = new DBGrid(form);
    g.DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    g.DBGrid1->setReadOnly(true);
    g.DBGrid1->setRowSelect(true); // a search chooses rows
    g.DBGrid1->setDataSource(g.DataSource1);
    QFont titulos = g.DBGrid1->horizontalHeader()->font();
    titulos.setBold(true);
    g.DBGrid1->horizontalHeader()->setFont(titulos);
    return g;
}

PainelOperadores montaPainelOperadores(QWidget* painel, const QStringList& operadores)
{
    PainelOperadores p;
    auto nomeado = [](auto* w, const char* nome) {
        w->setObjectName(QString::fromLatin1(nome));
        return w;
    };
    p.ComboBox1 = nomeado(new QComboBox(painel), "ComboBox1");
    p.ComboBox2 = nomeado(new QComboBox(painel), "ComboBox2");
    // Items get an empty text and the operator as data. The call to traduzPainelOperadores below
    // derives the text from that data, so it has to come after this loop.
    for (const QString& operador : operadores)
        p.ComboBox2->addItem(QString(), operador);
    p.Word_Search = caixaDePesquisa(nomeado(new QLineEdit(painel), "Word_Search"));
    // This layout and modos are created without a parent, so the caller has to add both to a
    // layout of the panel. The stretch factors 2, 1 and 3 give the search text about half of the
    // width to share.
    p.campos = new QHBoxLayout;
    p.campos->addWidget(p.ComboBox1, 2);
    p.campos->addWidget(p.ComboBox2, 1);
    p.campos->addWidget(p.Word_Search, 3);
    p.RadioMaiuscula = nomeado(new QRadioButton(painel), "RadioMaiuscula");
    // Radio buttons with the same parent exclude one another, so checking this one is enough to
    // start with exactly one case mode chosen.
    p.RadioMaiuscula->setChecked(true);
    p.RadioMinuscula = nomeado(new QRadioButton(painel), "RadioMinuscula");
    p.RadioIdentico = nomeado(new QRadioButton(painel), "RadioIdentico");
    traduzPainelOperadores(p.ComboBox2, p.RadioMaiuscula, p.RadioMinuscula, p.RadioIdentico);
    p.modos = new QVBoxLayout;
    p.modos->addWidget(p.RadioMaiuscula);
    p.modos->addWidget(p.RadioMinuscula);
    p.modos->addWidget(p.RadioIdentico);
    return p;
}

void traduzBarraConfirmacao(const BarraConfirmacao& barra)
{
    barra.B_OK->setText(QCoreApplication::translate("zelta::fin::PecasPesquisa", "&OK"));
    barra.B_Cancela->setText(QCoreApplication::translate("zelta::fin::PecasPesquisa", "&Cancela"));
}

QString nomeDoOperador(const QString& operador)
{
    // The comparison signs read the same in every language.
    static const char* const nomes[] = {QT_TRANSLATE_NOOP("zelta::fin::PecasPesquisa", "Contendo"),
                                        QT_TRANSLATE_NOOP("zelta::fin::PecasPesquisa", "Iniciado"),
                                        QT_TRANSLATE_NOOP("zelta::fin::PecasPesquisa", "Finalizado")};
    // Only the three word operators are looked up; "<=" or an unknown text falls through and is
    // returned as it came.
    for (const char* nome : nomes)
        if (operador == QLatin1String(nome))
            return QCoreApplication::translate("zelta::fin::PecasPesquisa", nome);
    return operador;
}

void traduzPainelOperadores(QComboBox* operadores, QRadioButton* maiuscula, QRadioButton* minuscula,
                            QRadioButton* identico)
{
    // The text is rebuilt from the item's data, not from the text shown, so repeated calls in
    // different languages do not build on an earlier translation. The selected index is not
    // touched.
    for (int i = 0; i < operadores->count(); ++i)
        operadores->setItemText(i, nomeDoOperador(operadores->itemData(i).toString()));
    maiuscula->setText(QCoreApplication::translate("zelta::fin::PecasPesquisa", "&Maiúsculas"));
    minuscula->setText(QCoreApplication::translate("zelta::fin::PecasPesquisa", "Mi&núsculas"));
    identico->setText(QCoreApplication::translate("zelta::fin::PecasPesquisa", "&Idêntico"));
}

// Empty when nothing is selected, which condicaoPesquisa answers with an error.
QString operadorEscolhido(const QComboBox* operadores) { return operadores->currentData().toString(); }

// The names the statements of the searches give their columns, which the
// grids and the column lists show translated.
[[maybe_unused]] const char* const titulosDeColunas[] = {
    QT_TRANSLATE_NOOP("zelta::ColumnTitles", "Código"),   QT_TRANSLATE_NOOP("zelta::ColumnTitles", "Nome"),
    QT_TRANSLATE_NOOP("zelta::ColumnTitles", "Descrição"), QT_TRANSLATE_NOOP("zelta::ColumnTitles", "Conta"),
    QT_TRANSLATE_NOOP("zelta::ColumnTitles", "Agência"),   QT_TRANSLATE_NOOP("zelta::ColumnTitles", "Usuário"),
    QT_TRANSLATE_NOOP("zelta::ColumnTitles", "Razão Social"), QT_TRANSLATE_NOOP("zelta::ColumnTitles", "Histórico"),
    QT_TRANSLATE_NOOP("zelta::ColumnTitles", "Empresa"),   QT_TRANSLATE_NOOP("zelta::ColumnTitles", "Data"),
};

void preencheColunas(QComboBox* colunas, const QStringList& nomes)
{
    // The earlier choice is lost: Qt selects the first item as soon as an empty list receives one.
    colunas->clear();
    for (const QString& nome : nomes)
        colunas->addItem(columnTitle(nome), nome);
}

QString colunaEscolhida(const QComboBox* colunas) { return colunas->currentData().toString(); }

QAction* entradaComAtalho(QMenu* menu, const QString& nome, const QString& texto, const QList<QKeySequence>& teclas)
{
    auto* a = new QAction(texto, menu);
    a->setObjectName(nome);
    a->setShortcuts(teclas);
    // Qt fires such a shortcut only while a widget holding the action has the focus, here the
    // menu, which leaves the keys free for the form to dispatch.
    a->setShortcutContext(Qt::WidgetShortcut);
    menu->addAction(a);
    return a;
}

QList<QKeySequence> teclasEnter() { return {QKeySequence(Qt::Key_Enter)}; }

namespace {

// Alt (with or without Shift) and a printable character: what a letter typed
// with Alt held sends.
bool letraComAlt(const QKeyEvent* tecla)
{
    // The keypad flag is masked out so that it does not spoil the exact comparison below.
    // Alt+Shift+A passes, while Ctrl+Alt combinations, as AltGr may send, do not and follow the
    // line edit's usual path.
    const Qt::KeyboardModifiers mods = tecla->modifiers() & ~Qt::KeypadModifier;
    return (mods == Qt::AltModifier || mods == (Qt::AltModifier | Qt::ShiftModifier)) && !tecla->text().isEmpty()
           && tecla->text().at(0).isPrint();
}

// Handles the two events one key can cause. Accepting ShortcutOverride tells Qt that the box wants
// the key, so no button mnemonic fires; the KeyPress that follows then inserts the character.
class LetraComAltNoTexto : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* texto = qobject_cast<QLineEdit*>(watched);
        if (!texto || (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress))
            return false;
        auto* tecla = static_cast<QKeyEvent*>(event);
        if (!letraComAlt(tecla))
            return false;
        // Claimed before the shortcuts are looked at, then typed.
        tecla->accept();
        // Inserting on KeyPress alone keeps the character from being typed twice. A read-only box
        // consumes the key without changing its text.
        if (event->type() == QEvent::KeyPress && !texto->isReadOnly())
            texto->insert(tecla->text());
        return true;
    }
};

} // namespace

QLineEdit* caixaDePesquisa(QLineEdit* texto)
{
    // The box is the parent of its filter, so the filter is destroyed with it and nobody has to
    // keep a pointer.
    texto->installEventFilter(new LetraComAltNoTexto(texto));
    return texto;
}

} // namespace zelta::fin
