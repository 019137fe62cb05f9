// Draws the program's SVG pictures into pixels at build time and writes them
// as a C++ source file, so that the program shows its toolbar and window
// icons without loading an SVG renderer at start-up.
//
//   bake_icons OUTPUT.cpp NAME=PICTURE.svg:SIZE[,SIZE...] ...
//
// Each picture is drawn at each size into a transparent square and written
// as premultiplied ARGB32 values (QImage::Format_ARGB32_Premultiplied), in
// the order given.
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <QSvgRenderer>
#include <QTextStream>
#include <cstdio>

namespace {

struct Request {
    QString name;
    QString file;
    QList<int> sizes;
};

bool parse(const QString& argument, Request& request) {
    const qsizetype equals = argument.indexOf(QLatin1Char('='));
    const qsizetype colon = argument.lastIndexOf(QLatin1Char(':'));
    if (equals <= 0 || colon <= equals + 1) return false;
    request.name = argument.left(equals);
    request.file = argument.mid(equals + 1, colon - equals - 1);
    for (const QString& size : argument.mid(colon + 1).split(QLatin1Char(','))) {
        bool ok = false;
        const int value = size.toInt(&ok);
        if (!ok || value < 1 || value > 256) return false;
        request.sizes << value;
    }
    return !request.sizes.isEmpty();
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: bake_icons OUTPUT.cpp NAME=PICTURE.svg:SIZE[,SIZE...] ...\n");
        return 2;
    }
    QString text;
    QTextStream out(&text);
    out << "// Generated at build time by tools/bake_icons from the SVG pictures; do not edit.\n"
           "#include \"app/baked_icons.h\"\n\n"
           "namespace vex::baked_icons {\n\nnamespace {\n\n";
    QStringList entries;
    for (int i = 2; i < argc; ++i) {
        Request request;
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (!parse(argument, request)) {
            std::fprintf(stderr, "bake_icons: bad picture '%s'\n", argv[i]);
            return 2;
        }
        QSvgRenderer renderer(request.file);
        if (!renderer.isValid()) {
            std::fprintf(stderr, "bake_icons: cannot read %s\n", qPrintable(request.file));
            return 1;
        }
        for (const int size : request.sizes) {
            QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            renderer.render(&painter);
            painter.end();
            const QString array = QStringLiteral("%1_%2").arg(request.name).arg(size);
            out << "const unsigned int " << array << "[] = {";
            for (int y = 0; y < size; ++y) {
                const auto* line = reinterpret_cast<const unsigned int*>(image.constScanLine(y));
                for (int x = 0; x < size; ++x) {
                    if ((y * size + x) % 8 == 0) out << "\n   ";
                    out << " 0x" << QString::number(line[x], 16).rightJustified(8, QLatin1Char('0'))
                        << ',';
                }
            }
            out << "\n};\n\n";
            entries
                << QStringLiteral("    {\"%1\", %2, %3},").arg(request.name).arg(size).arg(array);
        }
    }
    out << "}  // namespace\n\nconst Picture pictures[] = {\n"
        << entries.join(QLatin1Char('\n')) << "\n};\n\nconst int pictureCount = " << entries.size()
        << ";\n\n}  // namespace vex::baked_icons\n";
    out.flush();
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(text.toUtf8()) != text.toUtf8().size() || !file.flush()) {
        std::fprintf(stderr, "bake_icons: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
