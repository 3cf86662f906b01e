#pragma once
// The host's screen objects that the custody exports read.
//
// ex_remessa_custodia_cheque_bradesco and ex_retorno_custodia_cheque_bradesco
// receive the address of the host's variable that holds a pointer to one of
// these objects:
//
//   zelta::host::RemessaCustodiaScreen* screen = &myScreen;
//   exRemessa(&screen);
//
// The plug-in reads the members below during the call and keeps no reference
// afterwards. Host and plug-in share libzelta_platform.so, so the datasets are
// the same zelta::Dataset class on both sides.
#include <QString>

namespace zelta {
class Dataset;
}

namespace zelta::host {

// The remittance screen (TF_RemessaCustodiaCheque).
class RemessaCustodiaScreen {
public:
    virtual ~RemessaCustodiaScreen() = default;

    // The batches of ZELTA_FIN.CUSTODIA_CHEQUE, positioned on the batch being
    // sent; its column DATA_ENVIO holds the send date and time.
    virtual Dataset& Q_MainTable() = 0;
    // Open; one row per cheque of the batch, in ascending
    // ID_CUSTODIA_CHEQUE_ITEM, with the columns CODIGO_EMPRESA_CUSTODIA,
    // CODIGO_AGENCIA, NUMERO_CONTA, DIGITO, CODIGO_FILIAL_CUSTODIA,
    // CODIGO_BARRA, VALOR_CHEQUE (whole cents), DATA, VENCIMENTO,
    // CODIGO_CLIENTE_EMITENTE, TIPO_PESSOA, CGC, ID_CUSTODIA_CHEQUE,
    // ID_CUSTODIA_CHEQUE_ITEM, SEQUENCIAL_LINHA, QTDE_REGISTROS, VALOR_TOTAL
    // (whole cents) and TOTAL_LINHAS.
    virtual Dataset& Q_RemessaChequesCustodia() = 0;
    // Full path of the remittance file to write.
    virtual QString outputPath() const = 0;
};

// The return screen (TF_RetornoCustodiaChequeDetalhe).
class RetornoCustodiaScreen {
public:
    virtual ~RetornoCustodiaScreen() = default;

    // The return being entered, in edit or insert state, with the columns
    // NOME_ARQUIVO (full path of the return file), CODIGO_AGENCIA,
    // NUMERO_CONTA, SEQUENCIAL_CONTA_CORRENTE (the account: every item must
    // be of a batch of it) and ID_CUSTODIA_CHEQUE_RETORNO; when it has the
    // column HASH_ARQUIVO the import sets it to the fingerprint of the file,
    // for the host to store with the return.
    virtual Dataset& MainTable() = 0;
    // The return items: open, with cached updates, whose update object
    // inserts into ZELTA_FIN.CUSTODIA_CHEQUE_RETORNO_ITEM the columns
    // ID_CUSTODIA_RETORNO_ITEM, ID_CUSTODIA_CHEQUE_RETORNO and
    // ID_CUSTODIA_CHEQUE_ITEM.
    virtual Dataset& Q_RetornoCustodia() = 0;
};

} // namespace zelta::host
