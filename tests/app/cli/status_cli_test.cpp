// --status: the printer's state and supplies on standard output, from the
// printer simulators of scripts/print-queue-up, a cups-pdf queue, a printer
// that has gone away and a print system that cannot be reached.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUuid>

#include "app/cli/cli_sheet.h"
#include "app/command_line.h"
#include "platform/error.h"
#include "platform/sentences.h"
#include "support/cups_admin.h"
#include "support/print_queue_output.h"
#include "support/program_arguments.h"
#include "support/program_run.h"
#include "support/temporary_simulator.h"

namespace vex {
namespace {

using test::arguments;

// Status takes a printer but no second action and no option of a page. CommandLine is expected to
// refuse such a mix while it is being constructed, so the test needs no run of the program.
TEST(StatusCommandLine, StatusIsAnActionOfItsOwn) {
    const CommandLine line(arguments({"--status", "--printer", "VexIPPInk"}));
    EXPECT_EQ(line.action(), CommandLine::Action::Status);
    EXPECT_EQ(line.printer(), QStringLiteral("VexIPPInk"));
    // Three of the mixes name another action (--print, --export, --info), and three name an option
    // that describes a page (--paper, --sheet, --color-mode).
    for (const auto& bad : {arguments({"--status", "--print"}), arguments({"--status", "--export", "a.png"}),
                            arguments({"--status", "--info", "a.inf"}), arguments({"--status", "--paper", "A4"}),
                            arguments({"--status", "--sheet", "colours"}),
                            arguments({"--status", "--color-mode", "color"})}) {
        // The braces matter: CommandLine(bad); as a statement would declare a new variable called
        // bad and never pass the options in.
        EXPECT_THROW(CommandLine{bad}, UsageError) << bad.join(QLatin1Char(' ')).toStdString();
    }
}

// Runs the built program as a process of its own. Google Test makes a new fixture for each test,
// so each has an empty directory that goes away with it.
class StatusProgram : public ::testing::Test {
  protected:
    QTemporaryDir dir;

    // The environment is copied, so the caller's stays as it was. XDG_RUNTIME_DIR is inserted last
    // and therefore replaces a value the caller's environment may hold.
    test::ProgramRun status(const QStringList& extra, const QProcessEnvironment& environment =
                                                          test::environmentWithoutDisplay()) {
        QProcessEnvironment env = environment;
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
        return test::runProgram(QStringLiteral(VEXMIRA_BINARY), QStringList{QStringLiteral("--status")} + extra, env,
                                dir.path());
    }
    // Skipping empty parts drops the piece after the final line feed, so size() is the number of
    // lines: "a\nb\n" gives two. Blank lines inside the output are dropped too, so these tests do
    // not notice them.
    static QStringList lines(const QByteArray& out) {
        return QString::fromUtf8(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    static QStringList lines(const QString& err) { return err.split(QLatin1Char('\n'), Qt::SkipEmptyParts); }

    // The printer's run, or nothing (the test skipped or failed) when the
    // print system does not list it.
    std::optional<test::ProgramRun> statusOf(const char* printer) {
        test::ProgramRun run = status({QStringLiteral("--printer"), QString::fromLatin1(printer)});
        // As the tests below expect, 2 stands for a printer name that is not known and 1 for a
        // print system that cannot be reached. Any other status goes back to the test to be
        // judged.
        if (run.status == 2 || run.status == 1) {
            test::printSystemMissing(std::string(printer) + " is not there (run scripts/print-queue-up): " +
                                     run.err.toStdString());
            // Leaving this helper does not end the test that called it, so each caller has to
            // return on an empty result before it uses ->.
            return std::nullopt;
        }
        return run;
    }
};

// The first five lines are checked by their position. The supplies are only looked for among the
// lines, so their order is left open.
TEST_F(StatusProgram, TheInkPrinterShowsItsInksWasteTankModelStateAndLowInk) {
    const std::optional<test::ProgramRun> run = statusOf("VexIPPInk");
    if (!run) return;
    EXPECT_EQ(run->status, 0) << run->err.toStdString();
    const QStringList said = lines(run->out);
    const QString all = said.join(QLatin1Char('\n'));
    // Five heading lines and five supplies make at least ten. The assertion must stop the test
    // here, because said[0] to said[4] are read without a further check.
    ASSERT_GE(said.size(), 10) << all.toStdString();
    EXPECT_EQ(said[0], QStringLiteral("printer: VexIPPInk"));
    EXPECT_EQ(said[1], QStringLiteral("model: Vexmira Ink"));
    EXPECT_TRUE(said[2].startsWith(QStringLiteral("location: "))) << all.toStdString();
    EXPECT_EQ(said[3], QStringLiteral("state: idle, accepting jobs"));
    // Contains, not equals: other reasons may stand beside this one, and the text in the
    // parentheses is left open.
    EXPECT_TRUE(said[4].startsWith(QStringLiteral("reasons: ")) && said[4].contains(QStringLiteral("marker-supply-low (")))
        << all.toStdString();
    // Each text must equal a whole line. Magenta at 8% carries the word low where cyan at 50% does
    // not, and the waste tank ends without a colour because it has none to show.
    for (const char* supply : {"supply: Black Ink: 75% ink #000000", "supply: Cyan Ink: 50% ink #00FFFF",
                               "supply: Magenta Ink: 8% ink, low #FF00FF", "supply: Yellow Ink: 67% ink #FFFF00",
                               "supply: Ink Waste Tank: 25% waste receptacle"}) {
        EXPECT_TRUE(said.contains(QString::fromUtf8(supply))) << supply << "\n" << all.toStdString();
    }
    // Only the shape of the time is checked here; its value is the matter of the next test.
    EXPECT_TRUE(all.contains(QRegularExpression(QStringLiteral("levels reported: \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d"))))
        << all.toStdString();
    // A note would say that the printer could not be asked, and the levels above would then be the
    // queue's remembered ones.
    EXPECT_FALSE(all.contains(QStringLiteral("note:"))) << all.toStdString();
}

// The levels' time is the user's local time: the printer answered just
// now, so it is now in Japan's time, nine hours ahead of UTC (a zone that
// needs no time-zone database).
TEST_F(StatusProgram, TheLevelsTimeIsTheLocalTimeOfTheAnswer) {
    // In a POSIX TZ value the number is what is added to local time to reach UTC, so -9 means nine
    // hours ahead. It is set for the program alone; the test process keeps its own zone, which is
    // why japanNow works the time out itself.
    QProcessEnvironment env = test::environmentWithoutDisplay();
    env.insert(QStringLiteral("TZ"), QStringLiteral("JST-9"));
    const auto japanNow = [] {
        // For example, 20:00 UTC becomes 05:00 of the next day, date included.
        QDateTime now = QDateTime::currentDateTimeUtc().addSecs(9 * 3600);
        now.setTimeSpec(Qt::UTC);  // its fields are Japan's wall clock
        return now;
    };
    // The run is bracketed by two readings of the clock, each widened by one second.
    const QDateTime before = japanNow().addSecs(-1);
    const test::ProgramRun run = status({QStringLiteral("--printer"), QStringLiteral("VexIPPInk")}, env);
    const QDateTime after = japanNow().addSecs(1);
    // The same check as in statusOf, which cannot be used here because it takes no environment.
    if (run.status == 2 || run.status == 1)
        return test::printSystemMissing("VexIPPInk is not there (run scripts/print-queue-up): " + run.err.toStdString());
    const QString all = QString::fromUtf8(run.out);
    // Without an answer the levels may be from long ago, and comparing their time with now would
    // mean nothing.
    ASSERT_FALSE(all.contains(QStringLiteral("note:"))) << "the printer did not answer: " << all.toStdString();
    static const QRegularExpression reported(QStringLiteral("levels reported: (\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d)"));
    const QRegularExpressionMatch match = reported.match(all);
    ASSERT_TRUE(match.hasMatch()) << all.toStdString();
    // fromString gives a time in the test machine's own zone. Marking it as UTC keeps its digits
    // and puts it on the same footing as before and after; otherwise the comparison would be off
    // by that zone's offset.
    QDateTime shown = QDateTime::fromString(match.captured(1), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    shown.setTimeSpec(Qt::UTC);
    // The program shows whole seconds, so the lower bound loses its milliseconds: a start at
    // 12:00:05.700 gives before as 12:00:04.700 and a bound of 12:00:04.000.
    EXPECT_GE(shown, before.addMSecs(-before.time().msec())) << match.captured(1).toStdString();
    EXPECT_LE(shown, after) << match.captured(1).toStdString();
}

TEST_F(StatusProgram, ANetworkPrinterWithoutAQueueAnswersForItself) {
    // Found on the network, it has no queue: its own printer-supply is all
    // there is, with its descriptions as names and its colorants' colours.
    const std::optional<test::ProgramRun> run = statusOf("VexIPPNet");
    if (!run) return;
    EXPECT_EQ(run->status, 0) << run->err.toStdString();
    const QStringList said = lines(run->out);
    const QString all = said.join(QLatin1Char('\n'));
    EXPECT_TRUE(said.contains(QStringLiteral("model: Vexmira Colour"))) << all.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("state: idle, accepting jobs"))) << all.toStdString();
    // Magenta stands at 33% here and carries no low mark, unlike the 8% of VexIPPInk.
    for (const char* supply : {"supply: Ink Waste Tank: 25% waste receptacle", "supply: Black Ink: 75% ink #000000",
                               "supply: Cyan Ink: 50% ink #00FFFF", "supply: Magenta Ink: 33% ink #FF00FF",
                               "supply: Yellow Ink: 67% ink #FFFF00"}) {
        EXPECT_TRUE(said.contains(QString::fromUtf8(supply))) << supply << "\n" << all.toStdString();
    }
    EXPECT_FALSE(all.contains(QStringLiteral("note:"))) << all.toStdString();
}

TEST_F(StatusProgram, AQueueWithoutLevelsSaysSoInOneLine) {
    const std::optional<test::ProgramRun> run = statusOf("VexPDF");
    if (!run) return;
    EXPECT_EQ(run->status, 0) << run->err.toStdString();
    const QStringList said = lines(run->out);
    const QString all = said.join(QLatin1Char('\n'));
    // filter keeps the lines that contain the text, so exactly one line may say it.
    EXPECT_EQ(said.filter(QStringLiteral("supplies: no levels reported")).size(), 1) << all.toStdString();
    EXPECT_FALSE(all.contains(QLatin1Char('%'))) << all.toStdString();
    // The line "supplies: no levels reported" does not contain "supply:", so it is not caught
    // here.
    EXPECT_TRUE(said.filter(QStringLiteral("supply:")).isEmpty()) << all.toStdString();
    // A queue that writes files has no printer to ask: no note of one.
    EXPECT_FALSE(all.contains(QStringLiteral("note:"))) << all.toStdString();
    EXPECT_TRUE(run->err.isEmpty()) << run->err.toStdString();
}

// Calls status() and not statusOf(), so an exit status of 1 or 2 fails the test instead of being
// put down to a missing print system.
TEST_F(StatusProgram, TheBuiltInPdfPrinterHasNoStatus) {
    const test::ProgramRun run = status({QStringLiteral("--printer"), QStringLiteral("PDF")});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(lines(run.out), QStringList({QStringLiteral("printer: PDF"),
                                           QStringLiteral("status: the built-in PDF printer has no status")}));
}

TEST_F(StatusProgram, APrinterGoneKeepsTheQueuesLastValuesWithANote) {
    test::TemporarySimulator simulator;
    if (!simulator.ready()) return test::printSystemMissing(simulator.why().toStdString());
    // Stopped only after it was ready: the queue is still listed and has values to fall back on,
    // but its printer no longer answers.
    simulator.stop();
    // The temporary byte array lives until the end of this full expression, so the pointer stays
    // valid throughout the call.
    const std::optional<test::ProgramRun> run = statusOf(simulator.queue().toLatin1().constData());
    if (!run) return;
    EXPECT_EQ(run->status, 0) << run->err.toStdString();
    const QStringList said = lines(run->out);
    const QString all = said.join(QLatin1Char('\n'));
    EXPECT_TRUE(said.contains(QStringLiteral("supply: Magenta Ink: 8% ink, low #FF00FF"))) << all.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("supply: Ink Waste Tank: 25% waste receptacle"))) << all.toStdString();
    // last() must not be called on an empty list.
    ASSERT_FALSE(said.isEmpty());
    EXPECT_TRUE(said.last().startsWith(QStringLiteral("note: the printer could not be asked"))) << all.toStdString();
    // One language a line: the English note, and the reason, which is the
    // program's Japanese, in one Japanese line on standard error.
    EXPECT_FALSE(isJapanese(said.last())) << all.toStdString();
    const QStringList why = lines(run->err);
    ASSERT_EQ(why.size(), 1) << run->err.toStdString();
    EXPECT_TRUE(why.front().startsWith(QStringLiteral("vexmira: "))) << run->err.toStdString();
    EXPECT_TRUE(why.front().contains(simulator.queue())) << run->err.toStdString();
    // The start, the queue's name and this closing sentence are fixed; the reason between them may
    // vary.
    EXPECT_TRUE(why.front().endsWith(QStringLiteral("印刷システムが最後に知った値を表示します。"))) << run->err.toStdString();
}

TEST_F(StatusProgram, AnUnknownPrinterIsABadValueListingThePrinters) {
    const test::ProgramRun run = status({QStringLiteral("--printer"), QStringLiteral("NoSuchQueue")});
    // Status 1 is the machine's print system not answering and says nothing about the name.
    // statusOf() would not do here, as it takes the expected 2 for a missing printer.
    if (run.status == 1) return test::printSystemMissing("the print system does not answer: " + run.err.toStdString());
    EXPECT_EQ(run.status, 2);
    const QStringList said = lines(run.err);
    ASSERT_EQ(said.size(), 1) << run.err.toStdString();
    EXPECT_TRUE(said[0].startsWith(QStringLiteral("vexmira: no printer named 'NoSuchQueue' (printers: ")))
        << run.err.toStdString();
    EXPECT_TRUE(said[0].contains(QStringLiteral("VexPDF"))) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
}

TEST_F(StatusProgram, APrintSystemThatCannotBeReachedIsOneLineAndStatusOne) {
    QProcessEnvironment env = test::environmentWithoutDisplay();
    // A socket path that does not exist makes the print system unreachable even on a machine where
    // one is running.
    env.insert(QStringLiteral("CUPS_SERVER"), QStringLiteral("/nonexistent/cups.sock"));
    // Once with no printer named and once with one: both must end in the same way.
    for (const QStringList& extra : {QStringList{}, QStringList{QStringLiteral("--printer"), QStringLiteral("VexPDF")}}) {
        const test::ProgramRun run = status(extra, env);
        EXPECT_EQ(run.status, 1) << run.err.toStdString();
        const QStringList said = lines(run.err);
        ASSERT_EQ(said.size(), 1) << run.err.toStdString();
        EXPECT_TRUE(said[0].contains(QStringLiteral("/nonexistent/cups.sock"))) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    }
}

// A queue of the test's own that passes its jobs on unchanged to a device
// that cannot be asked (so it names no papers at all), with a location and
// description carrying escape sequences, a bell, carriage returns and line
// feeds, as a printer or its administrator may set them.
class RawQueue {
  public:
    // Eight hexadecimal digits of a new UUID keep the name apart from queues of other runs. The
    // Id128 form has no braces or hyphens.
    RawQueue() : name_(QStringLiteral("VexTmpRaw%1").arg(QUuid::createUuid().toString(QUuid::Id128).left(8))) {
        // -E has to come after -p, where it enables the queue and lets it accept jobs; before it,
        // lpadmin reads it as a request for encryption. The state "idle, accepting jobs" expected
        // below depends on this.
        valid_ = test::runCupsTool(QStringLiteral("lpadmin"),
                                   {QStringLiteral("-p"), name_, QStringLiteral("-E"), QStringLiteral("-v"),
                                    QStringLiteral("file:/dev/null"), QStringLiteral("-L"), kLocation,
                                    QStringLiteral("-D"), kDescription},
                                   &why_);
    }
    ~RawQueue() {
        // Removes the queue only if it was made. As a destructor it also runs when a failed
        // assertion leaves the test early.
        if (valid_) test::runCupsTool(QStringLiteral("lpadmin"), {QStringLiteral("-x"), name_});
    }
    // A copy would delete the same queue a second time.
    RawQueue(const RawQueue&) = delete;
    RawQueue& operator=(const RawQueue&) = delete;
    bool valid() const { return valid_; }
    const QString& why() const { return why_; }
    const QString& name() const { return name_; }

    // Sets red text, resets it, sets the window title up to the bell, then returns the carriage
    // and feeds a line. A hexadecimal escape takes in every hexadecimal digit after it, so a
    // changed text must not put one straight after \x1b or \x07.
    static inline const QString kLocation = QStringLiteral("Evil\x1b[31mRED\x1b[0m\x1b]0;title\x07\rover\nnext");
    static inline const QString kDescription = QStringLiteral("Desc\x1b[2J");

  private:
    QString name_;
    QString why_;
    bool valid_ = false;
};

// What a printer says of itself reaches the terminal with its control
// characters written out, each line one line.
TEST_F(StatusProgram, APrintersWordsAreWrittenOutNotActedOn) {
    RawQueue queue;
    if (!queue.valid()) return test::printSystemMissing("lpadmin failed: " + queue.why().toStdString());
    // status() always gives a run, so the optional is never empty and needs no check.
    const std::optional<test::ProgramRun> run = status({QStringLiteral("--printer"), queue.name()});
    EXPECT_EQ(run->status, 0) << run->err.toStdString();
    EXPECT_FALSE(run->out.contains('\x1b')) << run->out.toStdString();
    EXPECT_FALSE(run->out.contains('\x07')) << run->out.toStdString();
    EXPECT_FALSE(run->out.contains('\r')) << run->out.toStdString();
    const QStringList said = lines(run->out);
    // Each control character appears as a backslash form. The line feed between "over" and "next"
    // is now a backslash and an n, so the location stays one line and can be found whole.
    EXPECT_TRUE(said.contains(QStringLiteral("location: Evil\\e[31mRED\\e[0m\\e]0;title\\x07\\rover\\nnext")))
        << said.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(run->err.contains(QChar(0x1b))) << run->err.toStdString();
}

// The status needs no paper: a queue whose printer names none (or none
// usable) still tells it.
TEST_F(StatusProgram, APrinterWithoutUsablePapersStillTellsItsStatus) {
    RawQueue queue;
    if (!queue.valid()) return test::printSystemMissing("lpadmin failed: " + queue.why().toStdString());
    const std::optional<test::ProgramRun> run = status({QStringLiteral("--printer"), queue.name()});
    EXPECT_EQ(run->status, 0) << run->err.toStdString();
    const QStringList said = lines(run->out);
    // first() needs a line to return; standard error is shown as the likely reason when there is
    // none.
    ASSERT_FALSE(said.isEmpty()) << run->err.toStdString();
    EXPECT_EQ(said.first(), QStringLiteral("printer: ") + queue.name());
    EXPECT_TRUE(said.contains(QStringLiteral("state: idle, accepting jobs"))) << said.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace vex
