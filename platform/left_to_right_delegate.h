#pragma once

#include <QStyledItemDelegate>

// Draws and edits a view's cells of times and ranges left to right in any language
// (left_to_right_run.h), each cell's text still at the side of the cell its language reads from.
// The cells' texts are the model's, unchanged.
class LeftToRightDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
