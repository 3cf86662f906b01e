#pragma once
// TF_Tipo_Baixa_Detalhe_Conta_Default: the editor of one default account of a
// write-off type (company, bank account and banking history, each with its
// search and look-up). Its controls are bound to the detail screen's
// DS_Conta_Default, so it edits that list's current row in place; the
// defaults and save rules of a default hang on the list's query.
#include "framework/C_DetailGrid2.h"

class QLabel;

namespace zelta {
class DataSource;
class Dataset;
class DBCheckBox;
class DBEdit;
class DBText;
} // namespace zelta

namespace zelta::fin {

class TF_Tipo_Baixa_Detalhe_Conta_Default : public TF_DetailGrid2 {
    Q_OBJECT
public:
    // DS_Conta_Default: the list of defaults of the detail screen;
    // DS_Tipo_Baixa: the write-off type shown there (its kind limits the
    // history search).
    TF_Tipo_Baixa_Detalhe_Conta_Default(DataSource* DS_Conta_Default, DataSource* DS_Tipo_Baixa,
                                        QWidget* parent = nullptr);

    DBEdit* DBEdit1;
    SpeedButton* SpeedButton1;
    DBText* DBText1;
    DBEdit* DBEdit9;
    SpeedButton* b_conta_corrente;
    DBText* DBText7;
    DBCheckBox* DBCheckBox4;
    DBText* DBText11;
    DBText* DBText12;
    DBEdit* DBEdit12;
    SpeedButton* b_historico_bancario;
    DBText* DBText10;
    DBCheckBox* DBCheckBox5;

    void FormShow() override;
    void DBEdit1KeyDown(QObject* sender, int& key);
    void DBEdit9KeyDown(QObject* sender, int& key);
    void DBEdit12KeyDown(QObject* sender, int& key);
    void SpeedButton1Click(QObject* sender);
    void b_conta_correnteClick(QObject* sender);
    void b_historico_bancarioClick(QObject* sender);
    void DBEdit1Exit(QObject* sender);
    void DBEdit9Exit(QObject* sender);
    void DBEdit12Exit(QObject* sender);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Dataset& contaDefault() const;
    // Opens the shared search on the statement; a confirmed value goes into
    // the column of the code field, whose exit handler then runs.
    void pesquisa(DBEdit* campo, const QStringList& sql, int resultField,
                  const std::function<void(Dataset& busca)>& parametros, void (TF_Tipo_Baixa_Detalhe_Conta_Default::*saida)(QObject*));

    DataSource* DS_Conta_Default_;
    DataSource* DS_Tipo_Baixa_;
};

} // namespace zelta::fin
