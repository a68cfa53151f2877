#pragma once
// CPSubmitControl: the photo stage of the contest preparation scene: it takes the entry photo, the
// leaderboard picture and the two avatar pictures of the dressed girl and horse, checks the entry's
// cost, hands the entry to the multiplayer bridge, and charges the cost only once the server
// accepted it; then the game returns to the map. The four pictures are the control's: destroyed
// before a new photo and with the control. While the write is awaited touch is off and the busy
// indicator "FashionContest_Submit" shows; every end of the write (a failed or faulted one
// included) turns them back. A component of the scene; the scene owns it.

#include "game/ui/ComPopupBase.h"
#include "game/ui/RoleData.h"
#include "online/contest/game/FashionContestItemData.h"
#include "online/contest/game/MPContestSubmitData.h"
#include "online/contest/module/MultiplayerWriteResultData.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector3.h"
#include "runtime/engine/routines/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Camera;
class Canvas;
class GameObject;
class RawImage;
class Text;
class Texture2D;
} // namespace engine

namespace game {

class ComPopupBase;
class ContestEnergyView;
class ContestDiamondView;
class GameRoleControl;

class CPSubmitControl : public engine::MonoBehaviour {
    HF_COMPONENT(CPSubmitControl, "game::CPSubmitControl")
public:
    static constexpr const char* kIndicatorKey = "FashionContest_Submit";
    static constexpr int kPremiumCost = 10;
    static constexpr int kTextureMaxSize = 500;

    // What a submit tap leads to before anything is uploaded.
    enum class EntryCheck { Submit, NotEnoughGems, NotEnoughEnergy, Unknown };

    CPSubmitControl() = default;
    CPSubmitControl(const CPSubmitControl&) = default;

    static constexpr const char* kPhotoPopupName = "fashioncontest_take_photo";
    // The scene camera while the photo stage shows, and while it does not.
    static constexpr float kCameraShownX = 0.33f;
    static constexpr float kCameraHiddenX = -0.1f;
    static constexpr float kCameraMoveTime = 0.2f;
    static constexpr float kShotPopTime = 0.2f;
    static constexpr float kShotFieldOfView = 55.0f;

    std::vector<engine::Ref<engine::GameObject>> m_ActiveArray;
    engine::Ref<engine::GameObject> m_ShotRoot;
    engine::Ref<engine::GameObject> m_ScaleRoot;
    engine::Ref<engine::RawImage> m_RawImage;
    engine::Ref<engine::Camera> m_Camera;
    engine::Ref<engine::GameObject> m_ButtonGirl;
    engine::Ref<engine::GameObject> m_ButtonHorse;
    engine::Ref<engine::GameObject> m_ButtonCloseShot;
    engine::Ref<engine::Canvas> m_BackgroundCanvas;
    engine::Ref<engine::Camera> m_AvatarCam;
    int m_TextureMaxSize = kTextureMaxSize;
    engine::Vector3 ScreenShotPos{0.5f, 1.67f, 7.3f};
    engine::Ref<engine::GameObject> m_ButtonSubmit;
    engine::Ref<engine::GameObject> m_ButtonSubmitDiamond;
    engine::Ref<engine::Text> m_ButtonSubmitDiamondText;
    engine::Ref<ContestEnergyView> m_EnergyView;
    engine::Ref<ContestDiamondView> m_DiamondView;
    engine::Ref<engine::GameObject> m_FlyDiamondEnd;
    std::function<void(RoleType)> OnDressUpAction;
    // Where the stage leads once the entry is done; the scene switch to the map by default.
    std::function<void()> OnLeaveToMap;
    // Opens the store at its gems; GameStorePopup by default.
    std::function<void()> OnOpenGemStore;

    online::MPContestSubmitData m_SubmitData;
    std::optional<online::FashionContestItemData> m_ContestItemData;

    void Start() override;
    void OnDestroy() override;
    void SetRole(GameRoleControl* girl, GameRoleControl* horse);
    // The photo, the leaderboard picture and both avatar pictures; the entry record filled from
    // them and from the clothes the scene's avatars wear.
    void GoScreenShot();
    // The entry photo: the scene camera at the photo pose over the poster, CardMakerShoot's box.
    engine::Texture2D* TakeScreenShot(int max);
    void DestroyTexture();
    // {"girl":{"dress":[...]},"horse":{"dress":[...]}} of what the avatars wear.
    static std::string RoleDataJson(const GameRoleControl* girl, const GameRoleControl* horse);
    engine::Texture2D* TexturePhoto() const { return m_TexturePhoto.get(); }
    engine::Texture2D* TextureGirl() const { return m_TextureGirl.get(); }
    engine::Texture2D* TextureHorse() const { return m_TextureHorse.get(); }
    engine::Texture2D* TextureLeaderboard() const { return m_TextureLeaderboard.get(); }
    void Show();
    void Hide();
    void UpdateDiamondColor();
    static EntryCheck CheckEntry(const online::FashionContestItemData& contest, int gems, bool energyLeft);
    // Checks the cost (the gems store or the no-energy popup when it falls short), then TrySubmit.
    void GoSubmit();
    void TrySubmit();
    void OnWriteResult(std::shared_ptr<online::MultiplayerWriteResultData> result);
    void PlayConsume();
    static std::string GetErrorInfo(int code);
    // Handled while the photo view pops in (nothing happens) or is open (it closes); not handled
    // without a photo view, so the scene goes back to dressing.
    bool OnBackButtonPress();
    void CloseScreenShot();
    bool m_InShowScreenShot = false;
    engine::Ref<engine::GameObject> m_ButtonShot;

    bool InSubmit() const { return m_InSubmit; }
    bool InConsume() const { return m_InConsume; }
    // The text of the last "Failed Submission" popup; empty when none showed.
    const std::string& LastErrorText() const { return m_LastErrorText; }
    // The "Failed Submission" popup while it shows.
    ComPopupBase* ErrorPopup() const { return m_ErrorPopup.get(); }

private:
    engine::Routine SubmitRoutine();
    void WireButtons();
    void MoveCamera(float x);
    engine::Texture2D* TakeAvatar(GameRoleControl* posed, bool girl);
    static void SendPhotoEvent(bool open, const std::string& contestId);
    engine::Ref<engine::Texture2D> m_TexturePhoto;
    engine::Ref<engine::Texture2D> m_TextureGirl;
    engine::Ref<engine::Texture2D> m_TextureHorse;
    engine::Ref<engine::Texture2D> m_TextureLeaderboard;
    engine::Ref<GameRoleControl> girlControl;
    engine::Ref<GameRoleControl> horseControl;
    std::uint64_t m_CurrencyListener = 0;
    void SetTouch(bool enable);
    void LeaveToMap();
    bool IsPremium() const;

    bool m_InSubmit = false;
    bool m_InConsume = false;
    std::string m_LastErrorText;
    engine::Ref<ComPopupBase> m_ErrorPopup;
};

} // namespace game
