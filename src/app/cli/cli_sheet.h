#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

#include "platform/error.h"

class QCommandLineParser;

namespace vex {

struct AppContext;
class Canvas;

// A bad option or option value on the command line: reported as one line
// on standard error, exit status 2.
class UsageError : public Error {
public:
    using Error::Error;
};

// One value of `--sheet`: what the command line draws, prints and exports
// for it, with the options only this sheet understands. The routines are
// the ones the window uses, so the command line gives the same pages.
struct CliSheet {
    QString name;         // the value of --sheet, e.g. "colours"
    QString description;  // one line of --help
    // Options of this sheet alone; giving one with another sheet is a
    // usage error. Their names must differ from every other option's.
    QList<QCommandLineOption> options;
    // Checks this sheet's option values before anything is drawn or
    // printed; throws UsageError. May be empty.
    std::function<void(const QCommandLineParser&)> check;
    // The screen drawing into a box of `size` pixels.
    std::function<void(AppContext&, const QCommandLineParser&, Canvas&, QSize size)> draw;
    // For a sheet whose box does not fill its page: the size of the box,
    // and so of a .png export, on a page of `page` pixels. Empty means the
    // box is the page.
    std::function<QSize(AppContext&, const QCommandLineParser&, QSize page)> boxSize;
    // The sheet's print routine on the context's printer.
    std::function<void(AppContext&, const QCommandLineParser&)> print;
};

// The sheets of the command line, the default ("colours") first.
const std::vector<CliSheet>& cliSheets();

}  // namespace vex
