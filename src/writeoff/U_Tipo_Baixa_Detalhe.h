#pragma once
// TF_Tipo_Baixa_Detalhe: the record screen of one write-off type. Its data
// controls are bound to the list's data source (DS_Tipo_Baixa), so it edits
// the list's current row in place and saving runs the record rules that hang
// on the list's query. Four tabs: the kind, operations and options
// ("Configurações"), the users allowed ("Usuários"), the account restriction
// and the default accounts per company ("Banco"), and the species of
// collection not permitted ("Espécies Cobrança").
#include "framework/C_DetailGrid2.h"
#include "writeoff/U_Tipo_Baixa_Listas.h"

class QGroupBox;
class QLabel;
class QTabWidget;

namespace zelta {
class DataSource;
class Dataset;
class DBCheckBox;
class DBEdit;
class DBGrid;
class DBRadioGroup;
class DBText;
class UpdateSql;
} // namespace zelta

namespace zelta::fin {

class TF_Tipo_Baixa_Detalhe_Conta_Default;

class TF_Tipo_Baixa_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    // DS_Tipo_Baixa: the list's data source, which every control of the
    // write-off type is bound to.
    explicit TF_Tipo_Baixa_Detalhe(DataSource* DS_Tipo_Baixa, QWidget* parent = nullptr);
    ~TF_Tipo_Baixa_Detalhe() override;

    // ---- header
    DBText* DBText1;
    DBEdit* DBEdit2;
    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QWidget* TabSheet3;
    QWidget* tbEspecieCobranca;

    // ---- "Configurações"
    DBRadioGroup* AdrockDBRadioGroup1;
    DBCheckBox* DBCheckBox6;
    DBCheckBox* DBCheckBox7;
    QGroupBox* GroupPagar;
    DBCheckBox* DBCheckBox1;
    DBCheckBox* DBCheckBox10;
    DBCheckBox* DBCHK_GerarDebitoConta;
    QLabel* LBL_Especie;
    DBEdit* DBEDT_Especie;
    SpeedButton* BTN_Especie;
    DBText* DBTXT_Especie;
    QGroupBox* GroupBox2;
    DBCheckBox* DBCheckBox8;
    DBCheckBox* DBCheckBox4;
    DBCheckBox* DBCheckBox12;
    DBCheckBox* DBCheckBox5;
    DBCheckBox* DBCheckBox9;
    DBCheckBox* cb_RecebimentoGraos;
    DBCheckBox* DBCheckBox11;
    QGroupBox* GBxTipoConversao;
    DBRadioGroup* cxDBRadioGroup1;
    DBRadioGroup* cxDBRadioGroup2;
    DBRadioGroup* cxDBRadioGroup3;

    // ---- "Usuários" (the context menu is the base's PopupMenu2)
    DBCheckBox* DBCheckBox2;
    SpeedButton* b_adiciona;
    SpeedButton* b_exclui;
    DBGrid* DBGrid1;
    DataSource* DataSource1;
    Dataset* Q_Tipo_Baixa_Usuario;

    // ---- "Banco": account restriction
    DBCheckBox* DBCheckBox3;
    SpeedButton* b_adiciona1;
    SpeedButton* b_exclui1;
    DBGrid* DBGrid2;
    DataSource* DataSource2;
    Dataset* Q_Tipo_Baixa_Conta_Corrente;
    QMenu* PopupMenu3;
    QAction* Adiciona2;
    QAction* Exclui2;

    // ---- "Banco": default accounts per company
    QGroupBox* GroupContaDefault;
    SpeedButton* SpeedButton1;
    SpeedButton* b_modifica;
    SpeedButton* SpeedButton2;
    DBGrid* DBGrid3;
    DataSource* DS_Conta_Default;
    Dataset* Q_Conta_Default;
    UpdateSql* UpdateSQL1;
    QMenu* PopupMenu4;
    QAction* Adiciona3;
    QAction* Modifica3;
    QAction* Exclui3;

    // ---- "Espécies Cobrança"
    SpeedButton* SpeedButton3;
    SpeedButton* SpeedButton4;
    DBGrid* DBGrid4;
    DataSource* dsTipoBaixaEspecieCobranca;
    Dataset* qryTipoBaixaEspecieCobranca;

    TF_Tipo_Baixa_Detalhe_Conta_Default* F_Tipo_Baixa_Detalhe_Conta_Default = nullptr;

    // Line of business of the current company, read at every showing.
    QString ramo_atividade;

    // ---- handlers
    void FormCreate() override;
    void FormDestroy();
    void FormShow() override;
    void AdrockDBRadioGroup1Click(QObject* sender);
    void AdrockDBRadioGroup1Change(QObject* sender);
    void DBCheckBox6Click(QObject* sender);
    void DBCHK_GerarDebitoContaClick(QObject* sender);
    void BTN_EspecieClick(QObject* sender);
    void DBEDT_EspecieExit(QObject* sender);
    void cxDBRadioGroup1Click(QObject* sender);
    void cxDBRadioGroup2Click(QObject* sender);
    void cxDBRadioGroup3Click(QObject* sender);

    void b_adicionaClick(QObject* sender);
    void b_excluiClick(QObject* sender);
    void b_adiciona1Click(QObject* sender);
    void b_exclui1Click(QObject* sender);
    void SpeedButton3Click(QObject* sender);
    void SpeedButton4Click(QObject* sender);
    void DBCheckBox2Click(QObject* sender);
    void DBCheckBox3Click(QObject* sender);

    void SpeedButton1Click(QObject* sender);
    void b_modificaClick(QObject* sender);
    void SpeedButton2Click(QObject* sender);
    void Q_Conta_DefaultAfterInsert(Dataset& DataSet);
    void Q_Conta_DefaultBeforePost(Dataset& DataSet);
    void regrasDaEmpresa(Dataset& DataSet);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CatalogueTexts* textos_ = nullptr;
    void montaCabecalho();
    void montaConfiguracoes();
    void montaUsuarios();
    void montaBanco();
    void montaEspecies();

    // The write-off type shown (the list's current row).
    Dataset& tipoBaixa() const;
    double codigoTipoBaixa() const;
    void reabre(Dataset& lista);
    // Saves the write-off type when it is being inserted or altered and puts
    // it back into edit state; a refused save ends the calling action.
    void gravaTipoBaixaAntes();
    void adicionaItem(Dataset& lista, const ListaRestricao& l);
    void excluiItem(Dataset& lista, const ListaRestricao& l);
    // Switch rule of a restriction list.
    void chaveLista(bool ligada, DBGrid* grid, SpeedButton* adiciona, SpeedButton* exclui, QAction* menuAdiciona,
                    QAction* menuExclui);
    // Places the option of a kind beside that kind's item of the type choice.
    void poeAoLadoDoItem(QWidget* opcao, int item);
    // Where an option beside that item starts.
    int ladoDoItem(int item) const;

    DataSource* DS_Tipo_Baixa_;
};

} // namespace zelta::fin
