/*
 * Finds, creates and removes bindings by a type and name pair, and turns JSON text into bindings.
 * A request goes through Lookup, which picks both the binding and the binder that will create the
 * object, and then to the binding's Provide. A scope made over a parent binder holds no shared
 * store, so it reaches shared bindings only through that parent. Runtime bindings are read and
 * checked as a whole list first, then made in a second pass.
 */
#include "runtime/inject/InjectionBinder.h"

#include "runtime/inject/TypeRegistry.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <vector>

namespace inject {

InjectionBinder::InjectionBinder(std::shared_ptr<BindingStore> crossContext)
    : crossContext_(std::move(crossContext)) {}

// Leaves crossContext_ null, so Bind in a scope hands its bindings no shared store.
InjectionBinder::InjectionBinder(ScopeTag, InjectionBinder& parent) : parent_(&parent) {}

std::unique_ptr<InjectionBinder> InjectionBinder::CreateScope(InjectionBinder& parent) {
    // std::make_unique could not call this private constructor.
    return std::unique_ptr<InjectionBinder>(new InjectionBinder(ScopeTag{}, parent));
}

InjectionBinder::~InjectionBinder() {
    // Members are destroyed in reverse order of declaration, so without this crossContext_ would
    // be released before the bindings.
    bindings_.Clear();
}

std::string InjectionBinder::KeyText(std::type_index type, std::string_view name) {
    std::string text = TypeName(type);
    if (!name.empty()) {
        text += " (name \"" + std::string(name) + "\")";
    }
    return text;
}

InjectionBinder::Found InjectionBinder::Lookup(std::type_index type, const std::string& name) {
    if (Binding* b = bindings_.Find(type, name)) {
        return Found{b, this};
    }
    if (parent_ != nullptr) {
        // Inside this call "this" is the parent, so whatever it finds is created by the parent and
        // not by the scope.
        return parent_->Lookup(type, name);
    }
    if (crossContext_) {
        if (Binding* b = crossContext_->Find(type, name)) {
            // The shared store has no creator of its own: two contexts asking for one shared key
            // each get themselves as creator.
            return Found{b, this};
        }
    }
    return Found{};
}

Binding* InjectionBinder::GetBinding(std::type_index type, std::string_view name) const {
    return const_cast<InjectionBinder*>(this)->Lookup(type, std::string(name)).binding;
}

bool InjectionBinder::Unbind(std::type_index type, std::string_view name) {
    const std::string n(name);
    if (bindings_.RemoveKey(type, n)) {
        return true;
    }
    // A scope removes only its own keys; a key that Lookup still finds through the parent stays
    // bound and gives false here.
    if (parent_ != nullptr) {
        return false;
    }
    return crossContext_ && crossContext_->RemoveKey(type, n);
}

Binding::Provided InjectionBinder::Resolve(std::type_index type, std::string_view name, bool required) {
    Found found = Lookup(type, std::string(name));
    if (found.binding == nullptr) {
        if (!required) {
            return {};
        }
        throw InjectionException("No binding for " + KeyText(type, name) +
                                 " in this context or across contexts; bind it first (Bind<" +
                                 TypeName(type) + ">()), or use TryGetInstance where it may be missing");
    }
    // Held while it runs: creating the object may rebind its own key.
    const std::shared_ptr<Binding> keep = found.binding->shared_from_this();
    // Lookup sets creator whenever it sets binding, so the null check above covers both.
    return keep->Provide(type, *found.creator);
}

namespace {

struct RuntimeBinding {
    TypeRegistry::BindFn bind = nullptr;
    TypeRegistry::Options options;
};

RuntimeBinding ReadRuntimeBinding(const nlohmann::json& entry) {
    // Taken before any check so that every error below can quote the whole entry.
    const std::string text = entry.dump();
    if (!entry.is_object()) {
        throw BinderException(
            "ConsumeBindings: a binding must be an object with \"Bind\", \"To\" and \"Options\": " + text);
    }
    auto bind = entry.find("Bind");
    if (bind == entry.end() || !bind->is_string() || bind->get<std::string>().empty()) {
        throw BinderException("ConsumeBindings: a binding needs \"Bind\" as a type name: " + text);
    }
    // Without "To", or with a null one, the key is its own target: {"Bind":"A"} ends in Find("A",
    // "A").
    std::string to = bind->get<std::string>();
    if (auto t = entry.find("To"); t != entry.end() && !t->is_null()) {
        if (!t->is_string() || t->get<std::string>().empty()) {
            throw BinderException("ConsumeBindings: \"To\" must be a type name: " + text);
        }
        to = t->get<std::string>();
    }
    RuntimeBinding out;
    if (auto o = entry.find("Options"); o != entry.end() && !o->is_null()) {
        std::vector<nlohmann::json> words;
        if (o->is_string()) {
            // A single word is accepted in place of a list.
            words.push_back(*o);
        } else if (o->is_array()) {
            words.assign(o->begin(), o->end());
        } else {
            throw BinderException("ConsumeBindings: \"Options\" must be a list of words: " + text);
        }
        for (const auto& w : words) {
            if (!w.is_string()) {
                throw BinderException("ConsumeBindings: an option must be a word: " + text);
            }
            const std::string word = w.get<std::string>();
            static constexpr std::string_view kToName = "ToName:";
            if (word == "ToSingleton") {
                out.options.singleton = true;
            } else if (word == "CrossContext") {
                // The strict size test sends a bare "ToName:" to the unknown-option error.
                // "ToName:db" has 9 characters against 7, so substr(7) leaves "db"; if the option
                // is repeated, the last name wins.
                out.options.crossContext = true;
            } else if (word.size() > kToName.size() && word.compare(0, kToName.size(), kToName) == 0) {
                out.options.name = word.substr(kToName.size());
            } else {
                throw BinderException("ConsumeBindings: unknown option \"" + word +
                                      "\" (known: ToSingleton, CrossContext, ToName:<name>): " + text);
            }
        }
    }
    out.bind = TypeRegistry::Find(bind->get<std::string>(), to);
    return out;
}

} // namespace

void InjectionBinder::ConsumeBindings(std::string_view json) {
    // With exceptions turned off, bad text gives a discarded value, which becomes a
    // BinderException below.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded()) {
        throw BinderException("ConsumeBindings: the binding text is not valid JSON: " + std::string(json));
    }
    if (doc.is_object()) {
        doc = nlohmann::json::array({doc});
    }
    if (!doc.is_array()) {
        throw BinderException("ConsumeBindings: expected a list of bindings: " + std::string(json));
    }
    std::vector<RuntimeBinding> bindings;
    bindings.reserve(doc.size());
    // A bad third entry throws here, before the first two have been bound.
    for (const auto& entry : doc) {
        bindings.push_back(ReadRuntimeBinding(entry));
    }
    for (const RuntimeBinding& b : bindings) {
        b.bind(*this, b.options);
    }
}

} // namespace inject
