/*
 * Measures and draws list rows made of an entry followed by notes in columns. setColumns only
 * stores the widest texts and asks no view to measure again; columnWidths turns them into pixels
 * for a row's font. Both sizeHint and paint go through columnWidths, which keeps the measured row
 * and the drawn cells in step. A row for which notes() gives nothing is left to the base class,
 * apart from its height.
 */
#include "widgets/note_columns_delegate.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

namespace vex {

namespace {

// Between the entry and a note, and between notes.
constexpr int kColumnGap = 8;

}  // namespace

void NoteColumnsDelegate::setColumns(const QString& widestEntry, const QStringList& widestNotes) {
    widestEntry_ = widestEntry;
    widestNotes_ = widestNotes;
}

// Index 0 is the entry's column and index i + 1 is that of note i, so the result holds at least
// one width even without note columns.
std::vector<int> NoteColumnsDelegate::columnWidths(const QFont& font) const {
    // Text widths are rounded; a pixel more keeps the widest text whole.
    const QFontMetrics metrics(font);
    std::vector<int> widths{metrics.horizontalAdvance(widestEntry_) + 1};
    for (const QString& widest : widestNotes_)
        widths.push_back(metrics.horizontalAdvance(widest) + 1);
    return widths;
}

QSize NoteColumnsDelegate::sizeHint(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    // The base width covers the entry drawn plainly; the larger of it and the columns wins below.
    int width = QStyledItemDelegate::sizeHint(option, index).width();
    if (!notes(index).isEmpty()) {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
        const int margin =
            style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, opt.widget) + 1;
        int columns = 2 * margin;
        // The last column is followed by a gap too: widths of 50 and 30 with a margin of 3 give 6
        // + 58 + 38 = 102.
        for (const int w : columnWidths(opt.font)) columns += w + kColumnGap;
        width = std::max(width, columns);
    }
    return QSize(width, rowHeight_);
}

void NoteColumnsDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    const QStringList rowNotes = notes(index);
    if (rowNotes.isEmpty()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    // The text is kept before it is cleared, because the cells below draw it in place of the
    // style.
    const QString entry = opt.text;
    opt.text.clear();
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    // The row's background, selection and focus, without its text.
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
    const std::vector<int> widths = columnWidths(opt.font);
    const QPalette::ColorRole role =
        (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
    const QFontMetrics metrics(opt.font);
    // The view paints its other rows with the same painter, so the font and pen set here must not
    // outlast this row.
    painter->save();
    painter->setFont(opt.font);
    painter->setPen(opt.palette.color(
        (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled, role));
    // Each cell starts at `left` and moves it on past its width and gap, so cells must be drawn in
    // column order.
    int left = text.left();
    const auto cell = [&](int width, const QString& value) {
        const QRect place(left, text.top(), width, text.height());
        painter->drawText(place, Qt::AlignLeft | Qt::AlignVCenter,
                          metrics.elidedText(value, Qt::ElideRight, place.width()));
        left += width + kColumnGap;
    };
    // An entry wider than the widest expected keeps its whole text.
    cell(std::max(widths[0], metrics.horizontalAdvance(entry) + 1), entry);
    // The shorter list ends the loop: a note without a measured column is not drawn, and a column
    // without a note stays blank.
    for (qsizetype i = 0; i < rowNotes.size() && static_cast<std::size_t>(i) + 1 < widths.size();
         ++i) {
        cell(widths[static_cast<std::size_t>(i) + 1], rowNotes[i]);
    }
    painter->restore();
}

}  // namespace vex
