/*
 * Fills the audio table from one fixed list that pairs audio ids with clip names. InitAudioDatas
 * walks the list once from top to bottom and hands each pair to AddAudioData, so a new sound needs
 * only a new row.
 */
#include "game/core/GameAudioData.h"

#include "studio/core/audio/MirraAudioID.h"

namespace game {

// The list is static and is not rebuilt on later calls, but each call passes all its rows to
// AddAudioData again.
void GameAudioData::InitAudioDatas() {
    using studio::MirraAudioID;
    // One row of the list. Ids are not repeated, but clip names may be: Button_Click_01 and
    // Common_Click both use "general_tap", and LevelUp and level_up both use "level_up".
    struct Clip {
        // Ids can differ only in case and underscores, as LevelUp and level_up do, so check which
        // one a caller uses before changing a row.
        MirraAudioID id;
        // Points to a string literal, so it stays valid for the whole run. The text is passed on
        // unchanged: prefixes such as "Game/" or "10.", letter case and spelling are all part of
        // the name.
        const char* name;
    };
    // None and Bgm_Activities play nothing.
    static const Clip clips[] = {
        {MirraAudioID::Button_Click_01, "general_tap"},
        {MirraAudioID::Common_Click, "general_tap"},
        {MirraAudioID::Common_Category, "category_select_1"},
        {MirraAudioID::Common_Items, "common_04_items"},
        {MirraAudioID::Common_Home, "common_02_back"},
        {MirraAudioID::Common_Close, "x_button"},
        {MirraAudioID::Common_Skill, "tap_board"},
        {MirraAudioID::Common_BuyNow, "buy_now"},
        {MirraAudioID::Common_TryDress, "buy_item_du"},
        {MirraAudioID::Common_BuyDress, "item_that_need_to_buy"},
        {MirraAudioID::Common_RemoveDress, "remove_them"},
        {MirraAudioID::Bgm_Map, "horse_map_music"},
        {MirraAudioID::Success, "success"},
        {MirraAudioID::LevelUp, "level_up"},
        {MirraAudioID::CameraSnapPicture, "camera_snap_picture"},
        {MirraAudioID::Build_button, "tap_to_build_house"},
        {MirraAudioID::present_tap, "present_tap"},
        {MirraAudioID::present_show, "present_show"},
        {MirraAudioID::level_up, "level_up"},
        {MirraAudioID::PropCoin, "Game/coin-03"},
        {MirraAudioID::Bgm_Dress, "horse_dressup_music"},
        {MirraAudioID::Bgm_Map_01, "horse_map_music_ambiance"},
        {MirraAudioID::Bgm_Competition, "Contest_start_music"},
        {MirraAudioID::Bgm_FreeRide, "ambiance_loop_freeride"},
        {MirraAudioID::bubble_pop, "bubble_pop"},
        {MirraAudioID::cheer_perfect_tap_loop, "cheer_perfect_tap_loop"},
        {MirraAudioID::Coin_Counter_new, "Coin_Counter_new"},
        {MirraAudioID::horse_steps_fast_loop, "horse_steps_fast_loop"},
        {MirraAudioID::horse_steps_slow_loop, "horse_steps_slow_loop"},
        {MirraAudioID::miss_tap, "miss_tap"},
        {MirraAudioID::Perfect_tap_cheer, "Perfect_tap_cheer"},
        {MirraAudioID::score_woosh, "score_woosh"},
        {MirraAudioID::small_bubble_pop, "small_bubble_pop"},
        {MirraAudioID::star_add, "star_add"},
        {MirraAudioID::success_tap_sfx, "success_tap_sfx"},
        {MirraAudioID::vs_popup, "vs_popup"},
        {MirraAudioID::you_win_coin_show_on_screen, "you_win_coin_show_on_screen"},
        {MirraAudioID::ambiance_loop, "1.ambiance_loop"},
        {MirraAudioID::ambiance_claps_and_crowd, "2.ambiance_claps_and_crowd"},
        {MirraAudioID::horse_sound_amination, "3.1.horse_sound_amination"},
        {MirraAudioID::ambiance_claps_when_horse_enter_the_competition,
         "3.ambiance_claps_when_horse_enter_the_competition"},
        {MirraAudioID::crowd_ambiance_before_competition_start_loop,
         "4.crowd_ambiance_before_competition_start_loop"},
        {MirraAudioID::counter_3_2_1, "5.counter_3_2_1"},
        {MirraAudioID::ambiance_dance_start, "6.ambiance_dance_start"},
        {MirraAudioID::ambiance_dance_loop, "7.ambiance_dance_loop"},
        {MirraAudioID::crowd_ambiance_after_competition_end_loop,
         "8.crowd_ambiance_after_competition_end_loop"},
        {MirraAudioID::you_win_cheer, "9.you_win_cheer"},
        {MirraAudioID::horse_win_amination, "10.horse_win_amination"},
        {MirraAudioID::tap_horse_body_1, "11.tap_horse_body_1"},
        {MirraAudioID::tap_horse_body_2, "11.tap_horse_body_2"},
        {MirraAudioID::tap_horse_body_3, "11.tap_horse_body_3"},
        {MirraAudioID::dressage_competition_dance_music, "dressage_competition_dance_music"},
        {MirraAudioID::dressage_competition_intro_music, "dressage_competition_intro_music"},
        {MirraAudioID::win_music, "win_music"},
    };
    for (const Clip& clip : clips) {
        // The inner braces build the second argument from this single name, so each call here
        // supplies one clip for its id.
        AddAudioData(clip.id, {clip.name});
    }
}

} // namespace game
