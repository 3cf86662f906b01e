#pragma once
// TF_FiltroGlobal: the filter builder of the list screens, captioned
// "Filtro". The user composes a selection criterion over the columns of the
// list's query (operator buttons append correctly formatted conditions, or
// the text is typed) and an ordering; OK checks the criterion by a trial run
// that returns no rows and hands back the complete new SQL text, built on the
// list's SQL as it was when the list was shown. It can also run without
// being shown, for a criterion the program supplies.
#include "platform/ui/Form.h"
#include "platform/widgets/ToolBar.h"
#include "search/PecasPesquisa.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QTabWidget;

namespace zelta {
class Dataset;
}

namespace zelta::fin {

// One parameter of the list's query: its value, name and data type (the
// integer code of the field type).
struct TParametroFiltro {
    QVariant Value;
    QString Name;
    int DataType = 0;
};

class TF_FiltroGlobal : public Form, public BarraConfirmacao {
    Q_OBJECT
public:
    explicit TF_FiltroGlobal(QWidget* parent = nullptr);

    // ---- components
    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QLabel* Label1;
    QListWidget* ListFieldWhere;
    QGroupBox* GroupBox1;
    SpeedButton* SpeedButton3;  // =
    SpeedButton* SpeedButton6;  // <>
    SpeedButton* SpeedButton14; // <
    SpeedButton* SpeedButton16; // >
    SpeedButton* SpeedButton13; // <=
    SpeedButton* SpeedButton15; // >=
    SpeedButton* SpeedButton7;  // Iniciado por
    SpeedButton* SpeedButton11; // Contendo
    SpeedButton* SpeedButton10; // Finalizado por
    SpeedButton* SpeedButton12; // Período
    SpeedButton* SpeedButton9;  // E
    SpeedButton* SpeedButton8;  // OU
    SpeedButton* SpeedButton4;  // (
    SpeedButton* SpeedButton5;  // )
    QLabel* Label2;
    SpeedButton* SpeedButton1; // &Limpar
    SpeedButton* SpeedButton2; // &Restaurar
    QPlainTextEdit* MemoWhere;
    QLabel* Label3;
    QLabel* Label4;
    QListWidget* ListFieldOrder;
    SpeedButton* B_adiciona;
    SpeedButton* B_Remove;
    QListWidget* ListFieldOrderSelect;
    QCheckBox* ckDesc;
    Dataset* Query1;

    // ---- public fields
    QString SQLCommand;
    QString ResultCommand;
    std::vector<TParametroFiltro> ParametersValues;
    int ParametersCount = 0;
    QString Valor;
    QString SQL_MAINTABLE;
    QString CONDICAO_EXTRA;
    // The titles the list shows its columns under, by column name (any
    // case): the field lists show each beside its name.
    QHash<QString, QString> TITULOS;

    // The new SQL text for the list's query: shown modally (the query's own
    // text when cancelled), or, with Oculto, the OK logic run at once.
    QString Filtro(Dataset& MainTable, bool Oculto);

    // The comparison with the selected column for a value asked in a box
    // captioned titulo; empty when nothing is to be appended.
    QString Expressao(const QString& titulo, const QString& operador);
    // The pattern of the selected column: opcao 1 "Iniciado por", 2
    // "Contendo", 3 "Finalizado por".
    QString ExpressaoLike(int opcao);

    // Items of ListFieldOrderSelect, as the list screen keeps them.
    QStringList itensOrdenacao() const;
    void setItensOrdenacao(const QStringList& itens);

    void B_OKClick(QObject* sender);
    void B_CancelaClick(QObject* sender);
    void B_adicionaClick(QObject* sender);
    void B_RemoveClick(QObject* sender);
    void ListFieldOrderDblClick();
    void ListFieldOrderSelectDblClick();
    void SpeedButton1Click(QObject* sender);
    void SpeedButton2Click(QObject* sender);
    void SpeedButton12Click(QObject* sender);

protected:
    void retranslate() override;

private:
    struct Coluna {
        QString classe;   // class name of the field ("TStringField" ...)
        QString servidor; // name on the server
    };
    const Coluna* colunaSelecionada() const;
    // The value written by the selected column's type; nothing when refused.
    std::optional<QString> formataValor(const QString& valor);
    void acrescenta(const QString& texto);
    // An item of the field lists: the column's title beside its name, the
    // name itself as the item's data.
    QListWidgetItem* itemDoCampo(const QString& nome) const;

    Dataset* MTable = nullptr;
    QString StrWhere;
    QHash<QString, Coluna> colunas_;
};

} // namespace zelta::fin
