#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace vex::test {

// A folder in which no file can be created: a temporary folder without
// write permission, or, where permissions do not bind (the super-user), a
// system folder that refuses new files. Empty path when neither exists.
class ReadOnlyFolder {
  public:
    ReadOnlyFolder() {
        if (dir_.isValid()) {
            QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::ExeOwner);
            if (!canCreateIn(dir_.path())) {
                path_ = dir_.path();
                return;
            }
        }
        if (QDir(QStringLiteral("/proc")).exists() && !canCreateIn(QStringLiteral("/proc"))) {
            path_ = QStringLiteral("/proc");
        }
    }
    ~ReadOnlyFolder() {
        if (dir_.isValid())
            QFile::setPermissions(dir_.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    const QString& path() const { return path_; }

  private:
    static bool canCreateIn(const QString& folder) {
        QFile probe(folder + QStringLiteral("/vexmira-probe"));
        if (!probe.open(QIODevice::WriteOnly)) return false;
        probe.close();
        probe.remove();
        return true;
    }

    QTemporaryDir dir_;
    QString path_;
};

}  // namespace vex::test
