#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace vex::test {

// What a program run by a test did: its exit status (-1 when it did not
// end normally or within two minutes) and what it wrote.
struct ProgramRun {
    int status = -1;
    QByteArray out;
    QString err;
};

// Runs `program` with `arguments` in `workDir` under `environment` to its
// end, killing it after two minutes.
ProgramRun runProgram(const QString& program, const QStringList& arguments,
                      const QProcessEnvironment& environment, const QString& workDir);

// The test process's environment without a display, so that the program
// runs as it does from a script.
QProcessEnvironment environmentWithoutDisplay();

}  // namespace vex::test
