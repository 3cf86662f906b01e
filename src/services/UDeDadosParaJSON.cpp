/*
 * Holds the tables that say which data-set column feeds which JSON field, and turns them into
 * lists kept in global pointers. CriarListasDeDadosParaJSON must run before the lists are used,
 * and LiberarListasDeDadosParaJSON ends their life. The boleto and print-type lists are keyed by
 * column and carry a separate API name; the other three are keyed by the JSON name itself.
 * nomeJSON hides that difference from MontarObjetoJSON, which walks a list by position to build a
 * message.
 */
#include "services/UDeDadosParaJSON.h"

#include "platform/ReleaseGlobal.h"

namespace zelta::fin {

// This pointer also marks the whole set as built: CriarListasDeDadosParaJSON tests only it, and
// MensagemBoleto refuses to run while it is null.
TListaDeDadosParaJSON* ListaDadosBoleto = nullptr;
TListaDeDadosParaJSON* ListaTipoImpressao = nullptr;
TListaDeDadosParaJSON* ListaCedente = nullptr;
TListaDeDadosParaJSON* ListaConta = nullptr;
TListaDeDadosParaJSON* ListaConvenio = nullptr;

TJSONConstante* JSONTrue = nullptr;
TJSONConstante* JSONFalse = nullptr;
TJSONConstante* JSONNull = nullptr;

QString nomeTipoCampo(TJSONTipoCampo tipo)
{
    switch (tipo) {
    case tpString: return QStringLiteral("tpString");
    case tpNumeric: return QStringLiteral("tpNumeric");
    case tpInteger: return QStringLiteral("tpInteger");
    case tpBoolean: return QStringLiteral("tpBoolean");
    case tpDate: return QStringLiteral("tpDate");
    case tpDateTime: return QStringLiteral("tpDateTime");
    case tpMoney: return QStringLiteral("tpMoney");
    }
    // Reached only by a value outside the enumeration, such as one cast from an integer; the
    // result is then a null text.
    return {};
}

TDeDadosParaJSON::TDeDadosParaJSON(const QString& ANomeColunaDataSet, const QString& ANomeColunaAPI,
                                   TJSONTipoCampo ATipoDoCampoJSon)
    : FNomeColunaDataSet(ANomeColunaDataSet), FNomeColunaAPI(ANomeColunaAPI), FTipoDoCampoJSON(ATipoDoCampoJSon)
{
}

// Takes over the entry and puts it last. A repeated key is neither rejected nor merged, and the
// boleto list relies on this: its fields without a column all share the empty key.
void TListaDeDadosParaJSON::append(const QString& key, std::unique_ptr<TDeDadosParaJSON> entry)
{
    items_.emplace_back(key, std::move(entry));
}

// A linear scan that stops at the first match, so later entries under the same key are out of its
// reach. In the boleto list the empty key gives 25, the position of TituloCodDesconto; the other
// fields without a column must be reached by position.
int TListaDeDadosParaJSON::indexOf(const QString& key) const
{
    for (int i = 0; i < count(); ++i)
        if (items_[i].first == key)
            return i;
    return -1;
}

// The list keeps ownership of the returned entry. Later appends may move the pointers in the
// vector but not the entry itself, so the address holds as long as the list does.
TDeDadosParaJSON* TListaDeDadosParaJSON::find(const QString& key) const
{
    const int i = indexOf(key);
    return i < 0 ? nullptr : items_[i].second.get();
}

// In the boleto list the key VALOR gives TituloValor, while CedenteEmail, whose entry has no API
// name, gives its own key. The index must lie between 0 and count() - 1, since at() throws
// std::out_of_range otherwise.
QString TListaDeDadosParaJSON::nomeJSON(int i) const
{
    const TDeDadosParaJSON& e = entry(i);
    return e.NomeColunaAPI().isEmpty() ? key(i) : e.NomeColunaAPI();
}

QString TJSONConstante::ToString() const
{
    if (valor_.isBool())
        return valor_.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    // Any value that is not a boolean ends here; the three shared constants hold only true, false
    // and null.
    return QStringLiteral("null");
}

namespace {

// One row of the boleto table. The order of the rows becomes the order of the list, and both texts
// are read as Latin-1.
struct Linha {
    const char* coluna; // data-set column and list key; empty: no column feeds the field
    const char* api;    // JSON name
    TJSONTipoCampo tipo;
};

// Boleto data: the key is the data-set column, repeated as the entry's column.
const Linha kDadosBoleto[] = {
        {"LOCAL_PAGAMENTO", "TituloLocalPagamento", tpString},
        {"CONTA_CORRENTE_DEFAULT", "CedenteContaNumero", tpString},
        {"DIGITO_CONTA_CORRENTE_DEFAULT", "CedenteContaNumeroDV", tpString},
        {"ID_ESPECIE_COBRANCA", "CedenteConvenioNumero", tpString},
        {"CODIGO_BANCO", "CedenteContaCodigoBanco", tpString},
        {"CNPJ_CLIENTE", "SacadoCPFCNPJ", tpString},
        {"EMAIL_FINANCEIRO", "SacadoEmail", tpString},
        {"ENDERECO_NUMERO_PLUGBOLETO", "SacadoEnderecoNumero", tpString},
        {"BAIRRO", "SacadoEnderecoBairro", tpString},
        {"CEP", "SacadoEnderecoCep", tpString},
        {"CIDADE", "SacadoEnderecoCidade", tpString},
        {"COMPLEMENTO_CEDENTE", "SacadoEnderecoComplemento", tpString},
        {"ENDERECO", "SacadoEnderecoLogradouro", tpString},
        {"SacadoEnderecoPais", "SacadoEnderecoPais", tpString},
        {"UF", "SacadoEnderecoUf", tpString},
        {"NOME_CLIENTE", "SacadoNome", tpString},
        {"SacadoTelefone", "SacadoTelefone", tpString},
        {"SacadoCelular", "SacadoCelular", tpString},
        {"DATA_EMISSAO", "TituloDataEmissao", tpString},
        {"DATA_VENCIMENTO", "TituloDataVencimento", tpString},
        {"NUMERO_TITULO_BANCO", "TituloNossoNumero", tpString},
        {"NUMERO_TITULO", "TituloNumeroDocumento", tpString},
        {"VALOR", "TituloValor", tpMoney},
        {"ACEITE_COBRANCA", "TituloAceite", tpString},
        {"TituloDocEspecie", "TituloDocEspecie", tpString},
        {"", "TituloCodDesconto", tpString},
        {"DATA_DESCONTO", "TituloDataDesconto", tpString},
        {"DESCONTO", "TituloValorDescontoTaxa", tpString},
        {"", "TituloCodDesconto2", tpString},
        {"", "TituloDataDesconto2", tpString},
        {"", "TituloValorDescontoTaxa2", tpString},
        {"", "TituloCodigoJuros", tpString},
        {"", "TituloDataJuros", tpString},
        {"", "TituloValorJuros", tpString},
        {"TituloCodigoMulta", "TituloCodigoMulta", tpString},
        {"TituloDataMulta", "TituloDataMulta", tpString},
        {"MULTA", "TituloValorMultaTaxa", tpString},
        {"TituloCodProtesto", "TituloCodProtesto", tpString},
        {"DIAS_PROTESTO", "TituloPrazoProtesto", tpString},
        {"", "TituloCodBaixaDevolucao", tpString},
        {"", "TituloPrazoBaixa", tpString},
        {"", "TituloSacadorAvalista", tpString},
        {"", "TituloSacadorAvalistaEndereco", tpString},
        {"", "TituloSacadorAvalistaCidade", tpString},
        {"", "TituloSacadorAvalistaCEP", tpString},
        {"", "TituloSacadorAvalistaUF", tpString},
        {"", "TituloInscricaoSacadorAvalista", tpString},
        {"", "TituloEmissaoBoleto", tpString},
        {"", "TituloCategoria", tpString},
        {"", "TituloPostagemBoleto", tpString},
        {"", "TituloCodEmissaoBloqueto", tpString},
        {"", "TituloOutrosAcrescimos", tpString},
        {"", "TituloInformacoesAdicionais", tpString},
        {"", "TituloInstrucoes", tpString},
        {"", "TituloParcela", tpString},
        {"", "TituloVariacaoCarteira", tpString},
        {"", "TituloCodigoReferencia", tpString},
        {"", "TituloTipoCobranca", tpString},
};

// Lists keyed by the JSON name, with neither column nor API name.
struct Campo {
    // Becomes the list key and, through nomeJSON, the field's name in the message.
    const char* nome;
    TJSONTipoCampo tipo;
};

const Campo kCedente[] = {
    {"CedenteRazaoSocial", tpString},        {"CedenteNomeFantasia", tpString},
    {"CedenteCPFCNPJ", tpString},            {"CedenteEnderecoLogradouro", tpString},
    {"CedenteEnderecoNumero", tpString},     {"CedenteEnderecoComplemento", tpString},
    {"CedenteEnderecoBairro", tpString},     {"CedenteEnderecoCEP", tpString},
    {"CedenteEnderecoCidadeIBGE", tpString}, {"CedenteTelefone", tpString},
    {"CedenteEmail", tpString},
};

// For the two tpBoolean flags ValorJSON takes 1, 0 or a logical value and refuses a text such as
// "true".
const Campo kConta[] = {
    {"ContaCodigoBanco", tpString},         {"ContaAgencia", tpString},
    {"ContaAgenciaDV", tpString},           {"ContaNumero", tpString},
    {"ContaNumeroDV", tpString},            {"ContaTipo", tpString},
    {"ContaCodigoBeneficiario", tpString},  {"ContaCodigoEmpresa", tpString},
    {"ContaValidacaoAtiva", tpBoolean},     {"ContaImpressaoAtualizada", tpBoolean},
};

// Conta stands without the prefix the other names share; it is used as it is for the JSON name and
// takes a whole number.
const Campo kConvenio[] = {
    {"ConvenioNumero", tpString},           {"ConvenioDescricao", tpString},
    {"ConvenioCarteira", tpString},         {"ConvenioEspecie", tpString},
    {"ConvenioPadraoCNAB", tpString},       {"ConvenioReiniciarDiariamente", tpBoolean},
    {"ConvenioNumeroRemessa", tpString},    {"ConvenioUtilizaVan", tpBoolean},
    {"Conta", tpInteger},                   {"ConvenioDensidaDeRemessa", tpInteger},
    {"ConvenioApiId", tpString},            {"ConvenioApiKey", tpString},
    {"ConvenioApiSecret", tpString},        {"ConvenioEstacao", tpString},
    {"ConvenioNossoNumeroBanco", tpBoolean},
};

// Taking the array by reference lets N be deduced, so one function serves tables of different
// lengths. With the column left empty, MontarObjetoJSON uses only the values given by JSON name
// for these fields. The caller owns the new list.
template <size_t N>
TListaDeDadosParaJSON* listaPorNomeJSON(const Campo (&campos)[N])
{
    auto* lista = new TListaDeDadosParaJSON;
    for (const Campo& c : campos)
        lista->append(QString::fromLatin1(c.nome), std::make_unique<TDeDadosParaJSON>(QString(), QString(), c.tipo));
    return lista;
}

} // namespace

void CriarListasDeDadosParaJSON()
{
    // A second call does nothing; without this test it would overwrite the pointers and leak the
    // objects already built.
    if (ListaDadosBoleto)
        return;
    JSONTrue = new TJSONConstante(QJsonValue(true));
    JSONFalse = new TJSONConstante(QJsonValue(false));
    JSONNull = new TJSONConstante(QJsonValue(QJsonValue::Null));

    ListaDadosBoleto = new TListaDeDadosParaJSON;
    for (const Linha& l : kDadosBoleto) {
        // The same text serves as key and as column. It is empty for a row such as TituloParcela,
        // whose value can then come only from the caller.
        const QString coluna = QString::fromLatin1(l.coluna);
        ListaDadosBoleto->append(coluna, std::make_unique<TDeDadosParaJSON>(coluna, QString::fromLatin1(l.api), l.tipo));
    }
    ListaTipoImpressao = new TListaDeDadosParaJSON;
    ListaTipoImpressao->append(QStringLiteral("TIPO_IMPRESSAO_PLUGBOLETO"),
                               std::make_unique<TDeDadosParaJSON>(QStringLiteral("TIPO_IMPRESSAO_PLUGBOLETO"),
                                                                  QStringLiteral("TipoImpressao"), tpInteger));
    ListaCedente = listaPorNomeJSON(kCedente);
    ListaConta = listaPorNomeJSON(kConta);
    ListaConvenio = listaPorNomeJSON(kConvenio);
}

// Each list releases every entry it holds.
void LiberarListasDeDadosParaJSON()
{
    // The lists hold no reference to the constants, so neither group depends on the other being
    // released first.
    releaseGlobal(ListaDadosBoleto);
    releaseGlobal(ListaTipoImpressao);
    releaseGlobal(ListaCedente);
    releaseGlobal(ListaConta);
    releaseGlobal(ListaConvenio);
    releaseGlobal(JSONTrue);
    releaseGlobal(JSONFalse);
    releaseGlobal(JSONNull);
}

} // namespace zelta::fin
