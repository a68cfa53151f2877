#pragma once
// ContestPreparationSceneManager: the scene where the player prepares a contest entry: the chosen
// contest's poster behind the girl and horse, dressed with the dressage dress-up step, then the
// photo stage (CPSubmitControl). Back leads from the photo stage to dressing and from dressing to
// the scene's back scene; a submitted entry leads to the map. The engine owns the scene object.

#include "game/core/ClothesData.h"
#include "game/core/GameGenericSceneBase.h"
#include "game/ui/RoleData.h"
#include "runtime/engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class RawImage;
class Texture2D;
class Transform;
} // namespace engine

namespace game {

class CPSubmitControl;
class DressageDUControl;
class FCDressupUIAnimation;
class GameRoleControl;

class ContestPreparationSceneManager : public GameGenericSceneBase {
    HF_COMPONENT(ContestPreparationSceneManager, "game::ContestPreparationSceneManager")
public:
    ContestPreparationSceneManager() = default;
    ContestPreparationSceneManager(const ContestPreparationSceneManager&) = default;

    engine::Ref<engine::Transform> playerRoot;
    engine::Ref<CPSubmitControl> m_SubmitControl;
    engine::Ref<GameRoleControl> girlControl;
    engine::Ref<GameRoleControl> horseControl;
    engine::Ref<DressageDUControl> _dressageDuControl;
    engine::Ref<FCDressupUIAnimation> m_DressupAnimation;
    engine::Ref<engine::RawImage> m_ImageBackground;
    engine::Ref<engine::GameObject> m_BackgroundDressUp;
    // Ends the dressing stage: the clothes settled, the photo stage.
    engine::Ref<engine::GameObject> m_CompleteButton;
    // The scene's back button ("BackBtn").
    engine::Ref<engine::GameObject> m_BackButton;

    // The horse's categories: Saddle, Bridle, LegWarmers, then Hair once it is open.
    static std::vector<ClothesType> HorseCategories(bool horseHairOpen);

    void Start() override;
    void OnDestroy() override;
    void OnLoadingFinished() override;
    bool OnBackButtonPress() override;
    void OnButtonClickWithButtonName(const std::string& buttonName) override;
    // A special offer's outfit bought here: worn at once.
    void UpdateRoleDress(const std::string& specialOfferId) override;
    // Bought clothes go on the avatar whose role list names it, and are saved.
    void OnBuyClothes(const std::vector<ClothesData>& clothes) override;

    void PlayDressUp(RoleType type);
    void SetRoleSubmit();
    bool InPhotoSubmit() const { return m_InPhotoSubmit; }
    RoleType DressRoleType() const { return m_DressRoleType; }

private:
    void LoadBackground();
    void LoadCharacter();
    void InitDress();
    void SetTouch(bool enable);
    void CompleteDressing();
    std::string SelectedContestId() const;
    std::string SelectedContestName() const;

    engine::Ref<engine::Texture2D> m_TextureBackground;
    RoleType m_DressRoleType = RoleType::Girl_0;
    bool m_InPhotoSubmit = false;
};

} // namespace game
