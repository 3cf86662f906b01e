#pragma once
#include <QString>

namespace zelta::server {

// Appends the two check digits to the 12 first digits of a CNPJ.
QString cnpjWithCheckDigits(const QString& first12);
// Appends the two check digits to the 9 first digits of a CPF.
QString cpfWithCheckDigits(const QString& first9);
// The 30-character code line of a cheque (CMC7) with its check digits
// C1, C2 and C3 computed: bank 3, branch 4, clearing 3, number 6, kind 1,
// account 10 digits.
QString cmc7CodeLine(const QString& bank, const QString& branch, const QString& clearing, const QString& number,
                     const QString& kind, const QString& account);

} // namespace zelta::server
