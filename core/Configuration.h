#pragma once

#include "core/Endpoints.h"

#include <QString>

// Read access to the preference store, one getter per key: each returns the text stored under its key or
// the empty text, and never writes (the screen that learns a value writes it). Also the deployment's
// addresses and API token, the endpoint catalogue's full addresses and the shared game codes.
class Configuration {
public:
    static QString Get(const char* key);

    static QString GetId() { return Get("id"); }
    static QString GetToken() { return Get("token"); }
    static QString GetName() { return Get("name"); }
    static QString GetProfilePic() { return Get("profile_pic"); }
    static QString GetWallet() { return Get("wallet"); }
    static QString GetBonus() { return Get("bonus"); }
    static QString GetWinning() { return Get("winning"); }
    static QString GetUnutilized() { return Get("unutilized"); }
    static QString GetSound() { return Get("sound"); }
    static QString GetMusic() { return Get("music"); }
    static QString GetMobile() { return Get("mobile"); }
    static QString getmobile() { return Get("mobile"); }
    static QString getemail() { return Get("email"); }
    static QString getFCMToken() { return Get("FCMToken"); }
    static QString getdollar() { return Get("getdollar"); }
    static QString GetAdharPic() { return Get("adhar_pic"); }
    static QString GetPanPic() { return Get("pan_pic"); }
    static QString GetAddCash() { return Get("addcash"); }
    static QString GetWithdraw() { return Get("withdraw"); }
    static QString GetTournament_ID() { return Get("m_id"); }
    static QString GetTableID() { return Get("table_id"); }
    static QString getcreate() { return Get("create"); }
    static QString getjoin() { return Get("join"); }
    static QString GetRoomCode() { return Get("room_code"); }
    static QString getsevenupdownid() { return Get("sevenupdownid"); }
    static QString getabid() { return Get("abid"); }
    static QString getbacid() { return Get("bacid"); }
    static QString gethntid() { return Get("htid"); }
    static QString getrbid() { return Get("rbid"); }
    static QString getjptid() { return Get("jptid"); }
    static QString getcpid() { return Get("cpid"); }
    static QString getjmid() { return Get("jmid"); }
    static QString Getpointplayer() { return Get("Getpointplayer"); }
    static QString Getpointboot() { return Get("Getpointboot"); }
    static QString Getpoolplayer() { return Get("Getpoolplayer"); }
    static QString Getpoolboot() { return Get("Getpoolboot"); }
    static QString Getpooltableid() { return Get("Getpooltableid"); }
    static QString Getdealplayer() { return Get("Getdealplayer"); }
    static QString Getdealid() { return Get("Getdealid"); }
    static QString Getdealboot() { return Get("Getdealboot"); }
    static QString Gettpboot() { return Get("Gettpboot"); }
    static QString getbankfilledornot() { return Get("getbankfilledornot"); }
    static QString getcryptofilledornot() { return Get("getcryptofilledornot"); }

    // Deployment settings.
    static QString BaseUrl(); // admin host, ending in "/"
    static QString Website() { return BaseUrl(); }
    static QString BaseSocketUrl(); // socket host, without a trailing "/"
    static QString TokenLoginHeader();

    // The full address of a catalogue entry, or of a path on a host; the path is kept byte for byte.
    static QString Url(const Endpoint& endpoint);
    static QString AdminUrl(std::string_view path);
    static QString SocketUrl(std::string_view path);

    // Poker hand ranks
    static constexpr int ROYAL_FLUSH = 1, STRAIGHT_FLUSH = 2, FOUR_OF_A_KIND = 3, FULL_HOUSE = 4, FLUSH = 5,
                         STRAIGHT = 6, THREE_OF_KIND = 7, TWO_PAIR = 8, PAIR = 9, HIGH_CARD = 10, INVALID = 0;
    // Teen patti hand ranks, best first
    static constexpr int SET = 1, PURE_SEQUENCE = 2, SEQUENCE = 3, COLOR = 4, TPPAIR = 5, TPHIGH_CARD = 6;
    // Jackpot teen patti categories, best last
    static constexpr int jktset = 6, jktpureeq = 5, jktseq = 4, jktcolor = 3, jktpair = 2, jkthigh = 1;
    // Colour prediction bets
    static constexpr int green = 10, violet = 11, red = 12, small = 15, big = 16;
    // Baccarat bets
    static constexpr int PLAYER_VALUE = 0, BANKER_VALUE = 1, TIE_VALUE = 2, PLAYER_PAIR_VALUE = 3,
                         BANKER_PAIR_VALUE = 4;
    static constexpr int myversion = 4;
};
