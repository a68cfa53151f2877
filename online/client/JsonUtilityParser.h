#pragma once
// JsonUtilityParser: the engine's JSON utility style (public fields of plain records by name). The
// default parser of the other-device kick-out.

#include "online/client/IJsonParser.h"

namespace online {

class JsonUtilityParser : public IJsonParser {
protected:
    json::Settings Style() const override {
        json::Settings settings;
        settings.style = json::Style::EngineUtility;
        return settings;
    }
};

} // namespace online
