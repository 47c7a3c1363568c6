/*
 * Lists the app's REST routes as compile-time constants, each pairing a host with a path, so that
 * callers pick an entry instead of spelling out an address. The groups follow game features, not
 * hosts: one feature can place bets on one host and read its history from the other, so the host
 * has to be checked entry by entry. Several entries share one host and path under different names,
 * and moving such a route means editing each of them. The last constant is a bare relative path
 * with no host attached.
 */
#pragma once

#include <array>
#include <string_view>

namespace core {

// The catalogue of REST addresses shared by the screens. Each entry is a host and a path; the path is sent
// exactly as written, case and doubled "/" included. Configuration::Url turns an entry into a full address.

enum class Host { Admin, Socket };

// An aggregate filled by position: name, host, path. Both views point at string literals, which
// live as long as the program, so an entry can be copied freely. An entry built from a temporary
// string would be left with dangling views. The name repeats the constant's own identifier, so
// renaming a constant means changing both.
struct Endpoint {
    std::string_view name;
    Host host;
    std::string_view path;
};

namespace Endpoints {

// Core and account
inline constexpr Endpoint PrivacyAndpolicy{"PrivacyAndpolicy", Host::Admin, "/privacy-policy"};
inline constexpr Endpoint TermsAndCondition{"TermsAndCondition", Host::Admin, "/terms-conditions"};
// The spelling "reffer_level" is part of the address that is sent. Respelling it would request a
// different route.
inline constexpr Endpoint LevelWiseRefer{"LevelWiseRefer", Host::Admin, "/api/User/reffer_level"};
// The name and the path have no word in common, so look for "randomBoatUsers" when tracing this
// call in request logs.
inline constexpr Endpoint GameNotifications{"GameNotifications", Host::Admin, "/api/User/randomBoatUsers"};
// The one entry of this group on the socket host. It belongs with the other
// "/api/rummy-tournament" routes in the rummy group.
inline constexpr Endpoint TournamentType{"TournamentType", Host::Socket, "/api/rummy-tournament/types"};
inline constexpr Endpoint createticket{"createticket", Host::Admin, "/api/User/createTicket"};
inline constexpr Endpoint getticket{"getticket", Host::Admin, "/api/User/getTickets"};
inline constexpr Endpoint Get_Notification{"Get_Notification", Host::Admin, "/api/User/getNotifications"};
// The closing "/" is part of the path. Text appended to it must not begin with another one, or the
// address gets a doubled slash.
inline constexpr Endpoint ProfileImage{"ProfileImage", Host::Admin, "/data/post/"};
inline constexpr Endpoint BannerImage{"BannerImage", Host::Admin, "/uploads/banner/"};
// A different folder from BannerImage: "/uploads/images/" here, "/uploads/banner/" there. A file
// name meant for one does not resolve under the other.
inline constexpr Endpoint NotificationBannerImage{"NotificationBannerImage", Host::Admin, "/uploads/images/"};

// Wallet and payments
inline constexpr Endpoint PlanChips{"PlanChips", Host::Admin, "/api/plan"};
// "Plan" has a capital here, while PlanChips uses "/api/plan". URL paths are case-sensitive by
// standard, so the two spellings must not be unified without the server's agreement.
inline constexpr Endpoint UpiGateway{"UpiGateway", Host::Admin, "/api/Plan/Place_Order_Upi_Gateway"};
inline constexpr Endpoint addcashgetQR{"addcashgetQR", Host::Admin, "/api/Plan/get_qr"};
inline constexpr Endpoint addcash{"addcash", Host::Admin, "/api/Plan/addcash"};
inline constexpr Endpoint PurchaseHistory{"PurchaseHistory", Host::Admin, "/api/User/purchase_history"};
// Differs from PurchaseHistory only in the case of its name. C++ treats them as two constants, but
// both lead to the same address, so a change to one has to be made to the other.
inline constexpr Endpoint purchasehistory{"purchasehistory", Host::Admin, "/api/User/purchase_history"};
inline constexpr Endpoint USDT_Get_QR{"USDT_Get_QR", Host::Admin, "/api/Plan/get_usdt_qr"};
// The same route as Place_Order_NowPayment at the end of the namespace, which leaves out the
// leading "/api/". Keep the two in step.
inline constexpr Endpoint CryptoPayment{"CryptoPayment", Host::Admin, "/api/Plan/Place_Order_NowPayment"};
inline constexpr Endpoint paymentViaAgent{"paymentViaAgent", Host::Admin,
                                          "/api/User/get_payment_method_by_user_id"};
inline constexpr Endpoint AgentAddPaymentProof{"AgentAddPaymentProof", Host::Admin,
                                               "/api/User/addPaymentProof"};
// One of three Aviator history routes, which differ in spelling as well as in name:
// "aviator_myHistory" here, then "aviatorHistory" and "aviator_GameHistory" in the crash group.
inline constexpr Endpoint AviatorMyHistory{"AviatorMyHistory", Host::Admin, "/api/User/aviator_myHistory"};
inline constexpr Endpoint CarRouletteGameHistory{"CarRouletteGameHistory", Host::Admin,
                                                 "/api/User/wallet_history_car_roulette"};
inline constexpr Endpoint AnimalRouletteGameHistory{"AnimalRouletteGameHistory", Host::Admin,
                                                    "/api/User/wallet_history_animal_roulette"};
inline constexpr Endpoint JackPotGameHistory{"JackPotGameHistory", Host::Admin,
                                             "/api/User/wallet_history_jackpot"};
inline constexpr Endpoint RedAndBlackGameHistory{"RedAndBlackGameHistory", Host::Admin,
                                                 "/api/User/wallet_history_red_black"};
inline constexpr Endpoint BaccaratGameHistory{"BaccaratGameHistory", Host::Admin,
                                              "/api/User/wallet_history_baccarat"};
inline constexpr Endpoint Rummy_poolGameHistory{"Rummy_poolGameHistory", Host::Admin,
                                                "/api/User/wallet_history_rummy_pool"};
inline constexpr Endpoint Rummy_dealGameHistory{"Rummy_dealGameHistory", Host::Admin,
                                                "/api/User/wallet_history_rummy_deal"};
// The path shortens the game to "seven_up", so it cannot be derived from the constant's name.
inline constexpr Endpoint sevenupdownHistory{"sevenupdownHistory", Host::Admin,
                                             "/api/User/wallet_history_seven_up"};
// The path has no game suffix, unlike its neighbours: plain "wallet_history" is the Andar Bahar
// route. It is also the beginning of the other "wallet_history_..." paths, so a text search or a
// prefix match on it finds those too.
inline constexpr Endpoint AndarBaharHistory{"AndarBaharHistory", Host::Admin, "/api/User/wallet_history"};
inline constexpr Endpoint AndarBaharPlusHistory{"AndarBaharPlusHistory", Host::Admin,
                                                "/api/User/wallet_history_andar_bahar_plus"};
// The name says "Tile" and the path says "tail". Only the path reaches the server, so the name can
// change without affecting the request.
inline constexpr Endpoint HeadAndTileGameHistory{"HeadAndTileGameHistory", Host::Admin,
                                                 "/api/User/wallet_history_head_tail"};
inline constexpr Endpoint DragonTigerHistory{"DragonTigerHistory", Host::Admin,
                                             "/api/User/wallet_history_dragon"};
inline constexpr Endpoint RouletteGameHistory{"RouletteGameHistory", Host::Admin,
                                              "/api/User/wallet_history_roulette"};
inline constexpr Endpoint Color_PredicationGameHistory{"Color_PredicationGameHistory", Host::Admin,
                                                       "/api/User/wallet_history_color_prediction"};
// From here to the end of the group the pattern turns round: the game comes first and
// "gamelog_history" follows, as in "rummy_gamelog_history". A path assembled from the
// "wallet_history_" pattern would miss these four.
inline constexpr Endpoint Rummy_PointGameHistory{"Rummy_PointGameHistory", Host::Admin,
                                                 "/api/User/rummy_gamelog_history"};
inline constexpr Endpoint JhandiMundaGameHistory{"JhandiMundaGameHistory", Host::Admin,
                                                 "/api/User/jhandiMunda_gamelog_history"};
inline constexpr Endpoint PokerGameHistory{"PokerGameHistory", Host::Admin,
                                           "/api/User/poker_gamelog_history"};
inline constexpr Endpoint TeenPattiHistory{"TeenPattiHistory", Host::Admin,
                                           "/api/User/teenpatti_gamelog_history"};

// Rummy
inline constexpr Endpoint RummyGettablemaster{"RummyGettablemaster", Host::Admin,
                                              "/api/rummy/get_table_master"};
// Each rummy variant has its own path segment ("rummy", "RummyPool", "RummyDeal") with the same
// ending, so the segment alone selects the variant.
inline constexpr Endpoint RummyPoolGettablemaster{"RummyPoolGettablemaster", Host::Admin,
                                                  "/api/RummyPool/get_table_master"};
inline constexpr Endpoint RummyDealGettablemaster{"RummyDealGettablemaster", Host::Admin,
                                                  "/api/RummyDeal/get_table_master"};
// Not the same route as ludoGetLobby, which asks "/api/LudoOld/get_table_master". Swapping the two
// constants changes which table list is requested.
inline constexpr Endpoint LudoGettablemaster{"LudoGettablemaster", Host::Admin, "/api/ludo/get_table_master"};
// Pairs with RummyGettablemaster through the shared "/api/rummy" segment. The pool and deal
// entries below pair with their own table lists in the same way.
inline constexpr Endpoint GameRummyStatus{"GameRummyStatus", Host::Admin, "/api/rummy/status"};
inline constexpr Endpoint GamePoolRummyStatus{"GamePoolRummyStatus", Host::Admin, "/api/RummyPool/status"};
inline constexpr Endpoint GameDealRummyStatus{"GameDealRummyStatus", Host::Admin, "/api/RummyDeal/status"};
// The tournament status is on the socket host, while the three status routes above are on the
// admin host. Code that handles all four must take the host from the entry.
inline constexpr Endpoint GameTournamentRummyStatus{"GameTournamentRummyStatus", Host::Socket,
                                                    "/api/rummy-tournament/status"};
// The bare base path. The other tournament routes extend it, so a prefix match on this one also
// catches them.
inline constexpr Endpoint RummyTournamentList{"RummyTournamentList", Host::Socket, "/api/rummy-tournament"};
inline constexpr Endpoint RummyTournamentInfo{"RummyTournamentInfo", Host::Socket,
                                              "/api/rummy-tournament/info"};
inline constexpr Endpoint RummyTournamentParticipate{"RummyTournamentParticipate", Host::Socket,
                                                     "/api/rummy-tournament/participate"};
// Ends in "/", unlike the other tournament routes, so a value can be appended directly: "7" gives
// "/api/rummy-tournament/winners/7".
inline constexpr Endpoint GameTournamentPrizes{"GameTournamentPrizes", Host::Socket,
                                               "/api/rummy-tournament/winners/"};

// Teen patti and poker
inline constexpr Endpoint TeenPattiGettablemaster{"TeenPattiGettablemaster", Host::Admin,
                                                  "/api/game/get_table_master"};
// The table routes for teen patti use the general segment "/api/game", not the game's name. This
// is also the only "join_table" route in the catalogue.
inline constexpr Endpoint teenpattijointable{"teenpattijointable", Host::Admin, "/api/game/join_table"};
inline constexpr Endpoint GameTeenPattiStatus{"GameTeenPattiStatus", Host::Admin, "/api/game/status"};
inline constexpr Endpoint poker_get_table_master{"poker_get_table_master", Host::Admin,
                                                 "/api/poker/get_table_master"};
inline constexpr Endpoint Poker_Status{"Poker_Status", Host::Admin, "/api/poker/status"};

// Card-draw betting tables
inline constexpr Endpoint SevenUpDownResult{"SevenUpDownResult", Host::Admin, "//api/SevenUp/get_result"};
// A path that starts with "//" has to be joined to the host as plain text. Resolved as a relative
// URL reference, "//api/baccarat/get_result" would make "api" the host name.
inline constexpr Endpoint BaccaratResult{"BaccaratResult", Host::Admin, "//api/baccarat/get_result"};
// "Baccarat" is capitalised here and lower-case in BaccaratResult, so one path cannot be made from
// the other by replacing only the last segment.
inline constexpr Endpoint BaccaratPutBet{"BaccaratPutBet", Host::Admin, "//api/Baccarat/place_bet"};
inline constexpr Endpoint JackpotTeenPattiResult{"JackpotTeenPattiResult", Host::Admin,
                                                 "//api/jackpot/get_result"};
inline constexpr Endpoint Jackpot_TeenPatti_PutBet{"Jackpot_TeenPatti_PutBet", Host::Admin,
                                                   "//api/jackpot/place_bet"};

// Roulette
inline constexpr Endpoint RoulettePlaceBet{"RoulettePlaceBet", Host::Admin, "//api/Roulette/place_bet"};
inline constexpr Endpoint RouletteCancelBet{"RouletteCancelBet", Host::Admin, "//api/Roulette/cancel_bet"};
// Takes the place of a new bet with its own action, "repeat_bet", rather than a flag on
// "place_bet".
inline constexpr Endpoint RoulettePlacePreviousBet{"RoulettePlacePreviousBet", Host::Admin,
                                                   "//api/Roulette/repeat_bet"};
// Lower-case "roulette", while the three betting routes above use "Roulette".
inline constexpr Endpoint rouletteresult{"rouletteresult", Host::Admin, "//api/roulette/get_result"};

// Crash and colour prediction
inline constexpr Endpoint AviatorAddBet{"AviatorAddBet", Host::Socket, "/api/aviator/place_bet"};
// Written "cancelBet" beside "place_bet"; the roulette counterpart is "cancel_bet". The action
// names follow no common style, so copy them exactly.
inline constexpr Endpoint AviatorCancelBet{"AviatorCancelBet", Host::Socket, "/api/aviator/cancelBet"};
inline constexpr Endpoint AviatorRedeem{"AviatorRedeem", Host::Socket, "/api/aviator/redeem"};
// The doubled "/" is in the middle of this path. A helper that cleans up paths would alter the
// address that is sent. Unlike the Aviator betting routes, this one is on the admin host.
inline constexpr Endpoint AviatorHistory{"AviatorHistory", Host::Admin, "/api//User/aviatorHistory"};
inline constexpr Endpoint AviatorGameHistory{"AviatorGameHistory", Host::Admin,
                                             "/api/User/aviator_GameHistory"};
inline constexpr Endpoint ColorPredictionResult{"ColorPredictionResult", Host::Socket,
                                                "/api/ColorPrediction/get_result"};
// Same host and path as ColorPredictionResult: two names for one route, to be changed together.
inline constexpr Endpoint VCPResult{"VCPResult", Host::Socket, "/api/ColorPrediction/get_result"};
// The round length is part of the path segment: "ColorPrediction" becomes "ColorPrediction1Min",
// and likewise for 3 and 5. The form without a number is a separate route, not a default for the
// others.
inline constexpr Endpoint VCP1MinResult{"VCP1MinResult", Host::Socket, "/api/ColorPrediction1Min/get_result"};
inline constexpr Endpoint VCP3MinResult{"VCP3MinResult", Host::Socket, "/api/ColorPrediction3Min/get_result"};
inline constexpr Endpoint VCP5MinResult{"VCP5MinResult", Host::Socket, "/api/ColorPrediction5Min/get_result"};
inline constexpr Endpoint Color_Prediction_PutBet{"Color_Prediction_PutBet", Host::Socket,
                                                  "/api/ColorPrediction/place_bet"};
// Same host and path as Color_Prediction_PutBet, so a bet sent through either name reaches the
// same route.
inline constexpr Endpoint JColor_Prediction_PutBet{"JColor_Prediction_PutBet", Host::Socket,
                                                   "/api/ColorPrediction/place_bet"};
inline constexpr Endpoint Color_Prediction_1Min_PutBet{"Color_Prediction_1Min_PutBet", Host::Socket,
                                                       "/api/ColorPrediction1Min/place_bet"};
inline constexpr Endpoint Color_Prediction_3Min_PutBet{"Color_Prediction_3Min_PutBet", Host::Socket,
                                                       "/api/ColorPrediction3Min/place_bet"};
inline constexpr Endpoint Color_Prediction_5Min_PutBet{"Color_Prediction_5Min_PutBet", Host::Socket,
                                                       "/api/ColorPrediction5Min/place_bet"};
// The colour prediction histories are on the admin host, although bets and results go to the
// socket host. A screen that shows both talks to two servers, and one being reachable says nothing
// about the other.
inline constexpr Endpoint Color_Prediction_myHistory{"Color_Prediction_myHistory", Host::Admin,
                                                     "/api/ColorPrediction/myHistory"};
inline constexpr Endpoint Color_Prediction_1Min_myHistory{"Color_Prediction_1Min_myHistory", Host::Admin,
                                                          "/api/ColorPrediction1Min/myHistory"};
inline constexpr Endpoint Color_Prediction_3Min_myHistory{"Color_Prediction_3Min_myHistory", Host::Admin,
                                                          "/api/ColorPrediction3Min/myHistory"};
inline constexpr Endpoint Color_Prediction_5Min_myHistory{"Color_Prediction_5Min_myHistory", Host::Admin,
                                                          "/api/ColorPrediction5Min/myHistory"};
// Differs from the "myHistory" route only in its last segment, so the two are easy to mix up.
inline constexpr Endpoint Color_Prediction_GameHistory{"Color_Prediction_GameHistory", Host::Admin,
                                                       "/api/ColorPrediction/GameHistory"};
inline constexpr Endpoint Color_Prediction_1Min_GameHistory{"Color_Prediction_1Min_GameHistory", Host::Admin,
                                                            "/api/ColorPrediction1Min/GameHistory"};
inline constexpr Endpoint Color_Prediction_3Min_GameHistory{"Color_Prediction_3Min_GameHistory", Host::Admin,
                                                            "/api/ColorPrediction3Min/GameHistory"};
inline constexpr Endpoint Color_Prediction_5Min_GameHistory{"Color_Prediction_5Min_GameHistory", Host::Admin,
                                                            "/api/ColorPrediction5Min/GameHistory"};
// The variant without a number: it reads from "ColorPrediction", matching VCPResult, and the three
// entries below match the 1, 3 and 5 minute results.
inline constexpr Endpoint VCPmindetails{"VCPmindetails", Host::Admin, "/api/ColorPrediction/get_bet_details"};
inline constexpr Endpoint VCP1mindetails{"VCP1mindetails", Host::Admin,
                                         "/api/ColorPrediction1Min/get_bet_details"};
inline constexpr Endpoint VCP3mindetails{"VCP3mindetails", Host::Admin,
                                         "/api/ColorPrediction3Min/get_bet_details"};
inline constexpr Endpoint VCP5mindetails{"VCP5mindetails", Host::Admin,
                                         "/api/ColorPrediction5Min/get_bet_details"};

// Dice, coin and wheel tables
inline constexpr Endpoint AnimalRouletteResult{"AnimalRouletteResult", Host::Admin,
                                               "//api/AnimalRoulette/get_result"};
inline constexpr Endpoint AnimalRoulettePutBet{"AnimalRoulettePutBet", Host::Admin,
                                               "//api/AnimalRoulette/place_bet"};
// The catalogue has a bet route and a history route for this game, but no "get_result" entry like
// the one for AnimalRoulette.
inline constexpr Endpoint JhandiMundaPredictionPutBet{"JhandiMundaPredictionPutBet", Host::Admin,
                                                      "//api/JhandiMunda/place_bet"};

// Ludo
inline constexpr Endpoint ludoGetLobby{"ludoGetLobby", Host::Admin, "/api/LudoOld/get_table_master"};
// Shares the "LudoOld" segment with ludoGetLobby. The two have to move together, or the lobby and
// the status would come from different routes.
inline constexpr Endpoint ludoGetStatus{"ludoGetStatus", Host::Admin, "/api/LudoOld/status"};

// Relative path kept as the crypto gateway's callers expect it.
inline constexpr std::string_view Place_Order_NowPayment = "Plan/Place_Order_NowPayment";

} // namespace Endpoints

} // namespace core
