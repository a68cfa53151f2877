/*
 * Loads the design tables and the clothing and pack catalogues, keeps them in one store and
 * replaces them with downloaded copies. Start first loads the built-in tables, choosing variants
 * by the A/B test group, then runs CheckVersions. That fetches a version list and starts a
 * ProcessConfigFile for each listed table, which takes a stored or downloaded copy through
 * IsAcceptableTable and hands it to InitGLD. The static getters read the store directly and need
 * no live component.
 */
#include "game/core/GameAssetsControl.h"

#include "game/core/ABTestControl.h"
#include "game/core/GameGLDDefine.h"
#include "runtime/base/Number.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/io/Directory.h"
#include "runtime/engine/io/File.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/resources/TextAsset.h"
#include "runtime/engine/web/DownloadHandler.h"
#include "runtime/engine/web/WebRequest.h"
#include "runtime/engine/web/WebRequestAsyncOperation.h"

#include <map>

namespace game {

// Creates the object of a table whose class is part of the game core (GameAssetsTables.cpp).
std::unique_ptr<GameGLDBase> MakeCoreTable(const std::string& name);

namespace {

// Holds everything the static methods share. The catalogue containers point to the same immutable
// items, so they have to be cleared and filled together.
struct TableStore {
    std::map<std::string, std::unique_ptr<GameGLDBase>> tables;
    std::map<std::string, GameAssetsControl::TableFactory> factories;
    // The clothing catalogue and the packs; each load builds new containers.
    std::vector<ClothesDataPtr> allCloth;
    // Keyed by item id; it also detects repeated ids during a load.
    std::map<std::string, ClothesDataPtr> allIdDic;
    std::map<ClothesType, std::vector<ClothesDataPtr>> clothDic;
    // Clothes that carry an offer tag, grouped by it; an item without a tag is not in here.
    std::map<std::string, std::vector<ClothesDataPtr>> outfitSpecialOfferDic;
    std::vector<SpecialOfferPackDataPtr> allSpecialOfferPack;
    // Keyed by the pack's tag, with one pack per tag.
    std::map<std::string, SpecialOfferPackDataPtr> outfitSpecialOfferPackDic;
};

TableStore& Store() {
    static TableStore store;
    return store;
}

// Table classes registered at program start by the parts of the game that own them.
std::map<std::string, GameAssetsControl::TableFactory>& StartFactories() {
    // A function-local static is built on first use, so initialisers in other source files can
    // register whatever order they run in. It lies outside the TableStore, so ResetForTests keeps
    // these registrations.
    static std::map<std::string, GameAssetsControl::TableFactory> factories;
    return factories;
}

// Tries the factories registered at run time, then those from program start, then the core
// classes, and ends with a plain named table. The result is therefore not null for any name.
std::unique_ptr<GameGLDBase> CreateTable(const std::string& name) {
    for (auto* factories : {&Store().factories, &StartFactories()}) {
        if (auto it = factories->find(name); it != factories->end() && it->second) {
            // A factory that returns null does not end the search; the next source gets its turn.
            if (auto table = it->second()) {
                return table;
            }
        }
    }
    if (auto table = MakeCoreTable(name)) {
        return table;
    }
    return std::make_unique<NamedGLDTable>(name);
}

bool IsRegistryName(const std::string& name) {
    for (const auto& entry : GameAssetsControl::Registry()) {
        if (name == entry.name) {
            return true;
        }
    }
    return false;
}

// Creates the table on first request and returns the same object from then on. Reloads fill that
// object in place, so pointers from GetTable outlive them.
GameGLDBase& TableFor(const std::string& name) {
    auto& slot = Store().tables[name];
    if (!slot) {
        slot = CreateTable(name);
    }
    return *slot;
}

// Sections a downloaded copy must hold: the table class's own list, else the sections the game
// reads of the tables whose classes live elsewhere or declare none.
std::vector<std::string> SectionsToCheck(const std::string& name, const GameGLDBase& probe) {
    // A list declared by the class wins completely; it is not merged with the one below.
    if (auto own = probe.RequiredSections(); !own.empty()) {
        return own;
    }
    static const std::map<std::string, std::vector<std::string>> known = {
        {"general", {"Level", "Starting energy", "Starting coins", "Starting gems", "Max energy"}},
        {"giftboxes",
         {"Truck - chance to get currency ", "Level up gifts - chance to get currency",
          "Daily gift - chance for each currency", "Fashion mission chance to get gift box",
          "Chance to get a currency in a fashion gift box", "Competition chance to get gift box",
          "Chance to get a currency in a competition gift box"}},
        {"activities", {"Grooming Activity", "Silo Activity", "Horse feeding Activity", "Stable Activity"}},
        {"upgraded", {"Stable Building", "Silo Building", "Saddle bag"}},
        {"FreeRide", {"Available tracks"}},
        {"SpinDatas",
         {"Daily Wheel", "First Time Daily Wheel", "Premium Wheel", "Next Daily Wheel Time",
          "Max Premium wheel available", "Game Material", "Game Resource", "Level"}},
        {"DressageScore",
         {"DU score", "Dance Move Score", "Mini game difficulty", "Mini game score multiplier"}},
        {"DressageOpponent",
         {"Chance for opponent DU style value", "Oppnent possible DU style value",
          "Chance for opponent mini game score"}},
    };
    auto it = known.find(name);
    // A table with no list anywhere gets an empty one and faces only the general checks.
    return it == known.end() ? std::vector<std::string>{} : it->second;
}

// Recognises a web page or JSON sent in place of a table by its first character, after blanks and
// byte-order-mark bytes: "\r\n<html>" counts as markup. A body of blanks alone does not, and is
// left to the row checks.
bool LooksLikeMarkup(const std::string& body) {
    const auto first = body.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
    return first != std::string::npos && (body[first] == '<' || body[first] == '{' || body[first] == '[');
}

} // namespace

// Points to the one active component: set by the first Awake and cleared when that component is
// destroyed.
GameAssetsControl* GameAssetsControl::assetsControl = nullptr;

// Lists the tables InitGLD will load, in the order InitGld loads them. The group next to each name
// decides which test groups give it a file variant.
const std::vector<GameAssetsControl::RegistryEntry>& GameAssetsControl::Registry() {
    static const std::vector<RegistryEntry> registry = {
        {"general", SuffixGroup::None},       {"upgraded", SuffixGroup::A},
        {"giftboxes", SuffixGroup::B},        {"activities", SuffixGroup::None},
        {"IAPLinked", SuffixGroup::None},     {"PopupTexts", SuffixGroup::None},
        {"resource", SuffixGroup::A},         {"FreeRide", SuffixGroup::None},
        {"ClothConfig", SuffixGroup::C},      {"SpecialOfferPack", SuffixGroup::None},
        {"ChristmasGLD", SuffixGroup::None},  {"SpinDatas", SuffixGroup::None},
        {"DressageScore", SuffixGroup::None}, {"DressageOpponent", SuffixGroup::None},
        {"NaMission", SuffixGroup::None},     {"DaMission", SuffixGroup::None},
        {"GeMission", SuffixGroup::None},
    };
    return registry;
}

// Picks the file variant by table group and test group. In test group 1, "upgraded" (A) gets "_b",
// while "ClothConfig" (C) gets nothing. Group 4 gives "_e" to all but the None tables, and
// unlisted numbers, -1 among them, give no suffix.
std::string GameAssetsControl::GetSuffix(SuffixGroup group, int gldGroup) {
    switch (gldGroup) {
    case 1:
        return group == SuffixGroup::A || group == SuffixGroup::B ? "_b" : "";
    case 2:
        return group == SuffixGroup::B ? "_c" : "";
    case 3:
        return group == SuffixGroup::C ? "_d" : "";
    case 4:
        return group == SuffixGroup::None ? "" : "_e";
    default:
        return "";
    }
}

// Only looks the table up and does not create it, so a name that was not loaded yet gives null.
// The store keeps ownership.
GameGLDBase* GameAssetsControl::GetTable(const std::string& name) {
    auto& tables = Store().tables;
    auto it = tables.find(name);
    return it == tables.end() ? nullptr : it->second.get();
}

// A later registration under the same name replaces the earlier one. It has to come before the
// table is first loaded, because an object already in the store is not built again.
void GameAssetsControl::RegisterTableClass(const std::string& name, TableFactory factory) {
    Store().factories[name] = std::move(factory);
}

// The returned value lets a static variable's initialiser make this call.
bool GameAssetsControl::RegisterTableClassAtStart(const char* name, TableFactory factory) {
    StartFactories()[name] = std::move(factory);
    return true;
}

int GameAssetsControl::gldGroup() {
    const ABTestControl* control = ABTestControl::Instance();
    // Without a control the group is -1, for which GetSuffix gives no suffix.
    return control ? control->GetGldGroup() : -1;
}

// Changes the group alone; the choice of table variants follows when InitGld next runs. Without a
// control the call does nothing.
void GameAssetsControl::set_gldGroup(int group) {
    if (ABTestControl* control = ABTestControl::Instance()) {
        control->_gldGroup = group;
    }
}

void GameAssetsControl::ResetForTests() {
    // Destroys every table, so pointers and references taken from them earlier must not be used
    // afterwards.
    Store() = TableStore{};
    assetsControl = nullptr;
}

void GameAssetsControl::Awake() {
    // The first component to awake stays; a later one removes itself, so the tables are loaded by
    // one component.
    if (assetsControl != nullptr && assetsControl != this) {
        Destroy(this);
        return;
    }
    assetsControl = this;
    DontDestroyOnLoad(gameObject());
}

void GameAssetsControl::Start() {
    // A component that lost in Awake must not load the tables a second time.
    if (assetsControl != this) {
        return;
    }
    // The built-in tables are loaded before any download starts, so there is data to read while
    // requests run or when they fail.
    InitGld();
    StartCoroutine(CheckVersions(), "CheckVersions");
}

void GameAssetsControl::OnDestroy() {
    // Without this test, the destruction of a duplicate would clear the pointer to the active
    // component.
    if (assetsControl == this) {
        assetsControl = nullptr;
    }
}

void GameAssetsControl::InitGld() {
    // The group is read once, so all tables of this pass follow the same test group.
    const int group = gldGroup();
    for (const auto& entry : Registry()) {
        InitGLD(entry.name, "", GetSuffix(entry.group, group));
    }
}

// Routes a table to its loader: clothes and packs rebuild their catalogues, the others just fill
// their table object. Empty content stands for the built-in resource at the path.
void GameAssetsControl::InitGLD(const std::string& name, const std::string& content,
                                const std::string& suffix) {
    // Names outside the registry are ignored without a log, even when IsKnownTableName accepts
    // them for download.
    if (name.empty() || !IsRegistryName(name)) {
        return;
    }
    // The suffix changes only the resource path. The table stays under its plain name, so
    // "upgraded_b" fills the table that readers find as "upgraded".
    const std::string path = GameGLDDefine::GetGLDResourcePath(name + suffix);
    if (name == GameGLDDefine::GLD_NAME_ClothConfig) {
        InitClothDatas(path, content);
    } else if (name == GameGLDDefine::GLD_NAME_SpecialOfferPack) {
        InitSpecialOfferPack(path, content);
    } else {
        TableFor(name).InitGLD(path, content);
    }
}

namespace {

// Loads the rows of the catalogue or pack table into its table object; false (logged) when there
// was no text, so the catalogue built before stays.
bool LoadRowsFor(const std::string& name, const std::string& path, const std::string& content) {
    GameGLDBase& table = TableFor(name);
    // The resource is looked for before the table is touched, because loading nothing into it
    // would lose the rows it already has.
    if (content.empty() && engine::Resources::Load<engine::TextAsset>(path) == nullptr) {
        engine::Debug::LogError("GameAssetsControl->Init: the table [" + path +
                                "] is missing; the items loaded before stay");
        return false;
    }
    table.InitGLD(path, content);
    return true;
}

} // namespace

// Rebuilds the clothing containers from the table's rows. They are refilled in place, so
// references from the getters show the new load, while an item held by its shared pointer stays
// alive unchanged.
void GameAssetsControl::InitClothDatas(const std::string& path, const std::string& content) {
    if (!LoadRowsFor(GameGLDDefine::GLD_NAME_ClothConfig, path, content)) {
        return;
    }
    const GLDRows& rows = TableFor(GameGLDDefine::GLD_NAME_ClothConfig).all();
    TableStore& store = Store();
    store.allCloth.clear();
    store.allIdDic.clear();
    store.clothDic.clear();
    store.outfitSpecialOfferDic.clear();
    // Row 0 is the header.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        auto item = std::make_shared<const ClothesData>(rows[i]);
        // Rows without a clothes type are dropped before their id can take a place in the index.
        if (item->type == ClothesType::None) {
            continue;
        }
        // The id is claimed first, so a repeated one is left out of all the containers and they
        // keep agreeing with each other.
        if (!store.allIdDic.emplace(item->id, item).second) {
            engine::Debug::LogError("GameAssetsControl->InitClothDatas: the id [" + item->id +
                                    "] is listed again in row " + std::to_string(i) + "; the first stays");
            continue;
        }
        store.allCloth.push_back(item);
        store.clothDic[item->type].push_back(item);
        if (!item->specialOfferTag.empty()) {
            store.outfitSpecialOfferDic[item->specialOfferTag].push_back(item);
        }
    }
}

// Works like the clothing load, with the offer tag as the unique key instead of an id.
void GameAssetsControl::InitSpecialOfferPack(const std::string& path, const std::string& content) {
    if (!LoadRowsFor(GameGLDDefine::GLD_NAME_SpecialOfferPack, path, content)) {
        return;
    }
    const GLDRows& rows = TableFor(GameGLDDefine::GLD_NAME_SpecialOfferPack).all();
    TableStore& store = Store();
    store.allSpecialOfferPack.clear();
    store.outfitSpecialOfferPackDic.clear();
    for (std::size_t i = 1; i < rows.size(); ++i) {
        auto pack = std::make_shared<const SpecialOfferPackData>(rows[i]);
        if (pack->specialOfferTag.empty()) {
            continue; // a blank line: no pack
        }
        // Claiming the tag before the list is extended keeps the list and the map at the same
        // packs.
        if (!store.outfitSpecialOfferPackDic.emplace(pack->specialOfferTag, pack).second) {
            engine::Debug::LogError("GameAssetsControl->InitSpecialOfferPack: the tag [" +
                                    pack->specialOfferTag + "] is listed again in row " + std::to_string(i) +
                                    "; the first stays");
            continue;
        }
        store.allSpecialOfferPack.push_back(pack);
    }
}

const std::vector<ClothesDataPtr>& GameAssetsControl::allCloth() {
    return Store().allCloth;
}

const std::map<std::string, ClothesDataPtr>& GameAssetsControl::allIdDic() {
    return Store().allIdDic;
}

const std::map<ClothesType, std::vector<ClothesDataPtr>>& GameAssetsControl::clothDic() {
    return Store().clothDic;
}

const std::map<std::string, std::vector<ClothesDataPtr>>& GameAssetsControl::outfitSpecialOfferDic() {
    return Store().outfitSpecialOfferDic;
}

const std::vector<SpecialOfferPackDataPtr>& GameAssetsControl::allSpecialOfferPack() {
    return Store().allSpecialOfferPack;
}

const std::map<std::string, SpecialOfferPackDataPtr>& GameAssetsControl::outfitSpecialOfferPackDic() {
    return Store().outfitSpecialOfferPackDic;
}

ClothesDataPtr GameAssetsControl::getClothData(const std::string& id) {
    const auto& items = Store().allIdDic;
    auto it = items.find(id);
    // An unknown id gives null, so callers have to test the result.
    return it == items.end() ? nullptr : it->second;
}

// Returns a copy of the list, which a later reload does not change; an unknown tag gives an empty
// one.
std::vector<ClothesDataPtr> GameAssetsControl::GetSpecialOfferOutfit(const std::string& tag) {
    const auto& outfits = Store().outfitSpecialOfferDic;
    auto it = outfits.find(tag);
    return it == outfits.end() ? std::vector<ClothesDataPtr>{} : it->second;
}

SpecialOfferPackDataPtr GameAssetsControl::GetSpecialOfferPackData(const std::string& tag) {
    const auto& packs = Store().outfitSpecialOfferPackDic;
    auto it = packs.find(tag);
    return it == packs.end() ? nullptr : it->second;
}

std::string GameAssetsControl::localPrefix() const {
    const bool android = engine::Application::platform() == engine::RuntimePlatform::Android;
    return std::string(android ? "" : "file://") + engine::Application::streamingAssetsPath() + "/assets/";
}

std::string GameAssetsControl::persistentPrefix() const {
    return engine::Application::persistentDataPath() + "/assets/";
}

// The parts are joined without a separator, so configFolder has to bring its own trailing slash.
std::string GameAssetsControl::ConfigUrl(const std::string& file) const {
    return (useServer ? serverPrefix() : localPrefix()) + configFolder + file;
}

// The name becomes part of a URL and of a local file path, so only an exact, case-sensitive match
// passes.
bool GameAssetsControl::IsKnownTableName(const std::string& name) {
    static const char* const known[] = {
        GameGLDDefine::GLD_NAME_giftboxes,
        GameGLDDefine::GLD_NAME_upgraded,
        GameGLDDefine::GLD_NAME_activities,
        GameGLDDefine::GLD_NAME_general,
        GameGLDDefine::GLD_NAME_IAPLinked,
        GameGLDDefine::GLD_NAME_PopupTexts,
        GameGLDDefine::GLD_NAME_FTUE,
        GameGLDDefine::GLD_NAME_resource,
        GameGLDDefine::GLD_NAME_FreeRide,
        GameGLDDefine::GLD_NAME_ClothConfig,
        GameGLDDefine::GLD_NAME_RoleNames,
        GameGLDDefine::GLD_NAME_SpecialOfferPack,
        GameGLDDefine::GLD_NAME_NaMission,
        GameGLDDefine::GLD_NAME_DaMission,
        GameGLDDefine::GLD_NAME_GeMission,
        GameGLDDefine::GLD_NAME_CompetitionScore,
        GameGLDDefine::GLD_NAME_OpponentsData,
        GameGLDDefine::GLD_NAME_LevelRequirement,
        GameGLDDefine::GLD_NAME_Christmas,
        GameGLDDefine::GLD_NAME_SpinDatas,
        GameGLDDefine::Gld_Name_LoadingHint,
        GameGLDDefine::GLD_NAME_FestivalDiscount,
        GameGLDDefine::GLD_NAME_DressageScore,
        GameGLDDefine::GLD_NAME_DressageOpponent,
        GameGLDDefine::GLD_NAME_DressageCompetition,
        GameGLDDefine::GLD_NAME_DressageRank,
        GameGLDDefine::GLD_NAME_FashionContest,
        GameGLDDefine::ODR_Limit_File,
    };
    for (const char* k : known) {
        if (name == k) {
            return true;
        }
    }
    return false;
}

// The version ends up in a file name, so it may hold 1 to 64 letters, digits, dots, underscores
// and hyphens. "1.2_b" passes; "1/2" does not, as a slash would point into another directory.
bool GameAssetsControl::IsSafeVersion(const std::string& version) {
    if (version.empty() || version.size() > 64) {
        return false;
    }
    for (char c : version) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                        c == '.' || c == '_' || c == '-';
        if (!ok) {
            return false;
        }
    }
    return true;
}

// Decides whether a text may replace a table or be stored on disk. Empty bodies and markup fail
// first; the version list then has its own row check, and other tables need their required
// sections plus at least one usable row.
bool GameAssetsControl::IsAcceptableTable(const std::string& name, const std::string& body) {
    // Done before parsing, because an error page can arrive with a success status and would still
    // split into rows.
    if (body.empty() || LooksLikeMarkup(body)) {
        engine::Debug::LogError("GameAssetsControl->IsAcceptableTable: [" + name + "] is not a table (" +
                                std::to_string(body.size()) + " bytes)");
        return false;
    }
    GLDRows rows = CsvParser2::Parse(body);
    if (name == GameGLDDefine::GLD_NAME_Version) {
        // Two header rows, then name, version and a True/False force flag per table.
        bool anyTable = false;
        for (std::size_t i = 2; i < rows.size(); ++i) {
            if (rows[i].empty() || rows[i][0].empty()) {
                continue;
            }
            bool flag = false;
            // One malformed row rejects the whole list, so a list that was cut short is not
            // applied in part.
            if (rows[i].size() < 3 || !base::TryParseBool(rows[i][2], flag)) {
                engine::Debug::LogError("GameAssetsControl->IsAcceptableTable: version list row " +
                                        std::to_string(i) + " is malformed");
                return false;
            }
            anyTable = true;
        }
        if (!anyTable) {
            engine::Debug::LogError("GameAssetsControl->IsAcceptableTable: the version list names no table");
        }
        return anyTable;
    }
    // A fresh object is built just to ask for its sections; the table in the store is left alone.
    std::unique_ptr<GameGLDBase> probe = CreateTable(name);
    std::vector<std::string> required = SectionsToCheck(name, *probe);
    for (const auto& section : required) {
        if (getStartIndexByName(section, rows) < 0) {
            engine::Debug::LogError("GameAssetsControl->IsAcceptableTable: [" + name +
                                    "] lacks the section [" + section + "] (" + std::to_string(body.size()) +
                                    " bytes)");
            return false;
        }
    }
    if (name == GameGLDDefine::GLD_NAME_ClothConfig || name == GameGLDDefine::GLD_NAME_SpecialOfferPack) {
        // A header, then items (a clothes type in cell 0, an id in cell 2) or packs (a tag in cell 0).
        const bool clothes = name == GameGLDDefine::GLD_NAME_ClothConfig;
        bool anyItem = false;
        // The search stops at the first usable row, so one good item is enough; bad rows beside it
        // do not reject the file.
        for (std::size_t i = 1; i < rows.size() && !anyItem; ++i) {
            if (!rows[i].empty() && !rows[i][0].empty()) {
                // An item names its type (a bare number could be any table's level column).
                int number = 0;
                // A pack only needs its tag. For clothes, a row starting with "5" fails because it
                // is a number, and one starting with an unknown word fails because it names no
                // type.
                anyItem = !clothes || (rows[i].size() > 2 && !rows[i][2].empty() &&
                                       !base::TryParseInt(rows[i][0], number) &&
                                       ClothesTypeFromText(rows[i][0]).has_value());
            }
        }
        if (!anyItem) {
            engine::Debug::LogError("GameAssetsControl->IsAcceptableTable: [" + name + "] lists no " +
                                    (clothes ? "item" : "pack") + " (" + std::to_string(body.size()) +
                                    " bytes)");
        }
        return anyItem;
    }
    bool anyCell = false;
    for (const auto& r : rows) {
        anyCell = anyCell || (!r.empty() && !r[0].empty());
    }
    if (!anyCell) {
        engine::Debug::LogError("GameAssetsControl->IsAcceptableTable: [" + name + "] has no rows");
    }
    return anyCell;
}

// Gets the version list from the network, else from the copy stored by an earlier run, else from
// the built-in resource, and starts one routine per listed table.
engine::Routine GameAssetsControl::CheckVersions() {
    if (!enableDownload) {
        co_return;
    }
    const std::string url = ConfigUrl(versionFile);
    const std::string configDir = persistentPrefix() + configFolder;
    // This routine and ProcessConfigFile both write into the directory, so it has to exist before
    // either gets that far.
    if (!engine::Directory::Exists(configDir)) {
        engine::Directory::CreateDirectory(configDir);
    }
    const std::string localCopy = configDir + versionFile;

    auto request = engine::WebRequest::Get(url);
    co_yield std::static_pointer_cast<engine::AsyncOperation>(request->SendWebRequest());

    std::string text;
    const bool ok = request->result() == engine::WebRequest::Result::Success &&
                    (request->responseCode() == 0 || request->responseCode() < 400);
    if (ok && request->downloadHandler() &&
        IsAcceptableTable(GameGLDDefine::GLD_NAME_Version, request->downloadHandler()->text())) {
        text = request->downloadHandler()->text();
        // Only a list that passed the check overwrites the stored one, so the fallback stays
        // usable.
        engine::File::WriteAllText(localCopy, text);
    } else {
        if (!ok) {
            engine::Debug::LogError("WWW error :version  " + request->error());
        }
        // Also reached when the request worked but its list was rejected. The stored copy is
        // checked again, as the file may have changed or been damaged since.
        if (auto stored = engine::File::ReadAllText(localCopy);
            stored && IsAcceptableTable(GameGLDDefine::GLD_NAME_Version, *stored)) {
            text = *stored;
        } else if (auto* asset = engine::Resources::Load<engine::TextAsset>(
                       GameGLDDefine::GetGLDResourcePath(GameGLDDefine::GLD_NAME_Version))) {
            text = asset->text();
        }
    }
    const GLDRows rows = CsvParser2::Parse(text);
    // The size is unsigned, so the comparison keeps a list of fewer than two rows from wrapping
    // round to a huge count.
    engine::Debug::LogError("Version : " + std::to_string(rows.size() > 2 ? rows.size() - 2 : 0) + " rows, " +
                            std::to_string(text.size()) + " bytes");
    for (std::size_t i = 2; i < rows.size(); ++i) {
        if (!rows[i].empty() && !rows[i][0].empty()) {
            // Each table runs in its own routine, so a slow or failed download does not hold up
            // the others.
            StartCoroutine(ProcessConfigFile(rows[i]), "ProcessConfigFile");
        }
    }
    co_yield engine::WaitForEndOfFrame{};
    // Set one frame end after the table routines were started; it does not wait for their
    // downloads to finish.
    _isReady = true;
}

// Brings one listed table up to date. The row is taken by value because the routine outlives the
// caller's loop, and a reference could dangle after the first suspension.
engine::Routine GameAssetsControl::ProcessConfigFile(GLDRow row) {
    const std::string name = row.size() > 0 ? row[0] : "";
    const std::string version = row.size() > 1 ? row[1] : "";
    bool force = false;
    // Name and version are checked before they go into a path, and the row's size before its third
    // cell is read.
    if (!IsKnownTableName(name) || !IsSafeVersion(version) || row.size() < 3 ||
        !base::TryParseBool(row[2], force)) {
        engine::Debug::LogError("GameAssetsControl->ProcessConfigFile: skipped a version-list row for [" +
                                (IsKnownTableName(name) ? name : std::string("unknown table")) +
                                "]: only known tables, versions of [A-Za-z0-9._-] and a True/False flag");
        co_return;
    }
    std::string content;
    bool reload = false;
    // The version is part of the file name: "general" at 1.2 is stored as "general_1.2.csv". A
    // listed 1.3 finds no such file and so leads to a download.
    const std::string localFile = persistentPrefix() + configFolder + name + "_" + version + ".csv";
    const bool exists = engine::File::Exists(localFile);
    // The force flag passes over the stored copy and downloads even when the version is unchanged.
    if (exists && !force) {
        if (auto stored = engine::File::ReadAllText(localFile); stored && IsAcceptableTable(name, *stored)) {
            content = *stored;
            reload = true;
        }
    }
    // Empty content means that no stored copy was accepted or tried, since IsAcceptableTable turns
    // empty texts away.
    if (content.empty()) {
        // The request names the table alone; the version only picks the local file.
        auto request = engine::WebRequest::Get(ConfigUrl(name + ".csv"));
        co_yield std::static_pointer_cast<engine::AsyncOperation>(request->SendWebRequest());
        const bool ok = request->result() == engine::WebRequest::Result::Success &&
                        (request->responseCode() == 0 || request->responseCode() < 400);
        if (!ok) {
            engine::Debug::LogError("WWW error :" + name + "  " + request->error());
        } else if (const std::string body =
                       request->downloadHandler() ? request->downloadHandler()->text() : "";
                   IsAcceptableTable(name, body)) {
            content = body;
            // Written only after the check, so a rejected body never becomes a stored copy.
            engine::File::WriteAllText(localFile, content);
            reload = true;
        }
    }
    engine::Debug::LogError(name + " NeedInitAgain: " + (reload ? "True" : "False") +
                            " Content: " + std::to_string(content.size()) + " bytes");
    // When nothing was accepted the table keeps the rows it has, normally those loaded by Start.
    if (reload) {
        // The content is passed in, so no test group suffix applies: a download replaces whichever
        // variant the start loaded.
        InitGLD(name, content, "");
    }
}

// Reads the activities table, as the one-argument getStartIndexByName does, so a row index from
// that method fits here. A table that is not loaded gives an empty text.
std::string GameAssetsControl::newGeneralCell(int rowIndex, int columnIndex) {
    GameGLDBase* table = GetTable(GameGLDDefine::GLD_NAME_activities);
    return table ? table->CellOrEmpty(rowIndex, columnIndex) : std::string();
}

int GameAssetsControl::getStartIndexByName(const std::string& name) {
    GameGLDBase* table = GetTable(GameGLDDefine::GLD_NAME_activities);
    // A table that is not loaded gives -1, the same as a missing section.
    return table ? getStartIndexByName(name, table->all()) : -1;
}

// Returns the first row whose first cell equals the name. An empty name is refused, as it would
// match the first blank row.
int GameAssetsControl::getStartIndexByName(const std::string& name, const GLDRows& rows) {
    if (name.empty()) {
        return -1;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The comparison is exact: case and trailing blanks count, as in the required section
        // "Truck - chance to get currency ".
        if (!rows[i].empty() && rows[i][0] == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace game
