/*
 * Builds the network role for a connection kind, and asks the role the manager holds for a
 * whole-table refresh.
 */
#include "protocol/uAcgWireRole.h"

#include "core/uAcgPairs.h"

namespace zelvar {

std::unique_ptr<TAcgNetwork> NewWireRole(TAcgManager& manager, TAcgTypeConnection kind) {
  switch (kind) {
    case tcMaster: return std::make_unique<TAcgMasterRole>(manager);
    case tcClient: return std::make_unique<TAcgClientRole>(manager);
    case tcNone: break;
  }
  return nullptr;
}

void RefreshNetwork(TAcgManager& manager) {
  // Done for both roles, before either one sends anything.
  manager.ForgetSentTables();
  if (manager.IsMaster()) manager.SyncRemotePlayers();
  if (TAcgClientRole* client = ClientOf(manager); client && manager.IsClient()) {
    client->SendToMaster(MakePair(keys::RefreshMe, keys::Yes));
  }
}

}  // namespace zelvar
