// The roles of network play as the hosts make them, and what the Refresh item asks of the one
// the manager holds.
#pragma once

#include <memory>

#include "core/uAcgManager.h"
#include "protocol/uAcgClientRole.h"
#include "protocol/uAcgMasterRole.h"

namespace zelvar {

// The master's or the client's role for the manager; nothing for tcNone. A host that plays on a
// network answers this from TAcgHost::NewNetwork.
std::unique_ptr<TAcgNetwork> NewWireRole(TAcgManager& manager, TAcgTypeConnection kind);

// A master sends every remote player the whole table again; a client asks its master for it.
void RefreshNetwork(TAcgManager& manager);

}  // namespace zelvar
