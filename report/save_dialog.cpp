#include "report/save_dialog.h"

#include <QCompleter>
#include <QLineEdit>

SaveDialog::SaveDialog(QWidget* parent)
    : QFileDialog(parent) {
    setOption(QFileDialog::DontUseNativeDialog);
    setOption(QFileDialog::HideNameFilterDetails);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    setSizeGripEnabled(true);
}

void SaveDialog::setFilter(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    m_typeNames.clear();
    m_nameFilters.clear();
    m_patterns.clear();
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        m_typeNames.append(parts[i]);
        m_nameFilters.append(parts[i] + QStringLiteral(" (") + parts[i + 1] + u')');
        m_patterns.append(parts[i + 1]);
    }
    setNameFilters(m_nameFilters);
    m_filterIndex = 1;
    useExtensionOf(0);
}

void SaveDialog::setDefaultExt(const QString& extension) {
    m_defaultExt = extension;
    useExtensionOf(m_filterIndex - 1);
}

int SaveDialog::typeIndex(const QString& nameFilter) const {
    // With the details hidden, Qt names the chosen filter by the type's name alone.
    const qsizetype index = m_nameFilters.indexOf(nameFilter);
    return int(index >= 0 ? index : m_typeNames.indexOf(nameFilter));
}

void SaveDialog::useExtensionOf(int type) {
    // A name typed without an extension gets the chosen type's own ("Word" saves a ".doc"), as
    // the desktop's dialogs do; the default extension serves types without a single one.
    const QString pattern = m_patterns.value(type);
    const QString suffix = pattern.startsWith(QStringLiteral("*.")) ? pattern.mid(2) : QString();
    const bool single = !suffix.isEmpty() && !suffix.contains(u'*') && !suffix.contains(u';');
    setDefaultSuffix(single ? suffix : m_defaultExt);
}

void SaveDialog::accept() {
    // QFileDialog adds the extension and asks about replacing a file while it accepts.
    useExtensionOf(typeIndex(selectedNameFilter()));
    QFileDialog::accept();
}

QLineEdit* SaveDialog::nameEdit() const {
    return findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

void SaveDialog::showEvent(QShowEvent* event) {
    QFileDialog::showEvent(event);
    QLineEdit* edit = nameEdit();
    if (edit && edit->completer())
        edit->completer()->setWidget(edit);
}

void SaveDialog::hideEvent(QHideEvent* event) {
    // The name field's completer lists a folder as it finishes reading it, even after the dialog
    // has closed and until it is deleted back in the event loop: the file just saved into the
    // folder typed would then pop up a list over the report window, and that list would take the
    // next click. Closed, the field has no completer.
    QLineEdit* edit = nameEdit();
    if (edit && edit->completer())
        edit->completer()->setWidget(nullptr);
    QFileDialog::hideEvent(event);
}

SaveDialog::Choices SaveDialog::choices() const {
    return {m_fileName, m_filterIndex, directory().absolutePath(), size(), saveState()};
}

void SaveDialog::recall(const Choices& choices) {
    m_fileName = choices.fileName;
    m_filterIndex = qBound(1, choices.filterIndex, int(qMax(qsizetype(1), m_nameFilters.size())));
    if (!choices.view.isEmpty())
        restoreState(choices.view);
    // After the view, which has a folder of its own.
    if (!choices.folder.isEmpty())
        setDirectory(choices.folder);
    if (choices.size.isValid())
        resize(choices.size);
}

bool SaveDialog::execute() {
    selectNameFilter(m_nameFilters.value(m_filterIndex - 1));
    useExtensionOf(m_filterIndex - 1);
    selectFile(m_fileName);
    if (exec() != QDialog::Accepted)
        return false;
    const QStringList files = selectedFiles();
    if (files.isEmpty())
        return false;
    m_fileName = files.first();
    m_filterIndex = qMax(0, typeIndex(selectedNameFilter())) + 1;
    return true;
}
