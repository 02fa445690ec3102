#include "agenda/agenda_undo_step.h"

AgendaUndoStep::AgendaUndoStep(AgendaModel* model, const QString& name, AgendaModel::State before,
                               quint64 currentBefore)
    : QUndoCommand(name)
    , m_model(model)
    , m_before(std::move(before))
    , m_after(model->state())
    , m_currentBefore(currentBefore)
    , m_currentAfter(model->currentId()) {}

void AgendaUndoStep::undo() {
    m_model->restore(m_before, m_currentBefore);
}

void AgendaUndoStep::redo() {
    if (m_done) {
        m_done = false;
        return;
    }
    m_model->restore(m_after, m_currentAfter);
}
