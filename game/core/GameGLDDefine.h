#pragma once
// GameGLDDefine: the names of the design tables and where they live. Class-level only.

#include <string>

namespace game {

class GameGLDDefine {
public:
    static constexpr const char* GLD_NAME_Version = "version";
    static constexpr const char* GLD_NAME_giftboxes = "giftboxes";
    static constexpr const char* GLD_NAME_upgraded = "upgraded";
    static constexpr const char* GLD_NAME_activities = "activities";
    static constexpr const char* GLD_NAME_general = "general";
    static constexpr const char* GLD_NAME_IAPLinked = "IAPLinked";
    static constexpr const char* GLD_NAME_PopupTexts = "PopupTexts";
    static constexpr const char* GLD_NAME_FTUE = "ftue";
    static constexpr const char* GLD_NAME_resource = "resource";
    static constexpr const char* GLD_NAME_FreeRide = "FreeRide";
    static constexpr const char* GLD_NAME_ClothConfig = "ClothConfig";
    static constexpr const char* GLD_NAME_RoleNames = "RoleNames";
    static constexpr const char* GLD_NAME_SpecialOfferPack = "SpecialOfferPack";
    static constexpr const char* GLD_NAME_NaMission = "NaMission";
    static constexpr const char* GLD_NAME_DaMission = "DaMission";
    static constexpr const char* GLD_NAME_GeMission = "GeMission";
    static constexpr const char* GLD_NAME_CompetitionScore = "CompetitionScore";
    static constexpr const char* GLD_NAME_OpponentsData = "OpponentsData";
    static constexpr const char* GLD_NAME_LevelRequirement = "LevelRequirement";
    static constexpr const char* GLD_NAME_Christmas = "ChristmasGLD";
    static constexpr const char* GLD_NAME_SpinDatas = "SpinDatas";
    static constexpr const char* Gld_Name_LoadingHint = "LoadingHintsGld";
    static constexpr const char* GLD_NAME_FestivalDiscount = "FestivalDiscount";
    static constexpr const char* GLD_NAME_DressageScore = "DressageScore";
    static constexpr const char* GLD_NAME_DressageOpponent = "DressageOpponent";
    static constexpr const char* GLD_NAME_DressageCompetition = "DressageCompetition";
    static constexpr const char* GLD_NAME_DressageRank = "DressageRankData";
    static constexpr const char* GLD_NAME_FashionContest = "FashionContest";
    static constexpr int ODR_Limit_Level = 50000;
    static constexpr const char* ODR_Limit_File = "ODRLimitList";

    // "GLD/{0}": where the resources folder holds a table.
    static std::string GetGLDResourcePath(const std::string& name) { return "GLD/" + name; }
    // The trimmed text as an integer; 0 when it is not one.
    static int TextToInt(const std::string& text);

    // Level packs and the names of the assets they hold (asset names are lower case).
    static std::string GetOdrLvBundleName(int level);                     // "level_{0}_pack"
    static std::string GetOdrModelBundleName(const std::string& name);    // "{0}_mod"
    static std::string GetOdrMaterialBundleName(const std::string& name); // "{0}_mat"
    static std::string GetOdrIconBundleName(const std::string& name);     // "{0}_ico"
    static std::string GetOdrDuIconPack(int level);                       // "DuIconPack_Lv_{0}"
};

// Base of configuration records of other parts of the game.
struct ComConfigData {
    std::string version = "0.0.1";
    std::string name;
};

// Base of level-ranged data records of other parts of the game.
struct ComLevelData {
    std::string name;
    int order = 0;
    int minLevel = 1;
    int maxLevel = 2;
    bool active = true;
};

// The invariant float reader of the design data.
class ComParse {
public:
    // Blanks at both ends, a sign, a decimal point, "," as thousands separator and an exponent;
    // throws base::FormatException for anything else.
    static float FloatParse(const std::string& text);
};

} // namespace game
