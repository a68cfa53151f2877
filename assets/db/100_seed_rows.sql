-- Rows that must exist in a new player's database: the state row of every persisted record (an
-- empty state_data reads as a new player's record) and every sync_info key the server sync writes.
INSERT INTO state (state_id, state_data, state_sync) VALUES
    ('currencyState', '', 0),
    ('inventoryState', '', 0),
    ('progressState', '', 0),
    ('settingsState', '', 0),
    ('rewardState', '', 0),
    ('energyState', '', 0),
    ('socialState', '', 0),
    ('rateUsState', '', 0),
    ('MirraRecordState', '', 0),
    ('mirraCurrencyState', '', 0),
    ('teamState', '', 0),
    ('matchState', '', 0),
    ('GameRecordState', '', 0),
    ('GameSaveData', '', 0),
    ('GameDressState', '', 0),
    ('GameCenterRecord', '', 0),
    ('cdpState', '', 0);

INSERT INTO sync_info (sync_info_key, sync_info_value) VALUES
    ('playerId', ''),
    ('token', ''),
    ('lastStateUpdate', ''),
    ('lastConfigUpdate', ''),
    ('lastSharedStateUpdate', ''),
    ('lastSharedUpdate', ''),
    ('maxProgress', '0'),
    ('createdDate', ''),
    ('configVersion', '');

-- General parameters a new database ships with, at the values their readers fall back to; the
-- server sync replaces them with the live values.
INSERT INTO general_parameter_config (general_parameter_config_id, general_parameter_config_data) VALUES
    ('EnergySystemMaxCharge', '{"id":"EnergySystemMaxCharge","type":"int","value":"0","description":"energy held when full"}'),
    ('EnergySystemRechargeTime', '{"id":"EnergySystemRechargeTime","type":"string","value":"300","description":"seconds per energy unit"}'),
    ('AutoInitBilling', '{"id":"AutoInitBilling","type":"bool","value":"true","description":"start billing at once"}'),
    ('ShouldShowWaitingModal', '{"id":"ShouldShowWaitingModal","type":"bool","value":"true","description":"waiting popup during a purchase"}');
