// The program run from outside where its surroundings fail it: a display
// that is set but cannot be reached, no display at all for the window, a
// memory limit and a process limit under which the threads Qt paints with
// cannot start. The command line needs no display and goes on; what cannot
// go on ends with one message and exit status 1, at once (never waiting for
// ever, never aborting) and leaves no file behind.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "support/program_run.h"

#ifdef Q_OS_UNIX
#include <unistd.h>

namespace vex {
namespace {

enum class Fault {
    StaleDisplayExport,  // --export x.png with DISPLAY naming no server
    StaleDisplayInfo,    // --info with DISPLAY naming no server
    NoDisplayWindow,     // the window with no display set
    StaleDisplayWindow,  // the window with DISPLAY naming no server
    MemoryLimitPng,      // a large PNG export under ulimit -v
    ProcessLimitPng,     // a PNG export under ulimit -u, as an unprivileged user
};

const char* faultName(Fault fault) {
    static const char* const names[] = {"StaleDisplayExport", "StaleDisplayInfo", "NoDisplayWindow",
                                        "StaleDisplayWindow", "MemoryLimitPng",   "ProcessLimitPng"};
    return names[static_cast<int>(fault)];
}

void PrintTo(Fault fault, std::ostream* out) {
    *out << faultName(fault);
}

// A display number with no X server behind it.
QString staleDisplay() {
    for (int number = 79; number < 200; ++number) {
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
            return QStringLiteral(":%1").arg(number);
    }
    return QStringLiteral(":199");
}

// Standard error without the lines of Qt's own start-up that a test
// machine may add (a missing or shared runtime folder).
QStringList errorLines(const QString& err) {
    QStringList lines;
    for (const QString& line : err.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (!line.startsWith(QLatin1String("QStandardPaths:"))) lines << line;
    }
    return lines;
}

constexpr QFileDevice::Permissions kOpenToAll =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
    QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther |
    QFileDevice::ExeOther;

class RunEnvironmentTest : public ::testing::TestWithParam<Fault> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(work.isValid());
        ASSERT_TRUE(QDir(work.path()).mkdir(QStringLiteral("out")));
        // Open to an unprivileged program, which writes its export and
        // whatever it keeps in its home folder here.
        for (const QString& folder : {work.path(), out()}) QFile::setPermissions(folder, kOpenToAll);
        env = test::environmentWithoutDisplay();
        env.insert(QStringLiteral("CUPS_SERVER"), QStringLiteral("/nonexistent/cups.sock"));
        env.insert(QStringLiteral("HOME"), work.path());
    }

    // Runs the program with `arguments`, under `limits` (shell commands run
    // before it, such as "ulimit -v 300000"), as the user nobody when
    // `unprivileged` and the tests run as the super-user.
    test::ProgramRun run(const QStringList& arguments, const QString& limits = {}, bool unprivileged = false) {
        QString program = QStringLiteral("/bin/bash");
        QStringList args{QStringLiteral("-c"), limits + QStringLiteral("; exec \"$0\" \"$@\""),
                         QStringLiteral(VEXMIRA_BINARY)};
        args += arguments;
        if (unprivileged && ::geteuid() == 0) {
            args = QStringList{QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                               QStringLiteral("--clear-groups"), program} +
                   args;
            program = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        }
        return test::runProgram(program, args, env, out());
    }

    QString out() const { return work.filePath(QStringLiteral("out")); }
    QStringList left() const {
        return QDir(out()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir work;
    QProcessEnvironment env;
};

TEST_P(RunEnvironmentTest, GoesOnOrEndsWithOneMessage) {
    const QString png = out() + QStringLiteral("/sheet.png");
    switch (GetParam()) {
        case Fault::StaleDisplayExport:
        case Fault::StaleDisplayInfo: {
            env.insert(QStringLiteral("DISPLAY"), staleDisplay());
            const bool info = GetParam() == Fault::StaleDisplayInfo;
            const QString file = info ? out() + QStringLiteral("/report.inf") : png;
            const test::ProgramRun done =
                run({info ? QStringLiteral("--info") : QStringLiteral("--export"), file}, QStringLiteral("true"));
            EXPECT_EQ(done.status, 0) << done.err.toStdString();
            // That the print system is gone (it is, for these runs), and for
            // the information file that it holds no screen's figures.
            const QStringList said = errorLines(done.err);
            ASSERT_EQ(said.size(), info ? 2 : 1) << done.err.toStdString();
            if (info) {
                EXPECT_TRUE(said.front().contains(env.value(QStringLiteral("DISPLAY")))) << done.err.toStdString();
            }
            EXPECT_TRUE(said.back().contains(QStringLiteral("/nonexistent/cups.sock"))) << done.err.toStdString();
            EXPECT_EQ(left(), QStringList{QFileInfo(file).fileName()});
            break;
        }
        case Fault::NoDisplayWindow:
        case Fault::StaleDisplayWindow: {
            if (GetParam() == Fault::StaleDisplayWindow)
                env.insert(QStringLiteral("DISPLAY"), staleDisplay());
            const test::ProgramRun window = run({}, QStringLiteral("true"));
            EXPECT_EQ(window.status, 1) << "ended by a signal or with another status";
            const QStringList lines = errorLines(window.err);
            ASSERT_EQ(lines.size(), 1) << window.err.toStdString();
            EXPECT_TRUE(lines.front().contains(QStringLiteral("ウィンドウを開けません"))) << lines.front().toStdString();
            EXPECT_TRUE(left().isEmpty());
            break;
        }
        case Fault::MemoryLimitPng: {
#if defined(__SANITIZE_ADDRESS__)
            GTEST_SKIP() << "AddressSanitizer cannot run under a memory limit";
#endif
            // Room for the image of 7000 × 7000 pixels but not for the
            // threads Qt fills it with; on another machine the image itself
            // may not fit. Either way: one message, status 1.
            const test::ProgramRun big =
                run({QStringLiteral("--size"), QStringLiteral("7000x7000"), QStringLiteral("--export"), png},
                    QStringLiteral("ulimit -v 300000"));
            EXPECT_EQ(big.status, 1) << big.err.toStdString();
            EXPECT_EQ(errorLines(big.err).size(), 1) << big.err.toStdString();
            EXPECT_TRUE(left().isEmpty()) << left().join(QLatin1Char(' ')).toStdString();
            break;
        }
        case Fault::ProcessLimitPng: {
            if (::geteuid() == 0 && QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
                GTEST_SKIP() << "no setpriv to run the program as an unprivileged user";
            // No thread beside the program's own one can start.
            const test::ProgramRun limited =
                run({QStringLiteral("--size"), QStringLiteral("3000x3000"), QStringLiteral("--export"), png},
                    QStringLiteral("ulimit -u 1"), true);
            EXPECT_EQ(limited.status, 1) << limited.err.toStdString();
            const QStringList lines = errorLines(limited.err);
            ASSERT_EQ(lines.size(), 1) << limited.err.toStdString();
            EXPECT_TRUE(lines.front().contains(QStringLiteral("スレッドを開始できない"))) << lines.front().toStdString();
            EXPECT_TRUE(left().isEmpty()) << left().join(QLatin1Char(' ')).toStdString();
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, RunEnvironmentTest,
                         ::testing::Values(Fault::StaleDisplayExport, Fault::StaleDisplayInfo,
                                           Fault::NoDisplayWindow, Fault::StaleDisplayWindow,
                                           Fault::MemoryLimitPng, Fault::ProcessLimitPng),
                         [](const ::testing::TestParamInfo<Fault>& info) {
                             return std::string(faultName(info.param));
                         });

}  // namespace
}  // namespace vex

#endif
