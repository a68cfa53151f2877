/*
 * Stores a material's values in maps keyed by the integer that Shader::PropertyToID gives for a
 * property name; the name overloads translate the name and use the same maps. Values are kept
 * without asking whether the shader has such a property, and reads of something never set return a
 * fixed default. Materials made through Create are handed to HeadlessRenderer, and the caller gets
 * a plain pointer.
 */
#include "runtime/engine/render/Material.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/render/HeadlessRenderer.h"
#include "runtime/engine/render/Shader.h"
#include "runtime/engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine {

// A null shader is accepted here and leaves the name unset; Create is where null is refused.
Material::Material(Shader* shader) : shader_(shader) {
    if (shader != nullptr) {
        set_name(shader->name());
    }
}

Material* Material::Create(Shader* shader) {
    if (shader == nullptr) {
        Debug::LogError("Material: no shader was given; find one with Shader::Find");
        return nullptr;
    }
    return HeadlessRenderer::Get().Own(std::make_unique<Material>(shader));
}

Material* Material::Create(const Material& source) {
    return HeadlessRenderer::Get().Own(std::make_unique<Material>(source));
}

bool Material::HasProperty(std::string_view name) const {
    return HasProperty(Shader::PropertyToID(name));
}

// True as soon as a value was set here, even if the shader lacks the property, and otherwise the
// shader decides.
bool Material::HasProperty(int id) const {
    if (vectors_.count(id) != 0 || floats_.count(id) != 0 || textures_.count(id) != 0) {
        return true;
    }
    const Shader* s = shader();
    return s != nullptr && s->HasProperty(id);
}

void Material::SetColor(std::string_view name, Color value) {
    SetColor(Shader::PropertyToID(name), value);
}
void Material::SetColor(int id, Color value) {
    // Colours share the vector map, so SetColor and SetVector on one id overwrite each other, and
    // GetVector returns a colour as x = r, y = g, z = b, w = a.
    vectors_[id] = Vector4(value.r, value.g, value.b, value.a);
}
Color Material::GetColor(std::string_view name) const {
    return GetColor(Shader::PropertyToID(name));
}
Color Material::GetColor(int id) const {
    const Vector4 v = GetVector(id);
    return {v.x, v.y, v.z, v.w};
}
void Material::SetVector(std::string_view name, Vector4 value) {
    SetVector(Shader::PropertyToID(name), value);
}
void Material::SetVector(int id, Vector4 value) {
    vectors_[id] = value;
}
Vector4 Material::GetVector(std::string_view name) const {
    return GetVector(Shader::PropertyToID(name));
}
Vector4 Material::GetVector(int id) const {
    auto it = vectors_.find(id);
    return it != vectors_.end() ? it->second : Vector4();
}
void Material::SetFloat(std::string_view name, float value) {
    SetFloat(Shader::PropertyToID(name), value);
}
void Material::SetFloat(int id, float value) {
    floats_[id] = value;
}
float Material::GetFloat(std::string_view name) const {
    return GetFloat(Shader::PropertyToID(name));
}
float Material::GetFloat(int id) const {
    auto it = floats_.find(id);
    return it != floats_.end() ? it->second : 0.0f;
}
int Material::GetInt(std::string_view name) const {
    return GetInt(Shader::PropertyToID(name));
}
int Material::GetInt(int id) const {
    const float f = GetFloat(id);
    // Converting NaN or a float outside int's range is undefined in C++, so those give 0, with the
    // limit set a little below 2147483647. The fraction is cut: 2.7 gives 2 and -2.7 gives -2.
    return std::isfinite(f) && std::fabs(f) < 2.0e9f ? static_cast<int>(f) : 0;
}
void Material::SetTexture(std::string_view name, Texture* texture) {
    SetTexture(Shader::PropertyToID(name), texture);
}
void Material::SetTexture(int id, Texture* texture) {
    // Only the texture changes; an offset or scale set earlier stays. Setting null keeps the
    // entry, so HasProperty still returns true.
    textures_[id].texture = texture;
}
Texture* Material::GetTexture(std::string_view name) const {
    return GetTexture(Shader::PropertyToID(name));
}
Texture* Material::GetTexture(int id) const {
    auto it = textures_.find(id);
    return it != textures_.end() ? it->second.texture.get() : nullptr;
}
void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
    // Creates the entry if there is none, so an offset or scale may be set before its texture.
    textures_[Shader::PropertyToID(name)].offset = offset;
}
Vector2 Material::GetTextureOffset(std::string_view name) const {
    auto it = textures_.find(Shader::PropertyToID(name));
    return it != textures_.end() ? it->second.offset : Vector2(0.0f, 0.0f);
}
void Material::SetTextureScale(std::string_view name, Vector2 scale) {
    textures_[Shader::PropertyToID(name)].scale = scale;
}
Vector2 Material::GetTextureScale(std::string_view name) const {
    auto it = textures_.find(Shader::PropertyToID(name));
    return it != textures_.end() ? it->second.scale : Vector2(1.0f, 1.0f);
}

void Material::EnableKeyword(std::string_view keyword) {
    // Keeps each keyword in the list at most once, in the order of first enabling.
    if (!IsKeywordEnabled(keyword)) {
        keywords_.emplace_back(keyword);
    }
}
void Material::DisableKeyword(std::string_view keyword) {
    std::erase(keywords_, std::string(keyword));
}
bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}
// Takes the list by value, so clearing keywords_ can't empty the list being read. Going through
// EnableKeyword drops repeats: A, B, A becomes A, B.
void Material::set_shaderKeywords(std::vector<std::string> keywords) {
    keywords_.clear();
    for (const std::string& k : keywords) {
        EnableKeyword(k);
    }
}

int Material::renderQueue() const {
    // A negative value means no queue of its own, so the shader's is used; 0 is a real setting.
    if (renderQueue_ >= 0) {
        return renderQueue_;
    }
    const Shader* s = shader();
    return s != nullptr ? s->renderQueue() : 2000;
}

void Material::SetOverrideTag(std::string_view tag, std::string_view value) {
    // An empty value removes the tag, so GetTag falls back to its default again.
    if (value.empty()) {
        if (auto it = tags_.find(tag); it != tags_.end()) {
            tags_.erase(it);
        }
        return;
    }
    tags_[std::string(tag)] = std::string(value);
}

// The unnamed flag has no effect: only tags set on this material are searched, not the shader's.
std::string Material::GetTag(std::string_view tag, bool, std::string_view defaultValue) const {
    auto it = tags_.find(tag);
    return it != tags_.end() ? it->second : std::string(defaultValue);
}

// Replaces the maps rather than merging them, so values that only this material had are lost.
// Shader, name, render queue and override tags stay as they were.
void Material::CopyPropertiesFromMaterial(const Material& other) {
    vectors_ = other.vectors_;
    floats_ = other.floats_;
    textures_ = other.textures_;
    keywords_ = other.keywords_;
}

} // namespace engine
