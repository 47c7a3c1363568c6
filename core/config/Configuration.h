#pragma once

#include "core/network/Endpoints.h"

#include <QString>

namespace core {

// Read access to the preference store, one getter per key: each returns the text stored under its key or
// the empty text, and never writes (the screen that learns a value writes it). Also the deployment's
// addresses and API token, the endpoint catalogue's full addresses and the shared game codes.
class Configuration {
public:
    static QString get(const char* key);

    static QString getId() { return get("id"); }
    static QString getToken() { return get("token"); }
    static QString getName() { return get("name"); }
    static QString getProfilePic() { return get("profile_pic"); }
    static QString getWallet() { return get("wallet"); }
    static QString getBonus() { return get("bonus"); }
    static QString getWinning() { return get("winning"); }
    static QString getUnutilized() { return get("unutilized"); }
    static QString getSound() { return get("sound"); }
    static QString getMusic() { return get("music"); }
    static QString getMobile() { return get("mobile"); }
    static QString getmobile() { return get("mobile"); }
    static QString getemail() { return get("email"); }
    static QString getFCMToken() { return get("FCMToken"); }
    static QString getdollar() { return get("getdollar"); }
    static QString getAdharPic() { return get("adhar_pic"); }
    static QString getPanPic() { return get("pan_pic"); }
    static QString getAddCash() { return get("addcash"); }
    static QString getWithdraw() { return get("withdraw"); }
    static QString getTournamentID() { return get("m_id"); }
    static QString getTableID() { return get("table_id"); }
    static QString getcreate() { return get("create"); }
    static QString getjoin() { return get("join"); }
    static QString getRoomCode() { return get("room_code"); }
    static QString getsevenupdownid() { return get("sevenupdownid"); }
    static QString getabid() { return get("abid"); }
    static QString getbacid() { return get("bacid"); }
    static QString gethntid() { return get("htid"); }
    static QString getrbid() { return get("rbid"); }
    static QString getjptid() { return get("jptid"); }
    static QString getcpid() { return get("cpid"); }
    static QString getjmid() { return get("jmid"); }
    static QString getpointplayer() { return get("Getpointplayer"); }
    static QString getpointboot() { return get("Getpointboot"); }
    static QString getpoolplayer() { return get("Getpoolplayer"); }
    static QString getpoolboot() { return get("Getpoolboot"); }
    static QString getpooltableid() { return get("Getpooltableid"); }
    static QString getdealplayer() { return get("Getdealplayer"); }
    static QString getdealid() { return get("Getdealid"); }
    static QString getdealboot() { return get("Getdealboot"); }
    static QString gettpboot() { return get("Gettpboot"); }
    static QString getbankfilledornot() { return get("getbankfilledornot"); }
    static QString getcryptofilledornot() { return get("getcryptofilledornot"); }

    // Deployment settings.
    static QString baseUrl(); // admin host, ending in "/"
    static QString website() { return baseUrl(); }
    static QString baseSocketUrl(); // socket host, without a trailing "/"
    static QString tokenLoginHeader();

    // The full address of a catalogue entry, or of a path on a host; the path is kept byte for byte.
    static QString url(const Endpoint& endpoint);
    static QString adminUrl(std::string_view path);
    static QString socketUrl(std::string_view path);

    // Poker hand ranks
    static constexpr int royalFLUSH = 1, straightFLUSH = 2, fourOFAKIND = 3, fullHOUSE = 4, flush = 5,
                         straight = 6, threeOFKIND = 7, twoPAIR = 8, pair = 9, highCARD = 10, invalid = 0;
    // Teen patti hand ranks, best first
    static constexpr int set = 1, pureSEQUENCE = 2, sequence = 3, color = 4, tppair = 5, tphighCARD = 6;
    // Jackpot teen patti categories, best last
    static constexpr int jktset = 6, jktpureeq = 5, jktseq = 4, jktcolor = 3, jktpair = 2, jkthigh = 1;
    // Colour prediction bets
    static constexpr int green = 10, violet = 11, red = 12, small = 15, big = 16;
    // Baccarat bets
    static constexpr int playerVALUE = 0, bankerVALUE = 1, tieVALUE = 2, playerPAIRVALUE = 3,
                         bankerPAIRVALUE = 4;
    static constexpr int myversion = 4;
};

} // namespace core
