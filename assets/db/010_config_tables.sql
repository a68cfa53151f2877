-- Configuration tables: design data the framework server sends down, one JSON record per row.
-- Columns are the table name followed by _id and _data.
CREATE TABLE lgx_config (lgx_config_id TEXT NOT NULL PRIMARY KEY, lgx_config_data TEXT);
CREATE TABLE item_config (item_config_id TEXT NOT NULL PRIMARY KEY, item_config_data TEXT);
CREATE TABLE item_group_config (item_group_config_id TEXT NOT NULL PRIMARY KEY, item_group_config_data TEXT);
CREATE TABLE rank_config (rank_config_id TEXT NOT NULL PRIMARY KEY, rank_config_data TEXT);
CREATE TABLE general_parameter_config (
    general_parameter_config_id TEXT NOT NULL PRIMARY KEY,
    general_parameter_config_data TEXT
);
CREATE TABLE iap_config (iap_config_id TEXT NOT NULL PRIMARY KEY, iap_config_data TEXT);
CREATE TABLE category_config (category_config_id TEXT NOT NULL PRIMARY KEY, category_config_data TEXT);
CREATE TABLE collectible_config (collectible_config_id TEXT NOT NULL PRIMARY KEY, collectible_config_data TEXT);
CREATE TABLE text_config (text_config_id TEXT NOT NULL PRIMARY KEY, text_config_data TEXT);
CREATE TABLE event_config (event_config_id TEXT NOT NULL PRIMARY KEY, event_config_data TEXT);
CREATE TABLE reward_config (reward_config_id TEXT NOT NULL PRIMARY KEY, reward_config_data TEXT);
CREATE TABLE reward_item_config (reward_item_config_id TEXT NOT NULL PRIMARY KEY, reward_item_config_data TEXT);
CREATE TABLE leaderboard_config (leaderboard_config_id TEXT NOT NULL PRIMARY KEY, leaderboard_config_data TEXT);
CREATE TABLE achievement_config (achievement_config_id TEXT NOT NULL PRIMARY KEY, achievement_config_data TEXT);
