-- The studio store's items as the framework store sells them: one in-app purchase and one item per
-- store item of "MirraStoreDatas", both under the item's key (the handful of gems of
-- 110_store_rows.sql is the first gem pack). Gem packs are consumable; the gems they sell are the game
-- record's, granted from the "USD-GEMS" rows, so their items grant no framework currency (a piece each in
-- the inventory, as the other consumables); the no-ads item removes ads; the other non-consumables are kept
-- in the inventory, quantity 1 while owned.
INSERT INTO iap_config (iap_config_id, iap_config_data) VALUES
    ('no_ads', '{"id":"no_ads","name":"NoAds","iapData":[{"store":0,"iapId":"no_ads"}],"consumable":false,"noAdsIap":true}'),
    ('all_items', '{"id":"all_items","name":"AllItems","iapData":[{"store":0,"iapId":"all_items"}],"consumable":false}'),
    ('special_offer', '{"id":"special_offer","name":"SpecialOffer","iapData":[{"store":0,"iapId":"special_offer"}],"consumable":true}'),
    ('starter_pack', '{"id":"starter_pack","name":"StarterPack","iapData":[{"store":0,"iapId":"starter_pack"}],"consumable":false}'),
    ('gems_pack_2', '{"id":"gems_pack_2","name":"GemsPack2","iapData":[{"store":0,"iapId":"gems_2"}],"consumable":true}'),
    ('gems_pack_3', '{"id":"gems_pack_3","name":"GemsPack3","iapData":[{"store":0,"iapId":"gems_3"}],"consumable":true}'),
    ('gems_pack_4', '{"id":"gems_pack_4","name":"GemsPack4","iapData":[{"store":0,"iapId":"gems_4"}],"consumable":true}'),
    ('gems_pack_5', '{"id":"gems_pack_5","name":"GemsPack5","iapData":[{"store":0,"iapId":"gems_5"}],"consumable":true}'),
    ('gems_pack_6', '{"id":"gems_pack_6","name":"GemsPack6","iapData":[{"store":0,"iapId":"gems_6"}],"consumable":true}'),
    ('christmas_outfit', '{"id":"christmas_outfit","name":"ChristmasOutfit","iapData":[{"store":0,"iapId":"christmas_outfit"}],"consumable":false}'),
    ('silver_spin', '{"id":"silver_spin","name":"SilverSpinTheWheel","iapData":[{"store":0,"iapId":"silver_spin"}],"consumable":true}'),
    ('gold_spin', '{"id":"gold_spin","name":"GoldSpinTheWheel","iapData":[{"store":0,"iapId":"gold_spin"}],"consumable":true}'),
    ('winter_look', '{"id":"winter_look","name":"WinterLook","iapData":[{"store":0,"iapId":"winter_look"}],"consumable":false}'),
    ('premium_outfit', '{"id":"premium_outfit","name":"PremiumOutfit","iapData":[{"store":0,"iapId":"premium_outfit"}],"consumable":false}'),
    ('spring_look', '{"id":"spring_look","name":"SpringLook","iapData":[{"store":0,"iapId":"spring_look"}],"consumable":false}'),
    ('grand_horse', '{"id":"grand_horse","name":"GrandHorse","iapData":[{"store":0,"iapId":"grand_horse"}],"consumable":false}'),
    ('green_formal', '{"id":"green_formal","name":"GreenFormal","iapData":[{"store":0,"iapId":"green_formal"}],"consumable":false}'),
    ('be_pack_199', '{"id":"be_pack_199","name":"BE199Pack","iapData":[{"store":0,"iapId":"be_pack_199"}],"consumable":true}'),
    ('be_pack_299', '{"id":"be_pack_299","name":"BE299Pack","iapData":[{"store":0,"iapId":"be_pack_299"}],"consumable":true}'),
    ('be_pack_399', '{"id":"be_pack_399","name":"BE399Pack","iapData":[{"store":0,"iapId":"be_pack_399"}],"consumable":true}'),
    ('be_new_horse', '{"id":"be_new_horse","name":"BENewIAPHorse","iapData":[{"store":0,"iapId":"be_new_horse"}],"consumable":false}'),
    ('be_new_girl', '{"id":"be_new_girl","name":"BENewIAPGirl","iapData":[{"store":0,"iapId":"be_new_girl"}],"consumable":false}');

INSERT INTO item_config (item_config_id, item_config_data) VALUES
    ('no_ads', '{"id":"no_ads","name":"NoAds","iapConfigId":"no_ads","itemType":0,"quantity":1,"category":"Store","index":10}'),
    ('all_items', '{"id":"all_items","name":"AllItems","iapConfigId":"all_items","itemType":0,"quantity":1,"category":"Store","index":11}'),
    ('special_offer', '{"id":"special_offer","name":"SpecialOffer","iapConfigId":"special_offer","itemType":0,"quantity":1,"category":"Store","index":12}'),
    ('starter_pack', '{"id":"starter_pack","name":"StarterPack","iapConfigId":"starter_pack","itemType":0,"quantity":1,"category":"Store","index":13}'),
    ('gems_pack_2', '{"id":"gems_pack_2","name":"GemsPack2","iapConfigId":"gems_pack_2","itemType":0,"quantity":1,"category":"Store","index":14}'),
    ('gems_pack_3', '{"id":"gems_pack_3","name":"GemsPack3","iapConfigId":"gems_pack_3","itemType":0,"quantity":1,"category":"Store","index":15}'),
    ('gems_pack_4', '{"id":"gems_pack_4","name":"GemsPack4","iapConfigId":"gems_pack_4","itemType":0,"quantity":1,"category":"Store","index":16}'),
    ('gems_pack_5', '{"id":"gems_pack_5","name":"GemsPack5","iapConfigId":"gems_pack_5","itemType":0,"quantity":1,"category":"Store","index":17}'),
    ('gems_pack_6', '{"id":"gems_pack_6","name":"GemsPack6","iapConfigId":"gems_pack_6","itemType":0,"quantity":1,"category":"Store","index":18}'),
    ('christmas_outfit', '{"id":"christmas_outfit","name":"ChristmasOutfit","iapConfigId":"christmas_outfit","itemType":0,"quantity":1,"category":"Store","index":19}'),
    ('silver_spin', '{"id":"silver_spin","name":"SilverSpinTheWheel","iapConfigId":"silver_spin","itemType":0,"quantity":1,"category":"Store","index":20}'),
    ('gold_spin', '{"id":"gold_spin","name":"GoldSpinTheWheel","iapConfigId":"gold_spin","itemType":0,"quantity":1,"category":"Store","index":21}'),
    ('winter_look', '{"id":"winter_look","name":"WinterLook","iapConfigId":"winter_look","itemType":0,"quantity":1,"category":"Store","index":22}'),
    ('premium_outfit', '{"id":"premium_outfit","name":"PremiumOutfit","iapConfigId":"premium_outfit","itemType":0,"quantity":1,"category":"Store","index":23}'),
    ('spring_look', '{"id":"spring_look","name":"SpringLook","iapConfigId":"spring_look","itemType":0,"quantity":1,"category":"Store","index":24}'),
    ('grand_horse', '{"id":"grand_horse","name":"GrandHorse","iapConfigId":"grand_horse","itemType":0,"quantity":1,"category":"Store","index":25}'),
    ('green_formal', '{"id":"green_formal","name":"GreenFormal","iapConfigId":"green_formal","itemType":0,"quantity":1,"category":"Store","index":26}'),
    ('be_pack_199', '{"id":"be_pack_199","name":"BE199Pack","iapConfigId":"be_pack_199","itemType":0,"quantity":1,"category":"Store","index":27}'),
    ('be_pack_299', '{"id":"be_pack_299","name":"BE299Pack","iapConfigId":"be_pack_299","itemType":0,"quantity":1,"category":"Store","index":28}'),
    ('be_pack_399', '{"id":"be_pack_399","name":"BE399Pack","iapConfigId":"be_pack_399","itemType":0,"quantity":1,"category":"Store","index":29}'),
    ('be_new_horse', '{"id":"be_new_horse","name":"BENewIAPHorse","iapConfigId":"be_new_horse","itemType":0,"quantity":1,"category":"Store","index":30}'),
    ('be_new_girl', '{"id":"be_new_girl","name":"BENewIAPGirl","iapConfigId":"be_new_girl","itemType":0,"quantity":1,"category":"Store","index":31}');
