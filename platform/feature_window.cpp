/*
 * Sets window flags and close behaviour; call it before show(), since changing a visible dialog's
 * flags hides it.
 */
#include "platform/feature_window.h"

#include <QDialog>

void setUpFeatureWindow(QWidget* window) {
    if (auto* dialog = qobject_cast<QDialog*>(window)) {
        dialog->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowCloseButtonHint);
        dialog->setModal(false);
    }
    window->setAttribute(Qt::WA_QuitOnClose, false);
}
