#pragma once
// What another installation on the same account writes when it saves: its active record (readable
// by the account's other installations), then its main save. Tests send the two objects in that
// order through a game-server client of their own.
#include "online/save/module/ActiveInfo.h"
#include "runtime/gameserver/ApiStorage.h"
#include "runtime/json/JsonMapper.h"

#include <string>

namespace hftest {

struct OtherInstallationSave {
    gameserver::ApiWriteStorageObject activeRecord;
    gameserver::ApiWriteStorageObject mainSave;
};

inline OtherInstallationSave MakeOtherInstallationSave(const std::string& userId, const std::string& mainJson) {
    online::ActiveInfo active;
    active.activeId = "installation-b-0000-0000-000000000000";
    active.userId = userId;
    active.platformId = "gp";
    OtherInstallationSave save;
    save.activeRecord.collection = "summary";
    save.activeRecord.key = "active";
    save.activeRecord.value = json::ToJson(active);
    save.activeRecord.permission_read = 2;
    save.mainSave.collection = "savedata";
    save.mainSave.key = "main";
    save.mainSave.value = mainJson;
    return save;
}

} // namespace hftest
