#pragma once

#include <QStringList>
#include <QStyledItemDelegate>

namespace vex {

// Rows of a fixed height whose entry may be followed by notes in columns
// of their own: the entry in a column as wide as the widest entry, each
// note in a column as wide as the widest text it can hold, so that no note
// is cut and the notes of all rows stand under one another. A row wider
// than its list scrolls sideways rather than being cut.
class NoteColumnsDelegate : public QStyledItemDelegate {
  public:
    NoteColumnsDelegate(int rowHeight, QObject* parent)
        : QStyledItemDelegate(parent), rowHeight_(rowHeight) {}

    // `widestEntry`: the widest text an entry shows; `widestNotes`: for
    // each note column, the widest text it shows.
    void setColumns(const QString& widestEntry, const QStringList& widestNotes);
    void setRowHeight(int height) { rowHeight_ = height; }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

  protected:
    // The notes of a row, one per column; none for a row shown plainly.
    virtual QStringList notes(const QModelIndex& index) const = 0;

  private:
    // Pixel widths of the entry column and of each note column.
    std::vector<int> columnWidths(const QFont& font) const;

    int rowHeight_;
    QString widestEntry_;
    QStringList widestNotes_;
};

}  // namespace vex
