#pragma once
// MirraData: filled arrays and lists, keyed maps from lists, random picks, and objects kept as JSON
// files (read with the JSON mapper, written only inside the persistent and cache folders).
// MirraDataExtensions: null-safe map access. Both forward to the collection helpers. Also
// GameBetterList (a growable array with its buffer in view), MirraRandomIdGenerator (ids without
// repeats, the same generator as NonRepeatRandom) and MirraPlatform (the streaming-assets root as
// a path or URL prefix). Static; main thread.

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/io/File.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/resources/TextAsset.h"
#include "runtime/inject/TypeName.h"
#include "runtime/json/JsonMapper.h"
#include "studio/core/util/CollectionUtil.h"

#include <optional>
#include <string>
#include <vector>

namespace studio {

class MirraData {
public:
    template <class T> static std::vector<T> CreateArray(int count, const T& value) {
        return ListUtil::CreateArray(count, value);
    }
    template <class T> static std::vector<T> CreateList(int count, const T& value) {
        return ListUtil::Create(count, value);
    }
    template <class K, class V, class KeyFn>
    static std::optional<base::OrderedMap<K, V>> CreateDictionary(const std::vector<V>* values, KeyFn key) {
        return DictionaryUtil::Create<K>(values, [&](const V& v) { return std::optional<K>(key(v)); });
    }
    template <class T> static T GetRandomItem(const std::vector<T>* list) {
        return ListUtil::GetRandomItem(list);
    }

    // The file's JSON read into T; none when the file is missing or does not read as a T (logged).
    template <class T> static std::optional<T> LoadFromJsonFile(const std::string& fullPath) {
        auto text = engine::File::ReadAllText(fullPath);
        if (!text) {
            return std::nullopt;
        }
        return Read<T>(*text, fullPath);
    }
    template <class T> static std::optional<T> LoadFromJsonResource(const std::string& path) {
        auto* asset = engine::Resources::Load<engine::TextAsset>(path);
        if (asset == nullptr) {
            return std::nullopt;
        }
        auto result = Read<T>(asset->text(), path);
        engine::Resources::UnloadAsset(asset);
        return result;
    }
    // Replaces the file with the object's JSON. Refuses (logged, false) a path outside the
    // persistent and cache folders, so a bad path can never delete other files.
    template <class T>
    static bool SaveToJsonFile(const T& object, const std::string& fullPath, bool prettyPrint) {
        const json::Tree tree = json::ToTree(object);
        const std::string text = prettyPrint ? tree.dump(4) : json::Dump(tree);
        return WriteJsonText(text, fullPath, inject::TypeName<T>());
    }
    // True when the path lies inside the persistent or the cache folder.
    static bool IsWritablePath(const std::string& fullPath);

private:
    template <class T> static std::optional<T> Read(const std::string& text, const std::string& where) {
        auto read = json::FromJson<T>(text);
        if (!read.ok()) {
            engine::Debug::LogError("MirraData->LoadFromJson: [" + where + "] " + read.error().ToString());
            return std::nullopt;
        }
        return read.value();
    }
    static bool WriteJsonText(const std::string& text, const std::string& fullPath,
                              const std::string& typeName);
};

class MirraDataExtensions {
public:
    template <class Map, class Fn> static void ForEach(const Map* map, const Fn& action) {
        DictionaryUtil::ForEach(map, action);
    }
    template <class Map, class K> static typename Map::mapped_type GetValue(const Map* map, const K& key) {
        return DictionaryUtil::GetValue(map, key);
    }
    template <class Map, class K>
    static typename Map::mapped_type GetOrAddDefaultValue(Map* map, const K& key) {
        return DictionaryUtil::GetOrAddDefaultValue(map, key);
    }
    template <class Map, class K> static typename Map::mapped_type* GetOrAddNewValue(Map* map, const K& key) {
        return DictionaryUtil::GetOrAddNewValue(map, key);
    }
};

template <class T> class GameBetterList {
public:
    int size = 0;
    std::vector<T> buffer; // empty until the first Add; entries beyond size keep old items

    void Add(const T& item) {
        if (buffer.empty() || size == static_cast<int>(buffer.size())) {
            std::vector<T> grown(std::max<std::size_t>(buffer.size() * 2, 32));
            std::copy(buffer.begin(), buffer.end(), grown.begin());
            buffer = std::move(grown);
        }
        buffer[static_cast<std::size_t>(size++)] = item;
    }
    void Clear() { size = 0; }
    T& operator[](int i) { return buffer[static_cast<std::size_t>(i)]; }
    const T& operator[](int i) const { return buffer[static_cast<std::size_t>(i)]; }
};

using MirraRandomIdGenerator = NonRepeatRandom;

class MirraPlatform {
public:
    // Empty on Android, "file://" elsewhere.
    static std::string LocalPathProtocalHeader();
    static std::string StreamingAssetRootPath();
};

} // namespace studio
