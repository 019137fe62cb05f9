// A printer's profile fetched over HTTP with libcups, under a size cap and
// a time limit.
#include "printing/cups/cups_profile_fetch.h"

#include <array>
#include <memory>
#include <optional>
#include <utility>

#include "platform/error.h"
#include "printing/cups/connection_deadline.h"
#include "printing/cups/cups_access.h"
#include "printing/cups/cups_library.h"

namespace vex::print_queue {

namespace {

using Clock = std::chrono::steady_clock;

// How often a wait of the connection looks at the clock.
constexpr double kLookSeconds = 0.2;

// Called by libcups each time a wait passes without data; 0 gives up.
int beforeDeadline(http_t* /*http*/, void* data) {
    return Clock::now() < *static_cast<const Clock::time_point*>(data) ? 1 : 0;
}

[[noreturn]] void fail(const QString& reason) { throw Error(reason); }

QString secondsText(std::chrono::milliseconds limit) {
    return QString::number(static_cast<double>(limit.count()) / 1000.0, 'g', 3);
}

QString tooLarge(qint64 maxBytes) {
    return QStringLiteral("大きすぎます（%1 バイトまで）").arg(maxBytes);
}

}  // namespace

QByteArray fetchProfileBytes(const ProfileAddress& address, qint64 maxBytes, Clock::time_point deadline,
                             std::chrono::milliseconds limit) {
    const cups_library::Functions& f = cupsFunctions();
    const auto late = [&] { return Clock::now() >= deadline; };
    const auto timedOut = [&] { fail(QStringLiteral("%1 秒以内に届きませんでした").arg(secondsText(limit))); };
    // The time went to the question and the profiles before this one.
    if (late()) fail(QStringLiteral("プリンタの時間制限 %1 秒が過ぎたので取り寄せません").arg(secondsText(limit)));

    const QByteArray host = address.host.toUtf8();
    // Made without connecting, so that the waits of the connection (TLS's
    // handshake among them) already watch the clock.
    http_t* made = f.httpConnect2(host.constData(), address.port, nullptr, AF_UNSPEC,
                                  address.secure ? HTTP_ENCRYPTION_ALWAYS : HTTP_ENCRYPTION_IF_REQUESTED, 1, 0,
                                  nullptr);
    if (!made) fail(QStringLiteral("%1 に接続できません: %2").arg(address.host, lastCupsError(f)));
    const std::unique_ptr<http_t, decltype(f.httpClose)> http(made, f.httpClose);
    f.httpSetTimeout(http.get(), kLookSeconds, &beforeDeadline, &deadline);
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) timedOut();
    if (f.httpReconnect2(http.get(), static_cast<int>(left.count()), nullptr) != 0 || f.httpGetFd(http.get()) < 0) {
        if (late()) timedOut();
        fail(QStringLiteral("%1 に接続できません: %2").arg(address.host, lastCupsError(f)));
    }
    std::optional<QByteArray> bytes;
    {
        const ConnectionDeadline guard(f.httpGetFd(http.get()), deadline);
        const QByteArray resource = address.resource.toUtf8();
        f.httpClearFields(http.get());
        if (f.httpGet(http.get(), resource.constData()) != 0) {
            if (guard.passed() || late()) timedOut();
            fail(QStringLiteral("要求を送れません: %1").arg(lastCupsError(f)));
        }
        http_status_t status = HTTP_STATUS_CONTINUE;
        while (status == HTTP_STATUS_CONTINUE && !late()) status = f.httpUpdate(http.get());
        if (guard.passed() || late()) timedOut();
        if (status == HTTP_STATUS_ERROR) fail(QStringLiteral("答えがありません"));
        if (status != HTTP_STATUS_OK) fail(QStringLiteral("サーバーの答えが %1 でした").arg(static_cast<int>(status)));
        const char* lengthField = f.httpGetField(http.get(), HTTP_FIELD_CONTENT_LENGTH);
        const qint64 declared = lengthField && *lengthField ? QByteArray(lengthField).toLongLong() : -1;
        if (declared > maxBytes) fail(tooLarge(maxBytes));
        QByteArray read;
        std::array<char, 32768> buffer{};
        for (;;) {
            const ssize_t got = f.httpRead2(http.get(), buffer.data(), buffer.size());
            if (got < 0) {
                if (guard.passed() || late()) timedOut();
                fail(QStringLiteral("読み取りが途中で失敗しました"));
            }
            if (got == 0) break;
            if (read.size() + got > maxBytes) fail(tooLarge(maxBytes));
            read.append(buffer.data(), static_cast<qsizetype>(got));
        }
        // libcups ends a read the same way at the end of the data and when a
        // wait gave up: the clock and the declared length tell them apart.
        const bool incomplete = declared >= 0 && read.size() < declared;
        if (guard.passed() || (late() && (declared < 0 || incomplete))) timedOut();
        if (incomplete) {
            fail(QStringLiteral("途中で切れています（%1 バイトのうち %2 バイト）").arg(declared).arg(read.size()));
        }
        bytes = std::move(read);
    }
    return *bytes;
}

}  // namespace vex::print_queue
