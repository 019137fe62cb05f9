#pragma once

#include <QUrl>

namespace vex {

// Hands a document or web address to the desktop, which opens it with the
// program associated with it. No command line is ever built from a name.
class Shell {
public:
    virtual ~Shell() = default;
    virtual bool open(const QUrl& url) = 0;
};

}  // namespace vex
