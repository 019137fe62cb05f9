/*
 * Builds a save prompt that remembers, between calls, the folder of the last file chosen.
 */
#include "app/pdf_output_prompt.h"

#include <QFileInfo>
#include <memory>

#include "files/program_folders.h"
#include "platform/dialogs.h"

namespace vex {

std::function<std::optional<QString>()> pdfOutputPrompt(Dialogs& dialogs, std::function<QWidget*()> owner) {
    // Shared, so that copies of the returned function remember the same folder.
    auto lastFolder = std::make_shared<QString>();
    return [&dialogs, owner = std::move(owner), lastFolder]() -> std::optional<QString> {
        FileDialogSettings settings;
        settings.title = QStringLiteral("PDFファイルへの印刷");
        settings.filter = QStringLiteral("PDF(*.pdf)|*.pdf|すべて(*.*)|*.*");
        settings.defaultExtension = QStringLiteral("pdf");
        settings.initialDir = lastFolder->isEmpty() ? documentsFolder() : *lastFolder;
        std::optional<QString> chosen = dialogs.saveFileName(settings, owner());
        // Cancelling keeps the folder; choosing /tmp/out/a.pdf makes the next prompt open in
        // /tmp/out.
        if (chosen && !chosen->isEmpty()) *lastFolder = QFileInfo(*chosen).absolutePath();
        return chosen;
    };
}

}  // namespace vex
