#pragma once

#include "agenda/agenda_model.h"

#include <QUndoCommand>

// One change to the agenda's rows as the undo stack keeps it: the rows before and after, and the
// current speaker of each. The change has been made when the step is pushed, so its first redo
// does nothing. The name confirmed at the prompt after a speech joins the step of that speech's
// time: one undo takes back what Stop recorded.
class AgendaUndoStep : public QUndoCommand {
public:
    AgendaUndoStep(AgendaModel* model, const QString& name, AgendaModel::Joining joining,
                   AgendaModel::State before, quint64 currentBefore);

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    AgendaModel* m_model;
    AgendaModel::Joining m_joining;
    AgendaModel::State m_before;
    AgendaModel::State m_after;
    quint64 m_currentBefore;
    quint64 m_currentAfter;
    bool m_done = true;
    // A time's step that the name after it has joined.
    bool m_joined = false;
};
