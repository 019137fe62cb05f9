#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <span>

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
// has one), the Windows paper code, the size in hundredths of a
// millimetre and other names print queues give it ("JISB5"), separated
// by blanks.
struct StandardPaper {
    const char* pwg;
    const char* shortName;
    const char* shownName;  // UTF-8
    int windowsCode;        // 256: none
    int width;
    int length;
    const char* otherNames;
};

namespace paper_catalogue {

// The PWG name at the front of a printer's media name: "iso_a4_210x297mm"
// of "iso_a4_210x297mm_borderless"; the name itself when it is not one.
QString pwgName(const QString& media);

// Every standard paper the program names.
std::span<const StandardPaper> standardPapers();

// The standard paper of a printer's media name, or nothing.
const StandardPaper* standardPaper(const QString& media);

// The name shown for a paper's size, from its media name alone: the
// program's own for the standard sizes, a standard paper's name with
// "（横）" for the same size turned ("A4（横）", "タブロイド（横）"), one made
// from the size for another PWG or custom name ("203 x 254 mm",
// "8 x 12 in"), and any other name (a driver's own, "Label 62mm") as it is.
QString shownName(const QString& media);

// The same for a paper whose size is known: a name that holds no size is
// the standard paper of that size, or when it is a key ("Custom_1",
// "Custom.176x283", "oe_roll_x") that paper turned or the size itself,
// else kept.
QString shownName(const MediaSize& paper);

// Whether a paper is printed to its edges: no margin on any side.
bool isBorderless(const MediaSize& paper);

// Whether a paper is the borderless one of a size that `papers` also has
// with margins: a job then asks for no margins, as the size's name alone
// would be printed with them.
bool isBorderlessBesideMargins(const MediaSize& paper, const QList<MediaSize>& papers);

// The name a paper is offered under among a printer's papers: its size's
// name, and "（フチなし）" after it when it is borderless on a printer that
// leaves margins on other papers (a printer without margins anywhere, as a
// PDF writer, has nothing to tell apart).
QString shownName(const MediaSize& paper, const QList<MediaSize>& papers);
QStringList shownNames(const QList<MediaSize>& papers);

// The Windows paper code of a paper (A4 9, Letter 1), 256 when it has none.
int windowsCode(const QString& media);

// Whether `asked` names the paper: its shown name, its short name, its
// PWG name, another name queues give it or the printer's media name, in
// any case.
bool names(const QString& asked, const QString& media);

// One paper per size, in the printer's order: a size the printer lists
// again with another source or type is one paper; of its rows the first
// that has margins is kept (a borderless row needs borderless media), or
// the first when all are borderless.
QList<MediaSize> onePerSize(const QList<MediaSize>& rows);

// The papers a printer offers: one per size (onePerSize), and beside a
// size that has margins its borderless row as a paper of its own when the
// printer lists one.
QList<MediaSize> choices(const QList<MediaSize>& rows);

// What the print system knows of a name that is not the program's own
// (a queue's driver key such as "8x10" or "RA4", an older IPP name such as
// "iso-a4"): the size, with its PWG name as `media` when it has one;
// nothing when it does not know the name.
using SizeLookup = std::function<std::optional<MediaSize>(const QString& name)>;

// The paper of `papers` (as choices() gives them) that `asked` names, in
// any case: a name shown, then a name of the paper (names()), then the
// size the print system gives the name, or that the program knows for a
// driver key the print system lacks ("Ledger"). A driver key for a borderless
// size ("A4.Borderless", "4x6.FullBleed") prefers the borderless paper.
// -1 when none.
int indexNamed(const QString& asked, const QList<MediaSize>& papers, const SizeLookup& lookup = {});

// The standard papers the built-in PDF printer offers, whole sheet
// printable.
QList<MediaSize> pdfPrinterPapers();

// A length in hundredths of a millimetre as device pixels at `dpi`,
// rounded to the nearest pixel.
int pixels(int hundredthsMm, int dpi);

}  // namespace paper_catalogue
}  // namespace vex
