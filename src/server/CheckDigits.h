#pragma once
// Check digits of Brazilian taxpayer numbers (CPF, CNPJ) and of the cheque
// code line (CMC7), to make them and to check them.
#include <QString>
#include <QStringView>

namespace zelta::server {

// The two check digits of a CNPJ from its 12 first characters: digits, or
// capital letters in the alphanumeric CNPJ, each valued by its character code
// minus 48 ("0" is 0, "A" is 17). Empty when a character is neither.
QString cnpjCheckDigits(QStringView first12);
// The two check digits of a CPF from its 9 first digits; empty when a
// character is not a digit.
QString cpfCheckDigits(QStringView first9);

// Appends the two check digits to the 12 first characters of a CNPJ.
QString cnpjWithCheckDigits(const QString& first12);
// Appends the two check digits to the 9 first digits of a CPF.
QString cpfWithCheckDigits(const QString& first9);

// Module 10 of the code line: weights 2 and 1 from the right, the digits of
// each product summed, check = (10 - sum mod 10) mod 10. -1 when a character
// is not a digit.
int modulo10(QStringView digits);

// The 30-character code line of a cheque (CMC7) with its check digits
// C1, C2 and C3 computed: bank 3, branch 4, clearing 3, number 6, kind 1,
// account 10 digits.
QString cmc7CodeLine(const QString& bank, const QString& branch, const QString& clearing, const QString& number,
                     const QString& kind, const QString& account);

} // namespace zelta::server
