#pragma once
// The code line (CMC7, 30 digits) of the benchmarks' i-th cheque: bank 237,
// branch 1234, a cheque number and an account of its own, and the three
// check digits right, as a batch of real cheques has them.
#include <cstdio>
#include <string>

namespace zelta::bench {

inline int modulo10(const std::string& digitos)
{
    int soma = 0, peso = 2;
    for (auto c = digitos.rbegin(); c != digitos.rend(); ++c) {
        const int p = (*c - '0') * peso;
        soma += p / 10 + p % 10;
        peso = peso == 2 ? 1 : 2;
    }
    return (10 - soma % 10) % 10;
}

inline std::string codigoDoCheque(long long i)
{
    char numero[12], conta[12];
    std::snprintf(numero, sizeof numero, "%07lld", i % 10000000);
    std::snprintf(conta, sizeof conta, "%010lld", i);
    const std::string c2 = "01" + std::string(numero) + "5"; // clearing, number, kind: positions 9 to 18
    return "2371234" + std::to_string(modulo10(c2)) + c2 + std::to_string(modulo10("2371234")) + conta
           + std::to_string(modulo10(conta));
}

} // namespace zelta::bench
