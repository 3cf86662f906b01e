#pragma once
// The field mapping of the boleto (payment-slip) web API: which data-set
// column feeds which field of the API's JSON messages, and with which JSON
// type. Five ordered lists, built while the library loads and released when
// it unloads, and the shared true/false/null constants of the JSON object
// model.
#include <QJsonValue>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

namespace zelta::fin {

// How a value is written in JSON.
enum TJSONTipoCampo { tpString, tpNumeric, tpInteger, tpBoolean, tpDate, tpDateTime, tpMoney };

QString nomeTipoCampo(TJSONTipoCampo tipo); // "tpString", ...

// One mapping entry.
class TDeDadosParaJSON {
public:
    TDeDadosParaJSON(const QString& ANomeColunaDataSet, const QString& ANomeColunaAPI,
                     TJSONTipoCampo ATipoDoCampoJSon);

    // Column of the data set that supplies the value; empty when none does.
    const QString& NomeColunaDataSet() const { return FNomeColunaDataSet; }
    void setNomeColunaDataSet(const QString& value) { FNomeColunaDataSet = value; }
    // Field of the API's JSON message; empty where the list key is the JSON name.
    const QString& NomeColunaAPI() const { return FNomeColunaAPI; }
    void setNomeColunaAPI(const QString& value) { FNomeColunaAPI = value; }
    TJSONTipoCampo TipoDoCampoJSON() const { return FTipoDoCampoJSON; }
    void setTipoDoCampoJSON(TJSONTipoCampo value) { FTipoDoCampoJSON = value; }

private:
    QString FNomeColunaDataSet;
    QString FNomeColunaAPI;
    TJSONTipoCampo FTipoDoCampoJSON;
};

// An ordered list of text keys, each carrying one entry that the list owns.
// Keys need not be unique and may be empty.
class TListaDeDadosParaJSON {
public:
    void append(const QString& key, std::unique_ptr<TDeDadosParaJSON> entry);
    int count() const { return int(items_.size()); }
    const QString& key(int i) const { return items_.at(i).first; }
    TDeDadosParaJSON& entry(int i) const { return *items_.at(i).second; }
    // First position of a key (compared exactly), or -1.
    int indexOf(const QString& key) const;
    // Entry of the first occurrence of a key, or null.
    TDeDadosParaJSON* find(const QString& key) const;
    // Name of the entry's field in the JSON message: the API name, or the key
    // where the list is keyed by JSON name.
    QString nomeJSON(int i) const;

private:
    std::vector<std::pair<QString, std::unique_ptr<TDeDadosParaJSON>>> items_;
};

// The five lists, in the order they are built (null outside the library's
// life).
extern TListaDeDadosParaJSON* ListaDadosBoleto;   // boleto data (58 entries)
extern TListaDeDadosParaJSON* ListaTipoImpressao; // print type (1)
extern TListaDeDadosParaJSON* ListaCedente;       // payee (11)
extern TListaDeDadosParaJSON* ListaConta;         // bank account (10)
extern TListaDeDadosParaJSON* ListaConvenio;      // collection agreement (15)

// A shared constant of the JSON object model.
class TJSONConstante {
public:
    explicit TJSONConstante(QJsonValue valor) : valor_(std::move(valor)) {}
    const QJsonValue& valor() const { return valor_; }
    QString ToString() const; // "true", "false", "null"

private:
    QJsonValue valor_;
};

extern TJSONConstante* JSONTrue;
extern TJSONConstante* JSONFalse;
extern TJSONConstante* JSONNull;

// Creates the constants and builds the five lists; releases them.
void CriarListasDeDadosParaJSON();
void LiberarListasDeDadosParaJSON();

} // namespace zelta::fin
