/*
 * Small queries and helpers shared by the library: company data, single-value lookups, sequence
 * numbers, the server clock and a test for unsaved changes. The functions that read the database
 * build their statement through newQuery, apart from Sequencia::proximo, which keeps a prepared
 * statement between calls. Database differences such as function calls and sequence syntax are
 * left to dialect().
 */
#include "data/U_ZELTA.h"

#include <algorithm>

#include "data/U_Datamodule_Library.h"
#include "platform/ClerkText.h"
#include "platform/Errors.h"
#include "platform/dataset/Database.h"
#include "platform/dataset/Dataset.h"
#include "platform/dataset/PreparedStatement.h"
#include <QCoreApplication>

#include <algorithm>

namespace zelta::fin {

QString NomeDaEmpresa(double codigoEmpresa)
{
    // Zero or a negative code stands for all companies and needs no query; a code that is not
    // found gives an empty name.
    if (codigoEmpresa <= 0)
        return QStringLiteral("<Todas>");
    auto q = newQuery({QStringLiteral("select RAZAO_SOCIAL NOME from ZELTA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa")});
    q->paramByName(QStringLiteral("empresa")).setAsFloat(codigoEmpresa);
    q->open();
    if (q->isEmpty())
        return {};
    QString nome = q->fieldByName(QStringLiteral("NOME")).asString();
    // Only a to z become capitals; accented letters stay as they are.
    for (QChar& c : nome)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    return nome;
}

QImage LogotipoEmpresa()
{
    // The logo is optional to callers: a missing row, a null column, undecodable bytes or a
    // database error all give a null image.
    try {
        auto q = newQuery({QStringLiteral("SELECT LOGOTIPO FROM ZELTA_FIS.EMPRESA"),
                           QStringLiteral(" WHERE CODIGO_EMPRESA = ") + dialect().routine(QStringLiteral("ZELTA.PKG_ZELTA.GET_EMPRESA"))});
        q->open();
        if (q->isEmpty() || q->fieldByName(QStringLiteral("LOGOTIPO")).isNull())
            return {};
        QImage logo;
        logo.loadFromData(q->fieldByName(QStringLiteral("LOGOTIPO")).asBytes());
        return logo;
    } catch (...) {
        return {};
    }
}

// Only valorChave is bound, and as text; the table, the field names and the condition become part
// of the statement, so they must be valid SQL. With several matches the first row's value is
// returned, and with none an invalid QVariant.
QVariant BuscaValor(const QString& tabela, const QString& campo, const QString& campoChave, const QString& condicao,
                    const QVariant& valorChave)
{
    QStringList sql{QStringLiteral("SELECT ") + campo + QStringLiteral(" FROM ") + tabela + QStringLiteral(" WHERE ")
                    + campoChave + QStringLiteral(" = :1")};
    // The parentheses keep an OR inside condicao from undoing the key test: "A = 1 OR B = 2" still
    // applies only to rows with that key.
    if (!condicao.isEmpty())
        sql << QStringLiteral("AND (") + condicao + QLatin1Char(')');
    auto q = newQuery(sql);
    q->paramByName(QStringLiteral("1")).setAsString(valueToText(valorChave));
    q->open();
    if (q->isEmpty())
        return {};
    return q->field(0).value();
}

// campo is placed in the statement and then used to find the result column, so it must be a plain
// column name, not an expression.
QVariant ValorConfiguracao(const QString& campo)
{
    auto q = newQuery({QStringLiteral("SELECT ") + campo + QStringLiteral(" FROM ZELTA.CONFIG_ZELTA")});
    q->open();
    if (q->isEmpty())
        return {};
    return q->fieldByName(campo).value();
}

QVariant EmpresaAtual()
{
    auto q = newQuery({QStringLiteral("select ") + dialect().routine(QStringLiteral("ZELTA.PKG_ZELTA.Get_Empresa"))
                       + QStringLiteral(" EMPRESA from dual")});
    q->open();
    return QVariant(int(q->fieldByName(QStringLiteral("EMPRESA")).asInteger()));
}

Sequencia::Sequencia(const QString& sequence) : name_(sequence.trimmed()) {}

Sequencia::~Sequencia() = default;

double Sequencia::proximo()
{
    try {
        // Prepared on the first call and reused afterwards, so a loop that takes many numbers
        // should keep one Sequencia.
        if (!query_) {
            query_ = std::make_unique<PreparedStatement>(Database::byName(DATA_BASE), QStringList{dialect().nextValueQuery()});
            query_->setValue(QStringLiteral("SEQUENCE_NAME"), name_);
        }
        // The empty error only serves to reach the handler below, which gives it the message that
        // names the sequence.
        if (!query_->run() || query_->value(0).isNull())
            throw Error(QString());
        return query_->value(0).toDouble();
    } catch (const std::exception& e) {
        // A sequence that is there but cannot be advanced (the database
        // read-only, damaged, full, out of reach) is that failure, not a
        // missing sequence.
        if (isDatabaseFailure(errorText(e)))
            throw;
        throw Error(QCoreApplication::translate("zelta::fin::U_ZELTA", "Sequence ") + name_ + QCoreApplication::translate("zelta::fin::U_ZELTA", " não existe!"));
    }
}

// Takes all the numbers in one query instead of one per call. Zero or a negative count returns an
// empty list without touching the database.
QVector<qint64> Sequencia::proximos(int quantidade)
{
    QVector<qint64> valores;
    if (quantidade <= 0)
        return valores;
    valores.reserve(quantidade);
    try {
        auto q = newQuery({dialect().nextValuesQuery()});
        q->paramByName(QStringLiteral("SEQUENCE_NAME")).setAsString(name_);
        q->paramByName(QStringLiteral("COUNT")).setAsInteger(quantidade);
        q->open();
        for (q->first(); !q->eof(); q->next())
            valores << q->field(0).asInteger();
        // A short result is refused as a whole, so a caller never gets fewer numbers than it asked
        // for.
        if (valores.size() != quantidade)
            throw Error(QString());
    } catch (const std::exception& e) {
        if (isDatabaseFailure(errorText(e)))
            throw;
        throw Error(QStringLiteral("Sequence ") + name_ + QStringLiteral(" não existe!"));
    }
    // Smallest first: the lines of a file take them in their order.
    std::sort(valores.begin(), valores.end());
    return valores;
}

// Prepares a new statement at each call, which suits a single number.
double ProximoSequencial(const QString& sequence)
{
    return Sequencia(sequence).proximo();
}

QDateTime DataHoraServidor()
{
    auto q = newQuery({QStringLiteral("SELECT ") + dialect().serverClock() + QStringLiteral(" \"Data\" FROM DUAL")});
    q->open();
    return q->fieldByName(QStringLiteral("Data")).asDateTime();
}

// Without an active query on a current record the answer is false. Blob and memo fields are judged
// by their own modified flag in any state; other fields count only while editing or inserting.
bool RegistroAlterado(Dataset* query)
{
    if (!query || !query->active() || query->recNo() < 0)
        return false;
    const Dataset::State state = query->state();
    for (int i = 0; i < query->fieldCount(); ++i) {
        const Field& f = query->field(i);
        if (f.dataType() == FieldType::Blob || f.dataType() == FieldType::Memo) {
            if (f.blobModified())
                return true;
            continue;
        }
        // An edit is judged by text, so a field changed and then typed back to its old value does
        // not count as altered.
        if (state == Dataset::State::Edit && f.asString() != valueToText(f.oldValue()))
            return true;
        // A new record has no old values to compare, so any filled field counts, including one
        // filled by a default.
        if (state == Dataset::State::Insert && !f.isNull())
            return true;
    }
    return false;
}

QString Espacos(int n) { return n > 0 ? QString(n, QLatin1Char(' ')) : QString(); }

} // namespace zelta::fin
