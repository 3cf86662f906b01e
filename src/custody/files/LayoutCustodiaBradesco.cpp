/*
 * Holds the tables that place each field of the remittance records, and rebuilds a stored code
 * line from the text of a return. The writer in RegistroFixo.cpp walks a table and takes the
 * values by index, so the rows must keep the order of the enums in the header. Rows with a
 * constant ignore the value given for them. Each table is built at its first use and lives until
 * the program ends, which CampoInvalido relies on when it keeps the address of a field.
 */
#include "custody/files/LayoutCustodiaBradesco.h"

namespace zelta::fin::custodia_bradesco {

using F = Formato;

const LayoutRegistro& headerRemessa()
{
    // The time uses the Data format too, so it must come as exactly six digits, such as 143005.
    static const LayoutRegistro layout{
        "header",
        TAMANHO_REGISTRO,
        {
            {1, 1, F::A, "tipo de registro", "0"},
            {2, 8, F::Data, "DATA_ENVIO (data)"},
            {10, 8, F::A, "identificação do arquivo", "CUSTODIA"},
            {18, 5, F::N, "zeros", "0"},
            {23, 6, F::N, "CODIGO_EMPRESA_CUSTODIA"},
            {29, 6, F::Data, "DATA_ENVIO (hora)"},
            {35, 3, F::A, "número do banco", "237"},
            {38, 5, F::N, "CODIGO_AGENCIA"},
            {43, 13, F::N, "NUMERO_CONTA"},
            {56, 1, F::A, "DIGITO"},
            {57, 1, F::A, "brancos", ""},
            {58, 5, F::N, "CODIGO_FILIAL_CUSTODIA"},
            {63, 118, F::A, "brancos", ""},
            {181, 10, F::N, "número da linha", "1"},
            {191, 60, F::A, "brancos", ""},
        },
    };
    return layout;
}

const LayoutRegistro& detalheRemessa()
{
    // The item at 132 to 144 is what RETORNO_ITEM reads back from the return, so the two must move
    // together. The batch number goes out twice, and the narrower field limits it to 7 digits.
    static const LayoutRegistro layout{
        "detalhe",
        TAMANHO_REGISTRO,
        {
            {1, 1, F::A, "tipo de registro", "1"},
            {2, 3, F::A, "CODIGO_BARRA 9-11 (compensação)"},
            {5, 3, F::A, "CODIGO_BARRA 1-3 (banco)"},
            {8, 4, F::A, "CODIGO_BARRA 4-7 (agência)"},
            {12, 1, F::A, "CODIGO_BARRA 19 (C1)"},
            {13, 12, F::N, "CODIGO_BARRA 20-29 (conta)"},
            {25, 1, F::A, "CODIGO_BARRA 8 (C2)"},
            {26, 6, F::A, "CODIGO_BARRA 12-17 (número do cheque)"},
            {32, 1, F::A, "CODIGO_BARRA 30 (C3)"},
            {33, 17, F::N, "VALOR_CHEQUE"},
            {50, 1, F::A, "CODIGO_BARRA 18 (tipo do cheque)"},
            {51, 8, F::Data, "DATA"},
            {59, 8, F::Data, "VENCIMENTO"},
            {67, 9, F::N, "CGC (número)"},
            {76, 5, F::N, "CGC (filial)"},
            {81, 2, F::N, "CGC (dígitos)"},
            {83, 3, F::N, "zeros", "0"},
            {86, 20, F::N, "zeros", "0"},
            {106, 7, F::N, "ID_CUSTODIA_CHEQUE"},
            {113, 3, F::N, "zeros", "0"},
            {116, 4, F::N, "CODIGO_CLIENTE_EMITENTE (0004 conhecido, 0006 desconhecido)"},
            {120, 12, F::N, "ID_CUSTODIA_CHEQUE"},
            {132, 13, F::N, "ID_CUSTODIA_CHEQUE_ITEM"},
            {145, 36, F::A, "brancos", ""},
            {181, 10, F::N, "SEQUENCIAL_LINHA"},
            {191, 60, F::A, "brancos", ""},
        },
    };
    return layout;
}

const LayoutRegistro& trailerRemessa()
{
    // The total has the same 17 positions as the value of a single cheque.
    static const LayoutRegistro layout{
        "trailer",
        TAMANHO_REGISTRO,
        {
            {1, 1, F::A, "tipo de registro", "9"},
            {2, 8, F::Data, "DATA_ENVIO (data)"},
            {10, 8, F::A, "identificação do arquivo", "CUSTODIA"},
            {18, 9, F::N, "QTDE_REGISTROS"},
            {27, 17, F::N, "VALOR_TOTAL"},
            {44, 137, F::A, "brancos", ""},
            {181, 10, F::N, "TOTAL_LINHAS"},
            {191, 60, F::A, "brancos", ""},
        },
    };
    return layout;
}

QString codigoBarraDoRetorno(QStringView texto)
{
    QString codigo;
    codigo.reserve(30);
    // The table is in the order of the stored code, so appending is enough: a text starting with
    // 01823712345 gives a code starting with 23712345018. A short text gives a code of fewer than
    // 30 characters.
    for (const PosicaoCampo& p : RETORNO_CODIGO_BARRA)
        codigo += lerCampo(texto, p);
    return codigo;
}

} // namespace zelta::fin::custodia_bradesco
