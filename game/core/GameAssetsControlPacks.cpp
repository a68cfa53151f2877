// The level packs of the design-data control: the pack table, the record of prepared levels, the
// pack requests and the lookups of packed assets.
#include "game/core/analytics/GameDDNAManager.h"
#include "game/core/ComAssetBundleManager.h"
#include "game/core/ComAssetsNotReadyPopup.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGLDDefine.h"
#include "game/core/GameGeneralGLD.h"
#include "runtime/base/Format.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/bundles/AssetBundle.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/io/File.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/resources/TextAsset.h"
#include "runtime/json/JsonMapper.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <algorithm>
#include <climits>
#include <filesystem>

namespace game {

namespace {

// Lives in the unnamed namespace, so other source files can't name this type and reach the signal
// only through onAssetBundleReady().
struct PackSignals {
    inject::Signal<std::string> assetBundleReady;
};

// Drops the text silently when there is no analytics manager, so pack loading doesn't depend on
// analytics being up.
void Breadcrumb(const std::string& text) {
    if (auto* manager = game::GameDDNAManager::Instance()) {
        manager->SendGameProgressDDNA(text);
    }
}

} // namespace

inject::Signal<std::string>& GameAssetsControl::onAssetBundleReady() {
    return studio::detail::World<PackSignals>().assetBundleReady;
}

const ODRLimitList& GameAssetsControl::odrData() {
    if (odrLimit) {
        return *odrLimit;
    }
    // The empty table is set before the load is tried, so a failure is cached too: later calls
    // return the empty table without trying or logging again. With it no level has a pack and
    // GetLvByAssetName gives 0 for every asset.
    odrLimit.emplace();
    const std::string path = GameGLDDefine::GetGLDResourcePath(GameGLDDefine::ODR_Limit_File);
    auto* asset = engine::Resources::Load<engine::TextAsset>(path);
    if (asset == nullptr) {
        engine::Debug::LogError("GameAssetsControl->odrData: no pack table at [" + path + "]");
        return *odrLimit;
    }
    auto read = json::FromJson<ODRLimitList>(asset->text());
    if (!read.ok()) {
        engine::Debug::LogError("GameAssetsControl->odrData: the pack table [" + path +
                                "] does not read: " + read.error().ToString());
        return *odrLimit;
    }
    odrLimit = std::move(read).value();
    return *odrLimit;
}

std::string GameAssetsControl::recordFilePath() const {
    return (std::filesystem::path(engine::Application::persistentDataPath()) / downloadRecordFile).string();
}

// Plain concatenation on purpose: with the folder "/data/app" this gives "/data/appdrf.ope", while
// recordFilePath gives "/data/app/drf.ope". Adding a separator here would make the old record
// impossible to find.
std::string GameAssetsControl::legacyRecordFilePath() const {
    return engine::Application::persistentDataPath() + downloadRecordFile;
}

void GameAssetsControl::MigrateLegacyRecord() const {
    const std::string legacy = legacyRecordFilePath();
    const std::string current = recordFilePath();
    // The two paths are equal when the folder path already ends with a separator; the file is then
    // in its right place and must not be moved onto itself.
    if (legacy == current || !engine::File::Exists(legacy)) {
        return;
    }
    if (engine::File::Exists(current)) {
        // The record in the folder is newer than anything an older build left beside it.
        return;
    }
    if (engine::File::Move(legacy, current)) {
        engine::Debug::LogWarning("GameAssetsControl->InitDownloadRecord: moved the pack record from [" +
                                  legacy + "] into the persistent folder");
    } else {
        // After a failed move InitDownloadRecord goes on as for a missing file. Once that has
        // written a new record, the check above leaves the old file alone for good.
        engine::Debug::LogError("GameAssetsControl->InitDownloadRecord: the pack record at [" + legacy +
                                "] can't be moved to [" + current + "]");
    }
}

void GameAssetsControl::InitDownloadRecord() {
    if (recordList) {
        return;
    }
    // Must run before the existence check below, or a player who has only the old file would be
    // treated as having lost the record.
    MigrateLegacyRecord();
    const std::string path = recordFilePath();
    if (!engine::File::Exists(path)) {
        Breadcrumb("GameAssetsControl_ResetAssetsRecord_LoseRecordFile");
        recordList.emplace();
        // Level 1 gives 2 here, or less when the player's level cap is lower. The call fills the
        // record and also writes the file, so the next start finds one.
        ForcePreparePacksToLv(GetMaxLvShouldPrepared(1));
        return;
    }
    std::optional<std::vector<int>> levels;
    const auto text = engine::File::ReadAllText(path);
    if (!text) {
        engine::Debug::LogError(base::Format("{0} : load record exception: {1}", "InitDownloadRecord",
                                             "the file " + path + " can't be read"));
    } else if (auto read = json::FromJson<std::optional<std::vector<int>>>(*text); !read.ok()) {
        engine::Debug::LogError(
            base::Format("{0} : load record exception: {1}", "InitDownloadRecord", read.error().ToString()));
    } else {
        levels = std::move(read).value();
    }
    // A file that can't be read or parsed, or that yields no list, ends as an empty but set
    // record, so loading isn't tried again. Nothing is written here; the file on disk stays as it
    // is until the next AddRecordLv or ForcePreparePacksToLv replaces it.
    recordList = levels ? std::move(*levels) : std::vector<int>{};
}

// Doesn't trigger loading. The shared empty vector gives callers a valid reference before the
// record exists.
const std::vector<int>& GameAssetsControl::downloadRecordList() const {
    static const std::vector<int> none;
    return recordList ? *recordList : none;
}

int GameAssetsControl::GetMaxLvShouldPrepared(int level) const {
    int cap = INT_MAX;
    if (auto* general = gameGeneralGLD()) {
        // std::clamp needs a lower bound no greater than the upper one, so a negative cap from the
        // table is raised to 0. Without the general table the level is effectively uncapped.
        cap = std::max(0, general->GetPlayerMaxLevel());
    }
    // Widened before adding, since INT_MAX + 1 would overflow an int. With a cap of 30, level 5
    // gives 6, level 30 stays 30 and level -4 gives 0.
    const long long next = static_cast<long long>(level) + 1;
    return static_cast<int>(std::clamp<long long>(next, 0, cap));
}

void GameAssetsControl::ForcePreparePacksToLv(int level) {
    // Drops the old levels. Because the record is now set, AddRecordLv below won't load the file
    // that is about to be replaced.
    recordList.emplace();
    std::vector<int> levels;
    for (int packLevel : odrData().lvPacks) {
        if (packLevel >= 0 && packLevel <= level) {
            levels.push_back(packLevel);
        }
    }
    // The pack table need not be in ascending order: packs {5, 0, 2} with level 2 are recorded as
    // 0, 2.
    std::sort(levels.begin(), levels.end());
    for (int packLevel : levels) {
        AddRecordLv(packLevel);
    }
    // The file follows the replaced record even when no level was added.
    WriteRecord();
}

void GameAssetsControl::AddRecordLv(int level) {
    if (!recordList) {
        InitDownloadRecord();
    }
    // A level already recorded causes no file write, so repeated completions of a pack cost
    // nothing on disk.
    if (std::find(recordList->begin(), recordList->end(), level) != recordList->end()) {
        return;
    }
    recordList->push_back(level);
    WriteRecord();
}

// Writes the whole list each time. If writing fails, the record in memory keeps the new level and
// the next successful write stores it.
void GameAssetsControl::WriteRecord() const {
    const std::string path = recordFilePath();
    if (!engine::File::WriteAtomically(path, json::ToJson(downloadRecordList()))) {
        engine::Debug::LogError("GameAssetsControl->AddRecordLv: the pack record can't be written to [" +
                                path + "]");
    }
}

void GameAssetsControl::ProcessOdrAssets(int level) {
    InitDownloadRecord();
    auto* loader = ComAssetBundleManager::Instance();
    if (loader == nullptr) {
        engine::Debug::LogError("GameAssetsControl->ProcessOdrAssets: no asset-bundle manager");
        return;
    }
    const int maxLevel = GetMaxLvShouldPrepared(level);
    const std::vector<int> packs = odrData().lvPacks;
    for (int packLevel : packs) {
        if (packLevel > maxLevel) {
            continue;
        }
        const std::string name = GameGLDDefine::GetOdrLvBundleName(packLevel);
        // Makes repeated calls cheap, for instance one at each new level: only packs not yet
        // handled are requested. A pack whose request failed is neither loaded nor in progress, so
        // the next call asks for it again.
        if (IsOdrAvailable(name) || loader->IsBundleInProgress(name)) {
            continue;
        }
        RequestOdrAssetByLv(packLevel, name);
        ++assetBundleTotalAmount;
    }
}

void GameAssetsControl::RequestOdrAssetByLv(int level, const std::string& packName) {
    const std::string name = packName.empty() ? GameGLDDefine::GetOdrLvBundleName(level) : packName;
    // The tag carries the level through the request: level 7 travels as "tag_level_7", and
    // OnDownloadEvent cuts the prefix off to get 7 back. Both sides must use levelPackTag.
    const std::string tag = levelPackTag + std::to_string(level);
    Breadcrumb(base::Format("GameAssetsControl_StartRequest_{0}", tag));
    auto* loader = ComAssetBundleManager::Instance();
    if (loader == nullptr) {
        engine::Debug::LogError("GameAssetsControl->RequestOdrAssetByLv: no asset-bundle manager");
        return;
    }
    // Levels below ODR_Limit_Level are read from the streaming assets; that level and those above
    // it come from the ODR source.
    const auto source = level < GameGLDDefine::ODR_Limit_Level ? ComAssetBundleSource::StreamingAssets
                                                               : ComAssetBundleSource::ODR;
    // The request can finish after this component is gone, so the callback holds a Ref and checks
    // it instead of using a raw this.
    engine::Ref<GameAssetsControl> self(this);
    loader->LoadAssetBundle(
        name, source,
        [self](engine::AssetBundle* pack, const std::string& error, const std::string& requestTag) {
            if (GameAssetsControl* control = self.get()) {
                control->OnDownloadEvent(pack, error, requestTag);
            }
        },
        tag, kPackRequestTimeout);
}

bool GameAssetsControl::assetBundleAllReady() const {
    // Compares counts only, so it is true before anything was requested (0 >= 0). The list can
    // outgrow the total because LoadBundleAssetObject requests packs without counting them.
    return static_cast<long long>(odrDownloadedList.size()) >= assetBundleTotalAmount;
}

void GameAssetsControl::OnDownloadEvent(engine::AssetBundle* pack, const std::string& error,
                                        const std::string& tag) {
    // An error text counts as a failure even if a pack came with it. Nothing is stored, announced
    // or recorded then.
    if (!error.empty() || pack == nullptr) {
        Breadcrumb(base::Format("GameAssetsControl_EndRequest_{0}_Error[{1}]", tag, error));
        return;
    }
    const std::string name = pack->name();
    // The first loaded pack stays in the list; a second completion is neither announced nor
    // recorded again.
    if (IsOdrAvailable(name)) {
        Breadcrumb(base::Format("GameAssetsControl_EndRequest_{0}_Warring[AlreadyLoaded]", tag));
        return;
    }
    Breadcrumb(base::Format("GameAssetsControl_EndRequest_{0}_Success", tag));
    // Stored under the bundle's own name, which must match GetOdrLvBundleName for lookups by level
    // to find it. Storing comes before the dispatch so that listeners can already fetch the pack;
    // the level is recorded only after they have run.
    odrDownloadedList[name] = pack;
    onAssetBundleReady().Dispatch(name);
    if (const auto at = tag.find(levelPackTag); at != std::string::npos) {
        std::string rest = tag;
        rest.erase(at, levelPackTag.size());
        AddRecordLv(GameGLDDefine::TextToInt(rest));
    }
}

bool GameAssetsControl::IsOdrAvailable(const std::string& packName) const {
    return GetAssetBundleByName(packName) != nullptr;
}

engine::AssetBundle* GameAssetsControl::GetAssetBundleByName(const std::string& packName) const {
    auto it = odrDownloadedList.find(packName);
    return it == odrDownloadedList.end() ? nullptr : it->second.get();
}

engine::AssetBundle* GameAssetsControl::GetAssetBundleByLv(int level) const {
    return GetAssetBundleByName(GameGLDDefine::GetOdrLvBundleName(level));
}

int GameAssetsControl::GetLvByAssetName(const std::string& assetName) {
    const auto& assets = odrData().allAssetDic;
    auto it = assets.find(assetName);
    // Level 0 for an unlisted asset means that Load and LoadBundleAssetObject look for it in the
    // level 0 pack.
    return it == assets.end() ? 0 : it->second;
}

// Works only with packs already in memory and never starts a request; use LoadBundleAssetObject
// when the pack may still have to be fetched.
engine::Object* GameAssetsControl::Load(const std::string& assetPath) {
    GameAssetsControl* control = Instance();
    if (control == nullptr) {
        engine::Debug::LogError("GameAssetsControl->Load: no design-data control for [" + assetPath + "]");
        return nullptr;
    }
    const int level = control->GetLvByAssetName(GameGLDDefine::GetOdrModelBundleName(assetPath));
    engine::AssetBundle* pack = control->GetAssetBundleByLv(level);
    if (pack == nullptr) {
        engine::Debug::LogError("GameAssetsControl->Load: the pack " +
                                GameGLDDefine::GetOdrLvBundleName(level) + " of [" + assetPath +
                                "] is not loaded");
        return nullptr;
    }
    return pack->LoadAsset(assetPath);
}

// The callback may run before this method returns, when the pack is loaded, or much later from the
// popup, so callers must cope with both. Without a control it isn't called.
void GameAssetsControl::LoadBundleAssetObject(const std::string& assetPath,
                                              std::function<void(engine::Object*)> callback) {
    GameAssetsControl* control = Instance();
    if (control == nullptr) {
        engine::Debug::LogError("GameAssetsControl->LoadBundleAsset: no design-data control for [" +
                                assetPath + "]");
        return;
    }
    const int level = control->GetLvByAssetName(GameGLDDefine::GetOdrModelBundleName(assetPath));
    if (engine::AssetBundle* pack = control->GetAssetBundleByLv(level)) {
        engine::Object* asset = pack->LoadAsset(assetPath);
        if (callback) {
            callback(asset);
        }
        return;
    }
    // The popup follows the pack's request: start one when none runs yet.
    const std::string packName = GameGLDDefine::GetOdrLvBundleName(level);
    auto* loader = ComAssetBundleManager::Instance();
    // Asking first avoids a second request for a pack that ProcessOdrAssets or an earlier call is
    // already fetching.
    if (loader != nullptr && !loader->IsBundleInProgress(packName)) {
        control->RequestOdrAssetByLv(level, packName);
    }
    // The path is captured by copy because the caller's string may be gone when the popup ends.
    ComAssetsNotReadyPopup::ShowPopup({packName}, [assetPath, callback = std::move(callback)](bool ready) {
        if (!ready) {
            return;
        }
        // Looks up the control and the pack afresh instead of keeping pointers from before the
        // wait; if either is missing by now, the callback gets null.
        engine::Object* asset = Load(assetPath);
        if (callback) {
            callback(asset);
        }
    });
}

} // namespace game
