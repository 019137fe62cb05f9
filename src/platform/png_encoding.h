#pragma once

#include <QByteArray>

class QImage;

namespace vex {

// The PNG file of an opaque image (a finished sheet: 8-bit RGB, its
// resolution in a pHYs chunk as Qt's writer gives it), made here with the
// compressor Qt Core carries. Qt's own writer asks every image format
// plug-in installed whether it writes PNG better, which loads each with
// its libraries (TIFF, WebP, JPEG, …) for a format that needs none of them.
// Empty when the image is null or memory runs out.
QByteArray encodePng(const QImage& image);

}  // namespace vex
