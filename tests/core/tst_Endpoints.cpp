/*
 * Checks a table of expected endpoints against the library's constants, first field by field and
 * then as full addresses. Two sample hosts are made the current deployment settings once, and the
 * addresses are joined from those bases and the paths. One base ends in a slash and the other does
 * not, so both ways of joining are covered. Further rows spell out by hand some addresses whose
 * case or doubled slashes a careless join would lose.
 */
#include "core/config/Configuration.h"
#include "core/config/DeploymentSettings.h"
#include "core/network/Endpoints.h"

#include <QTest>

namespace {

// One row of the table. ENTRY fills the fields by position, so their order here and in the macro
// must stay the same.
struct Expected {
    // Points at the library's own constant and owns nothing.
    const core::Endpoint* endpoint;
    const char* name;
    char host; // 'A' admin, 'S' socket
    // Kept with its leading slash or slashes, which decide how the path joins the base.
    const char* path;
};

// The constant is used twice, as an address and, through #, as text: ENTRY(addcash, 'A',
// "/api/Plan/addcash") yields a pointer to addcash, the name "addcash", the host letter and the
// path. The expected name therefore cannot drift from the identifier, and removing a listed
// constant stops the build. A new constant is checked by the table test only once a line is added
// for it.
#define ENTRY(constant, host, path)                                                                          \
    { &core::Endpoints::constant, #constant, host, path }

// The catalogue as the screens must send it: case and doubled slashes are part of each address.
const Expected Catalogue[] = {
    ENTRY(PrivacyAndpolicy, 'A', "/privacy-policy"),
    ENTRY(TermsAndCondition, 'A', "/terms-conditions"),
    ENTRY(LevelWiseRefer, 'A', "/api/User/reffer_level"),
    ENTRY(GameNotifications, 'A', "/api/User/randomBoatUsers"),
    ENTRY(TournamentType, 'S', "/api/rummy-tournament/types"),
    ENTRY(createticket, 'A', "/api/User/createTicket"),
    ENTRY(getticket, 'A', "/api/User/getTickets"),
    ENTRY(Get_Notification, 'A', "/api/User/getNotifications"),
    ENTRY(ProfileImage, 'A', "/data/post/"),
    ENTRY(BannerImage, 'A', "/uploads/banner/"),
    ENTRY(NotificationBannerImage, 'A', "/uploads/images/"),

    ENTRY(PlanChips, 'A', "/api/plan"),
    ENTRY(UpiGateway, 'A', "/api/Plan/Place_Order_Upi_Gateway"),
    ENTRY(addcashgetQR, 'A', "/api/Plan/get_qr"),
    ENTRY(addcash, 'A', "/api/Plan/addcash"),
    ENTRY(PurchaseHistory, 'A', "/api/User/purchase_history"),
    ENTRY(purchasehistory, 'A', "/api/User/purchase_history"),
    ENTRY(USDT_Get_QR, 'A', "/api/Plan/get_usdt_qr"),
    ENTRY(CryptoPayment, 'A', "/api/Plan/Place_Order_NowPayment"),
    ENTRY(paymentViaAgent, 'A', "/api/User/get_payment_method_by_user_id"),
    ENTRY(AgentAddPaymentProof, 'A', "/api/User/addPaymentProof"),
    ENTRY(AviatorMyHistory, 'A', "/api/User/aviator_myHistory"),
    ENTRY(CarRouletteGameHistory, 'A', "/api/User/wallet_history_car_roulette"),
    ENTRY(AnimalRouletteGameHistory, 'A', "/api/User/wallet_history_animal_roulette"),
    ENTRY(JackPotGameHistory, 'A', "/api/User/wallet_history_jackpot"),
    ENTRY(RedAndBlackGameHistory, 'A', "/api/User/wallet_history_red_black"),
    ENTRY(BaccaratGameHistory, 'A', "/api/User/wallet_history_baccarat"),
    ENTRY(Rummy_poolGameHistory, 'A', "/api/User/wallet_history_rummy_pool"),
    ENTRY(Rummy_dealGameHistory, 'A', "/api/User/wallet_history_rummy_deal"),
    ENTRY(sevenupdownHistory, 'A', "/api/User/wallet_history_seven_up"),
    ENTRY(AndarBaharHistory, 'A', "/api/User/wallet_history"),
    ENTRY(AndarBaharPlusHistory, 'A', "/api/User/wallet_history_andar_bahar_plus"),
    ENTRY(HeadAndTileGameHistory, 'A', "/api/User/wallet_history_head_tail"),
    ENTRY(DragonTigerHistory, 'A', "/api/User/wallet_history_dragon"),
    ENTRY(RouletteGameHistory, 'A', "/api/User/wallet_history_roulette"),
    ENTRY(Color_PredicationGameHistory, 'A', "/api/User/wallet_history_color_prediction"),
    ENTRY(Rummy_PointGameHistory, 'A', "/api/User/rummy_gamelog_history"),
    ENTRY(JhandiMundaGameHistory, 'A', "/api/User/jhandiMunda_gamelog_history"),
    ENTRY(PokerGameHistory, 'A', "/api/User/poker_gamelog_history"),
    ENTRY(TeenPattiHistory, 'A', "/api/User/teenpatti_gamelog_history"),

    ENTRY(RummyGettablemaster, 'A', "/api/rummy/get_table_master"),
    ENTRY(RummyPoolGettablemaster, 'A', "/api/RummyPool/get_table_master"),
    ENTRY(RummyDealGettablemaster, 'A', "/api/RummyDeal/get_table_master"),
    ENTRY(LudoGettablemaster, 'A', "/api/ludo/get_table_master"),
    ENTRY(GameRummyStatus, 'A', "/api/rummy/status"),
    ENTRY(GamePoolRummyStatus, 'A', "/api/RummyPool/status"),
    ENTRY(GameDealRummyStatus, 'A', "/api/RummyDeal/status"),
    ENTRY(GameTournamentRummyStatus, 'S', "/api/rummy-tournament/status"),
    ENTRY(RummyTournamentList, 'S', "/api/rummy-tournament"),
    ENTRY(RummyTournamentInfo, 'S', "/api/rummy-tournament/info"),
    ENTRY(RummyTournamentParticipate, 'S', "/api/rummy-tournament/participate"),
    ENTRY(GameTournamentPrizes, 'S', "/api/rummy-tournament/winners/"),

    ENTRY(TeenPattiGettablemaster, 'A', "/api/game/get_table_master"),
    ENTRY(teenpattijointable, 'A', "/api/game/join_table"),
    ENTRY(GameTeenPattiStatus, 'A', "/api/game/status"),
    ENTRY(poker_get_table_master, 'A', "/api/poker/get_table_master"),
    ENTRY(Poker_Status, 'A', "/api/poker/status"),

    ENTRY(SevenUpDownResult, 'A', "//api/SevenUp/get_result"),
    ENTRY(BaccaratResult, 'A', "//api/baccarat/get_result"),
    ENTRY(BaccaratPutBet, 'A', "//api/Baccarat/place_bet"),
    ENTRY(JackpotTeenPattiResult, 'A', "//api/jackpot/get_result"),
    ENTRY(Jackpot_TeenPatti_PutBet, 'A', "//api/jackpot/place_bet"),

    ENTRY(RoulettePlaceBet, 'A', "//api/Roulette/place_bet"),
    ENTRY(RouletteCancelBet, 'A', "//api/Roulette/cancel_bet"),
    ENTRY(RoulettePlacePreviousBet, 'A', "//api/Roulette/repeat_bet"),
    ENTRY(rouletteresult, 'A', "//api/roulette/get_result"),

    ENTRY(AviatorAddBet, 'S', "/api/aviator/place_bet"),
    ENTRY(AviatorCancelBet, 'S', "/api/aviator/cancelBet"),
    ENTRY(AviatorRedeem, 'S', "/api/aviator/redeem"),
    ENTRY(AviatorHistory, 'A', "/api//User/aviatorHistory"),
    ENTRY(AviatorGameHistory, 'A', "/api/User/aviator_GameHistory"),
    ENTRY(ColorPredictionResult, 'S', "/api/ColorPrediction/get_result"),
    ENTRY(VCPResult, 'S', "/api/ColorPrediction/get_result"),
    ENTRY(VCP1MinResult, 'S', "/api/ColorPrediction1Min/get_result"),
    ENTRY(VCP3MinResult, 'S', "/api/ColorPrediction3Min/get_result"),
    ENTRY(VCP5MinResult, 'S', "/api/ColorPrediction5Min/get_result"),
    ENTRY(Color_Prediction_PutBet, 'S', "/api/ColorPrediction/place_bet"),
    ENTRY(JColor_Prediction_PutBet, 'S', "/api/ColorPrediction/place_bet"),
    ENTRY(Color_Prediction_1Min_PutBet, 'S', "/api/ColorPrediction1Min/place_bet"),
    ENTRY(Color_Prediction_3Min_PutBet, 'S', "/api/ColorPrediction3Min/place_bet"),
    ENTRY(Color_Prediction_5Min_PutBet, 'S', "/api/ColorPrediction5Min/place_bet"),
    ENTRY(Color_Prediction_myHistory, 'A', "/api/ColorPrediction/myHistory"),
    ENTRY(Color_Prediction_1Min_myHistory, 'A', "/api/ColorPrediction1Min/myHistory"),
    ENTRY(Color_Prediction_3Min_myHistory, 'A', "/api/ColorPrediction3Min/myHistory"),
    ENTRY(Color_Prediction_5Min_myHistory, 'A', "/api/ColorPrediction5Min/myHistory"),
    ENTRY(Color_Prediction_GameHistory, 'A', "/api/ColorPrediction/GameHistory"),
    ENTRY(Color_Prediction_1Min_GameHistory, 'A', "/api/ColorPrediction1Min/GameHistory"),
    ENTRY(Color_Prediction_3Min_GameHistory, 'A', "/api/ColorPrediction3Min/GameHistory"),
    ENTRY(Color_Prediction_5Min_GameHistory, 'A', "/api/ColorPrediction5Min/GameHistory"),
    ENTRY(VCPmindetails, 'A', "/api/ColorPrediction/get_bet_details"),
    ENTRY(VCP1mindetails, 'A', "/api/ColorPrediction1Min/get_bet_details"),
    ENTRY(VCP3mindetails, 'A', "/api/ColorPrediction3Min/get_bet_details"),
    ENTRY(VCP5mindetails, 'A', "/api/ColorPrediction5Min/get_bet_details"),

    ENTRY(AnimalRouletteResult, 'A', "//api/AnimalRoulette/get_result"),
    ENTRY(AnimalRoulettePutBet, 'A', "//api/AnimalRoulette/place_bet"),
    ENTRY(JhandiMundaPredictionPutBet, 'A', "//api/JhandiMunda/place_bet"),

    ENTRY(ludoGetLobby, 'A', "/api/LudoOld/get_table_master"),
    ENTRY(ludoGetStatus, 'A', "/api/LudoOld/status"),
};

#undef ENTRY

// The final slash meets the leading slash of each admin path, so a plain join would double it.
// With /api/plan the address has to end in 8443/api/plan, not 8443//api/plan.
const QString Admin = QStringLiteral("https://admin.example:8443/");
// There is no final slash here, so the path's own leading slash is the separator:
// /api/aviator/redeem gives 3000/api/aviator/redeem.
const QString Socket = QStringLiteral("https://socket.example:3000");

} // namespace

// The endpoint catalogue and the full addresses built from it.
class TestEndpoints : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before the data functions, and that order matters:
    // doubledSlashesAndCaseSurvive_data already asks Configuration for addresses while it builds
    // its rows.
    void initTestCase() {
        core::DeploymentSettings s;
        s.adminHost = Admin;
        s.socketHost = Socket;
        core::DeploymentSettings::setCurrent(s);
    }

    // Rows carry the constant's name, so a failure points straight at the endpoint. Only an index
    // is stored, which spares Expected from being registered as a Qt metatype.
    void entryMatchesTheCatalogue_data() {
        QTest::addColumn<int>("index");
        // std::size follows the table as it grows. The cast makes the value an int, the type the
        // column was declared with and QFETCH asks for.
        for (int i = 0; i < int(std::size(Catalogue)); ++i)
            QTest::newRow(Catalogue[i].name) << i;
    }
    // QCOMPARE leaves the function at the first mismatch, so a wrong name, host or path is
    // reported as such before the joined address is tried.
    void entryMatchesTheCatalogue() {
        QFETCH(int, index);
        const Expected& e = Catalogue[index];
        // The name is read by pointer and length and needs no terminator. The comparison is
        // case-sensitive, which keeps PurchaseHistory and purchasehistory apart although they
        // share one path.
        QCOMPARE(QByteArray(e.endpoint->name.data(), qsizetype(e.endpoint->name.size())), QByteArray(e.name));
        // Every letter other than A is taken as the socket host, so a third kind of host would
        // need its own case here and in the expected address.
        QCOMPARE(e.endpoint->host, e.host == 'A' ? core::Host::Admin : core::Host::Socket);
        QCOMPARE(QByteArray(e.endpoint->path.data(), qsizetype(e.endpoint->path.size())), QByteArray(e.path));

        // The full address is the host's base and the path unchanged: one "/" between an admin base and
        // its path, and the path's own doubled slashes kept.
        const QString expected =
            e.host == 'A' ? Admin.chopped(1) + QLatin1String(e.path) : Socket + QLatin1String(e.path);
        // SevenUpDownResult shows the rule: the admin base loses its last slash and ends in 8443,
        // the path brings two, and the address ends in 8443//api/SevenUp/get_result.
        QCOMPARE(core::Configuration::url(*e.endpoint), expected);
    }

    // The addresses are built here and only compared in the test itself. Admin already supplies
    // one slash, so in the expected column the path /api/plan is written api/plan, and a path
    // starting with //api is written with a single leading slash.
    void doubledSlashesAndCaseSurvive_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("expected");
        QTest::newRow("leading double slash") << core::Configuration::url(core::Endpoints::RoulettePlaceBet)
                                              << Admin + "/api/Roulette/place_bet";
        // The start joins with one slash as usual, and only the pair in the middle has to last.
        QTest::newRow("inner double slash") << core::Configuration::url(core::Endpoints::AviatorHistory)
                                            << Admin + "api//User/aviatorHistory";
        // The result path says roulette and the bet path in the first row says Roulette, so
        // folding case either way would break one of the two rows.
        QTest::newRow("lower-case twin") << core::Configuration::url(core::Endpoints::rouletteresult)
                                         << Admin + "/api/roulette/get_result";
        // This row and the next pin the same kind of pair, Baccarat for bets and baccarat for
        // results.
        QTest::newRow("Baccarat bet")
            << core::Configuration::url(core::Endpoints::BaccaratPutBet) << Admin + "/api/Baccarat/place_bet";
        QTest::newRow("baccarat result") << core::Configuration::url(core::Endpoints::BaccaratResult)
                                         << Admin + "/api/baccarat/get_result";
        // Here plan and Plan differ between two endpoints of the same host.
        QTest::newRow("plan lower case")
            << core::Configuration::url(core::Endpoints::PlanChips) << Admin + "api/plan";
        QTest::newRow("Plan upper case") << core::Configuration::url(core::Endpoints::UpiGateway)
                                         << Admin + "api/Plan/Place_Order_Upi_Gateway";
        // adminUrl takes the path as text instead of a catalogue entry and must join it by the
        // same rule.
        QTest::newRow("literal admin path")
            << core::Configuration::adminUrl("//api/HeadTail/place_bet") << Admin + "/api/HeadTail/place_bet";
        QTest::newRow("literal socket path") << core::Configuration::socketUrl("/api/AnderBahar/place_bet")
                                             << Socket + "/api/AnderBahar/place_bet";
    }
    void doubledSlashesAndCaseSurvive() {
        QFETCH(QString, url);
        QFETCH(QString, expected);
        QCOMPARE(url, expected);
    }

    // This constant has neither a leading slash nor an api segment, unlike CryptoPayment in the
    // table, whose path is /api/Plan/Place_Order_NowPayment.
    void relativeCryptoPathStaysRelative() {
        // data() passes no length, so QByteArray reads up to the terminating zero, and the
        // constant has to keep one.
        QCOMPARE(QByteArray(core::Endpoints::Place_Order_NowPayment.data()),
                 QByteArray("Plan/Place_Order_NowPayment"));
    }
};

// Builds a main without a GUI application. The moc file is included below because the Q_OBJECT
// class is defined in this source file.
QTEST_GUILESS_MAIN(TestEndpoints)
#include "tst_Endpoints.moc"
