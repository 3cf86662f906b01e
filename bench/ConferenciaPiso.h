/*
 * Counts the problems of one custody batch while its rows go by. The caller passes each row to
 * conferir, which checks code line, document, amount and dates and adds to problemas. The sets of
 * codes already seen and the first-row flag last from row to row and are not reset, so an object
 * serves one batch in one pass. The row type is a template parameter, so any reader with the same
 * four accessors will do.
 */
#pragma once
// The checks before sending a custody batch, written plainly for the floors
// of the benchmarks (on sqlite3 and on libpq): the same problems the host
// finds, counted, on the rows of the remittance's statement as the writer
// reads them.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace zelta::bench {

// Digits of the amount fields of the file.
inline constexpr int DIGITOS_VALOR = 17;

// The same problems the host words, counted, in the writer's pass.
class ConferenciaPiso {
public:
    // Items of the batch whose code line is in other batches not returned
    // yet, and in how many.
    explicit ConferenciaPiso(std::unordered_map<long long, int> emOutroLote) : emOutroLote_(std::move(emOutroLote)) {}

    // One row of the writer's statement (columns by their place in it, read
    // through texto, bytes, nulo and inteiro); the batch's total with the
    // first.
    template <class Linha>
    void conferir(const Linha& st, size_t cheques)
    {
        // The total comes repeated in the rows and is checked once. A batch with no rows never
        // gets here, so its total goes unchecked.
        if (primeira_) {
            primeira_ = false;
            vistos_.reserve(cheques);
            problemas += digitos(centavos(st.texto(17))) > DIGITOS_VALOR;
        }
        const long long item = st.inteiro(13);
        conferirCodigoBarra(st.texto(5), st.bytes(5));
        // One problem per other batch: an item in three of them adds 3.
        if (const auto o = emOutroLote_.find(item); o != emOutroLote_.end())
            problemas += o->second;
        // A null in column 9 means there is no document to check.
        if (!st.nulo(9))
            conferirDocumento(st.texto(10), st.bytes(10), st.bytes(11) == 1 && *st.texto(11) == 'J');
        const long long valor = centavos(st.texto(6));
        // centavos returns 0 for a null, empty or non-integer text, so an unreadable amount counts
        // here as well.
        if (valor <= 0 || digitos(valor) > DIGITOS_VALOR)
            ++problemas;
        const char* emissao = st.texto(7);
        const char* vencimento = st.texto(8);
        const bool emissaoOk = dataValida(emissao), vencimentoOk = dataValida(vencimento);
        problemas += !emissaoOk + !vencimentoOk;
        // Ten characters compare the day and leave the time out; in this format text order is date
        // order. Equal days pass. Both dates have to be valid first, since strncmp cannot take a
        // null.
        if (emissaoOk && vencimentoOk && std::strncmp(vencimento, emissao, 10) < 0)
            ++problemas;
    }

    int problemas = 0;

private:
    // Weights 2 and 1 alternate from the right, and a product of two digits adds both: "2371234"
    // sums 8+3+4+1+5+3+4 = 28 and gives 2. Expects digits already checked.
    static int modulo10(const char* p, int n)
    {
        int soma = 0, peso = 2;
        for (int i = n - 1; i >= 0; --i) {
            const int v = (p[i] - '0') * peso;
            soma += v / 10 + v % 10;
            peso = 3 - peso;
        }
        return (10 - soma % 10) % 10;
    }

    static bool soDigitos(const char* p, int n)
    {
        for (int i = 0; i < n; ++i)
            if (p[i] < '0' || p[i] > '9')
                return false;
        return n > 0;
    }

    // Half of a code line: 30 digits do not fit in 64 bits, 15 do.
    static unsigned long long numero15(const char* p)
    {
        unsigned long long v = 0;
        for (int i = 0; i < 15; ++i)
            v = v * 10 + unsigned(p[i] - '0');
        return v;
    }

    static bool todosIguais(const char* p, int n) { return std::all_of(p, p + n, [&](char c) { return c == p[0]; }); }

    // Counts characters as written, the minus sign included: -5 gives 2. The negation is done
    // unsigned because the lowest long long has no positive counterpart.
    static int digitos(long long v)
    {
        int n = v < 0 ? 2 : 1;
        for (unsigned long long u = v < 0 ? 0 - (unsigned long long)v : (unsigned long long)v; u >= 10; u /= 10)
            ++n;
        return n;
    }

    static long long centavos(const char* t)
    {
        if (!t || !*t)
            return 0;
        char* fim = nullptr;
        // An amount past the range comes back as the largest value, whose 19 digits exceed
        // DIGITOS_VALOR, so it is still counted.
        const long long v = std::strtoll(t, &fim, 10);
        return *fim ? 0 : v;
    }

    // "AAAA-MM-DD", with a time of day or not, a day of the calendar.
    static bool dataValida(const char* t)
    {
        // The length is tested first, so the fixed positions after it exist. With 19 characters
        // the time part is not looked at.
        if (!t || (std::strlen(t) != 10 && std::strlen(t) != 19) || t[4] != '-' || t[7] != '-' || !soDigitos(t, 4)
            || !soDigitos(t + 5, 2) || !soDigitos(t + 8, 2))
            return false;
        const int ano = std::atoi(t), mes = std::atoi(t + 5), dia = std::atoi(t + 8);
        static const int dias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        const bool bissexto = (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0;
        // The month's range is tested before it indexes the table. The bool adds the 29th: 2024
        // has it, 1900 does not.
        return ano > 0 && mes >= 1 && mes <= 12 && dia >= 1 && dia <= dias[mes - 1] + (mes == 2 && bissexto);
    }

    void conferirCodigoBarra(const char* t, int n)
    {
        // Blanks at the end are padding and must not count as separators below.
        while (n > 0 && std::isspace(static_cast<unsigned char>(t[n - 1])))
            --n;
        std::string linha;
        // A code without separators is checked in place, with no copy. Bytes from 0x80 on are kept
        // as part of the code, so that they fail the digit test instead of vanishing.
        const bool semSeparador = std::all_of(t, t + n, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80; });
        if (!semSeparador)
            for (int i = 0; i < n; ++i)
                if (std::isalnum(static_cast<unsigned char>(t[i])) || static_cast<unsigned char>(t[i]) >= 0x80)
                    linha += t[i];
        const char* l = semSeparador ? t : linha.data();
        const int tamanho = semSeparador ? n : int(linha.size());
        const bool digitos = soDigitos(l, tamanho);
        // A code of the wrong size or with other characters counts once, and its check digits are
        // not tried.
        if (tamanho == 0 || !digitos || tamanho != 30) {
            ++problemas;
        } else {
            problemas += !semSeparador;
            // Position 7 checks 8 to 17, position 18 checks 0 to 6 and position 29 checks 19 to
            // 28.
            problemas += l[7] - '0' != modulo10(l + 8, 10);
            problemas += l[18] - '0' != modulo10(l, 7);
            problemas += l[29] - '0' != modulo10(l + 19, 10);
        }
        // Empty codes are not repeats of one another.
        if (tamanho == 0)
            return;
        // Compared without separators, so the same code written both ways is a repeat; each
        // appearance after the first counts. Full codes go as two numbers, which spares a string
        // per row.
        const bool repetido = digitos && tamanho == 30
                                  ? !vistos_.insert({numero15(l), numero15(l + 15)}).second
                                  : !outrosVistos_.insert(std::string(l, size_t(tamanho))).second;
        problemas += repetido;
    }

    // Module 11 of the characters (digit or capital letter: its code less
    // 48) with the weights; -1 for another character.
    static int modulo11(const char* p, int n, const int* pesos, bool letras, int extra = -1, int pesoExtra = 0)
    {
        // For the second check digit, the first one enters as the extra term with its own weight.
        int soma = extra < 0 ? 0 : extra * pesoExtra;
        for (int i = 0; i < n; ++i) {
            const bool ok = (p[i] >= '0' && p[i] <= '9') || (letras && p[i] >= 'A' && p[i] <= 'Z');
            if (!ok)
                return -1;
            soma += (p[i] - 48) * pesos[i];
        }
        const int r = soma % 11;
        return r < 2 ? 0 : 11 - r;
    }

    void conferirDocumento(const char* t, int n, bool juridica)
    {
        while (n > 0 && static_cast<unsigned char>(*t) <= ' ')
            ++t, --n;
        while (n > 0 && static_cast<unsigned char>(t[n - 1]) <= ' ')
            --n;
        if (n == 0) {
            ++problemas;
            return;
        }
        if (n == 11) {
            static const int p1[] = {10, 9, 8, 7, 6, 5, 4, 3, 2}, p2[] = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
            // A run of one digit passes the sums (eleven 1s give 54 and 65, both leaving 10, so
            // digit 1) and has to be refused apart.
            if (!soDigitos(t, 11) || todosIguais(t, 11))
                ++problemas;
            else {
                // For 123456789 the sum 210 leaves 1, so digit 0; the second sum 255 leaves 2, so
                // digit 9.
                const int d1 = modulo11(t, 9, p1, false);
                problemas += t[9] - '0' != d1 || t[10] - '0' != modulo11(t, 9, p2, false, d1, 2);
            }
            problemas += juridica;
            return;
        }
        if (n == 14) {
            static const int p1[] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}, p2[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
            // Letters are accepted in the first twelve places; -1 tells of some other character.
            const int d1 = modulo11(t, 12, p1, true);
            const bool calculado = d1 >= 0;
            if (!calculado || !soDigitos(t + 12, 2) || todosIguais(t, 14))
                ++problemas;
            else
                problemas += t[12] - '0' != d1 || t[13] - '0' != modulo11(t, 12, p2, true, d1, 2);
            // A document with letters counts as a problem even with the right check digits;
            // calculado avoids counting one that already failed for its characters.
            problemas += !soDigitos(t, 14) && calculado;
            problemas += !juridica;
            return;
        }
        ++problemas;
    }

    struct Hash {
        size_t operator()(const std::pair<unsigned long long, unsigned long long>& k) const
        {
            // The multiplication makes the order of the halves matter; a bare xor would give 0 for
            // any code with equal halves.
            return std::hash<unsigned long long>()(k.first * 0x9E3779B97F4A7C15ull ^ k.second);
        }
    };
    bool primeira_ = true;
    std::unordered_map<long long, int> emOutroLote_;
    std::unordered_set<std::pair<unsigned long long, unsigned long long>, Hash> vistos_;
    std::unordered_set<std::string> outrosVistos_;
};


} // namespace zelta::bench
