#pragma once
// MCEnum: description texts of enumeration members. An enumeration gives its members
// descriptions with EnumDesc through a function next to it, at namespace scope, found by
// argument-dependent lookup:
//
//     enum class Medal { Gold = 0, Silver = 1 };
//     HF_JSON_ENUM(Medal, Gold, Silver)
//     inline std::vector<studio::EnumMemberDesc> EnumDescAttributes(const Medal*) {
//         return {{"Gold", studio::EnumDesc({"First place", "Gold medal"})}};
//     }
//
// Members are named by their text form: the name from HF_JSON_ENUM, else the number. The class
// keeps one cache per engine world, from enumeration type to member name to descriptions, built
// per type on first use and never emptied. Static; main thread only.

#include "runtime/engine/core/Debug.h"
#include "runtime/json/JsonFields.h"

#include <map>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <type_traits>
#include <utility>
#include <vector>

namespace studio {

// The descriptions attached to one enumeration member.
struct EnumDesc {
    explicit EnumDesc(std::vector<std::string> descList) : DescList(std::move(descList)) {}

    std::vector<std::string> DescList;
    std::string Desc;
};

struct EnumMemberDesc {
    std::string member;
    EnumDesc desc;
};

class MCEnum {
public:
    using MemberDescs = std::map<std::string, std::vector<std::string>>;
    using CacheMap = std::map<std::type_index, MemberDescs>;

    // The description at the index for the value's member. A member without descriptions logs
    // "Can not found such desc for field `{0}` in type `{1}`" and gives ""; an index beyond the
    // member's list throws std::out_of_range.
    template <class E> static std::string Get(E value, int index = 0) {
        static_assert(std::is_enum_v<E>);
        CacheMap& all = cache();
        auto entry = all.find(std::type_index(typeid(E)));
        if (entry == all.end()) {
            entry = Cache<E>();
        }
        const std::string member = MemberName(value);
        auto found = entry->second.find(member);
        if (found == entry->second.end() || found->second.empty()) {
            LogMissing(member, TypeName<E>());
            return "";
        }
        if (index < 0 || static_cast<std::size_t>(index) >= found->second.size()) {
            throw std::out_of_range("MCEnum->Get: index " + std::to_string(index) + " is beyond the " +
                                    std::to_string(found->second.size()) + " descriptions of `" + member + "`");
        }
        return found->second[static_cast<std::size_t>(index)];
    }

    // Adds the type's entry: each member that carries EnumDesc mapped to a copy of its DescList.
    // Adding a type twice throws std::logic_error.
    template <class E> static CacheMap::iterator Cache() {
        CacheMap& all = cache();
        const std::type_index key(typeid(E));
        if (all.count(key) != 0) {
            throw std::logic_error("MCEnum->Cache: type `" + TypeName<E>() + "` is already cached");
        }
        MemberDescs members;
        if constexpr (requires(const E* p) { EnumDescAttributes(p); }) {
            for (const EnumMemberDesc& item : EnumDescAttributes(static_cast<const E*>(nullptr))) {
                members.emplace(item.member, item.desc.DescList);
            }
        }
        return all.emplace(key, std::move(members)).first;
    }

    // The cache of the current engine's world.
    static CacheMap& cache();

private:
    template <class E> static std::string MemberName(E value) {
        if constexpr (requires(const E* p) { JsonEnumNames(p); }) {
            for (const auto& [v, name] : JsonEnumNames(static_cast<const E*>(nullptr))) {
                if (v == value) {
                    return std::string(name);
                }
            }
        }
        return std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<E>>(value)));
    }
    template <class E> static std::string TypeName() { return TypeNameOf(typeid(E)); }
    static std::string TypeNameOf(const std::type_info& type);
    static void LogMissing(const std::string& member, const std::string& typeName);
};

} // namespace studio
