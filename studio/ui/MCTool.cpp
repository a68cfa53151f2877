/*
 * Static helpers over plain values and engine objects, where each call stands alone and nothing is
 * kept between calls. Position helpers fetch their camera through CameraOrLog and answer zero
 * without one. Pictures travel from LoadTextureFile through TextureToSprite into a sprite or a UI
 * image, and renderer colours are changed on the list MeshMaterials returns. The time helpers
 * share LocalEpoch as their zero point. Missing things mostly give null, zero or false, while
 * malformed number texts and an absent injection context throw. Several helpers use their object
 * argument unchecked, so the caller must pass a live one.
 */
#include "studio/ui/MCTool.h"

#include "framework/kernel/boot/GameApplication.h"
#include "framework/kernel/injection/BaseContext.h"
#include "framework/kernel/injection/StrangeRoot.h"
#include "runtime/base/Format.h"
#include "runtime/base/Number.h"
#include "runtime/base/TimeSpan.h"
#include "runtime/engine/anim/Animation.h"
#include "runtime/engine/anim/AnimationClip.h"
#include "runtime/engine/app/Screen.h"
#include "runtime/engine/app/SystemInfo.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/io/File.h"
#include "runtime/engine/math/ColorUtility.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/render/Material.h"
#include "runtime/engine/render/MeshRenderer.h"
#include "runtime/engine/render/ParticleSystem.h"
#include "runtime/engine/render/Sprite.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/ui/Canvas.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "studio/core/MirraMainController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <typeinfo>

namespace studio {

namespace {

// Asked for anew on each use, so no camera is held here. The result may be null, which is why
// callers pass it through CameraOrLog.
engine::Camera* UICamera() {
    return MirraMainController::UICamera();
}

// The camera; without one, one error line and none (the helpers then answer zero).
const engine::Camera* CameraOrLog(const engine::Camera* camera, const char* operation, const char* missing) {
    if (camera == nullptr) {
        engine::Debug::LogError(std::string("MCTool->") + operation + ": " + missing);
    }
    return camera;
}

// The renderer's own materials; none without a mesh renderer.
std::vector<engine::Material*> MeshMaterials(engine::GameObject* go) {
    // A null object and a missing renderer both end in an empty list, so the loops in SetOpacity
    // and SetColor simply do nothing.
    auto* renderer = go != nullptr ? go->GetComponent<engine::MeshRenderer>() : nullptr;
    if (renderer == nullptr) {
        return {};
    }
    return renderer->materials();
}

// The file decoded into a new texture; none when it does not decode (logged with the path).
engine::Texture2D* LoadTextureFile(const std::string& filePath, bool nonReadable, const char* operation) {
    auto bytes = engine::File::ReadAllBytes(filePath);
    if (!bytes) {
        engine::Debug::LogError(std::string("MCTool->") + operation + ": can NOT read [" + filePath + "]");
        return nullptr;
    }
    // The 2 x 2 size is only a starting size: after LoadImage, SetImageSprite reads the picture's
    // own width and height from this texture.
    engine::Texture2D* texture = engine::Texture2D::Create(2, 2);
    texture->set_name(filePath);
    if (!texture->LoadImage(*bytes, nonReadable)) {
        // Nothing else refers to this texture yet, so it has to be destroyed here or it would stay
        // behind after the failed load.
        engine::Object::Destroy(texture);
        engine::Debug::LogError(std::string("MCTool->") + operation + ": [" + filePath +
                                "] is not a PNG or JPEG picture");
        return nullptr;
    }
    return texture;
}

} // namespace

// --- Randomness ---

bool MCTool::RandomBool() {
    // The draw spans 0 to 2 and is split at the middle: 0.7 gives false, 1.3 gives true.
    return engine::Random::Range(0.0f, 2.0f) >= 1.0f;
}

// Builds running sums and returns the first index whose sum exceeds the draw. Weights {2, 0, 3}
// give sums 2, 2, 5: a draw of 0 or 1 picks index 0, a draw of 2 to 4 picks index 2. Index 1
// cannot be picked, because its sum equals the one before it.
int MCTool::RandomByWeight(const std::vector<int>& weights) {
    std::vector<long long> sums;
    sums.reserve(weights.size());
    // Summed in 64 bits, because int weights can add up to more than an int holds.
    long long total = 0;
    for (int w : weights) {
        total += w;
        sums.push_back(total);
    }
    // The generator is called with int bounds, so the total is limited to the largest int before
    // the cast below. A total of 0 or less skips the draw and uses 0.
    const long long drawTotal = std::min<long long>(total, std::numeric_limits<int>::max());
    const int draw = drawTotal > 0 ? engine::Random::Range(0, static_cast<int>(drawTotal)) : 0;
    for (std::size_t i = 0; i < sums.size(); ++i) {
        if (draw < sums[i]) {
            return static_cast<int>(i);
        }
    }
    // Reached when no sum exceeds the draw, as for an empty list, so a caller must check for
    // emptiness before using the result as an index.
    return 0;
}

// --- JSON ---

bool MCTool::JSContainsKey(const json::Tree* node, const std::string& key) {
    // The order of the tests matters: the node is dereferenced only after the null check, and the
    // key is looked up only in an object.
    return node != nullptr && node->is_object() && node->contains(key);
}

// --- Colours ---

engine::Color MCTool::Color255To1(engine::Color c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

// Alpha is divided like the other channels, so it is given on the 0 to 255 scale too; the default
// of 255 becomes an opaque 1.
engine::Color MCTool::Color255To1(float r, float g, float b, float a) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

engine::Color MCTool::Color1To255(engine::Color c) {
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    auto round = [](float channel) { return std::nearbyint(channel * 255.0f); };
    // A channel of 0.5 becomes 127.5 and rounds to 128; 1.5 becomes 382.5 and rounds to 382,
    // beyond 255.
    return {round(c.r), round(c.g), round(c.b), round(c.a)};
}

bool MCTool::ColorEqual(engine::Color a, engine::Color b) {
    // Slightly more than 1/255 (about 0.0039), so channels one 8-bit step apart count as equal and
    // channels two steps apart do not.
    constexpr float kTolerance = 0.004f;
    return std::fabs(a.r - b.r) <= kTolerance && std::fabs(a.g - b.g) <= kTolerance &&
           std::fabs(a.b - b.b) <= kTolerance;
}

engine::Color MCTool::StringToColor(const std::string& text) {
    engine::Color color = engine::Color::white();
    if (text.empty()) {
        return color;
    }
    // The text must come without its own "#", since one is added here: "FF0000" is parsed as
    // "#FF0000".
    engine::ColorUtility::TryParseHtmlString("#" + text, color);
    return color;
}

std::string MCTool::ColorToString(engine::Color color) {
    // The result has no "#", so it can be handed to StringToColor, which adds one.
    return engine::ColorUtility::ToHtmlStringRGBA(color);
}

// --- Vectors ---

engine::Vector3 MCTool::CreateVecotr3(const std::string& text) {
    if (text.empty()) {
        return engine::Vector3::zero();
    }
    // Drops the first and last character without looking at them. A text of one character leaves
    // nothing inside, which splits into a single empty part and so ends as zero.
    const std::string inner = text.size() >= 2 ? text.substr(1, text.size() - 2) : std::string();
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Splits at each comma and keeps empty parts, so "(1,,3)" still counts as three. The last part
    // has no comma after it and ends the loop.
    while (true) {
        const std::size_t comma = inner.find(',', start);
        parts.push_back(inner.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    // The count is checked before any number is parsed: "(a,b)" quietly gives zero, while
    // "(a,b,c)" goes on to the parser and throws.
    if (parts.size() != 3) {
        return engine::Vector3::zero();
    }
    float v[3];
    for (int i = 0; i < 3; ++i) {
        if (!base::TryParseFloat(parts[static_cast<std::size_t>(i)], v[i])) {
            throw base::FormatException("MCTool->CreateVecotr3: \"" + parts[static_cast<std::size_t>(i)] +
                                        "\" of \"" + text + "\" is not a number");
        }
    }
    return {v[0], v[1], v[2]};
}

std::string MCTool::Vector3ToString(engine::Vector3 v) {
    // Produces the bracketed, comma-separated form that CreateVecotr3 takes apart.
    return base::Format("({0}, {1}, {2})", v.x, v.y, v.z);
}

// --- Time ---

base::DateTime MCTool::LocalEpoch() {
    return base::DateTime::UnixEpoch.ToLocalTime();
}

std::int32_t MCTool::GetTime() {
    return static_cast<std::int32_t>(ConvertDateTime(base::DateTime::Now()));
}

// The argument must be in local time, as DateTime::Now is, because it is compared with a local
// epoch; a UTC value would be shifted by the zone's offset.
std::int64_t MCTool::ConvertDateTime(base::DateTime dateTime) {
    // Integer division drops the fraction: 1.9 seconds are 19000000 ticks and give 1. Times before
    // the epoch give negative counts, cut towards zero.
    return (dateTime - LocalEpoch()).Ticks() / base::TimeSpan::TicksPerSecond;
}

std::string MCTool::RecordCurTime() {
    // The text is a whole number of seconds, the form StringConverToDateTime reads back.
    return std::to_string(ConvertDateTime(base::DateTime::Now()));
}

base::DateTime MCTool::StringConverToDateTime(const std::string& seconds) {
    if (seconds.empty()) {
        return base::DateTime(1970, 1, 1);
    }
    // Seven zeros turn seconds into ticks of 100 nanoseconds: "12" becomes 120000000 ticks, which
    // is 12 seconds. The text must therefore be a plain whole number; "1.5" would become
    // "1.50000000" and fail to parse.
    const std::int64_t ticks = base::Parse<std::int64_t>(seconds + "0000000");
    return LocalEpoch().AddTicks(ticks);
}

std::string MCTool::DateToStirng(base::DateTime d) {
    // The numbers are not padded: 5 March 2024, 07:08:09 reads "2024年3月5日7时8分9秒".
    return base::Format("{0}年{1}月{2}日{3}时{4}分{5}秒", d.Year(), d.Month(), d.Day(), d.Hour(), d.Minute(),
                        d.Second());
}

// --- Other helpers ---

std::string MCTool::RankSuffix(int n) {
    // 11, 12 and 13 read "th" in every hundred (111th, 212th), not only below 20.
    const int lastTwo = n % 100;
    const char* suffix = "th";
    if (!(lastTwo >= 11 && lastTwo <= 13)) {
        // For a negative n the remainder is negative or 0, so no case matches and the suffix stays
        // "th".
        switch (n % 10) {
        case 1:
            suffix = "st";
            break;
        case 2:
            suffix = "nd";
            break;
        case 3:
            suffix = "rd";
            break;
        default:
            break;
        }
    }
    return base::Format("{0}{1}", n, suffix);
}

bool MCTool::IsLowDevice() {
    return engine::SystemInfo::systemMemorySize() < 600;
}

// Walks from the application to its game root, carrying null along, so that any missing link ends
// in the same logic_error. The public template GetInstance calls this and lets both exceptions
// through, which is why the message carries its name.
inject::Context& MCTool::GameInjectionContext() {
    fw::GameApplication* app = fw::GameApplication::Instance();
    fw::ModuleContainer* modules = app != nullptr ? app->ModuleContainer() : nullptr;
    fw::StrangeRoot* root = modules != nullptr ? modules->Get<fw::StrangeRoot>() : nullptr;
    fw::GameRoot* gameRoot = root != nullptr ? root->gameRoot() : nullptr;
    if (gameRoot == nullptr) {
        throw std::logic_error("MCTool->GetInstance: the application kernel has no game root yet");
    }
    // The cast yields null both for a context of another type and for no context at all, so either
    // case throws bad_cast.
    auto* context = dynamic_cast<fw::GameContext*>(gameRoot->context());
    if (context == nullptr) {
        throw std::bad_cast();
    }
    return *context;
}

// --- Positions and sizes ---

engine::Vector3 MCTool::GetUIToScreenPos(engine::Vector3 worldPosition) {
    const engine::Camera* ui = CameraOrLog(UICamera(), "GetUIToScreenPos", "no UI camera");
    return ui != nullptr ? ui->WorldToScreenPoint(worldPosition) : engine::Vector3::zero();
}

engine::Vector3 MCTool::GetSceneToScreenPos(engine::Vector3 worldPosition) {
    const engine::Camera* main = CameraOrLog(engine::Camera::main(), "GetSceneToScreenPos", "no main camera");
    return main != nullptr ? main->WorldToScreenPoint(worldPosition) : engine::Vector3::zero();
}

engine::Vector3 MCTool::GetScreenToUIWorldPos(engine::Vector3 screenPosition) {
    const engine::Camera* ui = CameraOrLog(UICamera(), "GetScreenToUIWorldPos", "no UI camera");
    return ui != nullptr ? ui->ScreenToWorldPoint(screenPosition) : engine::Vector3::zero();
}

engine::Vector3 MCTool::GetSceneToUIWorldPos(engine::Vector3 worldPosition) {
    const engine::Camera* main = CameraOrLog(engine::Camera::main(), "GetSceneToUIWorldPos", "no main camera");
    // Both cameras are looked up before either is tested, so when both are missing each gets its
    // own error line.
    const engine::Camera* ui = CameraOrLog(UICamera(), "GetSceneToUIWorldPos", "no UI camera");
    if (main == nullptr || ui == nullptr) {
        return engine::Vector3::zero();
    }
    // The screen point keeps its z, the depth seen from the main camera, and the UI camera uses
    // that same depth. Only x and y of the result are kept.
    const engine::Vector3 world = ui->ScreenToWorldPoint(main->WorldToScreenPoint(worldPosition));
    return {world.x, world.y, 0.0f};
}

engine::Vector2 MCTool::GetSceneSize(float z, const engine::Camera* camera) {
    if (camera == nullptr) {
        camera = CameraOrLog(engine::Camera::main(), "GetSceneSize", "no main camera");
    }
    if (camera == nullptr) {
        return engine::Vector2::zero();
    }
    // ScreenToWorldPoint needs a depth from the camera, not a world z, so the plane's z is
    // converted first. An unrotated camera at z -10 sees the plane at z 0 at depth 10.
    const float depth = camera->WorldToScreenPoint({0.0f, 0.0f, z}).z;
    const engine::Vector3 bottomLeft = camera->ScreenToWorldPoint({0.0f, 0.0f, depth});
    const engine::Vector3 topRight = camera->ScreenToWorldPoint(
        {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()), depth});
    // The width spans both corners but the height uses only the top one: corners (-8, -5) and (8,
    // 5) give 16 by 5.
    return {std::fabs(bottomLeft.x - topRight.x), std::fabs(topRight.y)};
}

engine::Vector2 MCTool::GetWindowSize() {
    // This searches the loaded scenes on each call, so a caller that needs the size often should
    // keep the result.
    auto* canvas = engine::Object::FindObjectOfType<engine::Canvas>();
    engine::RectTransform* rect = canvas != nullptr ? canvas->rectTransform() : nullptr;
    if (rect == nullptr) {
        engine::Debug::LogError("MCTool->GetWindowSize: no canvas in the loaded scenes");
        return engine::Vector2::zero();
    }
    const engine::Rect r = rect->rect();
    return {r.width, r.height};
}

// --- Images and sprites ---

engine::Sprite* MCTool::TextureToSprite(engine::Texture2D* texture) {
    // Passing null through lets GetSprite and SetImageSprite hand over the result of a failed load
    // without checking it first.
    if (texture == nullptr) {
        return nullptr;
    }
    return engine::Sprite::Create(
        texture, engine::Rect(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
        engine::Vector2(0.5f, 0.5f));
}

engine::Sprite* MCTool::GetSprite(const std::string& filePath, bool nonReandable) {
    if (!engine::File::Exists(filePath)) {
        return nullptr;
    }
    return TextureToSprite(LoadTextureFile(filePath, nonReandable, "GetSprite"));
}

bool MCTool::SetImageSprite(engine::Image* image, const std::string& filePath, engine::Vector2 boxSize) {
    if (image == nullptr || !engine::File::Exists(filePath)) {
        return false;
    }
    engine::Texture2D* texture = LoadTextureFile(filePath, true, "SetImageSprite");
    engine::Sprite* sprite = TextureToSprite(texture);
    // A failed load also arrives here as a null sprite, so past this test the texture is known to
    // exist and its size can be read.
    if (sprite == nullptr) {
        return false;
    }
    image->set_sprite(sprite);
    const float tw = static_cast<float>(texture->width());
    const float th = static_cast<float>(texture->height());
    float w = boxSize.x;
    float h = boxSize.y;
    // Fits the whole picture inside the box. A 200 x 100 picture in a 100 x 100 box keeps the
    // width and gets height 50; a 100 x 200 one keeps the height and gets width 50.
    if (w / h < tw / th) {
        h = w * th / tw;
    } else {
        w = h * tw / th;
    }
    if (engine::RectTransform* rect = image->rectTransform()) {
        rect->set_sizeDelta({w, h});
    }
    return true;
}

engine::Rect MCTool::AutoAdaptImage(const engine::RectTransform* rect, const engine::Texture* texture) {
    const engine::Rect r = rect->rect();
    const float rw = r.width;
    const float rh = r.height;
    const float tw = static_cast<float>(texture->width());
    const float th = static_cast<float>(texture->height());
    engine::Rect uv(0.0f, 0.0f, 1.0f, 1.0f);
    // A texture relatively taller than the rect fills its width and is cropped above and below.
    // For a 100 x 100 rect and a 100 x 200 texture the shown height is 200, so uv.height is 0.5
    // and uv.y is 0.25. Otherwise the sides are cropped in the same way. Both arguments must be
    // non-null, with sizes above 0.
    if (th / tw > rh / rw) {
        const float shownHeight = rw / tw * th;
        uv.height = rh / shownHeight;
        uv.y = std::fabs(1.0f - uv.height) / 2.0f;
    } else {
        const float shownWidth = rh / th * tw;
        uv.width = rw / shownWidth;
        uv.x = std::fabs(1.0f - uv.width) / 2.0f;
    }
    return uv;
}

void MCTool::SetImageAlpha(engine::Image* image, float alpha) {
    if (image == nullptr) {
        engine::Debug::LogError("找不到图片");
        return;
    }
    engine::Color c = image->color();
    // Only the lower end is adjusted; values above 1 are stored as given. SetImageOpacity, in
    // contrast, stores 0 as 0.
    c.a = alpha > 0.0f ? alpha : 0.004f;
    image->set_color(c);
}

void MCTool::SetImageOpacity(engine::Image* image, float opacity) {
    engine::Color c = image->color();
    c.a = opacity;
    image->set_color(c);
}

void MCTool::SetImageOpacity(engine::GameObject* go, float opacity) {
    // An object without an image is left alone; the test also meets the other overload's need for
    // a non-null image.
    if (auto* image = go->GetComponent<engine::Image>()) {
        SetImageOpacity(image, opacity);
    }
}

// --- Materials ---

void MCTool::SetMaterialAlpha(engine::Material* material, float alpha) {
    engine::Color c = material->color();
    // Clamped to 0..1, so 1.3 is stored as 1; SetOpacity below stores its value unclamped.
    c.a = alpha < 0.0f ? 0.0f : (alpha > 1.0f ? 1.0f : alpha);
    material->set_color(c);
}

void MCTool::SetOpacity(engine::GameObject* go, const std::string& colorName, float opacity) {
    for (engine::Material* material : MeshMaterials(go)) {
        if (material == nullptr) {
            continue;
        }
        // The colour is read first so that red, green and blue survive and only alpha changes.
        engine::Color c = material->GetColor(colorName);
        c.a = opacity;
        material->SetColor(colorName, c);
    }
}

void MCTool::SetColor(engine::GameObject* go, engine::Color color) {
    for (engine::Material* material : MeshMaterials(go)) {
        if (material != nullptr) {
            // Replaces the whole colour, alpha included, so an opacity set earlier on this colour
            // is lost.
            material->set_color(color);
        }
    }
}

// --- Animation and particles ---

float MCTool::GetAnimLength(engine::GameObject* go, const std::string& clipName) {
    // The object must not be null. A missing component, clip or state each give 0, so the result
    // does not tell them apart.
    auto* animation = go->GetComponent<engine::Animation>();
    if (animation == nullptr) {
        return 0.0f;
    }
    if (clipName.empty()) {
        engine::AnimationClip* clip = animation->clip();
        return clip != nullptr ? clip->length() : 0.0f;
    }
    engine::AnimationState* state = animation->GetState(clipName);
    return state != nullptr ? state->length() : 0.0f;
}

void MCTool::PlayParticle(engine::GameObject* go) {
    for (auto* particles : go->GetComponentsInChildren<engine::ParticleSystem>(false)) {
        // The loop already reaches the systems further down, so each is played alone instead of
        // passing the call on to its children.
        particles->Play(false);
    }
}

void MCTool::StopParticle(engine::GameObject* go) {
    for (auto* particles : go->GetComponentsInChildren<engine::ParticleSystem>(false)) {
        particles->Stop(false);
    }
}

// --- Objects ---

void MCTool::RemoveAllChildren(engine::GameObject* go) {
    engine::Transform* t = go->transform();
    // Children are collected first and destroyed afterwards, so the walk by index does not depend
    // on when destruction takes a child out of the list.
    std::vector<engine::GameObject*> doomed;
    for (int i = 0; i < t->childCount(); ++i) {
        engine::GameObject* child = t->GetChild(i)->gameObject();
        // Looks at the child's own flag, not the hierarchy, so the children are still found when
        // the parent is inactive.
        if (child->activeSelf()) {
            doomed.push_back(child);
        }
    }
    for (engine::GameObject* child : doomed) {
        engine::Object::Destroy(child);
    }
}

engine::GameObject* MCTool::GetSceneObjectInChildren(engine::GameObject* go, std::string_view name) {
    // An inactive object ends the search for its whole subtree, not just for itself.
    if (go == nullptr || !go->activeInHierarchy()) {
        return nullptr;
    }
    if (go->name() == name) {
        return go;
    }
    engine::Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        // Each child's subtree is searched fully before the next child, so a match deep under the
        // first child wins over a direct match at the second.
        if (engine::GameObject* found = GetSceneObjectInChildren(t->GetChild(i)->gameObject(), name)) {
            return found;
        }
    }
    return nullptr;
}

void MCTool::DestroyObject(const engine::Ref<engine::Object>& object) {
    // A destroyed or empty reference gives null and is skipped. The reference is const and stays
    // as it is, unlike in the Destroy template, which resets it.
    if (engine::Object* live = object.get()) {
        DestroyLive(live);
    }
}

// The common end point of the header's destroy templates. It expects a non-null object, which its
// callers have checked.
void MCTool::DestroyLive(engine::Object* object) {
    engine::Object::Destroy(object);
}

} // namespace studio
