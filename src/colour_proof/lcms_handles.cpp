#include "colour_proof/lcms_handles.h"

#include <new>

namespace vex::lcms {

namespace {

void logError(cmsContext context, cmsUInt32Number /*code*/, const char* text) {
    if (auto* errors = static_cast<Context::Errors*>(cmsGetContextUserData(context))) {
        errors->last = QString::fromUtf8(text ? text : "");
    }
}

}  // namespace

void ContextDeleter::operator()(cmsContext context) const { cmsDeleteContext(context); }

Context::Context() : errors_(std::make_unique<Errors>()), context_(cmsCreateContext(nullptr, errors_.get())) {
    if (!context_) throw std::bad_alloc();
    cmsSetLogErrorHandlerTHR(context_.get(), logError);
}

QString Context::takeError() {
    QString error;
    error.swap(errors_->last);
    return error;
}

Profile Context::openProfile(const QByteArray& bytes) const {
    return Profile(cmsOpenProfileFromMemTHR(get(), bytes.constData(), static_cast<cmsUInt32Number>(bytes.size())));
}

Profile Context::sRgb() const { return Profile(cmsCreate_sRGBProfileTHR(get())); }

Profile Context::lab() const { return Profile(cmsCreateLab4ProfileTHR(get(), nullptr)); }

}  // namespace vex::lcms
