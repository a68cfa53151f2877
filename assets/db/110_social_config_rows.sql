-- The games-service ids of the leaderboards and achievements the game names, per store ("google",
-- "ios", or "all" for both); the server sync replaces them with the live tables.
INSERT INTO leaderboard_config (leaderboard_config_id, leaderboard_config_data) VALUES
    ('lb_farm_level_google', '{"id":"lb_farm_level_google","name":"FarmLevel","leaderboardId":"CgkI9v2B8Y4XEAIQAQ","store":"google"}'),
    ('lb_farm_level_ios', '{"id":"lb_farm_level_ios","name":"FarmLevel","leaderboardId":"farm.level","store":"ios"}'),
    ('lb_competition_wins', '{"id":"lb_competition_wins","name":"CompetitionWins","leaderboardId":"competition.wins","store":"all"}');

INSERT INTO achievement_config (achievement_config_id, achievement_config_data) VALUES
    ('ach_first_horse_google', '{"id":"ach_first_horse_google","name":"FirstHorse","achievementId":"CgkI9v2B8Y4XEAIQAg","progress":100,"store":"google"}'),
    ('ach_first_horse_ios', '{"id":"ach_first_horse_ios","name":"FirstHorse","achievementId":"first.horse","progress":100,"store":"ios"}'),
    ('ach_first_win', '{"id":"ach_first_win","name":"FirstCompetitionWin","achievementId":"first.competition.win","progress":100,"store":"all"}');
