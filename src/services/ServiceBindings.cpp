/*
 * Sets up and tears down the service registrations as a unit, guarded by one flag. Startup fills
 * the registries and mapping lists, and unload empties them, so a later startup begins from
 * nothing.
 */
#include "services/ServiceBindings.h"

#include "services/SoapRegistry.h"
#include "services/UDeDadosParaJSON.h"

namespace zelta::fin {

namespace {

bool loaded = false;

void registerAll()
{
    WSCargas::registerBindings();
    WSNFe::registerBindings();
    WSCTe::registerBindings();
    WSMDFe::registerBindings();
    WSIntegracaoRavex::registerBindings();
    WS_CEP::registerBindings();
    WS_MDE::registerBindings();
    WS_PamCard::registerBindings();
    WSIntegracaoSafeTrace::registerBindings();
    InvoiceCareServices1::registerBindings();
    U_RoterizacaoVisilogWS::registerBindings();
    U_AverbacaoSeguroATM::registerBindings();
    CriarListasDeDadosParaJSON();
}

} // namespace

void servicesStartup()
{
    if (loaded)
        return;
    try {
        registerAll();
    } catch (...) {
        // Without this, a retry would meet leftovers, and registering an operation name twice
        // throws.
        servicesUnload(); // nothing half-registered stays behind
        throw;
    }
    // Set only after everything succeeded, so a failed startup can be tried again.
    loaded = true;
}

void servicesUnload()
{
    LiberarListasDeDadosParaJSON();
    soap::remotableTypeRegistry().clear();
    soap::invokableRegistry().clear();
    loaded = false;
}

bool servicesLoaded() { return loaded; }

} // namespace zelta::fin
