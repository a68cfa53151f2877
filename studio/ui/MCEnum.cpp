/*
 * Backs the templates with the per-world description map, the short type name and the error log.
 */
#include "studio/ui/MCEnum.h"

#include "runtime/base/Format.h"
#include "runtime/inject/TypeName.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace studio {

namespace {
struct EnumDescCache {
    MCEnum::CacheMap map;
};
} // namespace

// Returns a reference, so the entries that Cache adds through it are there for later Get calls.
MCEnum::CacheMap& MCEnum::cache() {
    return detail::World<EnumDescCache>().map;
}

std::string MCEnum::TypeNameOf(const std::type_info& type) {
    return inject::ShortTypeName(std::type_index(type));
}

void MCEnum::LogMissing(const std::string& member, const std::string& typeName) {
    engine::Debug::LogError(base::Format("Can not found such desc for field `{0}` in type `{1}`", member, typeName));
}

} // namespace studio
