#pragma once
// What the search dialogs with an operator list (TF_PesquisaGlobal2 and
// TF_PesquisaGlobal5) have in common: the tool bar with B_OK and B_Cancela,
// the search panel Panel1 (column list, operator list, search text, case
// mode), the read-only grid DBGrid1 over the query Query, the two context
// menus, Open with its statement wrapped between the markers, the condition
// built from the panel and the ascending order of a title click.
#include "search/CondicaoPesquisa.h"

#include "platform/ui/Form.h"
#include "platform/widgets/ToolBar.h"
#include "search/PecasPesquisa.h"

#include <QHash>
#include <QVariant>

class QAction;
class QComboBox;
class QFrame;
class QLineEdit;
class QMenu;
class QRadioButton;

namespace zelta {
class DBGrid;
class DataSource;
class Dataset;
class GridColumn;
} // namespace zelta

namespace zelta::fin {

class TF_PesquisaComOperadores : public Form, public BarraConfirmacao, public GradePesquisa {
    Q_OBJECT
public:
    // ---- components
    QFrame* Panel1;
    QComboBox* ComboBox1;
    QComboBox* ComboBox2;
    QLineEdit* Word_Search;
    QRadioButton* RadioMaiuscula;
    QRadioButton* RadioMinuscula;
    QRadioButton* RadioIdentico;
    QMenu* PopupMenu1;
    QAction* Pesquisar1;
    QAction* N1;
    QAction* OK1;
    QAction* Cancela1;
    QMenu* PopupMenu2;
    QAction* Localizar1;

    // The comparison that follows the column expression for an operator item
    // and a value, with the text bound as its value.
    ::zelta::fin::Predicado Predicado(const QString& operador, const QString& valor) const;

    // The search: the condition between the markers rebuilt from the panel,
    // the query reopened.
    void Pesquisa();

    void B_OKClick(QObject* sender);
    void B_CancelaClick(QObject* sender);
    void DBGrid1TitleClick(GridColumn* Column);

protected:
    struct Configuracao {
        QStringList operadores;    // items of ComboBox2, in order, by their Portuguese names
        const char* nomePesquisar1; // caption of Pesquisar1 (QT_TRANSLATE_NOOP in this class's context)
        const char* nomeLocalizar1; // caption of Localizar1 (likewise)
        bool localizarNoTexto;     // PopupMenu2 belongs to the search text alone (else to the panel)
    };
    TF_PesquisaComOperadores(const Configuracao& configuracao, QWidget* parent);

    // The search command (in the panel or on the tool bar), shown with it.
    void setComandoPesquisa(SpeedButton* comando) { comando_ = comando; }

    // Open of both dialogs: the statement wrapped between the markers (first
    // ordered by the column ordem when given), the lists filled, the dialog
    // shown; the value of column ResultField of the confirmed row, or null.
    QVariant abre(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                  const QString& ordem);

    // Steps of Open and of the search a dialog adds to.
    virtual void colunasPreenchidas() {}
    virtual void estiloDefinido(pgStyle) {}
    virtual void pesquisaFeita() {}

    void retranslate() override;

private:
    void Localizar1Click();
    QString colunaNoServidor(const QString& coluna) const;

    SpeedButton* comando_ = nullptr;
    QHash<QString, QString> nomesServidor_;
    const char* nomePesquisar1_;
    const char* nomeLocalizar1_;
};

} // namespace zelta::fin
