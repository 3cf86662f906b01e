// Binding of the transport-management service's loads and freight: interface ICargas.
#include "services/BindingTables.h"
#include "services/ServiceBindings.h"
#include "services/TransportManagementService.h"

namespace zelta::fin::WSCargas {

// Works in two passes. The first hands the whole list of operation names to the shared transport
// helper, together with the unit name WSCargas and the interface name ICargas; only names are
// given, so nothing here describes the parameters or results of an operation. The second pass is
// the loop below, which registers one class type per turn under the same unit: Protocolos2, then
// Protocolos3, then Protocolos4. The three have the same two int elements and pass Protocolos as
// the last argument, so they differ only in the registered name. An element added in the loop is
// added to all three.
void registerBindings()
{
    // Each entry is plain text that ends up as an operation name, so the compiler checks neither
    // the spelling nor a repeated entry, and changing a letter changes the name that is
    // registered. Names that look like variants are separate operations and need separate entries:
    // BuscarCargasPorTransportador stands beside BuscarCargasPorTransportadorV2, and
    // ConfirmarIntegracaoCarregamento beside ConfirmarIntegracaoCarregamentoEmMontagem.
    // SolicitarCancelamentoDoPedido is also listed for the interface INFe in WSNFe.cpp, so an
    // operation name alone does not tell which interface is meant; the interface name has to go
    // with it.
    soap::registerTransportInterface(QStringLiteral("WSCargas"), QStringLiteral("ICargas"), {
        "GerarEncaixeRetira", "AtualizarPLPeObejtoPostalCorreios", "RecebimentoBooking",
        "SolicitarPreCalculoCarga", "InformarRotaCarga", "IntegrarValePedagioCarga",
        "InformarDadosTransporteCarga", "InformarEmbarqueContainer", "GerarCarregamento", "AjustarDatasPedido",
        "CallbackIntegracaoBooking", "SalvarDocumentoTransporte", "AdicionarCargaCompleta",
        "EnviarCancelamentoCarga", "EnviarCargaDocumentos", "ConfirmarFrete", "InformarSeparacaoMercadoria",
        "SalvarNavioViagemDirecao", "AlterarQuantidadeContainerBooking", "BuscarCargasPorTransportador",
        "BuscarCargasPorTransportadorV2", "ConfirmarIntegracaoCargaTransportador", "EncerrarCarga",
        "BuscaTiposDeOperacao", "BuscarModelosVeiculares", "BuscarTiposDeCargaEmbarcador",
        "ConsultarCargaAtivaPorNumero", "AtualizarPedido", "AdicionarCarga", "AdicionarAgrupamentoDeCargas",
        "AgruparCargas", "AtualizarCarga", "AtualizarValorFrete", "AtualizarStatusPreCarga",
        "AtualizarRolagemCarga", "BuscarCarga", "BuscarCargasAgrupadasAguardandoIntegracao",
        "ConfirmarIntegracaoCargasAgrupadas", "BuscarSituacaoCarga", "BuscarDocumentacao",
        "BuscarDocumentacoesPendentesIntegracao", "BuscarCargasPendentesIntegracao",
        "BuscarCargasRedespachoPendenteIntegracao", "AdicionarPedido", "TransferirPedidoEntreCargas",
        "RemoverPedido", "ConfirmarIntegracaoCarga", "FecharCarga", "AverbarCarga", "BloquearCancelamentoCarga",
        "InformarSinitroAvariaCarga", "BuscarCargasAguardandoConfirmacaoCancelamento",
        "ConfirmarRecebimentoCancelamentoCarga", "SolicitarCancelamentoDaCarga",
        "SolicitarCancelamentoDosDocumentosDaCarga", "SolicitarCancelamentoDoPedido",
        "ConsultarDetalhesCancelamentoDaCarga", "ConsultarDetalhesCancelamentoDocumentosDaCarga",
        "ConsultarRateioFreteProdutos", "BuscarCargaPorCodigosIntegracao",
        "BuscarResumoCargaPorCodigosIntegracao", "BuscarCarregamentoEmMontagemPendenteIntegracao",
        "BuscarCarregamentosPendentesIntegracao", "BuscarPreCarga", "ConfirmarIntegracaoCarregamento",
        "ConfirmarIntegracaoCarregamentoEmMontagem", "VincularCargas", "BloquearCargaFilaCarregamento",
        "LiberarCargaFilaCarregamento", "LiberarEmissaoSemNFe", "SolicitarEnvioEmailDocumentosDaCarga",
        "ConfirmarImpressaoCarga", "ConfirmarIntegracaoCargaComCanhotosDigitalizados", "AlterarNumeroCarga",
        "RemoverOutrosNumerosCarga", "ConsultarCargaPedido", "InformarInicioViagemCarga",
        "BuscarCargasCanceladasPorTransportador", "ConfirmarIntegracaoCancelamentoTransportador",
        "BuscarDiarioBordo", "AlterarPedido", "AtualizarModeloVeicularCarga", "BuscarReciboValePedagio",
        "BuscarListaReciboValePedagio", "BuscarDocumentoCIOT", "ConsultarAlteracoesPedidosFinalizadas",
        "BuscarCargasComCanhotosDigitalizados", "CriarFaixaTemperatura", "AtualizarFaixaTemperatura",
        "BuscarEDINotfisCargas", "BuscarAgrupamentoCarga", "ConfirmarConsultaAlteracoesPedidosFinalizadas",
        "BuscarCargaPedidoDestinado", "BuscarDetalhesValePedagio", "ConfirmarIntegracaoCargaPedidoDestinado",
        "DisponibilizarCargaPedidosDestinadoParaSeparacao", "BuscarCargaPorTransportador", "SalvarProduto",
        "IniciarViagem", "FinalizarViagem", "AtualizarPrevisaoEntrega"
    });
    // Protocol numbers of a load and of an order, in three schema namespaces
    // of the service's domain model.
    for (const char* name : {"Protocolos2", "Protocolos3", "Protocolos4"})
        soap::remotableTypeRegistry().registerType(
            soap::classType(QStringLiteral("WSCargas"), QString::fromLatin1(name),
                            {soap::element(QStringLiteral("protocoloIntegracaoCarga"), QStringLiteral("int")),
                             soap::element(QStringLiteral("protocoloIntegracaoPedido"), QStringLiteral("int"))},
                            QStringLiteral("Protocolos")));
}

} // namespace zelta::fin::WSCargas
