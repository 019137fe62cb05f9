/*
 * Reads the program's arguments into one checked action and starts it. Before the Qt application
 * exists, choosePlatformForArguments() picks a display platform from the raw arguments. Later
 * runCommandLine() constructs a CommandLine, whose constructor parses and checks everything and
 * throws UsageError at the first mistake, so that no action starts on a bad command line. The
 * action then decides: the window is left to the caller, help and version are written here, and
 * the rest goes to runCliAction(). The sheets bring options of their own, which share one parser
 * with the general ones.
 */
#include "app/command_line.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <cstdio>
#include <memory>

#include "app/cli/cli_run.h"
#include "app/cli/cli_sheet.h"
#include "app/cli/console_dialogs.h"
#include "platform/display_platform.h"
#include "platform/fonts.h"
#include "printing/system_printer.h"

namespace vex {

namespace {

// The largest width or height of a .png export, itself allowed.
constexpr int kMaxImageSide = 16384;

// Option names without their dashes. They serve as keys to the parser and are put into the
// messages, which add the dashes themselves.
const QString kSheet = QStringLiteral("sheet");
const QString kExport = QStringLiteral("export");
const QString kSize = QStringLiteral("size");
const QString kPrint = QStringLiteral("print");
const QString kPrinter = QStringLiteral("printer");
const QString kPaper = QStringLiteral("paper");
const QString kOrientation = QStringLiteral("orientation");
const QString kColorMode = QStringLiteral("color-mode");
const QString kQuality = QStringLiteral("quality");
const QString kIdentifiers = QStringLiteral("identifiers");
const QString kInfo = QStringLiteral("info");
const QString kStatus = QStringLiteral("status");
const QString kQuitAfterFirstPaint = QStringLiteral("quit-after-first-paint");
const QString kProof = QStringLiteral("proof");
const QString kIntent = QStringLiteral("intent");
const QString kBpc = QStringLiteral("bpc");
const QString kGamut = QStringLiteral("gamut");

// The names in the order of cliSheets(), for the help text and for the message about an unknown
// sheet.
QString sheetNames() {
    QStringList names;
    for (const CliSheet& sheet : cliSheets()) names << sheet.name;
    return names.join(QStringLiteral(", "));
}

QString description() {
    QString text = QStringLiteral(
        "Draws colour samples on the screen and prints the very same samples on the current printer.\n"
        "Without --export or --print the window opens; with one of them the sheet is drawn, printed\n"
        "or written without a window, and the program exits. --info writes the information file of\n"
        "the printer and the screen instead; --status writes the printer's state and ink or toner\n"
        "levels on standard output. --proof draws the sheet as a printer profile would print it;\n"
        "--gamut lists its colours, their proofs and whether the printer reaches them.\n\nSheets:\n");
    // The negative width pads on the right to 12 characters: "web" is followed by nine spaces and
    // then the two of the pattern, so that the descriptions line up.
    for (const CliSheet& sheet : cliSheets()) {
        text += QStringLiteral("  %1  %2\n").arg(sheet.name, -12).arg(sheet.description);
    }
    return text;
}

// Flushed at once, since the caller returns an exit status directly afterwards.
void writeOut(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
    std::fflush(stdout);
}

}  // namespace

// Works in a fixed order: register the options of the program and of all sheets, parse, deal with
// help and version, find the sheet, then read the groups of options. When the constructor returns,
// action_ is settled and, except for help and version, sheet_ points to a sheet.
CommandLine::CommandLine(const QStringList& arguments) {
    parser_.setApplicationDescription(description());
    const QCommandLineOption help = parser_.addHelpOption();
    const QCommandLineOption version = parser_.addVersionOption();
    parser_.addOptions({
        {kSheet, QStringLiteral("The sheet to draw: %1 (default: colours).").arg(sheetNames()),
         QStringLiteral("name")},
        {kExport,
         QStringLiteral("Write the sheet to <file>: .png is the screen drawing, .pdf the print on the "
                        "built-in PDF printer."),
         QStringLiteral("file")},
        {kSize, QStringLiteral("Pixel size of a .png export (default: 950x623)."), QStringLiteral("WxH")},
        {kPrint, QStringLiteral("Print the sheet on the printer; progress goes to standard error.")},
        {kPrinter, QStringLiteral("The printer (default: the system's default printer)."), QStringLiteral("name")},
        {kPaper, QStringLiteral("A paper of the printer, e.g. A4."), QStringLiteral("name")},
        {kOrientation, QStringLiteral("portrait or landscape."), QStringLiteral("orientation")},
        {kColorMode,
         QStringLiteral("color or monochrome, as the printer offers (default: color where it has it)."),
         QStringLiteral("mode")},
        {kQuality, QStringLiteral("draft, normal or high, as the printer offers (default: the printer's)."),
         QStringLiteral("quality")},
        {kIdentifiers, QStringLiteral("Draw the identifier names of colours and patterns: on or off (default: on)."),
         QStringLiteral("on|off")},
        {kInfo,
         QStringLiteral("Write the information file of the printer and the screen to <file> (the earlier "
                        "file is kept with the extension .$$$). The screen's resolution and size are in "
                        "device pixels (192 dpi at a scale of 200%). Where no screen can be opened (no "
                        "display, or Qt's platform plug-in for it missing) the file is still written, "
                        "with Display_Pixels, Display_Width and Display_Height empty, and one warning "
                        "line on standard error says why; the exit status is 0."),
         QStringLiteral("file")},
        {kStatus,
         QStringLiteral("Write the state and the ink or toner levels of the printer (--printer, else the "
                        "default printer) on standard output, as the printer itself reports them, else as "
                        "the print system last heard them.")},
        {kQuitAfterFirstPaint,
         QStringLiteral("Start the window and quit once it has been painted for the first time (for "
                        "measuring the start-up).")},
        {kProof,
         QStringLiteral("Proof the sheet through a printer profile: an ICC profile <file>, printer (the "
                        "printer's own profile: colord's for its queue, else one the printer names itself, else the "
                        "file chosen for it in the window) or generic (Ghostscript's generic CMYK, a "
                        "simulation). With --export (.png: as the screen shows it; .pdf: the proofed colours, a hard "
                        "proof) or --gamut."),
         QStringLiteral("file|printer|generic")},
        {kIntent,
         QStringLiteral("The rendering intent of --proof: perceptual, relative, saturation or absolute "
                        "(default: relative)."),
         QStringLiteral("intent")},
        {kBpc, QStringLiteral("Black point compensation of --proof: on or off (default: on)."),
         QStringLiteral("on|off")},
        {kGamut,
         QStringLiteral("Write the sheet's colours on standard output instead of drawing, one line each: "
                        "the colour as the sheet labels it, #RRGGBB, its proof #RRGGBB, the colour "
                        "difference (CIEDE2000) and in or out of the printer's gamut (out: printed relative "
                        "colorimetric without black point compensation, or absolute under --intent absolute, "
                        "it is more than 2.0 away). Needs --proof.")},
    });
    // The options of all sheets are registered, not just those of the chosen one, because the
    // sheet is known only after parsing. Their names must therefore differ between sheets and from
    // the general options.
    for (const CliSheet& sheet : cliSheets()) {
        for (const QCommandLineOption& option : sheet.options) {
            if (!parser_.addOption(option)) {
                // An Error and not a UsageError: the clash lies in the sheets' definitions, not in
                // what the user typed.
                throw Error(QStringLiteral("option --%1 of sheet %2 is defined twice")
                                .arg(option.names().constFirst(), sheet.name));
            }
        }
    }

    // parse() reports a failure through its result, where process() would write the message and
    // end the program itself. This leaves the message and the exit status to runCommandLine().
    if (!parser_.parse(arguments)) throw UsageError(parser_.errorText());
    if (!parser_.positionalArguments().isEmpty()) {
        throw UsageError(QStringLiteral("unexpected argument '%1'").arg(parser_.positionalArguments().constFirst()));
    }
    // An option takes one value: a second one given (two --export files,
    // two printers) is a mistake to say, not a choice to make silently.
    for (const QString& name : parser_.optionNames()) {
        // An option without a value, such as --print, has an empty list here, so repeating it
        // passes. The parser gives names without dashes; the message puts one before a single
        // letter and two before a longer name.
        if (parser_.values(name).size() > 1) {
            throw UsageError(QStringLiteral("%1%2 is given more than once")
                                 .arg(name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), name));
        }
    }
    // Comes before the checks that follow, so --help together with an unknown sheet still shows
    // the help. A syntax error or a repeated value has already thrown by now. The parser adds
    // help-all along with the help option, and both show the same text here.
    if (parser_.isSet(help) || parser_.isSet(QStringLiteral("help-all"))) {
        action_ = Action::Help;
        return;
    }
    if (parser_.isSet(version)) {
        action_ = Action::Version;
        return;
    }

    // The first sheet of the list is the default. The help text of --sheet names it in words, so
    // the two must change together.
    const QString sheetName = parser_.isSet(kSheet) ? parser_.value(kSheet) : cliSheets().front().name;
    for (const CliSheet& sheet : cliSheets()) {
        // Keeps a pointer into the list that cliSheets() returns. The list must outlive this
        // object and stay in place; checkSheetOptions() also compares addresses and relies on
        // getting the same list again.
        if (sheet.name == sheetName) sheet_ = &sheet;
    }
    if (!sheet_) throw UsageError(QStringLiteral("unknown sheet '%1' (sheets: %2)").arg(sheetName, sheetNames()));

    // The action comes first because the setup and proof readers test action_. The sheet check
    // uses sheet_, found above.
    readActionOptions();
    readSetupOptions();
    checkSheetOptions();
    readProofOptions();
}

// Decides action_ by trying the exclusive modes in turn: the measured window, status, info, gamut,
// then export or print. A mode that matches checks what may not go with it and returns, so the
// later branches can take for granted that the earlier options are absent.
void CommandLine::readActionOptions() {
    const bool exporting = parser_.isSet(kExport);
    const bool printing = parser_.isSet(kPrint);
    if (parser_.isSet(kQuitAfterFirstPaint)) {
        // A run of the window: no other option goes with it.
        const QStringList given = parser_.optionNames();
        // Goes through the options actually given instead of a fixed list, so an option added
        // later is refused here without further work.
        for (const QString& name : given) {
            if (name != kQuitAfterFirstPaint)
                throw UsageError(QStringLiteral("--%1 cannot be combined with --%2").arg(kQuitAfterFirstPaint, name));
        }
        action_ = Action::None;
        quitAfterFirstPaint_ = true;
        return;
    }
    if (parser_.isSet(kStatus)) {
        if (exporting || printing || parser_.isSet(kInfo))
            throw UsageError(QStringLiteral("--status cannot be combined with --export, --print or --info"));
        // --printer is missing from this list because it chooses the printer to ask. --gamut and
        // --proof are refused later, in readProofOptions().
        for (const QString& other : {kSheet, kSize, kIdentifiers, kPaper, kOrientation, kColorMode, kQuality}) {
            if (parser_.isSet(other)) throw UsageError(QStringLiteral("--%1 does not apply to --status").arg(other));
        }
        action_ = Action::Status;
        return;
    }
    if (parser_.isSet(kInfo)) {
        if (exporting || printing) throw UsageError(QStringLiteral("--info cannot be combined with --export or --print"));
        // The options that choose and set up the printer stay allowed, since the information file
        // describes it.
        for (const QString& sheetOnly : {kSheet, kSize, kIdentifiers}) {
            if (parser_.isSet(sheetOnly)) throw UsageError(QStringLiteral("--%1 does not apply to --info").arg(sheetOnly));
        }
        infoFile_ = parser_.value(kInfo);
        // Reached by "--info=", which sets the option with an empty value.
        if (infoFile_.isEmpty()) throw UsageError(QStringLiteral("--info needs a file name"));
        action_ = Action::Info;
        return;
    }
    if (parser_.isSet(kGamut)) {
        if (exporting || printing)
            throw UsageError(QStringLiteral("--gamut cannot be combined with --export or --print"));
        // Refused here because this branch returns before the general check of --size at the end.
        if (parser_.isSet(kSize)) throw UsageError(QStringLiteral("--size applies to a .png export only"));
        action_ = Action::Gamut;
        return;
    }
    if (exporting && printing) throw UsageError(QStringLiteral("--export and --print cannot be combined"));
    // Neither output was asked for. Without options this means the window; with any option left
    // over, the first one given is named: "--paper A4" alone yields "--paper needs --export or
    // --print". --proof gets a longer hint because --gamut can use it too.
    if (!exporting && !printing) {
        const QStringList given = parser_.optionNames();
        if (!given.isEmpty()) {
            throw UsageError(QStringLiteral("--%1 needs --export or --print%2")
                                 .arg(given.constFirst(), given.constFirst() == kProof
                                                              ? QStringLiteral(" (or --gamut)")
                                                              : QString()));
        }
        action_ = Action::None;
        return;
    }
    if (printing) {
        action_ = Action::Print;
    } else {
        exportFile_ = parser_.value(kExport);
        // The text after the last dot decides, in either case: "sheet.PNG" is a screen drawing,
        // "sheet.png.pdf" a print, and a name without a dot is refused.
        const QString suffix = QFileInfo(exportFile_).suffix().toLower();
        if (suffix == QLatin1String("png")) {
            action_ = Action::ExportPng;
        } else if (suffix == QLatin1String("pdf")) {
            action_ = Action::ExportPdf;
        } else {
            throw UsageError(QStringLiteral("--export needs a file name ending in .png or .pdf: '%1'").arg(exportFile_));
        }
    }
    if (parser_.isSet(kSize)) {
        // The exclusive modes have returned, so what remains here is a print or an export. A .pdf
        // takes its page from the printer, and a pixel size means nothing to it.
        if (action_ != Action::ExportPng) throw UsageError(QStringLiteral("--size applies to a .png export only"));
        static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
        const QRegularExpressionMatch match = pattern.match(parser_.value(kSize));
        // A text that does not match gives 0 and fails the range check, so one message serves both
        // cases. "800x600" passes; "0x600" and "20000x10" match the pattern but are out of range;
        // "800 x 600" does not match. Five digits at most keep toInt() from overflowing.
        const int width = match.hasMatch() ? match.captured(1).toInt() : 0;
        const int height = match.hasMatch() ? match.captured(2).toInt() : 0;
        if (width < 1 || height < 1 || width > kMaxImageSide || height > kMaxImageSide) {
            throw UsageError(QStringLiteral("--size needs WxH with each side from 1 to %1: '%2'")
                                 .arg(kMaxImageSide)
                                 .arg(parser_.value(kSize)));
        }
        size_ = QSize(width, height);
    }
}

// Takes over the options that choose and set up the printer. An option that was not given leaves
// its member untouched, so the code that applies the setup can tell "not given" from a value.
// Orientation and identifiers have a fixed set of words and are checked here; printer and paper
// names are stored as typed.
void CommandLine::readSetupOptions() {
    if (parser_.isSet(kPrinter)) {
        printer_ = parser_.value(kPrinter);
        // Naming the built-in printer itself is allowed, since it says what happens anyway. The
        // comparison is exact, including case.
        if (action_ == Action::ExportPdf && *printer_ != SystemPrinter::pdfPrinterName()) {
            throw UsageError(QStringLiteral("a .pdf export prints on the built-in printer \"%1\"; --printer does not apply")
                                 .arg(SystemPrinter::pdfPrinterName()));
        }
    }
    if (parser_.isSet(kPaper)) paper_ = parser_.value(kPaper);
    // Checked against what the printer offers once it is chosen.
    if (parser_.isSet(kColorMode)) colorMode_ = parser_.value(kColorMode);
    if (parser_.isSet(kQuality)) quality_ = parser_.value(kQuality);
    if (parser_.isSet(kOrientation)) {
        const QString value = parser_.value(kOrientation);
        if (value == QLatin1String("portrait")) {
            orientation_ = Orientation::Portrait;
        } else if (value == QLatin1String("landscape")) {
            orientation_ = Orientation::Landscape;
        } else {
            throw UsageError(QStringLiteral("--orientation needs portrait or landscape: '%1'").arg(value));
        }
    }
    if (parser_.isSet(kIdentifiers)) {
        const QString value = parser_.value(kIdentifiers);
        if (value != QLatin1String("on") && value != QLatin1String("off")) {
            throw UsageError(QStringLiteral("--identifiers needs on or off: '%1'").arg(value));
        }
        // The check above leaves "on" and "off" alone, so anything but "on" means off.
        identifierNames_ = value == QLatin1String("on");
    }
}

// Refuses the options of sheets that were not chosen, which would otherwise have no effect: --rows
// with the specified sheet is answered with the sheet it belongs to. The sheet that owns an option
// is recognised by its address, not its name.
void CommandLine::checkSheetOptions() {
    for (const CliSheet& other : cliSheets()) {
        if (&other == sheet_) continue;
        for (const QCommandLineOption& option : other.options) {
            if (parser_.isSet(option)) {
                throw UsageError(QStringLiteral("--%1 belongs to --sheet %2, not %3")
                                     .arg(option.names().constFirst(), other.name, sheet_->name));
            }
        }
    }
    // Comes after the loop, so a foreign option is reported before a bad value of the sheet's own.
    // The callback is optional; a sheet without one has its values read when it is drawn or
    // printed.
    if (sheet_->check) sheet_->check(parser_);
}

// Reads --proof and the options that depend on it. It runs last because what is allowed depends on
// the action. Without --proof it returns early and proof_ stays unset, which means no proof.
void CommandLine::readProofOptions() {
    // Catches --gamut beside --info or --status: those branches return before --gamut is looked
    // at, so the action is then a different one. --export and --print were already refused.
    if (parser_.isSet(kGamut) && action_ != Action::Gamut) {
        throw UsageError(QStringLiteral("--gamut cannot be combined with --info or --status"));
    }
    // These two only adjust a proof; alone they would change nothing.
    for (const QString& option : {kIntent, kBpc}) {
        if (parser_.isSet(option) && !parser_.isSet(kProof))
            throw UsageError(QStringLiteral("--%1 needs --proof").arg(option));
    }
    if (action_ == Action::Gamut && !parser_.isSet(kProof)) throw UsageError(QStringLiteral("--gamut needs --proof"));
    if (!parser_.isSet(kProof)) return;
    // The proof is what the screen shows; a print stays unmanaged, the
    // printer's own rendering of the values.
    if (action_ != Action::ExportPng && action_ != Action::ExportPdf && action_ != Action::Gamut) {
        throw UsageError(QStringLiteral("--proof applies to an export (.png or .pdf) and to --gamut only"));
    }
    // Stored as typed. Whether it is one of the two words or a file, and whether that file can be
    // used, is settled when the proof is made.
    proof_ = parser_.value(kProof);
    if (proof_->isEmpty()) throw UsageError(QStringLiteral("--proof needs a file name, printer or generic"));
    // A .pdf export prints on the built-in printer, which has no profile of
    // its own: the printer proofed for is named by its profile.
    if (action_ == Action::ExportPdf && *proof_ == QLatin1String("printer")) {
        throw UsageError(QStringLiteral("a .pdf export prints on the built-in printer \"%1\", which has no profile: "
                                        "give --proof a profile file or generic")
                             .arg(SystemPrinter::pdfPrinterName()));
    }
    // Without --intent or --bpc the values that proofSettings_ starts with stay in force; the help
    // text gives them as relative and on.
    if (parser_.isSet(kIntent)) {
        const std::optional<RenderingIntent> intent = intentFromWord(parser_.value(kIntent));
        if (!intent) {
            throw UsageError(QStringLiteral("--intent needs perceptual, relative, saturation or absolute: '%1'")
                                 .arg(parser_.value(kIntent)));
        }
        proofSettings_.intent = *intent;
    }
    if (parser_.isSet(kBpc)) {
        const QString value = parser_.value(kBpc);
        if (value != QLatin1String("on") && value != QLatin1String("off"))
            throw UsageError(QStringLiteral("--bpc needs on or off: '%1'").arg(value));
        proofSettings_.blackPointCompensation = value == QLatin1String("on");
    }
}

QString CommandLine::helpText() const { return parser_.helpText(); }

// Uses the name and version set on QCoreApplication, so both must be set before --version is
// handled.
QString CommandLine::versionText() {
    return QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion();
}

// Must run before the Qt application object is constructed, since Qt reads QT_QPA_PLATFORM at that
// point. For the same reason it searches the raw arguments and does not use the parser. Returns
// whether the arguments look like a command line; if not, the environment is left as it was.
bool choosePlatformForArguments(int argc, char* argv[]) {
    bool commandLine = false;
    bool screen = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument.startsWith("--") || argument == "-h" || argument == "-?" || argument == "-v")
            commandLine = true;
        // --info reports the screen; the measured window paints on it.
        if (argument == "--" + kInfo.toLatin1() || argument.startsWith("--" + kInfo.toLatin1() + "=") ||
            argument == "--" + kQuitAfterFirstPaint.toLatin1())
            screen = true;
    }
    if (!commandLine) return false;
    // Whatever Qt would have tried first, then a platform that needs no
    // display: a stale DISPLAY or none costs nothing. Only what reports or
    // measures the screen asks for it; the sheets are drawn the same
    // without one.
    QByteArray platforms;
    // A platform set by the user comes first, whatever the action. With "xcb" set the result is
    // "xcb;offscreen"; with nothing set, a sheet export gets "offscreen" alone.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        platforms = qgetenv("QT_QPA_PLATFORM") + ';';
    else if (screen)
        platforms = screenPlatforms();
    // Whole entries are compared, so a user's own "offscreen" is not added twice. The word is
    // appended without a separator: a non-empty list that lacks it must already end in a
    // semicolon.
    if (!platforms.split(';').contains("offscreen")) platforms += "offscreen";
    qputenv("QT_QPA_PLATFORM", platforms);
    return true;
}

// Returns the exit status when the command line did the work, and no value when the caller should
// go on and open the window.
std::optional<int> runCommandLine(const QStringList& arguments, bool* quitAfterFirstPaint) {
    // The first argument is the program's own name, so one entry means nothing was given.
    if (arguments.size() <= 1) return std::nullopt;
    std::unique_ptr<CommandLine> commandLine;
    try {
        commandLine = std::make_unique<CommandLine>(arguments);
    } catch (const UsageError& error) {
        // Mistakes in the arguments end with status 2, apart from the 1 used below for a missing
        // font. Other exceptions from the constructor are not caught here.
        writeErrorLine(usageErrorLine(error.message()));
        return 2;
    }
    switch (commandLine->action()) {
        case CommandLine::Action::None:
            // The caller may pass null if it does not need the flag. On the other paths the flag
            // is not written.
            if (quitAfterFirstPaint) *quitAfterFirstPaint = commandLine->quitAfterFirstPaint();
            return std::nullopt;
        case CommandLine::Action::Help: writeOut(commandLine->helpText()); return 0;
        case CommandLine::Action::Version: writeOut(CommandLine::versionText() + QLatin1Char('\n')); return 0;
        case CommandLine::Action::ExportPng:
        case CommandLine::Action::ExportPdf:
        case CommandLine::Action::Print:
            // A sheet drawn without a Japanese face has boxes and bars for
            // its texts: nothing is drawn.
            if (!hasJapaneseFace()) {
                writeErrorLine(usageErrorLine(noJapaneseFaceMessage()));
                return 1;
            }
            break;
        // These three write text and values, not a picture of the sheet, so they go on without the
        // font check.
        case CommandLine::Action::Info:
        case CommandLine::Action::Status:
        case CommandLine::Action::Gamut: break;
    }
    // Reached with a checked command line for the six actions that break out of the switch; the
    // result is passed on as the exit status.
    return runCliAction(*commandLine);
}

}  // namespace vex
