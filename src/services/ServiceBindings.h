#pragma once
// The library's client bindings of outside web services and the field mapping
// of the payment-slip service: what the library sets up while it loads and
// releases when it unloads. Nothing in the library calls these services.
namespace zelta::fin {

// Registers the twelve binding units (in this order: WSCargas, WSNFe, WSCTe,
// WSMDFe, WSIntegracaoRavex, WS_CEP, WS_MDE, WS_PamCard,
// WSIntegracaoSafeTrace, InvoiceCareServices1, U_RoterizacaoVisilogWS,
// U_AverbacaoSeguroATM), then builds the mapping lists of UDeDadosParaJSON
// and its JSON constants. Running it again while set up changes nothing.
void servicesStartup();
// Releases the mapping lists and the JSON constants, then drops every
// registration.
void servicesUnload();
bool servicesLoaded();

// Each binding unit registers its interfaces, operations and types.
namespace WSCargas { void registerBindings(); }
namespace WSNFe { void registerBindings(); }
namespace WSCTe { void registerBindings(); }
namespace WSMDFe { void registerBindings(); }
namespace WSIntegracaoRavex { void registerBindings(); }
namespace WS_CEP { void registerBindings(); }
namespace WS_MDE { void registerBindings(); }
namespace WS_PamCard { void registerBindings(); }
namespace WSIntegracaoSafeTrace { void registerBindings(); }
namespace InvoiceCareServices1 { void registerBindings(); }
namespace U_RoterizacaoVisilogWS { void registerBindings(); }
namespace U_AverbacaoSeguroATM { void registerBindings(); }

} // namespace zelta::fin
