#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace vex::test {

// Sets an environment variable for the life of the guard, then puts back
// what was there.
class EnvironmentGuard {
  public:
    EnvironmentGuard(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~EnvironmentGuard() {
        if (had_) {
            qputenv(name_, old_);
        } else {
            qunsetenv(name_);
        }
    }
    EnvironmentGuard(const EnvironmentGuard&) = delete;
    EnvironmentGuard& operator=(const EnvironmentGuard&) = delete;

  private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

}  // namespace vex::test
