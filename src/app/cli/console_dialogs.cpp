#include "app/cli/console_dialogs.h"

#include <cstdio>

#include "platform/shown_text.h"

namespace vex {

void writeErrorLine(const QString& text) {
    // A message may name what came from outside (a printer's words, a
    // file's name or line): nothing of it acts on the terminal.
    const QByteArray line = (shownMessage(text) + QLatin1Char('\n')).toUtf8();
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
    std::fflush(stderr);
}

bool ConsoleDialogs::printerSetup(Printer&, QWidget*) { return false; }

std::optional<TColor> ConsoleDialogs::chooseColor(TColor, QWidget*) { return std::nullopt; }

std::optional<QString> ConsoleDialogs::saveFileName(const FileDialogSettings&, QWidget*) { return std::nullopt; }

std::optional<QString> ConsoleDialogs::openFileName(const FileDialogSettings&, QWidget*) { return std::nullopt; }

void ConsoleDialogs::errorBox(const QString&, const QString& text, QWidget*) { writeErrorLine(text); }

void ConsoleDialogs::warningBox(const QString&, const QString& text, QWidget*) { writeErrorLine(text); }

}  // namespace vex
