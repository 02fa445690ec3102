#include "report/input_query.h"

#include <QApplication>
#include <QLayout>
#include <QLineEdit>
#include <QScreen>

InputQueryDialog::InputQueryDialog(const QString& caption, const QString& prompt, const QString& value,
                                   QWidget* parent)
    : QInputDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("InputQuery"));
    setWindowTitle(caption);
    setInputMode(QInputDialog::TextInput);
    setLabelText(prompt);
    setTextValue(value.left(maxLength));
    if (auto* edit = findChild<QLineEdit*>())
        edit->setMaxLength(maxLength);
}

void InputQueryDialog::showEvent(QShowEvent* event) {
    // QInputDialog lays itself out only as it is shown.
    if (layout()) {
        layout()->setSizeConstraint(QLayout::SetFixedSize);
        layout()->activate();
    }
    QInputDialog::showEvent(event);
    const QRect screen =
        (this->screen() ? this->screen() : QApplication::primaryScreen())->availableGeometry();
    const QSize frame = frameGeometry().size();
    move(screen.x() + (screen.width() - frame.width()) / 2,
         screen.y() + (screen.height() - frame.height()) / 2);
}

bool InputQuery(const QString& caption, const QString& prompt, QString& value) {
    InputQueryDialog dialog(caption, prompt, value, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    value = dialog.textValue();
    return true;
}
