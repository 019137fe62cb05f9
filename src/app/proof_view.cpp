#include "app/proof_view.h"

#include <QObject>
#include <QWidget>
#include <vector>

#include "colour_proof/colour_proof.h"
#include "colour_proof/icc_profile.h"
#include "colour_proof/printer_profile_source.h"
#include "platform/app_context.h"
#include "platform/background_question.h"
#include "platform/error_report.h"
#include "platform/printer.h"
#include "platform/screen.h"

namespace vex {

ProofView::ProofView(AppContext& context) : context_(context) {}

ProofView::~ProofView() = default;

void ProofView::turnOn(QObject* receiver, QWidget* window, std::function<void()> changed) {
    if (proof_ || turningOn_) return;
    PrinterProfileQuery query;
    try {
        query.queue = context_.printer().PrinterName();
        query.colorMode = context_.printer().colorMode();
        query.resolution = context_.printer().GetDeviceCaps(DeviceCap::LogPixelsX);
    } catch (...) {
        reportError(context_.dialogs(), std::current_exception(), window);
        return;
    }
    query.userFile = userFile;
    query.colordBus = colordBus;
    turningOn_ = true;
    runInBackground(receiver, [this, query, window, changed]() -> std::function<void()> {
        // The candidates always end with the generic simulation.
        const std::vector<ProfileCandidate> candidates = printerProfileCandidates(query);
        return [this, candidates, window, changed] {
            turningOn_ = false;
            try {
                const ProfileCandidate& chosen = candidates.front();
                const IccProfile profile = loadPrinterProfile(chosen.file);
                auto proof = std::make_unique<ColourProof>(profile.bytes, context_.screen().screenIccProfile(),
                                                           settings_, chosen.name);
                profileBytes_ = profile.bytes;
                profileName_ = chosen.name;
                proof_ = std::move(proof);
            } catch (...) {
                reportError(context_.dialogs(), std::current_exception(), window);
                return;
            }
            changed();
        };
    });
}

void ProofView::turnOff() { proof_.reset(); }

void ProofView::setSettings(const ProofSettings& settings, QWidget* window) {
    if (proof_) {
        try {
            proof_ = std::make_unique<ColourProof>(profileBytes_, context_.screen().screenIccProfile(), settings,
                                                   profileName_);
        } catch (...) {
            reportError(context_.dialogs(), std::current_exception(), window);
            return;
        }
    }
    settings_ = settings;
}

}  // namespace vex
