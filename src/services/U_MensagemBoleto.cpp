/*
 * Turns the current row of a dataset into the JSON message of a boleto. MensagemBoleto reads the
 * row with LinhaAtual and passes it to MontarObjetoJSON, which walks the mapping list, picks a
 * value for each field and has ValorJSON convert it to the field's type. A null value travels as
 * an undefined JSON value and is dropped, while a value that does not convert throws through
 * recusar, so no partial message is returned. The lists must be built beforehand; the code here
 * only reads them.
 */
#include "services/U_MensagemBoleto.h"

#include "platform/Errors.h"
#include "platform/dataset/Dataset.h"

#include <QDateTime>
#include <QHash>
#include <QJsonDocument>
#include <QLocale>
#include <cmath>

namespace zelta::fin {

namespace {

QString formatoData() { return QStringLiteral("dd/MM/yyyy"); }
QString formatoDataHora() { return QStringLiteral("dd/MM/yyyy HH:mm:ss"); }

// Being noreturn lets callers go on as if the value were good, and lets the tpBoolean case end
// without a return.
[[noreturn]] void recusar(const QString& campo, const QVariant& valor, const QString& esperado)
{
    throw Error(QStringLiteral("O valor \"%1\" do campo %2 não é %3.").arg(valor.toString(), campo, esperado));
}

// A logical value does not count as a number, so a tpMoney field refuses it.
bool ehNumero(const QVariant& v)
{
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float: return true;
    default: return false;
    }
}

bool ehInteiro(const QVariant& v) { return ehNumero(v) && v.metaType().id() != QMetaType::Double && v.metaType().id() != QMetaType::Float; }

// Date-time of a value: date-times, dates, and text in ISO form or in the
// short date form. Invalid when it is none of them.
QDateTime dataHora(const QVariant& v)
{
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime();
    if (v.metaType().id() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    if (v.metaType().id() != QMetaType::QString)
        return {};
    const QString t = v.toString().trimmed();
    QDateTime dt = parseDateTime(t);
    if (!dt.isValid())
        dt = QDateTime::fromString(t, formatoDataHora());
    // Text with only a date gets midnight, so a tpDateTime field writes "05/03/2024" as
    // "05/03/2024 00:00:00".
    if (!dt.isValid())
        dt = QDateTime(QDate::fromString(t, formatoData()), QTime(0, 0));
    return dt;
}

// Decimal text of a number, with enough places that rounding it to cents
// gives the value a person reads (1.005 -> "1.005000").
QString textoDecimal(const QVariant& v, bool* ok)
{
    if (ehInteiro(v)) {
        *ok = true;
        return v.toString();
    }
    if (ehNumero(v)) {
        const double d = v.toDouble();
        *ok = std::isfinite(d);
        // The double nearest to 2.675 lies slightly below it; six places give "2.675000", from
        // which centavos reaches 268 and not 267.
        return QLocale::c().toString(d, 'f', 6);
    }
    if (v.metaType().id() != QMetaType::QString) {
        *ok = false;
        return {};
    }
    QString t = v.toString().trimmed();
    QLocale::c().toDouble(t, ok);
    // centavos splits the text at the point and cannot read an exponent, so "1.5e2" becomes
    // "150.000000". Other text keeps its digits as typed.
    if (*ok && t.contains(QLatin1Char('e'), Qt::CaseInsensitive))
        t = QLocale::c().toString(QLocale::c().toDouble(t), 'f', 6);
    return t;
}

// Value in cents, rounded half away from zero on the third decimal place.
qint64 centavos(const QString& campo, const QVariant& v)
{
    bool ok = false;
    QString t = textoDecimal(v, &ok);
    if (!ok)
        recusar(campo, v, QStringLiteral("um valor monetário"));
    // The sign is set aside so that rounding works on the magnitude: "-1.005" becomes 101 cents
    // and then -101.
    const bool negativo = t.startsWith(QLatin1Char('-'));
    if (negativo || t.startsWith(QLatin1Char('+')))
        t.remove(0, 1);
    const qsizetype ponto = t.indexOf(QLatin1Char('.'));
    const QString inteiros = ponto < 0 ? t : t.left(ponto);
    // The added zeros guarantee three decimals to read: "1.5" gives "5000", hence 50 cents and a
    // third digit of 0.
    const QString decimais = (ponto < 0 ? QString() : t.mid(ponto + 1)) + QStringLiteral("000");
    // Text such as ".5" has no whole part, which counts as zero and not as an error.
    bool okInteiros = inteiros.isEmpty();
    const qint64 parteInteira = inteiros.isEmpty() ? 0 : inteiros.toLongLong(&okInteiros);
    // The limit keeps the cents near 9e15, below 2^53, so the later conversion to double is exact.
    if (!okInteiros || parteInteira > 90'000'000'000'000LL)
        recusar(campo, v, QStringLiteral("um valor monetário"));
    qint64 c = parteInteira * 100 + decimais.left(2).toLongLong();
    if (decimais.at(2) >= QLatin1Char('5'))
        ++c;
    return negativo ? -c : c;
}

} // namespace

QJsonValue ValorJSON(const QVariant& valor, TJSONTipoCampo tipo, const QString& campo)
{
    // Undefined, unlike a JSON null, tells MontarObjetoJSON to leave the field out.
    if (valor.isNull())
        return QJsonValue(QJsonValue::Undefined);
    switch (tipo) {
    case tpString: {
        if (valor.metaType().id() == QMetaType::QDateTime || valor.metaType().id() == QMetaType::QDate) {
            const QDateTime dt = dataHora(valor);
            // A date-time at exactly midnight cannot be told from a plain date and is written
            // without its time.
            return dt.time() == QTime(0, 0) ? dt.toString(formatoData()) : dt.toString(formatoDataHora());
        }
        if (valor.metaType().id() == QMetaType::Double || valor.metaType().id() == QMetaType::Float)
            return QLocale::c().toString(valor.toDouble(), 'g', QLocale::FloatingPointShortest);
        return valor.toString();
    }
    case tpNumeric: {
        bool ok = ehNumero(valor);
        const double d = ok ? valor.toDouble() : QLocale::c().toDouble(valor.toString().trimmed(), &ok);
        if (!ok || !std::isfinite(d) || valor.metaType().id() == QMetaType::Bool)
            recusar(campo, valor, QStringLiteral("um número"));
        return d;
    }
    case tpInteger: {
        bool ok = false;
        qint64 n = 0;
        if (valor.metaType().id() == QMetaType::Double || valor.metaType().id() == QMetaType::Float) {
            const double d = valor.toDouble();
            // A double passes only when it is whole and small enough to be held exactly: 3.0 gives
            // 3, while 3.5 is refused.
            ok = std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9e15;
            n = qint64(d);
        } else if (valor.metaType().id() != QMetaType::Bool) {
            n = valor.toString().trimmed().toLongLong(&ok);
        }
        if (!ok)
            recusar(campo, valor, QStringLiteral("um número inteiro"));
        return n;
    }
    case tpBoolean: {
        if (valor.metaType().id() == QMetaType::Bool)
            return valor.toBool();
        // Going through text lets the number 1 and the text "1" share the same test.
        const QString t = valor.toString().trimmed();
        if (t == QLatin1String("1"))
            return true;
        if (t == QLatin1String("0"))
            return false;
        recusar(campo, valor, QStringLiteral("um valor lógico (1 ou 0)"));
    }
    case tpDate:
    case tpDateTime: {
        const QDateTime dt = dataHora(valor);
        if (!dt.isValid())
            recusar(campo, valor, QStringLiteral("uma data"));
        return dt.toString(tipo == tpDate ? formatoData() : formatoDataHora());
    }
    case tpMoney: return double(centavos(campo, valor)) / 100.0;
    }
    return QJsonValue(QJsonValue::Undefined);
}

QVariantMap LinhaAtual(const Dataset& dataset)
{
    if (!dataset.active() || dataset.isEmpty())
        throw Error(QStringLiteral("O conjunto de dados não tem um registro atual."));
    QVariantMap linha;
    for (int i = 0; i < dataset.fieldCount(); ++i) {
        const Field& f = dataset.field(i);
        // A null date keeps its plain value, so asDateTime is called only when there is a date to
        // read.
        linha.insert(f.fieldName(), f.dataType() == FieldType::DateTime && !f.isNull() ? QVariant(f.asDateTime()) : f.value());
    }
    return linha;
}

QJsonObject MontarObjetoJSON(const TListaDeDadosParaJSON& lista, const QVariantMap& linha, const QVariantMap& informados)
{
    QHash<QString, QVariant> colunas;
    // Upper case on both sides makes the match ignore case; columns differing only in case
    // collapse into one.
    for (auto it = linha.cbegin(); it != linha.cend(); ++it)
        colunas.insert(it.key().toUpper(), it.value());
    // Given names are checked before anything is built, and case matters here.
    for (auto it = informados.cbegin(); it != informados.cend(); ++it) {
        bool existe = false;
        for (int i = 0; i < lista.count() && !existe; ++i)
            existe = lista.nomeJSON(i) == it.key();
        if (!existe)
            throw Error(QStringLiteral("O campo \"%1\" não faz parte da mensagem.").arg(it.key()));
    }

    QJsonObject objeto;
    for (int i = 0; i < lista.count(); ++i) {
        const TDeDadosParaJSON& e = lista.entry(i);
        const QString nome = lista.nomeJSON(i);
        QVariant valor;
        if (!e.NomeColunaDataSet().isEmpty())
            valor = colunas.value(e.NomeColunaDataSet().toUpper());
        // The row wins over the caller: with VALOR at 10, a given TituloValor of 20 is ignored,
        // but it is used when VALOR is null or absent.
        if (valor.isNull())
            valor = informados.value(nome);
        const QJsonValue json = ValorJSON(valor, e.TipoDoCampoJSON(), nome);
        if (!json.isUndefined())
            objeto.insert(nome, json);
    }
    return objeto;
}

QByteArray MensagemBoleto(const Dataset& dataset, const QVariantMap& informados)
{
    if (!ListaDadosBoleto)
        throw Error(QStringLiteral("As listas de campos do boleto não foram criadas."));
    return QJsonDocument(MontarObjetoJSON(*ListaDadosBoleto, LinhaAtual(dataset), informados))
        .toJson(QJsonDocument::Compact);
}

} // namespace zelta::fin
