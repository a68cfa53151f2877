#pragma once
// BELinkSettingsData: where the live-operations backend downloads its document from, per server
// mode (a production and a test link each), and the limits of that download. A module of the
// game's settings group ("online::BELinkSettingsData"); the group owns it. Links must be https;
// plain http is taken only for the loopback address and only when allowLoopbackHttp is set (the
// local test server). Without the module no mode has a link.

#include "online/liveops/BEModeType.h"
#include "runtime/json/JsonFields.h"
#include "studio/core/settings/GameSettings.h"

#include <string>
#include <vector>

namespace online {

struct BELinkEntry {
    std::string mode; // "Live", "Staging", "QA"
    std::string productionLink;
    std::string testLink;

    HF_JSON_FIELDS(BELinkEntry, mode, productionLink, testLink)
};

struct BELinkSettings : studio::SettingsModule::SettingsBase {
    std::vector<BELinkEntry> links;
    bool allowLoopbackHttp = false;
    int maxDocumentBytes = 1024 * 1024;
    int timeoutSeconds = 10;

    HF_JSON_FIELDS(BELinkSettings, links, allowLoopbackHttp, maxDocumentBytes, timeoutSeconds)
};

class BELinkSettingsData
    : public studio::SettingsModuleT<BELinkSettingsData, studio::GameSettingsModuleProvider<BELinkSettingsData>,
                                     BELinkSettings>,
      public studio::IGameSettingsModule {
    HF_SETTINGS_MODULE_TYPE("online::BELinkSettingsData")
public:
    // The settings in force: the module's, or the defaults (no links) without one.
    static BELinkSettings Current();
    // The module's payload, added to the group when missing (tools and tests set links here).
    static BELinkSettings* Editable();
    // The link of the mode: its test link when asked for, else its production link; empty when
    // the mode has none.
    static std::string LinkFor(BEModeType mode, bool testEnvironment);
};

} // namespace online
