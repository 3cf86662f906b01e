// Binding of the transport-management service's electronic cargo manifests (MDF-e): interface IMDFe.
#include "services/ServiceBindings.h"
#include "services/TransportManagementService.h"

namespace zelta::fin::WSMDFe {

void registerBindings()
{
    soap::registerTransportInterface(QStringLiteral("WSMDFe"), QStringLiteral("IMDFe"), {
        "BuscarMDFes", "BuscarMDFesPorCarga", "BuscarMDFesPorPeriodo", "BuscarMDFePorProtocolo",
        "SolicitarEncerramentoMDFePorChaveCTe", "EnviarArquivoXMLMDFe", "ConsultaStatusMDFePorChaveCTe",
        "SolicitarEmissaoMDFe", "BuscarMDFesPorMDFeManual", "EnviarMDFeAquaviario",
        "AtualizarSituacaoMDFeAquaviario"
    });
}

} // namespace zelta::fin::WSMDFe
