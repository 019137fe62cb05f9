#pragma once

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

// The information page's own controls and how they are placed: shared by
// the page's halves and its refill, no other page uses them.

namespace vex::info_page {

constexpr int kScreenHelp = 60;
constexpr int kPrinterHelp = 61;

// The status-bar hint of a control; these hints have no tool-tip part.
void setHint(QWidget* widget, const QString& hint);
// Help context numbers are kept on the objects, as the main window does.
void setHelpContext(QObject* object, int context);

// The face the font samples begin with and come back to.
QString sampleFace();
QFont sampleFont();
void setFace(QLineEdit& sample, const QString& face);

// Places the controls of one body panel at their design positions.
class BodyBuilder {
  public:
    BodyBuilder(QWidget* body, int helpContext) : body_(body), helpContext_(helpContext) {}

    QLabel* label(const char* name, const QString& text, QPoint at,
                  const QString& hint = QString());
    QLineEdit* edit(const char* name, const QRect& place, const QString& hint = QString()) {
        return field(new QLineEdit(body_), name, place, hint);
    }
    QComboBox* combo(const char* name, const QRect& place, const QString& hint = QString()) {
        auto* box = new QComboBox(body_);
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        return field(box, name, place, hint);
    }
    // A read-only field that wraps its text: as wide as `place`, as high as
    // its text needs (at least `place`'s height), so nothing of it is cut.
    QLabel* wrappedField(const char* name, const QRect& place, const QString& hint);
    QListWidget* list(const char* name, const QRect& place, const QString& hint) {
        auto* list = new QListWidget(body_);
        list->setUniformItemSizes(true);
        return field(list, name, place, hint);
    }

  private:
    template <typename W>
    W* field(W* widget, const char* name, const QRect& place, const QString& hint) {
        widget->setObjectName(QString::fromLatin1(name));
        widget->setGeometry(place);
        setHelpContext(widget, helpContext_);
        if (!hint.isEmpty()) setHint(widget, hint);
        return widget;
    }

    QWidget* body_;
    int helpContext_;
};

// The room a body panel's controls take, with the margin they keep from its
// left and top edges on the right and at the bottom too.
QSize controlsExtent(const QWidget* body);

// Gives a field of wrappedField the height its text needs now.
void fitWrappedField(QLabel* field);

// One half of the page: a title strip with a lowered bevel above a
// borderless body panel.
QWidget* makeHalf(const char* name, const char* titleName, const QString& title, int titleHelp,
                  const char* bodyName, int bodyHelp, QWidget*& body, QLabel*& titleStrip);

// Fills a font list with the faces sorted by name, each shown as data.
void fillFontList(QListWidget& list, const QStringList& names);
// Names from outside (printers, faces) as the page shows them.
QStringList shownTexts(const QStringList& names);
QStringList itemsOf(const QListWidget& list);
QStringList itemsOf(const QComboBox& box);

}  // namespace vex::info_page
