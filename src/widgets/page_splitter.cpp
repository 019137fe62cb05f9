#include "widgets/page_splitter.h"

#include <QBoxLayout>
#include <QSplitter>

namespace vex {

QSplitter* fillWithSplitter(QWidget* owner, const char* name, Qt::Orientation orientation,
                            QWidget* fixed, QWidget* stretching, int fixedSize) {
    auto* splitter = new QSplitter(orientation, owner);
    splitter->setObjectName(QString::fromLatin1(name));
    splitter->setHandleWidth(6);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(fixed);
    splitter->addWidget(stretching);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    // The stretching pane asks for more than any screen has, so the fixed
    // pane gets exactly its size.
    splitter->setSizes({fixedSize, 10000});
    auto* layout = new QHBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);
    return splitter;
}

}  // namespace vex
