#pragma once

#include "agenda/agenda_model.h"

#include <QUndoCommand>

// One change to the agenda's rows as the undo stack keeps it: the rows before and after, and the
// current speaker of each. The change has been made when the step is pushed, so its first redo
// does nothing.
class AgendaUndoStep : public QUndoCommand {
public:
    AgendaUndoStep(AgendaModel* model, const QString& name, AgendaModel::State before, quint64 currentBefore);

    void undo() override;
    void redo() override;

private:
    AgendaModel* m_model;
    AgendaModel::State m_before;
    AgendaModel::State m_after;
    quint64 m_currentBefore;
    quint64 m_currentAfter;
    bool m_done = true;
};
