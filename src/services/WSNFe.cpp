// Binding of the transport-management service's electronic invoices (NF-e): interface INFe.
#include "services/ServiceBindings.h"
#include "services/TransportManagementService.h"

namespace zelta::fin::WSNFe {

// One call does the whole registration: the helper gets the unit name, the interface name and the
// list of operation names. Unlike WSCargas, this function registers no class types of its own, so
// the list is all there is to keep up to date.
void registerBindings()
{
    // EnviarImagemCanhoto, EnviarStreamImagemCanhoto and EnviarImagemCanhotoLeituraOCR are three
    // separate entries. They differ only in their text, which the compiler does not check, so a
    // shortened name would silently register something else.
    soap::registerTransportInterface(QStringLiteral("WSNFe"), QStringLiteral("INFe"), {
        "BuscarNotasFiscaisVinculadas", "EnviarStreamImagemCanhoto", "EnviarImagemCanhotoLeituraOCR",
        "EnviarImagemCanhoto", "BuscarCargasAguardandoNotasFiscais",
        "ConfirmarRecebimentoCargaAguardandoNotasFiscais", "EnviarArquivoXMLNFe", "IntegrarNotasFiscais",
        "IntegrarNotasFiscaisComAverbacaoeValePedagio", "IntegrarNotaFiscal", "InformarCancelamentoNotaFiscal",
        "IntegrarNotaFiscalPorPedido", "SolicitarNotasFiscais", "BuscarCanhotosAvulsos",
        "BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario",
        "ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario", "ExcluirNotaFiscalPorChave",
        "ExcluirNotaFiscal", "RemoverNotaFiscal", "InformarNotasFiscaisPorNumeroControle",
        "InformarDadosContabeisNotaFiscal", "IntegrarDadosNotasFiscais", "EnviarStreamImagemOcorrencia",
        "EnviarDigitalizacaoCanhoto", "EnviarImagemOcorrencia", "BuscarCanhotosNotasFiscaisDigitalizados",
        "ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais", "BuscarCanhoto", "BuscarCanhotoPorChaveNFe",
        "SolicitarCancelamentoDoPedido", "EnvioNFeColeta", "BuscarNotasPorNumeroCarga", "EnviarXMLNotaFiscal",
        "VincularNotaFiscal"
    });
}

} // namespace zelta::fin::WSNFe
