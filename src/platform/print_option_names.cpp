/*
 * Turns print option keywords into display text by an exact search of a small table for each
 * option. A keyword the table lacks comes back unchanged, so a mode or quality without a
 * translation still shows something.
 */
#include "platform/print_option_names.h"

namespace vex {

namespace {

struct Named {
    const char* keyword;
    const char* name;  // UTF-8
};

template <size_t N>
QString nameOf(const Named (&table)[N], const QString& keyword) {
    for (const Named& entry : table) {
        // The comparison heeds case: "Draft" does not match "draft" and is shown as "Draft".
        if (keyword == QLatin1String(entry.keyword)) return QString::fromUtf8(entry.name);
    }
    return keyword;
}

}  // namespace

QString colorModeName(const QString& mode) {
    static const Named names[] = {
        {"color", "カラー"},
        {"monochrome", "モノクロ"},
        {"auto", "自動"},
        {"bi-level", "白黒 2 値"},
        {"highlight", "ハイライト カラー"},
        {"process-monochrome", "モノクロ (プロセス)"},
        {"process-bi-level", "白黒 2 値 (プロセス)"},
    };
    return nameOf(names, mode);
}

QString qualityName(const QString& quality) {
    static const Named names[] = {
        {"draft", "下書き"},
        {"normal", "標準"},
        {"high", "高品質"},
    };
    return nameOf(names, quality);
}

}  // namespace vex
