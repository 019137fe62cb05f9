#pragma once

#include <QByteArray>
#include <QString>

#include "platform/error.h"

namespace vex {

// A profile that cannot be used: the file is missing or unreadable, is not
// an ICC profile, or describes something other than a printer. The message
// names the file and the reason.
class ProfileError : public Error {
public:
    using Error::Error;
};

// A printer's ICC profile, checked: an ICC profile LittleCMS reads, of the
// output device class.
struct IccProfile {
    QByteArray bytes;
    // The profile's own description, empty when it has none.
    QString description;
};

// Profiles are a few kilobytes to a few megabytes; anything beyond this is
// not one.
constexpr qint64 kMaxProfileBytes = 64 * 1024 * 1024;

// Reads `file` and checks it as a printer profile; throws ProfileError.
IccProfile loadPrinterProfile(const QString& file);

// Checks `bytes` as a printer profile; `name` is how the messages call it
// (the file's name).
IccProfile checkPrinterProfile(const QByteArray& bytes, const QString& name);

}  // namespace vex
