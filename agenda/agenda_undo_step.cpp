#include "agenda/agenda_undo_step.h"

namespace {
// The id QUndoStack merges by: the steps of a time and of the name after it.
constexpr int recordedSpeech = 1;
} // namespace

AgendaUndoStep::AgendaUndoStep(AgendaModel* model, const QString& name, AgendaModel::Joining joining,
                               AgendaModel::State before, quint64 currentBefore)
    : QUndoCommand(name)
    , m_model(model)
    , m_joining(joining)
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

int AgendaUndoStep::id() const {
    return m_joining == AgendaModel::Joining::None ? -1 : recordedSpeech;
}

bool AgendaUndoStep::mergeWith(const QUndoCommand* other) {
    const auto* next = static_cast<const AgendaUndoStep*>(other);
    // A time takes the one name after it; the next speech's time is a step of its own.
    if (m_joined || m_joining != AgendaModel::Joining::Timing ||
        next->m_joining != AgendaModel::Joining::PromptName)
        return false;
    m_after = next->m_after;
    m_currentAfter = next->m_currentAfter;
    m_joined = true;
    return true;
}
