#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

namespace vex {

// A supply's level as a bar: filled from the left to the level's share of
// its width in the supply's colour, one band above the other for each
// colour of a multi-colour cartridge, grey for a supply without a colour;
// empty when the level is not known.
class SupplyBar : public QWidget {
    Q_OBJECT
  public:
    explicit SupplyBar(QWidget* parent = nullptr);

    // `level` 0-100, or negative when not known.
    void setSupply(const QList<QColor>& colors, int level);
    const QList<QColor>& colors() const { return colors_; }
    int level() const { return level_; }
    // The colour drawn for a supply that has none.
    static QColor noColor() { return QColor(0x9E, 0x9E, 0x9E); }

    QSize sizeHint() const override { return {120, 14}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QList<QColor> colors_;
    int level_ = -1;
};

}  // namespace vex
