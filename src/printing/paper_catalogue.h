#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace vex {

// A paper as a printer lists it: its media name (a PWG self-describing
// name such as "iso_a4_210x297mm", possibly with a suffix the print system
// adds, "_borderless") and its size and least margins in hundredths of a
// millimetre, portrait.
struct MediaSize {
    QString media;
    int width = 0;
    int length = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;

    bool operator==(const MediaSize&) const = default;
};

// The standard sizes the program names itself: the PWG name, the short
// name users type ("A4", "Letter"), the name shown (Japanese where Japan
// has one), the Windows paper code and the size in hundredths of a
// millimetre.
struct StandardPaper {
    const char* pwg;
    const char* shortName;
    const char* shownName;  // UTF-8
    int windowsCode;        // 256: none
    int width;
    int length;
};

namespace paper_catalogue {

// The PWG name at the front of a printer's media name: "iso_a4_210x297mm"
// of "iso_a4_210x297mm_borderless"; the name itself when it is not one.
QString pwgName(const QString& media);

// The standard paper of a printer's media name, or nothing.
const StandardPaper* standardPaper(const QString& media);

// The name shown for a paper: the program's own for the standard sizes,
// otherwise the printer's name as it is.
QString shownName(const QString& media);

// The Windows paper code of a paper (A4 9, Letter 1), 256 when it has none.
int windowsCode(const QString& media);

// Whether `asked` names the paper: its shown name, its short name or its
// PWG name, in any case.
bool names(const QString& asked, const QString& media);

// One paper per size, in the printer's order: a size the printer lists
// again with another source or type is one paper; of its rows the first
// that has margins is kept (a borderless row needs borderless media), or
// the first when all are borderless.
QList<MediaSize> onePerSize(const QList<MediaSize>& rows);

// The standard papers the built-in PDF printer offers, whole sheet
// printable.
QList<MediaSize> pdfPrinterPapers();

// A length in hundredths of a millimetre as device pixels at `dpi`,
// rounded to the nearest pixel.
int pixels(int hundredthsMm, int dpi);

}  // namespace paper_catalogue
}  // namespace vex
