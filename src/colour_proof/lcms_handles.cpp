/*
 * Wraps LittleCMS so that a context, its error text and the profiles opened on it are owned
 * objects. The constructor gives LittleCMS the address of its Errors as user data, logError writes
 * each message there, and takeError reads and clears it. A caller therefore takes the error right
 * after the call that failed, before a later message replaces it.
 */
#include "colour_proof/lcms_handles.h"

#include <array>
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

// errors_ comes first because the context is created with its address. Members are destroyed in
// reverse, so the context goes while that address is still valid.
Context::Context() : errors_(std::make_unique<Errors>()), context_(cmsCreateContext(nullptr, errors_.get())) {
    if (!context_) throw std::bad_alloc();
    cmsSetLogErrorHandlerTHR(context_.get(), logError);
}

QString Context::takeError() {
    QString error;
    error.swap(errors_->last);
    return error;
}

QString Context::takeError(const QString& otherwise) {
    const QString error = takeError();
    return error.isEmpty() ? otherwise : error;
}

Profile Context::openProfile(const QByteArray& bytes) const {
    return Profile(cmsOpenProfileFromMemTHR(get(), bytes.constData(), static_cast<cmsUInt32Number>(bytes.size())));
}

Profile Context::sRgb() const { return Profile(cmsCreate_sRGBProfileTHR(get())); }

Profile Context::lab() const { return Profile(cmsCreateLab4ProfileTHR(get(), nullptr)); }

QString description(cmsHPROFILE profile) {
    std::array<wchar_t, 256> text{};
    const cmsUInt32Number length =
        cmsGetProfileInfo(profile, cmsInfoDescription, "ja", "JP", text.data(), static_cast<cmsUInt32Number>(text.size()));
    if (length == 0) return {};
    return QString::fromWCharArray(text.data()).trimmed();
}

}  // namespace vex::lcms
