-- Shared-state tables: player data made of many items that each sync on their own. Columns are the
-- table name followed by _id, _data and _sync; a row written from the server without a status
-- gets 0 (Updated).
CREATE TABLE event_state (event_state_id TEXT NOT NULL PRIMARY KEY, event_state_data TEXT,
    event_state_sync INTEGER NOT NULL DEFAULT 0);
CREATE TABLE level_state (level_state_id TEXT NOT NULL PRIMARY KEY, level_state_data TEXT,
    level_state_sync INTEGER NOT NULL DEFAULT 0);
CREATE TABLE relationship_state (relationship_state_id TEXT NOT NULL PRIMARY KEY,
    relationship_state_data TEXT, relationship_state_sync INTEGER NOT NULL DEFAULT 0);
CREATE TABLE relationship_score_state (relationship_score_state_id TEXT NOT NULL PRIMARY KEY,
    relationship_score_state_data TEXT, relationship_score_state_sync INTEGER NOT NULL DEFAULT 0);
CREATE TABLE request_state (request_state_id TEXT NOT NULL PRIMARY KEY, request_state_data TEXT,
    request_state_sync INTEGER NOT NULL DEFAULT 0);
