#pragma once

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace vex {

class Dialogs;

// The built-in PDF printer's question for the file a print goes to: a save
// prompt over `owner()`, which opens where the last file of this run went,
// else in the user's documents (never in the program's own folder: a
// printed PDF is the user's document). Empty when the user cancels.
std::function<std::optional<QString>()> pdfOutputPrompt(Dialogs& dialogs, std::function<QWidget*()> owner);

}  // namespace vex
