#pragma once

#include "platform/dialogs.h"

namespace vex {

// Qt's file and colour dialogs keep their history, folders and custom
// colours in a settings file of Qt's own ("QtProject.conf" in the user's
// configuration folder), written when a dialog closes. The program keeps no
// settings: this sends Qt's user settings to the null device, where
// nothing is read from or kept. Called before each of those dialogs opens.
void keepNoToolkitSettings();

// The common dialogs and message boxes over Qt's own.
class QtDialogs : public Dialogs {
public:
    bool printerSetup(Printer& printer, QWidget* parent) override;
    std::optional<TColor> chooseColor(TColor initial, QWidget* parent) override;
    std::optional<QString> saveFileName(const FileDialogSettings& settings, QWidget* parent) override;
    std::optional<QString> openFileName(const FileDialogSettings& settings, QWidget* parent) override;
    void errorBox(const QString& caption, const QString& text, QWidget* parent) override;
    void warningBox(const QString& caption, const QString& text, QWidget* parent) override;
};

// "テキスト(*.txt)|*.txt|すべて(*.*)|*.*" as a Qt name filter list:
// "テキスト(*.txt);;すべて(*.*)"; a name without its patterns in
// parentheses gets them appended ("Text|*.txt" gives "Text (*.txt)").
QString qtNameFilters(const QString& filter);

// What a save dialog says when the chosen name lies in a folder that does
// not exist.
QString missingFolderMessage(const QString& folder);

}  // namespace vex
