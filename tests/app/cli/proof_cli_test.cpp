// --proof and --gamut: the sheet seen through a printer profile, on the
// command line and as a program run.
#include <gtest/gtest.h>

#include <cstdlib>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include "app/cli/cli_sheet.h"
#include "app/command_line.h"
#include "colors/color_names.h"
#include "colors/standard_colors.h"
#include "colour_proof/chosen_profiles.h"
#include "colour_proof/colour_proof.h"
#include "colour_proof/printer_profile_source.h"
#include "support/pdf_raster.h"
#include "support/program_arguments.h"
#include "support/program_run.h"
#include "support/test_files.h"
#include "support/test_profiles.h"

namespace vex {
namespace {

using test::arguments;

// Options left out fall back to relative colorimetric with black point compensation on. The three
// command lines together set each option at least once and leave each out at least once, so both
// the parsing and the defaults are checked.
TEST(ProofCommandLine, ReadsTheProofTheIntentAndBlackPointCompensation) {
    const CommandLine gamut(arguments({"--proof", "generic", "--gamut", "--intent", "perceptual", "--bpc", "off"}));
    EXPECT_EQ(gamut.action(), CommandLine::Action::Gamut);
    EXPECT_EQ(gamut.proof(), QStringLiteral("generic"));
    EXPECT_EQ(gamut.proofSettings(), (ProofSettings{RenderingIntent::Perceptual, false}));

    const CommandLine exported(arguments({"--export", "a.png", "--proof", "printer.icc"}));
    EXPECT_EQ(exported.action(), CommandLine::Action::ExportPng);
    EXPECT_EQ(exported.proof(), QStringLiteral("printer.icc"));
    EXPECT_EQ(exported.proofSettings(), (ProofSettings{RenderingIntent::RelativeColorimetric, true}));

    // Asking for the absolute intent does not switch compensation off: the second setting stays
    // true unless --bpc says otherwise.
    const CommandLine pdf(arguments({"--export", "a.pdf", "--proof", "generic", "--intent", "absolute"}));
    EXPECT_EQ(pdf.action(), CommandLine::Action::ExportPdf);
    EXPECT_EQ(pdf.proof(), QStringLiteral("generic"));
    EXPECT_EQ(pdf.proofSettings(), (ProofSettings{RenderingIntent::AbsoluteColorimetric, true}));

    // An export without --proof has no proof at all, which is different from an empty name;
    // --proof "" is refused in the next test.
    EXPECT_FALSE(CommandLine(arguments({"--export", "a.png"})).proof());
}

// The rows fall into groups: --gamut without a profile, a profile with nothing to apply it to,
// proof settings without a proof, two actions at once, words the switches do not know, and options
// that have no meaning beside --gamut. All are refused while parsing, before any profile is
// opened.
TEST(ProofCommandLine, RefusesWhatDoesNotGoTogether) {
    for (const auto& bad : {
             arguments({"--gamut"}),
             arguments({"--proof", "generic"}),
             arguments({"--intent", "relative", "--export", "a.png"}),
             arguments({"--bpc", "on", "--gamut", "--proof", "generic", "--export", "a.png"}),
             arguments({"--proof", "generic", "--gamut", "--intent", "colorimetric"}),
             arguments({"--proof", "generic", "--gamut", "--bpc", "yes"}),
             arguments({"--proof", "generic", "--print"}),
             // The built-in PDF printer has no profile of its own.
             arguments({"--proof", "printer", "--export", "a.pdf"}),
             arguments({"--proof", "generic", "--gamut", "--export", "a.png"}),
             arguments({"--proof", "generic", "--gamut", "--size", "10x10"}),
             arguments({"--proof", "generic", "--gamut", "--status"}),
             arguments({"--proof", "generic", "--gamut", "--info", "a.inf"}),
             arguments({"--proof", "", "--gamut"}),
         }) {
        // The braces matter: CommandLine(bad) as a statement would declare a new variable called
        // bad instead of parsing the list. The joined arguments in the message tell which row was
        // accepted.
        EXPECT_THROW(CommandLine{bad}, UsageError) << bad.join(QLatin1Char(' ')).toStdString();
    }
}

// Runs the built program in a temporary folder of its own. Its configuration folder is dir/config,
// so a test that wants a profile chosen for a printer writes config/Vexmira/printer-profiles below
// dir before calling run(). The parameterised fixtures further down build on this one.
class ProofProgram : public ::testing::Test {
  protected:
    // Made anew for each test and deleted with the fixture, so settings and exports of one test
    // cannot reach another.
    QTemporaryDir dir;

    test::ProgramRun run(const QStringList& extra) {
        QProcessEnvironment env = test::environmentWithoutDisplay();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
        // The profile files chosen per printer: the test's own.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        return test::runProgram(QStringLiteral(VEXMIRA_BINARY), extra, env, dir.path());
    }
    QString write(const char* name, const QByteArray& bytes) {
        const QString file = dir.filePath(QString::fromLatin1(name));
        // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
        // function that returns one. The path is therefore returned even when writing failed, with
        // the failure already recorded.
        EXPECT_TRUE(test::writeTestFile(file, bytes)) << name;
        return file;
    }
    // The lines that are not comments, each split at its tabs.
    static QList<QStringList> rows(const QByteArray& out) {
        QList<QStringList> result;
        // Empty lines are dropped here, such as the one after the last line feed. Empty fields
        // between tabs are kept, so the size of a row is its true number of columns.
        for (const QString& line : QString::fromUtf8(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            if (!line.startsWith(QLatin1Char('#'))) result << line.split(QLatin1Char('\t'));
        }
        return result;
    }
    // True when the calling test has to stop. GTEST_SKIP only leaves the function it stands in, so
    // each test calls it itself. Where the profile is required, the recorded failure outweighs the
    // skip and the test counts as failed.
    bool skipWithoutGenericProfile() {
        if (!test::genericCmykBytes().isEmpty()) return false;
        if (test::genericCmykRequired()) ADD_FAILURE() << "no generic CMYK profile (libgs-common)";
        return true;
    }
};

QString hex(TColor color) {
    // TColor keeps red in its lowest byte, so red and blue change places to make the number read
    // as RRGGBB. For clRed, 255 goes in as the third channel and the number is FF0000, giving
    // "#FF0000"; the padding to six digits keeps the leading zeros of colours such as blue,
    // "#0000FF".
    return QStringLiteral("#%1").arg(rgbColor(blueOf(color), greenOf(color), redOf(color)), 6, 16, QLatin1Char('0')).toUpper();
}

TEST_F(ProofProgram, GamutListsTheStandardColoursInSheetOrderWithTheirProofs) {
    if (skipWithoutGenericProfile()) GTEST_SKIP() << "Ghostscript's generic CMYK profile is not installed";
    // mid(1) drops the entry that arguments() puts before the options. The lists written out in
    // other tests begin with the option itself and are passed as they are.
    const test::ProgramRun result = run(arguments({"--proof", "generic", "--gamut", "--printer", "PDF"}).mid(1));
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    EXPECT_TRUE(result.err.isEmpty()) << result.err.toStdString();
    const QList<QStringList> listed = rows(result.out);
    ASSERT_EQ(listed.size(), kStandardColorCount) << result.out.toStdString();
    // The expected values come from the same profile through the library, so the test compares the
    // program's listing with ColourProof and holds no colour figures of its own. The empty
    // settings have to mean the same as a command line without --intent and --bpc.
    ColourProof proof(test::genericCmykBytes(), {}, {}, QStringLiteral("generic"));
    // Standard colours are numbered from 1 and the rows from 0, so colour 1 is checked against
    // listed[0]. The size check above keeps the last index in range.
    for (int n = 1; n <= kStandardColorCount; ++n) {
        const TColor color = standardColor(n).color;
        const QStringList& row = listed[n - 1];
        // The columns are the colour's name, its own value, its proofed value, the colour
        // difference with one decimal, and "in" or "out". The assertion comes first because the
        // lines below index all five.
        ASSERT_EQ(row.size(), 5) << row.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(row[0], QString::fromStdString(ColorToString(color))) << n;
        EXPECT_EQ(row[1], hex(color)) << n;
        EXPECT_EQ(row[2], hex(proof.proof(color))) << n;
        EXPECT_EQ(row[3], QString::number(proof.of(color).deltaE, 'f', 1)) << n;
        EXPECT_EQ(row[4], proof.gamut(color).inGamut ? QStringLiteral("in") : QStringLiteral("out")) << n;
    }
    // The printer's inks reach no pure primary, and a grey they do.
    const auto gamutOf = [&](const char* name) {
        for (const QStringList& row : listed) {
            if (row[0] == QLatin1String(name)) return row[4];
        }
        // A name that is not listed gives an empty string, which equals neither "in" nor "out", so
        // the expectation fails instead of reading a row that is not there. Both returns must be
        // QString for the lambda's type to be deduced.
        return QString();
    };
    EXPECT_EQ(gamutOf("clRed"), QStringLiteral("out"));
    EXPECT_EQ(gamutOf("clBlue"), QStringLiteral("out"));
    EXPECT_EQ(gamutOf("clGray"), QStringLiteral("in"));
}

// With a printer profile that is itself sRGB the proof has nothing to shift, so every row must be
// in gamut with a difference that rounds to 0.0. This catches errors of the conversion itself,
// which a real ink profile would hide among its own shifts.
TEST_F(ProofProgram, AnSrgbPrinterProfileChangesNothing) {
    const QString profile = write("srgb-printer.icc", test::sRgbPrinterProfileBytes());
    const test::ProgramRun result =
        run({QStringLiteral("--proof"), profile, QStringLiteral("--gamut"), QStringLiteral("--sheet"),
             QStringLiteral("web"), QStringLiteral("--rows"), QStringLiteral("25"), QStringLiteral("--columns"),
             QStringLiteral("25"), QStringLiteral("--printer"), QStringLiteral("PDF")});
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    const QList<QStringList> listed = rows(result.out);
    // 25 rows by 25 columns give 625 places, more than the 138 distinct values expected, so the
    // grid does not cut the list short.
    EXPECT_EQ(listed.size(), 140 - 2) << "the 140 web colours, aqua/cyan and fuchsia/magenta being one value each";
    for (const QStringList& row : listed) {
        ASSERT_EQ(row.size(), 5);
        EXPECT_EQ(row[4], QStringLiteral("in")) << row.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(row[3], QStringLiteral("0.0")) << row.join(QLatin1Char(' ')).toStdString();
    }
}

// One profile file that has to be refused, and the reason the program must give.
struct BadProof {
    // Also becomes part of the test's name, so it has to be unique and made of letters, digits and
    // underscores only.
    const char* name;
    // A function and not the bytes themselves, so that a profile is built when its test runs and
    // not while the test list is being set up.
    std::function<QByteArray()> content;  // empty function: no file
    // Only a part of the message; the test looks for it inside the line.
    const char16_t* reason;
};

// GoogleTest finds this by argument type and prints the row's name; without it a failing test
// would show the raw bytes of the struct.
void PrintTo(const BadProof& row, std::ostream* out) { *out << row.name; }

// WithParamInterface only adds the parameter. TestWithParam would bring in a second
// ::testing::Test beside the one ProofProgram already has.
class BadProofProgram : public ProofProgram, public ::testing::WithParamInterface<BadProof> {};

TEST_P(BadProofProgram, IsOneLineNamingTheFileAndNothingOnStandardOutput) {
    // For the row without content the path is still formed but nothing is written there, and the
    // error must name that path all the same.
    const QString file = GetParam().content ? write("profile.icc", GetParam().content())
                                            : dir.filePath(QStringLiteral("profile.icc"));
    // The same bad file goes through both uses of a proof, the listing and the export, since each
    // has to refuse it before giving any output.
    for (const QStringList& action : {QStringList{QStringLiteral("--gamut")},
                                      QStringList{QStringLiteral("--export"), dir.filePath(QStringLiteral("out.png"))}}) {
        const test::ProgramRun result =
            run(QStringList{QStringLiteral("--proof"), file, QStringLiteral("--printer"), QStringLiteral("PDF")} +
                action);
        EXPECT_EQ(result.status, 1) << result.err.toStdString();
        EXPECT_TRUE(result.out.isEmpty()) << result.out.toStdString();
        const QStringList lines = result.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Must stop the test when it fails, because lines[0] is read next and would be out of
        // range for an empty error output.
        ASSERT_EQ(lines.size(), 1) << result.err.toStdString();
        EXPECT_TRUE(lines[0].contains(QDir::toNativeSeparators(file))) << lines[0].toStdString();
        EXPECT_TRUE(lines[0].contains(QString::fromUtf16(GetParam().reason))) << lines[0].toStdString();
        // A refused profile must leave no picture behind, not even an unproofed one that could be
        // taken for the proof.
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("out.png"))));
    }
}

// Each row fails for a different reason. The text file is 200 bytes, longer than the 128-byte ICC
// header, so it is not merely too short. RGB, GRAY and 6CLR are real colour spaces with three, one
// and six channels against the four of the tables, so the message speaks of channels. "zq#!" names
// no colour space, and the message speaks of the device's colour space instead.
INSTANTIATE_TEST_SUITE_P(
    Files, BadProofProgram,
    ::testing::Values(BadProof{"Missing", {}, u"を読み込めません"},
                      BadProof{"TextFile", [] { return QByteArray(200, 'a'); }, u"ICC プロファイルではありません"},
                      BadProof{"DisplayProfile", [] { return test::sRgbProfileBytes(); },
                               u"プリンタのプロファイルに使えません"},
                      // A CMYK profile whose header says otherwise: LittleCMS
                      // would run four-ink tables on three-channel colours.
                      BadProof{"CmykTablesHeaderRgb",
                               [] { return test::withHeaderColourSpace(test::smallCmykPrinterProfileBytes(), "RGB "); },
                               u"チャンネル"},
                      BadProof{"CmykTablesHeaderGray",
                               [] { return test::withHeaderColourSpace(test::smallCmykPrinterProfileBytes(), "GRAY"); },
                               u"チャンネル"},
                      BadProof{"CmykTablesHeader6clr",
                               [] { return test::withHeaderColourSpace(test::smallCmykPrinterProfileBytes(), "6CLR"); },
                               u"チャンネル"},
                      BadProof{"CmykTablesHeaderGarbage",
                               [] { return test::withHeaderColourSpace(test::smallCmykPrinterProfileBytes(), "zq#!"); },
                               u"機器の色空間"}),
    [](const ::testing::TestParamInfo<BadProof>& info) { return std::string(info.param.name); });

// This command line is well formed, unlike --proof printer with a PDF export, so it ends with
// status 1 at run time and not with a usage error. One line feed in the error output means exactly
// one finished line.
TEST_F(ProofProgram, APrinterWithoutAProfileIsNamed) {
    const test::ProgramRun result = run(arguments({"--proof", "printer", "--gamut", "--printer", "PDF"}).mid(1));
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.out.isEmpty()) << result.out.toStdString();
    EXPECT_TRUE(result.err.contains(QStringLiteral("プリンタ PDF のプロファイルがわかりません"))) << result.err.toStdString();
    EXPECT_EQ(result.err.count(QLatin1Char('\n')), 1) << result.err.toStdString();
}

// The settings file of the files chosen per printer, as --proof printer
// finds it, and what the refusal says of the user's choice.
struct ChoicesFile {
    // The last part of the test's name, under the same rules as the names of the profile rows.
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything; the path they
    // need is handed in.
    bool (*make)(const QString& file);  // puts the settings file at `file`
    const char16_t* said;               // null: that no file was chosen
};

void PrintTo(const ChoicesFile& row, std::ostream* out) { *out << row.name; }

// Adds a settings file to the program fixture, again through the interface because the fixture is
// already a test.
class PrinterWithoutAProfile : public ProofProgram, public ::testing::WithParamInterface<ChoicesFile> {};

// The refusal has the same first part in every case. What follows depends on the settings: a file
// that was read, or is absent, allows the statement that nothing was chosen, while one that could
// not be read must be reported with its path and reason.
TEST_P(PrinterWithoutAProfile, SaysWhetherAFileWasChosenOnlyWhenTheSettingsWereRead) {
    const QString settings = dir.filePath(QStringLiteral("config/Vexmira/printer-profiles"));
    // Makes only the folder that holds the settings. The settings path itself is left to the row,
    // which may write a file there, make a folder there or leave it absent.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(settings).absolutePath()));
    ASSERT_TRUE(GetParam().make(settings));
    const test::ProgramRun result = run(arguments({"--proof", "printer", "--gamut", "--printer", "PDF"}).mid(1));
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.out.isEmpty()) << result.out.toStdString();
    EXPECT_EQ(result.err.count(QLatin1Char('\n')), 1) << result.err.toStdString();
    EXPECT_TRUE(result.err.contains(QStringLiteral("プリンタ PDF のプロファイルがわかりません"))) << result.err.toStdString();
    const QString noneChosen = QStringLiteral("このプリンタに選んだファイルもありません");
    if (!GetParam().said) {
        EXPECT_TRUE(result.err.contains(noneChosen)) << result.err.toStdString();
        return;
    }
    // When the settings could not be read the program cannot know whether a file was chosen, so it
    // must not say that none was.
    EXPECT_FALSE(result.err.contains(noneChosen)) << result.err.toStdString();
    EXPECT_TRUE(result.err.contains(
        QStringLiteral("設定ファイル %1 を読めません: %2").arg(QDir::toNativeSeparators(settings), QString::fromUtf16(GetParam().said))))
        << result.err.toStdString();
}

// The first two rows are settings that can be taken as read and hold nothing for PDF; the last two
// put something unreadable at the path, one by its size and one by its kind.
INSTANTIATE_TEST_SUITE_P(
    Settings, PrinterWithoutAProfile,
    ::testing::Values(ChoicesFile{"None", [](const QString&) { return true; }, nullptr},
                      // Another printer's choice only.
                      ChoicesFile{"OtherPrinters",
                                  [](const QString& file) {
                                      // A valid file with one choice, for the printer Office. It
                                      // shows that a choice is looked up by printer name and not
                                      // taken from whatever entry is there.
                                      return test::writeTestFile(
                                          file, formatProfileChoices({{QStringLiteral("Office"), QStringLiteral("/p/office.icc")}}));
                                  },
                                  nullptr},
                      ChoicesFile{"TooLarge",
                                  [](const QString& file) {
                                      // The first line is a choice for PDF itself and takes 19
                                      // bytes, so with the filler the file is 19 bytes over the
                                      // limit. The size must be refused as a whole, without using
                                      // the entry at the beginning.
                                      return test::writeTestFile(
                                          file, "PDF\t%2Fp%2Fpdf.icc\n" + QByteArray(kMaxProfileChoicesBytes, '#'));
                                  },
                                  u"大きすぎます"},
                      ChoicesFile{"Folder", [](const QString& file) { return QDir().mkpath(file); }, u"通常のファイルではありません"}),
    [](const ::testing::TestParamInfo<ChoicesFile>& info) { return std::string(info.param.name); });

TEST_F(ProofProgram, PrinterTakesTheFileChosenForThePrinter) {
    const QString chosen = write("chosen.icc", test::sRgbPrinterProfileBytes());
    // The folder has to exist before the settings file can be written into it.
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("config/Vexmira"))));
    // Written with the program's own formatter, so the path is escaped just as the program expects
    // to read it back.
    ASSERT_TRUE(test::writeTestFile(dir.filePath(QStringLiteral("config/Vexmira/printer-profiles")),
                                    formatProfileChoices({{QStringLiteral("PDF"), chosen}})));
    const test::ProgramRun result = run(arguments({"--proof", "printer", "--gamut", "--printer", "PDF"}).mid(1));
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    // The listing says in a comment line which file was used. It is looked for in the raw output
    // because rows() leaves out the lines that begin with "#".
    EXPECT_TRUE(result.out.contains(QStringLiteral("# profile: chosen.icc (%1)\n").arg(QDir::toNativeSeparators(chosen)).toUtf8()))
        << result.out.toStdString();
    EXPECT_FALSE(rows(result.out).isEmpty());
}

// Inside each solid swatch of the standard colours (a pixel whose
// neighbours all share its colour) in `plain`, `proofed` has the proof of
// that colour, within `tolerance` per channel. Returns how many of the
// colours were found.
int checkSwatchesProofed(const QImage& plain, const QImage& proofed, ColourProof& proof, int tolerance) {
    // Both images are read at the same coordinates, so different sizes make the comparison
    // meaningless. The mismatch is recorded and 0 returned, since a function with a result cannot
    // use ASSERT. Two images that failed to load are equally empty and pass this point, but then
    // no colour is found and the caller's minimum count fails.
    EXPECT_EQ(plain.size(), proofed.size());
    if (plain.size() != proofed.size()) return 0;
    int checked = 0;
    for (int n = 1; n <= kStandardColorCount; ++n) {
        const TColor color = standardColor(n).color;
        // The channels are taken out one by one because TColor and QRgb hold red and blue in
        // opposite order.
        const QRgb want = qRgb(redOf(color), greenOf(color), blueOf(color));
        const TColor proofedColour = proof.proof(color);
        bool found = false;
        // The scan stays one pixel away from each edge so that all eight neighbours exist, and it
        // ends at the first solid pixel of the colour.
        for (int y = 1; y + 1 < plain.height() && !found; ++y) {
            for (int x = 1; x + 1 < plain.width() && !found; ++x) {
                bool solid = true;
                // Nine pixels must match exactly, which rules out blended edges and thin lines
                // where the two images could differ for other reasons. The mask leaves alpha out
                // of the comparison.
                for (int dy = -1; dy <= 1 && solid; ++dy)
                    for (int dx = -1; dx <= 1 && solid; ++dx) solid = (plain.pixel(x + dx, y + dy) & 0xFFFFFF) == (want & 0xFFFFFF);
                // White is passed over because the page is white too: the first solid white pixel
                // would be background and say nothing about a swatch. This is why the callers
                // expect one colour fewer than the standard count.
                if (!solid || color == clWhite) continue;
                const QRgb got = proofed.pixel(x, y);
                const bool close = std::abs(qRed(got) - redOf(proofedColour)) <= tolerance &&
                                   std::abs(qGreen(got) - greenOf(proofedColour)) <= tolerance &&
                                   std::abs(qBlue(got) - blueOf(proofedColour)) <= tolerance;
                EXPECT_TRUE(close) << ColorToString(color) << " at " << x << "," << y << ": got #" << std::hex
                                   << (got & 0xFFFFFF) << ", its proof is " << hex(proofedColour).toStdString();
                // Set even when the colour was wrong, so a bad swatch is reported once and not for
                // each of its pixels. The count tells only that swatches were found; wrong colours
                // fail through the expectation above.
                found = true;
                ++checked;
            }
        }
    }
    return checked;
}

TEST_F(ProofProgram, AProofedExportHasEachSwatchInItsProofedColour) {
    if (skipWithoutGenericProfile()) GTEST_SKIP() << "Ghostscript's generic CMYK profile is not installed";
    const QString plainFile = dir.filePath(QStringLiteral("plain.png"));
    const QString proofedFile = dir.filePath(QStringLiteral("proofed.png"));
    // The plain export shows where the swatches lie, and the proofed one is read at the same
    // places. Both runs name the same printer so that the page has the same shape.
    ASSERT_EQ(run({QStringLiteral("--export"), plainFile, QStringLiteral("--printer"), QStringLiteral("PDF")}).status, 0);
    const test::ProgramRun proofedRun = run({QStringLiteral("--export"), proofedFile, QStringLiteral("--proof"),
                                             QStringLiteral("generic"), QStringLiteral("--intent"),
                                             QStringLiteral("perceptual"), QStringLiteral("--printer"), QStringLiteral("PDF")});
    ASSERT_EQ(proofedRun.status, 0) << proofedRun.err.toStdString();
    // Has to match the command line above: perceptual as asked, and compensation on because --bpc
    // was left out.
    ColourProof proof(test::genericCmykBytes(), {}, {RenderingIntent::Perceptual, true}, QStringLiteral("generic"));
    // The tolerance is 0 because PNG stores the pixels without loss.
    EXPECT_GE(checkSwatchesProofed(QImage(plainFile), QImage(proofedFile), proof, 0), kStandardColorCount - 1);
}

// A proofed PDF is a hard proof: the page carries the proofed colours, and
// its header names the profile; a plain PDF keeps the sheet's own values.
TEST_F(ProofProgram, AProofedPdfExportCarriesTheProofedColours) {
    if (skipWithoutGenericProfile()) GTEST_SKIP() << "Ghostscript's generic CMYK profile is not installed";
    // Both requirements are checked before the program is run, so a machine without them skips the
    // test instead of failing halfway.
    if (!test::canRasterisePdf()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    const QString plainFile = dir.filePath(QStringLiteral("plain.pdf"));
    const QString proofedFile = dir.filePath(QStringLiteral("proofed.pdf"));
    const test::ProgramRun plainRun = run({QStringLiteral("--export"), plainFile});
    ASSERT_EQ(plainRun.status, 0) << plainRun.err.toStdString();
    const test::ProgramRun proofedRun = run({QStringLiteral("--export"), proofedFile, QStringLiteral("--proof"),
                                             QStringLiteral("generic"), QStringLiteral("--bpc"), QStringLiteral("off")});
    ASSERT_EQ(proofedRun.status, 0) << proofedRun.err.toStdString();
    EXPECT_TRUE(proofedRun.err.isEmpty()) << proofedRun.err.toStdString();
    // The same resolution argument for both pages gives images of equal size whose swatches lie at
    // the same pixels.
    const std::optional<QImage> plain = test::rasterisePdf(plainFile, 40);
    const std::optional<QImage> proofed = test::rasterisePdf(proofedFile, 40);
    // Stops here if either page could not be rasterised, since both are dereferenced below.
    ASSERT_TRUE(plain && proofed);
    // The false stands for --bpc off in the run above; with compensation left on, the expected
    // colours would be those of another proof.
    ColourProof proof(test::genericCmykBytes(), {}, {RenderingIntent::RelativeColorimetric, false},
                      QStringLiteral("generic"));
    // The rasteriser may round a channel by one.
    EXPECT_GE(checkSwatchesProofed(plain->convertToFormat(QImage::Format_RGB32),
                                   proofed->convertToFormat(QImage::Format_RGB32), proof, 1),
              kStandardColorCount - 1);
}

// An absolute hard proof is on the paper's colour: the page around the
// swatches takes the paper's tint, as the swatches do, and a relative one
// stays white.
TEST_F(ProofProgram, AnAbsolutePdfProofIsOnThePapersColour) {
    // The profile is made by the test itself, so Ghostscript's profile is not needed here and only
    // the rasteriser can be missing.
    if (!test::canRasterisePdf()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    const QString profile = write("tinted.icc", test::tintedMatrixPrinterProfileBytes());
    ColourProof proof(test::tintedMatrixPrinterProfileBytes(), {}, {RenderingIntent::AbsoluteColorimetric, true},
                      QStringLiteral("tinted"));
    // Under the absolute intent the proof of white is the colour of the paper.
    const TColor paper = proof.proof(clWhite);
    // If the paper were white, both intents would lead to the same page and the test would show
    // nothing.
    ASSERT_NE(paper, clWhite);
    for (const char* intent : {"absolute", "relative"}) {
        const QString file = dir.filePath(QStringLiteral("%1.pdf").arg(QLatin1String(intent)));
        const test::ProgramRun result = run({QStringLiteral("--export"), file, QStringLiteral("--proof"), profile,
                                             QStringLiteral("--intent"), QLatin1String(intent)});
        ASSERT_EQ(result.status, 0) << result.err.toStdString();
        const std::optional<QImage> page = test::rasterisePdf(file, 20);
        ASSERT_TRUE(page);
        // A corner of the page, far from anything drawn.
        const QRgb corner = page->pixel(page->width() - 2, page->height() - 2) & 0xFFFFFF;
        // Only the absolute page is filled with the paper's colour; under the relative intent
        // white maps to the paper, so the corner stays FFFFFF.
        const QRgb expected = QString(intent) == QLatin1String("absolute")
                                  ? qRgb(redOf(paper), greenOf(paper), blueOf(paper)) & 0xFFFFFF
                                  : 0xFFFFFFu;
        // The three channel differences are added up, so one step of rounding in each channel
        // still passes, 1 + 1 + 1 = 3.
        EXPECT_LE(std::abs(qRed(corner) - qRed(expected)) + std::abs(qGreen(corner) - qGreen(expected)) +
                      std::abs(qBlue(corner) - qBlue(expected)),
                  3)
            << intent << std::hex << " " << corner << " vs " << expected;
    }
}

// A file's name is the user's data: a line feed in it cannot make a line of
// the program's own in an error, whatever command names it.
TEST_F(ProofProgram, AFileNameWithALineFeedMakesNoLineOfItsOwn) {
    // Printed as it is, the name would put a second line on the error output that looks like the
    // program's own message of success.
    const QString forged = QStringLiteral("/nonexistent/a\nvexmira: 完了しました\nb");
    const QStringList commands[] = {
        {QStringLiteral("--info"), forged + QStringLiteral(".inf")},
        {QStringLiteral("--export"), forged + QStringLiteral(".png")},
        {QStringLiteral("--proof"), forged + QStringLiteral(".icc"), QStringLiteral("--gamut")},
    };
    // The folder does not exist, so writing the information file, writing the picture and reading
    // the profile all fail and each has to name the path.
    for (const QStringList& command : commands) {
        const test::ProgramRun result = run(command);
        EXPECT_EQ(result.status, 1) << command.join(QLatin1Char(' ')).toStdString();
        // The one line feed allowed is the one that ends the message; those of the name are shown
        // as the symbol ␊. The text checked next stops before the extension, which differs from
        // command to command.
        EXPECT_EQ(result.err.count(QLatin1Char('\n')), 1) << result.err.toStdString();
        EXPECT_TRUE(result.err.contains(QStringLiteral("/nonexistent/a␊vexmira: 完了しました␊b"))) << result.err.toStdString();
    }
}

}  // namespace
}  // namespace vex
