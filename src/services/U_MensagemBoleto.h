#pragma once
// Builds the JSON messages of the boleto (payment-slip) web API from a row of
// data and the field mapping lists of UDeDadosParaJSON. Each field of a list
// is written under its JSON name and in its JSON type:
//   tpString   text (dates as "dd/mm/yyyy", with " hh:mm:ss" when they carry a time)
//   tpNumeric  a number
//   tpInteger  a whole number
//   tpBoolean  true/false, from 1/0 (or a logical value)
//   tpDate     text "dd/mm/yyyy"; tpDateTime text "dd/mm/yyyy hh:mm:ss"
//   tpMoney    a number rounded to cents (half away from zero)
// A field takes the value of its column when the row has that column with a
// value; otherwise the value given for its JSON name; otherwise it is left
// out (null values are left out too). Values that do not convert to the
// field's type are refused with a clear error; nothing is sent anywhere.
#include "services/UDeDadosParaJSON.h"

#include <QByteArray>
#include <QJsonObject>
#include <QVariantMap>

namespace zelta {
class Dataset;
}

namespace zelta::fin {

// The current row of a dataset as column name -> value (date columns as
// date-times).
QVariantMap LinhaAtual(const Dataset& dataset);

// One JSON object from a row (column names compared without regard to case)
// and the values given by JSON name; a given name that is no field of the
// list is an error.
QJsonObject MontarObjetoJSON(const TListaDeDadosParaJSON& lista, const QVariantMap& linha,
                             const QVariantMap& informados = {});

// The JSON value of one field (undefined for a null value).
QJsonValue ValorJSON(const QVariant& valor, TJSONTipoCampo tipo, const QString& campo);

// The boleto's message: the boleto data of the dataset's current row, as
// compact JSON text. The mapping lists must have been built.
QByteArray MensagemBoleto(const Dataset& dataset, const QVariantMap& informados = {});

} // namespace zelta::fin
