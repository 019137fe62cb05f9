/*
 * Vets the address of a profile against the printer's host and splits it into host, port, security
 * and resource. The checks run in order and the first that fails returns its reason as text; an
 * address comes back only after all have passed. The central rule is that the profile must lie on
 * the printer's own host.
 */
#include "printing/profile_address.h"

#include <QUrl>

namespace vex {

namespace {

QString comparable(QString host) {
    // Host names ignore case, and a closing dot only marks a full name, so "PRINTER." and
    // "printer" must come out equal.
    host = host.toLower();
    while (host.endsWith(QLatin1Char('.'))) host.chop(1);
    return host;
}

}  // namespace

std::variant<ProfileAddress, QString> checkProfileAddress(const QString& url, const QString& printerHost) {
    if (url.isEmpty()) return QStringLiteral("アドレスがありません");
    if (url.size() > kMaxProfileAddressLength)
        return QStringLiteral("アドレスが長すぎます（%1 文字まで）").arg(kMaxProfileAddressLength);
    const QUrl parsed(url, QUrl::StrictMode);
    if (!parsed.isValid() || parsed.isRelative()) return QStringLiteral("アドレスとして読めません");
    const QString scheme = parsed.scheme().toLower();
    ProfileAddress address;
    int defaultPort = 0;
    if (scheme == QLatin1String("http")) {
        defaultPort = 80;
    } else if (scheme == QLatin1String("https")) {
        address.secure = true;
        defaultPort = 443;
    } else if (scheme == QLatin1String("ipp")) {
        defaultPort = 631;
    } else if (scheme == QLatin1String("ipps")) {
        address.secure = true;
        defaultPort = 631;
    } else {
        return QStringLiteral("http や https のアドレスではありません（%1）").arg(scheme);
    }
    if (!parsed.userInfo().isEmpty()) return QStringLiteral("利用者名やパスワードを含むアドレスは使いません");
    address.host = parsed.host();
    if (address.host.isEmpty()) return QStringLiteral("アドレスにホストがありません");
    // An unknown printer host is refused outright, as there is nothing to compare with.
    if (printerHost.isEmpty() || comparable(address.host) != comparable(printerHost)) {
        return QStringLiteral("プリンタのホスト（%1）ではなく %2 にあります")
            .arg(printerHost.isEmpty() ? QStringLiteral("不明") : printerHost, address.host);
    }
    address.port = parsed.port(defaultPort);
    if (address.port <= 0 || address.port > 65535) return QStringLiteral("ポート番号が正しくありません");
    // What is left is the path and query, percent-encoded and so plain ASCII, such as
    // /p/a.icc?x=1.
    address.resource = QString::fromLatin1(parsed.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment));
    if (address.resource.isEmpty()) address.resource = QStringLiteral("/");
    return address;
}

}  // namespace vex
