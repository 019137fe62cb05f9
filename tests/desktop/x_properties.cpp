/*
 * Answers questions about X windows by running xprop and xwininfo and picking numbers or text out
 * of what they print, and sends input with xdotool. The property readers share one path:
 * xpropArguments() builds the command line, run() collects the output, and xNumbers() or xText()
 * parses it. Nothing is cached, so each call asks the server again.
 */
#include "desktop/x_properties.h"

#include <QProcess>
#include <QRegularExpression>

namespace vex::test {

namespace {

// A caller that passes no `ok` sees a program that could not start as empty output.
QString run(const QString& program, const QStringList& arguments, bool* ok = nullptr) {
    QProcess process;
    process.start(program, arguments);
    const bool finished = process.waitForFinished(10'000);
    if (ok)
        *ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return QString::fromUtf8(process.readAllStandardOutput());
}

// 0 is not a valid window id, so it can stand for the root window.
QStringList xpropArguments(XWindow window, const char* property) {
    QStringList arguments;
    if (window == 0)
        arguments << QStringLiteral("-root");
    else
        arguments << QStringLiteral("-id") << QString::number(window);
    arguments << QString::fromLatin1(property);
    return arguments;
}

}  // namespace

QList<qulonglong> xNumbers(XWindow window, const char* property) {
    const QString output = run(QStringLiteral("xprop"), xpropArguments(window, property));
    QList<qulonglong> numbers;
    // "NAME(CARDINAL) = 1, 2" or "NAME(WINDOW): window id # 0x1, 0x2".
    const qsizetype start = output.indexOf(QRegularExpression(QStringLiteral("[=#]")));
    // xprop prints neither sign for a property that is not set. Reading from behind the sign also
    // keeps digits in the property's name out of the result.
    if (start < 0) return numbers;
    static const QRegularExpression number(QStringLiteral("0x[0-9a-fA-F]+|\\d+"));
    for (const auto& match : number.globalMatch(output.mid(start + 1))) {
        bool ok = false;
        // Base 0 lets the prefix decide: 0x1f is read as 31, and 31 as 31, so window ids and
        // cardinals take the same path.
        const qulonglong value = match.captured().toULongLong(&ok, 0);
        if (ok) numbers << value;
    }
    return numbers;
}

QString xText(XWindow window, const char* property) {
    const QString output = run(QStringLiteral("xprop"), xpropArguments(window, property)).trimmed();
    const qsizetype first = output.indexOf(QLatin1Char('"'));
    const qsizetype last = output.lastIndexOf(QLatin1Char('"'));
    // Output without a pair of quotes, as for an unset property, gives a null string.
    if (first < 0 || last <= first) return {};
    QString text = output.mid(first + 1, last - first - 1);
    text.replace(QStringLiteral("\\\""), QStringLiteral("\""));
    text.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    return text;
}

QRect xWorkArea() {
    const QList<qulonglong> area = xNumbers(0, "_NET_WORKAREA");
    // The property holds four numbers for each virtual desktop; the first four are the first
    // desktop's.
    if (area.size() < 4) return {};
    return QRect(int(area[0]), int(area[1]), int(area[2]), int(area[3]));
}

QRect xClientRect(XWindow window) {
    const QString output =
        run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window)});
    auto field = [&output](const char* name) {
        const QRegularExpression line(QString::fromLatin1(name) + QStringLiteral(":\\s*(-?\\d+)"));
        const QRegularExpressionMatch match = line.match(output);
        // A field that is not found becomes -1, so a failed xwininfo yields QRect(-1, -1, -1, -1)
        // and not a null rect.
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    };
    return QRect(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
                 field("Height"));
}

QRect xFrameRect(XWindow window) {
    // A client area of 640 x 480 at (100, 130) with extents 5, 5, 25, 5 gives a frame of 650 x 510
    // at (95, 105).
    const QList<qulonglong> extents = xNumbers(window, "_NET_FRAME_EXTENTS");
    if (extents.size() < 4) return {};
    // left, right, top, bottom
    return xClientRect(window).adjusted(-int(extents[0]), -int(extents[2]), int(extents[1]),
                                        int(extents[3]));
}

QList<qulonglong> xStacking() {
    return xNumbers(0, "_NET_CLIENT_LIST_STACKING");
}

// 0 means that no window is active. Handed on to xNumbers() it would query the root window, so
// callers test for it first.
XWindow xActiveWindow() {
    const QList<qulonglong> active = xNumbers(0, "_NET_ACTIVE_WINDOW");
    return active.isEmpty() ? 0 : active.constFirst();
}

bool xdotool(const QStringList& arguments) {
    bool ok = false;
    run(QStringLiteral("xdotool"), arguments, &ok);
    return ok;
}

bool xClick(const QWidget* widget, QPoint point) {
    // Where the server has the window, whatever Qt believes.
    const QWidget* window = widget->window();
    const QPoint global = xClientRect(xWindowOf(window)).topLeft() + widget->mapTo(window, point);
    return xdotool({QStringLiteral("mousemove"), QString::number(global.x()),
                    QString::number(global.y()), QStringLiteral("click"), QStringLiteral("1")});
}

}  // namespace vex::test
