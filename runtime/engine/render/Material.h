#pragma once
// Material: a shader with property values (colours, floats, ints, vectors, textures with offset and
// scale), keywords, a render queue and override tags, found by property name or by id
// (Shader::PropertyToID). Colours and vectors share one store, as do floats and ints, like the
// original. A renderer's sharedMaterial is the asset itself; Renderer::material() makes the
// renderer its own copy ("<name> (Instance)") on first use. An engine asset in the object
// registry: Create hands it to the engine's HeadlessRenderer.

#include "runtime/engine/core/Object.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Color.h"
#include "runtime/engine/math/Vector2.h"
#include "runtime/engine/math/Vector4.h"
#include "runtime/engine/render/Shader.h"
#include "runtime/engine/render/Texture.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Material : public Object {
public:
    Material() = default;
    explicit Material(Shader* shader);
    Material(const Material& source) = default;
    Material& operator=(const Material&) = delete;

    // Owned by the current engine. A null shader is logged and gives null.
    static Material* Create(Shader* shader);
    // A copy of source's shader, values, keywords, queue and tags, named like it.
    static Material* Create(const Material& source);

    std::string GetTypeName() const override { return "engine::Material"; }

    Shader* shader() const { return shader_.get(); }
    void set_shader(Shader* shader) { shader_ = shader; }

    // "_Color", "_MainTex" and its offset and scale.
    Color color() const { return GetColor("_Color"); }
    void set_color(Color c) { SetColor("_Color", c); }
    Texture* mainTexture() const { return GetTexture("_MainTex"); }
    void set_mainTexture(Texture* t) { SetTexture("_MainTex", t); }
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void set_mainTextureOffset(Vector2 v) { SetTextureOffset("_MainTex", v); }
    Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
    void set_mainTextureScale(Vector2 v) { SetTextureScale("_MainTex", v); }

    // A property the material has set or its shader declares.
    bool HasProperty(std::string_view name) const;
    bool HasProperty(int id) const;

    // Getters of a missing property give zero values (null texture, scale one).
    void SetColor(std::string_view name, Color value);
    void SetColor(int id, Color value);
    Color GetColor(std::string_view name) const;
    Color GetColor(int id) const;
    void SetVector(std::string_view name, Vector4 value);
    void SetVector(int id, Vector4 value);
    Vector4 GetVector(std::string_view name) const;
    Vector4 GetVector(int id) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetInt(int id, int value) { SetFloat(id, static_cast<float>(value)); }
    int GetInt(std::string_view name) const;
    int GetInt(int id) const;
    void SetTexture(std::string_view name, Texture* texture);
    void SetTexture(int id, Texture* texture);
    Texture* GetTexture(std::string_view name) const;
    Texture* GetTexture(int id) const;
    void SetTextureOffset(std::string_view name, Vector2 offset);
    Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureScale(std::string_view name, Vector2 scale);
    Vector2 GetTextureScale(std::string_view name) const;

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    // Enabled keywords in the order they were enabled.
    const std::vector<std::string>& shaderKeywords() const { return keywords_; }
    void set_shaderKeywords(std::vector<std::string> keywords);

    // The shader's queue unless set; -1 goes back to it.
    int renderQueue() const;
    void set_renderQueue(int queue) { renderQueue_ = queue; }

    void SetOverrideTag(std::string_view tag, std::string_view value);
    // The override tag, or defaultValue.
    std::string GetTag(std::string_view tag, bool searchFallbacks, std::string_view defaultValue = {}) const;

    // Takes every property value and keyword of other (shader and name stay).
    void CopyPropertiesFromMaterial(const Material& other);
    int passCount() const { return 1; }
    bool SetPass(int pass) const { return pass == 0; }

private:
    struct TextureSlot {
        Ref<Texture> texture;
        Vector2 offset{0.0f, 0.0f};
        Vector2 scale{1.0f, 1.0f};
    };

    Ref<Shader> shader_;
    std::map<int, Vector4> vectors_;
    std::map<int, float> floats_;
    std::map<int, TextureSlot> textures_;
    std::vector<std::string> keywords_;
    std::map<std::string, std::string, std::less<>> tags_;
    int renderQueue_ = -1;
};

} // namespace engine
