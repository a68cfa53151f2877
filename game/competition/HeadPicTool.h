#pragma once
// HeadPicTool: photographs a rider on a horse for the head pictures the competition's boards show.
// The pair is posed under the tool's roots in front of its own camera, which sees only the pair,
// and captured with a transparent background. One tool per engine world, made from its template on
// first use and destroyed by Release; the returned textures are the caller's.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Rect.h"

namespace engine {
class Camera;
class RuntimeAnimatorController;
class Texture2D;
class Transform;
} // namespace engine

namespace game {

class GameRoleControl;
struct OpponentPair;
struct RoleData;

class HeadPicTool : public engine::MonoBehaviour {
    HF_COMPONENT(HeadPicTool, "game::HeadPicTool")
public:
    HeadPicTool() = default;
    HeadPicTool(const HeadPicTool&) = default;

    static constexpr const char* kTemplatePath = "CompetitionHeadPicTool";
    // The layer the posed pair is drawn on.
    static constexpr int kPlayerLayer = 12;

    // The world's tool, made on first use; null (logged) without its template.
    static HeadPicTool* Instance();
    // Destroys the world's tool; the next Instance makes a new one.
    static void Release();

    void SetRect(float x, float y, float width, float height);
    engine::Rect rect() const { return _rect; }
    // Poses the horse and the rider, captures them and either destroys both avatars (clear) or hands
    // them back hidden in `pair` for the scene to place. Null (logged) when an avatar cannot be made.
    // The main-role flag does not change the picture.
    engine::Texture2D* TakeCompetitionInfoPhoto(const RoleData& girl, const RoleData& horse, OpponentPair* pair,
                                                bool mainRole, bool clear);

    engine::Ref<engine::Transform> _horseRoot;
    engine::Ref<engine::Transform> _girlRoot;
    engine::Ref<engine::Camera> _renderCamera;
    engine::Ref<engine::RuntimeAnimatorController> _horseAnim;
    engine::Ref<engine::RuntimeAnimatorController> _girlAnim;

private:
    GameRoleControl* Pose(const RoleData& data, engine::Transform* root,
                          engine::RuntimeAnimatorController* controller);
    engine::Rect _rect{0.0f, 0.0f, 256.0f, 256.0f};
};

} // namespace game
