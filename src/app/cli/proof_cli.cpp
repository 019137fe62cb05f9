/*
 * Turns the --proof choice into a colour proof and, for the gamut report, runs the sheet's own
 * draw routine on a collecting canvas, then writes one tab-separated line for each collected
 * colour. Exports and the report share the choice of profile and the building of the proof, so the
 * same options judge and draw by the same profile. The report is complete in memory before its
 * first byte is written, so an exception on the way leaves standard output empty.
 */
#include "app/cli/proof_cli.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "app/cli/cli_sheet.h"
#include "app/cli/sheet_colours.h"
#include "app/command_line.h"
#include "colors/color_names.h"
#include "colour_proof/chosen_profiles.h"
#include "colour_proof/colord_profile.h"
#include "colour_proof/colour_proof.h"
#include "colour_proof/printer_profile_source.h"
#include "platform/app_context.h"
#include "platform/error.h"
#include "platform/printer.h"
#include "platform/shown_text.h"

namespace vex {

namespace {

// "generic" and "printer" are reserved words and anything else is a path, so a file called generic
// has to be given as "./generic".
PrinterProfile chooseProfile(const QString& proof, Printer& printer) {
    if (proof == QLatin1String("generic"))
        return printerProfileFromFile(genericCmykProfileFile(), genericCmykProfileName(), ProfileOrigin::Generic);
    if (proof != QLatin1String("printer"))
        return printerProfileFromFile(proof, QFileInfo(proof).fileName(), ProfileOrigin::UserFile);
    PrinterProfileQuery query = profileQueryFor(printer);
    // Unreadable settings do not end the search here: the problem travels in the query beside the
    // file.
    const ChosenFile userFile = ChosenProfiles().choiceFor(query.queue);
    query.userFile = userFile.file;
    query.userFileProblem = userFile.problem;
    // Collects the reasons for sources passed over; they are shown only when no profile is found
    // and dropped otherwise.
    QStringList skipped;
    const std::optional<PrinterProfile> own = findPrinterOwnProfile(query, skipped);
    if (!own) {
        // Whether a file was chosen is known only when the settings could
        // be read; their reason is among those in brackets.
        const QString chosenFile = query.userFileProblem.isEmpty()
                                       ? QStringLiteral("このプリンタに選んだファイルもありません")
                                       : QStringLiteral("このプリンタに選んだファイルは設定を読めないためわかりません");
        QString why = colordAvailable()
                          ? QStringLiteral("colord にもプリンタ自身にもプロファイルがなく、%1").arg(chosenFile)
                          : QStringLiteral("この版は colord に問い合わせられず、プリンタ自身にもプロファイルがなく、%1").arg(chosenFile);
        if (!skipped.isEmpty()) why += QStringLiteral("（%1）").arg(skipped.join(QStringLiteral("; ")));
        throw Error(QStringLiteral("プリンタ %1 のプロファイルがわかりません: %2").arg(inMessage(query.queue), why));
    }
    return *own;
}

// Where the profile came from, for the comment lines: a file as the
// system writes its path, an address as the printer gave it.
QString sourceText(const PrinterProfile& profile) {
    // An address keeps its slashes, which the conversion would turn into backslashes on Windows.
    return shownText(profile.origin == ProfileOrigin::Printer ? profile.source
                                                              : QDir::toNativeSeparators(profile.source));
}

QString hexColour(TColor color) {
    // Each channel is padded to two digits, red first: red 255, green 128, blue 0 gives "#FF8000".
    return QStringLiteral("#%1%2%3")
        .arg(redOf(color), 2, 16, QLatin1Char('0'))
        .arg(greenOf(color), 2, 16, QLatin1Char('0'))
        .arg(blueOf(color), 2, 16, QLatin1Char('0'))
        .toUpper();
}

std::unique_ptr<ColourProof> makeProof(const PrinterProfile& chosen, ProofSettings settings) {
    return std::make_unique<ColourProof>(chosen.bytes, QByteArray(), settings, chosen.name);
}

}  // namespace

// Null means that --proof was not given and the caller draws plain colours; a printer without a
// profile throws instead, so the two cases cannot be confused.
std::unique_ptr<ColourProof> commandLineProof(const CommandLine& commandLine, Printer& printer) {
    if (!commandLine.proof()) return nullptr;
    return makeProof(chooseProfile(*commandLine.proof(), printer), commandLine.proofSettings());
}

void writeGamutCommand(AppContext& context, const CommandLine& commandLine) {
    const PrinterProfile chosen = chooseProfile(commandLine.proof().value_or(QString()), context.printer());
    const std::unique_ptr<ColourProof> proof = makeProof(chosen, commandLine.proofSettings());

    const CliSheet& sheet = commandLine.sheet();
    // The same size as a PNG export, so the sheet is laid out as it would be there.
    const QSize size =
        sheet.boxSize ? sheet.boxSize(context, commandLine.parser(), commandLine.size()) : commandLine.size();
    SheetColourCollector collector(size);
    sheet.draw(context, commandLine.parser(), collector, size);

    const ProofSettings settings = commandLine.proofSettings();
    // Every intent but the absolute one gets the second wording, so the header can say
    // compensation is on while the gamut rule is stated without it.
    const QString gamutRule =
        settings.intent == RenderingIntent::AbsoluteColorimetric
            ? QStringLiteral("out when the colour printed absolute colorimetric (the paper included)")
            : QStringLiteral("out when the colour printed relative colorimetric without black point compensation");
    // One arg call fills all seven places in a single pass, so a "%3" inside a profile's name
    // stays as it is; chained calls would substitute into it.
    QString text = QStringLiteral("# sheet: %1\n# profile: %2 (%3)\n# intent: %4, black point compensation: %5\n"
                                  "# gamut: %6 differs from it by more than %7 dE2000\n"
                                  "# colour\tRGB\tproof\tdE2000\tgamut\n")
                       .arg(sheet.name, chosen.name, sourceText(chosen), intentWord(settings.intent),
                            settings.blackPointCompensation ? QStringLiteral("on") : QStringLiteral("off"), gamutRule,
                            QString::number(kOutOfGamutDeltaE, 'f', 1));
    for (const TColor color : collector.colours()) {
        const ProofedColour& proofed = proof->of(color);
        // The verdict comes from gamut(), not from comparing the printed deltaE with the limit:
        // the two columns can disagree, and deltaE is rounded to one decimal.
        text += QStringLiteral("%1\t%2\t%3\t%4\t%5\n")
                    .arg(QString::fromStdString(ColorToString(color)), hexColour(color), hexColour(proofed.proof),
                         QString::number(proofed.deltaE, 'f', 1),
                         proof->gamut(color).inGamut ? QStringLiteral("in") : QStringLiteral("out"));
    }
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
    std::fflush(stdout);
}

}  // namespace vex
