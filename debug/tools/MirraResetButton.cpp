/*
 * Wipes local data step by step: preferences, bundle cache, database folder, and last a block on
 * further local saves. A step that fails is logged and the next one still runs, so a click can end
 * with part of the data left. OnRegister hides the button outside god mode; OnClick checks the
 * mode again because a call from code does not need a visible button.
 */
#include "debug/tools/MirraResetButton.h"

#include "runtime/engine/app/Application.h"
#include "runtime/engine/bundles/Caching.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/prefs/LocalSaveBlock.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/engine/ui/EventSystem.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/debug/CommonDebugData.h"

#include <filesystem>
#include <system_error>

namespace debugtools {

namespace fs = std::filesystem;

void MirraResetButton::OnRegister() {
    studio::MirraUINormalButton::OnRegister();
    if (!nameText) {
        nameText = engine::Ref<engine::Text>(GetComponentInChildren<engine::Text>(true));
    }
    if (!studio::CommonDebugData::IsGodMode()) {
        gameObject()->SetActive(false);
    }
}

bool MirraResetButton::DeleteDatabaseFolder(const std::string& persistentRoot) {
    // An empty root joined with "DB" would give the relative path "DB", a folder under the working
    // directory, so it is refused before any path is built.
    if (persistentRoot.empty()) {
        engine::Debug::LogError("MirraResetButton->DeleteDatabaseFolder: no persistent data path");
        return false;
    }
    const fs::path folder = fs::path(persistentRoot) / "DB";
    std::error_code ec;
    // symlink_status describes the entry itself, where status would follow a link and report its
    // target; the link test below depends on this.
    const fs::file_status status = fs::symlink_status(folder, ec);
    if (ec || !fs::exists(status)) {
        return true;
    }
    if (fs::is_symlink(status) || !fs::is_directory(status)) {
        engine::Debug::LogError("MirraResetButton->DeleteDatabaseFolder: " + folder.string() +
                                " is not a plain folder; left alone");
        return false;
    }
    // remove_all removes links themselves, never what they point to.
    fs::remove_all(folder, ec);
    // The error-code form reports a file error here instead of throwing. Some contents may already
    // be gone by then, so false does not mean that the folder is untouched.
    if (ec) {
        engine::Debug::LogError("MirraResetButton->DeleteDatabaseFolder: " + folder.string() + ": " +
                                ec.message());
        return false;
    }
    return true;
}

void MirraResetButton::OnClick() {
    if (!studio::CommonDebugData::IsGodMode()) {
        return;
    }
    studio::MirraUINormalButton::OnClick();
    engine::PlayerPrefs::DeleteAll();
    if (!engine::PlayerPrefs::Save()) {
        engine::Debug::LogError("MirraResetButton->OnClick: the emptied preferences were not saved");
    }
    if (!engine::Caching::ClearCache()) {
        engine::Debug::LogError("MirraResetButton->OnClick: the asset-bundle cache was not cleared");
    }
    DeleteDatabaseFolder(engine::Application::persistentDataPath());
    if (nameText) {
        nameText->set_text(kRestartLabel);
    }
    if (engine::EventSystem* events = engine::EventSystem::current()) {
        events->set_enabled(false);
    }
    // The running game must not write its in-memory state back over what was just deleted.
    engine::LocalSaveBlock::Block("MirraResetButton: local data deleted; restart the game");
    engine::Debug::LogError("MirraResetButton->OnClick: local data deleted; restart the game");
}

} // namespace debugtools

HF_REGISTER_COMPONENT(debugtools::MirraResetButton)
