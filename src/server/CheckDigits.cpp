/*
 * Computes the check digits of CNPJ and CPF numbers and of a cheque's code line, without keeping
 * any state. Both taxpayer numbers run through twoDigits and differ only in their weights and
 * allowed characters, while the code line takes its three digits from modulo10. Bad characters are
 * reported by value, as an empty string or -1.
 */
#include "server/CheckDigits.h"

#include <initializer_list>

namespace zelta::server {

namespace {

// The characters times the weights, from the first weight on; -1 when a
// character is not allowed.
int weightedSum(QStringView characters, const int* weight, bool lettersAllowed)
{
    int sum = 0;
    for (const QChar c : characters) {
        const char16_t u = c.unicode();
        const bool digit = u >= u'0' && u <= u'9';
        const bool letter = lettersAllowed && u >= u'A' && u <= u'Z';
        if (!digit && !letter)
            return -1;
        sum += (u - 48) * *weight++;
    }
    return sum;
}

// Module 11 of a weighted sum.
int module11(int sum)
{
    const int r = sum % 11;
    return r < 2 ? 0 : 11 - r;
}

// The second digit weighs the first characters and the first digit with
// the second weights.
QString twoDigits(QStringView first, std::initializer_list<int> weights1, std::initializer_list<int> weights2,
                  bool lettersAllowed)
{
    // The length test also keeps weightedSum, which reads one weight per character, from stepping
    // past the end of weights1.
    if (first.size() != qsizetype(weights1.size()))
        return {};
    const int sum1 = weightedSum(first, weights1.begin(), lettersAllowed);
    if (sum1 < 0)
        return {};
    const int d1 = module11(sum1);
    // weights2 is one entry longer than the characters; its last weight belongs to d1. For the CPF
    // stem 123456789 the sums are 210 and 255 + 0 * 2, the remainders 1 and 2, the digits 09.
    const int d2 = module11(weightedSum(first, weights2.begin(), lettersAllowed) + d1 * *(weights2.end() - 1));
    const QChar digits[] = {QChar(u'0' + d1), QChar(u'0' + d2)};
    return QString(digits, 2);
}

} // namespace

QString cnpjCheckDigits(QStringView first12)
{
    return twoDigits(first12, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}, true);
}

QString cpfCheckDigits(QStringView first9)
{
    return twoDigits(first9, {10, 9, 8, 7, 6, 5, 4, 3, 2}, {11, 10, 9, 8, 7, 6, 5, 4, 3, 2}, false);
}

QString cnpjWithCheckDigits(const QString& first12) { return first12 + cnpjCheckDigits(first12); }

QString cpfWithCheckDigits(const QString& first9) { return first9 + cpfCheckDigits(first9); }

int modulo10(QStringView digits)
{
    int sum = 0;
    int weight = 2;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        const char16_t u = digits[i].unicode();
        if (u < u'0' || u > u'9')
            return -1;
        const int p = (u - u'0') * weight;
        sum += p / 10 + p % 10;
        weight = weight == 2 ? 1 : 2;
    }
    // The outer remainder turns 10 into 0. For 2371234 the digit sums add up to 28, so the result
    // is 2.
    return (10 - sum % 10) % 10;
}

QString cmc7CodeLine(const QString& bank, const QString& branch, const QString& clearing, const QString& number,
                     const QString& kind, const QString& account)
{
    const QString c1 = QString::number(modulo10(QString(bank + branch)));
    const QString c2 = QString::number(modulo10(QString(clearing + number + kind)));
    const QString c3 = QString::number(modulo10(account));
    // c1 covers bank and branch but stands after kind; c2 stands before the three fields it
    // covers.
    return bank + branch + c2 + clearing + number + kind + c1 + account + c3;
}

} // namespace zelta::server
