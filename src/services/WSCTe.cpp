// Binding of the transport-management service's electronic transport documents (CT-e): interface ICTe.
#include "services/ServiceBindings.h"
#include "services/TransportManagementService.h"

namespace zelta::fin::WSCTe {

// Supplies only names; the style, encoding, namespace and result envelope come from
// registerTransportInterface, so a change to those conventions belongs there and reaches the other
// bindings that use it.
void registerBindings()
{
    // Each name is used unchanged for the operation and, with "Result" added, for its result
    // element: GerarCCe answers with GerarCCeResult. IntegrarDadosCTesAnteriores and
    // IntegrarDadosCTeAnteriores differ by one letter and are separate entries, so neither can be
    // dropped as a duplicate.
    soap::registerTransportInterface(QStringLiteral("WSCTe"), QStringLiteral("ICTe"), {
        "BuscarAverbacaoCTes", "BuscarCTes", "BuscarCTesTk", "BuscarCTesPorCarga", "BuscarCTesPorOcorrencia",
        "BuscarCTesPorBoleto", "BuscarCTesPorPeriodo", "BuscarCTesPorPeriodoTk",
        "BuscarCTesComplementaresAguardandoIntegracao", "ConfirmarIntegracaoCTeComplementar", "GerarCCe",
        "EnviarCCe", "ConfirmarRecebimentoCancelamentoCTeComplementar", "BuscarCTePorProtocolo",
        "InformarPrevisaoPagamentoCTe", "ConfirmarPagamentoCTe",
        "BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta", "BuscarTitulosPorPeriodo",
        "BuscarCTeCanceladoPorProtocolo", "ConfirmarConsultaCTeCancelado", "BuscarOutrosDocsPorPeriodo",
        "BuscarFaturaCTes", "QuitarTituloCTe", "BuscarFaturasCTePorProtocolo", "BuscarNotaFiscal",
        "BuscarCTesFaturadosPendenteDeIntegracao", "ConfirmarIntegracaoCTeFaturado", "VerificarSituacaoCTe",
        "EnviarArquivoXMLCTe", "AnularCTe", "IntegrarDadosCTesAnteriores", "IntegrarCTesAnteriores",
        "ReemitirCTesRejeitados", "RetornarIntegracaoPagamento", "BuscarCTePorChave", "EnviarCTeAnterior",
        "EnviarDadosAverbacao", "BuscarDadosAverbacao", "SalvarDadosDoMercante", "IntegrarDadosCTeAnteriores",
        "RealizarAnulacaoGerencial", "EnviarCTe"
    });
}

} // namespace zelta::fin::WSCTe
