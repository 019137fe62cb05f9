#include "printing/paper_catalogue.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <utility>

namespace vex::paper_catalogue {

namespace {

// Inch sizes are the nearest hundredth of a millimetre. The other names
// are names print queues give the size (their drivers' keys) beside the
// short name; the print system's own table knows most others.
constexpr StandardPaper kPapers[] = {
    // ISO A
    {"iso_2a0_1189x1682mm", "2A0", "2A0", 256, 118900, 168200, "2A"},
    {"iso_a0_841x1189mm", "A0", "A0", 256, 84100, 118900, ""},
    {"iso_a1_594x841mm", "A1", "A1", 256, 59400, 84100, ""},
    {"iso_a2_420x594mm", "A2", "A2", 66, 42000, 59400, ""},
    {"iso_a3_297x420mm", "A3", "A3", 8, 29700, 42000, ""},
    {"iso_a4_210x297mm", "A4", "A4", 9, 21000, 29700, ""},
    {"iso_a5_148x210mm", "A5", "A5", 11, 14800, 21000, ""},
    {"iso_a6_105x148mm", "A6", "A6", 70, 10500, 14800, ""},
    {"iso_a7_74x105mm", "A7", "A7", 256, 7400, 10500, ""},
    {"iso_a8_52x74mm", "A8", "A8", 256, 5200, 7400, ""},
    {"iso_a9_37x52mm", "A9", "A9", 256, 3700, 5200, ""},
    {"iso_a10_26x37mm", "A10", "A10", 256, 2600, 3700, ""},
    // JIS B
    {"jis_b0_1030x1456mm", "B0", "B0 (JIS)", 256, 103000, 145600, "JISB0"},
    {"jis_b1_728x1030mm", "B1", "B1 (JIS)", 256, 72800, 103000, "JISB1"},
    {"jis_b2_515x728mm", "B2", "B2 (JIS)", 256, 51500, 72800, "JISB2"},
    {"jis_b3_364x515mm", "B3", "B3 (JIS)", 256, 36400, 51500, "JISB3"},
    {"jis_b4_257x364mm", "B4", "B4 (JIS)", 12, 25700, 36400, "JISB4"},
    {"jis_b5_182x257mm", "B5", "B5 (JIS)", 13, 18200, 25700, "JISB5"},
    {"jis_b6_128x182mm", "B6", "B6 (JIS)", 88, 12800, 18200, "JISB6"},
    {"jis_b7_91x128mm", "B7", "B7 (JIS)", 256, 9100, 12800, "JISB7"},
    {"jis_b8_64x91mm", "B8", "B8 (JIS)", 256, 6400, 9100, "JISB8"},
    {"jis_b9_45x64mm", "B9", "B9 (JIS)", 256, 4500, 6400, "JISB9"},
    {"jis_b10_32x45mm", "B10", "B10 (JIS)", 256, 3200, 4500, "JISB10"},
    // ISO B
    {"iso_b0_1000x1414mm", "ISOB0", "B0 (ISO)", 256, 100000, 141400, ""},
    {"iso_b1_707x1000mm", "ISOB1", "B1 (ISO)", 256, 70700, 100000, ""},
    {"iso_b2_500x707mm", "ISOB2", "B2 (ISO)", 256, 50000, 70700, ""},
    {"iso_b3_353x500mm", "ISOB3", "B3 (ISO)", 256, 35300, 50000, ""},
    {"iso_b4_250x353mm", "ISOB4", "B4 (ISO)", 42, 25000, 35300, ""},
    {"iso_b5_176x250mm", "ISOB5", "B5 (ISO)", 34, 17600, 25000, ""},
    {"iso_b6_125x176mm", "ISOB6", "B6 (ISO)", 256, 12500, 17600, ""},
    {"iso_b7_88x125mm", "ISOB7", "B7 (ISO)", 256, 8800, 12500, ""},
    {"iso_b8_62x88mm", "ISOB8", "B8 (ISO)", 256, 6200, 8800, ""},
    {"iso_b9_44x62mm", "ISOB9", "B9 (ISO)", 256, 4400, 6200, ""},
    {"iso_b10_31x44mm", "ISOB10", "B10 (ISO)", 256, 3100, 4400, ""},
    // RA and SRA (untrimmed sheets)
    {"iso_ra0_860x1220mm", "RA0", "RA0", 256, 86000, 122000, ""},
    {"iso_ra1_610x860mm", "RA1", "RA1", 256, 61000, 86000, ""},
    {"iso_ra2_430x610mm", "RA2", "RA2", 256, 43000, 61000, ""},
    {"iso_ra3_305x430mm", "RA3", "RA3", 256, 30500, 43000, ""},
    {"iso_ra4_215x305mm", "RA4", "RA4", 256, 21500, 30500, ""},
    {"iso_sra0_900x1280mm", "SRA0", "SRA0", 256, 90000, 128000, ""},
    {"iso_sra1_640x900mm", "SRA1", "SRA1", 256, 64000, 90000, ""},
    {"iso_sra2_450x640mm", "SRA2", "SRA2", 256, 45000, 64000, ""},
    {"iso_sra3_320x450mm", "SRA3", "SRA3", 256, 32000, 45000, ""},
    {"iso_sra4_225x320mm", "SRA4", "SRA4", 256, 22500, 32000, ""},
    // Japanese postcards and envelopes
    {"jpn_hagaki_100x148mm", "Hagaki", "はがき", 43, 10000, 14800, ""},
    {"jpn_oufuku_148x200mm", "Oufuku", "往復はがき", 69, 14800, 20000, ""},
    {"jpn_chou3_120x235mm", "Chou3", "長形3号", 73, 12000, 23500, "EnvChou3"},
    {"jpn_chou4_90x205mm", "Chou4", "長形4号", 74, 9000, 20500, "EnvChou4"},
    {"jpn_chou40_90x225mm", "Chou40", "長形40号", 256, 9000, 22500, "EnvChou40"},
    {"jpn_kaku1_270x382mm", "Kaku1", "角形1号", 256, 27000, 38200, "EnvKaku1"},
    {"jpn_kaku2_240x332mm", "Kaku2", "角形2号", 71, 24000, 33200, "EnvKaku2"},
    {"jpn_kaku3_216x277mm", "Kaku3", "角形3号", 72, 21600, 27700, "EnvKaku3"},
    {"jpn_kaku4_197x267mm", "Kaku4", "角形4号", 256, 19700, 26700, "EnvKaku4"},
    {"jpn_kaku5_190x240mm", "Kaku5", "角形5号", 256, 19000, 24000, "EnvKaku5"},
    {"jpn_kaku7_142x205mm", "Kaku7", "角形7号", 256, 14200, 20500, "EnvKaku7"},
    {"jpn_kaku8_119x197mm", "Kaku8", "角形8号", 256, 11900, 19700, "EnvKaku8"},
    {"jpn_you4_105x235mm", "You4", "洋形4号", 91, 10500, 23500, "EnvYou4"},
    {"jpn_you6_98x190mm", "You6", "洋形6号", 256, 9800, 19000, "EnvYou6"},
    // Photographic papers: Japan names them by their old plate sizes
    {"oe_photo-l_3.5x5in", "L", "L判", 256, 8890, 12700, "3.5x5"},
    {"na_5x7_5x7in", "5x7", "2L判", 256, 12700, 17780, ""},
    {"na_govt-letter_8x10in", "8x10", "六切", 256, 20320, 25400, ""},
    {"oe_photo-10r_10x12in", "10x12", "四切", 256, 25400, 30480, ""},
    {"na_edp_11x14in", "11x14", "大四切", 256, 27940, 35560, ""},
    {"oe_14x17_14x17in", "14x17", "半切", 256, 35560, 43180, ""},
    {"oe_18x22_18x22in", "18x22", "全紙", 256, 45720, 55880, ""},
    {"na_index-3x5_3x5in", "3x5", "インデックスカード 3x5", 256, 7620, 12700, ""},
    {"na_index-4x6_4x6in", "4x6", "インデックスカード 4x6", 256, 10160, 15240, "KG"},
    // North American papers
    {"na_letter_8.5x11in", "Letter", "レター", 1, 21590, 27940, "AnsiA"},
    {"na_legal_8.5x14in", "Legal", "リーガル", 5, 21590, 35560, ""},
    {"na_ledger_11x17in", "Tabloid", "タブロイド", 3, 27940, 43180, "AnsiB 11x17"},
    {"na_invoice_5.5x8.5in", "Statement", "ステートメント", 6, 13970, 21590, ""},
    {"na_executive_7.25x10.5in", "Executive", "エグゼクティブ", 7, 18415, 26670, ""},
    {"na_foolscap_8.5x13in", "Folio", "フォリオ", 14, 21590, 33020, ""},
    {"na_10x14_10x14in", "10x14", "10x14 インチ", 16, 25400, 35560, ""},
    {"na_super-a_8.94x14in", "SuperA", "スーパー A", 57, 22708, 35560, ""},
    {"na_super-b_13x19in", "13x19", "A3ノビ", 256, 33020, 48260, "SuperB"},
    {"na_arch-a_9x12in", "ArchA", "ARCH A", 256, 22860, 30480, ""},
    {"na_arch-b_12x18in", "ArchB", "ARCH B", 256, 30480, 45720, "TabloidExtra"},
    {"na_arch-c_18x24in", "ArchC", "ARCH C", 256, 45720, 60960, ""},
    {"na_arch-d_24x36in", "ArchD", "ARCH D", 256, 60960, 91440, ""},
    {"na_arch-e_36x48in", "ArchE", "ARCH E", 256, 91440, 121920, ""},
    {"na_c_17x22in", "AnsiC", "ANSI C", 24, 43180, 55880, ""},
    {"na_d_22x34in", "AnsiD", "ANSI D", 25, 55880, 86360, ""},
    {"na_e_34x44in", "AnsiE", "ANSI E", 26, 86360, 111760, ""},
    // Envelopes
    {"na_number-9_3.875x8.875in", "Env9", "封筒 #9", 19, 9843, 22543, ""},
    {"na_number-10_4.125x9.5in", "Env10", "封筒 #10", 20, 10478, 24130, ""},
    {"na_number-11_4.5x10.375in", "Env11", "封筒 #11", 21, 11430, 26353, ""},
    {"na_number-12_4.75x11in", "Env12", "封筒 #12", 22, 12065, 27940, ""},
    {"na_number-14_5x11.5in", "Env14", "封筒 #14", 23, 12700, 29210, ""},
    {"na_monarch_3.875x7.5in", "Monarch", "封筒 モナーク", 37, 9843, 19050, "EnvMonarch"},
    {"iso_dl_110x220mm", "DL", "封筒 DL", 27, 11000, 22000, "EnvDL"},
    {"iso_c0_917x1297mm", "C0", "封筒 C0", 256, 91700, 129700, "EnvC0"},
    {"iso_c1_648x917mm", "C1", "封筒 C1", 256, 64800, 91700, "EnvC1"},
    {"iso_c2_458x648mm", "C2", "封筒 C2", 256, 45800, 64800, "EnvC2"},
    {"iso_c3_324x458mm", "C3", "封筒 C3", 29, 32400, 45800, "EnvC3"},
    {"iso_c4_229x324mm", "C4", "封筒 C4", 30, 22900, 32400, "EnvC4"},
    {"iso_c5_162x229mm", "C5", "封筒 C5", 28, 16200, 22900, "EnvC5"},
    {"iso_c6_114x162mm", "C6", "封筒 C6", 31, 11400, 16200, "EnvC6"},
    {"iso_c6c5_114x229mm", "C65", "封筒 C65", 32, 11400, 22900, "EnvC65"},
    {"iso_c7_81x114mm", "C7", "封筒 C7", 256, 8100, 11400, "EnvC7"},
    {"iso_c8_57x81mm", "C8", "封筒 C8", 256, 5700, 8100, "EnvC8"},
    {"iso_c9_40x57mm", "C9", "封筒 C9", 256, 4000, 5700, "EnvC9"},
    {"iso_c10_28x40mm", "C10", "封筒 C10", 256, 2800, 4000, "EnvC10"},
};

// Driver keys of the PostScript printer description standard that
// libcups's table lacks, with the size they stand for (a size the table
// has no row for: Ledger is Tabloid turned).
struct DriverKey {
    const char* key;
    int width;
    int length;
};
constexpr DriverKey kDriverKeys[] = {
    {"Ledger", 43180, 27940},
};

// A PWG self-describing name is "class_name_WIDTHxLENGTHunit"; the size
// part ends in "mm" or "in".
bool isSizePart(const QString& part) {
    if (!(part.endsWith(QLatin1String("mm")) || part.endsWith(QLatin1String("in")))) return false;
    const qsizetype x = part.indexOf(QLatin1Char('x'));
    return x > 0 && x < part.size() - 3 && part.at(0).isDigit();
}

bool hasMargins(const MediaSize& row) { return row.left > 0 || row.bottom > 0 || row.right > 0 || row.top > 0; }

}  // namespace

QString pwgName(const QString& media) {
    const QStringList parts = media.split(QLatin1Char('_'));
    // The size part is the third or a later one (a name may hold "_" of
    // its own); whatever follows it is the print system's suffix.
    for (qsizetype i = 2; i < parts.size(); ++i) {
        if (isSizePart(parts.at(i))) return parts.mid(0, i + 1).join(QLatin1Char('_'));
    }
    return media;
}

namespace {

// How far a size the print system took from a driver's points may lie from
// the standard paper it stands for, per side, in hundredths of a
// millimetre.
constexpr int kSizeTolerance = 100;

// The size part of a PWG name ("363.01x514.7mm", "8x10in"), or nothing.
std::optional<QString> sizePart(const QString& pwg) {
    const QStringList parts = pwg.split(QLatin1Char('_'));
    if (parts.size() < 3 || !isSizePart(parts.constLast())) return std::nullopt;
    return parts.constLast();
}

// The two sides of a size part as written, and its unit ("mm", "in").
struct WrittenSize {
    QString width;
    QString length;
    QString unit;
};
std::optional<WrittenSize> writtenSize(const QString& pwg) {
    const std::optional<QString> part = sizePart(pwg);
    if (!part) return std::nullopt;
    const QStringList sides = part->chopped(2).split(QLatin1Char('x'));
    if (sides.size() != 2) return std::nullopt;
    bool wideOk = false, longOk = false;
    (void)sides.at(0).toDouble(&wideOk);
    (void)sides.at(1).toDouble(&longOk);
    if (!wideOk || !longOk) return std::nullopt;
    return WrittenSize{sides.at(0), sides.at(1), part->right(2).toLower()};
}

// The size of a PWG name in hundredths of a millimetre.
std::optional<std::pair<int, int>> sizeOf(const QString& pwg) {
    const std::optional<WrittenSize> size = writtenSize(pwg);
    if (!size) return std::nullopt;
    const double perUnit = size->unit == QLatin1String("in") ? 2540.0 : 100.0;
    return std::pair{static_cast<int>(std::lround(size->width.toDouble() * perUnit)),
                     static_cast<int>(std::lround(size->length.toDouble() * perUnit))};
}

// A number as written, without trailing zeros after its point: "210.00"
// is "210", "8.50" is "8.5".
QString trimmed(QString number) {
    if (!number.contains(QLatin1Char('.'))) return number;
    while (number.endsWith(QLatin1Char('0'))) number.chop(1);
    if (number.endsWith(QLatin1Char('.'))) number.chop(1);
    return number;
}

QString sizeMadeName(const QString& width, const QString& length, const QString& unit) {
    return QStringLiteral("%1 x %2 %3").arg(trimmed(width), trimmed(length), unit);
}

// A size in hundredths of a millimetre as millimetres, to the hundredth.
QString millimetres(int hundredths) { return trimmed(QString::number(hundredths / 100.0, 'f', 2)); }

// The standard paper nearest a size, within the tolerance (a few lie
// within a millimetre of each other: JIS and ISO B10, Monarch and 洋形6号).
const StandardPaper* standardPaperOfSize(int width, int length) {
    const StandardPaper* nearest = nullptr;
    int distance = 0;
    for (const StandardPaper& paper : kPapers) {
        const int across = std::abs(paper.width - width), along = std::abs(paper.length - length);
        if (across > kSizeTolerance || along > kSizeTolerance) continue;
        if (!nearest || across + along < distance) {
            nearest = &paper;
            distance = across + along;
        }
    }
    return nearest;
}

// The standard paper a landscape size is when turned upright (a driver's
// A4.Transverse is A4 turned, Ledger is Tabloid turned); nothing for a size
// that is upright or square.
const StandardPaper* turnedPaperOfSize(int width, int length) {
    return width > length ? standardPaperOfSize(length, width) : nullptr;
}

QString turnedName(const StandardPaper& paper) {
    return QString::fromUtf8(paper.shownName) + QStringLiteral("（横）");
}

bool isCustom(const QString& pwg) { return pwg.startsWith(QLatin1String("custom_"), Qt::CaseInsensitive); }

bool sameSize(const MediaSize& a, const MediaSize& b) {
    return std::abs(a.width - b.width) <= kSizeTolerance && std::abs(a.length - b.length) <= kSizeTolerance;
}

const QString& borderlessMark() {
    static const QString mark = QStringLiteral("（フチなし）");
    return mark;
}

}  // namespace

std::span<const StandardPaper> standardPapers() { return kPapers; }

const StandardPaper* standardPaper(const QString& media) {
    const QString pwg = pwgName(media);
    for (const StandardPaper& paper : kPapers) {
        if (pwg.compare(QLatin1String(paper.pwg), Qt::CaseInsensitive) == 0) return &paper;
    }
    // A driver's paper that the print system could not name (a size given
    // in points) is the standard paper within a millimetre of it.
    if (isCustom(pwg)) {
        if (const auto size = sizeOf(pwg)) return standardPaperOfSize(size->first, size->second);
    }
    return nullptr;
}

QString shownName(const QString& media) {
    if (const StandardPaper* paper = standardPaper(media)) return QString::fromUtf8(paper->shownName);
    const QString pwg = pwgName(media);
    if (const std::optional<WrittenSize> size = writtenSize(pwg)) {
        const auto [width, length] = *sizeOf(pwg);  // a written size has one
        if (const StandardPaper* turned = turnedPaperOfSize(width, length)) return turnedName(*turned);
        return sizeMadeName(size->width, size->length, size->unit);
    }
    return media;
}

QString shownName(const MediaSize& paper) {
    if (standardPaper(paper.media) || writtenSize(pwgName(paper.media))) return shownName(paper.media);
    // A name without a size: a driver's key for a standard paper, its own
    // name for another, or a key that says nothing to a reader.
    if (const StandardPaper* standard = standardPaperOfSize(paper.width, paper.length)) {
        return QString::fromUtf8(standard->shownName);
    }
    const bool key = paper.media.isEmpty() || paper.media.contains(QLatin1Char('_')) ||
                     paper.media.startsWith(QLatin1String("Custom."), Qt::CaseInsensitive);
    if (key && paper.width > 0 && paper.length > 0) {
        if (const StandardPaper* turned = turnedPaperOfSize(paper.width, paper.length)) return turnedName(*turned);
        return sizeMadeName(millimetres(paper.width), millimetres(paper.length), QStringLiteral("mm"));
    }
    return paper.media;
}

bool isBorderless(const MediaSize& paper) { return !hasMargins(paper); }

bool isBorderlessBesideMargins(const MediaSize& paper, const QList<MediaSize>& papers) {
    return isBorderless(paper) && std::any_of(papers.begin(), papers.end(), [&](const MediaSize& other) {
               return hasMargins(other) && other.width == paper.width && other.length == paper.length;
           });
}

QString shownName(const MediaSize& paper, const QList<MediaSize>& papers) {
    const QString name = shownName(paper);
    if (!isBorderless(paper)) return name;
    const bool marginsElsewhere = std::any_of(papers.begin(), papers.end(), hasMargins);
    return marginsElsewhere ? name + borderlessMark() : name;
}

QStringList shownNames(const QList<MediaSize>& papers) {
    QStringList names;
    for (const MediaSize& paper : papers) names << shownName(paper, papers);
    return names;
}

int windowsCode(const QString& media) {
    const StandardPaper* paper = standardPaper(media);
    return paper ? paper->windowsCode : 256;
}

bool names(const QString& asked, const QString& media) {
    const QString wanted = asked.trimmed();
    if (wanted.isEmpty()) return false;
    if (wanted.compare(media, Qt::CaseInsensitive) == 0) return true;
    if (wanted.compare(pwgName(media), Qt::CaseInsensitive) == 0) return true;
    if (wanted.compare(shownName(media), Qt::CaseInsensitive) == 0) return true;
    // The standard paper's short, PWG and other names: a driver's paper
    // that the print system named only by its size in points is still A5
    // and iso_a5_148x210mm.
    const StandardPaper* paper = standardPaper(media);
    if (!paper) return false;
    if (wanted.compare(QLatin1String(paper->shortName), Qt::CaseInsensitive) == 0 ||
        wanted.compare(QLatin1String(paper->pwg), Qt::CaseInsensitive) == 0) {
        return true;
    }
    const QStringList others = QString::fromLatin1(paper->otherNames).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return others.contains(wanted, Qt::CaseInsensitive);
}

QList<MediaSize> onePerSize(const QList<MediaSize>& rows) {
    QList<MediaSize> papers;
    for (const MediaSize& row : rows) {
        if (row.width <= 0 || row.length <= 0) continue;  // a size the printer cannot print on
        auto same = std::find_if(papers.begin(), papers.end(), [&](const MediaSize& paper) {
            return paper.width == row.width && paper.length == row.length;
        });
        if (same == papers.end()) {
            papers.append(row);
        } else if (!hasMargins(*same) && hasMargins(row)) {
            *same = row;
        }
    }
    return papers;
}

QList<MediaSize> choices(const QList<MediaSize>& rows) {
    QList<MediaSize> papers;
    for (const MediaSize& paper : onePerSize(rows)) {
        papers.append(paper);
        if (!hasMargins(paper)) continue;  // the size has no row with margins: it is borderless already
        const auto borderless = std::find_if(rows.begin(), rows.end(), [&](const MediaSize& row) {
            return row.width == paper.width && row.length == paper.length && !hasMargins(row);
        });
        if (borderless != rows.end()) papers.append(*borderless);
    }
    return papers;
}

int indexNamed(const QString& asked, const QList<MediaSize>& papers, const SizeLookup& lookup) {
    const QString wanted = asked.trimmed();
    if (wanted.isEmpty()) return -1;
    for (int i = 0; i < papers.size(); ++i) {
        if (shownName(papers.at(i), papers).compare(wanted, Qt::CaseInsensitive) == 0) return i;
    }
    // A driver key of a borderless size is the size's key with a suffix.
    QString base = wanted;
    bool borderless = false;
    for (const QLatin1String suffix : {QLatin1String(".Borderless"), QLatin1String(".FullBleed")}) {
        if (base.endsWith(suffix, Qt::CaseInsensitive) && base.size() > suffix.size()) {
            base.chop(suffix.size());
            borderless = true;
        }
    }
    // Of the papers a name fits, the one with margins unless a borderless
    // one is asked for (a printer lists the paper with margins first).
    const auto pick = [&](const std::function<bool(const MediaSize&)>& fits) {
        int first = -1;
        for (int i = 0; i < papers.size(); ++i) {
            if (!fits(papers.at(i))) continue;
            if (isBorderless(papers.at(i)) == borderless) return i;
            if (first < 0) first = i;
        }
        return first;
    };
    if (!borderless) {
        for (int i = 0; i < papers.size(); ++i) {
            if (names(wanted, papers.at(i).media)) return i;
        }
    } else if (const int i = pick([&](const MediaSize& paper) { return names(base, paper.media); }); i >= 0) {
        return i;
    }
    std::optional<MediaSize> size = lookup ? lookup(base) : std::nullopt;
    for (const DriverKey& key : kDriverKeys) {
        if (!size && base.compare(QLatin1String(key.key), Qt::CaseInsensitive) == 0)
            size = MediaSize{QString(), key.width, key.length, 0, 0, 0, 0};
    }
    if (!size) return -1;
    return pick([&](const MediaSize& paper) {
        const bool named = !size->media.isEmpty() && pwgName(paper.media).compare(size->media, Qt::CaseInsensitive) == 0;
        return named || sameSize(paper, *size);
    });
}

QList<MediaSize> pdfPrinterPapers() {
    QList<MediaSize> papers;
    for (const char* pwg : {"iso_a4_210x297mm", "iso_a3_297x420mm", "iso_a5_148x210mm", "jis_b4_257x364mm",
                            "jis_b5_182x257mm", "na_letter_8.5x11in", "na_legal_8.5x14in", "na_ledger_11x17in",
                            "na_executive_7.25x10.5in", "jpn_hagaki_100x148mm"}) {
        const StandardPaper* paper = standardPaper(QLatin1String(pwg));
        papers.append(MediaSize{QLatin1String(pwg), paper->width, paper->length, 0, 0, 0, 0});
    }
    return papers;
}

int pixels(int hundredthsMm, int dpi) {
    return static_cast<int>(std::lround(static_cast<double>(hundredthsMm) * dpi / 2540.0));
}

}  // namespace vex::paper_catalogue
