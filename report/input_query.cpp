#include "report/input_query.h"

#include "platform/owner_screen.h"
#include "platform/window_placement.h"

#include <QLayout>
#include <QLineEdit>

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
    centreOnScreen(this, ownerScreen(this));
}

bool InputQuery(QWidget* owner, const QString& caption, const QString& prompt, QString& value) {
    InputQueryDialog dialog(caption, prompt, value, owner);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    value = dialog.textValue();
    return true;
}
