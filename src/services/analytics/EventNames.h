/*
 * Holds the vocabulary of the two analytics: an enum of events for each, and the page names. The
 * enums are separate types, so AnalyticHelper::FireEvent takes no Event_DataType and
 * AnalyticDataHelper::Track no Event_Type; the compiler stops an event meant for the other
 * service. Both enums can hold song_load_request, song_load_success and song_load_fail because
 * their members are scoped. A name that is not a valid C++ identifier cannot be a member and has
 * to go through the overloads that take text. Members that look alike are still separate events,
 * such as show_adv_success, ADV_show_success and adv_show_success.
 */
#pragma once

// An event goes out under its member's name, so the spellings are fixed: reports are keyed by them.

#include "core/framework/NamedEnum.h"

namespace fivelane {

// clang-format off

/// The events of the app analytics.
FIVELANE_NAMED_ENUM(Event_Type,
    system_memory_size, network_err, download_song_failed, download_pic_failed, download_points_failed,
    show_originalreward, request_song, request_points, PLAY, AD, show_profile, Level_up2, show_levelup,
    btn_levelup_play, show_loading, show_nodiamond, btn_nodiamond_ad, btn_back, show_tutorial_replay,
    show_tutorial, show_firstsong, show_tutorial_gamebegin, btn_tutorial_taptoplay, btn_tutorial_quit,
    btn_tutorial_replay, btn_firstsong_play, show_setting, btn_setting_tutorial, btn_setting_adjustment,
    btn_setting_adjustment_ok, btn_setting_vibrate, btn_setting_background, btn_setting_soundeffect,
    btn_setting_policy, btn_setting_termofservice, btn_setting_rating, btn_setting_visualeffect,
    show_poptip_visualeffect_open, show_poptip_visualeffect_close, btn_poptip_visualeffect_open_1,
    btn_poptip_visualeffect_open_0, btn_poptip_visualeffect_colse_1, btn_poptip_visualeffect_colse_0,
    show_result, btn_result_triple, btn_result_favorite, btn_result_replay, btn_result_next,
    btn_result_share, finish, show_gamebegin, btn_gamebegin_taptoplay, btn_pause, show_pause,
    btn_pause_continue, show_revive, REVIVE, btn_revive_adrevive, btn_revive_revivecoin,
    btn_revive_taptoplay, btn_revive_adrevive_success, btn_revive_revivecoin_success,
    btn_gamebegin_weapon, btn_gamebegin_equip, btn_gamebegin_diamondunlock, btn_gamebegin_adunlock,
    show_shop, btn_shop_equip, btn_shop_diamondunlock, btn_shop_adunlock, btn_shop_promotion,
    btn_shop_addiamond, btn_shop_adrevivecoin, show_main, btn_main_play, btn_main_diamondunlock,
    btn_main_adunlock, btn_main_addtofavorite, btn_main_cancelfavorite, btn_main_rank, show_hot, btn_hot,
    btn_topmain, show_favorite, btn_favorite, btn_profile, btn_topdiamond, btn_toprevivecoin, btn_listen,
    btn_listen_stop, btn_tab_setting, btn_tab_main, btn_tab_shop, btn_main_adtry, ad_sdk_initialize,
    request_adv, request_adv_success, load_adv, load_adv_success, load_adv_fail, load_adv_fail_new,
    show_adv, show_adi, show_adv_success, call_adv_success, click_adv, show_adv_fail, request_adi,
    request_adi_success, load_adi_fail_new_test, load_adi, load_adi_fail, shouldshow_adi,
    show_adi_success, click_adi, show_adi_fail, ADV_btn, ADV_load_success, ADV_load_failed,
    ADV_show_success, ADV_given_success, ADV_close, ADV_click, ADI_shouldshow, ADI_load_success,
    ADI_load_failed, ADI_show_success, cost_item_gem, cost_item_rescoin, btn_main_freediamond,
    btn_originalreward_pick, btn_originalreward_equip, btn_originalreward_play, first_PLAY,
    first_show_adi_success, first_show_adv_success, Miss, btn_shop_back, btn_result_back, btn_revive_back,
    btn_pause_tutorial_back, btn_pause_back, xmas_click_popup1_receive, xmas_click_topicon,
    xmas_click_description, xmas_click_gift, xmas_click_ranking, xmas_click_request,
    xmax_snowflakes_count, xmas_btn_gift_, xmas_btn_gift_press, xmas_finish_share, xmas_finish_5videos,
    xmas_finish_3songs, xmas_click_gift_watch, xmas_click_gift_share, xmas_click_giftbox,
    xmas_click_ranking_gamecenter, xmas_click__snowflakes_double, btn_rate_ok, btn_rate_no,
    show_SongListWnd, show_PrepareWnd, show_IngameWnd, show_ReviveWnd, show_PauseWnd, show_SettlementWnd,
    show_ShopWnd, gt_button_play, gt_button_adunlock, gt_button_diamondunlock, btn_main_shop,
    btn_gameready_taptoplay, gt_start_play, gt_revive, gt_ad_request, gt_ad_send, gt_ad_button_show,
    gt_ad_button_click, gt_ad_show, adv_show, gt_ad_show_end, adv_button_click, adv_show_success,
    adi_show_success, adi_new_show_success, adi_shouldshow, adi_adclick, adv_adclick, gt_open,
    get_open_2nd, gt_ram, get_start_app, get_receive_load, get_load_succes, get_load_fail, show_newuser,
    gt_button_newuserok, get_home_load, get_scenes_load, show_FreeSong, click_FreeSong_btn,
    click_changecar_btn, click_changecar_adunlock, click_changecar_adunlock_success, click_changecar_coin,
    click_changecar_coin_success, show_FreeCar, click_FreeCar_btn, show_shop_color,
    click_changecolor_adunlock, click_changecolor_adunlock_succes, click_changecolor_coin,
    click_changecolor_coin_success, click_item_btn, click_item_success, click_SettlementWnd_home,
    click_SettlementWnd_replay, click_SettlementWnd_nextsong, show_freecolor, click_freecolor_btn,
    song_load_request, song_load_success, song_load_fail, show_recommend, click_recommend_btn,
    click_recommend_success, click_recommend_fail, show_Mileage, click_Mileage_btn, btn_main_playmysong,
    show_scanning, btn_confirm, getCountry_Success, getCountry_Failed, show_coinsong, btn_songunlock,
    btn_unlock_success, show_coin, show_coinreward, click_coinreward, click_coinreward_sucess)

/// The events of the product analytics.
FIVELANE_NAMED_ENUM(Event_DataType,
    device_active, game_start, load_ta_success, enter_game_success, page_show, button_click, game_play,
    game_finish, click_revive, click_revive_success, song_load_request, song_load_success, song_load_fail,
    ads_request, ads_request_fail, ads_request_success, ads_show, ads_show_success, ad_revenue,
    Coinunlock, Coinunlock_success, Advunlock, Advunlock_sucess, click_equip, adi_isready, ui_isreday,
    sdk_success, adv_isready, ads_load, ads_load_succes, ads_load_fail, web_mile, click_mile)

// clang-format on

/// The pages that product events name.
namespace Event_DataPage {
// The pages are plain text, not an enum, and functions such as SetPageShow take a
// std::string_view, so the compiler does not check that a page is one of these. The arrays last as
// long as the program, so a view of one stays valid. Comparing two of them with == compares
// addresses; make one side a std::string_view to compare the letters. They have to stay inside a
// namespace: at global scope C++ reserves the name main for the program's entry point.
inline constexpr char main[] = "main";
inline constexpr char shop[] = "shop";
inline constexpr char setting[] = "setting";
// On POSIX platforms pause is also a C library function, so a using-directive for this namespace
// can make the bare name ambiguous. Write Event_DataPage::pause.
inline constexpr char pause[] = "pause";
inline constexpr char prepare[] = "prepare";
inline constexpr char ingame[] = "ingame";
inline constexpr char revive[] = "revive";
inline constexpr char result[] = "result";
// Case counts: the page is "freecar", while Event_Type has show_FreeCar. Neither is derived from
// the other, so a change to one leaves the other as it was.
inline constexpr char freecar[] = "freecar";
inline constexpr char freecolor[] = "freecolor";
inline constexpr char rate[] = "rate";
// The constant and its text share this spelling. Changing the text would start a second page value
// in the reports, apart from the one already sent.
inline constexpr char insuffcient[] = "insuffcient";
inline constexpr char recommend[] = "recommend";
inline constexpr char mile[] = "mile";
inline constexpr char coinsong[] = "coinsong";
// The suffix is part of the text that is sent, which the other pages do not have.
inline constexpr char adi_page[] = "adi_page";
}  // namespace Event_DataPage

}  // namespace fivelane
