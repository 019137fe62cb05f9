#include "support/pdf_raster.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace vex::test {

namespace {
QString pdftoppm() { return QStandardPaths::findExecutable(QStringLiteral("pdftoppm")); }

bool completePdf(const QString& pdfFile) {
    QFile file(pdfFile);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 16) return false;
    file.seek(file.size() - 16);
    return file.readAll().contains("%%EOF");
}
}  // namespace

bool canRasterisePdf() { return !pdftoppm().isEmpty(); }

std::optional<QImage> rasterisePdf(const QString& pdfFile, int dpi) {
    QTemporaryDir dir;
    if (!dir.isValid() || !canRasterisePdf()) return std::nullopt;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    QProcess process;
    process.start(pdftoppm(), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                               QStringLiteral("-singlefile"), QStringLiteral("-f"), QStringLiteral("1"),
                               QStringLiteral("-l"), QStringLiteral("1"), pdfFile, prefix});
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        return std::nullopt;
    }
    QImage image(prefix + QStringLiteral(".png"));
    if (image.isNull()) return std::nullopt;
    return image.convertToFormat(QImage::Format_RGB32);
}

bool waitForCompletePdf(const QString& pdfFile, int timeoutMs) {
    return QTest::qWaitFor([&pdfFile] { return completePdf(pdfFile); }, timeoutMs);
}

}  // namespace vex::test
