-- The games-service ids of the game's own achievement rules and of its leaderboard, for both stores.
INSERT INTO achievement_config (achievement_config_id, achievement_config_data) VALUES
    ('achievement_student1', '{"id":"achievement_student1","name":"achievement_student1","achievementId":"quillmoor.student1","progress":100,"store":"all"}'),
    ('achievement_student2', '{"id":"achievement_student2","name":"achievement_student2","achievementId":"quillmoor.student2","progress":100,"store":"all"}'),
    ('achievement_student3', '{"id":"achievement_student3","name":"achievement_student3","achievementId":"quillmoor.student3","progress":100,"store":"all"}'),
    ('achievement_battle1', '{"id":"achievement_battle1","name":"achievement_battle1","achievementId":"quillmoor.battle1","progress":100,"store":"all"}'),
    ('achievement_battle2', '{"id":"achievement_battle2","name":"achievement_battle2","achievementId":"quillmoor.battle2","progress":100,"store":"all"}'),
    ('achievement_battle3', '{"id":"achievement_battle3","name":"achievement_battle3","achievementId":"quillmoor.battle3","progress":100,"store":"all"}'),
    ('achievement_fashionista1', '{"id":"achievement_fashionista1","name":"achievement_fashionista1","achievementId":"quillmoor.fashionista1","progress":100,"store":"all"}'),
    ('achievement_fashionista2', '{"id":"achievement_fashionista2","name":"achievement_fashionista2","achievementId":"quillmoor.fashionista2","progress":100,"store":"all"}'),
    ('achievement_fashionista3', '{"id":"achievement_fashionista3","name":"achievement_fashionista3","achievementId":"quillmoor.fashionista3","progress":100,"store":"all"}'),
    ('achievement_magic1', '{"id":"achievement_magic1","name":"achievement_magic1","achievementId":"quillmoor.magic1","progress":100,"store":"all"}'),
    ('achievement_magic2', '{"id":"achievement_magic2","name":"achievement_magic2","achievementId":"quillmoor.magic2","progress":100,"store":"all"}'),
    ('achievement_magic3', '{"id":"achievement_magic3","name":"achievement_magic3","achievementId":"quillmoor.magic3","progress":100,"store":"all"}'),
    ('achievement_skilled1', '{"id":"achievement_skilled1","name":"achievement_skilled1","achievementId":"quillmoor.skilled1","progress":100,"store":"all"}'),
    ('achievement_skilled2', '{"id":"achievement_skilled2","name":"achievement_skilled2","achievementId":"quillmoor.skilled2","progress":100,"store":"all"}'),
    ('achievement_skilled3', '{"id":"achievement_skilled3","name":"achievement_skilled3","achievementId":"quillmoor.skilled3","progress":100,"store":"all"}'),
    ('achievement_risingstar', '{"id":"achievement_risingstar","name":"achievement_risingstar","achievementId":"quillmoor.risingstar","progress":100,"store":"all"}'),
    ('achievement_shooting_star', '{"id":"achievement_shooting_star","name":"achievement_shooting_star","achievementId":"quillmoor.shooting_star","progress":100,"store":"all"}'),
    ('achievement_super_star', '{"id":"achievement_super_star","name":"achievement_super_star","achievementId":"quillmoor.super_star","progress":100,"store":"all"}');

INSERT INTO leaderboard_config (leaderboard_config_id, leaderboard_config_data) VALUES
    ('leaderboard_quillmoor', '{"id":"leaderboard_quillmoor","name":"leaderboard_quillmoor","leaderboardId":"quillmoor.leaderboard","store":"all"}');
