/*
 * Collects the modules found on the task factory's scene object and under it, initialises them,
 * then starts and stops them. Entries are keyed by concrete type and move from _availableModules
 * to _modules on success or to _failedModules on failure. Init works through a range of stages,
 * blocking or not, while GetModule initialises one module on demand, possibly from inside another
 * module's initialiser. Entries hold engine::Ref, so a module destroyed in between reads as null.
 * Start accepts one call, and modules that GetModule initialises after it are started on arrival.
 */
#include "framework/kernel/boot/ModuleContainer.h"

#include "framework/core/logging/CoreLogger.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/inject/TypeName.h"

#include <algorithm>
#include <memory>

namespace fw {

namespace {
// Turns a std::exception from the task into an ordinary ending, so one failing module does not
// break off the walk over the others.
TaskEnding RunToEnd(const TaskPtr& task) {
    try {
        return task->Handle();
    } catch (const std::exception&) {
        return TaskEnding::Exception;
    }
}
} // namespace

ModuleContainer::ModuleContainer(ITaskFactory& taskFactory, IServiceResolver& resolver)
    : _taskFactory(taskFactory), _serviceResolver(resolver) {
    // Modules can be searched for only when the factory is itself a component on a scene object;
    // otherwise the container stays empty.
    auto* component = dynamic_cast<engine::Component*>(&taskFactory);
    if (component == nullptr || component->gameObject() == nullptr) {
        return;
    }
    for (IModule* module : component->gameObject()->GetComponentsInChildren<IModule>(false)) {
        // The typeid of the dereferenced pointer is the concrete class, not IModule. Of two
        // modules of the same class, the first one found is kept.
        const std::type_index type = typeid(*module);
        if (!Holds(_availableModules, type)) {
            _availableModules.emplace_back(type, engine::Ref<IModule>(module));
        }
    }
}

// Null means either no entry or an entry whose module was destroyed; Holds tells the two apart.
IModule* ModuleContainer::Find(const std::vector<Entry>& map, std::type_index type) {
    for (const auto& e : map) {
        if (e.first == type) {
            return e.second.get();
        }
    }
    return nullptr;
}

bool ModuleContainer::Holds(const std::vector<Entry>& map, std::type_index type) {
    return std::any_of(map.begin(), map.end(), [&](const Entry& e) { return e.first == type; });
}

void ModuleContainer::Erase(std::vector<Entry>& map, std::type_index type) {
    map.erase(std::remove_if(map.begin(), map.end(), [&](const Entry& e) { return e.first == type; }),
              map.end());
}

// The first entry for a type stays. A null module is stored as an empty reference, so a failure is
// recorded even when the component is gone.
void ModuleContainer::Put(std::vector<Entry>& map, std::type_index type, IModule* module) {
    if (!Holds(map, type)) {
        map.emplace_back(type, engine::Ref<IModule>(module));
    }
}

std::string ModuleContainer::NameOf(std::type_index type) {
    return inject::ShortTypeName(type);
}

// The walk shared by both Init overloads: it picks the live modules of the range, obtains their
// tasks and leaves it to start to run or collect them.
void ModuleContainer::InitSelected(int fromStage, int toStage, const LocatedModule& located, const StartInit& start) {
    std::vector<std::type_index> noted;
    // Walks a copy, because an initialiser may call GetModule, which erases from _availableModules
    // and would invalidate the iteration.
    const auto available = _availableModules;
    for (const auto& [type, ref] : available) {
        IModule* module = ref.get();
        if (module == nullptr) {
            Erase(_availableModules, type); // destroyed since it was collected
            continue;
        }
        // Both ends are included: for stages 0 to 10, a module of stage 10 is taken and one of
        // stage 11 stays available for a later call.
        if (module->Stage() < fromStage || module->Stage() > toStage) {
            continue;
        }
        if (located) {
            located(type);
        }
        noted.push_back(type);
        // An earlier module may have fetched this one already. If the initialiser of A calls
        // GetModule for B, B is in _modules when the walk reaches it and must not be initialised
        // again.
        if (Holds(_modules, type)) {
            continue;
        }
        TaskPtr init = module->GetInitializer(*this);
        if (!init) {
            CoreLogger::LogError(GameApplicationLog(),
                                 base::Format("failed to retrieve initializer for module {0}", NameOf(type)));
            Put(_failedModules, type, module);
            continue;
        }
        start(type, ref, std::move(init));
    }
    // Removed only after the walk, so that modules of this range could still be found by GetModule
    // during it. Erasing a type that is already gone does nothing.
    for (const auto& type : noted) {
        Erase(_availableModules, type);
    }
}

// Runs each module to its end before the next is asked for its initialiser. The order is that of
// collection, not of stage: modules of stages 2 and 1 collected in that order run in that order,
// so a caller that needs stage order must pass narrower ranges.
void ModuleContainer::Init(int fromStage, int toStage) {
    CoreLogger::LogDebug(GameApplicationLog(), base::Format("requested blocking initialization of modules stages {0} to {1}",
                                             fromStage, toStage));
    InitSelected(
        fromStage, toStage,
        [](std::type_index type) {
            CoreLogger::LogDebug(GameApplicationLog(), base::Format("located module {0}", NameOf(type)));
        },
        [this](std::type_index type, const engine::Ref<IModule>& ref, TaskPtr init) {
            const TaskEnding ending = RunToEnd(init);
            // The initialiser may have destroyed its own module: only a live one counts as initialised.
            IModule* module = ref.get();
            if (module != nullptr && TaskEndingExtensions::IsOk(ending)) {
                CoreLogger::LogDebug(GameApplicationLog(),
                                     base::Format("successfully initialized module {0}", NameOf(type)));
                Put(_modules, type, module);
            } else {
                CoreLogger::LogDebug(GameApplicationLog(), base::Format("failed to initalize module {0}: {1}",
                                                                        NameOf(type), fw::ToString(ending)));
                Put(_failedModules, type, module);
            }
        });
}

// Obtains all the tasks first and then starts them together. The callbacks use this container, so
// it must live until the tasks have ended.
void ModuleContainer::Init(int fromStage, int toStage, std::function<void()> handler) {
    CoreLogger::LogDebug(
        GameApplicationLog(),
        base::Format(
            "requesgted non blocking initialization of modules stages {0} to {1}; total available: {2}",
            fromStage, toStage, static_cast<int>(_availableModules.size())));
    std::vector<TaskPtr> tasks;
    // Shared because the callbacks run after this call may have returned; tasks is captured by
    // reference only for use during InitSelected.
    auto pending = std::make_shared<int>(0);
    InitSelected(fromStage, toStage, nullptr,
                 [this, &tasks, pending](std::type_index type, const engine::Ref<IModule>& ref, TaskPtr init) {
                     tasks.push_back(init);
                     ++*pending;
                     CoreLogger::LogDebug(GameApplicationLog(),
                                          base::Format("located module {0} - starting init", NameOf(type)));
                     // Subscribed before the tasks are started below, so no ending is missed. The
                     // count is lowered before logging: with three modules, the first to end
                     // reports 2 remaining.
                     init->SubscribeDone([this, pending, type, ref](TaskEnding e) {
                         --*pending;
                         IModule* live = ref.get();
                         if (live != nullptr && TaskEndingExtensions::IsOk(e)) {
                             CoreLogger::LogDebug(
                                 GameApplicationLog(),
                                 base::Format("successfully done with module {0} ({1}); {2} modules remaining",
                                              NameOf(type), fw::ToString(e), *pending));
                             Put(_modules, type, live);
                         } else {
                             CoreLogger::LogDebug(GameApplicationLog(),
                                                  base::Format("failed with module {0} ({1}); {2} modules remaining",
                                                               NameOf(type), fw::ToString(e), *pending));
                             Put(_failedModules, type, live);
                         }
                     });
                 });
    _taskFactory.Parallelize(std::move(tasks))
        ->Start(
            [handler](TaskEnding) {
                if (handler) {
                    handler();
                }
            },
            -1.0f);
}

// Returns an initialised module at once, or runs an available one to its end here. Null covers an
// unknown type, a failed initialisation and a module that is still initialising.
IModule* ModuleContainer::GetModule(const std::type_info& info) {
    const std::type_index type = info;
    if (IModule* m = Find(_modules, type)) {
        return m;
    }
    IModule* module = Find(_availableModules, type);
    if (module == nullptr) {
        return nullptr;
    }
    // Guards against cycles: if A is being fetched and its initialiser asks for B, whose
    // initialiser asks for A, the inner request gets null instead of initialising A a second time.
    for (const auto& [t, task] : _modulesInInitState) {
        if (t == type) {
            CoreLogger::LogError(
                GameApplicationLog(), base::Format("module {0} is initializing and cannot be retrieved at the moment",
                                    NameOf(type)));
            return nullptr;
        }
    }
    TaskPtr init = module->GetInitializer(*this);
    if (!init) {
        CoreLogger::LogDebug(
            GameApplicationLog(), base::Format("unable to retrieve initializer for module {0} failed", NameOf(type)));
        Put(_failedModules, type, module);
        Erase(_availableModules, type);
        return nullptr;
    }
    // The initialiser may destroy its own module, so the raw pointer is not used after the run
    // until it has been read again from this reference.
    const engine::Ref<IModule> ref(module);
    _modulesInInitState.emplace_back(type, init);
    const TaskEnding ending = RunToEnd(init);
    std::erase_if(_modulesInInitState, [&](const auto& p) { return p.first == type; });
    Erase(_availableModules, type);
    module = ref.get();
    if (module == nullptr || !TaskEndingExtensions::IsOk(ending)) {
        CoreLogger::LogDebug(GameApplicationLog(), base::Format("failed to initialize module {0}", NameOf(type)));
        Put(_failedModules, type, module);
        return nullptr;
    }
    CoreLogger::LogDebug(GameApplicationLog(), base::Format("successfully initialized module {0}", NameOf(type)));
    Put(_modules, type, module);
    // Start covered only the modules known at that time, so a later arrival is started here.
    if (_started) {
        StartOne(type, module);
    }
    // Read once more because StartModule may have destroyed the module.
    return ref.get();
}

// The handler may be called before this returns: with Done for an initialised module, with
// Cancelled for an unknown one.
void ModuleContainer::GetModule(const std::type_info& info,
                                std::function<void(TaskEnding, IModule*)> handler) {
    const std::type_index type = info;
    if (IModule* m = Find(_modules, type)) {
        handler(TaskEnding::Done, m);
        return;
    }
    IModule* module = Find(_availableModules, type);
    if (module == nullptr) {
        handler(TaskEnding::Cancelled, nullptr);
        return;
    }
    const engine::Ref<IModule> ref(module);
    for (const auto& [t, task] : _modulesInInitState) {
        if (t == type) {
            // Joins the running task instead of starting another. A module destroyed meanwhile is
            // reported as Cancelled with null, even if its task ended well.
            task->SubscribeDone([handler, ref](TaskEnding e) {
                IModule* live = ref.get();
                handler(live == nullptr ? TaskEnding::Cancelled : e,
                        TaskEndingExtensions::IsOk(e) ? live : nullptr);
            });
            return;
        }
    }
    TaskPtr init = module->GetInitializer(*this);
    if (!init) {
        CoreLogger::LogDebug(
            GameApplicationLog(), base::Format("unable to retrieve initializer for module {0} failed", NameOf(type)));
        Erase(_availableModules, type);
        Put(_failedModules, type, module);
        handler(TaskEnding::Cancelled, nullptr);
        return;
    }
    // Entered before Start, since the task may end during that call and its callback removes the
    // entry.
    _modulesInInitState.emplace_back(type, init);
    init->Start(
        [this, type, ref, handler](TaskEnding e) {
            std::erase_if(_modulesInInitState, [&](const auto& p) { return p.first == type; });
            Erase(_availableModules, type);
            IModule* live = ref.get();
            if (live != nullptr && TaskEndingExtensions::IsOk(e)) {
                CoreLogger::LogDebug(GameApplicationLog(),
                                     base::Format("successfully initialized module {0}", NameOf(type)));
                Put(_modules, type, live);
                // Unlike in the blocking overload, the caller gets the module before StartModule
                // has run. The handler may destroy it, hence the second look at ref.
                handler(e, live);
                if (_started) {
                    if (IModule* still = ref.get()) {
                        StartOne(type, still);
                    }
                }
            } else {
                CoreLogger::LogDebug(GameApplicationLog(), base::Format("failed to initialize module {0}", NameOf(type)));
                Put(_failedModules, type, live);
                handler(live == nullptr ? TaskEnding::Cancelled : e, nullptr);
            }
        },
        -1.0f);
}

void ModuleContainer::StartOne(std::type_index type, IModule* module) {
    CoreLogger::LogDebug(GameApplicationLog(), base::Format("starting module {0}", NameOf(type)));
    // A module that throws here is only logged. It stays in _modules, so Stop will still stop and
    // terminate it.
    try {
        module->StartModule();
    } catch (const std::exception& e) {
        CoreLogger::LogError(GameApplicationLog(), base::Format("failed to start module {0}:{1}", NameOf(type), e.what()));
    }
}

void ModuleContainer::Start() {
    if (_started) {
        CoreLogger::LogWarning(GameApplicationLog(), "Start called twice!");
        return;
    }
    // Walks a copy, because StartModule may call GetModule and so add to _modules.
    const auto modules = _modules;
    for (const auto& [type, ref] : modules) {
        if (IModule* module = ref.get()) {
            StartOne(type, module);
        }
    }
    _started = true;
}

void ModuleContainer::Stop() {
    if (!_started) {
        CoreLogger::LogWarning(GameApplicationLog(), "Stop called before Start!");
        return;
    }
    // Stopping is final: _started stays true, so a Start after Stop only logs a warning.
    if (_stopped) {
        CoreLogger::LogWarning(GameApplicationLog(), "Stop called twice!");
        return;
    }
    const auto modules = _modules;
    for (const auto& [type, ref] : modules) {
        IModule* module = ref.get();
        if (module == nullptr) {
            continue;
        }
        CoreLogger::LogDebug(GameApplicationLog(), base::Format("stopping and terminating module {0}", NameOf(type)));
        module->StopModule();
        // StopModule may destroy the module, so it is read again before Terminate.
        if ((module = ref.get()) != nullptr) {
            module->Terminate();
        }
    }
    _stopped = true;
}

// Lists the live initialised modules in the order they were entered, leaving out failed ones. The
// pointers give no ownership and should not be kept.
std::vector<IModule*> ModuleContainer::Modules() const {
    std::vector<IModule*> out;
    for (const auto& e : _modules) {
        if (IModule* module = e.second.get()) {
            out.push_back(module);
        }
    }
    return out;
}

} // namespace fw
