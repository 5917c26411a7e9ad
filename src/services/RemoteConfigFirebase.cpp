/*
 * Registers the fallback values for two remote keys and passes the service switches from each
 * remote read on to FirebaseCore. GC and SaveGame are reached through the controller and give null
 * while a link is missing.
 */
#include "services/RemoteConfigFirebase.h"

#include "game/AppContext.h"
#include "game/IGameController.h"
#include "services/FirebaseCore.h"
#include "services/IRemoteController.h"
#include "services/RemoteData.h"

namespace vyr {

vyr::IGameController* RemoteConfigFirebase::GC() const {
    return controller != nullptr ? controller->GameController() : nullptr;
}

ISaveController* RemoteConfigFirebase::SaveGame() const {
    const AppContext* app = AppContext::Current();
    return GC() != nullptr && app != nullptr ? app->saveGame.get() : nullptr;
}

void RemoteConfigFirebase::SetupDefaults(RemoteData& /*data*/) {
    platform::RemoteConfigService::Instance().SetDefaults(
        {{RC_Systems, FirebaseCore::EnabledSystems().ToJson()},
         {RemoteData::SegmentFieldName, "NoFirebase"}});
}

// The time argument is not looked at, so the switches are applied in both passes, before and after
// the controller's own reads.
void RemoteConfigFirebase::ReadRemoteSettings(ReadDataTime /*time*/) {
    if (controller == nullptr) {
        return;
    }
    RemoteData* data = controller->Data();
    if (data == nullptr) {
        return;
    }
    controller->ReadFromJSON(RC_Systems, false, data->enabledSystems);
    if (data->enabledSystems) {
        FirebaseCore::SetSystems(*data->enabledSystems);
    }
}

} // namespace vyr
