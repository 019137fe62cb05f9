// The profiles a printer names itself (printer-icc-profiles), from a real
// IPP printer (ippeveprinter) and a local HTTP server: each is fetched only
// from the printer's own host, under a size cap and one time limit for the
// question and all the printer's profiles together, and the proof's search
// passes over every one that cannot be used, saying why.
#include <gtest/gtest.h>

#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <future>
#include <memory>

#include "colour_proof/printer_profile_source.h"
#include "platform/error.h"
#include "printing/print_queue.h"
#include "printing/printer_profiles_query.h"
#include "support/print_queue_output.h"
#include "support/profile_printer.h"
#include "support/profile_server.h"
#include "support/program_run.h"
#include "support/test_profiles.h"

namespace vex {
namespace {

using Answer = test::ProfileServer::Answer;
using namespace std::chrono_literals;

// The limits the printer's profiles are fetched under here: small, so
// that the large, silent and dripping answers end soon.
print_queue::ProfileFetchLimits testLimits() {
    print_queue::ProfileFetchLimits limits;
    limits.maxBytes = 64 * 1024;
    limits.time = 1500ms;
    return limits;
}

// One profile the printer names, and what becomes of it: the bytes it
// gives, or the words of the reason it is passed over.
struct ProfileRow {
    const char* name;  // profile-name, and the test's name for the row
    const char* url;   // "%1" stands for the server's port
    QByteArray (*bytes)();
    const char16_t* reason;
};

// LittleCMS dates each profile it makes: each is made once here.
const QByteArray& goodBytes() {
    static const QByteArray bytes = test::sRgbPrinterProfileBytes();
    return bytes;
}
const QByteArray& displayBytes() {
    static const QByteArray bytes = test::sRgbProfileBytes();
    return bytes;
}

QByteArray none() { return {}; }
QByteArray good() { return goodBytes(); }

// As many as a printer's profiles are looked at (kMaxReportedProfiles).
// The slow ones come after the usable one: a slow one takes what is left of
// the printer's time, and the rows after it would be passed over for that.
const ProfileRow rows[] = {
    {"OtherHost", "http://example.invalid:%1/good.icc", none, u"ではなく example.invalid にあります"},
    {"NotAProfile", "http://localhost:%1/text.icc", [] { return QByteArray(4096, 'x'); },
     u"ICC プロファイルではありません"},
    {"DisplayProfile", "ipp://localhost:%1/display.icc", [] { return displayBytes(); },
     u"プリンタのプロファイルに使えません"},
    {"TooLargeWithoutLength", "http://localhost:%1/endless.icc", none, u"大きすぎます"},
    {"Redirected", "http://localhost:%1/moved.icc", none, u"サーバーの答えが 302"},
    {"Good", "http://localhost:%1/good.icc", good, nullptr},
    {"Dripping", "http://localhost:%1/drip.icc", none, u"秒以内に届きませんでした"},
    {"Silent", "http://localhost:%1/silent.icc", none, u"秒以内に届きませんでした"},
};
static_assert(std::size(rows) == print_queue::kMaxReportedProfiles);

class PrinterProfiles : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        server = new test::ProfileServer;
        server->answer("/good.icc", {Answer::Kind::File, goodBytes(), 200});
        server->answer("/text.icc", {Answer::Kind::File, QByteArray(4096, 'x'), 200});
        server->answer("/display.icc", {Answer::Kind::File, displayBytes(), 200});
        server->answer("/drip.icc", {Answer::Kind::Drip, {}, 200});
        server->answer("/endless.icc", {Answer::Kind::FileWithoutLength, QByteArray(200 * 1024, 'x'), 200});
        server->answer("/silent.icc", {Answer::Kind::Silence, {}, 200});
        server->answer("/moved.icc", {Answer::Kind::Status, {}, 302});
        QList<QPair<QString, QString>> named;
        for (const ProfileRow& row : rows)
            named << qMakePair(QString::fromLatin1(row.name), QString::fromLatin1(row.url).arg(server->port()));
        printer = new test::ProfilePrinter(named);
    }
    static void TearDownTestSuite() {
        delete printer;
        delete server;
        printer = nullptr;
        server = nullptr;
    }
    void SetUp() override {
        if (!server->listening()) GTEST_SKIP() << "no local port for the HTTP server";
        if (print_queue::unreachableReason()) return test::printSystemMissing("no print system; run scripts/print-queue-up");
        if (!printer->ready()) return test::printSystemMissing(printer->why().toStdString());
    }

  public:
    // Runs `work` on a thread of its own while the server answers on this
    // one.
    template <typename T>
    static T meanwhile(std::function<T()> work) {
        std::future<T> result = std::async(std::launch::async, std::move(work));
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.wait_for(0ms) == std::future_status::ready; }, 60000));
        return result.get();
    }

  protected:
    static std::vector<ReportedPrinterProfile> reported() {
        const QString queue = printer->queue();
        return meanwhile<std::vector<ReportedPrinterProfile>>(
            [queue] { return print_queue::reportedProfiles(queue, testLimits()); });
    }

    static test::ProfileServer* server;
    static test::ProfilePrinter* printer;
};

test::ProfileServer* PrinterProfiles::server = nullptr;
test::ProfilePrinter* PrinterProfiles::printer = nullptr;

TEST_F(PrinterProfiles, EachFetchGivesTheProfileOrRefusesWithItsReason) {
    const int goodBefore = server->requests("/good.icc");
    const int silentBefore = server->requests("/silent.icc");
    const std::vector<ReportedPrinterProfile> first = reported();
    // Nothing is fetched before it is asked for.
    EXPECT_EQ(server->requests("/good.icc"), goodBefore);
    ASSERT_EQ(first.size(), std::size(rows));
    for (std::size_t i = 0; i < first.size(); ++i) {
        const ProfileRow& row = rows[i];
        SCOPED_TRACE(row.name);
        // Each row from a question of its own: the fetches of one question
        // share its time, which a slow row uses up.
        const std::vector<ReportedPrinterProfile> profiles = i == 0 ? first : reported();
        ASSERT_EQ(profiles.size(), std::size(rows));
        EXPECT_EQ(profiles[i].name, QString::fromLatin1(row.name));
        EXPECT_EQ(profiles[i].address, QString::fromLatin1(row.url).arg(server->port()));
        ASSERT_TRUE(profiles[i].fetch);
        const std::function<QByteArray()> fetch = profiles[i].fetch;
        const auto fetched = meanwhile<std::pair<QByteArray, QString>>([fetch]() -> std::pair<QByteArray, QString> {
            try {
                return {fetch(), {}};
            } catch (const Error& error) {
                return {{}, error.message()};
            }
        });
        const QByteArray expected = row.bytes();
        if (!expected.isEmpty()) {
            EXPECT_EQ(fetched.first, expected);
            EXPECT_TRUE(fetched.second.isEmpty()) << fetched.second.toStdString();
        } else {
            EXPECT_TRUE(fetched.first.isEmpty());
            EXPECT_TRUE(fetched.second.contains(QString::fromUtf16(row.reason))) << fetched.second.toStdString();
        }
    }
    // The address off the printer's host never reached the network (it
    // has the server's port and path); the others were asked once each.
    EXPECT_EQ(server->requests("/good.icc"), goodBefore + 1);
    EXPECT_EQ(server->requests("/silent.icc"), silentBefore + 1);
}

TEST_F(PrinterProfiles, TheProofTakesTheFirstUsableOneAndSaysWhyTheOthersWereNot) {
    const QString queue = printer->queue();
    PrinterProfileQuery query;
    query.reportedProfiles = [queue] { return print_queue::reportedProfiles(queue, testLimits()); };
    // Not consulted: a profile of the printer's own comes first.
    query.userFile = QStringLiteral("/nonexistent/chosen.icc");
    const auto found = meanwhile<std::pair<std::optional<PrinterProfile>, QStringList>>([query] {
        QStringList skipped;
        std::optional<PrinterProfile> profile = findPrinterOwnProfile(query, skipped);
        return std::make_pair(std::move(profile), skipped);
    });
    ASSERT_TRUE(found.first.has_value());
    EXPECT_EQ(found.first->origin, ProfileOrigin::Printer);
    EXPECT_EQ(found.first->name, QStringLiteral("Good"));
    EXPECT_EQ(found.first->bytes, goodBytes());
    EXPECT_EQ(found.first->source, QStringLiteral("http://localhost:%1/good.icc").arg(server->port()));
    const QStringList& skipped = found.second;
    // Every row before the first usable one, in order, with its reason.
    const auto goodRow = std::find_if(std::begin(rows), std::end(rows), [](const ProfileRow& row) { return row.bytes == good; });
    ASSERT_EQ(skipped.size(), goodRow - std::begin(rows)) << skipped.join(QLatin1Char('\n')).toStdString();
    for (qsizetype i = 0; i < skipped.size(); ++i) {
        EXPECT_TRUE(skipped[i].contains(QStringLiteral("「%1」").arg(QString::fromLatin1(rows[i].name))))
            << skipped[i].toStdString();
        EXPECT_TRUE(skipped[i].contains(QString::fromUtf16(rows[i].reason))) << skipped[i].toStdString();
    }
}

// A printer naming several profiles that never finish coming holds the
// search for its time limit once, not once per profile: the first takes
// the time left, and the rest are passed over without being asked for.
TEST_F(PrinterProfiles, AllOfAPrintersProfilesTogetherTakeItsTimeLimitOnce) {
    constexpr int kDripping = 4;
    QList<QPair<QString, QString>> named;
    for (int n = 1; n <= kDripping; ++n) {
        const QByteArray path = "/slow-" + QByteArray::number(n) + ".icc";
        server->answer(path, {Answer::Kind::Drip, {}, 200});
        named << qMakePair(QStringLiteral("Slow %1").arg(n),
                           QStringLiteral("http://localhost:%1%2").arg(server->port()).arg(QString::fromLatin1(path)));
    }
    server->answer("/after-slow.icc", {Answer::Kind::File, goodBytes(), 200});
    named << qMakePair(QStringLiteral("After"), QStringLiteral("http://localhost:%1/after-slow.icc").arg(server->port()));
    test::ProfilePrinter slowPrinter(named);
    if (!slowPrinter.ready()) return test::printSystemMissing(slowPrinter.why().toStdString());

    print_queue::ProfileFetchLimits limits = testLimits();
    limits.time = 2s;
    PrinterProfileQuery query;
    const QString queue = slowPrinter.queue();
    query.reportedProfiles = [queue, limits] { return print_queue::reportedProfiles(queue, limits); };
    const auto started = std::chrono::steady_clock::now();
    const auto found = meanwhile<std::pair<std::optional<PrinterProfile>, QStringList>>([query] {
        QStringList skipped;
        std::optional<PrinterProfile> profile = findPrinterOwnProfile(query, skipped);
        return std::make_pair(std::move(profile), skipped);
    });
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_LT(took, 2 * limits.time) << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms";

    EXPECT_FALSE(found.first.has_value());
    const QStringList& skipped = found.second;
    ASSERT_EQ(skipped.size(), named.size()) << skipped.join(QLatin1Char('\n')).toStdString();
    for (qsizetype i = 0; i < skipped.size(); ++i) {
        EXPECT_TRUE(skipped[i].contains(QStringLiteral("「%1」").arg(named[i].first))) << skipped[i].toStdString();
        const QString reason = i == 0 ? QStringLiteral("2 秒以内に届きませんでした")
                                      : QStringLiteral("プリンタの時間制限 2 秒が過ぎたので取り寄せません");
        EXPECT_TRUE(skipped[i].contains(reason)) << skipped[i].toStdString();
    }
    // Only the first was asked for.
    EXPECT_EQ(server->requests("/slow-1.icc"), 1);
    for (int n = 2; n <= kDripping; ++n) EXPECT_EQ(server->requests("/slow-" + QByteArray::number(n) + ".icc"), 0) << n;
    EXPECT_EQ(server->requests("/after-slow.icc"), 0);
}

TEST(PrinterProfilesOnTheCommandLine, ProofPrinterUsesThePrintersOwnProfileUnderItsNameWrittenOut) {
    if (print_queue::unreachableReason()) return test::printSystemMissing("no print system; run scripts/print-queue-up");
    test::ProfileServer server;
    if (!server.listening()) GTEST_SKIP() << "no local port for the HTTP server";
    server.answer("/office.icc", {Answer::Kind::File, goodBytes(), 200});
    const QString url = QStringLiteral("http://localhost:%1/office.icc").arg(server.port());
    test::ProfilePrinter printer({{QStringLiteral("Elsewhere"), QStringLiteral("http://example.invalid/x.icc")},
                                  {QStringLiteral("Office\x1b[31m"), url}});
    if (!printer.ready()) return test::printSystemMissing(printer.why().toStdString());
    QTemporaryDir dir;
    QProcessEnvironment env = test::environmentWithoutDisplay();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    const QStringList arguments{QStringLiteral("--proof"), QStringLiteral("printer"), QStringLiteral("--gamut"),
                                QStringLiteral("--printer"), printer.queue()};
    const test::ProgramRun result = PrinterProfiles::meanwhile<test::ProgramRun>(
        [&] { return test::runProgram(QStringLiteral(VEXMIRA_BINARY), arguments, env, dir.path()); });
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    // The printer's name for it, its escape character written out.
    EXPECT_TRUE(result.out.contains(QStringLiteral("# profile: Office\\e[31m (%1)\n").arg(url).toUtf8()))
        << result.out.toStdString();
    EXPECT_EQ(server.requests("/office.icc"), 1);
}

TEST(PrinterProfilesWithout, APrinterThatNamesNoneAndAQueueThatWritesFilesGiveNone) {
    if (print_queue::unreachableReason()) return test::printSystemMissing("no print system; run scripts/print-queue-up");
    test::ProfilePrinter plain({});
    if (!plain.ready()) return test::printSystemMissing(plain.why().toStdString());
    const QString queue = plain.queue();
    EXPECT_TRUE(print_queue::reportedProfiles(queue, testLimits()).empty());
    // cups-pdf writes files: there is no printer to ask.
    EXPECT_TRUE(print_queue::reportedProfiles(QStringLiteral("VexPDF"), testLimits()).empty());
}

}  // namespace
}  // namespace vex
