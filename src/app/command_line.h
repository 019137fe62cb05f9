#pragma once

#include <QCommandLineParser>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

#include "colour_proof/proof_settings.h"
#include "platform/printer.h"

namespace vex {

struct CliSheet;

// What the command line asks for: an action that runs without a window
// (draw, print or write a sheet), help or version, or nothing, which
// starts the window. Construction throws UsageError for a bad option or
// value, before anything is drawn.
class CommandLine {
public:
    enum class Action { None, Help, Version, ExportPng, ExportPdf, Print, Info, Status, Gamut };

    // The arguments with the program name first, as
    // QCoreApplication::arguments() gives them.
    explicit CommandLine(const QStringList& arguments);
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;

    Action action() const { return action_; }
    // The window runs only until its first paint (Action::None).
    bool quitAfterFirstPaint() const { return quitAfterFirstPaint_; }
    const CliSheet& sheet() const { return *sheet_; }
    QString exportFile() const { return exportFile_; }
    // The information file that --info writes.
    QString infoFile() const { return infoFile_; }
    QSize size() const { return size_; }
    std::optional<QString> printer() const { return printer_; }
    std::optional<QString> paper() const { return paper_; }
    std::optional<Orientation> orientation() const { return orientation_; }
    std::optional<QString> colorMode() const { return colorMode_; }
    std::optional<QString> quality() const { return quality_; }
    bool identifierNames() const { return identifierNames_; }
    // --proof: a profile file, "printer" or "generic"; nothing without a
    // proof. With the intent and black point compensation to proof with.
    std::optional<QString> proof() const { return proof_; }
    ProofSettings proofSettings() const { return proofSettings_; }
    // For the sheet's own options.
    const QCommandLineParser& parser() const { return parser_; }
    QString helpText() const;
    static QString versionText();

private:
    void readActionOptions();
    void readSetupOptions();
    void checkSheetOptions();
    void readProofOptions();

    QCommandLineParser parser_;
    Action action_ = Action::None;
    bool quitAfterFirstPaint_ = false;
    const CliSheet* sheet_ = nullptr;
    QString exportFile_;
    QString infoFile_;
    QSize size_{950, 623};
    std::optional<QString> printer_;
    std::optional<QString> paper_;
    std::optional<Orientation> orientation_;
    std::optional<QString> colorMode_;
    std::optional<QString> quality_;
    bool identifierNames_ = true;
    std::optional<QString> proof_;
    ProofSettings proofSettings_;
};

// Before the application object exists: when the arguments hold an option
// of the program (every one runs without a window but the measuring run
// --quit-after-first-paint, which may paint it offscreen), lets Qt fall
// back on its offscreen platform, so that no display is needed and a
// display that cannot be reached ends nothing; only --info, which reports
// the screen, and --quit-after-first-paint try the session's display
// first. Returns whether Qt may so fall back.
bool choosePlatformForArguments(int argc, char* argv[]);

// Runs what the command line asks for and returns the exit status: 0 done,
// 1 the action failed (the error report's text on standard error), 2 a bad
// option or value (one line on standard error). Nothing when the window
// is to start.
// Nothing means the window runs; then `quitAfterFirstPaint` (when given)
// tells whether it runs only until its first paint.
std::optional<int> runCommandLine(const QStringList& arguments, bool* quitAfterFirstPaint = nullptr);

}  // namespace vex
