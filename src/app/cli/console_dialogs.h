#pragma once

#include "platform/dialogs.h"

namespace vex {

// The dialogs of a run without a window: nothing can be chosen, so every
// choice comes back cancelled; message boxes become lines on standard
// error.
class ConsoleDialogs : public Dialogs {
public:
    bool printerSetup(Printer& printer, QWidget* parent) override;
    std::optional<TColor> chooseColor(TColor initial, QWidget* parent) override;
    std::optional<QString> saveFileName(const FileDialogSettings& settings, QWidget* parent) override;
    std::optional<QString> openFileName(const FileDialogSettings& settings, QWidget* parent) override;
    void errorBox(const QString& caption, const QString& text, QWidget* parent) override;
    void warningBox(const QString& caption, const QString& text, QWidget* parent) override;
};

// Writes the text and a line feed to standard error, in UTF-8.
void writeErrorLine(const QString& text);

}  // namespace vex
