#pragma once

// Reply records of the account screens: the login and profile reply with the user record, KYC, bank and
// settings records, banners, reward level, game switches, tournament types and the engagement screens.

#include "records/RecordJson.h"

#include <QStringList>

namespace records {

// The user record. The server's row also carries the password; the client never reads, keeps or shows
// it, so the record leaves it out. `wallet` stays the server's text while the roulette table stores it as
// such; `total_recharge` is shown with the reward texts as it comes.
struct UserDatum {
    QString id, name, user_type, bank_detail, adhar_card, upi, mobile, email, source, gender, profile_pic,
        total_recharge, referral_code, referred_by;
    QString wallet;
    std::optional<engine::Money> unutilized_wallet, winning_wallet, bonus_wallet;
    QString spin_remaining, fcm;
    QString table_id, poker_table_id, head_tail_room_id, rummy_table_id, ander_bahar_room_id,
        dragon_tiger_room_id, jackpot_room_id, seven_up_room_id, rummy_pool_table_id, rummy_deal_table_id,
        color_prediction_room_id, color_prediction_1_min_room_id, color_prediction_3_min_room_id,
        car_roulette_room_id, animal_roulette_room_id, ludo_table_id, red_black_id, baccarat_id,
        jhandi_munda_id, roulette_id, rummy_tournament_table_id, target_room_id, ander_bahar_plus_room_id,
        golden_wheel_room_id, golden_wheel_star;
    QString game_played, token, status, premium, app_version, user_category_id, unique_token, added_date,
        updated_date, isDeleted, user_category;
};
RECORD(UserDatum, id, name, user_type, bank_detail, adhar_card, upi, mobile, email, source, gender,
       profile_pic, total_recharge, referral_code, referred_by, wallet, unutilized_wallet, winning_wallet,
       bonus_wallet, spin_remaining, fcm, table_id, poker_table_id, head_tail_room_id, rummy_table_id,
       ander_bahar_room_id, dragon_tiger_room_id, jackpot_room_id, seven_up_room_id, rummy_pool_table_id,
       rummy_deal_table_id, color_prediction_room_id, color_prediction_1_min_room_id,
       color_prediction_3_min_room_id, car_roulette_room_id, animal_roulette_room_id, ludo_table_id,
       red_black_id, baccarat_id, jhandi_munda_id, roulette_id, rummy_tournament_table_id, target_room_id,
       ander_bahar_plus_room_id, golden_wheel_room_id, golden_wheel_star, game_played, token, status, premium,
       app_version, user_category_id, unique_token, added_date, updated_date, isDeleted, user_category)

struct UserKyc {
    QString id, user_id, pan_no, pan_img, aadhar_no, aadhar_img, status, reason, added_date, updated_date,
        isDeleted;
};
RECORD(UserKyc, id, user_id, pan_no, pan_img, aadhar_no, aadhar_img, status, reason, added_date, updated_date,
       isDeleted)

struct UserBankDetail {
    QString id, user_id, bank_name, ifsc_code, acc_holder_name, acc_no, passbook_img, crypto_address,
        crypto_wallet_type, crypto_qr, added_date, updated_date, isDeleted;
};
RECORD(UserBankDetail, id, user_id, bank_name, ifsc_code, acc_holder_name, acc_no, passbook_img,
       crypto_address, crypto_wallet_type, crypto_qr, added_date, updated_date, isDeleted)

// The app settings inside the profile reply.
struct settings {
    engine::Money min_redeem, referral_amount;
    QString contact_us, terms, privacy_policy, help_support, app_version, app_url, share_text, dollar,
        referral_link, referral_id, unutilize_withdraw_percent, bonus_withdraw_percent,
        winning_withdraw_percent;
};
RECORD(settings, min_redeem, referral_amount, contact_us, terms, privacy_policy, help_support, app_version,
       app_url, share_text, dollar, referral_link, referral_id, unutilize_withdraw_percent,
       bonus_withdraw_percent, winning_withdraw_percent)

struct Reward_Info {
    QString level, designation, reward, target, next_target;
};
RECORD(Reward_Info, level, designation, reward, target, next_target)

struct AppBanner {
    QString id, banner, createdDate, updatedDate, isDeleted;
};
RECORD(AppBanner, id, banner, createdDate, updatedDate, isDeleted)

// The reply of the login and of the profile call.
struct newLogInOutputs {
    QString message;
    std::vector<UserDatum> user_data;
    std::vector<UserKyc> user_kyc;
    std::vector<UserBankDetail> user_bank_details;
    std::vector<QString> avatar;
    settings setting;
    QString notification_image;
    std::vector<AppBanner> app_banner;
    Reward_Info reward_info;
    int code = 0;
};
RECORD(newLogInOutputs, message, user_data, user_kyc, user_bank_details, avatar, setting, notification_image,
       app_banner, reward_info, code)

// The admin settings row of the settings reply. The row holds admin passwords, gateway keys and salts;
// the client needs only the UPI address of manual payments and declares nothing else, so none of the
// rest is ever parsed, kept or logged.
struct Setting {
    QString upi_id;
};
RECORD(Setting, upi_id)

struct UserSettingOutPuts {
    QString message;
    QString notification_image;
    std::vector<AppBanner> app_banner;
    std::vector<QString> avatar;
    Setting setting;
    int code = 0;
};
RECORD(UserSettingOutPuts, message, notification_image, app_banner, avatar, setting, code)

// The game switches; a switch is on when its value is exactly "1".
struct GameSetting {
    QString id, teen_patti, dragon_tiger, andar_bahar, point_rummy, private_rummy, pool_rummy, deal_rummy,
        private_table, custom_boot, seven_up_down, car_roulette, jackpot_teen_patti, animal_roulette,
        color_prediction, color_prediction_vertical, poker, head_tails, red_vs_black, ludo_local, ludo_online,
        ludo_computer, bacarate, jhandi_munda, roulette, tournament_rummy, Aviator, aviator_vertical, Lottery,
        maintainance, added_date, updated_date, isDeleted, aviator_ui_type, color_prediction_ui_type;

    // The names of the fields whose value is exactly "1", in declaration order.
    QStringList switchedOn() const;
};
RECORD(GameSetting, id, teen_patti, dragon_tiger, andar_bahar, point_rummy, private_rummy, pool_rummy,
       deal_rummy, private_table, custom_boot, seven_up_down, car_roulette, jackpot_teen_patti,
       animal_roulette, color_prediction, color_prediction_vertical, poker, head_tails, red_vs_black,
       ludo_local, ludo_online, ludo_computer, bacarate, jhandi_munda, roulette, tournament_rummy, Aviator,
       aviator_vertical, Lottery, maintainance, added_date, updated_date, isDeleted, aviator_ui_type,
       color_prediction_ui_type)

struct GameRootObject {
    QString message;
    GameSetting game_setting;
    int code = 0;
};
RECORD(GameRootObject, message, game_setting, code)

struct playbuttongames {
    QString scene, name, backendname;
};
RECORD(playbuttongames, scene, name, backendname)

struct DataItem {
    int id = 0;
    QString name, image;
};
RECORD(DataItem, id, name, image)

struct tournamenttype {
    QString message;
    std::vector<DataItem> data;
    int code = 0;
};
RECORD(tournamenttype, message, data, code)

struct NotificationUser {
    QString id, name, gender;
    engine::Money coin;
    QString avatar, added_date, updated_date, isDeleted;
};
RECORD(NotificationUser, id, name, gender, coin, avatar, added_date, updated_date, isDeleted)

struct notificationUserList {
    std::vector<NotificationUser> List;
    QString message;
    int code = 0;
};
RECORD(notificationUserList, List, message, code)

struct Notifications {
    QString id, msg, image, url, added_date, updated_date, isDeleted;
};
RECORD(Notifications, id, msg, image, url, added_date, updated_date, isDeleted)

struct ResponseDataNotification {
    QString message;
    std::vector<Notifications> notification;
    int code = 0;
};
RECORD(ResponseDataNotification, message, notification, code)

struct Ticket {
    QString id, user_id, description, img, status, category, reply, added_date, updated_date, isDeleted;
};
RECORD(Ticket, id, user_id, description, img, status, category, reply, added_date, updated_date, isDeleted)

struct TicketRootObject {
    QString message;
    std::vector<Ticket> tickets;
    int code = 0;
};
RECORD(TicketRootObject, message, tickets, code)

struct WelcomeBonus {
    QString id;
    engine::Money coin;
    QString game_played, added_date, updated_date;
};
RECORD(WelcomeBonus, id, coin, game_played, added_date, updated_date)

struct WelcomeBonusRoot {
    QString message;
    QString today_collected;
    int collected_days = 0;
    std::vector<WelcomeBonus> welcome_bonus;
    int code = 0;
};
RECORD(WelcomeBonusRoot, message, today_collected, collected_days, welcome_bonus, code)

struct Refferearnlog {
    QString id, user_id, referred_user_id;
    engine::Money coin;
    QString added_date, name, refer_count, level;
};
RECORD(Refferearnlog, id, user_id, referred_user_id, coin, added_date, name, refer_count, level)

struct LevelWiseRefer {
    std::vector<Refferearnlog> refferearnlog;
    QString message;
    int code = 0;
};
RECORD(LevelWiseRefer, refferearnlog, message, code)

struct UpdateProfileOutputs {
    QString message;
    int code = 0;
};
RECORD(UpdateProfileOutputs, message, code)

struct BankOutputs {
    QString message;
    int code = 0;
};
RECORD(BankOutputs, message, code)

} // namespace records
