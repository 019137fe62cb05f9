#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/qt_dialogs.h"

namespace vex {
namespace {

struct FilterCase {
    const char* name;
    const char* filter;
    const char* qtFilters;
};

void PrintTo(const FilterCase& c, std::ostream* out) { *out << c.name; }

class QtNameFilters : public ::testing::TestWithParam<FilterCase> {};

// A name that shows its pattern keeps it once ("データ(*.dat)", not
// "データ(*.dat) (*.dat)"); a name without it gets it appended.
TEST_P(QtNameFilters, ShowEachPatternOnce) {
    EXPECT_EQ(qtNameFilters(QString::fromUtf8(GetParam().filter)),
              QString::fromUtf8(GetParam().qtFilters));
}

INSTANTIATE_TEST_SUITE_P(
    Filters, QtNameFilters,
    ::testing::Values(FilterCase{"NameShowsItsPattern", "データ(*.dat)|*.dat|すべて(*.*)|*.*",
                                 "データ(*.dat);;すべて(*.*)"},
                      FilterCase{"HalfWidthNameShowsItsPattern", "ﾃｷｽﾄ(*.txt)|*.txt|すべて(*.*)|*.*",
                                 "ﾃｷｽﾄ(*.txt);;すべて(*.*)"},
                      FilterCase{"OneFilter", "PDF(*.pdf)|*.pdf", "PDF(*.pdf)"},
                      FilterCase{"NameWithoutPattern", "Text|*.txt", "Text (*.txt)"},
                      FilterCase{"NameShowsOneOfTwoPatterns", "画像(*.png)|*.png;*.bmp",
                                 "画像(*.png) (*.png *.bmp)"},
                      FilterCase{"NameWithoutEitherPattern", "画像|*.png;*.bmp",
                                 "画像 (*.png *.bmp)"}),
    [](const ::testing::TestParamInfo<FilterCase>& info) { return std::string(info.param.name); });

// Runs `step` on the modal box of type T once it shows, from inside its own
// event loop; gives up (failing) after a bound.
template <typename T>
void onModal(const std::function<void(T*)>& step) {
    auto* timer = new QTimer;
    auto* clock = new QElapsedTimer;
    clock->start();
    QObject::connect(timer, &QTimer::timeout, [timer, clock, step] {
        T* box = qobject_cast<T*>(QApplication::activeModalWidget());
        if ((!box || !box->isVisible()) && clock->elapsed() < 10'000) return;
        timer->stop();
        timer->deleteLater();
        delete clock;
        if (!box || !box->isVisible()) {
            ADD_FAILURE() << "no " << T::staticMetaObject.className() << " showed";
            return;
        }
        step(box);
    });
    timer->start(20);
}

// A name in a folder that does not exist is refused where it is typed: the
// dialog says so and stays open; a name in an existing folder is taken.
TEST(QtDialogsSave, RefusesANameInAMissingFolderAndStaysOpen) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString missing = folder.filePath(QStringLiteral("missing/list.dat"));
    const QString good = folder.filePath(QStringLiteral("list.dat"));
    QString warning;
    bool stayedOpen = false;

    onModal<QFileDialog>([&](QFileDialog* dialog) {
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        onModal<QMessageBox>([&](QMessageBox* box) {
            warning = box->text();
            box->accept();
        });
        name->setText(missing);
        QTest::keyClick(name, Qt::Key_Return);
        stayedOpen = dialog->isVisible() && QApplication::activeModalWidget() == dialog;
        if (!stayedOpen) return;
        name->setText(good);
        QTest::keyClick(name, Qt::Key_Return);
        if (dialog->isVisible()) dialog->reject();
    });
    QtDialogs dialogs;
    FileDialogSettings settings;
    settings.title = QStringLiteral("Vexmira－指定色の保存");
    settings.filter = QStringLiteral("データ(*.dat)|*.dat|すべて(*.*)|*.*");
    settings.defaultExtension = QStringLiteral("dat");
    settings.initialDir = folder.path();
    const std::optional<QString> chosen = dialogs.saveFileName(settings, nullptr);

    EXPECT_EQ(warning, missingFolderMessage(QFileInfo(missing).absolutePath()));
    EXPECT_TRUE(warning.contains(QStringLiteral("フォルダーが存在しません")));
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(chosen, std::optional<QString>(good));
}

// Qt's file dialog keeps its history in a settings file of Qt's own when it
// closes; the program keeps no settings, so none is written into the
// user's configuration folder (here a folder of the test's own).
TEST(QtDialogsSave, AFileDialogLeavesNoSettingsFile) {
    QTemporaryDir config;
    QTemporaryDir folder;
    ASSERT_TRUE(config.isValid() && folder.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config.path());
    bool shown = false;
    onModal<QFileDialog>([&](QFileDialog* dialog) {
        shown = true;
        dialog->reject();
    });
    QtDialogs dialogs;
    FileDialogSettings settings;
    settings.title = QStringLiteral("色見本の印刷－情報の保存");
    settings.filter = QStringLiteral("ﾃｷｽﾄ(*.txt)|*.txt|すべて(*.*)|*.*");
    settings.defaultExtension = QStringLiteral("txt");
    settings.initialDir = folder.path();
    EXPECT_EQ(dialogs.saveFileName(settings, nullptr), std::nullopt);
    EXPECT_TRUE(shown);
    EXPECT_EQ(QDir(config.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList());
}

}  // namespace
}  // namespace vex
