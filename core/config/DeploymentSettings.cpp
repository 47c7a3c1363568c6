/*
 * Reads one deployment's settings from an INI file, reports what is wrong with them and holds the
 * set in use. The steps are separate: fromFile() only loads, errors() and warnings() inspect a
 * loaded set without changing it, and setCurrent() copies it into the single shared instance that
 * current() hands out. Loading neither validates the addresses nor installs anything, so the
 * caller has to do both. Until setCurrent() runs, readers such as Configuration get the default
 * values.
 */
#include "core/config/DeploymentSettings.h"

#include <QFileInfo>
#include <QSettings>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace core {

namespace {
DeploymentSettings& installed() {
    static DeploymentSettings settings;
    return settings;
}

QString withTrailingSlash(QString host) {
    // An empty host stays empty, so that addressProblem() can still report it as missing; a lone
    // "/" would be reported as a malformed address instead.
    if (!host.isEmpty() && !host.endsWith('/'))
        host += '/';
    return host;
}

QString withoutTrailingSlash(QString host) {
    // Removes all of them, not just one, as Configuration::socketUrl() appends its path without
    // looking at the join.
    while (host.endsWith('/'))
        host.chop(1);
    return host;
}

// Empty when address is an absolute http(s) address with a host, else why not.
QString addressProblem(const QString& key, const QString& address) {
    if (address.isEmpty())
        return QStringLiteral("settings: %1 is missing").arg(key);
    // Strict parsing rejects malformed text that the default mode would try to repair. A bare host
    // name is refused as well: it parses as a relative path, with neither scheme nor host.
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != "http" && scheme != "https") || url.host().isEmpty())
        return QStringLiteral("settings: %1 \"%2\" is not an http:// or https:// address").arg(key, address);
    return {};
}

// Checked by hand: a regular expression's first use costs more than the launcher's whole check (it runs
// before the first frame).
bool digits(QStringView text) {
    // The empty check is needed because all_of is true for an empty range. Only 0 to 9 count, not
    // the digits of other scripts.
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= '0' && c <= '9'; });
}

// Such as 1 or 1.2.3.
bool isVersion(const QString& text) {
    // Splitting keeps empty parts, and digits() refuses those, so "1..2", "1." and the empty text
    // are not versions.
    const QList<QStringView> parts = QStringView(text).split(u'.');
    return std::all_of(parts.begin(), parts.end(), digits);
}

// A time limit in whole seconds, 1 or more; fallback when the key is absent, a problem when it holds another
// value.
int readSeconds(const QSettings& file, const char* key, int fallback, QStringList& problems) {
    if (!file.contains(key))
        return fallback;
    const QString text = file.value(key).toString().trimmed();
    bool valid = false;
    // Text that is not wholly a number, or does not fit an int, leaves valid false. So " 30 "
    // gives 30 once trimmed, while "30s", "0" and "-5" each add a problem and give the fallback.
    const int seconds = text.toInt(&valid);
    if (valid && seconds > 0)
        return seconds;
    problems << QStringLiteral("settings: %1 \"%2\" is not a whole number of seconds above 0")
                    .arg(QLatin1String(key), text);
    return fallback;
}
} // namespace

// Returns nothing only when the file or its group cannot be used. A bad time limit adds to
// problems but still yields settings, so a caller must look at both the result and the list.
std::optional<DeploymentSettings> DeploymentSettings::fromFile(const QString& path, QStringList& problems) {
    const QFileInfo info(path);
    // Asked first because QSettings treats a file that does not exist as an empty one and reports
    // no error.
    if (!info.exists()) {
        problems << QStringLiteral("settings: no file %1").arg(path);
        return std::nullopt;
    }
    if (!info.isFile() || !info.isReadable()) {
        problems << QStringLiteral("settings: cannot read %1").arg(path);
        return std::nullopt;
    }
    QSettings file(path, QSettings::IniFormat);
    if (file.status() != QSettings::NoError) {
        problems << QStringLiteral("settings: %1 is not a readable INI file").arg(path);
        return std::nullopt;
    }
    // Has to come before beginGroup(), after which childGroups() would list the groups inside
    // [deployment].
    if (!file.childGroups().contains(QStringLiteral("deployment"))) {
        problems << QStringLiteral("settings: %1 has no [deployment] group").arg(path);
        return std::nullopt;
    }
    file.beginGroup("deployment");
    DeploymentSettings s;
    // A key that is absent reads as empty text; that is left for errors() and warnings() to
    // report.
    s.adminHost = withTrailingSlash(file.value("admin_host").toString());
    s.socketHost = withoutTrailingSlash(file.value("socket_host").toString());
    s.contentHost = withTrailingSlash(file.value("content_host").toString());
    s.apiToken = file.value("api_token").toString();
    s.appVersion = file.value("app_version").toString();
    s.localContent = file.value("local_content", false).toBool();
    s.signUpOtp = file.value("sign_up_otp").toString();
    s.signUpOtpId = file.value("sign_up_otp_id").toString();
    s.chatChannelUrl = file.value("chat_channel_url").toString();
    s.rateUsUrl = file.value("rate_us_url").toString();
    // The member's default is passed as the fallback, so an absent or bad limit leaves it
    // unchanged.
    s.httpConnectTimeout = readSeconds(file, "http_connect_timeout", s.httpConnectTimeout, problems);
    s.httpTimeout = readSeconds(file, "http_timeout", s.httpTimeout, problems);
    return s;
}

QStringList DeploymentSettings::errors() const {
    QStringList found;
    // With local content the content host may be empty or malformed: an empty string takes the
    // place of its check and is skipped below.
    for (const QString& problem :
         {addressProblem(QStringLiteral("admin_host"), adminHost),
          addressProblem(QStringLiteral("socket_host"), socketHost),
          localContent ? QString() : addressProblem(QStringLiteral("content_host"), contentHost)})
        if (!problem.isEmpty())
            found << problem;
    if (apiToken.isEmpty())
        found << QStringLiteral("settings: api_token is missing");
    return found;
}

// Problems listed here are kept apart from errors(), so a caller can report them and carry on.
QStringList DeploymentSettings::warnings() const {
    QStringList found;
    if (appVersion.isEmpty())
        found << QStringLiteral("settings: app_version is missing");
    else if (!isVersion(appVersion))
        found << QStringLiteral("settings: app_version \"%1\" is not a version such as 1 or 1.2.3")
                     .arg(appVersion);
    // The code itself is never shown.
    if (signUpOtp.isEmpty())
        found << QStringLiteral("settings: sign_up_otp is missing; sign-up will fail");
    else if (signUpOtp.size() != 4 || !digits(signUpOtp))
        found << QStringLiteral("settings: sign_up_otp is not 4 digits; sign-up will fail");
    // Length and digits are tested separately, as digits() accepts any length above zero.
    if (signUpOtpId.isEmpty())
        found << QStringLiteral("settings: sign_up_otp_id is missing; sign-up will fail");
    else if (signUpOtpId.size() != 6 || !digits(signUpOtpId))
        found << QStringLiteral("settings: sign_up_otp_id \"%1\" is not 6 digits; sign-up will fail")
                     .arg(signUpOtpId);
    for (const auto& [key, link] : {std::pair{QStringLiteral("chat_channel_url"), chatChannelUrl},
                                    std::pair{QStringLiteral("rate_us_url"), rateUsUrl}}) {
        // Both links are optional, so an empty one is skipped before addressProblem() can call it
        // missing; one that is filled in has to be a full address.
        if (link.isEmpty())
            continue;
        const QString problem = addressProblem(key, link);
        if (!problem.isEmpty())
            found << problem;
    }
    return found;
}

const DeploymentSettings& DeploymentSettings::current() {
    return installed();
}

// Overwrites the shared instance in place, so references from current() stay valid and show the
// new values.
void DeploymentSettings::setCurrent(const DeploymentSettings& settings) {
    installed() = settings;
    // The slashes are put right again for settings that were not loaded by fromFile(); for those
    // that were, this changes nothing. Configuration joins its paths relying on these endings.
    installed().adminHost = withTrailingSlash(settings.adminHost);
    installed().socketHost = withoutTrailingSlash(settings.socketHost);
    installed().contentHost = withTrailingSlash(settings.contentHost);
}

} // namespace core
