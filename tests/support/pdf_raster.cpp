/*
 * Hands PDF files to poppler's command-line tools and reads back an image or lines of text; the
 * only look into a file made here is for its end marker. Each tool is searched for at every call
 * and gets 60 seconds, and one that is missing, slow or failing gives an empty optional.
 * waitForCompletePdf needs no tool: it polls the file itself, and belongs before the other calls
 * when a print system may still be writing.
 */
#include "support/pdf_raster.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace vex::test {

namespace {
QString pdftoppm() { return QStandardPaths::findExecutable(QStringLiteral("pdftoppm")); }

bool completePdf(const QString& pdfFile) {
    QFile file(pdfFile);
    // A file that does not exist yet or is shorter than the tail to be read counts as incomplete,
    // which keeps the seek below from going negative. The 16 bytes leave room for line ends after
    // the marker.
    if (!file.open(QIODevice::ReadOnly) || file.size() < 16) return false;
    file.seek(file.size() - 16);
    return file.readAll().contains("%%EOF");
}
}  // namespace

bool canRasterisePdf() { return !pdftoppm().isEmpty(); }

std::optional<QImage> rasterisePdf(const QString& pdfFile, int dpi) {
    // Holds the PNG only until return, when the folder is deleted. The image is loaded into memory
    // before that.
    QTemporaryDir dir;
    if (!dir.isValid() || !canRasterisePdf()) return std::nullopt;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    QProcess process;
    // With -singlefile pdftoppm adds no page number to the name, so the result is exactly the
    // prefix plus ".png", the name opened below.
    process.start(pdftoppm(), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                               QStringLiteral("-singlefile"), QStringLiteral("-f"), QStringLiteral("1"),
                               QStringLiteral("-l"), QStringLiteral("1"), pdfFile, prefix});
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        return std::nullopt;
    }
    QImage image(prefix + QStringLiteral(".png"));
    if (image.isNull()) return std::nullopt;
    // One fixed pixel format for callers, whatever kind of PNG the tool wrote.
    return image.convertToFormat(QImage::Format_RGB32);
}

std::optional<QSizeF> pdfPageSizePoints(const QString& pdfFile) {
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (pdfinfo.isEmpty()) return std::nullopt;
    QProcess process;
    // Giving a page range makes pdfinfo print the numbered "Page    1 size:" lines that the
    // patterns below expect, in place of a plain "Page size:".
    process.start(pdfinfo, {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                            pdfFile});
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        return std::nullopt;
    }
    // "Page    1 size: 595.276 x 841.89 pts (A4)" and "Page    1 rot:  90"
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression sizeLine(QStringLiteral(R"(Page\s+1 size:\s+([0-9.]+) x ([0-9.]+) pts)"));
    static const QRegularExpression rotLine(QStringLiteral(R"(Page\s+1 rot:\s+([0-9]+))"));
    const QRegularExpressionMatch size = sizeLine.match(text);
    if (!size.hasMatch()) return std::nullopt;
    QSizeF points(size.captured(1).toDouble(), size.captured(2).toDouble());
    const QRegularExpressionMatch rot = rotLine.match(text);
    // True for 90 and 270 degrees, where the page lies on its side: 595.276 x 841.89 with rot 90
    // becomes 841.89 x 595.276. At 0 and 180 the size stays as read.
    if (rot.hasMatch() && rot.captured(1).toInt() % 180 == 90) points.transpose();
    return points;
}

std::optional<QString> pdfInfoField(const QString& pdfFile, const QString& field) {
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (pdfinfo.isEmpty()) return std::nullopt;
    QProcess process;
    process.start(pdfinfo, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdfFile});
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        return std::nullopt;
    }
    // The colon keeps a field "Page" from matching the line "Pages:". A field that is printed with
    // no value gives an empty string, not nothing.
    const QString prefix = field + QLatin1Char(':');
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line.startsWith(prefix)) return line.mid(prefix.size()).trimmed();
    }
    return std::nullopt;
}

bool waitForCompletePdf(const QString& pdfFile, int timeoutMs) {
    return QTest::qWaitFor([&pdfFile] { return completePdf(pdfFile); }, timeoutMs);
}

}  // namespace vex::test
