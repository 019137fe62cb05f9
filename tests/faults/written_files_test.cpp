// Every file the program writes: made with the mode the user's umask gives,
// as any program's new file is, and, on a full disk or past the file size
// limit, refused with the system's reason and nothing left behind. The
// writers are the window's commands (colour list, information file saved,
// viewed and printed) and the command line's (.png and .pdf export, the
// latter the built-in PDF printer's output, and --info). Each case runs in
// a child process with its umask, full file system or size limit.
#include <gtest/gtest.h>

#include <QAction>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QToolButton>

#include "app/command_line.h"
#include "app/main_window.h"
#include "entry/user_color_page.h"
#include "device/device_info_page.h"
#include "entry/color_list_panel.h"
#include "files/file_access.h"
#include "files/file_replace.h"
#include "platform/termination.h"
#include "support/child_process.h"
#include "support/program_run.h"
#include "support/fake_platform.h"
#include "support/stderr_capture.h"

#ifdef Q_OS_UNIX
#include <sys/stat.h>

#include <csignal>
#include <cstddef>
#include <iterator>

#ifdef Q_OS_LINUX
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#endif

#include <cerrno>
#include <cstring>

namespace vex {
namespace {

enum class Writer { ColorList, InfoSave, InfoView, InfoPrint, ExportPng, ExportPdf, InfoOption };

const char* writerName(Writer writer) {
    static const char* const names[] = {"ColorList", "InfoSave",  "InfoView",  "InfoPrint",
                                        "ExportPng", "ExportPdf", "InfoOption"};
    return names[static_cast<int>(writer)];
}

void PrintTo(Writer writer, std::ostream* out) { *out << writerName(writer); }

QString fileName(Writer writer) {
    switch (writer) {
        case Writer::ColorList:
            return QStringLiteral("list.dat");
        case Writer::InfoSave:
            return QStringLiteral("report.txt");
        case Writer::InfoView:
            return QStringLiteral("vexmira.inf");
        case Writer::InfoPrint:
            return QStringLiteral("vexmira.INF");
        case Writer::ExportPng:
            return QStringLiteral("sheet.png");
        case Writer::ExportPdf:
            return QStringLiteral("sheet.pdf");
        case Writer::InfoOption:
            return QStringLiteral("cli.inf");
    }
    return {};
}

const Writer kAllWriters[] = {Writer::ColorList, Writer::InfoSave,  Writer::InfoView,
                              Writer::InfoPrint, Writer::ExportPng, Writer::ExportPdf,
                              Writer::InfoOption};

// Runs the writer on `folder` and gives the error texts it reported (the
// window's error boxes, or the command line's standard error with its exit
// status when that is not 0). The file is named `file` (the writer's usual
// name when empty); the view and print files take the program's name for
// theirs, so the program is named after it.
QStringList write(Writer writer, const QString& folder, const QString& file = {}) {
    const QString name = folder + QLatin1Char('/') + (file.isEmpty() ? fileName(writer) : file);
    QStringList errors;
    switch (writer) {
        case Writer::ColorList:
        case Writer::InfoSave:
        case Writer::InfoView:
        case Writer::InfoPrint: {
            test::FakePlatform fake;
            MainWindow window(fake.platform());
            window.specifiedColorPage()->findChild<ColorListPanel*>()->setItems(
                QStringList(2000, QStringLiteral("FFFFFF")));
            DeviceInfoPage* info = window.deviceInfoPage();
            info->setProgramFilePath(withExtension(name, QString()));
            fake.dialogs.saveNames = {name};
            if (writer == Writer::ColorList) {
                window.findChild<QToolButton*>(QStringLiteral("SBloadcolor"))->click();
            } else if (writer == Writer::InfoSave) {
                window.findChild<QAction*>(QStringLiteral("Msave"))->trigger();
            } else if (writer == Writer::InfoView) {
                window.findChild<QAction*>(QStringLiteral("Msave2"))->trigger();
            } else {
                window.pageTabs()->setCurrentWidget(info);
                window.findChild<QAction*>(QStringLiteral("Print1"))->trigger();
            }
            for (const auto& error : fake.dialogs.errors) errors << error.text;
            return errors;
        }
        case Writer::ExportPng:
        case Writer::ExportPdf:
        case Writer::InfoOption: {
            const QStringList arguments{QStringLiteral("vexmira"),
                                        writer == Writer::InfoOption ? QStringLiteral("--info")
                                                                     : QStringLiteral("--export"),
                                        name};
            test::StderrCapture captured;
            const std::optional<int> status = runCommandLine(arguments);
            const QString said = QString::fromUtf8(captured.text());
            if (status != 0) errors << said << QStringLiteral("status %1").arg(status.value_or(-1));
            return errors;
        }
    }
    return errors;
}

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

int modeOf(const QString& name) {
    struct stat info {};
    if (::stat(QFile::encodeName(name).constData(), &info) != 0) return -1;
    return static_cast<int>(info.st_mode & 07777);
}

// --- modes --------------------------------------------------------------------

class WrittenFileModeTest : public ::testing::TestWithParam<mode_t> {};

TEST_P(WrittenFileModeTest, EveryWrittenFileHasTheModeTheUmaskGives) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    test::ChildConditions conditions;
    conditions.umask = GetParam();
    const test::ChildOutcome outcome = test::runInChild(conditions, [&dir] {
        QStringList errors;
        QList<int> modes;
        for (const Writer writer : kAllWriters) {
            // Twice: the second time the first file becomes the backup.
            errors << write(writer, dir.path()) << write(writer, dir.path());
            modes << modeOf(dir.filePath(fileName(writer)));
        }
        modes << modeOf(dir.filePath(QStringLiteral("report.$$$")))
              << modeOf(dir.filePath(QStringLiteral("vexmira.$$$")));
        QByteArray report;
        QDataStream out(&report, QIODevice::WriteOnly);
        out << errors << modes;
        return report;
    });
    ASSERT_TRUE(outcome.exitedNormally);
    QStringList errors;
    QList<int> modes;
    QDataStream in(outcome.report);
    in >> errors >> modes;
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
    const int expected = 0666 & ~static_cast<int>(GetParam());
    ASSERT_EQ(modes.size(), static_cast<qsizetype>(std::size(kAllWriters)) + 2);
    for (std::size_t i = 0; i < std::size(kAllWriters); ++i)
        EXPECT_EQ(modes[static_cast<qsizetype>(i)], expected) << writerName(kAllWriters[i]);
    EXPECT_EQ(modes[modes.size() - 2], expected) << "the information file's backup";
    EXPECT_EQ(modes[modes.size() - 1], expected) << "the view and print files' backup";
}

// 002 is the row where a file made with 0644 instead of 0666 shows.
INSTANTIATE_TEST_SUITE_P(Umasks, WrittenFileModeTest,
                         ::testing::Values(mode_t{077}, mode_t{022}, mode_t{002}),
                         [](const ::testing::TestParamInfo<mode_t>& info) {
                             return "Umask0" + std::to_string(info.param >> 3) +
                                    std::to_string(info.param & 7);
                         });

// --- no room ------------------------------------------------------------------

// The size limit in a child of the test, which ignores SIGXFSZ itself, or
// on the program run from outside under the shell's `ulimit -f`, where the
// program must ignore it on its own.
enum class NoRoom { FullFileSystem, FileSizeLimit, ProgramFileSizeLimit };

struct NoRoomCase {
    Writer writer;
    NoRoom fault;
};

std::string describe(const NoRoomCase& c) {
    return std::string(writerName(c.writer)) +
           (c.fault == NoRoom::FullFileSystem  ? "_FullFileSystem"
            : c.fault == NoRoom::FileSizeLimit ? "_FileSizeLimit"
                                               : "_ProgramFileSizeLimit");
}

void PrintTo(const NoRoomCase& c, std::ostream* out) {
    *out << describe(c);
}

class NoRoomTest : public ::testing::TestWithParam<NoRoomCase> {};

TEST_P(NoRoomTest, TheErrorGivesTheSystemsReasonAndLeavesNothing) {
    const bool fullFileSystem = GetParam().fault == NoRoom::FullFileSystem;
    if (fullFileSystem && !test::canMountFullFileSystem())
        GTEST_SKIP() << "no right to mount a file system here";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    test::ChildConditions conditions;
    if (fullFileSystem) {
        conditions.fullFileSystemAt = dir.path();
    } else {
        conditions.fileSizeLimit = 512;
    }
    const Writer writer = GetParam().writer;
    QStringList errors;
    QStringList left;
    if (GetParam().fault == NoRoom::ProgramFileSizeLimit) {
        const QString option = writer == Writer::InfoOption ? QStringLiteral("--info") : QStringLiteral("--export");
        QProcessEnvironment env = test::environmentWithoutDisplay();
        env.insert(QStringLiteral("CUPS_SERVER"), QStringLiteral("/nonexistent/cups.sock"));
        // One block: the shell's unit for -f is 512 or 1024 bytes.
        const test::ProgramRun run = test::runProgram(
            QStringLiteral("/bin/sh"),
            {QStringLiteral("-c"), QStringLiteral("ulimit -f 1; exec \"$0\" \"$@\""), QStringLiteral(VEXMIRA_BINARY),
             option, dir.filePath(fileName(writer))},
            env, dir.path());
        errors << run.err << QStringLiteral("status %1").arg(run.status);
        left = entries(dir.path());
    } else {
        const test::ChildOutcome outcome = test::runInChild(conditions, [&dir, writer] {
            const QStringList errors = write(writer, dir.path());
            QByteArray report;
            QDataStream out(&report, QIODevice::WriteOnly);
            out << errors << entries(dir.path());
            return report;
        });
        ASSERT_TRUE(outcome.exitedNormally);
        QDataStream in(outcome.report);
        in >> errors >> left;
    }
    ASSERT_FALSE(errors.isEmpty()) << "the write was reported as done";
    const QString text = errors.front();
    const QString reason = QString::fromLocal8Bit(std::strerror(fullFileSystem ? ENOSPC : EFBIG));
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(dir.filePath(fileName(writer)))))
        << text.toStdString();
    EXPECT_TRUE(text.contains(reason)) << text.toStdString() << " lacks " << reason.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Unknown error"))) << text.toStdString();
    if (writer == Writer::ExportPng || writer == Writer::ExportPdf ||
        writer == Writer::InfoOption) {
        EXPECT_EQ(errors.value(1), QStringLiteral("status 1"));
    }
    EXPECT_EQ(left,
              fullFileSystem ? QStringList{QString::fromLatin1(test::kFillerName)} : QStringList())
        << left.join(QLatin1Char(' ')).toStdString();
}

std::vector<NoRoomCase> noRoomCases() {
    std::vector<NoRoomCase> cases;
    for (const Writer writer : kAllWriters) {
        cases.push_back({writer, NoRoom::FullFileSystem});
        // The PDF printer first renders its job into a temporary file, which
        // the size limit would cut before the output is written.
        if (writer != Writer::ExportPdf) cases.push_back({writer, NoRoom::FileSizeLimit});
        if (writer == Writer::ExportPng || writer == Writer::ExportPdf || writer == Writer::InfoOption)
            cases.push_back({writer, NoRoom::ProgramFileSizeLimit});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryWriter, NoRoomTest, ::testing::ValuesIn(noRoomCases()),
                         [](const ::testing::TestParamInfo<NoRoomCase>& info) {
                             return describe(info.param);
                         });

// --- stopped in the middle ------------------------------------------------

// The writers that keep the earlier file as a backup.
bool keepsBackup(Writer writer) {
    return writer == Writer::InfoSave || writer == Writer::InfoView ||
           writer == Writer::InfoPrint || writer == Writer::InfoOption;
}

struct StopCase {
    Writer writer;
    int signal;
    ReplacementStep step;
};

std::string describe(const StopCase& c) {
    const char* signal = c.signal == SIGTERM ? "SIGTERM" : c.signal == SIGINT ? "SIGINT" : "SIGHUP";
    return std::string(writerName(c.writer)) + "_" + signal +
           (c.step == ReplacementStep::Written ? "_Written" : "_BackedUp");
}

void PrintTo(const StopCase& c, std::ostream* out) {
    *out << describe(c);
}

QMap<QString, QByteArray> snapshot(const QString& folder) {
    QMap<QString, QByteArray> files;
    for (const QString& name : entries(folder)) {
        QFile file(folder + QLatin1Char('/') + name);
        files.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArrayLiteral("?"));
    }
    return files;
}

class StoppedWriteTest : public ::testing::TestWithParam<StopCase> {};

// A stop signal while a file is being replaced: the program ends with that
// signal, its temporary file is gone, and the earlier file is at its name
// with its bytes (the report as well as its backup, also between the backup
// and the move of the new report into place).
TEST_P(StoppedWriteTest, EndsWithTheSignalAndLeavesTheEarlierFiles) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const Writer writer = GetParam().writer;
    // Twice, so that the information file has a backup to keep too.
    const test::ChildOutcome earlier = test::runInChild({}, [&dir, writer] {
        const QStringList errors = write(writer, dir.path()) + write(writer, dir.path());
        return errors.join(QLatin1Char('|')).toUtf8() + "done";
    });
    ASSERT_TRUE(earlier.exitedNormally);
    ASSERT_EQ(earlier.report, QByteArrayLiteral("done"));
    const QMap<QString, QByteArray> before = snapshot(dir.path());
    const QString target = fileName(writer);
    ASSERT_TRUE(before.contains(target));

    const StopCase stop = GetParam();
    const test::ChildOutcome stopped = test::runInChild({}, [&dir, stop] {
        termination::install();
        setReplacementStepHook([stop](ReplacementStep step, const QString&) {
            if (step == stop.step) ::raise(stop.signal);
        });
        write(stop.writer, dir.path());
        return QByteArrayLiteral("the write ran to its end");
    });
    EXPECT_EQ(stopped.signal, stop.signal) << stopped.report.toStdString();

    QMap<QString, QByteArray> expected = before;
    if (keepsBackup(writer) && stop.step == ReplacementStep::BackedUp)
        expected.insert(withExtension(target, QStringLiteral(".$$$")), before.value(target));
    const QMap<QString, QByteArray> after = snapshot(dir.path());
    EXPECT_EQ(after.keys(), expected.keys()) << after.keys().join(QLatin1Char(' ')).toStdString();
    for (const QString& name : expected.keys())
        EXPECT_TRUE(after.value(name) == expected.value(name)) << name.toStdString();
}

std::vector<StopCase> stopCases() {
    std::vector<StopCase> cases;
    for (const Writer writer : kAllWriters) {
        for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
            cases.push_back({writer, signal, ReplacementStep::Written});
            if (keepsBackup(writer)) cases.push_back({writer, signal, ReplacementStep::BackedUp});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryWriter, StoppedWriteTest, ::testing::ValuesIn(stopCases()),
                         [](const ::testing::TestParamInfo<StopCase>& info) {
                             return describe(info.param);
                         });

// --- stop signals ignored by whoever started the program ----------------------

struct IgnoredStopCase {
    const char* name;
    int ignored;  // set to be ignored before the program starts (nohup)
    int raised;   // raised while the file is being written
};

void PrintTo(const IgnoredStopCase& c, std::ostream* out) {
    *out << c.name;
}

class IgnoredStopTest : public ::testing::TestWithParam<IgnoredStopCase> {};

// A stop signal that was ignored when the program started (nohup, a
// background job of a script) stays ignored: the save goes on to its end.
// The other stop signals still end the program and remove its temporary
// file.
TEST_P(IgnoredStopTest, AnIgnoredSignalLetsTheSaveEndAndTheOthersStillStopIt) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const IgnoredStopCase c = GetParam();
    const test::ChildOutcome outcome = test::runInChild({}, [&dir, c] {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        ::sigaction(c.ignored, &ignore, nullptr);
        termination::install();
        setReplacementStepHook([c](ReplacementStep step, const QString&) {
            if (step == ReplacementStep::Written) ::raise(c.raised);
        });
        const QStringList errors = write(Writer::InfoSave, dir.path());
        return errors.join(QLatin1Char('|')).toUtf8() + "done";
    });
    if (c.ignored == c.raised) {
        EXPECT_TRUE(outcome.exitedNormally) << "ended by signal " << outcome.signal;
        EXPECT_EQ(outcome.report, QByteArrayLiteral("done"));
        EXPECT_EQ(entries(dir.path()), QStringList{fileName(Writer::InfoSave)});
    } else {
        EXPECT_EQ(outcome.signal, c.raised) << outcome.report.toStdString();
        EXPECT_EQ(entries(dir.path()), QStringList{});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Signals, IgnoredStopTest,
    ::testing::Values(IgnoredStopCase{"HangUpIgnored", SIGHUP, SIGHUP},
                      IgnoredStopCase{"TerminateIgnored", SIGTERM, SIGTERM},
                      IgnoredStopCase{"InterruptIgnored", SIGINT, SIGINT},
                      IgnoredStopCase{"TerminateIgnoredHangUpStillStops", SIGTERM, SIGHUP},
                      IgnoredStopCase{"HangUpIgnoredInterruptStillStops", SIGHUP, SIGINT}),
    [](const ::testing::TestParamInfo<IgnoredStopCase>& info) { return std::string(info.param.name); });

#ifdef Q_OS_LINUX
// --- a file system that refuses hard links -------------------------------------

// Makes every hard link this process (and the threads it starts) asks for
// fail with `error`, as a file system without hard links (FAT, many
// network and FUSE file systems) refuses them. For the rest of the
// process: run it in a child. False when the filter cannot be installed.
bool refuseHardLinks(int error) {
#if defined(__x86_64__)
    constexpr __u32 arch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
    constexpr __u32 arch = AUDIT_ARCH_AARCH64;
#else
    return false;
#endif
    const __u32 refuse = SECCOMP_RET_ERRNO | (static_cast<__u32>(error) & SECCOMP_RET_DATA);
    sock_filter program[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, arch, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
#ifdef __NR_link
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_link, 2, 0),
#else
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_linkat, 2, 0),
#endif
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_linkat, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, refuse),
    };
    sock_fprog filter{static_cast<unsigned short>(std::size(program)), program};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

struct RefusedLinkCase {
    const char* name;
    int error;
    bool saved;  // the save falls back to renaming the earlier file
};

void PrintTo(const RefusedLinkCase& c, std::ostream* out) {
    *out << c.name;
}

class RefusedLinkTest : public ::testing::TestWithParam<RefusedLinkCase> {};

// Saving the information file where the file system refuses hard links:
// the earlier file still becomes the backup (moved to the backup's name
// instead of linked there) and the new one is saved. A refusal that does
// not say the file system has no hard links (no right to the folder) fails
// the save with its reason and leaves the earlier file.
TEST_P(RefusedLinkTest, TheEarlierFileStillBecomesTheBackup) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString target = dir.filePath(fileName(Writer::InfoSave));
    const QString backup = withExtension(target, QStringLiteral(".$$$"));
    const QByteArray earlier = QByteArrayLiteral("the earlier file");
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(earlier) == earlier.size());
    }
    const RefusedLinkCase c = GetParam();
    const test::ChildOutcome outcome = test::runInChild({}, [&dir, c] {
        if (!refuseHardLinks(c.error)) return QByteArrayLiteral("no filter");
        return write(Writer::InfoSave, dir.path()).join(QLatin1Char('|')).toUtf8();
    });
    ASSERT_TRUE(outcome.exitedNormally);
    if (outcome.report == "no filter") GTEST_SKIP() << "hard links cannot be refused here (seccomp)";
    if (c.saved) {
        EXPECT_TRUE(outcome.report.isEmpty()) << outcome.report.toStdString();
        EXPECT_EQ(entries(dir.path()), QStringList({QFileInfo(backup).fileName(), QFileInfo(target).fileName()}));
        QFile saved(backup);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_EQ(saved.readAll(), earlier);
        QFile written(target);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_TRUE(written.readAll().startsWith(QByteArrayLiteral("\xFF\xFE"))) << "no information file";
    } else {
        EXPECT_TRUE(QString::fromUtf8(outcome.report).contains(QString::fromLocal8Bit(std::strerror(c.error))))
            << outcome.report.toStdString();
        EXPECT_EQ(entries(dir.path()), QStringList{QFileInfo(target).fileName()});
        QFile kept(target);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), earlier);
    }
}

INSTANTIATE_TEST_SUITE_P(Errors, RefusedLinkTest,
                         ::testing::Values(RefusedLinkCase{"NotPermitted", EPERM, true},
                                           RefusedLinkCase{"NotSupported", EOPNOTSUPP, true},
                                           RefusedLinkCase{"TooManyLinks", EMLINK, true},
                                           RefusedLinkCase{"PermissionDenied", EACCES, false}),
                         [](const ::testing::TestParamInfo<RefusedLinkCase>& info) {
                             return std::string(info.param.name);
                         });
#endif

// --- long names ---------------------------------------------------------------

class LongNameTest : public ::testing::TestWithParam<Writer> {};

// The longest name a folder takes (255 bytes on Linux file systems) is
// written, twice, though its temporary file and backup stand beside it.
TEST_P(LongNameTest, TheLongestNameTheFolderTakesIsWritten) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const Writer writer = GetParam();
    const QString usual = fileName(writer);
    const QString extension = usual.mid(usual.lastIndexOf(QLatin1Char('.')));
    const QString name = QString(255 - extension.size(), QLatin1Char('a')) + extension;
    const test::ChildOutcome outcome = test::runInChild({}, [&dir, writer, &name] {
        const QStringList errors = write(writer, dir.path(), name) + write(writer, dir.path(), name);
        return errors.join(QLatin1Char('|')).toUtf8();
    });
    ASSERT_TRUE(outcome.exitedNormally);
    EXPECT_TRUE(outcome.report.isEmpty()) << outcome.report.toStdString();
    QStringList expected{name};
    if (keepsBackup(writer)) expected << withExtension(name, QStringLiteral(".$$$"));
    expected.sort();
    EXPECT_EQ(entries(dir.path()), expected);
}

INSTANTIATE_TEST_SUITE_P(EveryWriter, LongNameTest, ::testing::ValuesIn(kAllWriters),
                         [](const ::testing::TestParamInfo<Writer>& info) {
                             return std::string(writerName(info.param));
                         });

}  // namespace
}  // namespace vex
#endif
