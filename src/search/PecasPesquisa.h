#pragma once
// Pieces the search dialogs and the filter builder are built from: the white
// tool strip with B_OK and B_Cancela at the top of the form, the query with
// its read-only grid, the search panel's column list, operator list, search
// text and case buttons, and menu entries whose shortcut works only where
// the screen registers it.
#include "platform/widgets/ToolBar.h"

#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>

class QAction;
class QComboBox;
class QHBoxLayout;
class QLineEdit;
class QMenu;
class QRadioButton;
class QVBoxLayout;

namespace zelta {
class DBGrid;
class DataSource;
class Dataset;
} // namespace zelta

namespace zelta::fin {

struct BarraConfirmacao : ToolStrip {
    SpeedButton* B_OK = nullptr;
    SpeedButton* B_Cancela = nullptr;
};
// Gives the form a vertical layout with the tool strip at its top, holding
// B_OK "&OK" and B_Cancela "&Cancela"; the form adds its content below.
BarraConfirmacao montaBarraConfirmacao(QWidget* form, QVBoxLayout*& principal);
// Sets the captions of B_OK and B_Cancela in the session's language.
void traduzBarraConfirmacao(const BarraConfirmacao& barra);

struct GradePesquisa {
    Dataset* Query = nullptr;
    DataSource* DataSource1 = nullptr;
    DBGrid* DBGrid1 = nullptr;
};
// The query Query on "Data_Base" and the read-only grid DBGrid1, with bold
// titles, that shows it a whole row at a time.
GradePesquisa montaGradePesquisa(QWidget* form);

struct PainelOperadores {
    QComboBox* ComboBox1;
    QComboBox* ComboBox2;
    QLineEdit* Word_Search;
    QRadioButton* RadioMaiuscula;
    QRadioButton* RadioMinuscula;
    QRadioButton* RadioIdentico;
    QHBoxLayout* campos; // the two lists and the search text
    QVBoxLayout* modos;  // the case buttons, "&Maiúsculas" selected
};
// The operators are given by their Portuguese names ("Contendo", "=", ...),
// which each item keeps as its data; the list shows them in the session's
// language.
PainelOperadores montaPainelOperadores(QWidget* painel, const QStringList& operadores);
// Sets the operators' names and the case buttons' captions in the session's
// language.
void traduzPainelOperadores(QComboBox* operadores, QRadioButton* maiuscula, QRadioButton* minuscula,
                            QRadioButton* identico);
// The operator chosen, by its Portuguese name, whatever the language shown.
QString operadorEscolhido(const QComboBox* operadores);
// The column list: each column under its title in the session's language,
// keeping its name; the name of the column chosen.
void preencheColunas(QComboBox* colunas, const QStringList& nomes);
QString colunaEscolhida(const QComboBox* colunas);
// An operator's name in the session's language.
QString nomeDoOperador(const QString& operador);

// The search text of a dialog: Alt+letter typed there is the letter, in the
// text, never a button's mnemonic (Enter searches, Esc does what the dialog
// gives it). Returns the box.
QLineEdit* caixaDePesquisa(QLineEdit* texto);

// A menu entry with its shortcuts, for a form that dispatches them itself
// (Form::setControlPopupMenu for a control's menu).
QAction* entradaComAtalho(QMenu* menu, const QString& nome, const QString& texto, const QList<QKeySequence>& teclas);
// Enter (Return and the keypad's Enter alike).
QList<QKeySequence> teclasEnter();

} // namespace zelta::fin
