#pragma once

#include <QToolButton>

namespace vex {

// A flat text button whose caption starts a fixed margin from its left
// edge and is centred vertically, like a classic flat speed button with a
// text margin. (Qt's tool button centres its text whatever a style sheet
// says.)
class CaptionButton : public QToolButton {
    Q_OBJECT
  public:
    CaptionButton(const QString& name, int textMargin, QWidget* parent = nullptr);

    int textMargin() const { return textMargin_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int textMargin_;
};

}  // namespace vex
