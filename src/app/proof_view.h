#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "colour_proof/chosen_profiles.h"
#include "colour_proof/printer_profile_source.h"
#include "colour_proof/proof_settings.h"

class QObject;
class QWidget;

namespace vex {

class ColourProof;
struct AppContext;

// The window's proof view: its switch, the gamut marks, the intent and
// black point compensation, and the proof of the current printer's profile
// made when the switch was turned on. Printing never sees it.
class ProofView {
public:
    explicit ProofView(AppContext& context);
    ~ProofView();

    // The proof the screen's sheets are drawn through; none while off.
    ColourProof* active() const { return proof_.get(); }
    // The profile of that proof and where it came from; none while off.
    const PrinterProfile* profile() const { return proof_ ? &*profile_ : nullptr; }
    bool gamutMarks() const { return gamutMarks_; }
    void setGamutMarks(bool on) { gamutMarks_ = on; }
    ProofSettings settings() const { return settings_; }
    bool turningOn() const { return turningOn_; }
    // Whether a look-up is still running, also one for a view since ended
    // or remade (its answer is dropped when it comes).
    bool lookingUp() const { return lookUps_ > 0; }

    // Looks the current printer's profile up on a thread of its own
    // (colord and the printer answer within seconds, not at once), then, on
    // the window's thread, makes the proof: colord's profile for the queue,
    // else one the printer itself names, else the file the user chose for
    // the printer, else the generic CMYK simulation. A profile of colord or
    // the user that cannot be used goes to `failed`, or to the standard
    // error report when `failed` is empty, and the view stays off.
    // `changed` runs once the view is on.
    void turnOn(QObject* receiver, QWidget* window, std::function<void()> changed,
                std::function<void(std::exception_ptr)> failed = {});
    // Ends the view, also one still turning on.
    void turnOff();
    // Remakes the proof, while on, with `settings`; a proof that cannot be
    // made reaches the error report and the one before stays.
    void setSettings(const ProofSettings& settings, QWidget* window);

    // The profile files the user chose, per printer.
    ChosenProfiles& chosenProfiles() { return chosen_; }
    // The D-Bus address colord is asked on; empty for the system bus.
    QString colordBus;

private:
    AppContext& context_;
    std::unique_ptr<ColourProof> proof_;
    std::optional<PrinterProfile> profile_;
    ChosenProfiles chosen_;
    ProofSettings settings_;
    bool gamutMarks_ = false;
    bool turningOn_ = false;
    // Counts the view's starts and ends: a profile found for a view since
    // ended is not shown.
    unsigned generation_ = 0;
    int lookUps_ = 0;
};

}  // namespace vex
