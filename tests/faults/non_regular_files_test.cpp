// A folder, a named pipe, a device or a socket where the program expects a
// file, for every command that reads or writes one: each is refused at
// once with the standard file error (the name and why), nothing waits for
// another process and the entry is left as it was. Each case runs in a
// child process that is killed if it hangs, so a hang fails the case
// instead of stopping the test run.
#include <gtest/gtest.h>

#include <QAction>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QToolButton>

#include "app/command_line.h"
#include "app/main_window.h"
#include "entry/user_color_page.h"
#include "entry/color_list_panel.h"
#include "platform/error.h"
#include "files/text_file.h"
#include "support/child_process.h"
#include "support/fake_platform.h"
#include "support/stderr_capture.h"

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <sys/stat.h>
#ifdef Q_OS_LINUX
#include <sys/sysmacros.h>
#endif
#include <sys/un.h>
#include <unistd.h>

namespace vex {
namespace {

// The values index the name table in describe(), so a new kind needs its name at the same position
// there, besides a case in SetUp() and a place in allCases().
enum class Entry { Fifo, Folder, Device, Socket };
enum class Use {
    LoadColorList,
    ColorsOption,
    ReadTextFile,
    SaveColorList,
    SaveInfoFile,
    ExportPng
};

// One command paired with one kind of entry, the parameter of each test.
struct EntryCase {
    Use use;
    Entry entry;
};

// Gives for example "SaveInfoFile_Socket" for {SaveInfoFile, Socket}. The text also becomes part
// of the test's name, so it must stay unique and keep to letters, digits and underscores.
std::string describe(const EntryCase& c) {
    static const char* const uses[] = {"LoadColorList", "ColorsOption", "ReadTextFile",
                                       "SaveColorList", "SaveInfoFile", "ExportPng"};
    static const char* const entries[] = {"Fifo", "Folder", "Device", "Socket"};
    return std::string(uses[static_cast<int>(c.use)]) + "_" + entries[static_cast<int>(c.entry)];
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// EntryCase; otherwise failures would show the parameter as raw bytes.
void PrintTo(const EntryCase& c, std::ostream* out) {
    *out << describe(c);
}

bool writes(Use use) {
    return use == Use::SaveColorList || use == Use::SaveInfoFile || use == Use::ExportPng;
}

QString extension(Use use) {
    switch (use) {
        case Use::LoadColorList:
        case Use::ColorsOption:
        case Use::SaveColorList:
            return QStringLiteral("dat");
        case Use::ReadTextFile:
        case Use::SaveInfoFile:
            return QStringLiteral("txt");
        case Use::ExportPng:
            return QStringLiteral("png");
    }
    // Reached only by a value outside the enumeration.
    return {};
}

// Returns only the file type bits, or 0 when stat fails. No type made here has the value 0, so a
// removed entry compares unequal to its earlier kind, just as one replaced by a regular file does.
mode_t kindOf(const QString& name) {
    struct stat info {};
    if (::stat(QFile::encodeName(name).constData(), &info) != 0) return 0;
    return info.st_mode & S_IFMT;
}

class NonRegularFileTest : public ::testing::TestWithParam<EntryCase> {
  protected:
    // Runs in the parent, before the child starts, so the entry already exists when the command
    // meets it and the parent can examine it afterwards.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        name = dir.filePath(QStringLiteral("entry.") + extension(GetParam().use));
        const QByteArray path = QFile::encodeName(name);
        switch (GetParam().entry) {
            case Entry::Fifo:
                // A plain open of a pipe for reading or writing waits until the other end is
                // opened. Nothing opens it here, so a command that tried would hang.
                ASSERT_EQ(::mkfifo(path.constData(), 0666), 0);
                break;
            case Entry::Folder:
                ASSERT_TRUE(QDir(dir.path()).mkdir(QFileInfo(name).fileName()));
                break;
            case Entry::Device:
                // Readers can use the system's own null device, which takes no special right;
                // writers get a node in the temporary folder.
                if (!writes(GetParam().use)) {
                    name = QStringLiteral("/dev/null");
                } else if (::mknod(path.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
                    // A copy of the null device, so that a writer that replaced
                    // it would replace only the copy.
                    GTEST_SKIP() << "no right to make a device node here";
                }
                break;
            case Entry::Socket: {
                socket_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
                ASSERT_GE(socket_, 0);
                sockaddr_un address{};
                address.sun_family = AF_UNIX;
                // Strictly less, so that at least one zero byte of the cleared address remains
                // after the copied path. A temporary folder with a very long path fails here
                // instead of overrunning the array.
                ASSERT_LT(path.size(), static_cast<qsizetype>(sizeof address.sun_path));
                std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
                // Binding is what creates the entry in the folder; the descriptor then stays open
                // until TearDown().
                ASSERT_EQ(::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address),
                          0);
                ASSERT_EQ(::listen(socket_, 1), 0);
                break;
            }
        }
        // Taken last, because the device case may have changed the name. The test compares the
        // kind again after the command.
        kind = kindOf(name);
        ASSERT_NE(kind, 0u);
    }
    void TearDown() override {
        // Still -1 for the other kinds. Closing does not remove the socket's entry from the
        // folder; that goes with the temporary folder.
        if (socket_ >= 0) ::close(socket_);
    }

    // The command with the entry; returns the error texts it gave.
    QStringList perform() {
        test::FakePlatform fake;
        const QString out = dir.filePath(QStringLiteral("out.png"));
        switch (GetParam().use) {
            case Use::LoadColorList:
            case Use::SaveColorList:
            case Use::SaveInfoFile: {
                MainWindow window(fake.platform());
                auto* panel = window.specifiedColorPage()->findChild<ColorListPanel*>();
                // One known colour, so that a load that cleared or replaced the list shows up in
                // the comparison below.
                panel->setItems({QStringLiteral("0000FF")});
                if (GetParam().use == Use::LoadColorList) {
                    fake.dialogs.openNames = {name};
                    // The scripted dialog answer tells the direction, not the button's name:
                    // loading answers an open prompt and clicks SBsavecolor, saving answers a save
                    // prompt and clicks SBloadcolor.
                    window.findChild<QToolButton*>(QStringLiteral("SBsavecolor"))->click();
                } else if (GetParam().use == Use::SaveColorList) {
                    fake.dialogs.saveNames = {name};
                    window.findChild<QToolButton*>(QStringLiteral("SBloadcolor"))->click();
                } else {
                    fake.dialogs.saveNames = {name};
                    window.findChild<QAction*>(QStringLiteral("Msave"))->trigger();
                }
                // The test expects exactly one text, so each further finding added to the list,
                // such as "list changed", makes the case fail.
                QStringList errors;
                for (const auto& error : fake.dialogs.errors) errors << error.text;
                // The list is left as it was.
                if (panel->items() != QStringList{QStringLiteral("0000FF")})
                    errors << QStringLiteral("list changed");
                return errors;
            }
            case Use::ReadTextFile:
                try {
                    readTextFileLines(name);
                    // No exception means the entry was accepted; the empty list then fails the
                    // test's count of one.
                    return {};
                } catch (const Error& error) {
                    return {error.message()};
                }
            case Use::ColorsOption:
            case Use::ExportPng: {
                QStringList arguments{QStringLiteral("vexmira")};
                if (GetParam().use == Use::ColorsOption) {
                    // Here the entry is an input and out.png the output, so a refusal must also
                    // leave out.png unwritten. In the other case the entry is itself the output.
                    arguments << QStringLiteral("--sheet") << QStringLiteral("specified")
                              << QStringLiteral("--colors") << name << QStringLiteral("--export")
                              << out;
                } else {
                    arguments << QStringLiteral("--export") << name;
                }
                // Must exist before the command runs, or its error text would be missed.
                test::StderrCapture captured;
                const std::optional<int> status = runCommandLine(arguments);
                // The whole error output counts as one text, however many lines it has. If nothing
                // was said, the count is still one, but the test's search for the name fails.
                QStringList said{QString::fromUtf8(captured.text())};
                // An empty status also differs from 1 and is reported as "status -1".
                if (status != 1) said << QStringLiteral("status %1").arg(status.value_or(-1));
                if (QFile::exists(out)) said << QStringLiteral("out.png written");
                return said;
            }
        }
        return {};
    }

    QTemporaryDir dir;
    QString name;
    mode_t kind = 0;
    int socket_ = -1;
};

TEST_P(NonRegularFileTest, IsRefusedAtOnceWithTheNameAndWhy) {
    // The child's memory is its own, so the texts come back as serialized bytes, which the parent
    // reads below with the same type.
    const test::ChildOutcome outcome = test::runInChild({}, [this] {
        QByteArray report;
        QDataStream out(&report, QIODevice::WriteOnly);
        out << perform();
        return report;
    });
    // Checked first, since the report means something only if the child reached its end.
    ASSERT_TRUE(outcome.exitedNormally) << "the command hung or crashed";
    QStringList errors;
    QDataStream in(outcome.report);
    in >> errors;
    ASSERT_EQ(errors.size(), 1) << errors.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(errors[0].contains(QDir::toNativeSeparators(name))) << errors[0].toStdString();
    EXPECT_TRUE(errors[0].contains(QStringLiteral("通常のファイルではありません")))
        << errors[0].toStdString();
    // Looked up in the parent after the child has ended, so it sees what the command left on disk.
    EXPECT_EQ(kindOf(name), kind) << "the entry was replaced";
    // No temporary file stays beside it.
    const QStringList left =
        QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    // The entry itself is the one allowed; reading cases on /dev/null leave the folder empty. A
    // leftover temporary file beside an entry would make two.
    EXPECT_LE(left.size(), 1) << left.join(QLatin1Char(' ')).toStdString();
}

// Six uses with four kinds each give 24 cases.
std::vector<EntryCase> allCases() {
    std::vector<EntryCase> cases;
    for (const Use use : {Use::LoadColorList, Use::ColorsOption, Use::ReadTextFile,
                          Use::SaveColorList, Use::SaveInfoFile, Use::ExportPng})
        for (const Entry entry : {Entry::Fifo, Entry::Folder, Entry::Device, Entry::Socket})
            cases.push_back({use, entry});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryFileCommand, NonRegularFileTest, ::testing::ValuesIn(allCases()),
                         [](const ::testing::TestParamInfo<EntryCase>& info) {
                             return describe(info.param);
                         });

}  // namespace
}  // namespace vex
#endif
