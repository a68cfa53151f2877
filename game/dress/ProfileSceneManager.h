#pragma once
// ProfileSceneManager: the profile scene, where the player shapes the looks of the rider and the
// horse the rest of the game shows (body, skin, head and eyes of the rider; gender, mane and tail
// of the horse) and renames them. Two posing avatars, a tab per avatar, a category column and an
// item grid of the dress-up buttons, a camera that moves to the part edited, and the unpaid-clothes
// check of tried items before leaving (back button, complete button and the device back key). It
// is also a step of the first-time flow: only the horse is shown, without a back button, and the
// end of the scene moves the flow on. One per profile scene; owned by the engine.

#include "game/core/ActivityType.h"
#include "game/core/ClothesData.h"
#include "game/core/GameGenericSceneBase.h"
#include "game/ui/RoleData.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Camera;
class GameObject;
class Text;
class Transform;
} // namespace engine

namespace game {

class DressCategoryBtn;
class DressItemBtn;
class GameDressStateModel;
class GameRoleControl;

// What the ProfileSceneManager holds once it runs; a clone of its template starts without it.
struct ProfileSceneManagerRun {
    std::shared_ptr<GameDressStateModel> dressStateModel;
    engine::Ref<GameRoleControl> girlControl;
    engine::Ref<GameRoleControl> horseControl;
    engine::Ref<GameRoleControl> curRoleControl;
    engine::Ref<engine::Transform> girlRoot;
    engine::Ref<engine::Transform> horseRoot;
    engine::Ref<engine::Transform> curRoleRoot;
    engine::Ref<engine::Camera> mainCam;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Transform> uiRootTrans;
    engine::Ref<engine::GameObject> backBtn;
    engine::Ref<engine::GameObject> handTipUi;
    bool shouldShowTip = false;
    int selectItemSum = 0;
    float girlAnimTime = 0.0f;
    float horseAnimTime = 0.0f;
    engine::Ref<engine::Transform> categoryGrid;
    engine::Ref<engine::Transform> itemGrid;
    engine::Ref<engine::Transform> centerTrans;
    engine::Ref<engine::Transform> girlCamPoint;
    engine::Ref<engine::Transform> horseCamPoint;
    engine::Ref<engine::Transform> girlEyeCamePoint;
    engine::Ref<engine::Transform> horseGenderPoint;
    bool cameraPosInit = false;
    engine::Ref<DressCategoryBtn> curCateBtn;
    std::string roleKey = "girl";
    engine::Ref<DressItemBtn> curItemBtn;
    std::vector<engine::Ref<DressItemBtn>> allItemBtns;
    engine::Ref<engine::Transform> centerItem;
    int updateIndex = -1;
    bool haveTakeOffCloth = false;
    engine::Ref<engine::Transform> girlTabUi;
    engine::Ref<engine::Transform> horseTabUi;
    engine::Ref<engine::GameObject> nextButtonUi;
    // The start routine has finished; the button of the last leave (empty: not left).
    bool started = false;
    std::string lastLeave;
};

struct ProfileSceneManagerHeld {
    bool _inFirstTimeFlow = false;
    base::Subscription _takeOnSub;
    base::Subscription _saveSub;
    base::Subscription _rebindSub;
    base::Subscription _nameSub;
};

class ProfileSceneManager : public GameGenericSceneBase,
                            public base::FreshOnCopyFields<ProfileSceneManagerRun>,
                            private base::FreshOnCopyFields<ProfileSceneManagerHeld> {
    HF_COMPONENT(ProfileSceneManager, "game::ProfileSceneManager")
    HF_INJECTABLE(ProfileSceneManager, GameGenericSceneBase);

public:
    static constexpr const char* kCategoryTemplate = "DressCategoryBtn";
    static constexpr const char* kItemTemplate = "DressItemBtn";
    static constexpr const char* kHandTemplate = "HandTipPrefab";
    static constexpr float kGridStartY = -900.0f;
    // Seconds after the second item put on until the next-button tip shows.
    static constexpr float kNextTipDelay = 30.0f;

    ProfileSceneManager() = default;
    ProfileSceneManager(const ProfileSceneManager& other);

    // The parts put on together with a skin, and the tail that goes with a horse mane.
    static const std::map<std::string, std::vector<std::string>>& GirlSkins();
    static const std::map<std::string, std::vector<std::string>>& HorseHairs();

    ActivityType editorRoleType = ActivityType::DressHorse;
    int ftueIndex = 2;
    std::vector<ClothesType> girlClothTypes = {ClothesType::Body};
    std::vector<ClothesType> horseClothTypes = {ClothesType::Body};
    bool useBasicClothes = true;
    float rotateSpeed = 50.0f;
    float pinchSpeed = 50.0f;

    void SelectRole(RoleType type);
    void CreateCategoryUis();
    void SelectCategory(DressCategoryBtn* button);
    void UpdateItemUis();
    void SelectItem(DressItemBtn* button);
    void UpdateItemSelect();
    void OnButtonClickWithButtonName(const std::string& buttonName) override;
    // The back key settles tried items like the back button.
    bool OnBackButtonPress() override;
    void CheckNeedPayClothes(const std::string& buttonName);
    // Acts on the pay popup's result (0 closed, 1 remove, 2 bought, 3 nothing to pay).
    void ApplyPayResult(int code, const std::string& buttonName, const std::vector<ClothesDataPtr>& unpaid);
    void EnterNewScene(const std::string& buttonName);
    void OnNameChangeEvent(const std::string& name);
    void OnTakeOnClothEvent(GameRoleControl* role, ClothesDataPtr clothes);
    void OnSaveClothesEvent();
    void OnRebindEvent(GameRoleControl* role);
    void ProcessDragUi(float deltaX, float deltaTime);
    void PlayPoseAnim(GameRoleControl* role);

    void Update() override;

protected:
    void Start() override;
    void RemoveListeners() override;
    void PlayEnd() override;

private:
    engine::Routine StartRoutine();
    engine::Routine NextButtonTip();
    engine::Routine DelayedLeave(float seconds, std::string buttonName);
    void CenterStep();
    void RemoveHand();
};

} // namespace game
