#pragma once
// DebugSettings: the settings group of debug switches ("debug/debug_settings"), with the global
// debug switch IsEnabled and a second module list of editor-only data. A debug switch of another
// subsystem is on when IsEnabled and its own module field are both true. ModuleDebugData and
// EditorOnlyDebugData are the bases of its modules. The global switch holds only in a development
// build: a store build acts as if it were off, whatever its settings asset or override says, so no
// module can act there. Every module asks IsGlobalOn.

#include "studio/core/settings/SettingsGroup.h"

namespace studio {

class DebugSettings;

class DebugSettingsSingletonProvider : public SettingsGroupProvider<DebugSettings> {
public:
    std::string SingletonResourcePath() const override { return "debug/debug_settings"; }
};

class DebugSettings : public SettingsGroup<DebugSettings, DebugSettingsSingletonProvider> {
public:
    static constexpr const char* RESOURCE_PATH = "debug/debug_settings";
    std::string GetTypeName() const override { return "studio::DebugSettings"; }

    // The global switch: the stored flag, in a development build only.
    bool IsEnabled() const;
    // The global switch as the debug modules ask it: false without an engine or a group.
    static bool IsGlobalOn();
    void set_IsEnabled(bool enabled) { isEnabled_ = enabled; }
    std::vector<SettingsModule*> EditorOnlyDatas() const { return editorOnlyDatas_.Modules(); }
    bool AddEditorData(std::unique_ptr<SettingsModule> module) {
        return editorOnlyDatas_.Add(std::move(module));
    }
    // The editor-only module of class T, or null.
    template <class T> T* GetEditorData() {
        return dynamic_cast<T*>(editorOnlyDatas_.Find(ShortName(T::kSettingsTypeName)));
    }

    // Adds "isEnabled" and "editorOnlyDatas" to the group's asset format.
    bool ReadAsset(const nlohmann::json& json) override;

private:
    bool isEnabled_ = false;
    SettingsModuleList editorOnlyDatas_;
};

class IModuleDebugData {
public:
    virtual ~IModuleDebugData() = default;
};
class IEditorOnlyDebugData {
public:
    virtual ~IEditorOnlyDebugData() = default;
};

template <class TData> class ModuleDebugDataProvider : public SettingsModuleProvider<TData> {
public:
    ISettingsGroup* Group() override { return DebugSettings::Instance(); }
};

template <class TData> class EditorOnlyDebugDataProvider : public SettingsModuleProvider<TData> {
public:
    ISettingsGroup* Group() override { return DebugSettings::Instance(); }
    TData* ProvideSingleton() override {
        auto* debug = dynamic_cast<DebugSettings*>(Group());
        return debug ? debug->template GetEditorData<TData>() : nullptr;
    }
};

template <class TData, class TSettings>
class ModuleDebugData : public SettingsModuleT<TData, ModuleDebugDataProvider<TData>, TSettings>,
                        public IModuleDebugData {};

template <class TData, class TSettings>
class EditorOnlyDebugData : public SettingsModuleT<TData, EditorOnlyDebugDataProvider<TData>, TSettings>,
                            public IEditorOnlyDebugData {};

} // namespace studio
