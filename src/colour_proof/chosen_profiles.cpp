/*
 * Keeps a map from printer name to profile path in a small tab-separated text file, reading the
 * file afresh for each question and rewriting it whole when a choice changes. Parsing drops lines
 * it cannot read, while a file that exists but cannot be read becomes a message: all() throws it
 * as an Error, and choiceFor() hands it back beside an empty answer. remember() and forget() go
 * through all() before write(), so a failed read stops them before anything is written.
 */
#include "colour_proof/chosen_profiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QUrl>
#include <optional>

#include "files/file_access.h"
#include "platform/error.h"
#include "platform/shown_text.h"

namespace vex {

namespace {

// A field read from the file: percent-encoded UTF-8 with no NUL once
// decoded; nothing otherwise. Any other character can be in a printer's or
// a file's name (the names are written out wherever they are shown).
std::optional<QString> decodeField(const QByteArray& field) {
    if (field.isEmpty()) return std::nullopt;
    for (const char c : field) {
        // Only what the program writes: printable ASCII.
        if (c < 0x21 || c > 0x7E) return std::nullopt;
    }
    // Stateless makes a character cut off at the end, such as "%E3%81", an error instead of bytes
    // held back for a next call. The decoding runs when the result becomes a QString, so
    // hasError() has to be asked after that.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(QByteArray::fromPercentEncoding(field));
    if (utf8.hasError() || text.isEmpty()) return std::nullopt;
    if (text.contains(QChar::Null)) return std::nullopt;
    return text;
}

// Tabs, line breaks and "#" all come out encoded, so a printer named "#1" is written as "%231" and
// its line is not taken for a comment.
QByteArray encodeField(const QString& text) { return QUrl::toPercentEncoding(text); }

}  // namespace

ProfileChoices parseProfileChoices(const QByteArray& text) {
    ProfileChoices choices;
    for (QByteArray line : text.split('\n')) {
        // With CRLF line ends the carriage return would stay on the second field, and
        // decodeField() would refuse it.
        if (line.endsWith('\r')) line.chop(1);
        if (line.isEmpty() || line.startsWith('#')) continue;
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() != 2) continue;
        const std::optional<QString> printer = decodeField(fields[0]);
        const std::optional<QString> file = decodeField(fields[1]);
        if (!printer || !file || !QDir::isAbsolutePath(*file)) continue;
        choices[*printer] = QDir::cleanPath(*file);
    }
    return choices;
}

QByteArray formatProfileChoices(const ProfileChoices& choices) {
    QByteArray text("# Vexmira: the colour profile file chosen for each printer (printer TAB file, percent-encoded)\n");
    for (const auto& [printer, file] : choices) text += encodeField(printer) + '\t' + encodeField(file) + '\n';
    return text;
}

QString profileChoicesFile() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/printer-profiles");
}

ChosenProfiles::Read ChosenProfiles::read() const {
    const FileReadResult text = readRegularFile(file_, kMaxProfileChoicesBytes);
    if (text.bytes) return {parseProfileChoices(*text.bytes), {}};
    // No file yet: no choices, and the first one makes it.
    if (text.missing) return {};
    const QString why = text.tooLarge ? QStringLiteral("大きすぎます（%1 バイトまで）").arg(kMaxProfileChoicesBytes)
                                      : text.reason;
    return {{}, QStringLiteral("設定ファイル %1 を読めません: %2").arg(shownFileName(file_), why)};
}

ProfileChoices ChosenProfiles::all() const {
    Read got = read();
    if (!got.problem.isEmpty()) throw Error(got.problem);
    return std::move(got.choices);
}

QString ChosenProfiles::fileFor(const QString& printer) const {
    const ProfileChoices choices = all();
    const auto at = choices.find(printer);
    return at == choices.end() ? QString() : at->second;
}

ChosenFile ChosenProfiles::choiceFor(const QString& printer) const {
    const Read got = read();
    const auto at = got.choices.find(printer);
    // After a failed read the map is empty, so the file is empty whenever the problem is not.
    return {at == got.choices.end() ? QString() : at->second, got.problem};
}

void ChosenProfiles::remember(const QString& printer, const QString& profileFile) {
    ProfileChoices choices = all();
    // A relative name is resolved against the current folder now, because parseProfileChoices()
    // drops a line whose file is not an absolute path.
    choices[printer] = QDir::cleanPath(QFileInfo(profileFile).absoluteFilePath());
    write(choices);
}

void ChosenProfiles::forget(const QString& printer) {
    ProfileChoices choices = all();
    if (choices.erase(printer) == 0) return;
    write(choices);
}

void ChosenProfiles::write(const ProfileChoices& choices) {
    const QString folder = QFileInfo(file_).absolutePath();
    // mkpath() also succeeds when the folder is already there, so only a real failure throws.
    if (!QDir().mkpath(folder)) {
        throw Error(QStringLiteral("設定のフォルダー %1 を作れません").arg(shownFileName(folder)));
    }
    // A value here is the reason for a failure; nothing means the file was replaced.
    if (const std::optional<QString> why = replaceFileContents(file_, formatProfileChoices(choices))) {
        throw Error(QStringLiteral("設定ファイル %1 に書き込めません: %2").arg(shownFileName(file_), *why));
    }
}

}  // namespace vex
