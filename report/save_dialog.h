#pragma once

#include <QByteArray>
#include <QFileDialog>
#include <QSize>
#include <QStringList>

class QLineEdit;

// The report's save dialog, Qt's own rather than the desktop's: it proposes a file name, offers
// file types given as "Name|*.ext" pairs, asks before replacing a file and gives a name typed
// without an extension the one of the chosen type. A confirmed choice of name and type is offered
// again at the next execute(); it lives in memory only, and choices() carries it, with the folder
// and the dialog's looks, to the dialog made for the next Save.
class SaveDialog : public QFileDialog {
    Q_OBJECT
public:
    explicit SaveDialog(QWidget* parent = nullptr);

    // What a closed dialog leaves for the next one: the name and type chosen, the folder it was
    // left in, its size and its view (list or details, column widths, the folders visited).
    struct Choices {
        QString fileName;
        int filterIndex = 1;
        QString folder;
        QSize size;
        QByteArray view;
    };
    Choices choices() const;
    // Offers choices again; after setFilter().
    void recall(const Choices& choices);

    // The full name chosen last, or the name proposed before the first choice.
    QString fileName() const { return m_fileName; }
    void setFileName(const QString& fileName) { m_fileName = fileName; }
    // "Text|*.txt|Word|*.doc": pairs of a type's name and its pattern; the first is chosen at first.
    void setFilter(const QString& filter);
    // The extension for a name typed without one where the chosen type has no single extension.
    void setDefaultExt(const QString& extension);
    // Shows the dialog modally; true when a file was chosen.
    bool execute();

protected:
    void accept() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    int typeIndex(const QString& nameFilter) const;
    void useExtensionOf(int type);
    QLineEdit* nameEdit() const;

    QString m_fileName;
    QString m_defaultExt;
    QStringList m_typeNames;
    QStringList m_nameFilters;
    QStringList m_patterns;
    int m_filterIndex = 1;
};
