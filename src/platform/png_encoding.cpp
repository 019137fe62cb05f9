#include "platform/png_encoding.h"

#include <QImage>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

namespace vex {

namespace {

// zlib's fastest matching with a longer search than levels 1 and 2: on a
// sheet it costs what they cost and makes a file a sixth smaller; the lazy
// matching from level 4 on doubles the time for another quarter.
constexpr int kCompressionLevel = 3;

// CRC-32 of PNG chunks (ISO 3309, the polynomial reflected).
const std::array<std::uint32_t, 256>& crcTable() {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

std::uint32_t crc32(std::uint32_t crc, const char* data, qsizetype size) {
    const auto& table = crcTable();
    crc = ~crc;
    for (qsizetype i = 0; i < size; ++i)
        crc = table[(crc ^ static_cast<unsigned char>(data[i])) & 0xFFu] ^ (crc >> 8);
    return ~crc;
}

void appendUint32(QByteArray& out, std::uint32_t value) {
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

// Length, type, data and the CRC of type and data.
void appendChunk(QByteArray& out, const char (&type)[5], const char* data, qsizetype size) {
    appendUint32(out, static_cast<std::uint32_t>(size));
    const qsizetype start = out.size();
    out.append(type, 4);
    out.append(data, size);
    appendUint32(out, crc32(0, out.constData() + start, size + 4));
}

// Each row goes out with the filter that leaves the smallest sum of
// absolute differences (the choice libpng makes by default) among None,
// Sub and Up: a sheet is flat fills and hatches, which one of the three
// suits; Average and Paeth would cost more than they save here. The sums
// are taken in one pass and only the chosen filter is written.
void filterRows(const QImage& image, unsigned char* out) {
    const int width = image.width();
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
    std::vector<unsigned char> previous(rowBytes, 0), current(rowBytes);
    const auto magnitude = [](unsigned char value) -> unsigned {
        return value < 128 ? value : 256u - value;
    };
    for (int y = 0; y < image.height(); ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        unsigned char* row = current.data();
        const unsigned char* above = previous.data();
        for (int x = 0; x < width; ++x) {
            row[3 * x] = static_cast<unsigned char>(qRed(pixels[x]));
            row[3 * x + 1] = static_cast<unsigned char>(qGreen(pixels[x]));
            row[3 * x + 2] = static_cast<unsigned char>(qBlue(pixels[x]));
        }
        // The first pixel has no left neighbour: Sub leaves it as it is.
        unsigned none = 0, sub = 0, up = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            none += magnitude(row[i]);
            sub += magnitude(row[i]);
            up += magnitude(static_cast<unsigned char>(row[i] - above[i]));
        }
        for (std::size_t i = 3; i < rowBytes; ++i) {
            none += magnitude(row[i]);
            sub += magnitude(static_cast<unsigned char>(row[i] - row[i - 3]));
            up += magnitude(static_cast<unsigned char>(row[i] - above[i]));
        }
        if (sub < none && sub <= up) {
            *out++ = 1;
            std::copy(row, row + 3, out);
            for (std::size_t i = 3; i < rowBytes; ++i)
                out[i] = static_cast<unsigned char>(row[i] - row[i - 3]);
        } else if (up < none) {
            *out++ = 2;
            for (std::size_t i = 0; i < rowBytes; ++i)
                out[i] = static_cast<unsigned char>(row[i] - above[i]);
        } else {
            *out++ = 0;
            std::copy(row, row + rowBytes, out);
        }
        out += rowBytes;
        current.swap(previous);
    }
}

}  // namespace

QByteArray encodePng(const QImage& source) {
    if (source.isNull()) return {};
    try {
        // A sheet is drawn opaque in RGB32; anything else is brought to it.
        const QImage image = source.format() == QImage::Format_RGB32
                                 ? source
                                 : source.convertToFormat(QImage::Format_RGB32);
        if (image.isNull()) return {};
        const qsizetype rowBytes = static_cast<qsizetype>(image.width()) * 3 + 1;
        QByteArray filtered(rowBytes * image.height(), Qt::Uninitialized);
        filterRows(image, reinterpret_cast<unsigned char*>(filtered.data()));
        // qCompress gives the zlib stream PNG's IDAT holds, after four bytes
        // of the length it was given.
        const QByteArray compressed = qCompress(filtered, kCompressionLevel);
        filtered.clear();
        if (compressed.size() <= 4) return {};

        QByteArray png;
        png.reserve(compressed.size() + 128);
        png.append("\x89PNG\r\n\x1a\n", 8);
        char header[13];
        qToBigEndian(static_cast<std::uint32_t>(image.width()), header);
        qToBigEndian(static_cast<std::uint32_t>(image.height()), header + 4);
        header[8] = 8;   // bits per sample
        header[9] = 2;   // RGB
        header[10] = 0;  // deflate
        header[11] = 0;  // adaptive filtering
        header[12] = 0;  // not interlaced
        appendChunk(png, "IHDR", header, sizeof header);
        if (image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0) {
            char physical[9];
            qToBigEndian(static_cast<std::uint32_t>(image.dotsPerMeterX()), physical);
            qToBigEndian(static_cast<std::uint32_t>(image.dotsPerMeterY()), physical + 4);
            physical[8] = 1;  // per metre
            appendChunk(png, "pHYs", physical, sizeof physical);
        }
        appendChunk(png, "IDAT", compressed.constData() + 4, compressed.size() - 4);
        appendChunk(png, "IEND", nullptr, 0);
        return png;
    } catch (const std::bad_alloc&) {
        return {};
    }
}

}  // namespace vex
