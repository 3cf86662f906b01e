/*
 * Extends the operator search dialog of TF_PesquisaComOperadores with a search button, a hidden
 * ROWID column and automatic confirmation. Open only prepares the ordering name and hands the work
 * to abre of the base class; the rest happens in overrides and in callbacks set up by the
 * constructor. Tag links two of them: estiloDefinido stores the style there, and FormShow reads it
 * to place the focus, so it has to be set before the dialog appears.
 */
#include "search/C_PesquisaGlobal5.h"

#include "platform/dataset/Dataset.h"
#include "platform/widgets/DBGrid.h"

#include <QComboBox>
#include <QLineEdit>

namespace zelta::fin {

TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;

namespace {
bool ehRowid(const QString& nome) { return nome.toUpper() == QLatin1String("ROWID"); }
} // namespace

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent)
    : TF_PesquisaComOperadores(
          Configuracao{{QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
                        QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
                        QStringLiteral(">="), QStringLiteral("<>")},
                       QT_TRANSLATE_NOOP("zelta::fin::TF_PesquisaComOperadores", "&Localizar"),
                       QT_TRANSLATE_NOOP("zelta::fin::TF_PesquisaComOperadores", "Localizar"), true},
          parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal5"));
    resize(540, 438);
    ToolButton1 = ToolBar1->addDivider(QStringLiteral("ToolButton1"));
    B_Localiza = ToolBar1->addButton(QStringLiteral("B_Localiza"), QString(), QString());
    B_Localiza->setGlyph(QStringLiteral("edit-find"));
    // textChanged reports only changes, so the state before the first keystroke has to be set by
    // hand.
    B_Localiza->setEnabled(false);
    B_Localiza->onClick = [this](QObject* s) { B_LocalizaClick(s); };
    setComandoPesquisa(B_Localiza);
    connect(Word_Search, &QLineEdit::textChanged, this, [this] { Word_SearchChange(); });
    Query->afterOpen = [this](Dataset& ds) { QueryAfterOpen(ds); };
    // The button was created with empty texts and gets them here, so this call must stay after its
    // creation.
    TF_PesquisaGlobal5::retranslate();
}

void TF_PesquisaGlobal5::retranslate()
{
    TF_PesquisaComOperadores::retranslate();
    B_Localiza->setText(tr("&Localizar"));
    B_Localiza->setHint(tr("Localiza um registro"));
}

QVariant TF_PesquisaGlobal5::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style, const QString& OrderField)
{
    // A blank OrderField becomes an empty string without any lookup of a server name.
    const QString ordem = OrderField.trimmed().isEmpty() ? QString() : nomeNoServidor(SQL, OrderField.trimmed());
    return abre(SQL, ResultField, DefaultField, DefaultOperator, Style, ordem);
}

void TF_PesquisaGlobal5::colunasPreenchidas()
{
    // The key column leaves the list; the preselection stays on its column.
    for (int i = ComboBox1->count() - 1; i >= 0; --i) {
        if (!ehRowid(ComboBox1->itemText(i)))
            continue;
        // Read before the removal, because removeItem can move the current index by itself.
        const int atual = ComboBox1->currentIndex();
        ComboBox1->removeItem(i);
        // With ROWID at 0 and the selection at 2, the same column is afterwards at 1. If ROWID
        // itself was selected, nothing stays selected.
        ComboBox1->setCurrentIndex(atual == i ? -1 : atual > i ? atual - 1 : atual);
        break;
    }
}

void TF_PesquisaGlobal5::estiloDefinido(pgStyle Style) { Tag = Style == pgWordSearch ? 1 : 0; }

void TF_PesquisaGlobal5::B_LocalizaClick(QObject*) { Pesquisa(); }

void TF_PesquisaGlobal5::Word_SearchChange() { B_Localiza->setEnabled(!Word_Search->text().isEmpty()); }

void TF_PesquisaGlobal5::pesquisaFeita()
{
    if (contaAteDois(*Query) == 1)
        B_OK->performClick();
}

void TF_PesquisaGlobal5::QueryAfterOpen(Dataset& DataSet)
{
    // Only the visibility changes: the field stays in the dataset, so its value can still be read
    // as the result.
    for (int i = 0; i < DataSet.fieldCount(); ++i)
        if (ehRowid(DataSet.field(i).fieldName()))
            DataSet.field(i).visible = false;
    for (GridColumn* c : DBGrid1->columns())
        if (ehRowid(c->fieldName()))
            c->setVisible(false);
}

void TF_PesquisaGlobal5::FormShow()
{
    if (Tag == 1) {
        Word_Search->setFocus();
        // The old text is selected so that typing replaces it.
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus();
    }
}

} // namespace zelta::fin
