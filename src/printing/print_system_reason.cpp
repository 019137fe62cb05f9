#include "printing/print_system_reason.h"

#include <cerrno>
#include <cstring>

#include "platform/sentences.h"

namespace vex {

namespace {

struct Meaning {
    int key;
    const char* japanese;
};

// System errors the library reports by their text (strerror, in the
// program's locale, as the library itself words them).
const Meaning kSystemErrors[] = {
    {ECONNREFUSED, "接続を拒否されました"},
    {ECONNRESET, "接続が切れました"},
    {EPIPE, "接続が切れました"},
    {ECONNABORTED, "接続が切れました"},
    {ETIMEDOUT, "時間内に応答がありませんでした"},
    {ENOENT, "見つかりません"},
    {EHOSTUNREACH, "相手に届きません"},
    {ENETUNREACH, "相手に届きません"},
    {EACCES, "許可されていません"},
#ifdef EHOSTDOWN
    // What libcups reports when no address of a host takes the connection
    // (a printer switched off, nothing listening on its port).
    {EHOSTDOWN, "相手が応答しません"},
#endif
};

// The encryption layer's words for a connection cut short.
const char* const kCutShort[] = {
    "Error in the pull function.",
    "Error in the push function.",
    "The TLS connection was non-properly terminated.",
};

// IPP status codes (RFC 8011 section 4.1.6 and CUPS's own).
const Meaning kIppStatuses[] = {
    {0x0401, "許可されていません"},                  // forbidden
    {0x0402, "認証が必要です"},                      // not authenticated
    {0x0403, "許可されていません"},                  // not authorized
    {0x0404, "できない要求です"},                    // not possible
    {0x0405, "時間内に応答がありませんでした"},      // timeout
    {0x0406, "見つかりません"},                      // not found
    {0x0407, "もうありません"},                      // gone
    {0x040A, "対応していない文書形式です"},          // document format not supported
    {0x040B, "対応していない設定です"},              // attributes or values not supported
    {0x0500, "印刷システムの内部エラーです"},        // internal error
    {0x0501, "対応していない操作です"},              // operation not supported
    {0x0502, "印刷システムを利用できません"},        // service unavailable
    {0x0503, "対応していない版です"},                // version not supported
    {0x0504, "プリンタの装置エラーです"},            // device error
    {0x0505, "一時的なエラーです"},                  // temporary error
    {0x0506, "ジョブを受け付けていません"},          // not accepting jobs
    {0x0507, "プリンタが使用中です"},                // busy
    {0x0508, "ジョブは取り消されました"},            // job canceled
    {0x1000, "認証が取り消されました"},              // CUPS: authentication canceled
};

QString meaningOf(int ippStatus, const QString& original) {
    const QByteArray words = original.trimmed().toLocal8Bit();
    for (const Meaning& error : kSystemErrors) {
        if (words == std::strerror(error.key)) return QString::fromUtf8(error.japanese);
    }
    for (const char* cut : kCutShort) {
        if (words == cut) return QStringLiteral("接続が切れました");
    }
    for (const Meaning& status : kIppStatuses) {
        if (status.key == ippStatus) return QString::fromUtf8(status.japanese);
    }
    return {};
}

constexpr int kInternalError = 0x0500;

}  // namespace

bool saysSuccess(const QString& words) {
    const QString trimmed = words.trimmed();
    return trimmed == QString::fromLocal8Bit(std::strerror(0)) || trimmed.startsWith(QLatin1String("Success")) ||
           trimmed.startsWith(QLatin1String("successful-ok"));
}

QString printSystemReason(int ippStatus, const QString& original) {
    QString words = original.trimmed();
    if (saysSuccess(words)) {
        // The library's "internal error" with no system error is a
        // connection the print system closed before it answered.
        if (ippStatus == kInternalError) return QStringLiteral("印刷システムが接続を閉じました");
        words.clear();
    }
    if (isJapanese(words)) return words;
    const QString meaning = meaningOf(ippStatus, words);
    if (meaning.isEmpty()) return words;
    if (words.isEmpty()) return meaning;
    return QStringLiteral("%1 (%2)").arg(meaning, words);
}

}  // namespace vex
