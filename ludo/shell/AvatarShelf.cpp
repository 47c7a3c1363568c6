/*
 * Keeps avatar ownership and the selection in the preferences; the shelf itself holds just the
 * offers, so each call reads the stored record afresh. choose() takes the price where one is due,
 * then marks the avatar owned and selected, and owned() and selected() read that back.
 */
#include "ludo/shell/AvatarShelf.h"

#include "ludo/Log.h"
#include "ludo/LudoPreferences.h"

namespace ludo {

namespace {

const QString AvatarDetails = QStringLiteral("AvatarDetails");
const QString AvtarNo = QStringLiteral("avtarNo");

ProfileAvtar stored(const LudoPreferences& preferences) {
    const QString details = preferences.value(AvatarDetails);
    if (details.isEmpty())
        return {};
    if (std::optional<ProfileAvtar> avatar = records::parse<ProfileAvtar>(details.toStdString()))
        return *avatar;
    qCWarning(lcLudo) << "DashBoard || the stored avatar details are unreadable; none owned";
    return {};
}

} // namespace

bool AvatarShelf::owned(const LudoPreferences& preferences, int no) const {
    if (no < 0 || no >= count())
        return false;
    const ProfileAvtar avatar = stored(preferences);
    return std::size_t(no) < avatar.players.size() && avatar.players[std::size_t(no)].isActive;
}

int AvatarShelf::selected(const LudoPreferences& preferences) const {
    const int no = preferences.intValue(AvtarNo);
    // A stored number outside the offers falls back to 0, even on an empty shelf, so 0 is no proof
    // that an avatar exists.
    return no >= 0 && no < count() ? no : 0;
}

AvatarShelf::Choice AvatarShelf::choose(LudoPreferences& preferences, int no) const {
    if (no < 0 || no >= count())
        return Choice::NoSuchAvatar;
    Choice choice = Choice::Selected;
    if (!offer(no).isFree && !owned(preferences, no)) {
        const int coins = preferences.intValue(LudoPreferences::totalChips);
        if (coins < offer(no).price)
            return Choice::NotEnoughCoins;
        preferences.setIntValue(LudoPreferences::totalChips, coins - offer(no).price);
        choice = Choice::Bought;
    }
    ProfileAvtar avatar = stored(preferences);
    // The record may be empty or shorter than the offers. It grows to make no a valid index and
    // never shrinks, which keeps entries beyond the current offers.
    if (avatar.players.size() < m_offers.size())
        avatar.players.resize(m_offers.size());
    avatar.players[std::size_t(no)].isActive = true;
    preferences.setValue(AvatarDetails, QString::fromStdString(records::serialize(avatar)));
    preferences.setIntValue(AvtarNo, no);
    return choice;
}

} // namespace ludo
