#pragma once
// MCTool: the studio's static collection of small helpers used all over the game: enumeration
// parsing, random draws from the engine's shared generator, colour and vector texts, seconds since
// the local epoch, rank suffixes, conversions between the scene camera, the screen and the UI
// camera, pictures from files into sprites and UI images, transparency of images and materials,
// particles, child lookup and safe destruction. No state and no instances; main thread only. The
// scene helpers work on the engine objects they are given and keep none of them.
//
// The local epoch is 1970-01-01 00:00 UTC expressed in the device's time zone; the seconds helpers
// measure from it.

#include "runtime/base/DateTime.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/input/KeyCode.h"
#include "runtime/engine/math/Color.h"
#include "runtime/engine/math/Rect.h"
#include "runtime/engine/math/Vector2.h"
#include "runtime/engine/math/Vector3.h"
#include "runtime/inject/Context.h"
#include "runtime/json/JsonMapper.h"
#include "studio/core/util/EnumUtil.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Camera;
class Image;
class Material;
class RectTransform;
class Sprite;
class Texture;
class Texture2D;
} // namespace engine

namespace studio {

class MCTool {
public:
    // --- Enumerations ---
    // The member named exactly by the text, or of the decimal number; std::invalid_argument when
    // the text names none.
    template <class E> static E GetEnmu(std::string_view text) {
        E value{};
        if (!EnumUtil::ToEnum(text, value)) {
            throw std::invalid_argument("Requested value '" + std::string(text) + "' was not found.");
        }
        return value;
    }
    template <class E> static E TrunEnum(std::string_view text) { return GetEnmu<E>(text); }

    // --- Randomness (the engine's shared generator, never reseeded here) ---
    static bool RandomBool();
    // An index drawn in proportion to the weights; 0 for an empty list or all weights 0.
    static int RandomByWeight(const std::vector<int>& weights);

    // --- JSON ---
    // True when the node is present, is an object and holds the key.
    static bool JSContainsKey(const json::Tree* node, const std::string& key);

    // --- Colours ---
    static engine::Color Color255To1(engine::Color color);
    static engine::Color Color255To1(float r, float g, float b, float a = 255.0f);
    // Every channel times 255, rounded half to even; no clamping.
    static engine::Color Color1To255(engine::Color color);
    // Red, green and blue each within 0.004; alpha is not compared.
    static bool ColorEqual(engine::Color a, engine::Color b);
    // Opaque white for an empty text; else the text read as "#" + text by the HTML colour parser,
    // starting from opaque white.
    static engine::Color StringToColor(const std::string& text);
    // RRGGBBAA without "#".
    static std::string ColorToString(engine::Color color);

    // --- Vectors ---
    // "(x, y, z)" with any opening and closing character; zero for an empty text or any count of
    // parts but three. base::FormatException when a part is not a number.
    static engine::Vector3 CreateVecotr3(const std::string& text);
    static std::string Vector3ToString(engine::Vector3 v);

    // --- Time ---
    static base::DateTime LocalEpoch();
    static std::int32_t GetTime();
    static std::int64_t ConvertDateTime(base::DateTime dateTime);
    static std::string RecordCurTime();
    // 1970-01-01 00:00 (not converted) for an empty text; else the local epoch plus that many
    // whole seconds. base::FormatException when the text is not a whole number.
    static base::DateTime StringConverToDateTime(const std::string& seconds);
    static std::string DateToStirng(base::DateTime dateTime);

    // --- Other helpers ---
    // "1st", "2nd", "3rd", "4th", "11th", "12th", "13th", "111th", "112th", "0th", "-1th".
    static std::string RankSuffix(int n);
    static bool IsLowDevice();
    static bool GetKeyDown(engine::KeyCode) { return false; }
    // The instance of T from the game's injection context (through the application kernel's
    // injection root). std::bad_cast when the root's context is not the game's; std::logic_error
    // when there is no kernel or root yet.
    template <class T> static std::shared_ptr<T> GetInstance() {
        return GameInjectionContext().injectionBinder().template GetInstance<T>();
    }

    // --- Positions and sizes (without the camera they need: one error line and zero) ---
    static engine::Vector3 GetUIToScreenPos(engine::Vector3 worldPosition);
    static engine::Vector3 GetSceneToScreenPos(engine::Vector3 worldPosition);
    static engine::Vector3 GetScreenToUIWorldPos(engine::Vector3 screenPosition);
    // Through the main camera to the screen and back through the UI camera; z is 0.
    static engine::Vector3 GetSceneToUIWorldPos(engine::Vector3 worldPosition);
    // Width and height of the scene visible at depth z (the height measured from world height 0).
    static engine::Vector2 GetSceneSize(float z, const engine::Camera* camera = nullptr);
    // The size of the first canvas's rect; zero (logged) without a canvas.
    static engine::Vector2 GetWindowSize();

    // --- Images and sprites ---
    // A sprite over the whole texture, pivot at the centre; none for no texture.
    static engine::Sprite* TextureToSprite(engine::Texture2D* texture);
    // None when there is no file, and (logged) when the file is not a PNG or JPEG picture.
    static engine::Sprite* GetSprite(const std::string& filePath, bool nonReandable = true);
    // Loads the file into the image and fits the box to the picture's aspect; false for no image,
    // no file or a file that does not decode (the image then keeps its sprite and size).
    static bool SetImageSprite(engine::Image* image, const std::string& filePath, engine::Vector2 boxSize);
    // The texture rectangle (0..1) that crops the texture to fill the rect undistorted, centred.
    static engine::Rect AutoAdaptImage(const engine::RectTransform* rect, const engine::Texture* texture);
    // Alpha 0 or below becomes 0.004; logs "找不到图片" for no image.
    static void SetImageAlpha(engine::Image* image, float alpha);
    static void SetImageOpacity(engine::Image* image, float opacity);
    static void SetImageOpacity(engine::GameObject* go, float opacity);

    // --- Materials ---
    static void SetMaterialAlpha(engine::Material* material, float alpha);
    static void SetOpacity(engine::GameObject* go, const std::string& colorName, float opacity);
    static void SetColor(engine::GameObject* go, engine::Color color);

    // --- Animation and particles ---
    // Seconds of the named clip, or of the default clip for an empty name; 0 without either.
    static float GetAnimLength(engine::GameObject* go, const std::string& clipName = "");
    static void PlayParticle(engine::GameObject* go);
    static void StopParticle(engine::GameObject* go);

    // --- Objects (destruction is deferred to the end of the frame) ---
    // Destroys the active direct children; inactive ones stay.
    static void RemoveAllChildren(engine::GameObject* go);
    // Depth first from the object itself, active objects only; none when no name matches.
    static engine::GameObject* GetSceneObjectInChildren(engine::GameObject* go, std::string_view name);
    static void DestroyObject(const engine::Ref<engine::Object>& object);
    // Destroys a live object and clears the variable; a destroyed or empty one is left as it is.
    template <class T> static void Destroy(engine::Ref<T>& object) {
        if (T* live = object.get()) {
            DestroyLive(live);
            object.Reset();
        }
    }
    // Destroys the scene object (for a component, the object carrying it) and clears the variable.
    static void DestroySceneObject(engine::Ref<engine::GameObject>& go) { Destroy(go); }
    template <class T> static void DestroySceneObject(engine::Ref<T>& component) {
        if (T* live = component.get()) {
            DestroyLive(live->gameObject());
            component.Reset();
        }
    }

private:
    static inject::Context& GameInjectionContext();
    static void DestroyLive(engine::Object* object);
};

} // namespace studio
