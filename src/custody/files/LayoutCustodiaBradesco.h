#pragma once
// The Bradesco cheque custody files: the three records of the remittance
// (header, one detail per cheque, trailer; 250 characters each) and the
// positions the return import reads.
#include "custody/files/RegistroFixo.h"

namespace zelta::fin::custodia_bradesco {

inline constexpr int TAMANHO_REGISTRO = 250;

// Fields of the remittance header, in the order of the layout's table.
enum CampoHeader {
    H_TIPO, H_DATA_ENVIO, H_CUSTODIA, H_ZEROS, H_EMPRESA_CUSTODIA, H_HORA_ENVIO, H_BANCO, H_AGENCIA,
    H_NUMERO_CONTA, H_DIGITO, H_BRANCO, H_FILIAL_CUSTODIA, H_BRANCOS, H_LINHA, H_BRANCOS_FINAIS,
    H_CAMPOS
};

// Fields of a remittance detail (one cheque).
enum CampoDetalhe {
    D_TIPO, D_COMPENSACAO, D_BANCO, D_AGENCIA, D_C1, D_CONTA, D_C2, D_NUMERO_CHEQUE, D_C3, D_VALOR,
    D_TIPO_CHEQUE, D_DATA, D_VENCIMENTO, D_CGC_BASE, D_CGC_FILIAL, D_CGC_DIGITOS, D_ZEROS, D_ZEROS_20,
    D_LOTE, D_ZEROS_LOTE, D_EMITENTE, D_LOTE_12, D_ITEM, D_BRANCOS, D_LINHA, D_BRANCOS_FINAIS,
    D_CAMPOS
};

// Fields of the remittance trailer.
enum CampoTrailer {
    T_TIPO, T_DATA_ENVIO, T_CUSTODIA, T_QTDE_REGISTROS, T_VALOR_TOTAL, T_BRANCOS, T_TOTAL_LINHAS,
    T_BRANCOS_FINAIS, T_CAMPOS
};

const LayoutRegistro& headerRemessa();
const LayoutRegistro& detalheRemessa();
const LayoutRegistro& trailerRemessa();

// Positions the return import reads. In the first line (header):
inline constexpr PosicaoCampo RETORNO_COMPE{78, 5};
inline constexpr PosicaoCampo RETORNO_AGENCIA{48, 4};
inline constexpr PosicaoCampo RETORNO_CONTA{56, 10};
// In every further line: the part that marks skipped lines (blank or the
// trailer's nines), the item identifier the remittance sent, and the code
// line fields of a cheque the bank identifies by its code line.
inline constexpr PosicaoCampo RETORNO_REGISTRO{1, 47};
inline constexpr PosicaoCampo RETORNO_ITEM{132, 13};
inline constexpr PosicaoCampo RETORNO_LINHA_CODIGO{1, 53};

// Where the fields of the return's code line text go in the 30-character
// code line stored with the cheque, in the order of the stored code line.
// Positions count in the code line text (positions 1-53 of the line,
// trimmed).
inline constexpr PosicaoCampo RETORNO_CODIGO_BARRA[] = {
    {4, 3},   // bank                      -> 1-3
    {7, 4},   // branch                    -> 4-7
    {11, 1},  // check digit C2            -> 8
    {1, 3},   // clearing code of origin   -> 9-11
    {25, 6},  // cheque number             -> 12-17
    {51, 1},  // cheque kind               -> 18
    {24, 1},  // check digit C1            -> 19
    {14, 10}, // account number            -> 20-29
    {31, 1},  // check digit C3            -> 30
};

// The stored code line that a return's code line text stands for.
QString codigoBarraDoRetorno(QStringView texto);

} // namespace zelta::fin::custodia_bradesco
