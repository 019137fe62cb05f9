// The command line on a system whose font configuration offers no Japanese
// face (a configuration of the test's own with an empty font folder): a
// command that draws a sheet says so in one line and draws nothing; the
// commands that draw no text still run.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "support/program_run.h"

namespace vex {
namespace {

// A fontconfig configuration that sees only an empty folder.
QString writeFontlessConfig(const QTemporaryDir& dir) {
    QDir(dir.path()).mkpath(QStringLiteral("fonts"));
    const QString name = dir.filePath(QStringLiteral("fonts.conf"));
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly)) return QString();
    file.write(QStringLiteral("<?xml version=\"1.0\"?>\n"
                              "<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                              "<fontconfig><dir>%1</dir><cachedir>%2</cachedir></fontconfig>\n")
                   .arg(dir.filePath(QStringLiteral("fonts")), dir.filePath(QStringLiteral("cache")))
                   .toUtf8());
    return name;
}

struct Case {
    const char* what;
    bool fontless;
    QStringList arguments;  // "OUT" stands for the output file
    int status;
    bool output;  // the output file is written
};

TEST(NoJapaneseFace, ASheetIsNotDrawnAndOneLineSaysWhy) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString config = writeFontlessConfig(dir);
    ASSERT_FALSE(config.isEmpty());
    const QString pdf = QStringLiteral("--export=OUT.pdf");
    const QString png = QStringLiteral("--export=OUT.png");
    const Case cases[] = {
        {"PDF export", true, {QStringLiteral("--sheet=colours"), pdf}, 1, false},
        {"PNG export", true, {QStringLiteral("--sheet=web"), png}, 1, false},
        {"print on the PDF printer", true,
         {QStringLiteral("--sheet=print-area"), QStringLiteral("--print"),
          QStringLiteral("--printer=PDF")},
         1, false},
        {"help", true, {QStringLiteral("--help")}, 0, false},
        {"the system's fonts", false, {QStringLiteral("--sheet=colours"), pdf}, 0, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString out = dir.filePath(QStringLiteral("out%1").arg(++n));
        QStringList arguments;
        for (QString argument : c.arguments) arguments << argument.replace(QStringLiteral("OUT"), out);
        QProcessEnvironment env = test::environmentWithoutDisplay();
        if (c.fontless) env.insert(QStringLiteral("FONTCONFIG_FILE"), config);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
        env.insert(QStringLiteral("CUPS_SERVER"), QStringLiteral("/nonexistent/cups.sock"));
        const test::ProgramRun run =
            test::runProgram(QStringLiteral(VEXMIRA_BINARY), arguments, env, dir.path());
        EXPECT_EQ(run.status, c.status) << run.err.toStdString();
        EXPECT_EQ(QFile::exists(out + QStringLiteral(".pdf")) || QFile::exists(out + QStringLiteral(".png")),
                  c.output);
        if (c.fontless && c.status == 1) {
            EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
            EXPECT_TRUE(run.err.startsWith(QStringLiteral("vexmira: No Japanese font is available")))
                << run.err.toStdString();
        }
    }
}

// The window's message box has no face to draw its text with when the
// font configuration offers none at all: the reason reaches standard error
// too, while the box still shows.
TEST(NoJapaneseFace, TheWindowSaysWhyOnStandardErrorAsWell) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString config = writeFontlessConfig(dir);
    ASSERT_FALSE(config.isEmpty());
    QProcessEnvironment env = test::environmentWithoutDisplay();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("FONTCONFIG_FILE"), config);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
    env.insert(QStringLiteral("CUPS_SERVER"), QStringLiteral("/nonexistent/cups.sock"));
    QProcess program;
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(dir.path());
    program.start(QStringLiteral(VEXMIRA_BINARY), QStringList());
    ASSERT_TRUE(program.waitForStarted());
    QString err;
    const bool said = QTest::qWaitFor(
        [&] {
            err += QString::fromUtf8(program.readAllStandardError());
            return err.contains(QStringLiteral("vexmira: No Japanese font is available")) ||
                   program.state() == QProcess::NotRunning;
        },
        30000);
    program.kill();
    program.waitForFinished();
    EXPECT_TRUE(said);
    EXPECT_TRUE(err.contains(QStringLiteral("vexmira: No Japanese font is available"))) << err.toStdString();
}

}  // namespace
}  // namespace vex
