/*
 * Turns cell painting and editing left to right, while the painted text's side still follows the
 * view's direction.
 */
#include "platform/left_to_right_delegate.h"

#include "platform/left_to_right_run.h"

#include <QStyle>

QWidget* LeftToRightDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    // The base class gives no editor for an invalid index.
    if (editor)
        showLeftToRight(editor);
    return editor;
}

void LeftToRightDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    // The view's leading side, fixed before the text's direction changes.
    const Qt::Alignment side =
        QStyle::visualAlignment(option->direction, option->displayAlignment) & Qt::AlignHorizontal_Mask;
    // In a right-to-left view AlignLeft has become AlignRight by now; AlignAbsolute marks that as
    // a physical side.
    option->displayAlignment =
        (option->displayAlignment & ~Qt::AlignHorizontal_Mask) | side | Qt::AlignAbsolute;
    option->direction = Qt::LeftToRight;
}
