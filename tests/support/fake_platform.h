/*
 * Stands in for the screen, the shell and the dialogs, so that code written against the platform
 * interfaces runs without a desktop or a user. A test fills in public fields beforehand, the fakes
 * answer from them, and what they were asked is kept in public lists to be checked afterwards.
 * Scripted dialog answers are used up in order, one for each call.
 */
#pragma once

#include <QUrl>
#include <deque>
#include <optional>
#include <vector>

#include "platform/dialogs.h"
#include "platform/platform.h"
#include "platform/screen.h"
#include "platform/shell.h"
#include "support/fake_printer.h"

namespace vex::test {

// Each getter returns its field as it stands and nothing is derived: changing ratio leaves
// pixelsPerInch, screenSize and area alone, so a test that needs them to agree sets them all.
class FakeScreen : public Screen {
  public:
    int pixelsPerInch = 96;  // logical
    double ratio = 1.0;
    QSize screenSize{1920, 1080};  // device pixels
    // Full width, but 40 pixels shorter than the screen at the bottom.
    QRect area{0, 0, 1920, 1040};
    QStringList fonts{QStringLiteral("IPAGothic"), QStringLiteral("IPAPGothic"),
                      QStringLiteral("DejaVu Sans")};
    QString iconFont = QStringLiteral("IPAPGothic");
    QString absence;
    QByteArray iccProfile;

    int PixelsPerInch() const override { return pixelsPerInch; }
    double devicePixelRatio() const override { return ratio; }
    QString absenceReason() const override { return absence; }
    QByteArray screenIccProfile() const override { return iccProfile; }
    QSize size() const override { return screenSize; }
    QRect workArea() const override { return area; }
    QStringList Fonts() const override { return fonts; }
    QString iconFontName() const override { return iconFont; }
};

// The URL is recorded before the answer, so opened also holds those for which result was false.
class FakeShell : public Shell {
  public:
    std::vector<QUrl> opened;
    bool result = true;
    bool open(const QUrl& url) override {
        opened.push_back(url);
        return result;
    }
};

// Dialogs that answer what the test scripted and record every message box.
class ScriptedDialogs : public Dialogs {
  public:
    struct Message {
        QString caption;
        QString text;
    };

    // The printer setup dialog: runs the action on the printer (if any) and
    // answers `setupConfirms`.
    std::function<void(Printer&)> setupAction;
    // When false, setupAction is not run, as with a cancelled dialog, but the call still counts in
    // setupCount.
    bool setupConfirms = true;
    int setupCount = 0;
    // An entry of nullopt scripts a dialog without a choice. A queue that has run out answers the
    // same, so an unscripted dialog does not fail by itself.
    std::deque<std::optional<TColor>> colors;
    std::deque<std::optional<QString>> saveNames;
    std::deque<std::optional<QString>> openNames;
    // Shared by the save and the open dialog, in the order of the calls.
    std::vector<FileDialogSettings> fileDialogs;
    std::vector<TColor> colorInitials;
    std::vector<Message> errors;
    std::vector<Message> warnings;

    bool printerSetup(Printer& printer, QWidget*) override {
        ++setupCount;
        if (setupConfirms && setupAction) setupAction(printer);
        return setupConfirms;
    }
    std::optional<TColor> chooseColor(TColor initial, QWidget*) override {
        colorInitials.push_back(initial);
        return pop(colors);
    }
    std::optional<QString> saveFileName(const FileDialogSettings& settings, QWidget*) override {
        fileDialogs.push_back(settings);
        return pop(saveNames);
    }
    std::optional<QString> openFileName(const FileDialogSettings& settings, QWidget*) override {
        fileDialogs.push_back(settings);
        return pop(openNames);
    }
    void errorBox(const QString& caption, const QString& text, QWidget*) override {
        errors.push_back({caption, text});
    }
    void warningBox(const QString& caption, const QString& text, QWidget*) override {
        warnings.push_back({caption, text});
    }

  private:
    // Takes the front answer off the queue; the check for empty comes first because front and
    // pop_front on an empty deque are undefined.
    template <typename T>
    static std::optional<T> pop(std::deque<std::optional<T>>& queue) {
        if (queue.empty()) return std::nullopt;
        // Swapped out rather than copied: GCC 12 cannot see through the
        // copy of an optional QString and warns of an uninitialised read.
        std::optional<T> value;
        value.swap(queue.front());
        queue.pop_front();
        return value;
    }
};

// The four fakes together.
struct FakePlatform {
    // Not copyable, since the printer owns its open canvas through a unique_ptr.
    FakePrinter printer;
    FakeScreen screen;
    ScriptedDialogs dialogs;
    FakeShell shell;
    Platform platform() { return Platform{printer, screen, dialogs, shell}; }
};

}  // namespace vex::test
