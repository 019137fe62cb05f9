// The date and time the information file and a sheet's header carry, under
// a locale and a time zone the test sets for the program it runs: the
// user's short date and long time formats (Japanese: 2015/03/01, 9:05:07)
// and the local time of the zone.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include "support/program_run.h"

namespace vex {
namespace {

// Japan's time, nine hours ahead of UTC all year, as a POSIX zone that
// needs no time-zone database.
constexpr int kJapanOffsetSeconds = 9 * 3600;

QDateTime japanNow() {
    QDateTime now = QDateTime::currentDateTimeUtc().addSecs(kJapanOffsetSeconds);
    now.setTimeSpec(Qt::UTC);  // its fields are Japan's wall clock
    return now.addMSecs(-now.time().msec());
}

using test::ProgramRun;

ProgramRun runVexmira(const QStringList& args, const QString& workDir) {
    QProcessEnvironment env = test::environmentWithoutDisplay();
    for (const char* name : {"LANG", "LANGUAGE", "LC_TIME"}) env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("ja_JP.UTF-8"));
    env.insert(QStringLiteral("TZ"), QStringLiteral("JST-9"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), workDir);
    env.insert(QStringLiteral("CUPS_SERVER"), QStringLiteral("/nonexistent/cups.sock"));
    return test::runProgram(QStringLiteral(VEXMIRA_BINARY), args, env, workDir);
}

// Checks that `date` and `time` are the short date and long time of a
// moment between `before` and `after` (Japan's wall clock).
void expectJapaneseDateTime(const QString& date, const QString& time, const QDateTime& before,
                            const QDateTime& after, const char* where) {
    static const QRegularExpression dateForm(QStringLiteral(R"(^(\d{4})/(\d{2})/(\d{2})$)"));
    static const QRegularExpression timeForm(
        QStringLiteral(R"(^(0|[1-9]\d?):(\d{2}):(\d{2})$)"));
    const QRegularExpressionMatch d = dateForm.match(date);
    const QRegularExpressionMatch t = timeForm.match(time);
    ASSERT_TRUE(d.hasMatch()) << where << ": date " << date.toStdString();
    ASSERT_TRUE(t.hasMatch()) << where << ": time " << time.toStdString();
    QDateTime shown(QDate(d.captured(1).toInt(), d.captured(2).toInt(), d.captured(3).toInt()),
                    QTime(t.captured(1).toInt(), t.captured(2).toInt(), t.captured(3).toInt()),
                    Qt::UTC);
    EXPECT_GE(shown, before.addSecs(-1))
        << where << ": " << date.toStdString() << " " << time.toStdString();
    EXPECT_LE(shown, after.addSecs(1))
        << where << ": " << date.toStdString() << " " << time.toStdString();
}

TEST(DateTimeTexts, TheInformationFileHasJapansDateAndTimeInTheJapaneseForms) {
    QTemporaryDir dir;
    const QDateTime before = japanNow();
    const ProgramRun run =
        runVexmira({QStringLiteral("--info"), QStringLiteral("info.ini")}, dir.path());
    const QDateTime after = japanNow();
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    QFile file(dir.filePath(QStringLiteral("info.ini")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QTextStream stream(&file);  // UTF-16 with its byte order mark
    const QString text = stream.readAll();
    static const QRegularExpression dateLine(QStringLiteral(R"(^Date=(.*?)\r?$)"),
                                             QRegularExpression::MultilineOption);
    static const QRegularExpression timeLine(QStringLiteral(R"(^Time=(.*?)\r?$)"),
                                             QRegularExpression::MultilineOption);
    const QRegularExpressionMatch date = dateLine.match(text);
    const QRegularExpressionMatch time = timeLine.match(text);
    ASSERT_TRUE(date.hasMatch() && time.hasMatch()) << text.toStdString();
    expectJapaneseDateTime(date.captured(1), time.captured(1), before, after, "information file");
}

TEST(DateTimeTexts, TheSheetHeaderHasJapansDateAndTimeInTheJapaneseForms) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QTemporaryDir dir;
    const QDateTime before = japanNow();
    const ProgramRun run =
        runVexmira({QStringLiteral("--export"), QStringLiteral("sheet.pdf")}, dir.path());
    const QDateTime after = japanNow();
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    QProcess extract;
    extract.start(pdftotext, {QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                              dir.filePath(QStringLiteral("sheet.pdf")), QStringLiteral("-")});
    ASSERT_TRUE(extract.waitForFinished(60000));
    const QString text = QString::fromUtf8(extract.readAllStandardOutput());
    // "色見本　2015/03/01 9:05:07　［Screen:96 dpi］…"
    // (the text comes out in the page's columns: the date and time hold
    // together, the title and the screen part stand apart).
    ASSERT_TRUE(text.contains(QStringLiteral("［Screen:"))) << text.left(400).toStdString();
    static const QRegularExpression header(QStringLiteral(R"((\d+/\d+/\d+) ([^\s　]+))"));
    const QRegularExpressionMatch match = header.match(text);
    ASSERT_TRUE(match.hasMatch()) << text.left(400).toStdString();
    expectJapaneseDateTime(match.captured(1), match.captured(2), before, after, "header");
}

}  // namespace
}  // namespace vex
