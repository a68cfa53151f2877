/*
 * Fills the main context's injector and command binder from one ordered table, kBindings, whose
 * rows pair a function that makes a binding with a function that checks it. The constructor stores
 * the kernel, then StartStrange walks the table from top to bottom and calls the bind half only;
 * the check half is reached through Bindings(). Small templates supply both halves and macros turn
 * them into rows. Values taken from the kernel are read while the table runs. RoutineRunner, which
 * starts coroutines on a component of the context's view object, is also implemented here.
 */
#include "framework/kernel/injection/MainContext.h"

#include "runtime/engine/core/Debug.h"

#include "framework/services/modality/ExampleShopButtonCommand.h"
#include "framework/core/collections/ObjectPool.h"
#include "framework/data/CategoryConfigModel.h"
#include "framework/data/CollectGameElementsCommand.h"
#include "framework/data/CollectGameElementsSignal.h"
#include "framework/data/CollectibleConfigModel.h"
#include "framework/data/CurrencyDecreasingCommand.h"
#include "framework/data/CurrencyIncreasingCommand.h"
#include "framework/data/CurrencySignals.h"
#include "framework/data/CurrencyStateModel.h"
#include "framework/data/GeneralParameterConfigModel.h"
#include "framework/data/IAPConfigModel.h"
#include "framework/data/InventoryStateModel.h"
#include "framework/data/ItemConfigModel.h"
#include "framework/data/ItemGroupConfigModel.h"
#include "framework/data/LevelStateModel.h"
#include "framework/data/ProgressSignals.h"
#include "framework/data/ProgressStateModel.h"
#include "framework/data/RankConfigModel.h"
#include "framework/data/SettingsStateModel.h"
#include "framework/data/SyncConfigsSignal.h"
#include "framework/data/SyncSharedStateSignal.h"
#include "framework/data/SyncStatesSignal.h"
#include "framework/data/TextConfigModel.h"
#include "framework/kernel/assets/IAssetManager.h"
#include "framework/kernel/boot/GameApplication.h"
#include "framework/kernel/boot/GameDbModule.h"
#include "framework/kernel/boot/Module.h"
#include "framework/kernel/injection/GameContextExtensions.h"
#include "framework/kernel/injection/StartChainCommands.h"
#include "framework/kernel/scenes/ISceneManager.h"
#include "framework/net/ConnectionDisconnectedSignal.h"
#include "framework/net/ConnectionHandler.h"
#include "framework/net/ConnectionSignals.h"
#include "framework/net/HandleRelationshipsUpdateCommand.h"
#include "framework/net/MatchSignals.h"
#include "framework/net/MatchStateModel.h"
#include "framework/net/ModelSyncSignals.h"
#include "framework/net/NetworkCheck.h"
#include "framework/net/OnRequestReceivedCommand.h"
#include "framework/net/PlayerInfoService.h"
#include "framework/net/RegionalService.h"
#include "framework/net/RelationshipScoreStateModel.h"
#include "framework/net/RelationshipSignals.h"
#include "framework/net/RelationshipStateModel.h"
#include "framework/net/RemoteImageService.h"
#include "framework/net/RequestReceivedSignal.h"
#include "framework/net/RequestStateModel.h"
#include "framework/net/RequestsManager.h"
#include "framework/net/ServerTime.h"
#include "framework/net/SocialSyncSignals.h"
#include "framework/net/SocialSync.h"
#include "framework/net/TeamStateModel.h"
#include "framework/net/TeamSyncConnectionHandler.h"
#include "framework/net/TeamSyncService.h"
#include "framework/services/EnergyStateModel.h"
#include "framework/services/EnergySystemService.h"
#include "framework/services/KernelServices.h"
#include "framework/services/MysteryBoxes.h"
#include "framework/services/NotificationSignals.h"
#include "framework/services/RestrictionVerifier.h"
#include "framework/services/RewardModels.h"
#include "framework/services/RewardService.h"
#include "framework/services/TickerService.h"
#include "framework/services/analytics/AnalyticsService.h"
#include "framework/services/analytics/LgxAnalyticsProvider.h"
#include "framework/services/events/EventConfigModel.h"
#include "framework/services/events/EventStateModel.h"
#include "framework/services/events/EventSystemService.h"
#include "framework/services/modality/ModalSignals.h"
#include "framework/services/modality/OpenSettingCommand.h"
#include "framework/services/platform/LpxSignals.h"
#include "framework/services/platform/SetupLpxCommand.h"
#include "framework/services/publishing/RewardedAdResultHandlerCommand.h"
#include "framework/services/publishing/ShowAppShelfCommand.h"
#include "framework/services/publishing/ShowBannersCommand.h"
#include "framework/services/publishing/ShowInterstitialCommand.h"
#include "framework/services/publishing/ShowRewardedAdsCommand.h"
#include "framework/services/rateus/RateUsStateModel.h"
#include "framework/services/social/AchievementsConfigModel.h"
#include "framework/services/social/HandleSocialServerVerificationCompleteCommand.h"
#include "framework/services/social/LeaderboardConfigModel.h"
#include "framework/services/social/OnSocialNetworkInitCommand.h"
#include "framework/services/social/ShowAchievementsCommand.h"
#include "framework/services/social/ShowLeaderboardButtonCommand.h"
#include "framework/services/social/SocialNetworkAppRequestResultCommand.h"
#include "framework/services/social/SocialNetworkAuthenticateCommand.h"
#include "framework/services/social/SocialNetworkUserEmailReadyCommand.h"
#include "framework/services/social/SocialServiceAuthenticateCommand.h"
#include "framework/services/social/SocialServiceEvents.h"
#include "framework/services/social/SocialSignals.h"
#include "framework/services/social/SocialStateModel.h"
#include "framework/services/sound/SoundManager.h"
#include "framework/services/sound/SoundSignals.h"
#include "framework/services/sound/VibrationToggleButtonView.h"
#include "framework/services/store/BillingReadyCommand.h"
#include "framework/services/store/BillingSignals.h"
#include "framework/services/store/IAPLedgerStateModel.h"
#include "framework/services/store/IAPPurchasedCommand.h"
#include "framework/services/store/PurchaseInAppItemCommand.h"
#include "framework/services/store/PurchasesRestoredCommand.h"
#include "framework/services/store/RequestRestoreCommand.h"
#include "framework/services/store/StoreManager.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/inject/CommandBinder.h"

namespace fw {

// Needs contextView to be filled in already, so it belongs after injection and not in a
// constructor. It adds a RoutineRunnerBehaviour to the view's object and keeps a reference to it
// in mb, since the coroutines are started on that component. Without a view object mb stays empty
// and the two methods below do nothing. Each call that finds a view adds one more component.
void RoutineRunner::PostConstruct() {
    if (engine::GameObject* go = contextView.get()) {
        mb = engine::Ref<RoutineRunnerBehaviour>(go->AddComponent<RoutineRunnerBehaviour>());
    }
}

// Takes the routine by value and hands it on to the component in mb. With no component the routine
// is dropped unstarted and the caller gets a default-constructed Coroutine, so a returned handle
// is no proof that anything runs.
engine::Coroutine RoutineRunner::StartCoroutine(engine::Routine routine) {
    if (RoutineRunnerBehaviour* host = mb.get()) {
        return host->StartCoroutine(std::move(routine));
    }
    return {};
}

void RoutineRunner::StopCoroutine(const engine::Coroutine& routine) {
    if (RoutineRunnerBehaviour* host = mb.get()) {
        host->StopCoroutine(routine);
    }
}

namespace {

// The kinds of binding the table uses, and how each is checked.

// Shared singleton: the class bound to itself, one instance for every context.
template <class K> void BindShared(MainContext& c) {
    // ToSingleton matters for the signals above all: a sender and a listener meet only if both are
    // given the same object, and with an instance per request a dispatch would miss the listeners
    // added elsewhere. CrossContext lets the game context find the binding too; the same chain
    // without it is BindMainOnly.
    c.injectionBinder().Bind<K>().ToSingleton().CrossContext();
}
// Shared singleton of a class: an interface bound to its implementation.
template <class K, class C> void BindSharedAs(MainContext& c) {
    // Only K is a key here: a request for C by its own name does not go through this binding,
    // which is what BindTwoKeys adds. The word template is needed because the type of Bind<K>()
    // depends on K, and the compiler would otherwise read the < after To as less-than.
    c.injectionBinder().Bind<K>().template To<C>().ToSingleton().CrossContext();
}
// Two keys, one singleton: the interface and its class give the same instance.
template <class K, class C> void BindTwoKeys(MainContext& c) {
    // Both Bind calls come before To, so the two keys belong to one binding and share its
    // singleton. Separate rows for the two keys would give two objects: for IStoreManager and
    // StoreManager, state changed through one would not show through the other.
    c.injectionBinder().Bind<K>().template Bind<C>().template To<C>().ToSingleton().CrossContext();
}
// Three keys, one singleton (an interface, the class and the debug hook it also serves).
template <class K1, class K2, class C> void BindThreeKeys(MainContext& c) {
    // With K1 = IServerTime, K2 = IDebugTimeSkip and C = ServerTime, all three requests return one
    // ServerTime object. What the debug hook changes in it is therefore what users of IServerTime
    // read.
    c.injectionBinder().Bind<K1>().template Bind<K2>().template Bind<C>().template To<C>().ToSingleton().CrossContext();
}
// Shared per request: a new instance of the class for every request, from either context.
template <class K> void BindSharedPerRequest(MainContext& c) {
    // ToSingleton is absent because each holder, of a ConnectionHandler for example, must get an
    // object whose state it does not share. Adding it would make NewPerRequest below throw.
    c.injectionBinder().Bind<K>().CrossContext();
}
// Two requests give two objects.
template <class K> void NewPerRequest(MainContext& c) {
    auto first = c.injectionBinder().GetInstance<K>();
    // Two results fail here. A null first object fails at once, and the second request is then not
    // made. Otherwise the second object must differ: a singleton binding would return the same one
    // twice, the comparison would be true and the row would be reported. A check that passes has
    // created two objects of K.
    if (!first || first == c.injectionBinder().GetInstance<K>()) {
        throw inject::InjectionException(inject::TypeName<K>() + " is not a new object per request");
    }
}
// Main-only singleton: invisible to the game context.
template <class K> void BindMainOnly(MainContext& c) {
    // Without CrossContext the binding stays in this context's own binder. The table uses this for
    // ConnectionAllowUserToStartNewGameSignal, so a class built by the game context is not handed
    // that signal from here.
    c.injectionBinder().Bind<K>().ToSingleton();
}
// The signal runs the command at every dispatch.
template <class S, class C> void BindCommand(MainContext& c) {
    // This calls Bind, not ICommandBinderExtensions::SafeBind, which suits a table where each
    // signal has one command row; a further command for a signal listed here needs SafeBind so
    // that the present binding is kept. The signal's HF_SHARED row stands above its command row,
    // as with CurrencyIncreasingSignal, shared in ModelEvents and given its command in Analytics.
    // Keep that order: a signal without a key binding is bound by the command binder for this
    // context alone, as the e-mail signal is.
    c.commandBinder().Bind<S>().template To<C>();
}

template <class K> void Resolves(MainContext& c) {
    // Asks for an object and not just for the binding, so it also catches a key that is bound but
    // yields null. That suits rows that build a class; rows whose value may be null use IsBound
    // instead.
    if (!c.injectionBinder().GetInstance<K>()) {
        throw inject::InjectionException(inject::TypeName<K>() + " resolves to nothing");
    }
}
// A value read from the kernel may be none (a kernel without an object pool); it must be bound.
template <class K> void IsBound(MainContext& c) {
    if (c.injectionBinder().GetBinding<K>() == nullptr) {
        throw inject::InjectionException(inject::TypeName<K>() + " is not bound");
    }
    // The result is not used: null is an accepted answer at this point, so only an exception from
    // the lookup could still fail the check.
    c.injectionBinder().TryGetInstance<K>();
}
template <class S> void HasCommands(MainContext& c) {
    // Looks only at the command binder and dispatches nothing, so checking a row does not run its
    // command. It cannot serve StartSignal, whose command binding is gone after its one run.
    if (c.commandBinder().GetBinding<S>() == nullptr) {
        throw inject::InjectionException(inject::TypeName<S>() + " has no command binding");
    }
}

// The binding holds a shared pointer to the kernel's own object, so injected users and the kernel
// work on the same one. The pointer is read once: if the kernel later swaps the object, the
// binding keeps the earlier one. A null pointer is bound as it is.
template <class K> void BindKernelValue(MainContext& c, std::shared_ptr<K> value) {
    c.injectionBinder().Bind<K>().ToValue(std::move(value)).CrossContext();
}

// Here the order is the contract: the commands run in sequence as written, LoadBindingsCommand,
// SetupLpxCommand, InitCommand, StartCommand, so a command may rely on what the earlier ones did,
// and moving a line changes the boot. Once limits the chain to a single run; without it a second
// StartSignal dispatch would start the boot again. StartSignal has no HF_SHARED row, so like the
// e-mail signal it is bound by the command binder for this context only.
void BindStartChain(MainContext& c) {
    c.commandBinder()
        .Bind<StartSignal>()
        .To<LoadBindingsCommand>()
        .To<fw::SetupLpxCommand>()
        .To<InitCommand>()
        .To<StartCommand>()
        .InSequence()
        .Once();
}

// The start chain's binding is removed after its single run, so a booted context no longer has it.
void StartSignalBound(MainContext& c) {
    IsBound<StartSignal>(c);
}

// Binds whatever GameDbModule holds at this moment. If that module is not in the container, db
// stays null and IGameDB is still bound, to null, which its IsBound check accepts; code that asks
// for IGameDB has to allow for that. The kernel's module container itself must already exist when
// the context is constructed.
void BindGameDB(MainContext& c) {
    std::shared_ptr<IGameDB> db;
    if (auto* module = c.container()->ModuleContainer()->Get<GameDbModule>()) {
        db = module->GameDB();
    }
    c.injectionBinder().Bind<IGameDB>().ToValue(db).CrossContext();
}

// The handler comes from the engine and not from the kernel, and its row is checked with Resolves:
// unlike a null kernel value, a null handler is reported.
void BindEngineLogger(MainContext& c) {
    c.injectionBinder()
        .Bind<engine::ILogHandler>()
        .ToValue(engine::Debug::defaultLogHandler())
        .CrossContext();
}

// Looks for the pool as a component on the kernel object. GetComponent is called once, here, so a
// pool added after the context was built is not picked up. With no pool the key is bound to null.
void BindObjectPool(MainContext& c) {
    c.injectionBinder().Bind<ObjectPool>().ToValue(c.container()->GetComponent<ObjectPool>()).CrossContext();
}

// These macros write the table's rows: the step name, a readable key made from the type names, the
// bind function and the check that fits it. Keeping the pair in one macro stops a new row from
// getting a check of the wrong kind; a per-request class checked with Resolves, say, would pass
// even if it had become a singleton. The key is only text: HF_SHARED("Sounds", SoundManager) gives
// step "Sounds" and key "SoundManager", while the type itself goes in as a template argument.
#define HF_SHARED(step, K)                                                                                   \
    MainContextBinding {                                                                                     \
        step, #K, &BindShared<K>, &Resolves<K>                                                               \
    }
#define HF_SHARED_AS(step, K, C)                                                                             \
    MainContextBinding {                                                                                     \
        step, #K " -> " #C, &BindSharedAs<K, C>, &Resolves<K>                                                \
    }
// The check asks for K alone. K and C name one binding with one singleton, so resolving K gives
// the same object C would. A sample key is "IDebugNetworkSwitch + NetworkCheck".
#define HF_TWO_KEYS(step, K, C)                                                                              \
    MainContextBinding {                                                                                     \
        step, #K " + " #C, &BindTwoKeys<K, C>, &Resolves<K>                                                  \
    }
// The class goes last: C is both the third key and the type that is built, while the check
// resolves the first key, K1.
#define HF_THREE_KEYS(step, K1, K2, C)                                                                       \
    MainContextBinding {                                                                                     \
        step, #K1 " + " #K2 " + " #C, &BindThreeKeys<K1, K2, C>, &Resolves<K1>                               \
    }
#define HF_PER_REQUEST(step, K)                                                                              \
    MainContextBinding {                                                                                     \
        step, #K " (per request)", &BindSharedPerRequest<K>, &NewPerRequest<K>                               \
    }
#define HF_MAIN_ONLY(step, K)                                                                                \
    MainContextBinding {                                                                                     \
        step, #K " (main only)", &BindMainOnly<K>, &Resolves<K>                                              \
    }
// The signal comes first and the command second, giving a key such as "InitDoneSignal =>
// InitDoneCommand". The check names S only, so it confirms that the signal has a command binding
// and not which command is in it.
#define HF_COMMAND(step, S, C)                                                                               \
    MainContextBinding {                                                                                     \
        step, #S " => " #C, &BindCommand<S, C>, &HasCommands<S>                                              \
    }
// The getter is passed as a bare method name and pasted into a call on the container, so it must
// be callable without arguments and its result must convert to std::shared_ptr<K>. The call sits
// inside the lambda and so happens when the row is run, not when the table is set up.
// IAssetManager with SharedAssetManager gives the key "IAssetManager = kernel's
// SharedAssetManager".
#define HF_KERNEL_VALUE(step, K, getter)                                                                     \
    MainContextBinding {                                                                                     \
        step, #K " = kernel's " #getter,                                                                     \
            [](MainContext& c) { BindKernelValue<K>(c, c.container()->getter()); }, &IsBound<K>              \
    }
// A row of a type above the framework: the owning layer's binder and check for the slot, or nothing.
#define HF_EXTENSION(step, key, slot)                                                                        \
    MainContextBinding {                                                                                     \
        step, key, [](MainContext& c) { GameContextExtensions::Run(slot, c); }, [](MainContext& c) {         \
            if (!GameContextExtensions::Has(slot)) {                                                         \
                throw inject::InjectionException(std::string(slot) + ": no layer fills this row");           \
            }                                                                                                \
            GameContextExtensions::Check(slot, c);                                                           \
        }                                                                                                    \
    }

// Every binding of the main context, in the order it is made. A type above the framework has a slot
// row here that the layer owning the type fills (GameContextExtensions).
const MainContextBinding kBindings[] = {
    // 1 BindLifeCycle
    {"LifeCycle", "StartSignal => LoadBindings, SetupLpx, Init, Start (in sequence, once)", &BindStartChain,
     &StartSignalBound},
    HF_SHARED("LifeCycle", InitDoneSignal),
    HF_COMMAND("LifeCycle", InitDoneSignal, InitDoneCommand),
    HF_SHARED("LifeCycle", OnApplicationPauseSignal),
    HF_COMMAND("LifeCycle", OnApplicationPauseSignal, OnApplicationPauseCommand),
    HF_SHARED("LifeCycle", OnDestroySignal),
    HF_SHARED("LifeCycle", StartSceneSignal),
    HF_COMMAND("LifeCycle", StartSceneSignal, StartSceneCommand),

    // 2 BindSceneManager
    HF_SHARED("SceneManager", SceneManagerEvents),
    HF_SHARED("SceneManager", SceneLoadedSignal),
    HF_SHARED("SceneManager", FirstSceneLoadedSignal),
    // Sends "loadingTime" when the first scene has loaded.
    HF_COMMAND("SceneManager", FirstSceneLoadedSignal, FirstSceneLoadedCommand),
    HF_SHARED("SceneManager", GamePausedSignal),
    HF_SHARED("SceneManager", GameResumedSignal),
    HF_SHARED("SceneManager", GameQuitSignal),
    HF_SHARED("SceneManager", FocusLostSignal),
    HF_SHARED("SceneManager", FocusGainedSignal),

    // 3 BindFramework: values held by the kernel, read once, now
    {"Framework", "ICoroutineFactory = kernel",
     [](MainContext& c) {
         // The kernel object itself is the value here, seen through ICoroutineFactory, and the
         // next row binds the same object as ITaskFactory. HF_KERNEL_VALUE does not fit these two
         // rows, because it binds what a getter on the container returns and not the container.
         c.injectionBinder().Bind<ICoroutineFactory>().ToValue(c.container()).CrossContext();
     },
     &IsBound<ICoroutineFactory>},
    {"Framework", "ITaskFactory = kernel",
     [](MainContext& c) { c.injectionBinder().Bind<ITaskFactory>().ToValue(c.container()).CrossContext(); },
     &IsBound<ITaskFactory>},
    HF_KERNEL_VALUE("Framework", IModalityManager, SharedModalityManager),
    HF_KERNEL_VALUE("Framework", ISceneManager, SharedSceneManager),
    HF_KERNEL_VALUE("Framework", IAssetManager, SharedAssetManager),
    HF_KERNEL_VALUE("Framework", IGeneralDialogService, SharedGeneralDialog),
    {"Framework", "InjectionBinder = the main context's injector",
     [](MainContext& c) {
         // The binder belongs to the context, which hands it out by reference, so it is wrapped in
         // a pointer that does not own it; an owning pointer would try to destroy it as well. The
         // pointer is good only while the main context lives. As the binding is shared, a class of
         // the game context that gets InjectionBinder through it receives the main context's
         // injector.
         c.injectionBinder()
             .Bind<inject::InjectionBinder>()
             .ToValue(inject::NonOwning(&c.injectionBinder()))
             .CrossContext();
     },
     &Resolves<inject::InjectionBinder>},
    HF_PER_REQUEST("Framework", ConnectionHandler),

    // 5.1 BindSocialService
    HF_SHARED("SocialService", SocialServiceAuthenticateSignal),
    // The first sign-in after start connects the account on the framework server.
    HF_COMMAND("SocialService", SocialServiceAuthenticateSignal, SocialServiceAuthenticateCommand),
    HF_SHARED("SocialService", SocialServiceEvents),
    HF_SHARED("SocialService", SocialSyncStartedSignal),
    HF_SHARED("SocialService", SocialSyncCompletedSignal),
    HF_SHARED("SocialService", RequestShowAchievementsSignal),
    HF_COMMAND("SocialService", RequestShowAchievementsSignal, ShowAchievementsCommand),
    HF_SHARED("SocialService", RequestShowLeaderboardSignal),
    HF_COMMAND("SocialService", RequestShowLeaderboardSignal, ShowLeaderboardButtonCommand),
    HF_SHARED("SocialService", ReportSocialProgressSignal),

    // 5.2 BindRewardService
    HF_SHARED("RewardService", RewardConfigModel),
    HF_SHARED("RewardService", RewardItemConfigModel),
    HF_SHARED("RewardService", RewardStateModel),
    HF_SHARED("RewardService", RewardService),

    // 5.3 BindMysteryBox
    HF_SHARED("MysteryBox", OpenMysteryBoxSignal),
    HF_COMMAND("MysteryBox", OpenMysteryBoxSignal, CollectMysteryBoxCommand),
    HF_SHARED("MysteryBox", MysteryBoxOpenedSignal),
    HF_SHARED("MysteryBox", DoubleUpMysteryBoxSignal),
    HF_COMMAND("MysteryBox", DoubleUpMysteryBoxSignal, DoubleUpMysteryBoxCommand),
    // The result of the last opening that may be doubled, shared by the two commands.
    HF_SHARED("MysteryBox", MysteryBoxDoubleUps),

    // 5.4 BindBillingService
    HF_SHARED("BillingService", BillerInitDoneSignal),
    // Purchases delivered but not granted at an earlier start are granted when billing starts (the
    // grant needs only the ledger and the receipt).
    HF_COMMAND("BillingService", BillerInitDoneSignal, BillingReadyCommand),
    HF_SHARED("BillingService", PurchasedIAPSignal),
    HF_COMMAND("BillingService", PurchasedIAPSignal, IAPPurchasedCommand),
    HF_SHARED("BillingService", RequestRestoreSignal),
    HF_COMMAND("BillingService", RequestRestoreSignal, RequestRestoreCommand),
    HF_SHARED("BillingService", PurchasesRestoredSignal),
    HF_COMMAND("BillingService", PurchasesRestoredSignal, PurchasesRestoredCommand),
    // The transactions already granted, so that a redelivered purchase grants nothing.
    HF_SHARED("BillingService", IAPLedgerStateModel),

    // 5.5 BindSocialNetworkService
    HF_SHARED("SocialNetworkService", SocialNetworkInitSignal),
    HF_SHARED("SocialNetworkService", SocialNetworkLoginCompletedSignal),
    HF_SHARED("SocialNetworkService", SocialNetworkPhotoSignal),
    HF_SHARED("SocialNetworkService", SocialNetworkAppRequestSignal),
    HF_SHARED("SocialNetworkService", SocialNetworkUserNameReadySignal),
    HF_SHARED("SocialNetworkService", SocialNetworkServerVerificationCompleteSignal),
    HF_SHARED("SocialNetworkService", SocialImageReadySignal),
    HF_SHARED("SocialNetworkService", SocialProgressUpdatedSignal),
    HF_COMMAND("SocialNetworkService", SocialNetworkInitSignal, OnSocialNetworkInitCommand),
    HF_COMMAND("SocialNetworkService", SocialNetworkLoginCompletedSignal, SocialNetworkAuthenticateCommand),
    HF_COMMAND("SocialNetworkService", SocialNetworkAppRequestSignal, SocialNetworkAppRequestResultCommand),
    HF_COMMAND("SocialNetworkService", SocialNetworkServerVerificationCompleteSignal,
               HandleSocialServerVerificationCompleteCommand),
    // The e-mail signal has no key binding of its own: the command binder makes it main-only.
    HF_COMMAND("SocialNetworkService", SocialNetworkUserEmailReadySignal, SocialNetworkUserEmailReadyCommand),

    // 5.6 BindServices
    HF_SHARED_AS("Services", IRoutineRunner, RoutineRunner),
    HF_SHARED("Services", RateUsStateModel),
    HF_SHARED("Services", NotificationClickedSignal),
    HF_SHARED("Services", NotificationsReceivedSignal),
    HF_SHARED("Services", RemoteImageService),
    HF_SHARED("Services", PlayerInfoService),
    HF_SHARED("Services", ConfigurationService),
    HF_EXTENSION("Services", "IAndroidPermissionWrapper -> LpxAndroidPermissionsWrapper (from the platform)",
                 MainContext::kAndroidPermissionWrapperSlot),

    // 6 BindPublishingInterface
    HF_SHARED("PublishingInterface", fw::LpxSessionStartSignal),
    HF_SHARED("PublishingInterface", fw::LpxRestartAppSignal),
    HF_SHARED("PublishingInterface", fw::RequestAppShelfSignal),
    HF_COMMAND("PublishingInterface", fw::RequestAppShelfSignal, fw::ShowAppShelfCommand),
    HF_SHARED("PublishingInterface", fw::RewardedAdReadySignal),
    HF_SHARED("PublishingInterface", fw::RewardedAdWillShowSignal),
    HF_SHARED("PublishingInterface", fw::RewardedAdClosedSignal),
    HF_SHARED("PublishingInterface", fw::RequestRewardedAdsSignal),
    HF_COMMAND("PublishingInterface", fw::RequestRewardedAdsSignal, fw::ShowRewardedAdsCommand),
    HF_SHARED("PublishingInterface", fw::RewardedAdResultSignal),
    HF_COMMAND("PublishingInterface", fw::RewardedAdResultSignal, fw::RewardedAdResultHandlerCommand),
    HF_SHARED("PublishingInterface", fw::BannerAdsShownSignal),
    HF_SHARED("PublishingInterface", fw::BannerAdsHiddenSignal),
    HF_SHARED("PublishingInterface", fw::BannerAdsClosedSignal),
    HF_SHARED("PublishingInterface", fw::BannerAdsWillDisplaySignal),
    HF_SHARED("PublishingInterface", fw::RequestBannersSignal),
    HF_COMMAND("PublishingInterface", fw::RequestBannersSignal, fw::ShowBannersCommand),
    HF_SHARED("PublishingInterface", PauseGameMusicSignal),
    HF_SHARED("PublishingInterface", fw::RequestInterstitialSignal),
    HF_COMMAND("PublishingInterface", fw::RequestInterstitialSignal, fw::ShowInterstitialCommand),
    HF_SHARED("PublishingInterface", fw::InterstitialShownSignal),
    HF_SHARED("PublishingInterface", fw::InterstitialDoneSignal),
    HF_SHARED("PublishingInterface", fw::LocationLoadedSignal),
    HF_SHARED("PublishingInterface", fw::LocationShownSignal),
    HF_SHARED("PublishingInterface", fw::LocationClosedSignal),
    HF_EXTENSION("PublishingInterface",
                 "IAudience -> LpxAudienceProvider (main only, per request; from the platform)",
                 MainContext::kAudienceSlot),

    // 7 BindSettings
    HF_SHARED("Settings", RequestOpenSettingsSignal),
    HF_COMMAND("Settings", RequestOpenSettingsSignal, OpenSettingCommand),

    // 8 BindStore
    HF_SHARED("Store", RequestPurchaseInAppItemSignal),
    HF_COMMAND("Store", RequestPurchaseInAppItemSignal, PurchaseInAppItemCommand),
    HF_SHARED("Store", RewardItemBoughtSignal),
    HF_SHARED("Store", IAPPurchaseDoneSignal),
    HF_TWO_KEYS("Store", IStoreManager, StoreManager),

    // 9.1 BindModelEvents
    HF_SHARED("ModelEvents", ConnectionDisconnectedSignal),
    HF_SHARED("ModelEvents", UpdateItemsSignal),
    HF_SHARED("ModelEvents", SyncStatesSignal),
    HF_SHARED("ModelEvents", SyncConfigsSignal),
    HF_SHARED("ModelEvents", SyncSharedStateSignal),
    HF_SHARED("ModelEvents", UpdateCurrencySignal),
    HF_SHARED("ModelEvents", InsufficientCurrencySignal),
    HF_SHARED("ModelEvents", CurrencyIncreasingSignal),
    HF_SHARED("ModelEvents", CurrencyDecreasingSignal),
    HF_SHARED("ModelEvents", RankUpSignal),
    HF_SHARED("ModelEvents", TopScoreSignal),
    HF_SHARED("ModelEvents", RestrictionsNotMetSignal),
    HF_SHARED("ModelEvents", FirstWinInLevelSignal),

    // 9.2 BindModelSync
    {"ModelSync", "IGameDB = GameDbModule's database", &BindGameDB, &IsBound<IGameDB>},
    HF_SHARED("ModelSync", ModelSyncStartSignal),
    HF_SHARED("ModelSync", ModelSyncCompletedSignal),
    // The server-corrected clock, also the debug panel's time skip.
    HF_THREE_KEYS("ModelSync", IServerTime, IDebugTimeSkip, ServerTime),
    HF_TWO_KEYS("ModelSync", ISyncService, ModelSyncService),
    // The social sync is also the debug panel's player switch.
    HF_THREE_KEYS("ModelSync", ISocialSync, IDebugPlayerSwitch, SocialSync),
    HF_SHARED("ModelSync", ServerResponseSignal),
    HF_SHARED("ModelSync", ConnectionAllowUserToSwitchUserSignal),
    HF_MAIN_ONLY("ModelSync", ConnectionAllowUserToStartNewGameSignal),
    HF_SHARED("ModelSync", RelationshipsUpdateSignal),
    HF_SHARED("ModelSync", RelationshipsScoresUpdateSignal),
    HF_SHARED("ModelSync", RelationshipStateModel),
    HF_SHARED("ModelSync", RelationshipScoreStateModel),
    HF_COMMAND("ModelSync", RelationshipsUpdateSignal, HandleRelationshipsUpdateCommand),
    HF_SHARED("ModelSync", RequestReceivedSignal),
    HF_SHARED("ModelSync", RequestStateModel),
    HF_SHARED("ModelSync", RequestsManager),
    HF_COMMAND("ModelSync", RequestReceivedSignal, OnRequestReceivedCommand),

    // 9.3 BindConfigsModels
    HF_SHARED("ConfigsModels", GeneralParameterConfigModel),
    HF_SHARED("ConfigsModels", LGXConfigModel),
    HF_SHARED("ConfigsModels", ItemConfigModel),
    HF_SHARED("ConfigsModels", AchievementsConfigModel),
    HF_SHARED("ConfigsModels", LeaderboardConfigModel),
    HF_SHARED("ConfigsModels", IAPConfigModel),
    HF_SHARED("ConfigsModels", CategoryConfigModel),
    HF_SHARED("ConfigsModels", ItemGroupConfigModel),
    HF_SHARED("ConfigsModels", TextConfigModel),
    HF_SHARED("ConfigsModels", RankConfigModel),
    HF_SHARED("ConfigsModels", CollectibleConfigModel),
    HF_SHARED("ConfigsModels", EventConfigModel),

    // 9.4 BindStateModels
    HF_SHARED("StateModels", GameStateModel),
    HF_SHARED("StateModels", CurrencyStateModel),
    HF_SHARED("StateModels", SettingsStateModel),
    HF_SHARED("StateModels", InventoryStateModel),
    HF_SHARED("StateModels", SocialStateModel),
    HF_SHARED("StateModels", ProgressStateModel),
    HF_SHARED("StateModels", LevelStateModel),
    HF_SHARED("StateModels", EventStateModel),

    // 10 BindRestrictions
    HF_SHARED("Restrictions", RestrictionVerifier),

    // 11 BindSounds
    HF_SHARED("Sounds", SoundManager),

    // 12 BindAnalytics
    HF_SHARED_AS("Analytics", fw::ILgxAnalyticsProvider, fw::LgxAnalyticsProvider),
    HF_SHARED("Analytics", fw::AnalyticsService),
    HF_COMMAND("Analytics", CurrencyIncreasingSignal, CurrencyIncreasingCommand),
    HF_COMMAND("Analytics", CurrencyDecreasingSignal, CurrencyDecreasingCommand),

    // 14 BindEnergySystem
    HF_SHARED("EnergySystem", EnergyChargeCompleteSignal),
    HF_SHARED("EnergySystem", EnergyConsumedCompleteSignal),
    HF_SHARED("EnergySystem", EnergySystemService),
    HF_SHARED("EnergySystem", EnergyStateModel),

    // 15 BindTickerService
    HF_SHARED("TickerService", TimerLoopCompleteSignal),
    HF_SHARED("TickerService", TickerService),
    HF_SHARED("TickerService", SoundManagerReadySignal),

    // 16 BindEventSystem
    HF_SHARED("EventSystem", EventEndedSignal),
    HF_SHARED("EventSystem", EventConcludedSignal),
    HF_SHARED("EventSystem", EventSystemService),

    // 17 BindTeams
    HF_SHARED("Teams", RankChangedSignal),
    HF_SHARED("Teams", RegionalService),
    HF_SHARED("Teams", TeamScoreUpdatedSignal),
    HF_SHARED("Teams", TeamStateUpdatedSignal),
    HF_SHARED("Teams", TeamStateModel),
    HF_PER_REQUEST("Teams", TeamSyncConnectionHandler),
    HF_SHARED_AS("Teams", ITeamSyncService, TeamSyncService),

    // 18 StartStrange itself
    HF_SHARED("StartStrange", InnerPopUpHideHudElementsSignal),
    HF_SHARED("StartStrange", ModalOpenedSignal),
    HF_SHARED("StartStrange", ModalClosedSignal),
    HF_SHARED("StartStrange", NetworkConnectionChangedSignal),
    HF_TWO_KEYS("StartStrange", IDebugNetworkSwitch, NetworkCheck),
    HF_SHARED("StartStrange", MatchStartSignal),
    HF_SHARED("StartStrange", MatchRestoreSignal),
    HF_SHARED("StartStrange", MatchEndSignal),
    HF_SHARED("StartStrange", MatchScoreUpdatedSignal),
    HF_SHARED("StartStrange", MatchStateModel),
    HF_SHARED("StartStrange", VibrationSignal),
    {"StartStrange", "ObjectPool = kernel's component", &BindObjectPool, &IsBound<ObjectPool>},
    HF_EXTENSION("StartStrange", "IPopupHandle -> PopupHandle (main only, per request; from the platform)",
                 MainContext::kPopupHandleSlot),
    {"StartStrange", "engine::ILogHandler = engine's default logger", &BindEngineLogger,
     &Resolves<engine::ILogHandler>},
    HF_EXTENSION("StartStrange", "TestSuite (per request; from the debug tools)",
                 MainContext::kTestSuiteSlot),
    HF_EXTENSION("StartStrange", "TestCase (per request; from the debug tools)", MainContext::kTestCaseSlot),
    HF_SHARED("StartStrange", CollectGameElementsSignal),
    HF_COMMAND("StartStrange", CollectGameElementsSignal, CollectGameElementsCommand),

    // 19 The testers' example shop button
    HF_SHARED("Debug", fw::ExampleRequestOpenShopSignal),
    HF_COMMAND("Debug", fw::ExampleRequestOpenShopSignal, fw::ExampleShopButtonCommand),
};

#undef HF_SHARED
#undef HF_SHARED_AS
#undef HF_THREE_KEYS
#undef HF_TWO_KEYS
#undef HF_PER_REQUEST
#undef HF_MAIN_ONLY
#undef HF_COMMAND
#undef HF_KERNEL_VALUE
#undef HF_EXTENSION

} // namespace

MainContext::MainContext(engine::Object* root) : BaseContext(root) {
    // Must come before StartStrange: the kernel-value, game database and object pool rows call
    // container() as they run. The kernel therefore has to be up before a MainContext is built.
    _container = GameApplication::Instance();
    // The extension slots are read during this call, so a layer's registrar has to have run before
    // the context is built; one that registers later has no effect on this context. Only bindings
    // are made here: the start chain waits for SendStartSignal.
    StartStrange();
}

// Runs the rows one after another in table order, which matters where a row builds on an earlier
// one, as a command row does on its signal's row. An extension row whose slot is empty binds
// nothing and the walk goes on, so a build without the platform or the debug tools still gets the
// other bindings. The checks are not run here: resolving a class halfway through the table could
// need a key that is bound further down.
void MainContext::StartStrange() {
    for (const MainContextBinding& row : kBindings) {
        // An exception from a row is not caught, so it leaves through the constructor and no
        // half-bound context comes into being.
        row.bind(*this);
    }
}

// Gives read-only access to the same rows the constructor used, so a caller can run each check on
// a built context and name a failing row by its step and key. The span refers to a static array,
// so it stays valid after the context is gone.
std::span<const MainContextBinding> MainContext::Bindings() {
    return kBindings;
}

} // namespace fw
