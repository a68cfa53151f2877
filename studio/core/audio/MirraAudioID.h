#pragma once
// MirraAudioID: the game's audio ids. Buttons, scenes and screens name the sound they play by id;
// the game's audio table (an IMirraAudioData) gives each id its clip names. The numbers are kept in
// scene and template data, so they never change.

#include <string>

namespace studio {

enum class MirraAudioID {
    None = 0,
    Button_Click_01 = 1,
    Common_Click = 10,
    Common_Category = 11,
    Common_Items = 12,
    Common_Home = 13,
    Common_Close = 14,
    Common_Skill = 15,
    Common_BuyNow = 50,
    Common_TryDress = 51,
    Common_BuyDress = 52,
    Common_RemoveDress = 53,
    Bgm_Map = 100,
    Bgm_Activities = 101,
    Success = 102,
    LevelUp = 103,
    CameraSnapPicture = 104,
    Build_button = 105,
    present_tap = 106,
    present_show = 107,
    level_up = 108,
    PropCoin = 200,
    Bgm_Dress = 300,
    Bgm_Map_01 = 301,
    Bgm_Competition = 302,
    Bgm_FreeRide = 303,
    bubble_pop = 501,
    cheer_perfect_tap_loop = 502,
    Coin_Counter_new = 503,
    horse_steps_fast_loop = 504,
    horse_steps_slow_loop = 505,
    miss_tap = 506,
    Perfect_tap_cheer = 507,
    score_woosh = 508,
    small_bubble_pop = 509,
    star_add = 510,
    success_tap_sfx = 511,
    vs_popup = 512,
    you_win_coin_show_on_screen = 513,
    ambiance_loop = 514,
    ambiance_claps_and_crowd = 515,
    horse_sound_amination = 516,
    ambiance_claps_when_horse_enter_the_competition = 517,
    crowd_ambiance_before_competition_start_loop = 518,
    counter_3_2_1 = 519,
    ambiance_dance_start = 520,
    ambiance_dance_loop = 521,
    crowd_ambiance_after_competition_end_loop = 522,
    you_win_cheer = 523,
    horse_win_amination = 524,
    tap_horse_body_1 = 525,
    tap_horse_body_2 = 526,
    tap_horse_body_3 = 527,
    dressage_competition_dance_music = 528,
    dressage_competition_intro_music = 529,
    win_music = 530,
};

// The member name; the number for a value outside the enumeration.
std::string ToString(MirraAudioID id);

} // namespace studio
