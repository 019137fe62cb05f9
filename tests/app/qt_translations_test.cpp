#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPageSize>
#include <QPushButton>
#include <memory>

#include "app/startup.h"

namespace vex {
namespace {

// Once the window's start-up has loaded them, Qt's own texts are Japanese
// like the rest of the window, also where the locale is not (the tests run
// in C.UTF-8).
TEST(QtTranslations, QtsOwnTextsAreJapaneseWhateverTheLocale) {
    ASSERT_TRUE(loadQtTranslations()) << "qtbase_ja.qm missing (qt6-translations-l10n)";

    QLineEdit edit;
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList items;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator()) items << action->text().section(QLatin1Char('\t'), 0, 0);
    EXPECT_TRUE(items.contains(QStringLiteral("元に戻す(&U)"))) << items.join('|').toStdString();
    EXPECT_TRUE(items.contains(QStringLiteral("すべてを選択"))) << items.join('|').toStdString();

    QMessageBox box(QMessageBox::Question, QStringLiteral("Vexmira"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QStringLiteral("はい(&Y)"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("キャンセル"));

    // Paper names as the printer setup dialog lists them.
    EXPECT_EQ(QPageSize(QPageSize::Letter).name(), QStringLiteral("レター / ANSI A"));
}

}  // namespace
}  // namespace vex
