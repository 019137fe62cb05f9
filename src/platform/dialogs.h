#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "colors/tcolor.h"

class QWidget;

namespace vex {

class Printer;

// Settings of a file dialog: a title, a filter in the form
// "テキスト(*.txt)|*.txt|すべて(*.*)|*.*", the default extension added to a
// name typed without one, and the folder it opens in.
struct FileDialogSettings {
    QString title;
    QString filter;
    QString defaultExtension;
    QString initialDir;
    QString fileName;
    bool overwritePrompt = true;
};

// The common dialogs and message boxes. The real implementation shows Qt
// dialogs; tests use a scripted fake.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Lets the user choose the printer, its paper and orientation on the
    // printer object. True when confirmed; a cancel changes nothing.
    virtual bool printerSetup(Printer& printer, QWidget* parent) = 0;
    // The colour chosen, or nothing when cancelled.
    virtual std::optional<TColor> chooseColor(TColor initial, QWidget* parent) = 0;
    virtual std::optional<QString> saveFileName(const FileDialogSettings& settings, QWidget* parent) = 0;
    virtual std::optional<QString> openFileName(const FileDialogSettings& settings, QWidget* parent) = 0;

    // Message boxes with the given caption.
    virtual void errorBox(const QString& caption, const QString& text, QWidget* parent) = 0;
    virtual void warningBox(const QString& caption, const QString& text, QWidget* parent) = 0;
};

}  // namespace vex
