#include "server/CheckDigits.h"

#include <QList>

namespace zelta::server {

static int weightedDigit(const QString& digits, const QList<int>& weights)
{
    int sum = 0;
    for (int i = 0; i < digits.size(); ++i)
        sum += digits[i].digitValue() * weights[i];
    const int r = sum % 11;
    return r < 2 ? 0 : 11 - r;
}

QString cnpjWithCheckDigits(const QString& first12)
{
    QString d = first12;
    d += QString::number(weightedDigit(d, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
    d += QString::number(weightedDigit(d, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
    return d;
}

QString cpfWithCheckDigits(const QString& first9)
{
    QString d = first9;
    d += QString::number(weightedDigit(d, {10, 9, 8, 7, 6, 5, 4, 3, 2}));
    d += QString::number(weightedDigit(d, {11, 10, 9, 8, 7, 6, 5, 4, 3, 2}));
    return d;
}

// Module 10 with weights 2 and 1 from the right, products' digits summed.
static int modulo10(const QString& digits)
{
    int sum = 0;
    int weight = 2;
    for (int i = digits.size() - 1; i >= 0; --i) {
        int p = digits[i].digitValue() * weight;
        sum += p / 10 + p % 10;
        weight = weight == 2 ? 1 : 2;
    }
    return (10 - sum % 10) % 10;
}

QString cmc7CodeLine(const QString& bank, const QString& branch, const QString& clearing, const QString& number,
                     const QString& kind, const QString& account)
{
    const QString c1 = QString::number(modulo10(bank + branch));
    const QString c2 = QString::number(modulo10(clearing + number + kind));
    const QString c3 = QString::number(modulo10(account));
    return bank + branch + c2 + clearing + number + kind + c1 + account + c3;
}

} // namespace zelta::server
