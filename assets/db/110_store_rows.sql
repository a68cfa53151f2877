-- What the framework store sells in a new database: gems for money (an in-app purchase of the
-- store product "gems_small") and a grooming brush for gems. The server sync replaces them with
-- the live catalogue. The handful of gems is also the game's first gem pack, whose gems the game grants
-- to its record from the "USD-GEMS" row; its framework "hard" copy is kept because it is what pays the
-- framework store's own prices in "hard" (the brush). The bindings name the providers over the publisher SDK's bridge: billing, the SDK's set-up and
-- services, attribution, crash breadcrumbs and the ad placements.
INSERT INTO iap_config (iap_config_id, iap_config_data) VALUES
    ('iap_gems_small', '{"id":"iap_gems_small","name":"Handful of gems","iapData":[{"store":0,"iapId":"gems_small"}],"consumable":true}');

INSERT INTO item_config (item_config_id, item_config_data) VALUES
    ('gems_small_pack', '{"id":"gems_small_pack","name":"Handful of gems","iapConfigId":"iap_gems_small","itemType":1,"itemTypeKey":"hard","quantity":50,"category":"Currency","index":1}'),
    ('golden_brush', '{"id":"golden_brush","name":"Golden brush","itemType":0,"quantity":1,"category":"Grooming","index":2,"costs":[{"type":0,"key":"hard","value":10}]}');

INSERT INTO lgx_config (lgx_config_id, lgx_config_data) VALUES
    ('Bindings', '{"id":"Bindings","bindings":[{"Bind":"IBillingService","To":"VexaIAPProvider","Options":["ToSingleton","CrossContext"]},{"Bind":"ILpxCoreInitializer","To":"LpxCoreInitializer","Options":["ToSingleton","CrossContext"]},{"Bind":"ILpxCoreServices","To":"LpxCoreServices","Options":["ToSingleton","CrossContext"]},{"Bind":"IAppsFlyer","To":"LpxAppsFlyerProvider","Options":["ToSingleton","CrossContext"]},{"Bind":"ICrashTools","To":"LpxCrashTools","Options":["ToSingleton","CrossContext"]},{"Bind":"ILocationManager","To":"LpxLocationManagerProvider","Options":["ToSingleton","CrossContext"]},{"Bind":"IRewardedAds","To":"LpxRewardedAdsProvider","Options":["ToSingleton","CrossContext"]},{"Bind":"IBannerAds","To":"LpxBannerAdsProvider","Options":["ToSingleton","CrossContext"]}]}');

-- The ledger of store transactions already granted.
INSERT INTO state (state_id, state_data, state_sync) VALUES ('iapLedgerState', '', 0);
