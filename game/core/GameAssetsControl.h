#pragma once
// GameAssetsControl: the owner of the game's design data. The one component of the process loads
// every registered design table when it starts, keeps the table objects in class-wide storage for
// the whole process (every reader goes through it) and, when downloads are enabled, brings tables
// up to date from a version list on the design-data server, keeping the copies in the
// persistent-data folder under names that carry the version. It also builds the clothing
// catalogue and the outfit packs from their tables, and holds the cell-value parsers every table
// uses.
//
// Downloads are outside input: only known table names and versions made of [A-Za-z0-9._-] reach a
// file name or a URL, an HTTP error status is a failure, and a body is stored or loaded only after
// it parsed as the expected table. Logs name tables and sizes, never their content.
//
// Level packs: assets met from a player level on live in one asset bundle per level
// ("level_{0}_pack"); the pack table "GLD/ODRLimitList" says which asset is in which level's pack.
// The control requests the packs up to one level above the player's through the asset-bundle
// manager, keeps the loaded ones for the process, announces each on onAssetBundleReady and keeps
// the prepared levels in the record file "drf.ope" in the persistent-data folder.

#include "game/core/ClothesData.h"
#include "game/core/GameGLDBase.h"
#include "game/core/ODRLimitList.h"
#include "game/core/SpecialOfferPackData.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/routines/Routine.h"
#include "runtime/inject/Signal.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class AssetBundle;
} // namespace engine

namespace game {

class GameGeneralGLD;
class GameUpgradesGLD;
class GameGiftBoxesGLD;
class GameActivitiesGLD;
class GameIAPLinkedGLD;
class GamePopupTextsGLD;
class GameResourceGLD;

class GameAssetsControl : public engine::MonoBehaviour {
    HF_COMPONENT(GameAssetsControl, "game::GameAssetsControl")

public:
    // Which A/B file variant a table follows (suffix groups of the design-data test).
    enum class SuffixGroup { None, A, B, C };
    struct RegistryEntry {
        const char* name;
        SuffixGroup group;
    };
    // The registry in load order; InitGLD ignores every other name.
    static const std::vector<RegistryEntry>& Registry();
    // The file suffix of a table for a design-data group ("_b" ... "_e", or empty).
    static std::string GetSuffix(SuffixGroup group, int gldGroup);

    // The one instance, or null before it woke.
    static GameAssetsControl* Instance() { return assetsControl; }

    // --- Tables (class-wide; created at their first load and kept for the process) ---
    // The table object of a registry name, or null when it was never loaded.
    static GameGLDBase* GetTable(const std::string& name);
    template <class T> static T* GetTable(const std::string& name) {
        return dynamic_cast<T*>(GetTable(name));
    }
    static GameGeneralGLD* gameGeneralGLD();
    static GameUpgradesGLD* gameUpgradesGLD();
    static GameGiftBoxesGLD* gameGiftBoxesGLD();
    static GameActivitiesGLD* gameActicitiesGLD();
    static GameIAPLinkedGLD* gameIAPLinkedGLD();
    static GamePopupTextsGLD* gamePopupTextsGLD();
    static GameResourceGLD* gameResourceGLD();
    static GameGLDBase* gameFreeRideGLD() { return GetTable("FreeRide"); }
    static GameGLDBase* gameSpinDatasGLD() { return GetTable("SpinDatas"); }
    static GameGLDBase* dressageScoreGLD() { return GetTable("DressageScore"); }
    static GameGLDBase* dressageOpponentGLD() { return GetTable("DressageOpponent"); }
    static GameGLDBase* gameChristmasGld() { return GetTable("ChristmasGLD"); }
    // The rows last loaded for the clothing catalogue and the special-offer packs.
    static GameGLDBase* clothConfigRows() { return GetTable("ClothConfig"); }
    static GameGLDBase* specialOfferPackRows() { return GetTable("SpecialOfferPack"); }

    // Lets the part of the game that owns a table class create its object (before the first load);
    // until then the rows live in a plain named table. A class registered with
    // HF_REGISTER_GLD_TABLE is known from program start and survives ResetForTests; one registered
    // here is forgotten by it (a test's stand-in) and wins over the former.
    using TableFactory = std::function<std::unique_ptr<GameGLDBase>()>;
    static void RegisterTableClass(const std::string& name, TableFactory factory);
    // Used by HF_REGISTER_GLD_TABLE; returns true.
    static bool RegisterTableClassAtStart(const char* name, TableFactory factory);
    // --- Clothing catalogue and special-offer packs (class-wide; rebuilt on every load) ---
    // Builds the catalogue from the content, or from the text asset at the path when the content is
    // empty: every row after the header except spacers, in table order. An id already listed keeps
    // its first item (logged). Without any text the catalogue stays as it was (logged).
    static void InitClothDatas(const std::string& path, const std::string& content);
    // Builds the packs likewise, keyed by tag; rows without a tag are blank lines and give no pack,
    // a repeated tag keeps its first pack (logged).
    static void InitSpecialOfferPack(const std::string& path, const std::string& content);
    static const std::vector<ClothesDataPtr>& allCloth();
    static const std::map<std::string, ClothesDataPtr>& allIdDic();
    static const std::map<ClothesType, std::vector<ClothesDataPtr>>& clothDic();
    static const std::map<std::string, std::vector<ClothesDataPtr>>& outfitSpecialOfferDic();
    static const std::vector<SpecialOfferPackDataPtr>& allSpecialOfferPack();
    static const std::map<std::string, SpecialOfferPackDataPtr>& outfitSpecialOfferPackDic();
    // The item of that id, or null (also before the catalogue was built).
    static ClothesDataPtr getClothData(const std::string& id);
    // The items of an outfit in table order; a new empty list for a tag no item carries.
    static std::vector<ClothesDataPtr> GetSpecialOfferOutfit(const std::string& tag);
    // The pack of that tag, or null.
    static SpecialOfferPackDataPtr GetSpecialOfferPackData(const std::string& tag);

    // The design-data group of the A/B tests, as ABTestControl holds it; -1 (no suffix) unless a
    // test result sets one, and without an engine.
    static int gldGroup();
    static void set_gldGroup(int group);

    // Forgets every table, factory, the catalogue, the packs and the instance (tests only).
    static void ResetForTests();

    // --- Loading ---
    // Loads every registry table in order, each with the suffix of its group.
    void InitGld();
    // Loads one table from the content, or from "GLD/" + name + suffix when the content is empty.
    static void InitGLD(const std::string& name, const std::string& content, const std::string& suffix);

    // --- Version check (frame-stepped) ---
    engine::Routine CheckVersions();
    engine::Routine ProcessConfigFile(GLDRow row);
    bool isReady() const { return _isReady; }
    std::string serverPrefix() const { return serverBaseUrl + assetsFolder; }
    std::string localPrefix() const;
    std::string persistentPrefix() const;

    // The cell of the activities table, or the empty text.
    static std::string newGeneralCell(int rowIndex, int columnIndex);
    // The first row whose cell 0 is the name, or -1; neither caches nor logs.
    static int getStartIndexByName(const std::string& name);
    static int getStartIndexByName(const std::string& name, const GLDRows& rows);

    // True for the names of the game's design tables (the only names a version list may carry).
    static bool IsKnownTableName(const std::string& name);
    // True for a version text of [A-Za-z0-9._-], at most 64 characters.
    static bool IsSafeVersion(const std::string& version);
    // Whether a downloaded body is the table of that name (parses to rows and holds the sections
    // its table class needs); the reason is logged otherwise.
    static bool IsAcceptableTable(const std::string& name, const std::string& body);

    // --- Cell-value parsers (throw base::FormatException for a text that is not a number) ---
    // Every "%" removed, blanks trimmed, then ComParse::FloatParse.
    static float ParseToFloat(const std::string& text);
    // 2147483647 for an open band ("30+"); else the integer after the last "-" (or the whole text).
    static int ParseToMaxInt(const std::string& text);
    // The start of a band: "30+" gives 30, "5-9" gives 5; the text must hold "+" or "-".
    static int ParseToMinInt(const std::string& text);
    // 2147483647 for an open band; else the text as an integer.
    static int ParseToMaxInt2(const std::string& text);
    // "5+" and "5" both give 5.
    static int ParseToMinInt2(const std::string& text);

    // --- Level packs ---
    // Dispatched with a level pack's name when it became available (per engine world).
    static inject::Signal<std::string>& onAssetBundleReady();
    // The pack table, read on first use and kept; empty (logged) when it is missing or broken.
    const ODRLimitList& odrData();
    // Loads the record of prepared levels once: a missing file resets it to the packs up to
    // level 2, an unreadable one to an empty record (logged). A record left by older builds beside
    // the persistent folder is moved into it first.
    void InitDownloadRecord();
    // The level + 1, limited to 0 and the player's level cap.
    int GetMaxLvShouldPrepared(int level) const;
    // Replaces the record by the levels 0 to `level` that have a pack, ascending, and stores it.
    void ForcePreparePacksToLv(int level);
    // Appends a level not yet recorded and stores the whole record.
    void AddRecordLv(int level);
    // Requests every pack of a level up to GetMaxLvShouldPrepared(level) that is neither loaded nor
    // being requested; each request counts in assetBundleTotalAmount.
    void ProcessOdrAssets(int level);
    // Requests one pack (an empty name: the level's pack) with the tag levelPackTag + level.
    void RequestOdrAssetByLv(int level, const std::string& packName);
    bool assetBundleAllReady() const;
    // The completion of a pack request.
    void OnDownloadEvent(engine::AssetBundle* pack, const std::string& error, const std::string& tag);
    bool IsOdrAvailable(const std::string& packName) const;
    // The loaded pack, or null.
    engine::AssetBundle* GetAssetBundleByName(const std::string& packName) const;
    engine::AssetBundle* GetAssetBundleByLv(int level) const;
    // The level of an asset in the pack table; 0 when it is not listed.
    int GetLvByAssetName(const std::string& assetName);
    // The levels recorded as prepared, in the order they were recorded (empty before the record
    // was loaded).
    const std::vector<int>& downloadRecordList() const;
    // The record file: the persistent-data folder joined with downloadRecordFile.
    std::string recordFilePath() const;
    // Where older builds wrote it: the folder's path and the file name run together.
    std::string legacyRecordFilePath() const;

    // The asset named by the path from the pack of the level of its model asset name
    // (GameGLDDefine::GetOdrModelBundleName); null (logged) when that pack is not loaded.
    static engine::Object* Load(const std::string& assetPath);
    // Finds the pack as Load does: when it is loaded, calls back at once with the asset (null when
    // the pack lacks it); otherwise shows ComAssetsNotReadyPopup for that pack and calls back once
    // the popup got it (the pack is requested first when no request runs). A popup that ends
    // without the pack never calls back.
    static void LoadBundleAssetObject(const std::string& assetPath, std::function<void(engine::Object*)> callback);
    template <class T>
    static void LoadBundleAsset(const std::string& assetPath, std::function<void(T*)> callback) {
        LoadBundleAssetObject(assetPath, [callback = std::move(callback)](engine::Object* asset) {
            if (callback) {
                callback(dynamic_cast<T*>(asset));
            }
        });
    }

    std::optional<ODRLimitList> odrLimit;
    std::map<std::string, engine::Ref<engine::AssetBundle>> odrDownloadedList;
    const std::string levelPackTag = "tag_level_";
    const std::string downloadRecordFile = "drf.ope";
    std::optional<std::vector<int>> recordList;
    int assetBundleTotalAmount = 0;
    // Seconds a pack request may go without progress.
    static constexpr float kPackRequestTimeout = 20.0f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Settings of the component.
    bool useServer = true;
    bool enableDownload = false;
    std::string serverBaseUrl;
    bool startGame = false;

    const std::string versionFile = "version.csv";
    static constexpr const char* assetsFolder = "assets/";
    static constexpr const char* uiFolder = "art/";
    static constexpr const char* configFolder = "config/";

private:
    static GameAssetsControl* assetsControl;
    std::string ConfigUrl(const std::string& file) const;
    // Moves a record older builds left beside the persistent folder into it, once.
    void MigrateLegacyRecord() const;
    void WriteRecord() const;
    bool _isReady = false;
};

} // namespace game

// At namespace scope in the .cpp of a design-table class another part of the game owns, with the
// class's qualified name: the registry creates that class for the table of that name.
//     HF_REGISTER_GLD_TABLE(game::GameFreeRideGLD, "FreeRide")
#define HF_REGISTER_GLD_TABLE(QualifiedClass, name)                                                          \
    HF_DETAIL_REGISTER_GLD_TABLE_AT(QualifiedClass, name, __COUNTER__)
#define HF_DETAIL_REGISTER_GLD_TABLE_AT(QualifiedClass, name, N)                                             \
    HF_DETAIL_REGISTER_GLD_TABLE_CAT(QualifiedClass, name, N)
#define HF_DETAIL_REGISTER_GLD_TABLE_CAT(QualifiedClass, name, N)                                            \
    namespace {                                                                                              \
    [[maybe_unused]] const bool hf_gld_table_registered_##N =                                                \
        ::game::GameAssetsControl::RegisterTableClassAtStart(                                                \
            name, [] { return std::make_unique<QualifiedClass>(); });                                        \
    }
