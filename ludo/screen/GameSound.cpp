/*
 * Plays a named sound clip through the shared audio manager, and does nothing when the stored
 * sound setting is "Off" or no manager exists.
 */
#include "ludo/screen/GameSound.h"

#include "core/audio/AudioManager.h"
#include "engine/platform/PreferenceStore.h"

namespace ludo {

void playGameEffect(const QString& clip) {
    if (engine::PreferenceStore::getString(QStringLiteral("isSound")) == QStringLiteral("Off"))
        return;
    if (core::AudioManager* audio = core::AudioManager::instance())
        audio->playEffect(clip);
}

QString emojiClip(int emoji) {
    return QStringLiteral("emoji-%1.wav").arg(emoji);
}

} // namespace ludo
