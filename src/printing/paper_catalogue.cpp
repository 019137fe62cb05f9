#include "printing/paper_catalogue.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace vex::paper_catalogue {

namespace {

// Inch sizes are the nearest hundredth of a millimetre.
constexpr std::array<StandardPaper, 39> kPapers = {{
    {"iso_a2_420x594mm", "A2", "A2", 66, 42000, 59400},
    {"iso_a3_297x420mm", "A3", "A3", 8, 29700, 42000},
    {"iso_a4_210x297mm", "A4", "A4", 9, 21000, 29700},
    {"iso_a5_148x210mm", "A5", "A5", 11, 14800, 21000},
    {"iso_a6_105x148mm", "A6", "A6", 70, 10500, 14800},
    {"jis_b4_257x364mm", "B4", "B4 (JIS)", 12, 25700, 36400},
    {"jis_b5_182x257mm", "B5", "B5 (JIS)", 13, 18200, 25700},
    {"jis_b6_128x182mm", "B6", "B6 (JIS)", 88, 12800, 18200},
    {"iso_b4_250x353mm", "ISOB4", "B4 (ISO)", 42, 25000, 35300},
    {"iso_b5_176x250mm", "ISOB5", "B5 (ISO)", 34, 17600, 25000},
    {"jpn_hagaki_100x148mm", "Hagaki", "はがき", 43, 10000, 14800},
    {"jpn_oufuku_148x200mm", "Oufuku", "往復はがき", 69, 14800, 20000},
    {"jpn_chou3_120x235mm", "Chou3", "長形3号", 73, 12000, 23500},
    {"jpn_chou4_90x205mm", "Chou4", "長形4号", 74, 9000, 20500},
    {"jpn_kaku2_240x332mm", "Kaku2", "角形2号", 71, 24000, 33200},
    {"jpn_kaku3_216x277mm", "Kaku3", "角形3号", 72, 21600, 27700},
    {"jpn_you4_105x235mm", "You4", "洋形4号", 91, 10500, 23500},
    {"oe_photo-l_3.5x5in", "L", "L判", 256, 8890, 12700},
    {"na_5x7_5x7in", "5x7", "2L判", 256, 12700, 17780},
    {"na_index-3x5_3x5in", "3x5", "インデックスカード 3x5", 256, 7620, 12700},
    {"na_index-4x6_4x6in", "4x6", "インデックスカード 4x6", 256, 10160, 15240},
    {"na_letter_8.5x11in", "Letter", "レター", 1, 21590, 27940},
    {"na_legal_8.5x14in", "Legal", "リーガル", 5, 21590, 35560},
    {"na_ledger_11x17in", "Tabloid", "タブロイド", 3, 27940, 43180},
    {"na_invoice_5.5x8.5in", "Statement", "ステートメント", 6, 13970, 21590},
    {"na_executive_7.25x10.5in", "Executive", "エグゼクティブ", 7, 18415, 26670},
    {"na_foolscap_8.5x13in", "Folio", "フォリオ", 14, 21590, 33020},
    {"na_10x14_10x14in", "10x14", "10x14 インチ", 16, 25400, 35560},
    {"na_number-9_3.875x8.875in", "Env9", "封筒 #9", 19, 9843, 22543},
    {"na_number-10_4.125x9.5in", "Env10", "封筒 #10", 20, 10478, 24130},
    {"na_number-11_4.5x10.375in", "Env11", "封筒 #11", 21, 11430, 26353},
    {"na_number-12_4.75x11in", "Env12", "封筒 #12", 22, 12065, 27940},
    {"na_number-14_5x11.5in", "Env14", "封筒 #14", 23, 12700, 29210},
    {"na_monarch_3.875x7.5in", "Monarch", "封筒 モナーク", 37, 9843, 19050},
    {"iso_dl_110x220mm", "DL", "封筒 DL", 27, 11000, 22000},
    {"iso_c4_229x324mm", "C4", "封筒 C4", 30, 22900, 32400},
    {"iso_c5_162x229mm", "C5", "封筒 C5", 28, 16200, 22900},
    {"iso_c6_114x162mm", "C6", "封筒 C6", 31, 11400, 16200},
    {"iso_c6c5_114x229mm", "C65", "封筒 C65", 32, 11400, 22900},
}};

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

// The size of a custom name "custom_NAME_WIDTHxLENGTHmm" in hundredths of
// a millimetre; nothing for another name.
static std::optional<std::pair<int, int>> customSize(const QString& pwg) {
    if (!pwg.startsWith(QLatin1String("custom_"), Qt::CaseInsensitive) || !pwg.endsWith(QLatin1String("mm"))) {
        return std::nullopt;
    }
    const QString size = pwg.mid(pwg.lastIndexOf(QLatin1Char('_')) + 1).chopped(2);
    const QStringList sides = size.split(QLatin1Char('x'));
    bool wideOk = false, longOk = false;
    if (sides.size() != 2) return std::nullopt;
    const double wide = sides.at(0).toDouble(&wideOk), length = sides.at(1).toDouble(&longOk);
    if (!wideOk || !longOk) return std::nullopt;
    return std::pair{static_cast<int>(std::lround(wide * 100)), static_cast<int>(std::lround(length * 100))};
}

const StandardPaper* standardPaper(const QString& media) {
    const QString pwg = pwgName(media);
    for (const StandardPaper& paper : kPapers) {
        if (pwg.compare(QLatin1String(paper.pwg), Qt::CaseInsensitive) == 0) return &paper;
    }
    // A driver's paper that the print system could not name (a size given
    // in points) is the standard paper within a millimetre of it.
    if (const auto size = customSize(pwg)) {
        for (const StandardPaper& paper : kPapers) {
            if (std::abs(paper.width - size->first) <= 100 && std::abs(paper.length - size->second) <= 100) {
                return &paper;
            }
        }
    }
    return nullptr;
}

QString shownName(const QString& media) {
    const StandardPaper* paper = standardPaper(media);
    return paper ? QString::fromUtf8(paper->shownName) : media;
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
    // The standard paper's short and PWG names: a driver's paper that the
    // print system named only by its size in points is still A5 and
    // iso_a5_148x210mm.
    const StandardPaper* paper = standardPaper(media);
    return paper && (wanted.compare(QLatin1String(paper->shortName), Qt::CaseInsensitive) == 0 ||
                     wanted.compare(QLatin1String(paper->pwg), Qt::CaseInsensitive) == 0);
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
