-- Core tables of the game database. The program creates no table itself: every table it reads or
-- writes comes with the shipped file built from these scripts (in file-name order).
-- Raise db_version whenever the shipped configuration rows change: a player's working copy takes
-- the new configuration only from a shipped file of a higher version (their state rows are kept).
CREATE TABLE db_version (db_version_version INTEGER NOT NULL);
INSERT INTO db_version (db_version_version) VALUES (2);

-- One row per persisted player record; state_sync holds the row's sync status
-- (0 Updated, 1 Outdated, 2 InProgress, 3 NoChange).
CREATE TABLE state (
    state_id TEXT NOT NULL PRIMARY KEY,
    state_data TEXT,
    state_sync INTEGER NOT NULL DEFAULT 0
);

-- Bookkeeping of the server sync, one row per key.
CREATE TABLE sync_info (
    sync_info_key TEXT NOT NULL PRIMARY KEY,
    sync_info_value TEXT
);
