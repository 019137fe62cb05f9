/*
 * Turns a printer profile into the proof the screen is drawn through, in two steps. turnOn gathers
 * the query on the caller's thread, has the profile found in the background, and builds the proof
 * in the function the background step returns. A generation number ties that answer to the turnOn
 * that asked, so turnOff need not stop a running search.
 */
#include "app/proof_view.h"

#include <QObject>
#include <QWidget>
#include <exception>
#include <variant>

#include "colour_proof/colour_proof.h"
#include "platform/app_context.h"
#include "platform/background_question.h"
#include "platform/error_report.h"
#include "platform/printer.h"
#include "platform/screen.h"

namespace vex {

ProofView::ProofView(AppContext& context) : context_(context) {}

// Defined here because the header only declares ColourProof, and unique_ptr needs the full type to
// delete it.
ProofView::~ProofView() = default;

void ProofView::turnOn(QObject* receiver, QWidget* window, std::function<void()> changed,
                       std::function<void(std::exception_ptr)> failed) {
    if (!failed) {
        failed = [this, window](std::exception_ptr error) { reportError(context_.dialogs(), error, window); };
    }
    if (proof_ || turningOn_) return;
    PrinterProfileQuery query;
    try {
        query = profileQueryFor(context_.printer());
    } catch (...) {
        failed(std::current_exception());
        return;
    }
    query.colordBus = colordBus;
    turningOn_ = true;
    // From a fresh view, turnOn, turnOff, turnOn gives generations 1, 2, 3: the first answer still
    // holds 1 and is dropped, while lookUps_ counts both searches until each returns.
    const unsigned generation = ++generation_;
    ++lookUps_;
    runInBackground(receiver, [this, query, chosen = chosen_, changed, failed, generation]() mutable -> std::function<void()> {
        std::variant<PrinterProfile, std::exception_ptr> found;
        try {
            const ChosenFile userFile = chosen.choiceFor(query.queue);
            query.userFile = userFile.file;
            query.userFileProblem = userFile.problem;
            found = findPrinterProfile(query);
        } catch (...) {
            found = std::current_exception();
        }
        return [this, found = std::move(found), changed, failed, generation] {
            --lookUps_;
            // Turned off, or turned on again for another printer, meanwhile.
            if (generation != generation_) return;
            turningOn_ = false;
            try {
                if (const auto* error = std::get_if<std::exception_ptr>(&found)) std::rethrow_exception(*error);
                const PrinterProfile& profile = std::get<PrinterProfile>(found);
                // Reads settings_ only now, so changes made during the search count; a throw here
                // leaves profile_ and proof_ unset.
                auto proof = std::make_unique<ColourProof>(profile.bytes, context_.screen().screenIccProfile(),
                                                           settings_, profile.name);
                profile_ = profile;
                proof_ = std::move(proof);
            } catch (...) {
                failed(std::current_exception());
                return;
            }
            changed();
        };
    });
}

void ProofView::turnOff() {
    ++generation_;
    turningOn_ = false;
    proof_.reset();
    profile_.reset();
}

void ProofView::setSettings(const ProofSettings& settings, QWidget* window) {
    if (proof_) {
        try {
            // The new proof is complete before it replaces the old one, so a throw keeps both the
            // old proof and the old settings_.
            proof_ = std::make_unique<ColourProof>(profile_->bytes, context_.screen().screenIccProfile(), settings,
                                                   profile_->name);
        } catch (...) {
            reportError(context_.dialogs(), std::current_exception(), window);
            return;
        }
    }
    settings_ = settings;
}

}  // namespace vex
