/*
 * Checks the catalogue of 140 web colours: its names and codes, its two orders, and the lists and
 * conversions made from it. The entries are compared with a hand-written sample and with Qt's own
 * keyword table. From there the tests follow the path from a label mode to a list kind to the
 * texts shown, and check that the codes filled for a mode stay in step with its texts, index by
 * index.
 */
#include "colors/web_colors.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QSet>
#include <QString>
#include <algorithm>
#include <set>
#include <stdexcept>

namespace vex {
namespace {

// std::string has no implicit conversion from a string_view, so set insertions and comparisons
// with strings go through this copy.
std::string str(std::string_view text) {
    return std::string(text);
}

// The set merges repeated names, so its size falls below the catalogue's when two entries share
// one.
std::set<std::string> catalogueNames() {
    std::set<std::string> names;
    for (const WebColor& color : webColorsByName()) names.insert(str(color.name));
    return names;
}

// Gives the position of the first exact match, or -1 when the text is not listed.
int indexOf(const std::vector<std::string>& list, const std::string& text) {
    const auto it = std::find(list.begin(), list.end(), text);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// The entry a list text names: a name, "#RRGGBB" or "name - #RRGGBB".
std::string codeOfText(const std::string& text) {
    // A code in the text wins over a lookup: "tan - #D2B48C" gives D2B48C directly, while plain
    // "tan" is looked up and loses the "#" of its code. An unknown name gives an empty string,
    // which can't equal a six-digit code.
    const auto hash = text.find('#');
    if (hash != std::string::npos) return text.substr(hash + 1);
    const auto color = findWebColor(text);
    return color ? str(color->code.substr(1)) : std::string();
}

TEST(WebColors, HoldsTheCssExtendedKeywordsWithOneSpellingOfEachGrey) {
    const std::set<std::string> names = catalogueNames();
    EXPECT_EQ(webColorsByName().size(), 140u);
    EXPECT_EQ(names.size(), 140u) << "names must be distinct";
    for (const char* grey : {"darkgray", "darkslategray", "dimgray", "gray", "lightslategray",
                             "slategray", "lightgrey", "silver", "gainsboro"}) {
        EXPECT_TRUE(names.count(grey)) << grey;
    }
    for (const char* absent : {"darkgrey", "darkslategrey", "dimgrey", "grey", "lightgray",
                               "lightslategrey", "slategrey", "transparent", "rebeccapurple"}) {
        EXPECT_FALSE(names.count(absent)) << absent;
    }
    for (const std::string& name : names) {
        // The bounds are reached by "red" and "tan" with 3 letters and by "lightgoldenrodyellow"
        // with 20.
        EXPECT_GE(name.size(), 3u) << name;
        EXPECT_LE(name.size(), 20u) << name;
        EXPECT_TRUE(std::all_of(name.begin(), name.end(), [](char c) {
            return c >= 'a' && c <= 'z';
        })) << name;
    }
}

TEST(WebColors, CodesAreTheStandardValues) {
    // Values of the CSS colour keyword table.
    const std::pair<const char*, const char*> known[] = {
        {"aliceblue", "#F0F8FF"},
        {"black", "#000000"},
        {"white", "#FFFFFF"},
        {"red", "#FF0000"},
        {"lime", "#00FF00"},
        {"green", "#008000"},
        {"blue", "#0000FF"},
        {"navy", "#000080"},
        {"aqua", "#00FFFF"},
        {"cyan", "#00FFFF"},
        {"fuchsia", "#FF00FF"},
        {"magenta", "#FF00FF"},
        {"gray", "#808080"},
        {"lightgrey", "#D3D3D3"},
        {"darkgray", "#A9A9A9"},
        {"silver", "#C0C0C0"},
        {"orange", "#FFA500"},
        {"tan", "#D2B48C"},
        {"crimson", "#DC143C"},
        {"lightgoldenrodyellow", "#FAFAD2"},
        {"yellowgreen", "#9ACD32"},
        {"rosybrown", "#BC8F8F"},
        {"mediumspringgreen", "#00FA9A"},
        {"darkslategray", "#2F4F4F"},
    };
    for (const auto& [name, code] : known) {
        const auto color = findWebColor(name);
        ASSERT_TRUE(color.has_value()) << name;
        EXPECT_EQ(str(color->code), code) << name;
    }
}

TEST(WebColors, EveryEntryAgreesWithQtsSvgKeywordTable) {
    // Qt carries its own copy of the SVG 1.1 keyword table (with both grey
    // spellings and "transparent"): the catalogue plus the seven dropped
    // grey spellings must be exactly that table, value for value.
    QSet<QString> qtNames;
    for (const QString& name : QColor::colorNames()) qtNames.insert(name);
    // The catalogue has no entry for this name, so it must go before the sets are compared.
    qtNames.remove(QStringLiteral("transparent"));
    QSet<QString> expected;
    for (const WebColor& color : webColorsByName()) {
        // A string_view need not end in a NUL, so the length is passed along with the pointer.
        const QString name =
            QString::fromLatin1(color.name.data(), static_cast<qsizetype>(color.name.size()));
        expected.insert(name);
        const QColor qt = QColor::fromString(name);
        ASSERT_TRUE(qt.isValid()) << name.toStdString();
        // Qt writes hex digits in lower case and the catalogue in upper case.
        EXPECT_EQ(qt.name(QColor::HexRgb).toUpper().toStdString(), str(color.code))
            << name.toStdString();
    }
    for (const char* grey : {"darkgrey", "darkslategrey", "dimgrey", "grey", "lightgray",
                             "lightslategrey", "slategrey"}) {
        expected.insert(QString::fromLatin1(grey));
    }
    EXPECT_EQ(qtNames, expected);
}

TEST(WebColors, CodesAreHashAndSixUpperCaseDigits) {
    for (const WebColor& color : webColorsByName()) {
        // A wrong length ends the test before the first character is read and the rest is cut off.
        ASSERT_EQ(color.code.size(), 7u) << color.name;
        EXPECT_EQ(color.code[0], '#');
        for (char c : color.code.substr(1))
            EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')) << color.name;
    }
}

TEST(WebColors, NameOrderIsAscending) {
    const auto& byName = webColorsByName();
    EXPECT_EQ(str(byName[0].name), "aliceblue");
    // The spelling decides the place: "lightgrey" follows "lightgreen" because y sorts after e,
    // whereas "lightgray" would come before it.
    EXPECT_EQ(str(byName[68].name), "lightgrey");
    EXPECT_EQ(str(byName[67].name), "lightgreen");
    EXPECT_EQ(str(byName[69].name), "lightpink");
    EXPECT_EQ(str(byName[139].name), "yellowgreen");
    EXPECT_TRUE(
        std::is_sorted(byName.begin(), byName.end(),
                       [](const WebColor& a, const WebColor& b) { return a.name < b.name; }));
}

TEST(WebColors, CodeOrderKeepsNameOrderAmongEqualCodes) {
    const auto& byCode = webColorsByCode();
    const std::vector<std::pair<int, const char*>> placed = {
        {0, "black"},      {1, "navy"},      {2, "darkblue"}, {3, "mediumblue"},
        {4, "blue"},       {5, "darkgreen"}, {14, "aqua"},    {15, "cyan"},
        {79, "lightgrey"}, {78, "tan"},      {80, "thistle"}, {110, "fuchsia"},
        {111, "magenta"},  {135, "snow"},    {136, "yellow"}, {137, "lightyellow"},
        {138, "ivory"},    {139, "white"},
    };
    for (const auto& [index, name] : placed)
        EXPECT_EQ(str(byCode[static_cast<size_t>(index)].name), name) << index;
    // Codes compare as text, which matches their numeric order because they have equal length and
    // digits sort before the letters A to F. The strict comparison also rejects a repeated entry;
    // aqua and cyan share #00FFFF and so must stand in name order.
    for (size_t i = 1; i < byCode.size(); ++i) {
        const auto& a = byCode[i - 1];
        const auto& b = byCode[i];
        EXPECT_TRUE(a.code < b.code || (a.code == b.code && a.name < b.name))
            << a.name << " " << b.name;
    }
}

// The first and last entries of each list kind: one row per label mode in
// tests/app/web_catalogue_views_test.cpp, with the page's and the command
// line's view of the same list. Kinds outside 1-6 list nothing.
TEST(WebColors, ListKindsOutsideOneToSixAreEmpty) {
    EXPECT_TRUE(webColorList(0).empty());
    EXPECT_TRUE(webColorList(7).empty());
}

TEST(WebColors, ListKindsPlaceTheEqualCodesSideBySide) {
    const auto names = webColorList(4);
    EXPECT_EQ(names[14], "aqua");
    EXPECT_EQ(names[15], "cyan");
    EXPECT_EQ(names[110], "fuchsia");
    EXPECT_EQ(names[111], "magenta");
    const auto codes = webColorList(5);
    EXPECT_EQ(codes[14], "#00FFFF");
    EXPECT_EQ(codes[15], "#00FFFF");
    EXPECT_EQ(codes[110], "#FF00FF");
    EXPECT_EQ(codes[111], "#FF00FF");
    const auto labels = webColorList(3);
    EXPECT_EQ(indexOf(labels, "lightgoldenrodyellow - #FAFAD2"), 66);
    size_t longest = 0;
    for (const auto& label : labels) longest = std::max(longest, label.size());
    // The longest label is the 20-letter name, the 3 characters of " - " and the 7 of the code.
    EXPECT_EQ(longest, 30u);
}

TEST(WebColors, LabelModesNameTheirItemsAndLists) {
    const auto& items = webLabelModeItems();
    EXPECT_EQ(str(items[0]), "（なし）");
    EXPECT_EQ(str(items[3]), "色名順－色名＋コード");
    EXPECT_EQ(str(items[6]), "コード順－色名＋コード");
    // Modes 0 and 1 share kind 1, and from mode 1 on the kind equals the mode. A mode outside 0 to
    // 6 gives kind 0, whose list is empty.
    const int kinds[] = {1, 1, 2, 3, 4, 5, 6};
    for (int mode = 0; mode < 7; ++mode) EXPECT_EQ(webListKindForMode(mode), kinds[mode]) << mode;
    EXPECT_EQ(webListKindForMode(-1), 0);
    EXPECT_EQ(webListKindForMode(7), 0);
}

TEST(WebColors, TextsAndCodesOfEveryModeNameTheSameEntries) {
    for (int mode = 0; mode < 7; ++mode) {
        // The old entry shows that a fill replaces the content; appending would leave 141 entries.
        std::vector<std::string> texts{"stale"};
        std::vector<std::string> codes{"stale"};
        FillWebColorTexts(texts, mode);
        FillWebColorCodes(codes, mode);
        ASSERT_EQ(texts.size(), 140u) << mode;
        ASSERT_EQ(codes.size(), 140u) << mode;
        EXPECT_EQ(texts, webColorList(webListKindForMode(mode))) << mode;
        for (size_t i = 0; i < texts.size(); ++i)
            EXPECT_EQ(codeOfText(texts[i]), codes[i]) << mode << " " << i;
    }
}

TEST(WebColors, ModesZeroAndOneAgreeAndNoModeListsNoTexts) {
    std::vector<std::string> texts0, texts1, codes0, codes1;
    FillWebColorTexts(texts0, 0);
    FillWebColorTexts(texts1, 1);
    FillWebColorCodes(codes0, 0);
    FillWebColorCodes(codes1, 1);
    EXPECT_EQ(texts0, texts1);
    EXPECT_EQ(codes0, codes1);

    std::vector<std::string> none{"stale"};
    FillWebColorTexts(none, -1);
    EXPECT_TRUE(none.empty());
    // For mode -1 the two fills differ: the texts end up empty, but the codes are those of mode 0,
    // in name order.
    std::vector<std::string> codes{"stale"};
    FillWebColorCodes(codes, -1);
    EXPECT_EQ(codes, codes0);
    std::vector<std::string> codeOrder;
    FillWebColorCodes(codeOrder, 4);
    EXPECT_EQ(codeOrder.front(), "000000");
    EXPECT_EQ(codeOrder.back(), "FFFFFF");
}

TEST(WebColors, CodeToColorPutsRedInTheLowByte) {
    // The bytes swap ends: red F0, green F8 and blue FF become 0x00FFF8F0.
    EXPECT_EQ(WebCodeToColor("F0F8FF"), static_cast<TColor>(0x00FFF8F0));
    EXPECT_EQ(WebCodeToColor("FF0000"), clRed);
    EXPECT_EQ(WebCodeToColor("0000FF"), clBlue);
    EXPECT_EQ(WebCodeToColor("FFFFFF"), clWhite);
    EXPECT_EQ(WebCodeToColor("000000"), clBlack);
    const auto aqua = findWebColor("aqua");
    const auto cyan = findWebColor("cyan");
    // Both must be found before they are dereferenced below.
    ASSERT_TRUE(aqua && cyan);
    // The conversion takes six bare digits, so the catalogue's "#" is cut off first.
    EXPECT_EQ(WebCodeToColor(aqua->code.substr(1)), WebCodeToColor(cyan->code.substr(1)));
    EXPECT_EQ(WebCodeToColor(findWebColor("red")->code.substr(1)), clRed);
}

TEST(WebColors, CodeToColorRefusesWhatIsNotACode) {
    // The last four texts have the right length of six, so a length check alone would let them
    // through. Number parsers commonly accept a sign or leading space, which must be refused here.
    for (const char* bad :
         {"", "FFF", "#FF0000", "FF00001", "GG0000", "-10000", "+FFFFF", " FFFFF"}) {
        EXPECT_THROW(WebCodeToColor(bad), std::invalid_argument) << bad;
    }
}

TEST(WebColors, FindsOnlyExactNames) {
    EXPECT_EQ(str(findWebColor("tan")->code), "#D2B48C");
    EXPECT_FALSE(findWebColor("Tan").has_value());
    // This grey spelling is not in the catalogue; "gray" is. The empty text sorts before the first
    // name and "zzz" after the last, which covers both ends of an ordered search.
    EXPECT_FALSE(findWebColor("grey").has_value());
    EXPECT_FALSE(findWebColor("").has_value());
    EXPECT_FALSE(findWebColor("zzz").has_value());
}

}  // namespace
}  // namespace vex
