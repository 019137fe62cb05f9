#pragma once

#include <lcms2.h>

#include <QByteArray>
#include <QString>
#include <memory>
#include <type_traits>

namespace vex::lcms {

// Owning handles for LittleCMS objects, freed in the right order by their
// owners (transforms before profiles before the context).
struct ContextDeleter {
    void operator()(cmsContext context) const;
};
struct ProfileDeleter {
    void operator()(void* profile) const { cmsCloseProfile(profile); }
};
struct TransformDeleter {
    void operator()(void* transform) const { cmsDeleteTransform(transform); }
};
using Profile = std::unique_ptr<void, ProfileDeleter>;
using Transform = std::unique_ptr<void, TransformDeleter>;

// A LittleCMS context of the program's own: its alarm codes and its error
// messages belong to it alone (LittleCMS's global ones are shared by the
// whole process). The last error LittleCMS reported on it is kept.
class Context {
public:
    Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    cmsContext get() const { return context_.get(); }
    // The last message LittleCMS gave on this context, empty when none;
    // taken away by reading it.
    QString takeError();
    // The same, or `otherwise` when LittleCMS gave none.
    QString takeError(const QString& otherwise);

    Profile openProfile(const QByteArray& bytes) const;
    Profile sRgb() const;
    Profile lab() const;

    // Where the error handler leaves LittleCMS's messages.
    struct Errors {
        QString last;
    };

private:
    std::unique_ptr<Errors> errors_;
    std::unique_ptr<std::remove_pointer_t<cmsContext>, ContextDeleter> context_;
};

// The description a profile gives of itself (Japanese where it has one),
// trimmed; empty when it has none.
QString description(cmsHPROFILE profile);

}  // namespace vex::lcms
