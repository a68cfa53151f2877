#pragma once
// GameGLDtoCDP: the player's whole progress as one JSON document for the cloud save (the
// GLDtoCDPData blob): the game record, the game save, the building states and the backend save,
// each as its state model's own JSON text, with the save time and the analytics user id. SaveData
// is what the game calls after progress worth keeping changed; it hands the document to the cloud
// save as its main data. One lazily made instance per engine world; main thread only.

#include "runtime/json/JsonFields.h"

#include <functional>
#include <optional>
#include <string>

namespace online {

// The progress document. The five texts are JSON documents stored as JSON strings.
struct GLDtoCDPData {
    std::string buildingJson = "{}";
    std::string dressJson = "{}";
    std::string plantJson = "{}";
    std::string curDataJson = "{}";
    std::string backendJson = "{}";
    std::string saveTime; // local time, "MM/dd/yyyy HH:mm:ss"
    std::optional<std::string> ddnaUserId;
    std::optional<std::string> baasUserId;

    HF_JSON_FIELDS(GLDtoCDPData, buildingJson, dressJson, plantJson, curDataJson, backendJson, saveTime,
                   ddnaUserId, baasUserId)
};

class GameGLDtoCDP {
public:
    static GameGLDtoCDP* Instance();

    // The document of the current progress. A model that is not there keeps its default text; the
    // building states are the empty text without a building manager.
    GLDtoCDPData GetCurData();
    // Writes the current document as the cloud save's main data.
    void SaveData();
    // Hands the document to the cloud save, which uploads it as its main data.
    void SyncDataToBaaS(const std::string& dataJson);

    // Cloud data sync is on; another installation's save waits for the player's choice.
    static bool IsBaaSSyncEnabled();
    static bool IsBaaSDataPending();
    // Shows the cloud-data choice (SyncSelect) with the pending save and applies the answer: 0 takes
    // the cloud save, 1 keeps the local one; pOnEnterInterent then hears whether the cloud was taken.
    // A popup that cannot be shown or is closed decides nothing: the cloud save stays pending (and
    // pOnEnterInterent hears false).
    void ReceiveData(std::function<void(bool)> pOnEnterInterent);
};

} // namespace online
