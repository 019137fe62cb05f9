#pragma once

#include <QLabel>

namespace vex {

// A label at a fixed position that stays as large as its text in the font
// it really draws with. A label made before its page joins the window
// measures its text in the application's font; once it takes the window's
// own face and size a label sized only then would cut its text short.
class TextSizedLabel : public QLabel {
    Q_OBJECT
  public:
    TextSizedLabel(const QString& text, QWidget* parent);

  protected:
    void changeEvent(QEvent* event) override;
};

}  // namespace vex
