// The floor of the export benchmark: a bare Qt program that writes a
// one-line A4 PDF with QPdfWriter, on the same platform plugin the
// program's command line uses (offscreen unless one is set).
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) return 2;
    QPdfWriter writer(QString::fromLocal8Bit(argv[1]));
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&writer);
    if (!painter.isActive()) return 1;
    painter.drawText(QPointF(100, 100), QStringLiteral("Vexmira floor"));
    return painter.end() ? 0 : 1;
}
