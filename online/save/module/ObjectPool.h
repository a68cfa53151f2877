#pragma once
// ObjectPool: engine objects kept by key with a reference count, so several users can share one
// (the sign avatars' textures). The pool never destroys an object; whoever removes it decides.
// Main thread only; owned by its user.

#include "runtime/engine/core/Ref.h"

#include <map>
#include <string>

namespace online {

template <class T> class ObjectPool {
public:
    // An absent (or destroyed) object is not added. A key already present changes nothing and
    // answers whether it holds this same object.
    bool Add(const std::string& key, engine::Ref<T> obj) {
        if (key.empty() || !obj) {
            return false;
        }
        auto it = _objRefs.find(key);
        if (it != _objRefs.end()) {
            return it->second._obj.get() == obj.get();
        }
        _objRefs.emplace(key, ObjRef{obj, 0});
        return true;
    }

    // An entry still referenced stays unless forced.
    engine::Ref<T> Remove(const std::string& key, bool force) {
        auto it = Find(key);
        if (it == _objRefs.end() || (it->second.HasReference() && !force)) {
            return {};
        }
        engine::Ref<T> obj = it->second._obj;
        _objRefs.erase(it);
        return obj;
    }

    bool Exists(const std::string& key) const { return Find(key) != _objRefs.end(); }

    engine::Ref<T> Peek(const std::string& key) const {
        auto it = Find(key);
        return it == _objRefs.end() ? engine::Ref<T>() : it->second._obj;
    }

    engine::Ref<T> Reference(const std::string& key) {
        auto it = Find(key);
        if (it == _objRefs.end()) {
            return {};
        }
        ++it->second._refCount;
        return it->second._obj;
    }

    // True once no reference is left; the count may go below 0.
    bool UnReference(const std::string& key) {
        auto it = Find(key);
        if (it == _objRefs.end()) {
            return false;
        }
        --it->second._refCount;
        return it->second._refCount < 1;
    }

    int RefCount(const std::string& key) const {
        auto it = Find(key);
        return it == _objRefs.end() ? 0 : it->second._refCount;
    }

private:
    struct ObjRef {
        engine::Ref<T> _obj;
        int _refCount = 0;
        bool HasReference() const { return _refCount > 0; }
    };
    using Map = std::map<std::string, ObjRef>;

    typename Map::iterator Find(const std::string& key) {
        return key.empty() ? _objRefs.end() : _objRefs.find(key);
    }
    typename Map::const_iterator Find(const std::string& key) const {
        return key.empty() ? _objRefs.end() : _objRefs.find(key);
    }

    Map _objRefs;
};

} // namespace online
