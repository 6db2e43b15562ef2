#pragma once

#include "platform/failure.h"

#include <optional>

class QWidget;

namespace quendo {

/// Opens a file that an output has written. On a desktop without a program for it the button would seem
/// to do nothing, so a notice, which needs no answer, says where the file is.
void showFile(QWidget *parent, const QString &path);

/// Tells what went wrong without stopping the output, if anything did.
void tell(QWidget *parent, const std::optional<Failure> &warning);

} // namespace quendo
