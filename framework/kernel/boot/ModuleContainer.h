#pragma once
// ModuleContainer: the kernel's modules, keyed by their concrete class. It collects the modules
// found on the kernel's scene object and its active children when it is created, initialises them
// by stage range (blocking, or side by side over frames), hands them out by class (initialising a
// module on demand) and starts them. A module class is held once; a module moves from available to
// initialised or failed, never back. Owned by the kernel; main thread only. Its log lines go to the
// log module GameApplication. The modules are engine components: the container holds them as Refs,
// and a module destroyed meanwhile counts as absent (never initialised, started or handed out).
#include "framework/kernel/boot/IModule.h"
#include "framework/kernel/boot/IServiceResolver.h"
#include "runtime/engine/core/Ref.h"

#include <functional>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {
class Component;
}

namespace fw {

class ModuleContainer : public IModuleContainer {
public:
    // taskFactory must be a component (the kernel): its scene object is searched for modules.
    ModuleContainer(ITaskFactory& taskFactory, IServiceResolver& resolver);

    void Init(int fromStage, int toStage);
    void Init(int fromStage, int toStage, std::function<void()> handler);
    IModule* GetModule(const std::type_info& type) override;
    void GetModule(const std::type_info& type, std::function<void(TaskEnding, IModule*)> handler) override;
    using IModuleContainer::Get;
    void Start();
    void Stop();
    std::vector<IModule*> Modules() const;
    IServiceResolver& ServiceResolver() override { return _serviceResolver; }
    ITaskFactory& TaskFactory() override { return _taskFactory; }
    bool Started() const { return _started; }
    std::size_t AvailableCount() const { return _availableModules.size(); }
    std::size_t FailedCount() const { return _failedModules.size(); }

private:
    using Entry = std::pair<std::type_index, engine::Ref<IModule>>;
    // The live module held under that class; null when none is held or it was destroyed.
    static IModule* Find(const std::vector<Entry>& map, std::type_index type);
    static bool Holds(const std::vector<Entry>& map, std::type_index type);
    static void Erase(std::vector<Entry>& map, std::type_index type);
    static void Put(std::vector<Entry>& map, std::type_index type, IModule* module);
    // The selection both Inits share: walks the available modules of the stages, drops the destroyed
    // ones, calls `located` for each one in range and `start` with the initializer of each one not
    // initialised yet (one without an initializer fails here); the ones in range leave the available
    // list at the end.
    using LocatedModule = std::function<void(std::type_index)>;
    using StartInit = std::function<void(std::type_index, const engine::Ref<IModule>&, TaskPtr)>;
    void InitSelected(int fromStage, int toStage, const LocatedModule& located, const StartInit& start);
    static std::string NameOf(std::type_index type);
    void StartOne(std::type_index type, IModule* module);

    std::vector<Entry> _modules;
    std::vector<Entry> _availableModules;
    std::vector<Entry> _failedModules;
    bool _started = false;
    bool _stopped = false;
    ITaskFactory& _taskFactory;
    IServiceResolver& _serviceResolver;
    std::vector<std::pair<std::type_index, TaskPtr>> _modulesInInitState;
};

} // namespace fw
