#pragma once
// DressSceneManager: the dress-up scene, where the player dresses one role at a time, the rider
// in the rider house or the horse in the horse house: the role on a turntable, a column of
// category buttons, the item list of the chosen category, the style read-out of rider and horse
// together and, when the competition sent the player here, the chosen level's skill requirements
// with a start button. Priced items are worn on trial and settled (paid or taken off) through
// DressNeedPayPopup when the player leaves. The camera moves to a pose that fits the category.
// One per dress scene; owned by the engine, it lives and dies with its scene.

#include "game/core/ActivityType.h"
#include "game/core/ClothesData.h"
#include "game/core/GameGenericSceneBase.h"
#include "game/progress/missions/ActivityMission.h"
#include "game/core/RoleSkillType.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/math/Vector3.h"
#include "studio/core/MirraTouchHold.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Camera;
class GameObject;
class RectTransform;
class Text;
class Transform;
} // namespace engine

namespace game {

class ComUiDragOperationControl;
class DressCategoryBtn;
class DressItemBtn;
class DressNeedSkillPanel;
class GameBuildingModelCreator;
class GameDressStateModel;
class GameRoleControl;
class LevelInfoManager;

// Camera poses of a category: "near" is the close-up (curPercent 0), "far" the overview (1).
struct DressCameraPose {
    float startPercent = 1.0f;
    engine::Vector3 nearPos, nearEulr, farPos, farEulr;
    float roleYaw = -63.0f;
};

// What the style read-out shows: the saved looks' style, the current one and the layout.
struct DressStyleReadout {
    int saved = 0;
    int current = 0;
    bool markerShown = false;
    std::string addText;
    bool lower = false; // the add text is red
};

// What a DressSceneManager holds once it runs; a clone of its template starts without it.
struct DressSceneManagerRun {
    // --- Found when the scene registers ---
    std::shared_ptr<GameDressStateModel> dressStateModel;
    std::shared_ptr<LevelInfoManager> levelInfoManager;

    // --- Set by the scene's content ---
    engine::Ref<engine::Transform> roleRoot;
    engine::Ref<engine::Transform> sceneRoot;
    engine::Ref<engine::Transform> categoryGrid;
    engine::Ref<engine::Transform> itemGrid;
    engine::Ref<engine::Transform> centerTrans;
    engine::Ref<engine::Text> styleText;
    engine::Ref<engine::Text> styleAddText;
    engine::Ref<engine::RectTransform> styleBg;
    engine::Ref<engine::GameObject> needSkillPanel;
    engine::Ref<engine::Text> startCostText;
    engine::Ref<engine::Text> levelNameText;
    engine::Ref<engine::GameObject> tempGrayBg;
    engine::Ref<engine::GameObject> flyToTitle;
    engine::Ref<ComUiDragOperationControl> uiDragControl;
    engine::Ref<engine::GameObject> girlListBtn;
    engine::Ref<engine::GameObject> horseListBtn;
    // Builds the house the scene takes place in (the rider's house for the girl, the horse's house
    // with its surroundings for the horse) when the scene starts.
    engine::Ref<GameBuildingModelCreator> buildingCreator;

    // --- Run-time state ---
    engine::Ref<GameRoleControl> curRoleControl;
    engine::Ref<engine::Camera> mainCam;
    std::string roleKey = "girl";
    engine::Ref<DressCategoryBtn> curCateBtn;
    engine::Ref<DressItemBtn> curItemBtn;
    std::vector<engine::Ref<DressItemBtn>> allItemBtns;
    engine::Ref<engine::Transform> centerItem;
    int updateIndex = -1;
    int tipStep = 100;
    engine::Ref<engine::GameObject> handTipUi;
    bool haveTakeOffCloth = false;
    int poseIndex = -1;
    float roleAnimTime = 0.0f;
    bool needCheckSkill = false;
    std::vector<std::pair<RoleSkillType, int>> curSkillList;
    // The role's current value of each requirement (after UpdateSkillUis).
    std::vector<int> curSkillValues;
    bool startShown = false;
    int shouldUpdateStyle = 1;
    float curPercent = 0.0f;
    DressCameraPose curPose;
    bool updateCurrentCloth = false;
    int totoalFlyAmount = 0;
    int readyFlyClothes = 100;
    int appearFlyAmount = 0;
    // The style read-out as last shown.
    DressStyleReadout style;
    // The start-up routine has finished.
    bool started = false;
    // The button of the last leave (empty: not left).
    std::string lastLeave;
};

struct DressSceneManagerHeld {
    base::Subscription _takeOnSub;
    base::Subscription _saveSub;
    base::Subscription _dragSub;
    inject::ListenerId _pinchListener = 0;
    inject::ListenerId _flyListener = 0;
    std::optional<studio::MirraTouchHold> _flyHold;
};

class DressSceneManager : public GameGenericSceneBase,
                          public base::FreshOnCopyFields<DressSceneManagerRun>,
                          private base::FreshOnCopyFields<DressSceneManagerHeld> {
    HF_COMPONENT(DressSceneManager, "game::DressSceneManager")
    HF_INJECTABLE(DressSceneManager, GameGenericSceneBase);

public:
    static constexpr const char* kTipKey = "dressTipKey";
    static constexpr const char* kCategoryTemplate = "DressCategoryBtn";
    static constexpr const char* kItemTemplate = "DressItemBtn";
    static constexpr const char* kHandTemplate = "HandTipPrefab";
    static constexpr float kGridStartY = -900.0f;

    DressSceneManager() = default;
    DressSceneManager(const DressSceneManager&) = default;

    using CameraPose = DressCameraPose;
    static CameraPose PoseFor(ClothesType type, bool horse);

    using StyleReadout = DressStyleReadout;
    static StyleReadout ComputeStyle(const std::vector<std::string>& savedGirl, const std::vector<std::string>& savedHorse,
                                     const std::vector<ClothesDataPtr>& wornNow, bool dressingHorse);
    // The items a category lists, by level (table order among equals): on show, for the role.
    static std::vector<ClothesDataPtr> ListedItems(ClothesType type, const std::string& roleKey);
    // The tail that goes with a horse mane: the id with "hair" replaced by "tail"; none when the
    // catalogue has no such item.
    static ClothesDataPtr MatchingTail(const ClothesData& mane);
    // Takes a trial item off: the role's default item of its type back, or, when the role has no
    // default of the type, the item saved as worn (an empty slot would drop the saved look).
    static void TakeOffTrial(GameRoleControl& role, const ClothesDataPtr& item);
    // A pose index 0..3 other than the previous one.
    static int NextPose(int previous, float random01);

    // --- Set by the scene's content (its references are in DressSceneManagerRun) ---
    ActivityType editorRoleType = ActivityType::DressHorse;
    std::vector<ClothesType> girlClothTypes = {ClothesType::Tops, ClothesType::Pants, ClothesType::Shoes,
                                               ClothesType::Hair, ClothesType::HeadGear};
    std::vector<ClothesType> horseClothTypes = {ClothesType::Saddle, ClothesType::Bridle};
    bool useBasicClothes = true;
    float rotateSpeed = 50.0f;
    float pinchSpeed = 50.0f;

    bool IsHorse() const;

    void OnButtonClickWithButtonName(const std::string& buttonName) override;
    bool OnBackButtonPress() override;

    // The unpaid-clothes check before leaving with the button's name.
    void CheckNeedPayClothes(const std::string& buttonName);
    // Acts on the pay popup's result (0 closed, 1 remove, 2 bought, 3 nothing to pay); `bought` are
    // the items the popup's buy made owned.
    void ApplyPayResult(int code, const std::string& buttonName, const std::vector<ClothesDataPtr>& unpaid,
                        const std::vector<ClothesDataPtr>& bought = {});
    void EnterNewScene(const std::string& key);

    void CreateCategoryUis();
    void SelectCategory(DressCategoryBtn* button);
    void UpdateItemUis();
    void SelectItem(DressItemBtn* button);
    void OnTakeOnClothEvent(GameRoleControl* role, ClothesDataPtr clothes);
    void OnSaveClothesEvent();
    void UpdateStyles() { shouldUpdateStyle = 2; }
    void UpdateSkillUis();
    // The requirement rows' panel on needSkillPanel, or none.
    DressNeedSkillPanel* SkillPanel() const;
    void UpdateItemSelect();
    void ZoomToFar();
    void PlayPoseAnim();
    void UpdateRoleDress(const std::string& specialOfferId) override;
    void OnBuyClothes(const std::vector<ClothesData>& clothes) override;
    // A drag on the drag area; a pinch's change of finger gap.
    void ProcessDragUi(float deltaX, float deltaTime);
    void ProcessPinch(float delta, float deltaTime);
    // The style read-out from the record and the worn clothes.
    void RefreshStyle();
    // The gained-clothes fly-in: one fly per gained item's UI object, the grey background meanwhile.
    void OnFlyClothes(studio::MirraSceneID sceneId,
                      const std::map<ClothesType, engine::Ref<engine::GameObject>>& clothes);
    // The outfit offer after a payment: a paid item's outfit whose offer was never shown and that
    // is not wholly owned, picked at random; empty when none.
    std::string PickOutfitOffer(const std::vector<ClothesDataPtr>& paid, float random01) const;

    void Update() override;

protected:
    void Start() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void PlayEnd() override;

private:
    // The prefix of the scene's log lines.
    static constexpr const char* kDressLog = "DressSceneManager->";

    engine::Routine StartRoutine();
    engine::Routine DelayedLeave(float seconds, std::string buttonName);
    engine::Routine FlyCloth(engine::Ref<engine::GameObject> item, float delay);
    engine::Routine OutfitOffer(std::string tag);
    void InitSkillRequirement();
    void CenterStep();
    ActivityMission VisitMission() const;
    void DestroyHand();
};

} // namespace game
