#pragma once

#include <QString>

#include <optional>

// What a piece of work that can fail returns: nothing when it succeeded, otherwise the message for
// the error box (platform/error_box.h), which the handler that started the work shows.
using ErrorMessage = std::optional<QString>;
